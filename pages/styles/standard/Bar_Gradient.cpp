// The bar gradient page: bars filled with a gradient that runs from gray through a
// middle colour to each bar's own colour.
#include <QPushButton>

#include "Base.h"
#include "JovEdiGrad.h"
#include "Series.h"

namespace Pages {

class TBarGradient : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarGradient(TComponent* AOwner);

  TBarSeries* Series1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TBarGradient::TBarGradient(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Bar gradients have a middle colour too: the gradient runs from its start colour"),
      QStringLiteral("through the middle colour to the colour of each bar."),
      QStringLiteral("Example:  Series1->Gradient()->SetMidColor(clInfoBk);"),
  });
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->SetBarStyle(bsRectGradient);
  Series1->Gradient()->SetStartColor(clGray);
  Series1->Gradient()->SetMidColor(clInfoBk);
  Series1->Marks()->SetVisible(true);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Gradient..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBarGradient::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

// The editor takes full gradients: it edits a copy, and OK gives it to the bars. The
// end colour is each bar's own, so End, Swap and Visible are hidden.
void TBarGradient::Button1Click() {
  TJovGradient copy;
  copy.Assign(Series1->Gradient());
  copy.SetVisible(true);
  if (!ShowGradientEditorEx(Self(), &copy, true, true)) return;
  const bool visible = Series1->Gradient()->Visible();
  Series1->Gradient()->Assign(&copy);
  Series1->Gradient()->SetVisible(visible);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Bar_Gradient, Pages::TBarGradient)

#include "Bar_Gradient.moc"
