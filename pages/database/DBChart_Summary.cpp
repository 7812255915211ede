// The summary page: bars that group the orders by a field and sum, count or take the
// highest, lowest or average amount of each group, with no query.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "Base_DBChart.h"
#include "JovDBSumEdit.h"
#include "JovProcs.h"
#include "Series.h"

namespace Pages {

// Summarises orders in a bar series whose two source strings carry the whole request: the labels
// source names the group and the value source names the calculation. Each combo box rewrites one
// of these strings and leaves the other, so any grouping can be combined with any calculation. The
// combo box items and the source arrays in the handlers run in parallel and must be changed
// together. The check box opens the table, and the button passes the series to the summary editor.
class TDBChartSummary : public TBaseDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartSummary(TComponent* AOwner);

  TTable* Table1;
  TBarSeries* Series1;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void ComboBox2Change();
  void CheckBox1Click();
  void Button1Click();
};

TDBChartSummary::TDBChartSummary(TComponent* AOwner) : TBaseDBChart(AOwner) {
  SetExplanation({
      QStringLiteral("Summaries group the records by a field and sum or count a value of each group, with"),
      QStringLiteral("no query: the value source names the calculation and the field, and the labels"),
      QStringLiteral("source names the group (a date field may be grouped by year, month and so on)."),
      QStringLiteral("Example:  Series1->YValues()->SetValueSource(\"#Sum#AmountPaid\");"),
  });
  Table1 = AddTable(QStringLiteral("Table1"), QStringLiteral("ORDERS.DB"));

  Series1 = new TBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(DBChart1);
  Series1->Marks()->SetStyle(smsPercent);
  Series1->SetXLabelsSource(QStringLiteral("ShipVIA"));
  // The calculation stands between the signs and the field follows. With orders of 10 and 30
  // shipped by A and one of 20 by B, the bars are 40 and 20; the descending order puts A first,
  // and the percent marks stand for two thirds and one third.
  Series1->YValues()->SetValueSource(QStringLiteral("#SUM#AmountPaid"));
  Series1->YValues()->SetOrder(loDescending);
  Series1->SetDataSource(Table1);

  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("EmpNo"), QStringLiteral("PaymentMethod"), QStringLiteral("SaleDate"),
                           QStringLiteral("ShipVia"), QStringLiteral("Terms")});
  auto* label1 = new QLabel(QStringLiteral("&Group by:"), Panel1);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setBuddy(ComboBox1);
  ComboBox2 = AddComboBox(QStringLiteral("ComboBox2"),
                          {QStringLiteral("Sum"), QStringLiteral("Count"), QStringLiteral("High"), QStringLiteral("Low"),
                           QStringLiteral("Average")});
  // The label stands before its combo box.
  auto* strip = static_cast<QBoxLayout*>(Panel1->layout());
  // ComboBox1 is in the strip already, so inserting at its index puts the label there and moves
  // the box one place on. The cast above is unchecked and relies on the panel having a box layout.
  strip->insertWidget(strip->indexOf(ComboBox1), label1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Open Table"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Summary..."));

  // activated comes from the user's choice and not from setCurrentIndex, so FormShow can set the
  // boxes without running these handlers.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(ComboBox2, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox2Change(); }));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Selects ShipVia (3) and Sum (0), the items that stand for the sources set in the constructor.
void TDBChartSummary::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(3);
  ComboBox2->setCurrentIndex(0);
}

void TDBChartSummary::ComboBox1Change() {
  // Same order as the items of ComboBox1. SaleDate is the one entry that differs from its caption:
  // it is grouped by year, so two orders of one year and one of the next make two bars, not three.
  static const char* const Sources[] = {"EmpNo", "PaymentMethod", "#Year#SaleDate", "ShipVia", "Terms"};
  const int i = ComboBox1->currentIndex();
  if (i < 0 || i > 4) return;
  Series1->SetXLabelsSource(QString::fromLatin1(Sources[i]));
  // Gives each grouping its own palette entry; the remainder keeps the index inside the palette
  // should it have fewer than five colors.
  Series1->SetSeriesColor(DefaultColorPalette[size_t(i) % DefaultColorPalette.size()]);
}

// Replaces only the calculation, so the grouping chosen in the other box stays. Average, item 4,
// becomes "#Avg#AmountPaid"; an index of -1, meaning no selection, changes nothing.
void TDBChartSummary::ComboBox2Change() {
  static const char* const Sources[] = {"#Sum#AmountPaid", "#Count#AmountPaid", "#High#AmountPaid",
                                        "#Low#AmountPaid", "#Avg#AmountPaid"};
  const int i = ComboBox2->currentIndex();
  if (i < 0 || i > 4) return;
  Series1->YValues()->SetValueSource(QString::fromLatin1(Sources[i]));
}

// The alias is checked here rather than when the page is shown, and before SetActive, which needs
// it to open the table.
void TDBChartSummary::CheckBox1Click() {
  CheckDataBaseAlias(Table1);
  Table1->SetActive(CheckBox1->isChecked());
}

void TDBChartSummary::Button1Click() { EditSeriesSummary(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_Summary, Pages::TDBChartSummary)

#include "DBChart_Summary.moc"
