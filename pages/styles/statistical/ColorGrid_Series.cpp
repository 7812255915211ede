// The colour grid page: a cell per X and Z with a colour from its value, grid lines
// over the cells, the size of the grid and centred cells.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovPenDlg.h"
#include "JovSurfa.h"

namespace Pages {

// The page shows a colour grid filled with sample values, with controls for its grid lines, its
// size and centred cells. The series' pen holds the real state of the grid lines: the check box
// writes to it, and after the pen dialog or the series editor UpdateGridControls reads it back
// into the controls. Changing the size fills the grid again and may switch the lines off.
class TColorGrid : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorGrid(TComponent* AOwner);

  TColorGridSeries* Series1;
  QCheckBox* CheckBox1;
  TButtonPen* ButtonPen1;
  QLabel* Label1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QCheckBox* CheckBox2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void ButtonPen1Click();
  void Button1Click();
  void Edit1Change();
  void UpdateGridControls();
};

TColorGrid::TColorGrid(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The colour grid series draws a grid of cells: each cell has a value and, optionally, a"),
      QStringLiteral("colour of its own; without one it takes a colour from the palette or the colour range"),
      QStringLiteral("by its value. AddXYZ fills the cells, and Pen draws a grid over them."),
      QStringLiteral("Example:  Series1->AddXYZ(x, value, z);"),
  });
  Chart1->SetView3D(false);

  Series1 = AddSeries<TColorGridSeries>(QStringLiteral("Series1"));

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Grid"), true);
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("Grid..."));
  AddControl(ButtonPen1);
  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 5000);
  // Set before valueChanged is connected, so it does not run Edit1Change; 20 is also the size that
  // FormCreate fills.
  UpDown1->setValue(20);
  UpDown1->setMinimumWidth(70);
  Edit1 = UpDown1->Edit();
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Size:"), UpDown1);
  AddControl(UpDown1);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Centered"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  // Connected after the button's own pen dialog.
  connect(ButtonPen1, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonPen1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TColorGrid::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  ButtonPen1->LinkPen(Series1->Pen());
  // The pen button is of use only while the lines show, so it is enabled along with the pen's
  // visibility here and in each handler that changes it.
  ButtonPen1->setEnabled(Series1->Pen()->Visible());
  Series1->Pen()->SetColor(clWhite);
  Series1->SetUsePalette(true);
  Series1->SetUseColorRange(false);
}

// If the check box changes here, its toggled signal runs CheckBox1Click, which writes back the
// visibility just read, so the two do not chase each other.
void TColorGrid::UpdateGridControls() {
  CheckBox1->setChecked(Series1->Pen()->Visible());
  ButtonPen1->setEnabled(Series1->Pen()->Visible());
}

void TColorGrid::CheckBox1Click() {
  Series1->Pen()->SetVisible(CheckBox1->isChecked());
  ButtonPen1->setEnabled(CheckBox1->isChecked());
}

void TColorGrid::CheckBox2Click() { Series1->SetCenteredPoints(CheckBox2->isChecked()); }

// Qt calls slots in the order of their connection, so this reads the pen as the button's own
// dialog left it.
void TColorGrid::ButtonPen1Click() { UpdateGridControls(); }

void TColorGrid::Button1Click() {
  ShowSeriesEditor(Self(), Series1);
  UpdateGridControls();
}

// Above 30 cells a side the grid lines would hide the cells: they go off, and stay off.
void TColorGrid::Edit1Change() {
  // While the page is not on screen a change of the size fills nothing.
  if (!isVisible()) return;
  const int size = UpDown1->value();
  Series1->FillSampleValues(size);
  // A size of 30 keeps the lines and 31 drops them. Clearing the box reaches the pen only if the
  // box was checked, so the pen is also hidden directly.
  if (size > 30) {
    CheckBox1->setChecked(false);
    Series1->Pen()->SetVisible(false);
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorGrid_Series, Pages::TColorGrid)

#include "ColorGrid_Series.moc"
