// The 3D transpose page: a surface grid whose X and Z coordinates the tool exchanges,
// turning the surface by 90 degrees.
#include <QPushButton>
#include <cmath>

#include "Base.h"
#include "JovSurfa.h"
#include "JovTransposeTool.h"

namespace Pages {

// Fills a surface of 30 by 20 points from a formula and hands it to a tool that swaps its two
// horizontal directions. FormCreate creates the tool, links it to the series and the chart, and
// then adds the points; the button only asks the tool to transpose. FTool is null until FormCreate
// has run, so the button relies on that order.
class TTransposeToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTransposeToolDemo(TComponent* AOwner);

  TSurfaceSeries* Series1;
  QPushButton* Button1;

  TGridTransposeTool* Tool() const { return FTool; }
  static double SampleValue(int A, int B);

  void FormCreate(TObject* Sender);
  void Button1Click();

 private:
  TGridTransposeTool* FTool = nullptr;
};

TTransposeToolDemo::TTransposeToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The grid transpose tool exchanges the X and Z coordinates of a 3D grid series: the"),
      QStringLiteral("surface turns by 90 degrees. Inverting the axes gives the same view in other cases."),
      QStringLiteral("Example:  GridTransposeTool->Transpose();"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("3D Transpose tool"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetChart3DPercent(65);
  Chart1->DepthAxis()->SetVisible(true);
  Chart1->View3DOptions()->SetOrthoAngle(60);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Transpose !"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

double TTransposeToolDemo::SampleValue(int A, int B) {
  // The divisors are written as 4.0 and 6.0 to keep the fractions. With whole numbers, A from 4 to
  // 7 would all give 1 and the surface would rise in steps.
  const double a = std::cos(A / 4.0), b = std::cos(B / 6.0);
  // For A = 0 and B = 0 this gives 0.5 + 1 - 1 = 0.5.
  return 0.5 * a * a + b * b - std::cos(B / 15.0);
}

void TTransposeToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FTool = new TGridTransposeTool(Self());
  FTool->SetSeries(Series1);
  Chart1->Tools()->AddTool(FTool);
  // The sides differ in length, so a turn is easy to see: the point at x = 30, z = 1 moves to x =
  // 1, z = 30. SampleValue takes z first and x second.
  for (int x = 1; x <= 30; ++x)
    for (int z = 1; z <= 20; ++z) Series1->AddXYZ(x, SampleValue(z, x), z);
}

void TTransposeToolDemo::Button1Click() { FTool->Transpose(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_3DTranspose, Pages::TTransposeToolDemo)

#include "Tool_3DTranspose.moc"
