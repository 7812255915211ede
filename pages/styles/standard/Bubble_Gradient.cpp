// The bubble gradient page: bubbles filled with a radial gradient that ends in each
// bubble's colour, and margins that keep the first and last bubble inside the chart.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "BubbleMargins.h"
#include "JovEdiGrad.h"

namespace Pages {

class TBubbleGradient : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBubbleGradient(TComponent* AOwner);

  TBubbleSeries* Series1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
  void Button2Click();
};

TBubbleGradient::TBubbleGradient(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Bubble pointers can be filled with a gradient. It runs from its start colour to the"),
      QStringLiteral("colour of each bubble; radial gradients make the bubbles look round."),
      QStringLiteral("Example:  Series1->Pointer()->Gradient()->SetVisible(true);"),
  });
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBubbleSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetStyle(psCircle);
  Series1->Pointer()->SetHorizSize(23);
  Series1->Pointer()->SetVertSize(23);
  Series1->Marks()->SetTransparent(true);
  Series1->Marks()->Frame()->SetVisible(false);
  Series1->Marks()->SetVisible(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Use Gradient"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Gradient..."));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Adjust margins"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBubbleGradient::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  Series1->Pointer()->Gradient()->SetVisible(true);
  Series1->Pointer()->Gradient()->SetDirection(gdRadial);
  if (Series1->Count() > 4) Series1->SetValueColor(4, clAqua);
}

void TBubbleGradient::CheckBox1Click() { Series1->Pointer()->Gradient()->SetVisible(CheckBox1->isChecked()); }

// The end colour is each bubble's own: no end colour and no swap. The editor's box may
// switch the gradient off; the page's box follows it.
void TBubbleGradient::Button1Click() {
  TJovGradient* gradient = Series1->Pointer()->Gradient();
  ShowGradientEditorEx(Self(), gradient, true, false);
  CheckBox1->setChecked(gradient->Visible());
}

void TBubbleGradient::Button2Click() { AdjustBubbleMargins(Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Bubble_Gradient, Pages::TBubbleGradient)

#include "Bubble_Gradient.moc"
