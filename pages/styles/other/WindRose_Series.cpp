// The wind rose page: two wind rose series with compass labels, the first one circled,
// its labels every 15, 30, 45 or 90 degrees.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovRose.h"

namespace Pages {

// Shows two wind rose series on one chart and lets the reader change the first one while it is on
// screen. The constructor builds the chart, the series and the controls, then stores callbacks in
// OnCreate and OnShow; the points are added in FormCreate and not before. Each control has a small
// handler that reads the control's state and passes it on. The axes box acts on the whole chart,
// while the angle list, the circle box and the editor button work on Series1 alone.
class TWindRoseForm : public TBaseForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets Qt's meta-object system call this constructor, which needs the exact
  // parameter type TComponent*.
  Q_INVOKABLE explicit TWindRoseForm(TComponent* AOwner);

  TWindRoseSeries* Series1;
  TWindRoseSeries* Series2;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void CheckBox1Click();
  void CheckBox2Click();
  void Button1Click();
};

TWindRoseForm::TWindRoseForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Wind rose series label their circle with compass directions (N, S, W, E and those"),
      QStringLiteral("between them). Several wind roses can be shown at once, and the labels can stand every"),
      QStringLiteral("15, 30, 45 or 90 degrees."),
      QStringLiteral("Example:  Series1->SetAngleIncrement(45);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Wind-Rose series"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->SetColor(clGray);
  Chart1->BottomAxis()->SetIncrement(10);

  Series1 = AddSeries<TWindRoseSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetCircled(true);
  Series1->SetAngleIncrement(10);
  Series1->Brush()->SetStyle(bsClear);
  Series1->SetCircleBackColor(clSilver);
  Series1->CircleLabelsFont()->SetColor(clYellow);
  Series1->CircleLabelsFont()->SetStyle(TFontStyles(fsBold));
  // The same variable is pointed at Series2's pointer further down, so a setting belongs to
  // whichever series was fetched last.
  TSeriesPointer* pointer = Series1->Pointer();
  pointer->SetVisible(true);
  pointer->SetStyle(psRectangle);
  pointer->SetHorizSize(2);
  pointer->SetVertSize(2);
  pointer->Brush()->SetColor(clBlue);
  Series2 = AddSeries<TWindRoseSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetAngleIncrement(10);
  Series2->Brush()->SetStyle(bsClear);
  pointer = Series2->Pointer();
  pointer->SetVisible(true);
  pointer->SetStyle(psTriangle);
  pointer->SetHorizSize(3);
  pointer->SetVertSize(3);

  // The box is made before its label because AddLabel takes it as an argument.
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("90")});
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Labels:"), ComboBox1);
  AddControl(ComboBox1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Axes"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Circled"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // The connections come after the controls have their starting states, so building the page runs
  // none of these handlers.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TWindRoseForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  // The first values run from 30 to 120 here and from 130 to 220 in Series2, so the two roses do
  // not overlap in that range. Clearing first keeps a second run from doubling the points.
  Series1->AddXYPoint(30, 100);
  Series1->AddXYPoint(60, 200);
  Series1->AddXYPoint(90, 50);
  Series1->AddXYPoint(120, 150);
  Series2->Clear();
  Series2->AddXYPoint(130, 100);
  Series2->AddXYPoint(160, 200);
  Series2->AddXYPoint(190, 50);
  Series2->AddXYPoint(220, 150);
}

void TWindRoseForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(1);
}

void TWindRoseForm::ComboBox1Change() {
  // The order must match the texts added to ComboBox1, because the index alone links them: index 2
  // is the text 45 and the increment 45.
  static const int increments[] = {15, 30, 45, 90};
  const int i = ComboBox1->currentIndex();
  // currentIndex is -1 when nothing is selected, and the increment then stays as it was. The upper
  // bound follows the table's own size.
  if (i >= 0 && i < int(std::size(increments))) Series1->SetAngleIncrement(increments[i]);
}

void TWindRoseForm::CheckBox1Click() { Chart1->Axes()->SetVisible(CheckBox1->isChecked()); }

void TWindRoseForm::CheckBox2Click() { Series1->SetCircled(CheckBox2->isChecked()); }

void TWindRoseForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(WindRose_Series, Pages::TWindRoseForm)

#include "WindRose_Series.moc"
