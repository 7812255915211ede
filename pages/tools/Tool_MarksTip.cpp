// The mark tips page: a hint window with the value of the bar under the mouse, shown on
// a move or on a click, after the application's hint pause.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// A bar series gets a tool that shows the mark text of a bar in a hint window, and the strip below
// sets when and how fast that happens. The check box and the combo box act on the tool, but the
// delay goes to the application object, so it is state shared beyond this page. The constructor
// builds and connects everything, FormCreate then fills the bars and sets the first delay, and
// FormShow selects the first trigger in the combo box.
class TMarkTipsToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarkTipsToolDemo(TComponent* AOwner);

  TBarSeries* Series1;
  TMarksTipTool* ChartTool1;
  QCheckBox* CheckBox1;
  QComboBox* ComboBox1;
  QLabel* Label1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void ComboBox1Change();
  void Edit1Change();
  void Button1Click();
};

TMarkTipsToolDemo::TMarkTipsToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The mark tips tool shows a hint window with the mark text of the point under the"),
      QStringLiteral("mouse, when the mouse moves over it or when it is clicked. The hint appears after the"),
      QStringLiteral("application's hint pause."),
      QStringLiteral("Example:  ChartTool1->SetMouseAction(mtmClick);"),
  });
  Chart1->Title()->SetVisible(false);
  // The list type is spelled out so that the wall pointers convert to their common base; a bare
  // braced list would have to deduce one type from its elements.
  for (TCustomChartWall* wall : std::initializer_list<TCustomChartWall*>{
           Chart1->Walls()->Back(), Chart1->Walls()->Left(), Chart1->Walls()->Bottom(), Chart1->Walls()->Right()})
    wall->SetTransparent(true);
  TChartLegend* legend = Chart1->Legend();
  legend->SetBevel(bvRaised);
  legend->SetColor(clSilver);
  legend->Gradient()->SetDirection(gdBottomTop);
  legend->Gradient()->SetEndColor(clGray);
  legend->Gradient()->SetVisible(true);
  legend->Shadow()->SetBothSizes(0);
  Chart1->LeftAxis()->Grid()->SetVisible(false);
  Chart1->BottomAxis()->Grid()->SetVisible(false);
  Chart1->SetShowHint(true);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->SetBarStyle(bsRectGradient);
  Series1->Gradient()->SetStartColor(TColor(4227327));
  Series1->Gradient()->SetMidColor(TColor(16744576));
  Series1->BarPen()->SetVisible(false);
  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetParentChart(Chart1);
  ChartTool1->SetSeries(Series1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show tips on:"), true);
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Move"), QStringLiteral("Click")});
  // The spin box limits the delay to 0 to 20000 milliseconds, that is, at most twenty seconds.
  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 0, 20000);
  Edit1 = UpDown1->Edit();
  // Set before valueChanged is connected, so Edit1Change does not run here. FormCreate sets the
  // same 10 on the application, and the two numbers have to stay equal for the box to show the
  // real delay at the start.
  UpDown1->setValue(10);
  // Measured with six digits, one more than the largest value, 20000, needs.
  UpDown1->setMinimumWidth(UpDown1->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 30);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Delay (msec):"), UpDown1);
  AddControl(UpDown1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so the
  // selection made in FormShow does not reach ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(UpDown1, qOverload<int>(&QSpinBox::valueChanged), this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TMarkTipsToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
  // Matches the starting value of UpDown1, whose handler has not run yet.
  Application()->SetHintPause(10);
}

// Shows "Move" in the combo box without touching the tool, whose mouse action stays as it was
// created until the user picks an entry.
void TMarkTipsToolDemo::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TMarkTipsToolDemo::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

// Relies on the order of the entries: index 0 is "Move", and any other index gives the click
// action. Adding an entry means replacing this two-way choice.
void TMarkTipsToolDemo::ComboBox1Change() {
  ChartTool1->SetMouseAction(ComboBox1->currentIndex() == 0 ? mtmMove : mtmClick);
}

// The whole application's hint pause, not a setting of the tool.
void TMarkTipsToolDemo::Edit1Change() { Application()->SetHintPause(UpDown1->value()); }

void TMarkTipsToolDemo::Button1Click() { ShowToolEditor(Self(), ChartTool1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_MarksTip, Pages::TMarkTipsToolDemo)

#include "Tool_MarksTip.moc"
