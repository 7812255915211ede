// The any-dataset page: a pie bound to a table of the sample database, filled and emptied
// by the chart's own hooks as the table opens and closes.
#include <QCheckBox>

#include "Base_DBChart.h"
#include "Series.h"

namespace Pages {

// Binds a pie to a table and lets one check box open and close that table. The constructor names
// the label and value fields on the series and ties it to the table, but does not open it. No code
// here adds or clears points: the click handler changes just the table's active state, and the
// chart follows through the series' data source.
class TDBChartAny : public TBaseDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartAny(TComponent* AOwner);

  TTable* Table1;
  TPieSeries* Series1;
  QCheckBox* CheckBox1;

  void FormShow(TObject* Sender);
  void CheckBox1Click();
};

TDBChartAny::TDBChartAny(TComponent* AOwner) : TBaseDBChart(AOwner) {
  SetExplanation({
      QStringLiteral("The database chart reads any dataset: the tables and queries of the database engine"),
      QStringLiteral("as well as dataset classes written by you or by others. Each series names its dataset"),
      QStringLiteral("and the fields that give its values and labels."),
      QStringLiteral("Example:  Series1->SetDataSource(Table1);  Series1->PieValues()->SetValueSource(\"SIZE\");"),
  });
  DBChart1->SetView3D(true);
  TView3DOptions* view = DBChart1->View3DOptions();
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
  view->SetOrthogonal(false);

  // Created before the series, because SetDataSource below needs the pointer.
  Table1 = AddTable(QStringLiteral("Table1"), QStringLiteral("animals.dbf"));
  Table1->SetReadOnly(true);

  Series1 = new TPieSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(DBChart1);
  Series1->Marks()->SetVisible(true);
  // The marks show each slice's share of the total: a SIZE of 5 in a total of 20 reads as 25
  // percent.
  Series1->Marks()->SetStyle(smsPercent);
  Series1->SetXLabelsSource(QStringLiteral("NAME"));
  Series1->PieValues()->SetValueSource(QStringLiteral("SIZE"));
  // Bound last, once both field names are set, so the series already knows what to read.
  Series1->SetDataSource(Table1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active Table"));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDBChartAny::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CheckDataBaseAlias(Table1);
}

// Qt emits clicked after the box has changed, so isChecked() is the state the user just asked for:
// ticked opens the table, unticked closes it.
void TDBChartAny::CheckBox1Click() { Table1->SetActive(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_AnyDataSet, Pages::TDBChartAny)

#include "DBChart_AnyDataSet.moc"
