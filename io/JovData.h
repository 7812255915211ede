// A series as a dataset: one record per point of a chart series, one field per value
// list plus the point's colour and label, so that data-aware controls show and edit a
// series. Edits, inserts and deletes go straight into the series; the dataset reopens
// itself when the series' values change by other means.
#pragma once

#include <QPointer>
#include <vector>

#include "DB.h"
#include "JoEngine.h"
#include "JovProcs.h"

class TSeriesDataSet : public TDataSet, public IJovEventListener {
  Q_OBJECT
  Q_PROPERTY(TChartSeries* Series READ Series WRITE SetSeries)

 public:
  // The longest label a record holds.
  static constexpr int MaxLabelLength = 128;

  Q_INVOKABLE explicit TSeriesDataSet(TComponent* AOwner);
  ~TSeriesDataSet() override;

  TChartSeries* Series() const { return FSeries; }
  // Closes the dataset, moves to the new series (and its chart's listeners) and reopens
  // when it was open and a series is set.
  virtual void SetSeries(TChartSeries* Value);

  int RecordCount() override;
  int RecNo() override;
  void SetRecNo(int Value) override;
  bool BookmarkValid(const TBookmark& Bookmark) override;
  bool GetFieldData(TField* Field, void* Buffer) override;

  // The listener: a values change of any series of the chart reopens the dataset.
  void ProcessEvent(TJovEvent* Event) override;

 protected:
  // Adds the buffer's point to the series where its X order puts it; the index.
  virtual int AddRecordToSeries(TRecordBuffer Buffer, int Bookmark);

  void Notification(TComponent* AComponent, TOperation Operation) override;
  int GetRecordSize() override;
  void InternalInitRecord(TRecordBuffer Buffer) override;
  TGetResult GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool DoCheck) override;
  void InternalOpen() override;
  void InternalClose() override;
  bool IsCursorOpen() const override;
  void InternalInitFieldDefs() override;
  void InternalFirst() override { FCurrent = -1; }
  void InternalLast() override;
  void InternalPost() override;
  void InternalDelete() override;
  void InternalAddRecord(TRecordBuffer Buffer, bool Append) override;
  void InternalGotoBookmark(const void* Bookmark) override;
  void InternalSetToRecord(TRecordBuffer Buffer) override;
  void GetBookmarkData(TRecordBuffer Buffer, void* Data) override;
  void SetBookmarkData(TRecordBuffer Buffer, const void* Data) override;
  TBookmarkFlag GetBookmarkFlag(TRecordBuffer Buffer) override;
  void SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) override;
  void InternalHandleException() override;
  void SetFieldData(TField* Field, const void* Buffer) override;

 private:
  // The record layout: colour, one double per value list, the label (its length and
  // UTF-16 text), the bookmark and its flag. Sized by the series' lists, so that a
  // series with any number of lists fits.
  int ValueCount() const { return FValueCount; }
  int ValueOffset(int List) const { return 8 + 8 * List; }
  int LabelOffset() const { return ValueOffset(FValueCount); }
  int BookmarkOffset() const { return LabelOffset() + 2 + 2 * MaxLabelLength; }
  int FlagOffset() const { return BookmarkOffset() + 4; }
  QString BufferLabel(TRecordBuffer Buffer) const;
  void SetBufferLabel(TRecordBuffer Buffer, const QString& Label) const;
  double BufferValue(TRecordBuffer Buffer, int List) const;
  void SetBufferValue(TRecordBuffer Buffer, int List, double Value) const;
  void FillBuffer(TRecordBuffer Buffer, int Index);
  void ListenTo(TCustomAxisPanel* Chart);

  TChartSeries* FSeries = nullptr;
  QPointer<TCustomAxisPanel> FChart;  // the chart whose listeners hold this dataset
  std::vector<int> FBookmarks;         // one per record, in record order
  int FCurrent = -1;
  int FLastBookmark = 0;
  int FValueCount = 0;
  bool FCursorOpen = false;
  int FWriting = 0;  // our own edits of the series: their events do not reopen
};

void InitializeJovData();
void FinalizeJovData();
