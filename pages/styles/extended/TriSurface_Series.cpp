// The triangle surface: thirty scattered points joined into triangles, with a border
// pen around the whole and a pen for the triangles' edges.
#include "JovTriSurface.h"
#include "Page3DControls.h"

namespace Pages {

// Shows a triangle surface with two differently styled pens and a button to edit each. The
// constructor sets up the chart, styles the series and creates the buttons, which have no pen yet.
// FormCreate, run through OnCreate, fills the series with sample points and links each button to
// its pen, so the series and the buttons must exist before it runs.
class TTriSurfaceForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTriSurfaceForm(TComponent* AOwner);

  TTriSurfaceSeries* Series1;
  TButtonPen* ButtonPen1;
  TButtonPen* ButtonPen2;

  void FormCreate(TObject* Sender);
};

TTriSurfaceForm::TTriSurfaceForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The triangle surface builds triangles from all its XYZ points, wherever they lie, and"),
      QStringLiteral("draws them in 3D at the points' heights; a border pen outlines the whole surface."),
      QStringLiteral("Example:  Series1->Border()->SetVisible(true);"),
  });
  Chart1->SetView3D(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  TChartWalls* w = Chart1->Walls();
  // The casts give the three walls one common pointer type; the braced list needs that for its
  // element type to be deduced.
  for (TCustomChartWall* wall : {static_cast<TCustomChartWall*>(w->Back()), static_cast<TCustomChartWall*>(w->Left()),
                                 static_cast<TCustomChartWall*>(w->Bottom())})
    wall->SetSize(10);
  Chart1->SetChart3DPercent(70);
  Chart1->DepthAxis()->SetVisible(true);
  Chart1->View3DOptions()->SetElevation(334);
  Chart1->View3DOptions()->SetPerspective(35);
  Chart1->View3DOptions()->SetZoom(60);
  Series1 = AddSeries<TTriSurfaceSeries>(QStringLiteral("Series1"));
  Series1->Border()->SetColor(clRed);
  Series1->Border()->SetWidth(2);
  Series1->Border()->SetVisible(true);
  Series1->Brush()->SetColor(clWhite);
  Series1->SetEndColor(TColor(8454016));
  // This pen draws the triangle edges and is separate from Border(), so the blue dots here leave
  // the red outline unchanged.
  Series1->Pen()->SetColor(clBlue);
  Series1->Pen()->SetStyle(psDot);
  ButtonPen1 = AddPenButton(this, QStringLiteral("ButtonPen1"), QStringLiteral("&Border..."));
  ButtonPen2 = AddPenButton(this, QStringLiteral("ButtonPen2"), QStringLiteral("&Pen..."));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TTriSurfaceForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(30);
  // The captions were set in the constructor, so the order matters: ButtonPen1, Border, takes the
  // outline and ButtonPen2, Pen, the edges.
  ButtonPen1->LinkPen(Series1->Border());
  ButtonPen2->LinkPen(Series1->Pen());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(TriSurface_Series, Pages::TTriSurfaceForm)

#include "TriSurface_Series.moc"
