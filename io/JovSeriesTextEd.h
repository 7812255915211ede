// The delimited-text source: fills one series from the columns of text lines read from
// a file, a web address or any stream, each column mapped by a field to the labels, the
// X values or a named value list.
#pragma once

#include <functional>

#include "JovURL.h"

// The longest line a text source reads from a stream, in bytes of UTF-8; a longer one
// is refused (ChartException, MsgTextLineTooLong), so that a text without line ends
// cannot take memory without bound.
constexpr int MaxTextLineLength = 16 << 20;

class TSeriesTextField;
// Turns the column text into the value in place of the built-in conversion.
using TSeriesTextGetValue = std::function<void(TSeriesTextField* Field, const QString& Text, double& Value)>;

class TSeriesTextField : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(int FieldIndex READ FieldIndex WRITE SetFieldIndex)
  Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)

 public:
  Q_INVOKABLE explicit TSeriesTextField(TCollection* Collection = nullptr);

  void Assign(TPersistent* Source) override;
  // 1-based column; 0 or less raises Exception (MsgTextFieldIndexInvalid).
  int FieldIndex() const { return FFieldIndex; }
  void SetFieldIndex(int Value);
  const QString& FieldName() const { return FFieldName; }
  void SetFieldName(const QString& Value) { FFieldName = Value; }

  TSeriesTextGetValue OnGetValue;

 private:
  int FFieldIndex = 1;
  QString FFieldName;
};

class TSeriesTextFields : public TOwnedCollection {
  Q_OBJECT
 public:
  explicit TSeriesTextFields(TPersistent* AOwner);
  TSeriesTextField* Items(int Index) const { return static_cast<TSeriesTextField*>(TCollection::Items(Index)); }
};

class TSeriesTextSource : public TJovSeriesSourceFile {
  Q_OBJECT
  Q_PROPERTY(TSeriesTextFields* Fields READ Fields WRITE SetFields)
  Q_PROPERTY(QString FieldSeparator READ FieldSeparator WRITE SetFieldSeparator)
  Q_CLASSINFO("default:FieldSeparator", ",")
  Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
  Q_PROPERTY(int HeaderLines READ HeaderLines WRITE SetHeaderLines)
  Q_CLASSINFO("default:HeaderLines", "0")

 public:
  Q_INVOKABLE explicit TSeriesTextSource(TComponent* AOwner);
  ~TSeriesTextSource() override;

  QString SourceDescription() const override;
  QString EditorClass() const override { return QStringLiteral("TSeriesTextEditor"); }

  TSeriesTextField* AddField(const QString& Name, int Index);
  // From the stream's position to its end, read in pieces: only one buffer beside the
  // series, however large the text.
  void LoadFromStream(TStream* Stream) override;
  // Clears the series and fills it from the lines; nothing without a series. A column
  // that is not a number raises EConvertError; the points of the lines before stay.
  void ParseLines(TStrings* Lines);

  TSeriesTextFields* Fields() const { return FFields; }
  void SetFields(TSeriesTextFields* Value) { FFields->Assign(Value); }
  const QString& FieldSeparator() const { return FFieldSeparator; }
  void SetFieldSeparator(const QString& Value) { FFieldSeparator = Value; }
  int HeaderLines() const { return FHeaderLines; }
  void SetHeaderLines(int Value) { FHeaderLines = Value; }

 private:
  TSeriesTextFields* FFields;
  QString FFieldSeparator = QStringLiteral(",");
  int FHeaderLines = 0;
};

void InitializeJovSeriesTextEd();
void FinalizeJovSeriesTextEd();
