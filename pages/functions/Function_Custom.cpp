// The y = f(x) page: a line with no source series whose hundred points an event
// handler computes, here y = sin(x / 10).
#include <QPushButton>

#include <cmath>

#include "Base.h"
#include "EditChar.h"
#include "JovFunci.h"
#include "Series.h"

namespace Pages {

// Plots a curve that is computed instead of read from data. The constructor gives the function
// object a point count, a step and a handler, then attaches it to the line; the handler returns
// each Y through its reference parameter. There is no FormCreate step, as no series has to be
// filled. The button opens the source editor on the same line.
class TCustomFunctionDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustomFunctionDemo(TComponent* AOwner);

  TLineSeries* Series1;
  TCustomJovFunction* JovFunction1;
  QPushButton* Button1;

  void JovFunction1Calculate(TCustomJovFunction* Sender, double x, double& y);
  void Button1Click();
};

TCustomFunctionDemo::TCustomFunctionDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The y = f(x) function needs no source series: its event is called for every X and"),
      QStringLiteral("returns the Y value. Here 100 points are calculated from X 0 on, 1 apart."),
      QStringLiteral("Example:  y = std::sin(x / 10);  // in JovFunction1->OnCalculate"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("y = Sin( x / 10 )"));
  Chart1->Legend()->SetTextStyle(ltsXAndValue);
  Chart1->SetView3D(false);
  Chart1->SetClipPoints(false);
  // The sine comes close to both 1 and -1, so the axis gets some room at either end for the thick
  // line.
  Chart1->LeftAxis()->SetMinimumOffset(3);
  Chart1->LeftAxis()->SetMaximumOffset(3);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clBlue);
  Series1->SetTitle(QStringLiteral("y = Sin( x / 10 )"));
  Series1->LinePen()->SetWidth(2);
  Series1->LinePen()->SetEndStyle(esFlat);
  Series1->Pointer()->SetVisible(false);
  JovFunction1 = new TCustomJovFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  JovFunction1->SetPeriod(1);
  JovFunction1->SetNumPoints(100);
  // The handler is set before the function is attached to the series, so it is in place whenever
  // the points are first calculated. It captures the form, whose method does the work.
  JovFunction1->OnCalculate = [this](TCustomJovFunction* Sender, double x, double& y) {
    JovFunction1Calculate(Sender, x, y);
  };
  Series1->SetFunctionType(JovFunction1);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
}

// X 0 gives 0, X 16 gives sin(1.6), about 1, and X 99, the last of the hundred, gives sin(9.9),
// about -0.46.
void TCustomFunctionDemo::JovFunction1Calculate(TCustomJovFunction* Sender, double x, double& y) {
  Q_UNUSED(Sender)
  y = std::sin(x / 10);
}

void TCustomFunctionDemo::Button1Click() { ShowSeriesSourceEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Custom, Pages::TCustomFunctionDemo)

#include "Function_Custom.moc"
