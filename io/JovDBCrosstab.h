// The cross-tab source: turns a dataset into one series per distinct value of a group
// field, one point per distinct value of a label field, each point the sum of a value
// field (or the count of records) over the records of that group and label. The series
// it is given is the template and holds the first group; the source makes the others
// as copies of it and keeps the labels of every series of the chart aligned.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

#include "DBChart.h"
#include "JovDBEdit.h"

namespace JovDBCrosstabEnums {
Q_NAMESPACE
enum TGroupFormula : int { gfCount, gfSum };
Q_ENUM_NS(TGroupFormula)
}  // namespace JovDBCrosstabEnums
using namespace JovDBCrosstabEnums;

class TDBCrossTabSource : public TJovSeriesDBSource {
  Q_OBJECT
  Q_PROPERTY(bool CaseSensitive READ CaseSensitive WRITE SetCaseSensitive)
  Q_CLASSINFO("default:CaseSensitive", "true")
  Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
  Q_PROPERTY(JovDBCrosstabEnums::TGroupFormula Formula READ Formula WRITE SetFormula)
  Q_CLASSINFO("default:Formula", "gfSum")
  Q_PROPERTY(QString GroupField READ GroupField WRITE SetGroupField)
  Q_PROPERTY(QString LabelField READ LabelField WRITE SetLabelField)
  Q_PROPERTY(QString ValueField READ ValueField WRITE SetValueField)

 public:
  Q_INVOKABLE explicit TDBCrossTabSource(TComponent* AOwner);
  ~TDBCrossTabSource() override;

  bool IsAvailableFor(TCustomAxisPanel* Chart) const override;
  QString SourceDescription() const override;
  QString EditorClass() const override { return QStringLiteral("TDBChartCrossTabEditor"); }
  bool FeedsSeries(TChartSeries* ASeries) const override;

  void SetActive(bool Value) override;
  // Fills when Series, DataSet and ValueField are set and the dataset is open.
  void FillSeriesFromSource() override;
  // Frees the series the source made and clears the template (unless it is going).
  void RemoveCrossTabSeries();
  // The first series of the template's chart titled Title; nullptr when none.
  TChartSeries* FindGroupSeries(const QString& Title) const;
  // The series the source made, in the order it made them.
  QList<TChartSeries*> CrossTabSeries() const;

  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool Value);
  TDataSet* DataSet() const { return FDataSet; }
  // Closes the source; the old dataset's hook goes and the new one gets a hook.
  void SetDataSet(TDataSet* Value);
  TGroupFormula Formula() const { return FFormula; }
  void SetFormula(TGroupFormula Value);
  const QString& GroupField() const { return FGroupField; }
  void SetGroupField(const QString& Value);
  const QString& LabelField() const { return FLabelField; }
  void SetLabelField(const QString& Value);
  const QString& ValueField() const { return FValueField; }
  void SetValueField(const QString& Value);

  // While set, closing the source or its dataset keeps what it produced.
  bool OneShot = false;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void DataSetClosed(TDataSet* ADataSet);
  void LoadCrossTab();
  TChartSeries* NewGroupSeries(TChartSeries* Template);
  // The index of the first point of Series labelled Label, by CaseSensitive; -1 when none.
  int IndexOfLabel(TChartSeries* Series, const QString& Label);
  void PointAdded(TChartSeries* Series, const QString& Label, int Index);
  QString LabelKey(const QString& Label) const { return FCaseSensitive ? Label : Label.toUpper(); }
  // Closes the source when the value changes, then stores it.
  template <class T>
  void ChangeProperty(T& Field, const T& Value) {
    if (Field == Value) return;
    CloseSource();
    Field = Value;
  }

  bool FCaseSensitive = true;
  TDataSet* FDataSet = nullptr;
  TGroupFormula FFormula = gfSum;
  QString FGroupField;
  QString FLabelField;
  QString FValueField;
  TDBChartDataSource* FHook = nullptr;
  // The series made by the source: remembered here, so that their Tag stays theirs.
  QList<QPointer<TChartSeries>> FMade;
  // Per series of the chart, its labels' first indexes, valid during one fill.
  QHash<TChartSeries*, QHash<QString, int>> FLabelIndex;
};

// Fills Series (the template) and the series made beside it from DataSet in one call,
// with no source component left behind.
void FillSeriesCrossTab(TDataSet* DataSet, TChartSeries* Series, const QString& GroupField,
                        const QString& LabelField, const QString& ValueField, TGroupFormula Formula);

void InitializeJovDBCrosstab();
void FinalizeJovDBCrosstab();
