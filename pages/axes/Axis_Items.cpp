// The custom labels page: four labels of the left axis at chosen values, each with its
// own text and format; the up-downs pick a label and move it.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "JovCustomShapeEditor.h"
#include "JovPenDlg.h"
#include "Series.h"

namespace Pages {

// Manages a small set of hand-placed labels on the left axis and edits one of them at a time.
// UpDown1 holds an index into the axis' Items, and SelectedLabel turns it into a label for the
// handlers. UpDown2 shows and sets that label's value, and Button1 opens the shape editor on it.
// Whenever the list is filled or cleared, EnableItemControls must follow, so that the index range
// and the enabled state fit the new count.
class TAxisItemsDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisItemsDemo(TComponent* AOwner);

  TLineSeries* Series1;
  QCheckBox* CheckBox1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  TJovUpDown* UpDown2;
  QLineEdit* Edit2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
  void Edit2Change();
  void Button1Click();
  void AddCustomLabels();
  void EnableItemControls();

 private:
  // The label the first up-down names; nullptr when there is none.
  TAxisItem* SelectedLabel() const;
};

TAxisItemsDemo::TAxisItemsDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Items of an axis put labels at chosen values, each with its own text and"),
      QStringLiteral("format (font, colour, frame, transparency). While an axis has items, it draws"),
      QStringLiteral("no automatic labels."),
      QStringLiteral("Example:  Chart1->LeftAxis()->Items()->Add(123, \"Hello\");"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Custom axis labels"));
  Chart1->SetView3D(true);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetVisible(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Custom labels"), true);
  // The range is 0 to 0 for now, as there are no labels yet; EnableItemControls raises the maximum
  // once they exist.
  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 0, 0);
  UpDown1->setMinimumWidth(50);
  // The edit belongs to the up-down; the pointer is kept so that EnableItemControls can switch it
  // along with its up-down.
  Edit1 = UpDown1->Edit();
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Label:"), UpDown1);
  AddControl(UpDown1);
  UpDown2 = new TJovUpDown(Panel1, QStringLiteral("UpDown2"), QStringLiteral("Edit2"), -10000, 10000);
  UpDown2->setSingleStep(5);
  UpDown2->setMinimumWidth(70);
  Edit2 = UpDown2->Edit();
  AddLabel(QStringLiteral("Label2"), QStringLiteral("&Value:"), UpDown2);
  AddControl(UpDown2);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UpDown2, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisItemsDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->AddArray({200, 0, 123, 300, 260, -100, 650, 400});
  AddCustomLabels();
  EnableItemControls();
  // UpDown1 stands at 0, and Items(0) is the label at 123. UpDown1 has not changed its value, so
  // no signal would fill this box, and it is set by hand.
  UpDown2->setValue(123);
}

// Clears the list first, so calling it again gives the same four labels and not a second set. The
// order of the calls is the index seen in UpDown1: 0 is the label at 123, 1 at 466, 2 at 300 and 3
// at -100.
void TAxisItemsDemo::AddCustomLabels() {
  TAxisItems* items = Chart1->LeftAxis()->Items();
  items->Clear();
  items->Add(123, QStringLiteral("Hello"))->Font()->SetSize(16);
  items->Add(466, QStringLiteral("Good") + JovLineSeparator + QStringLiteral("Bye"))->SetTransparent(false);
  // No text of its own: the axis writes the value as it writes its labels.
  items->Add(300);
  TAxisItem* last = items->Add(-100);
  last->SetTransparent(false);
  last->SetTransparency(50);
  last->SetColor(clBlue);
}

// Fits the controls to the number of labels: with four, UpDown1 runs from 0 to 3. With none, the
// maximum is left alone, since count - 1 would be -1, and the controls are disabled instead.
void TAxisItemsDemo::EnableItemControls() {
  const int count = Chart1->LeftAxis()->Items()->Count();
  UpDown1->setEnabled(count > 0);
  if (count > 0) UpDown1->setMaximum(count - 1);
  // Read back from the widget and not from count, so the other controls also follow a disabled
  // parent.
  const bool enabled = UpDown1->isEnabled();
  UpDown2->setEnabled(enabled);
  Edit1->setEnabled(enabled);
  Edit2->setEnabled(enabled);
  Button1->setEnabled(enabled);
}

// Checks the index against the present count, because the list can shrink while UpDown1 keeps its
// number. With index 2 and four labels it returns the label at 300; after a Clear, the same index
// gives nullptr and the callers do nothing.
TAxisItem* TAxisItemsDemo::SelectedLabel() const {
  TAxisItems* items = Chart1->LeftAxis()->Items();
  const int i = UpDown1->value();
  return i >= 0 && i < items->Count() ? items->Items(i) : nullptr;
}

void TAxisItemsDemo::CheckBox1Click() {
  if (CheckBox1->isChecked())
    AddCustomLabels();
  else
    Chart1->LeftAxis()->Items()->Clear();
  EnableItemControls();
}

void TAxisItemsDemo::Edit1Change() {
  // Changes made while the page is not visible are ignored, so setting the up-downs from code at
  // that time does not alter a label.
  if (!isVisible()) return;
  // UpDown2 holds whole numbers, hence the rounding. If its value changes, Edit2Change runs in
  // turn and writes the number into the same label, which leaves whole values such as 466 as they
  // were.
  if (TAxisItem* item = SelectedLabel()) UpDown2->setValue(int(std::lround(item->Value())));
}

// The up-down refuses what is no number, with its message, and keeps its value.
void TAxisItemsDemo::Edit2Change() {
  if (!isVisible()) return;
  if (TAxisItem* item = SelectedLabel()) item->SetValue(UpDown2->value());
}

void TAxisItemsDemo::Button1Click() {
  if (TAxisItem* item = SelectedLabel()) ShowShapeEditorDialog(Self(), item);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_Items, Pages::TAxisItemsDemo)

#include "Axis_Items.moc"
