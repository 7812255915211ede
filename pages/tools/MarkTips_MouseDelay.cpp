// The mark tips delay page: one tool for three bar series, or for one of them, with the
// delay before its hint set in milliseconds.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Drives a single hint tool from two controls: the spin box gives the delay and the combo box the
// series it works on. The constructor builds everything and connects the signals, FormCreate fills
// the bars and sets the first delay, and FormShow selects the "(all)" entry. From then on each
// change by the user goes directly to the tool.
class TMarksTipMouseDelay : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksTipMouseDelay(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series2;
  TBarSeries* Series3;
  TMarksTipTool* ChartTool1;
  QLabel* Label1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Edit1Change();
  void ComboBox1Change();
};

TMarksTipMouseDelay::TMarksTipMouseDelay(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("MouseDelay is the time in milliseconds the mouse rests over a point before its mark"),
      QStringLiteral("tip shows. A tool without a series works on every visible series of the chart."),
      QStringLiteral("Example:  ChartTool1->SetMouseDelay(500); ChartTool1->SetSeries(nullptr);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TBarSeries>(QStringLiteral("Series3"), clYellow);
  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  // No series is set yet, so the tool is given its chart directly.
  ChartTool1->SetParentChart(Chart1);

  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 0, 10000);
  UpDown1->setSingleStep(100);
  // Set before valueChanged is connected, so this does not reach the tool. FormCreate sets the
  // same 500 there, and the two numbers have to be changed together.
  UpDown1->setValue(500);
  // Leaves room for six digits in the current font plus 30 pixels, one digit more than the largest
  // value, 10000, needs.
  UpDown1->setMinimumWidth(UpDown1->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 30);
  Edit1 = UpDown1->Edit();
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Mouse delay:"), UpDown1);
  AddControl(UpDown1);
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("(all)"), QStringLiteral("Series1"),
                                                        QStringLiteral("Series2"), QStringLiteral("Series3")});
  connect(UpDown1, qOverload<int>(&QSpinBox::valueChanged), this, GuardedSlot(this, [this] { Edit1Change(); }));
  // Qt emits activated only for a choice made by the user, so setCurrentIndex in FormShow does not
  // call ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TMarksTipMouseDelay::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TBarSeries* series : {Series1, Series2, Series3}) series->FillSampleValues(4);
  ChartTool1->SetMouseDelay(500);
}

void TMarksTipMouseDelay::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TMarksTipMouseDelay::Edit1Change() { ChartTool1->SetMouseDelay(UpDown1->value()); }

void TMarksTipMouseDelay::ComboBox1Change() {
  // Follows the order of the combo box entries: index 2 gives Series2, and index 0 gives a null
  // series, which means all of them. A new entry needs a place here and a higher limit in the
  // check below.
  TChartSeries* const series[] = {nullptr, Series1, Series2, Series3};
  const int index = ComboBox1->currentIndex();
  if (index >= 0 && index < 4) ChartTool1->SetSeries(series[index]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(MarkTips_MouseDelay, Pages::TMarksTipMouseDelay)

#include "MarkTips_MouseDelay.moc"
