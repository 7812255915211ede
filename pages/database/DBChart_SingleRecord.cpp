// The single-record page: five fields of the current item as five bars, rebuilt whenever
// the navigator or the grid moves to another record.
#include <QCheckBox>

#include "Base_DBChart.h"
#include "DBCtrls.h"
#include "DBGridRow.h"
#include "Series.h"

namespace Pages {

// Binds a chart series, a navigator and a grid to one data source over Table1, so that all three
// work on the same current record. No handler here deals with moving between records: that passes
// through DataSource1. The page's own code only checks the alias when shown and opens or closes
// the table from the check box.
class TDBChartSingleRecord : public TBaseDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartSingleRecord(TComponent* AOwner);

  TTable* Table1;
  TDataSource* DataSource1;
  TDBNavigator* DBNavigator1;
  TDBGrid* DBGrid1;
  TBarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormShow(TObject* Sender);
  void CheckBox1Click();
};

TDBChartSingleRecord::TDBChartSingleRecord(TComponent* AOwner) : TBaseDBChart(AOwner) {
  SetExplanation({
      QStringLiteral("A series can chart several fields of one record: bound to a data source, it shows the"),
      QStringLiteral("current record only, one point per field named in its value source (separated by"),
      QStringLiteral("semicolons), and follows the record as it moves."),
      QStringLiteral("Example:  Series1->SetDataSource(DataSource1);"),
  });
  DBChart1->Title()->SetVisible(false);
  Table1 = AddTable(QStringLiteral("Table1"), QStringLiteral("items.db"));
  DataSource1 = new TDataSource(Self());
  DataSource1->SetName(QStringLiteral("DataSource1"));
  DataSource1->SetDataSet(Table1);

  Series1 = new TBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(DBChart1);
  Series1->SetBarStyle(bsCone);
  Series1->SetColorEachPoint(true);
  Series1->Marks()->SetVisible(true);
  Series1->YValues()->SetName(QStringLiteral("Bar"));
  // Each name becomes one point, in this order. A record holding 7, 2, 30, 4 and 0 gives five bars
  // of those values.
  Series1->YValues()->SetValueSource(QStringLiteral("OrderNo;ItemNo;PartNo;Qty;Discount"));
  // The binding decides what is charted: with the data source the series shows the current record,
  // whereas with Table1 itself it would run through the records.
  Series1->SetDataSource(DataSource1);

  DBNavigator1 = new TDBNavigator(Panel1);
  DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
  // The mask holds the four moves only, so the navigator shows no button for inserting, deleting
  // or editing.
  DBNavigator1->SetVisibleButtons(NavButton(nbFirst) | NavButton(nbPrior) | NavButton(nbNext) | NavButton(nbLast));
  DBNavigator1->SetFlat(true);
  DBNavigator1->SetDataSource(DataSource1);
  DBNavigator1->setFixedWidth(120);
  AddControl(DBNavigator1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active Table"));

  DBGrid1 = new TDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetDataSource(DataSource1);
  // Runs once the grid exists, and needs the chart to be in its parent's layout already, since the
  // grid and the chart take over that place together. The grid's share comes first in the call:
  // with 500 pixels to divide, the chart on top gets about 300 and the grid below about 200.
  PlaceGridBesideChart(DBChart1, DBGrid1, QBoxLayout::TopToBottom, 2, 3);

  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDBChartSingleRecord::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CheckDataBaseAlias(Table1);
}

// Opening or closing Table1 reaches the series, the navigator and the grid through DataSource1, so
// none of them is touched here.
void TDBChartSingleRecord::CheckBox1Click() { Table1->SetActive(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_SingleRecord, Pages::TDBChartSingleRecord)

#include "DBChart_SingleRecord.moc"
