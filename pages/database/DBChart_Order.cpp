// The sort-order page: the animals' weights in the records' order or sorted either way.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "Base_DBChart.h"
#include "Series.h"

namespace Pages {

// Charts one bar per animal, reading the name and the weight from Table1. The constructor sets up
// the series, the radio buttons and the check box; after that two independent paths act on them.
// The check box opens and closes the table, while the radio buttons change the order of the Y
// values and have the chart read its data again. The id of a radio button is the link between the
// constructor and RadioGroup1Click, which uses it as an index.
class TDBChartOrder : public TBaseDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartOrder(TComponent* AOwner);

  TTable* Table1;
  TBarSeries* Series1;
  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Items;
  QCheckBox* CheckBox1;

  void FormShow(TObject* Sender);
  void RadioGroup1Click();
  void CheckBox1Click();
};

TDBChartOrder::TDBChartOrder(TComponent* AOwner) : TBaseDBChart(AOwner) {
  SetExplanation({
      QStringLiteral("A series can order its points by a value list: ascending or descending. By default"),
      QStringLiteral("the points keep the order of the records. After changing the order, refresh the"),
      QStringLiteral("chart to read the records again."),
      QStringLiteral("Example:  Series1->YValues()->SetOrder(loDescending);  DBChart1->RefreshData();"),
  });
  // The labels are names, so they are turned upright to take less width under each bar.
  DBChart1->BottomAxis()->SetLabelsAngle(90);
  Table1 = AddTable(QStringLiteral("Table1"), QStringLiteral("animals.dbf"));

  Series1 = new TBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(DBChart1);
  Series1->SetBarStyle(bsPyramid);
  Series1->SetColorEachPoint(true);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetStyle(smsValue);
  Series1->SetXLabelsSource(QStringLiteral("NAME"));
  Series1->YValues()->SetValueSource(QStringLiteral("WEIGHT"));
  Series1->YValues()->SetOrder(loAscending);
  // Attached last, so that any reading of the table finds the fields and the order already set.
  Series1->SetDataSource(Table1);

  RadioGroup1 = new QGroupBox(QStringLiteral("&Order:"), Panel1);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1Items = new QButtonGroup(RadioGroup1);
  auto* grid = new QGridLayout(RadioGroup1);
  grid->setContentsMargins(6, 0, 6, 0);
  const QStringList items = {QStringLiteral("None"), QStringLiteral("Ascending"), QStringLiteral("Descending")};
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], RadioGroup1);
    b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    // The id must equal the button's position in items, because RadioGroup1Click looks up the
    // order by it.
    RadioGroup1Items->addButton(b, i);
    grid->addWidget(b, 0, i);
  }
  // Button 1 is Ascending, which matches the loAscending given to the series above. setChecked
  // does not emit idClicked, so this starts no refresh.
  RadioGroup1Items->button(1)->setChecked(true);
  AddControl(RadioGroup1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Open"));

  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Checks the alias each time the page is shown; the table itself stays as it is until the check
// box is clicked.
void TDBChartOrder::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CheckDataBaseAlias(Table1);
}

// Turns the checked id into an order: Descending has id 2, and Orders[2] is loDescending. The
// array must keep the order of the captions. checkedId gives -1 when no button is checked, and the
// range test then leaves the series alone.
void TDBChartOrder::RadioGroup1Click() {
  static const TChartListOrder Orders[] = {loNone, loAscending, loDescending};
  const int i = RadioGroup1Items->checkedId();
  if (i < 0 || i > 2) return;
  // Stored without the setter: the chart reads the records again below.
  Series1->YValues()->SetOrder(Orders[i]);
  DBChart1->RefreshData();
}

// clicked arrives after the box has changed, so isChecked is already the state wanted for the
// table.
void TDBChartOrder::CheckBox1Click() { Table1->SetActive(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_Order, Pages::TDBChartOrder)

#include "DBChart_Order.moc"
