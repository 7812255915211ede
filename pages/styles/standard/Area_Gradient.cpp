// The area gradient page: an area filled with a red, blue and green gradient, edited in
// the gradient editor, switched on and off, and made transparent with a scroll bar.
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

#include "Base.h"
#include "JovEdiGrad.h"
#include "Series.h"

namespace Pages {

// Fills one area series with a three-colour gradient and lets the reader edit it, hide it or fade
// the area. The gradient belongs to the series, and the check box, the editor and FormCreate all
// work on that same object, so the box has to be brought back in step after the editor has run.
// Transparency is a setting of the series itself and leaves the gradient's colours alone.
class TAreaGradient : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAreaGradient(TComponent* AOwner);

  TAreaSeries* Series1;
  QPushButton* Button1;
  QCheckBox* CheckBox1;
  QScrollBar* ScrollBar1;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void CheckBox1Click();
  void ScrollBar1Change();
};

TAreaGradient::TAreaGradient(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Area series can be filled with a gradient. It looks best in 2D with vertical"),
      QStringLiteral("gradients; transparency works together with the gradient."),
      QStringLiteral("Example:  Series1->Gradient()->SetVisible(true);"),
  });
  Chart1->SetView3D(false);

  Series1 = AddSeries<TAreaSeries>(QStringLiteral("Series1"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Gradient..."));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Gradient &Visible"), true);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  // The position goes unchanged to SetTransparency, so the range is that of a percentage: position
  // 40 gives a transparency of 40.
  ScrollBar1->setRange(0, 100);
  ScrollBar1->setMinimumWidth(120);
  AddControl(ScrollBar1);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAreaGradient::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  TJovGradient* gradient = Series1->Gradient();
  // Matches the check box, which starts checked; change one and the other must follow.
  gradient->SetVisible(true);
  gradient->SetStartColor(clRed);
  gradient->SetMidColor(clBlue);
  gradient->SetEndColor(clGreen);
}

void TAreaGradient::Button1Click() {
  ShowGradientEditor(Self(), Series1->Gradient());
  // The box follows what the editor did to the gradient.
  const QSignalBlocker block(CheckBox1);
  // With the signals blocked, this moves only the tick. Otherwise toggled would call
  // CheckBox1Click, which would write the same visibility back to the gradient.
  CheckBox1->setChecked(Series1->Gradient()->Visible());
}

void TAreaGradient::CheckBox1Click() { Series1->Gradient()->SetVisible(CheckBox1->isChecked()); }

void TAreaGradient::ScrollBar1Change() { Series1->SetTransparency(ScrollBar1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Area_Gradient, Pages::TAreaGradient)

#include "Area_Gradient.moc"
