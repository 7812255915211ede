// The dataset kinds of the series editor's data sources: "Summary" (an aggregate of one
// field grouped by another), "Single Record" (fields of a data source's current record)
// and "Dataset" (a whole table, one field per value list). They hold no data: their pages
// write the binding into the series and the dataset chart reads it. The classes answer the
// series editor's questions of their kind and name their editor pages.
#pragma once

#include "JoEngine.h"

// Base of the sources that need a dataset chart.
class TJovSeriesDBSource : public TJovSeriesSource {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovSeriesDBSource(TComponent* AOwner) : TJovSeriesSource(AOwner) {}
  bool IsAvailableFor(TCustomAxisPanel* Chart) const override;
  bool CanCreateNew() const override { return true; }
  void FillSeriesFromSource() override {}
};

// A table binding whose main value source starts with "#".
class TDBSummarySource : public TJovSeriesDBSource {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBSummarySource(TComponent* AOwner) : TJovSeriesDBSource(AOwner) {}
  QString SourceDescription() const override;
  QString EditorClass() const override { return QStringLiteral("TDBChartSumEditor"); }
  bool FeedsSeries(TChartSeries* ASeries) const override;
};

// A data-source binding: the current record's fields.
class TSingleRecordSeriesSource : public TJovSeriesDBSource {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSingleRecordSeriesSource(TComponent* AOwner) : TJovSeriesDBSource(AOwner) {}
  QString SourceDescription() const override;
  QString EditorClass() const override { return QStringLiteral("TDBChartSourceEditor"); }
  bool FeedsSeries(TChartSeries* ASeries) const override;
};

// A table binding whose main value source names a field.
class TDataSetSeriesSource : public TJovSeriesDBSource {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDataSetSeriesSource(TComponent* AOwner) : TJovSeriesDBSource(AOwner) {}
  QString SourceDescription() const override;
  QString EditorClass() const override { return QStringLiteral("TDBChartEditor"); }
  bool FeedsSeries(TChartSeries* ASeries) const override;
};

void InitializeJovDBEdit();
void FinalizeJovDBEdit();
