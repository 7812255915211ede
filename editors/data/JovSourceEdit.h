// The base of the pages that the series page embeds in its Data Source tab for a
// source other than manual points and random values: a combo of candidate sources, an
// Apply button, the question "Apply Changes ?" when the page is left unapplied, and the
// rules for listing a candidate and attaching a source to the series.
#pragma once

#include <QPointer>

#include "JoEngine.h"
#include "JovPenDlg.h"

class TBaseSourceEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBaseSourceEditor(TComponent* AOwner);

  QWidget* Pan;
  QLabel* LLabel;
  TComboFlat* CBSources;
  QPushButton* BApply;

  // The series edited, taken from the Tag when shown.
  TChartSeries* EditedSeries() const { return FEditedSeries.data(); }
  // When set the chart is not asked whether it allows a candidate.
  bool NoSourceCheck = false;

  // Whether the component may feed the series through this page; none in the base.
  virtual bool IsValidSource(TComponent* Component);
  // Lists the component in Strings (text and object) when it is not listed yet, is not
  // already a source of the series (unless IncludeUsed), is valid here and, unless
  // NoSourceCheck, the chart allows it as a source of the series.
  void AddSourceCandidate(TComponent* Component, TStrings* Strings, bool IncludeUsed);
  // The same into CBSources.
  void AddSourceCandidate(TComponent* Component, bool IncludeUsed);
  // Makes Source the series' data source, freeing a source that the series owned.
  void AssignSource(TJovSeriesSource* Source);
  // Whether the page may go: with unapplied changes the user is asked whether to apply
  // them; Yes applies and lets go only when the apply succeeded (Apply disabled itself).
  bool CloseQuery();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  QPointer<TChartSeries> FEditedSeries;
  TStrings* FSourceItems = nullptr;
};

// The hourglass cursor while a source reads its data.
struct TSourceHourGlass {
  TSourceHourGlass() { Screen()->SetCursor(crHourGlass); }
  ~TSourceHourGlass() { Screen()->SetCursor(crDefault); }
};

// The file a source page's browse button picks (an existing file, NameFilter as Qt
// writes it), starting in Folder when given; empty when cancelled.
QString AskSourceFileName(QWidget* Parent, const QString& NameFilter, const QString& DefaultSuffix,
                          const QString& Folder = QString());

void InitializeJovSourceEdit();
void FinalizeJovSourceEdit();
