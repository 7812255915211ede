/*
 * Tells the dataset kinds of series source apart by a series' current binding and registers them
 * for the series editor. A data source means a single record; a dataset means a summary or a whole
 * table, decided by whether the main value source starts with "#". The two dataset tests are
 * opposites, so a series cannot match both.
 */
#include "JovDBEdit.h"

#include "DB.h"
#include "DBChart.h"
#include "JovConst.h"
#include "JovURL.h"

// The cross-tab source overrides this with a wider test, since it reads the dataset itself.
bool TJovSeriesDBSource::IsAvailableFor(TCustomAxisPanel* Chart) const {
  return qobject_cast<TCustomDBChart*>(Chart) != nullptr;
}

QString TDBSummarySource::SourceDescription() const { return MsgSummary; }

// An unbound series has a null DataSource, the cast gives null and the answer is false.
bool TDBSummarySource::FeedsSeries(TChartSeries* ASeries) const {
  return ASeries && qobject_cast<TDataSet*>(ASeries->DataSource()) &&
         ASeries->MandatoryValueList()->ValueSource().startsWith(QLatin1Char('#'));
}

QString TSingleRecordSeriesSource::SourceDescription() const { return MsgSingleRecord; }

bool TSingleRecordSeriesSource::FeedsSeries(TChartSeries* ASeries) const {
  return ASeries && qobject_cast<TDataSource*>(ASeries->DataSource());
}

QString TDataSetSeriesSource::SourceDescription() const { return MsgDataset; }

bool TDataSetSeriesSource::FeedsSeries(TChartSeries* ASeries) const {
  return ASeries && qobject_cast<TDataSet*>(ASeries->DataSource()) &&
         !ASeries->MandatoryValueList()->ValueSource().startsWith(QLatin1Char('#'));
}

// The series editor asks the kinds in this order: a table binding whose value source
// starts with "#" shows as "Summary".
void InitializeJovDBEdit() {
  RegisterSourceClass(&TDBSummarySource::staticMetaObject);
  RegisterSourceClass(&TSingleRecordSeriesSource::staticMetaObject);
  RegisterSourceClass(&TDataSetSeriesSource::staticMetaObject);
}

void FinalizeJovDBEdit() {
  UnregisterSourceClass(&TDataSetSeriesSource::staticMetaObject);
  UnregisterSourceClass(&TSingleRecordSeriesSource::staticMetaObject);
  UnregisterSourceClass(&TDBSummarySource::staticMetaObject);
}
