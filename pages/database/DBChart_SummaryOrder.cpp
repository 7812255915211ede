// The summary-order page: summed payments per method, sorted by the sums or by the
// methods' names.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "Base_DBChart.h"
#include "JovDBSumEdit.h"
#include "Series.h"

namespace Pages {

// Sums the payments of each method into horizontal bars and lets the user choose what they are
// sorted by. Sorting has two separate means: an order on the value list for the sums, and a prefix
// in the labels source for the group names. ComboFlat1Change sets both together, between closing
// the table and opening it again through the check box handler. The constructor's settings
// correspond to the "Calculation" item.
class TDBSummaryOrder : public TBaseDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBSummaryOrder(TComponent* AOwner);

  TTable* Table1;
  THorizBarSeries* Series1;
  QComboBox* ComboFlat1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void ComboFlat1Change();
  void CheckBox1Click();
  void Button1Click();
};

TDBSummaryOrder::TDBSummaryOrder(TComponent* AOwner) : TBaseDBChart(AOwner) {
  SetExplanation({
      QStringLiteral("The results of a summary can be sorted: by the calculation (the summed values) or by"),
      QStringLiteral("the group's text, ascending or descending."),
      QStringLiteral("Example:  Series1->SetXLabelsSource(\"#SORTDES#Pay_Method\");"),
  });
  DBChart1->Title()->SetVisible(false);
  Table1 = AddTable(QStringLiteral("Table1"), QStringLiteral("RESERVAT.DB"));

  Series1 = new THorizBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(DBChart1);
  Series1->SetSeriesColor(clNavy);
  Series1->BarPen()->SetColor(clBlue);
  Series1->Gradient()->SetDirection(gdLeftRight);
  Series1->Gradient()->SetVisible(true);
  Series1->Marks()->SetStyle(smsPercent);
  Series1->SetXLabelsSource(QStringLiteral("Pay_Method"));
  // In horizontal bars the lengths lie along X, so the list is asked for by its role instead of
  // being taken from YValues.
  Series1->MandatoryValueList()->SetValueSource(QStringLiteral("#SUM#Amt_Paid"));
  Series1->MandatoryValueList()->SetOrder(loAscending);
  Series1->SetDataSource(Table1);

  auto* label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Sort by:"));
  ComboFlat1 = AddComboBox(QStringLiteral("ComboFlat1"),
                           {QStringLiteral("(none)"), QStringLiteral("Calculation"), QStringLiteral("Group")});
  label1->setBuddy(ComboFlat1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Open database"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));

  connect(ComboFlat1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboFlat1Change(); }));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TDBSummaryOrder::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  DBChart1->Legend()->SetInverted(true);
  // Item 1 is Calculation, in line with the loAscending set in the constructor. The call does not
  // emit activated, so the table is not opened by it.
  ComboFlat1->setCurrentIndex(1);
}

// Only one of the two sorts is on at a time. Item 0 uses the plain field and loNone, item 1 the
// plain field and loAscending, and item 2 the "#SORTDES#" prefix with loNone. Were the value order
// left on for item 2, it would compete with the order of the names.
void TDBSummaryOrder::ComboFlat1Change() {
  const int i = ComboFlat1->currentIndex();
  if (i < 0 || i > 2) return;
  // Closed before the sources change, so that the new settings are both in place when the records
  // are next read.
  Table1->Close();
  Series1->SetXLabelsSource(i == 2 ? QStringLiteral("#SORTDES#Pay_Method") : QStringLiteral("Pay_Method"));
  Series1->MandatoryValueList()->SetOrder(i == 1 ? loAscending : loNone);
  // Checking the box opens the table, as a click on it does.
  CheckBox1->setChecked(true);
  // setChecked does not emit clicked, so the handler is called directly; without this the box
  // would be checked over a table still closed.
  CheckBox1Click();
}

// Serves both the user's click and ComboFlat1Change, and takes the wanted state from the box, so a
// caller must set the box first.
void TDBSummaryOrder::CheckBox1Click() {
  CheckDataBaseAlias(Table1);
  Table1->SetActive(CheckBox1->isChecked());
}

void TDBSummaryOrder::Button1Click() { EditSeriesSummary(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_SummaryOrder, Pages::TDBSummaryOrder)

#include "DBChart_SummaryOrder.moc"
