// The hide-datasets page: a small dataset chart class that refuses one dataset as a
// series source, so the series editor's dataset list leaves it out.
#include <QBoxLayout>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "DBChart.h"
#include "DBTables.h"
#include "EditChar.h"
#include "Forms.h"
#include "Series.h"

namespace Pages {

// A dataset chart that hides HiddenDataSet from the editor's source lists.
class TMyChart : public TDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMyChart(TComponent* AOwner) : TDBChart(AOwner) {}

  // Compared by address and never dereferenced in this class. Null means that nothing extra is
  // hidden.
  TDataSet* HiddenDataSet = nullptr;

  bool AllowsDataSource(TChartSeries* Series, TComponent* Source) override {
    // The base class answers first, so the override can only narrow the choice: a source refused
    // there stays refused.
    const bool allowed = TDBChart::AllowsDataSource(Series, Source);
    // The match is by object, not by table name, so a second TTable on the same file would still
    // pass. With HiddenDataSet at Table1, Table1 yields false and Table2 keeps the base answer.
    if (allowed && HiddenDataSet && Source == HiddenDataSet) return false;
    return allowed;
  }
};

// The constructor makes the controls and both tables, but the chart comes later in FormCreate.
// Code that can run before then has to test Chart.
class TChartEditorHideDataSets : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartEditorHideDataSets(TComponent* AOwner);

  QWidget* Panel1;
  QPlainTextEdit* Memo1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  TTable* Table1;
  TTable* Table2;
  TMyChart* Chart = nullptr;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();

 private:
  QVBoxLayout* FLayout;
};

TChartEditorHideDataSets::TChartEditorHideDataSets(TComponent* AOwner) : TForm(AOwner) {
  FLayout = new QVBoxLayout(this);
  FLayout->setContentsMargins(0, 0, 0, 0);
  FLayout->setSpacing(0);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* top = new QHBoxLayout(Panel1);
  top->setContentsMargins(4, 4, 4, 4);
  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFixedHeight(72);
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, ColorToQColor(TColor(0xD2FFFF)));
  Memo1->setPalette(memo);
  Memo1->setPlainText(
      QStringLiteral("The chart decides what the editor offers as series sources. This page's chart is a "
                     "small dataset chart class whose AllowsDataSource refuses one table, so the "
                     "editor's dataset list leaves it out.\n"
                     "Example:  MyChart->HiddenDataSet = Table1;"));
  top->addWidget(Memo1, 1);
  auto* right = new QVBoxLayout;
  CheckBox1 = new QCheckBox(QStringLiteral("&Example: Hide Table1"), Panel1);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setChecked(true);
  Button1 = new QPushButton(QStringLiteral("&Show Chart Editor..."), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  right->addWidget(CheckBox1);
  right->addWidget(Button1);
  right->addStretch(1);
  top->addLayout(right);
  FLayout->addWidget(Panel1);

  // Both tables get the form as owner and share one database name; only the component name and the
  // file differ.
  auto table = [this](const char* Name, const char* File) {
    auto* t = new TTable(Self());
    t->SetName(QString::fromLatin1(Name));
    t->SetDatabaseName(QStringLiteral("DBDEMOS"));
    t->SetTableName(QString::fromLatin1(File));
    return t;
  };
  Table1 = table("Table1", "ANIMALS.DBF");
  Table2 = table("Table2", "ORDERS.DB");

  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  // The series are freed through the chart while the form's members still exist. The test covers a
  // form that goes away before FormCreate has made the chart.
  OnDestroy = [this](TObject*) {
    if (Chart) Chart->FreeAllSeries();
  };
}

void TChartEditorHideDataSets::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart = new TMyChart(Self());
  Chart->SetName(QStringLiteral("MyChart"));
  Chart->SetParentWidget(this);
  Chart->Widget()->setObjectName(QStringLiteral("MyChart"));
  // Added after Panel1 with stretch 1, so the chart sits below the panel and takes the spare
  // height.
  FLayout->addWidget(Chart->Widget(), 1);
  TChartSeries* series = Chart->AddNewSeries(&TBarSeries::staticMetaObject);
  // The series is bound to Table2, the table that is not hidden, so its own source remains among
  // those the override lets through.
  series->SetDataSource(Table2);
  // Repeats by hand the state of the ticked box, because setChecked in the constructor emits no
  // clicked signal and CheckBox1Click has not run.
  Chart->HiddenDataSet = Table1;
}

void TChartEditorHideDataSets::CheckBox1Click() {
  // Only the pointer changes here. The new setting counts from the next call of AllowsDataSource.
  if (Chart) Chart->HiddenDataSet = CheckBox1->isChecked() ? Table1 : nullptr;
}

void TChartEditorHideDataSets::Button1Click() {
  // Series(0) needs at least one series, so an empty chart makes the button do nothing.
  if (Chart && Chart->SeriesCount() > 0) ShowSeriesSourceEditor(Self(), Chart->Series(0));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ChartEditor_HideDataSets, Pages::TChartEditorHideDataSets)

#include "ChartEditor_HideDataSets.moc"
