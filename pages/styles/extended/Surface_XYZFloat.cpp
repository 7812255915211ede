// Another floating-point surface: X = i / 10, Z = j / 5 and Y = sqrt(i * j) on an
// irregular grid, coloured by a ten-step strong palette.
#include <cmath>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Fills one surface with a hundred computed points and sets up axes and a view to suit them. The
// constructor creates the series and the rotate tool and hides the panel, since the page has no
// controls. FormCreate, run through OnCreate, does the rest in one pass: grid mode, points,
// palette, axes and view.
class TSurfaceFloatOther : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceFloatOther(TComponent* AOwner);

  TSurfaceSeries* Series1;
  TRotateTool* ChartTool1;

  void FormCreate(TObject* Sender);
};

TSurfaceFloatOther::TSurfaceFloatOther(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Another surface of floating-point X and Z values: X runs 0.1 to 1 and Z 0.2 to 2, with"),
      QStringLiteral("an irregular grid and a palette of ten strong colours. Drag the chart to rotate it."),
      QStringLiteral("Example:  Series1->SetIrregularGrid(true);  Series1->AddXYZ(i / 10.0, y, j / 5.0);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->SetVisible(false);
  Panel1->hide();
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  ChartTool1 = AddRotateTool(this);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSurfaceFloatOther::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->SetIrregularGrid(true);
  // Dividing by 10.0 and 5.0 keeps the fractions that integer division would drop. For i = 4 and j
  // = 9 the point is X 0.4, Y sqrt(36) = 6 and Z 1.8; over the whole grid Y runs from 1 to 10.
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) Series1->AddXYZ(i / 10.0, std::sqrt(double(i * j)), j / 5.0);
  Series1->SetUseColorRange(false);
  Series1->SetUsePalette(true);
  Series1->SetPaletteStyle(psStrong);
  Series1->SetPaletteSteps(10);
  TChartAxis* depth = Chart1->DepthAxis();
  depth->SetVisible(true);
  depth->SetAxisValuesFormat(QStringLiteral("0.#"));
  // Equals the step between Z values, j / 5, just as the bottom axis increment of 0.1 equals the
  // step of i / 10.
  depth->SetIncrement(0.2);
  Chart1->BottomAxis()->SetAxisValuesFormat(QStringLiteral("0.#"));
  Chart1->BottomAxis()->SetIncrement(0.1);
  Chart1->SetChart3DPercent(100);
  TView3DOptions* v = Chart1->View3DOptions();
  v->SetOrthogonal(false);
  v->SetPerspective(50);
  v->SetRotation(327);
  v->SetElevation(352);
  v->SetZoom(70);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Surface_XYZFloat, Pages::TSurfaceFloatOther)

#include "Surface_XYZFloat.moc"
