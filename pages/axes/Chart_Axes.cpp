// The axes page: the five axes of a chart shown or hidden, their grids, the depth axis,
// axes drawn behind or over the series, and the horizontal and vertical axes the line
// series belongs to.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "Base.h"
#include "EditChar.h"
#include "PanelRows.h"
#include "Series.h"

namespace Pages {

// Demonstrates axis visibility, grids, depth and series-to-axis assignment on one red line series.
// The constructor sets up the chart and the controls first and connects the signals last, so the
// initial states reach the chart through explicit calls and not through handlers. After that each
// handler copies its control's state straight into Chart1 or Series1, and the form keeps no copy
// of its own. FormCreate fills the series and FormShow sets the combo boxes; both are reached
// through the OnCreate and OnShow hooks.
class TChartAxesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartAxesForm(TComponent* AOwner);

  TLineSeries* Series1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QCheckBox* CheckBox6;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void CheckBox6Click();
  void ComboBox1Change();
  void ComboBox2Change();
  void Button1Click();
};

TChartAxesForm::TChartAxesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A chart has five axes: left, top, right, bottom and depth. Each one has its own"),
      QStringLiteral("format settings, labels, grid lines, position and size."),
      QStringLiteral(""),
      QStringLiteral("Every series belongs to one vertical and one horizontal axis; 3D series also use"),
      QStringLiteral("the depth axis."),
      QStringLiteral("Example:  Series1->SetHorizAxis(aTopAxis);"),
  });
  // Has to agree with CheckBox6, which is created checked below: no handler runs during
  // construction to bring the two into line.
  Chart1->SetView3D(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->Pointer()->SetVisible(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show axes"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Grid lines"), true);
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("Show &Depth axis"));
  CheckBox5 = AddCheckBox(QStringLiteral("CheckBox5"), QStringLiteral("&Behind "), true);
  CheckBox6 = AddCheckBox(QStringLiteral("CheckBox6"), QStringLiteral("&3D"), true);
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Top"), QStringLiteral("Bottom"),
                                                        QStringLiteral("Both")});
  QLabel* label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Horiz:"), ComboBox1);
  ComboBox2 = AddComboBox(QStringLiteral("ComboBox2"), {QStringLiteral("Left"), QStringLiteral("Right"),
                                                        QStringLiteral("Both")});
  QLabel* label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("&Vert:"), ComboBox2);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // The first list holds the check boxes and the second the rest, with each label directly before
  // the combo box it names.
  ArrangePanelRows(this, {{CheckBox1, CheckBox2, CheckBox4, CheckBox5, CheckBox6},
                          {label1, ComboBox1, label2, ComboBox2, Button1}});

  // The check boxes use toggled, which also fires when code changes the state, while the combo
  // boxes use activated, which fires only when the user picks an entry.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox4Click(); }));
  connect(CheckBox5, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox5Click(); }));
  connect(CheckBox6, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox6Click(); }));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(ComboBox2, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox2Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  // Both hooks capture this and are set at the end, when Series1 and the combo boxes they use
  // already exist.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TChartAxesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
}

// Choosing from code runs no handler: the series keeps the bottom and left axes.
void TChartAxesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  const QSignalBlocker block1(ComboBox1);
  // Each blocker needs its own named variable, because it blocks signals only until it is
  // destroyed at the end of the function.
  const QSignalBlocker block2(ComboBox2);
  // Index 1 is Bottom in the list Top, Bottom, Both, and index 0 below is Left in the list Left,
  // Right, Both.
  ComboBox1->setCurrentIndex(1);
  ComboBox2->setCurrentIndex(0);
}

void TChartAxesForm::CheckBox1Click() { Chart1->SetAxisVisible(CheckBox1->isChecked()); }

void TChartAxesForm::CheckBox2Click() {
  TChartAxes* axes = Chart1->Axes();
  // The count comes from the chart, so the grid of each axis in the collection follows the check
  // box, not just those of the axes the series uses.
  for (int t = 0; t < axes->Count(); ++t) axes->Items(t)->Grid()->SetVisible(CheckBox2->isChecked());
  // Behind can be changed only while grid lines are on. Disabling the box leaves its check mark
  // and the chart's setting as they were.
  CheckBox5->setEnabled(CheckBox2->isChecked());
}

// The depth axis' labels need room on the right.
void TChartAxesForm::CheckBox4Click() {
  Chart1->DepthAxis()->SetVisible(CheckBox4->isChecked());
  // The right margin is 15 with the depth axis shown and goes back to 3 when it is hidden,
  // replacing any other margin set in between.
  Chart1->SetMarginRight(CheckBox4->isChecked() ? 15 : 3);
}

void TChartAxesForm::CheckBox5Click() { Chart1->SetAxisBehind(CheckBox5->isChecked()); }

void TChartAxesForm::CheckBox6Click() { Chart1->SetView3D(CheckBox6->isChecked()); }

void TChartAxesForm::ComboBox1Change() {
  // The order mirrors the entries given to ComboBox1 in the constructor; reordering one without
  // the other would assign the wrong axis.
  static const THorizAxis Axes[] = {aTopAxis, aBottomAxis, aBothHorizAxis};
  const int i = ComboBox1->currentIndex();
  // An empty selection gives index -1, which the test keeps out of the array. Choosing Both gives
  // 2, so the series gets aBothHorizAxis.
  if (i >= 0 && i < 3) Series1->SetHorizAxis(Axes[i]);
}

void TChartAxesForm::ComboBox2Change() {
  // Follows the entries of ComboBox2 in the same way: 0 is Left, 1 is Right and 2 is Both.
  static const TVertAxis Axes[] = {aLeftAxis, aRightAxis, aBothVertAxis};
  const int i = ComboBox2->currentIndex();
  if (i >= 0 && i < 3) Series1->SetVertAxis(Axes[i]);
}

// The editor opens on the left axis whatever ComboBox2 has selected.
void TChartAxesForm::Button1Click() { ShowChartPartEditor(Self(), Chart1->LeftAxis()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_Axes, Pages::TChartAxesForm)

#include "Chart_Axes.moc"
