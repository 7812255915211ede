// The cross-tab page: the orders counted or summed by payment terms and shipping method,
// made in one call into bar series, with the two fields swapped on demand.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Base_DBChart.h"
#include "DBCtrls.h"
#include "JovDBCrosstab.h"
#include "Series.h"

namespace Pages {

// Counts or sums the orders into bar series by two fields and lets the user swap those fields. The
// grid and navigator follow the table through the data source, but the chart does not: it changes
// when DoCrossTab runs. The check box, the radio buttons and the swap button all end in that
// method, which reads the shared state, namely the two field names, the checked radio button and
// whether the table is open.
class TDBChartCrossTab : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartCrossTab(TComponent* AOwner);

  TTable* Table1;
  TDataSource* DataSource1;
  TDBGrid* DBGrid1;
  TDBNavigator* DBNavigator1;
  QGroupBox* RadioGroup1;
  // The button ids carry the meaning: 0 is Count and 1 is Sum, and DoCrossTab tests for 0.
  QButtonGroup* RadioGroup1Items;
  QPushButton* Button1;
  QCheckBox* CheckBox1;
  TChart* Chart1;
  TBarSeries* Series1;
  // GroupField and LabelField hold the current orientation of the cross-tab. FormCreate sets them
  // and Button1Click exchanges them; nothing else writes them.
  QString GroupField;
  QString LabelField;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void RadioGroup1Click();
  void Button1Click();
  void DoCrossTab();
};

TDBChartCrossTab::TDBChartCrossTab(TComponent* AOwner) : TForm(AOwner) {
  resize(560, 420);
  Table1 = new TTable(Self());
  Table1->SetName(QStringLiteral("Table1"));
  Table1->SetDatabaseName(QStringLiteral("DBDEMOS"));
  Table1->SetTableName(QStringLiteral("orders.db"));
  DataSource1 = new TDataSource(Self());
  DataSource1->SetName(QStringLiteral("DataSource1"));
  DataSource1->SetDataSet(Table1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetDataSource(DataSource1);
  layout->addWidget(DBGrid1, 2);

  auto* strip = new QHBoxLayout;
  DBNavigator1 = new TDBNavigator(this);
  DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
  DBNavigator1->SetDataSource(DataSource1);
  DBNavigator1->setFixedWidth(220);
  strip->addWidget(DBNavigator1);
  CheckBox1 = new QCheckBox(QStringLiteral("&Open table"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  strip->addWidget(CheckBox1);
  RadioGroup1 = new QGroupBox(QStringLiteral("&Calculate:"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1Items = new QButtonGroup(RadioGroup1);
  auto* radios = new QHBoxLayout(RadioGroup1);
  radios->setContentsMargins(6, 0, 6, 0);
  const QStringList items = {QStringLiteral("Count"), QStringLiteral("Sum")};
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], RadioGroup1);
    b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    // The loop index becomes the button's id, so the order of the items list decides which formula
    // a button stands for.
    RadioGroup1Items->addButton(b, i);
    radios->addWidget(b);
  }
  // Starts on Sum. idClicked reports user clicks, not setChecked, so this choice would not start a
  // calculation even if the signal were already connected.
  RadioGroup1Items->button(1)->setChecked(true);
  // The calculation choice and the swap button stay disabled until CheckBox1Click finds the table
  // open.
  RadioGroup1->setEnabled(false);
  strip->addWidget(RadioGroup1);
  Button1 = new QPushButton(QStringLiteral("&Swap"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setEnabled(false);
  strip->addWidget(Button1);
  strip->addStretch(1);
  layout->addLayout(strip);

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  layout->addWidget(Chart1->Widget(), 3);
  Chart1->Title()->Text()->SetText(QStringLiteral("CrossTab Database Chart"));
  Chart1->Walls()->Left()->SetSize(9);
  Chart1->Walls()->Bottom()->SetSize(9);
  Chart1->Walls()->Back()->SetSize(9);
  // The one series made by hand. It is passed to FillSeriesCrossTab as the series to fill, so its
  // style is set here, before the first call.
  Series1 = new TBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(Chart1);
  Series1->SetBarStyle(bsPyramid);
  Series1->SetMultiBar(mbNone);
  Series1->Marks()->SetVisible(false);

  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDBChartCrossTab::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  GroupField = QStringLiteral("Terms");
  // First orientation: grouped by "Terms" and labelled by "ShipVia". Both names must be set before
  // DoCrossTab can run with an open table.
  LabelField = QStringLiteral("ShipVia");
}

void TDBChartCrossTab::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CheckDataBaseAlias(Table1);
}

void TDBChartCrossTab::DoCrossTab() {
  // With the table closed the chart is left as it is, so closing the table does not clear the bars
  // drawn earlier.
  if (!Table1->Active()) return;
  // Rebuilds the result from the table on each call, with AmountPaid as the value field. Any
  // checked id other than 0 gives a sum.
  FillSeriesCrossTab(Table1, Series1, GroupField, LabelField, QStringLiteral("AmountPaid"),
                     RadioGroup1Items->checkedId() == 0 ? gfCount : gfSum);
}

void TDBChartCrossTab::CheckBox1Click() {
  Table1->SetActive(CheckBox1->isChecked());
  // Reads the table's real state after the change instead of the box's, so the controls follow
  // whether the table did open.
  RadioGroup1->setEnabled(Table1->Active());
  Button1->setEnabled(Table1->Active());
  // Draws the first result after opening; after closing, the call returns at once.
  DoCrossTab();
}

void TDBChartCrossTab::RadioGroup1Click() { DoCrossTab(); }

void TDBChartCrossTab::Button1Click() {
  // One click turns "Terms" by "ShipVia" into "ShipVia" by "Terms", and a second click restores
  // it. The swap comes before DoCrossTab, which passes both names on.
  std::swap(GroupField, LabelField);
  DoCrossTab();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_CrossTab, Pages::TDBChartCrossTab)

#include "DBChart_CrossTab.moc"
