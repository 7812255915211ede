// Marks on a colour grid: each cell's value written on it, centred or at the cell's
// corner.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovSurfa.h"

namespace Pages {

// A grid of 5 by 5 cells shows each cell's value as a mark. The constructor styles the marks'
// shadow and builds the controls, and FormCreate fills the cells and turns the marks on. The two
// check boxes write straight to the series, while the button opens the marks editor, after which
// the view box is read back from the marks.
class TColorGridMarks : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorGridMarks(TComponent* AOwner);

  TColorGridSeries* Series1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
  void CheckBox2Click();
};

TColorGridMarks::TColorGridMarks(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Colour grid series show marks: each cell can show its value, or any other text, with"),
      QStringLiteral("all the formatting of the series marks."),
      QStringLiteral("Example:  Series1->Marks()->SetVisible(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("ColorGrid Marks"));
  Chart1->SetView3D(false);

  Series1 = AddSeries<TColorGridSeries>(QStringLiteral("Series1"));
  Series1->SetNumXValues(5);
  Series1->SetNumZValues(5);
  TJovShadow* shadow = Series1->Marks()->Shadow();
  shadow->SetColor(clBlack);
  shadow->SetHorizSize(3);
  shadow->SetVertSize(3);

  // This box and the centred one start checked because FormCreate shows the marks and centres the
  // points; a change to one side needs the same change to the other.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&View Marks"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Marks..."));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Centered mode"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TColorGridMarks::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  // Centring is a setting of the series, not of its marks, which is why CheckBox2Click goes to the
  // series as well.
  Series1->SetCenteredPoints(true);
  Series1->Marks()->SetStyle(smsValue);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->Shadow()->SetTransparency(70);
}

void TColorGridMarks::CheckBox1Click() { Series1->Marks()->SetVisible(CheckBox1->isChecked()); }

void TColorGridMarks::Button1Click() {
  ShowSeriesMarksEditor(Self(), Series1);
  // The editor can change the marks' visibility, so the box follows it here. setChecked emits
  // toggled only when the state differs, and CheckBox1Click then just writes the same visibility
  // back.
  CheckBox1->setChecked(Series1->Marks()->Visible());
}

void TColorGridMarks::CheckBox2Click() { Series1->SetCenteredPoints(CheckBox2->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorGrid_Marks, Pages::TColorGridMarks)

#include "ColorGrid_Marks.moc"
