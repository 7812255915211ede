// A colour grid coloured by a palette built from its colour range: a few steps of the
// range, or the range itself without steps.
#include <QCheckBox>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Colours a grid in one of two modes chosen by CheckBox1: straight from the series' colour range,
// or from a palette cut out of that range. FormCreate fills the series, links the colour buttons
// to its start, end and middle colours and then calls CheckBox1Click to put the first mode in
// force. Edit1Change and ButtonColor1Click rebuild the palette when the step count or a colour
// button is used. The series holds the step count and the colours, and the methods read them from
// there.
class TSeries3DRangePalette : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeries3DRangePalette(TComponent* AOwner);

  TColorGridSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QSpinBox* UpDown1;
  TButtonColor* ButtonColor1;
  TButtonColor* ButtonColor2;
  TButtonColor* ButtonColor3;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
  void ButtonColor1Click();
};

TSeries3DRangePalette::TSeries3DRangePalette(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A palette can be made from the colour range of a 3D series: the range from the start"),
      QStringLiteral("colour through the middle colour to the end colour is cut into the palette's steps."),
      QStringLiteral("Example:  Series1->SetPaletteSteps(10);  Series1->CreateRangePalette();"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TColorGridSeries>(QStringLiteral("Series1"));
  Series1->Pen()->SetVisible(false);
  Series1->SetMidColor(TColor(8421440));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&No Steps"), true);
  const TUpDownEdit e = AddUpDownEdit(this, QStringLiteral("Edit1"), QStringLiteral("UpDown1"),
                                      QStringLiteral("S&teps:"), 1, 250, 1);
  Label1 = e.Label;
  Edit1 = e.Edit;
  UpDown1 = e.UpDown;
  ButtonColor1 = AddColorButton(this, QStringLiteral("ButtonColor1"), QStringLiteral("&Start..."));
  ButtonColor2 = AddColorButton(this, QStringLiteral("ButtonColor2"), QStringLiteral("&End..."));
  ButtonColor3 = AddColorButton(this, QStringLiteral("ButtonColor3"), QStringLiteral("&Mid..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  // The three buttons share one slot, since rebuilding the palette is the same work whichever
  // colour was picked.
  for (TButtonColor* b : {ButtonColor1, ButtonColor2, ButtonColor3})
    connect(b, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonColor1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSeries3DRangePalette::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  // The count is set before the spin box is loaded from it, so the box goes from its initial 1 to
  // 10.
  Series1->SetPaletteSteps(10);
  ButtonColor1->LinkProperty(Series1, QStringLiteral("StartColor"));
  ButtonColor2->LinkProperty(Series1, QStringLiteral("EndColor"));
  ButtonColor3->LinkProperty(Series1, QStringLiteral("MidColor"));
  UpDown1->setValue(Series1->PaletteSteps());
  // Called directly because the box already has its starting state and no toggle will announce it;
  // without this the switches and the enabled state of the edit would not match the box.
  CheckBox1Click();
}

void TSeries3DRangePalette::CheckBox1Click() {
  const bool noSteps = CheckBox1->isChecked();
  Edit1->setEnabled(!noSteps);
  UpDown1->setEnabled(!noSteps);
  // The two switches are always set as opposites, so that one source of colour is in force at a
  // time.
  if (noSteps) {
    Series1->SetUsePalette(false);
    Series1->SetUseColorRange(true);
    Series1->CreateDefaultPalette(Series1->PaletteSteps());
  } else {
    Series1->SetUsePalette(true);
    Series1->SetUseColorRange(false);
    Series1->CreateRangePalette();
  }
  Series1->InvalidateChart();
}

void TSeries3DRangePalette::Edit1Change() {
  // FormCreate's setValue also lands here; while the form is hidden it is ignored, and the series
  // already has that count.
  if (!isVisible()) return;
  Series1->SetPaletteSteps(UpDown1->value());
  // CreateRangePalette takes no count, so the new number has to be stored in the series first.
  Series1->CreateRangePalette();
  Series1->InvalidateChart();
}

void TSeries3DRangePalette::ButtonColor1Click() {
  // Without steps the range palette is not in use, so there is nothing to rebuild; clearing the
  // box later builds it from the colours of that moment.
  if (CheckBox1->isChecked()) return;
  Series1->CreateRangePalette();
  Series1->InvalidateChart();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series3D_RangePalette, Pages::TSeries3DRangePalette)

#include "Series3D_RangePalette.moc"
