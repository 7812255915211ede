// The cross-tab source page: one bar series per payment term, one bar per payment method,
// each the sum or count of the amounts paid.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "Base_DBChart.h"
#include "JovDBCrosstab.h"
#include "Series.h"

namespace Pages {

// Keeps a cross-tab source between a table and a bar series, so the page changes settings on the
// source and never fills the series itself. The source holds the group field, the label field and
// the formula, and is the one place where they are stored. A change of formula or a swap of fields
// is followed by activating the source and opening the table, with the check box brought into
// line, so either control shows a result even when the table was closed.
class TDBCrossTabSourceDemo : public TBaseDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBCrossTabSourceDemo(TComponent* AOwner);

  TTable* Table1;
  TBarSeries* Series1;
  TDBCrossTabSource* DBCrossTabSource1;
  QCheckBox* CheckBox1;
  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Items;
  QPushButton* Button1;

  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void RadioGroup1Click();
  void Button1Click();
};

TDBCrossTabSourceDemo::TDBCrossTabSourceDemo(TComponent* AOwner) : TBaseDBChart(AOwner) {
  SetExplanation({
      QStringLiteral("The cross-tab source makes series out of a dataset: one series for each value of the"),
      QStringLiteral("group field, one point for each value of the label field, and each point the sum of"),
      QStringLiteral("the value field (or the count of records) of that group and label."),
      QStringLiteral("Example:  DBCrossTabSource1->SetGroupField(\"Terms\");  DBCrossTabSource1->SetFormula(gfSum);"),
  });
  DBChart1->Title()->Text()->Clear();
  DBChart1->Title()->Text()->Add(QStringLiteral("Plotvane"));
  DBChart1->Title()->Text()->Add(QStringLiteral("Crosstab source example"));
  Table1 = AddTable(QStringLiteral("Table1"), QStringLiteral("ORDERS.DB"));

  Series1 = new TBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(DBChart1);
  Series1->Marks()->SetVisible(false);

  DBCrossTabSource1 = new TDBCrossTabSource(Self());
  DBCrossTabSource1->SetName(QStringLiteral("DBCrossTabSource1"));
  DBCrossTabSource1->SetDataSet(Table1);
  DBCrossTabSource1->SetGroupField(QStringLiteral("Terms"));
  DBCrossTabSource1->SetLabelField(QStringLiteral("PaymentMethod"));
  DBCrossTabSource1->SetValueField(QStringLiteral("AmountPaid"));
  // The series the source works on; the page hands over this one and creates no others.
  DBCrossTabSource1->SetSeries(Series1);
  // Activated after its dataset, fields and series are all set. The constructor does not open the
  // table itself; that is left to the handlers.
  DBCrossTabSource1->SetActive(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Open table"));
  RadioGroup1 = new QGroupBox(Panel1);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1Items = new QButtonGroup(RadioGroup1);
  auto* grid = new QGridLayout(RadioGroup1);
  grid->setContentsMargins(6, 0, 6, 0);
  const QStringList items = {QStringLiteral("Count"), QStringLiteral("Sum")};
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], RadioGroup1);
    b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    // Ids follow the list order, 0 for Count and 1 for Sum, and RadioGroup1Click relies on that.
    RadioGroup1Items->addButton(b, i);
    grid->addWidget(b, 0, i);
  }
  // Shows Sum as the chosen formula without running the click handler. The constructor does not
  // call SetFormula, so this mark and the source's initial formula have to agree.
  RadioGroup1Items->button(1)->setChecked(true);
  AddControl(RadioGroup1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Swap"));

  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDBCrossTabSourceDemo::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CheckDataBaseAlias(Table1);
}

// Changes the table alone; the source keeps its fields and formula while the table is closed.
void TDBCrossTabSourceDemo::CheckBox1Click() { Table1->SetActive(CheckBox1->isChecked()); }

void TDBCrossTabSourceDemo::RadioGroup1Click() {
  // A new formula closes the source; it reads the table again once open.
  DBCrossTabSource1->SetFormula(RadioGroup1Items->checkedId() == 0 ? gfCount : gfSum);
  // These radio buttons are never disabled, so the table may still be closed when one is clicked.
  Table1->Open();
  // setChecked does not emit clicked, so the box shows the open table without running
  // CheckBox1Click.
  CheckBox1->setChecked(true);
  // Needed after each formula change, since SetFormula above leaves the source closed.
  DBCrossTabSource1->SetActive(true);
}

void TDBCrossTabSourceDemo::Button1Click() {
  // The old group field is kept first because the next call overwrites it. Starting from "Terms"
  // and "PaymentMethod", group holds "Terms", the group field becomes "PaymentMethod", and the
  // label field then receives "Terms".
  const QString group = DBCrossTabSource1->GroupField();
  DBCrossTabSource1->SetGroupField(DBCrossTabSource1->LabelField());
  DBCrossTabSource1->SetLabelField(group);
  // Activated once both names are in place, so the source is not switched on with the same field
  // as group and label.
  DBCrossTabSource1->SetActive(true);
  Table1->Open();
  CheckBox1->setChecked(true);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_CrossTabSource, Pages::TDBCrossTabSourceDemo)

#include "DBChart_CrossTabSource.moc"
