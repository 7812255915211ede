// The speed page: the parts' costs read from the sample table in one pass, with the
// count of records processed.
#include <QCheckBox>
#include <QLabel>

#include "Base_DBChart.h"
#include "Series.h"

namespace Pages {

// Charts the cost of each part and shows how many records the table holds. The constructor
// prepares the series and a hidden label, and a click on the check box then does the rest: it
// opens the table, reveals the label and fills in the count. Clearing the box closes the table and
// hides the label again.
class TDBChartSpeed : public TBaseDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartSpeed(TComponent* AOwner);

  TTable* Table1;
  TBarSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;

  void FormShow(TObject* Sender);
  void CheckBox1Click();
};

TDBChartSpeed::TDBChartSpeed(TComponent* AOwner) : TBaseDBChart(AOwner) {
  SetExplanation({
      QStringLiteral("Reading records into series is now much faster: the fields are looked up once per"),
      QStringLiteral("read, and the chart is repainted only when all records are in."),
      QStringLiteral(""),
      QStringLiteral("The database engine is slow only the first time a table is opened, while it loads."),
  });
  Table1 = AddTable(QStringLiteral("Table1"), QStringLiteral("PARTS.DB"));

  Series1 = new TBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(DBChart1);
  Series1->Marks()->SetVisible(true);
  // Limits the marks to one point in eight, which keeps them legible over many bars: 80 parts get
  // 10 marks.
  Series1->Marks()->SetDrawEvery(8);
  Series1->SetXLabelsSource(QStringLiteral("PartNo"));
  Series1->YValues()->SetValueSource(QStringLiteral("Cost"));
  Series1->SetDataSource(Table1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Open Table"));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Label1"));
  // Hidden because its text is only a placeholder until the first count is known.
  Label1->setVisible(false);
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDBChartSpeed::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CheckDataBaseAlias(Table1);
}

// The table must change state first, since the count is read from the open table. If opening
// throws, the label is not reached and keeps its old state. The text is set after the label is
// made visible, but within the same handler, so the placeholder is not painted in between.
void TDBChartSpeed::CheckBox1Click() {
  Table1->SetActive(CheckBox1->isChecked());
  Label1->setVisible(CheckBox1->isChecked());
  if (Table1->Active()) Label1->setText(QStringLiteral("Processed records: %1").arg(Table1->RecordCount()));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_Speed, Pages::TDBChartSpeed)

#include "DBChart_Speed.moc"
