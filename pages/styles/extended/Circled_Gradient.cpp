// The circle gradient page: the background of a circled polar series filled with a
// radial gradient whose centre is moved off the circle's centre.
#include <QPushButton>

#include "Base.h"
#include "JovEdiGrad.h"
#include "JovPolar.h"

namespace Pages {

// Draws a circled polar series over a radial gradient and lets the user edit that gradient. The
// constructor sets up the chart, series and gradient, FormCreate adds the sample values when
// OnCreate fires, and the button opens the gradient editor on the object the series is already
// using.
class TCircledGradient : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCircledGradient(TComponent* AOwner);

  TPolarSeries* Series1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TCircledGradient::TCircledGradient(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The circled series (polar, radar, clock, wind rose, Smith) can fill the background"),
      QStringLiteral("of their circle with a gradient, CircleGradient. It works in 2D and in orthogonal 3D"),
      QStringLiteral("views only."),
      QStringLiteral("Example:  Series1->CircleGradient()->SetVisible(true);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  // The circle gradient is drawn in 2D or orthogonal 3D views, so a change to a perspective view
  // here would lose it.
  Chart1->SetView3D(false);
  Chart1->BottomAxis()->SetIncrement(10);

  Series1 = AddSeries<TPolarSeries>(QStringLiteral("Series1"));
  Series1->SetCircled(true);
  Series1->SetAngleIncrement(10);
  // A clear brush leaves the inside of the series' shape unfilled, so that it does not cover the
  // gradient behind it.
  Series1->Brush()->SetStyle(bsClear);
  // The series hands out its own gradient, so the settings made through this pointer need no
  // assignment back.
  TJovGradient* gradient = Series1->CircleGradient();
  gradient->SetDirection(gdRadial);
  gradient->SetEndColor(clGray);
  gradient->SetRadialX(32);
  gradient->SetRadialY(-13);
  gradient->SetVisible(true);
  Series1->CirclePen()->SetColor(clNavy);
  Series1->CirclePen()->SetStyle(psDot);
  Series1->CirclePen()->SetWidth(2);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit gradient..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCircledGradient::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
}

// The editor is given the gradient itself rather than a copy made here, which is why nothing is
// written back to the series after the call.
void TCircledGradient::Button1Click() { ShowGradientEditor(Self(), Series1->CircleGradient()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Circled_Gradient, Pages::TCircledGradient)

#include "Circled_Gradient.moc"
