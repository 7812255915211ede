// The labels format page: every axis label is drawn as a shape, transparent by default;
// the chosen axis' label shape made opaque or edited.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "Base.h"
#include "JovCustomShapeEditor.h"
#include "Series.h"

namespace Pages {

// Edits the label shape of one chart axis at a time, chosen in a combo box. The handlers reach the
// shape through SelectedLabelsFormat(), which looks up the current row on every call, so no
// pointer to an earlier axis is kept. Choosing an axis loads its transparency into the check box,
// toggling the box writes it to the shape, and the button opens the shape editor on it. The bar
// series is bound to both horizontal and both vertical axes, so every axis on offer belongs to a
// series.
class TAxesLabelsFormat : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxesLabelsFormat(TComponent* AOwner);

  TBarSeries* Series1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void ComboBox1Change();
  void CheckBox1Click();
  void Button1Click();
  // The labels format of the axis the combo box names: left, top, right, else bottom.
  TJovShape* SelectedLabelsFormat() const;
};

TAxesLabelsFormat::TAxesLabelsFormat(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Axis labels are shapes: LabelsFormat gives every label of an axis a frame, a"),
      QStringLiteral("background, a gradient, a shadow and rounded corners. Labels are transparent"),
      QStringLiteral("by default."),
      QStringLiteral("Example:  Chart1->LeftAxis()->LabelsFormat()->SetTransparent(false);"),
  });
  Chart1->SetView3D(true);

  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), TColor(4210816));
  Series1->SetDark3D(false);
  Series1->Marks()->SetVisible(true);
  Series1->SetHorizAxis(aBothHorizAxis);
  Series1->SetVertAxis(aBothVertAxis);

  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // The row order is what SelectedLabelsFormat() switches on; reordering the items means
  // reordering its cases.
  ComboBox1->addItems({QStringLiteral("Left"), QStringLiteral("Top"),
                                                        QStringLiteral("Right"), QStringLiteral("Bottom")});
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Axis:"), ComboBox1);
  AddControl(ComboBox1);
  // Checked to match labels that are transparent by default, and set before toggled is connected,
  // so no shape is written during construction.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Transparent"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxesLabelsFormat::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
  Series1->FillSampleValues(5);
}

// An empty selection (-1) falls into the default case with row 3, so the result is then the bottom
// axis' shape.
TJovShape* TAxesLabelsFormat::SelectedLabelsFormat() const {
  switch (ComboBox1->currentIndex()) {
    case 0:
      return Chart1->LeftAxis()->LabelsFormat();
    case 1:
      return Chart1->TopAxis()->LabelsFormat();
    case 2:
      return Chart1->RightAxis()->LabelsFormat();
    default:
      return Chart1->BottomAxis()->LabelsFormat();
  }
}

// When the state differs, setChecked emits toggled and CheckBox1Click runs at once. The combo box
// is already on the new row by then, so the value goes back to the shape it was read from and not
// to the previous axis.
void TAxesLabelsFormat::ComboBox1Change() { CheckBox1->setChecked(SelectedLabelsFormat()->Transparent()); }

void TAxesLabelsFormat::CheckBox1Click() { SelectedLabelsFormat()->SetTransparent(CheckBox1->isChecked()); }

void TAxesLabelsFormat::Button1Click() { ShowShapeEditorDialog(Self(), SelectedLabelsFormat()); }

}  // namespace Pages

#include "PageUnit.h"
// Stands outside namespace Pages because the macro defines InitializeAxes_LabelsFormat() and its
// finalizer in the scope where it is used; the form class therefore needs its qualified name.
PAGE_UNIT(Axes_LabelsFormat, Pages::TAxesLabelsFormat)

#include "Axes_LabelsFormat.moc"
