// The locate-record page: each bar keeps the record it was read from, and clicking a bar
// makes that record the current one, so the grid shows it.
#include <QCheckBox>
#include <vector>

#include "Base_DBChart.h"
#include "DBCtrls.h"
#include "DBGridRow.h"
#include "Series.h"

namespace Pages {

// Links each bar to the table record it came from, so a click on the bar moves the table there.
// While the series reads the table, its after-add event stores a bookmark of the current record
// under the point's index. A click looks up the same index and goes to the bookmark, and the grid
// follows through the data source. The vector of bookmarks is the shared state: it outlives
// closing and reopening the table and is emptied when the form is destroyed.
class TDBChartRecordLocate : public TBaseDBChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartRecordLocate(TComponent* AOwner);

  TTable* Table1;
  TDataSource* DataSource1;
  TDBGrid* DBGrid1;
  TBarSeries* Series1;
  QCheckBox* CheckBox1;
  // The record of each point, by point index.
  std::vector<TBookmark> Bookmarks;

  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void Series1AfterAdd(TChartSeries* Sender, int ValueIndex);
  void DBChart1ClickSeries(TChartSeries* Series, int ValueIndex);
  void CheckBox1Click();
};

TDBChartRecordLocate::TDBChartRecordLocate(TComponent* AOwner) : TBaseDBChart(AOwner) {
  SetExplanation({
      QStringLiteral("Each point can keep the record it was read from: the series' after-add event runs while"),
      QStringLiteral("the table stands on that record and stores a bookmark of it. Clicking a bar then"),
      QStringLiteral("locates its record, and the grid shows it."),
      QStringLiteral("Example:  Table1->GotoBookmark(Bookmarks[ValueIndex]);"),
  });
  DBChart1->Legend()->SetVisible(false);
  Table1 = AddTable(QStringLiteral("Table1"), QStringLiteral("animals.dbf"));
  // The lambda reads DBGrid1 when it runs, not now, so it may be set before the grid exists as
  // long as the table is not opened before the grid is made.
  Table1->AfterOpen = [this](TDataSet* DataSet) {
    ShowOnlyFields(DataSet, {QStringLiteral("NAME"), QStringLiteral("SIZE")}, DBGrid1);
  };
  DataSource1 = new TDataSource(Self());
  DataSource1->SetName(QStringLiteral("DataSource1"));
  DataSource1->SetDataSet(Table1);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetDataSource(DataSource1);
  PlaceGridBesideChart(DBChart1, DBGrid1, QBoxLayout::LeftToRight, 2, 3);

  Series1 = new TBarSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(DBChart1);
  Series1->SetCursor(crHandPoint);
  Series1->Marks()->SetVisible(true);
  Series1->SetXLabelsSource(QStringLiteral("NAME"));
  Series1->YValues()->SetValueSource(QStringLiteral("SIZE"));
  // Assigned before SetDataSource, so the handler is in place before the binding can add any
  // point.
  Series1->OnAfterAdd = [this](TChartSeries* Sender, int ValueIndex) { Series1AfterAdd(Sender, ValueIndex); };
  Series1->SetDataSource(Table1);
  DBChart1->OnClickSeries = [this](TCustomChart*, TChartSeries* Series, int ValueIndex, TMouseButton, TShiftState,
                                   int, int) { DBChart1ClickSeries(Series, ValueIndex); };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Open table"));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

void TDBChartRecordLocate::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CheckDataBaseAlias(Table1);
}

// Bookmarks are released through the table that made them, so this has to run while Table1 still
// exists.
void TDBChartRecordLocate::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TBookmark& b : Bookmarks) Table1->FreeBookmark(b);
  Bookmarks.clear();
}

// Depends on being called while the table stands on the record just read; GetBookmark at any later
// time would store a different record.
void TDBChartRecordLocate::Series1AfterAdd(TChartSeries* Sender, int ValueIndex) {
  Q_UNUSED(Sender)
  if (ValueIndex < 0) return;
  // Grows to fit the index and never shrinks. With 2 entries and ValueIndex 4 the size becomes 5,
  // and entries 2 and 3 stay empty until their own points arrive.
  if (int(Bookmarks.size()) < ValueIndex + 1) Bookmarks.resize(size_t(ValueIndex) + 1);
  // Reading the table again reuses the same indexes, so the previous bookmark of this slot is
  // released before it is replaced. A slot just created holds an empty one.
  Table1->FreeBookmark(Bookmarks[size_t(ValueIndex)]);
  Bookmarks[size_t(ValueIndex)] = Table1->GetBookmark();
}

// Ignores clicks on other series, indexes with no stored entry and clicks while the table is
// closed, so the lookup below stays within the vector.
void TDBChartRecordLocate::DBChart1ClickSeries(TChartSeries* Series, int ValueIndex) {
  // A point read before the table was last opened may have no record any more.
  if (Series != Series1 || ValueIndex < 0 || ValueIndex >= int(Bookmarks.size()) || !Table1->Active()) return;
  const TBookmark& mark = Bookmarks[size_t(ValueIndex)];
  // An empty entry is one that was never filled. The validity test comes before the move, so a
  // bookmark whose record is gone leaves the table where it is.
  if (!mark.isEmpty() && Table1->BookmarkValid(mark)) Table1->GotoBookmark(mark);
}

// Closing the table keeps the bookmarks; they are replaced one by one as points are added after
// the next opening.
void TDBChartRecordLocate::CheckBox1Click() { Table1->SetActive(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_LocateRecord, Pages::TDBChartRecordLocate)

#include "DBChart_LocateRecord.moc"
