// The data exporters: the points of one series or of all series of a chart as delimited
// text, an XML document, an HTML table or early spreadsheet records. Every form is
// written piece by piece into a sink, so that saving a million points streams to the
// file instead of building the whole document in memory; files are written beside their
// target and put in its place only when complete.
#include <QtEndian>

#include "JovConst.h"
#include "JovStore.h"

// Turns the points of one series or a whole chart into a table or document. ExportText and
// SaveToStream wrap their target in a sink and call the virtual WriteContent, while SaveToFile
// goes through SaveToStream. FPointFields is the shared state: PrepareFlags sets it, and the
// header and row builders read it to choose the same columns, so PrepareFlags has to run before
// them. The spreadsheet form replaces SaveToStream itself, because its output is bytes and not
// text, and uses its own buffered writer in place of a sink.
QString MsgExcelTooLarge;

namespace {

// Rows end in CR LF on every platform, so the output does not depend on where it was made.
const QString CRLF = QStringLiteral("\r\n");

// Builds the export as one string (copying, ExportText).
class TStringSink : public TExportSink {
 public:
  // Keeps a reference, so the target string must outlive the sink.
  explicit TStringSink(QString& Target) : FTarget(Target) {}
  void Put(const QString& Text) override { FTarget += Text; }

 private:
  QString& FTarget;
};

// Writes the export to a stream as UTF-8, in blocks.
class TStreamSink : public TExportSink {
 public:
  explicit TStreamSink(TStream* Stream) : FStream(Stream) { FBuffer.reserve(BlockSize + 1024); }
  void Put(const QString& Text) override {
    // Each piece is converted on its own, so a piece must not end in the middle of a surrogate
    // pair. The callers put whole lines or fixed markup.
    FBuffer += Text.toUtf8();
    // Tested after the append: a piece is not split, and a block can exceed BlockSize by the
    // length of the last piece.
    if (FBuffer.size() >= BlockSize) Flush();
  }
  // The destructor does not call this, so whoever fills the sink must call it once at the end or
  // the last partial block is lost.
  void Flush() {
    if (!FBuffer.isEmpty()) FStream->WriteBuffer(FBuffer.constData(), FBuffer.size());
    FBuffer.clear();
  }

 private:
  static constexpr qsizetype BlockSize = 1 << 16;
  TStream* FStream;
  QByteArray FBuffer;
};

// Text for an XML or HTML attribute value or element content: the reserved characters as
// entities, line breaks and tabs as references (so that they survive attribute
// normalisation), and characters XML does not allow at all as U+FFFD.
QString EscapeMarkup(const QString& Text) {
  QString Out;
  Out.reserve(Text.size());
  for (const QChar C : Text) {
    // One pass over the source characters, so the ampersand of an entity just written is not
    // escaped a second time.
    switch (C.unicode()) {
      case '&':
        Out += QLatin1String("&amp;");
        break;
      case '<':
        Out += QLatin1String("&lt;");
        break;
      case '>':
        Out += QLatin1String("&gt;");
        break;
      case '"':
        Out += QLatin1String("&quot;");
        break;
      case '\'':
        Out += QLatin1String("&apos;");
        break;
      case '\t':
        Out += QLatin1String("&#9;");
        break;
      case '\n':
        Out += QLatin1String("&#10;");
        break;
      case '\r':
        Out += QLatin1String("&#13;");
        break;
      default:
        // Tab, line feed and carriage return were taken by the cases above, so the range test
        // catches just the other control characters. Surrogate halves pass unchanged and stay
        // paired.
        if (C.unicode() < 0x20 || C.unicode() == 0xFFFE || C.unicode() == 0xFFFF)
          Out += QChar(0xFFFD);
        else
          Out += C;
    }
  }
  return Out;
}

// A value list's Name as an XML attribute name: characters a name cannot hold become "_".
QString AttributeName(const QString& Name) {
  QString Out;
  for (const QChar C : Name) {
    const bool Ok =
        C.isLetterOrNumber() || C == QLatin1Char('_') || C == QLatin1Char('-') || C == QLatin1Char('.');
    Out += Ok ? C : QLatin1Char('_');
  }
  // A name may not start with a digit, a dash or a dot, nor be empty. "2nd value" first becomes
  // "2nd_value" and then "_2nd_value"; an empty name becomes "_".
  if (Out.isEmpty() || !(Out[0].isLetter() || Out[0] == QLatin1Char('_'))) Out.prepend(QLatin1Char('_'));
  return Out;
}

// Only the value is escaped. The name must already be valid, either a fixed word or a result of
// AttributeName.
QString Attribute(const QString& Name, const QString& Value) {
  return Name + QLatin1String("=\"") + EscapeMarkup(Value) + QLatin1Char('"');
}

// A number needs no escaping.
QString NumberAttribute(const QString& Name, const QString& Value) {
  return Name + QLatin1String("=\"") + Value + QLatin1Char('"');
}

// Expects raw text: passing text that is already escaped would show its entities literally.
QString Cell(const QString& Text) {
  return QLatin1String("<td>") + EscapeMarkup(Text) + QLatin1String("</td>");
}

}  // namespace

// Each part is padded to two digits, so the result has seven characters: red 255, green 128 and
// blue 10 give "#FF800A".
QString ColorToHex(TColor Color) {
  const TColor C = ColorToRGB(Color);
  return QStringLiteral("#%1%2%3")
      .arg(GetRValue(C), 2, 16, QLatin1Char('0'))
      .arg(GetGValue(C), 2, 16, QLatin1Char('0'))
      .arg(GetBValue(C), 2, 16, QLatin1Char('0'))
      .toUpper();
}

// ---- TSeriesData ----

TSeriesData::TSeriesData(TCustomChart* AChart, TChartSeries* ASeries) : FChart(AChart), FSeries(ASeries) {}

// For a whole chart the first series decides the columns for all of them, which gives every row
// and the header one layout.
void TSeriesData::PrepareFlags() {
  if (FSeries)
    FPointFields = SeriesDataFlags(FSeries);
  else if (FChart && FChart->SeriesCount() > 0)
    FPointFields = SeriesDataFlags(FChart->Series(0));
  FPointFields &= Byte(sdfXValues | sdfColors | sdfLabels);
  // The switches can only take a column away: WithLabels or WithColors adds nothing when the
  // series flags lack that bit.
  if (!FWithLabels) FPointFields &= Byte(~sdfLabels);
  if (!FWithColors) FPointFields &= Byte(~sdfColors);
}

QList<TChartSeries*> TSeriesData::ExportedSeries() const {
  QList<TChartSeries*> L;
  if (FSeries)
    L.append(FSeries);
  else if (FChart)
    for (int i = 0; i < FChart->SeriesCount(); ++i) L.append(FChart->Series(i));
  return L;
}

// The longest series sets the number of rows: series of 3 and 5 points give 5, and the row
// builders fill the places the shorter one lacks with empty cells. Callers must cope with -1 when
// there is nothing to export.
int TSeriesData::RowCount() const {
  if (FSeries) return FSeries->Count();
  if (!FChart || FChart->SeriesCount() == 0) return -1;
  int Result = 0;
  for (int i = 0; i < FChart->SeriesCount(); ++i) Result = std::max(Result, FChart->Series(i)->Count());
  return Result;
}

QString TSeriesData::NumberText(double Value, bool DotDecimal) {
  // FloatToStr uses the platform's decimal separator, so "1,5" has to become "1.5" where a comma
  // would split the field or the format is locale-free.
  QString S = FloatToStr(Value);
  // The general format has no thousands separators: the one separator is the decimal one.
  if (DotDecimal && FormatSettings.DecimalSeparator != QLatin1Char('.'))
    S.replace(FormatSettings.DecimalSeparator, QLatin1Char('.'));
  return S;
}

QString TSeriesData::RowText(int Index) {
  Q_UNUSED(Index)
  return QString();
}

// PrepareFlags comes first because the row builders read FPointFields. A row count of -1 simply
// leaves the loop unentered.
void TSeriesData::WriteContent(TExportSink& Out) {
  PrepareFlags();
  const int Rows = RowCount();
  for (int i = 0; i < Rows; ++i) Out.Put(RowText(i) + CRLF);
}

QString TSeriesData::ExportText() {
  QString Result;
  TStringSink Sink(Result);
  WriteContent(Sink);
  return Result;
}

void TSeriesData::SaveToStream(TStream* Stream) {
  TStreamSink Sink(Stream);
  WriteContent(Sink);
  // Writes the remainder below one block. If WriteContent raises, this is skipped and the buffered
  // rest is dropped.
  Sink.Flush();
}

void TSeriesData::SaveToFile(const QString& FileName) {
  // The call is virtual, so the spreadsheet form is saved to a file this way too without its own
  // SaveToFile.
  SaveFileSafely(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}

// ---- Delimited text ----

void TSeriesDataText::Append(QString& Line, const QString& Field) const {
  if (!Line.isEmpty()) Line += FDelimiter;
  Line += Field;
}

QString TSeriesDataText::HeaderText() {
  QString Line = FWithIndex ? MsgIndex : QString();
  if (FPointFields & sdfLabels) Append(Line, MsgText);
  if (FPointFields & sdfColors) Append(Line, MsgSubGalleryColors);
  // Closes the leading columns before the series parts are joined. With nothing in front, no
  // delimiter is added, so the line does not start with an empty column.
  if (!Line.isEmpty()) Line += FDelimiter;
  QStringList Parts;
  for (TChartSeries* S : ExportedSeries()) {
    QString Part;
    if (FPointFields & sdfXValues) Part = S->NotMandatoryValueList()->Name();
    // With a single value column the series title tells more than the list name. A series with
    // more lists needs the list names to tell its columns apart.
    if (S->ValuesList()->Count() == 2) {
      Append(Part, TChartSeries::SeriesTitleOrName(S));
    } else {
      Append(Part, S->MandatoryValueList()->Name());
      for (int k = 2; k < S->ValuesList()->Count(); ++k) Append(Part, S->ValuesList()->ValueList(k)->Name());
    }
    Parts << Part;
  }
  return Line + Parts.join(FDelimiter);
}

QString TSeriesDataText::RowText(int Index) {
  const bool Dot = DotDecimal();
  QString Line = FWithIndex ? QString::number(Index) : QString();
  int Counter = 1;
  for (TChartSeries* S : ExportedSeries()) {
    // A series shorter than the longest one has no point here; its values must not be read, but
    // its cells are still written.
    const bool Has = Index < S->Count();
    // Labels and colours come from the first series alone, once per row, matching the single pair
    // of headings in HeaderText.
    if (Counter == 1) {
      if (FPointFields & sdfLabels) Append(Line, Has ? S->GetLabel(Index) : QString());
      if (FPointFields & sdfColors) Append(Line, Has ? ColorToHex(S->GetValueColor(Index)) : QString());
    }
    if (FPointFields & sdfXValues)
      Append(Line, Has ? NumberText(S->NotMandatoryValueList()->Value[size_t(Index)], Dot) : QString());
    Append(Line, Has ? NumberText(S->MandatoryValueList()->Value[size_t(Index)], Dot) : QString());
    for (int k = 2; k < S->ValuesList()->Count(); ++k) {
      // The delimiter is added whether or not the point exists, so a short series still takes up
      // this column.
      Line += FDelimiter;
      if (Has) Line += NumberText(S->ValuesList()->ValueList(k)->Value[size_t(Index)], Dot);
    }
    ++Counter;
  }
  return Line;
}

void TSeriesDataText::WriteContent(TExportSink& Out) {
  PrepareFlags();
  if (FWithHeader) Out.Put(HeaderText() + CRLF);
  const int Rows = RowCount();
  for (int i = 0; i < Rows; ++i) Out.Put(RowText(i) + CRLF);
  Out.Put(CRLF);
}

// ---- XML ----

TSeriesDataXML::TSeriesDataXML(TCustomChart* AChart, TChartSeries* ASeries) : TSeriesData(AChart, ASeries) {
  // Here the header is the XML declaration, not a row of column names, and it is on by default,
  // unlike in the base class.
  FWithHeader = true;
}

void TSeriesDataXML::WriteSeries(TExportSink& Out, TChartSeries* S) {
  Out.Put(QLatin1String("<series ") + Attribute(QStringLiteral("title"), TChartSeries::SeriesTitleOrName(S)) +
          QLatin1Char(' ') + Attribute(QStringLiteral("type"), GallerySeriesDescription(S)) +
          QLatin1Char(' ') + Attribute(QStringLiteral("color"), ColorToHex(S->SeriesColor())) +
          QLatin1Char('>') + CRLF);
  // Each series lists just its own points, so nothing is padded to the longest series as in the
  // table forms.
  const int N = S->Count();
  Out.Put(QLatin1String("<points ") + Attribute(QStringLiteral("count"), QString::number(N)) +
          QLatin1Char('>') + CRLF);
  // Attribute names are the same for every point of the series.
  const TChartValueLists* Lists = S->ValuesList();
  const QString PosName = AttributeName(S->NotMandatoryValueList()->Name());
  const QString MainName = AttributeName(S->MandatoryValueList()->Name());
  QStringList Extra;
  // Extra holds the names from list 2 on, so list k is found at k - 2 in the point loop.
  for (int k = 2; k < Lists->Count(); ++k) Extra << AttributeName(Lists->ValueList(k)->Name());
  QString Line;
  for (int i = 0; i < N; ++i) {
    Line = QStringLiteral("<point ");
    if (FWithIndex) Line += NumberAttribute(QStringLiteral("index"), QString::number(i));
    if (FPointFields & sdfLabels)
      Line += QLatin1Char(' ') + Attribute(QStringLiteral("text"), S->GetLabel(i));
    if (FPointFields & sdfColors)
      Line += QLatin1Char(' ') + Attribute(QStringLiteral("color"), ColorToHex(S->GetValueColor(i)));
    if (FPointFields & sdfXValues)
      Line += QLatin1Char(' ') +
              NumberAttribute(PosName, NumberText(S->NotMandatoryValueList()->Value[size_t(i)], true));
    Line += QLatin1Char(' ') +
            NumberAttribute(MainName, NumberText(S->MandatoryValueList()->Value[size_t(i)], true));
    for (int k = 2; k < Lists->Count(); ++k)
      Line += QLatin1Char(' ') +
              NumberAttribute(Extra[k - 2], NumberText(Lists->ValueList(k)->Value[size_t(i)], true));
    Line += QLatin1String("/>") + CRLF;
    Out.Put(Line);
  }
  Out.Put(QLatin1String("</points>") + CRLF + QLatin1String("</series>") + CRLF + CRLF);
}

void TSeriesDataXML::WriteContent(TExportSink& Out) {
  PrepareFlags();
  if (FWithHeader) Out.Put(QLatin1String("<?xml version=\"1.0\" ?>") + CRLF);
  // A single series is its own root element. Several need the enclosing chart element, since an
  // XML document has exactly one root.
  if (FSeries) {
    WriteSeries(Out, FSeries);
    return;
  }
  Out.Put(QLatin1String("<chart>") + CRLF);
  for (TChartSeries* S : ExportedSeries()) WriteSeries(Out, S);
  Out.Put(QStringLiteral("</chart>"));
}

// ---- HTML ----

QString TSeriesDataHTML::HeaderRow() {
  QString Row = QStringLiteral("<tr>");
  if (FWithIndex) Row += Cell(MsgIndex);
  // Unlike the delimited text, label and colour columns are repeated for each series; RowText
  // follows the same order.
  for (TChartSeries* S : ExportedSeries()) {
    if (FPointFields & sdfLabels) Row += Cell(MsgText);
    if (FPointFields & sdfColors) Row += Cell(MsgSubGalleryColors);
    if (FPointFields & sdfXValues) Row += Cell(S->NotMandatoryValueList()->Name());
    if (S->ValuesList()->Count() == 2) {
      Row += Cell(TChartSeries::SeriesTitleOrName(S));
    } else {
      Row += Cell(S->MandatoryValueList()->Name());
      for (int k = 2; k < S->ValuesList()->Count(); ++k) Row += Cell(S->ValuesList()->ValueList(k)->Name());
    }
  }
  return Row + QLatin1String("</tr>");
}

QString TSeriesDataHTML::RowText(int Index) {
  QString Row = QStringLiteral("<tr>");
  if (FWithIndex) Row += Cell(QString::number(Index));
  for (TChartSeries* S : ExportedSeries()) {
    if (Index >= S->Count()) {
      // Must equal the number of cells written below for an existing point, or later series would
      // slide left. With two extra lists, labels and X values on, it is 1 + 2 + 2 = 5.
      int Columns = 1 + ExtraListCount(S);
      for (Byte Bit : {sdfLabels, sdfColors, sdfXValues})
        if (FPointFields & Bit) ++Columns;
      for (int c = 0; c < Columns; ++c) Row += QLatin1String("<td></td>");
      continue;
    }
    if (FPointFields & sdfLabels) Row += Cell(S->GetLabel(Index));
    if (FPointFields & sdfColors) Row += Cell(ColorToHex(S->GetValueColor(Index)));
    if (FPointFields & sdfXValues)
      Row += Cell(NumberText(S->NotMandatoryValueList()->Value[size_t(Index)], false));
    Row += Cell(NumberText(S->MandatoryValueList()->Value[size_t(Index)], false));
    for (int k = 2; k < S->ValuesList()->Count(); ++k)
      Row += Cell(NumberText(S->ValuesList()->ValueList(k)->Value[size_t(Index)], false));
  }
  return Row + QLatin1String("</tr>");
}

void TSeriesDataHTML::WriteContent(TExportSink& Out) {
  PrepareFlags();
  Out.Put(QLatin1String("<table border=\"1\">") + CRLF);
  if (FWithHeader) Out.Put(HeaderRow() + CRLF);
  const int Rows = RowCount();
  for (int i = 0; i < Rows; ++i) Out.Put(RowText(i) + CRLF);
  Out.Put(CRLF + QLatin1String("</table>"));
}

// ---- Spreadsheet ----

namespace {

// The cell records of one sheet, kept in a buffer that goes to the stream in blocks.
class TXlsWriter {
 public:
  // The stream is borrowed, and the destructor does not flush, so Flush has to be called after the
  // last record.
  explicit TXlsWriter(TStream* Stream) : FStream(Stream) {}
  ~TXlsWriter() = default;
  void Raw(const QByteArray& Bytes) { Add(Bytes.constData(), Bytes.size()); }
  // Keeps the low 16 bits, low byte first whatever the machine: 300 is written as the bytes 44 and
  // 1. Larger numbers would wrap, hence the size check before any record is made.
  void Word16(int V) {
    uchar b[2];
    qToLittleEndian<quint16>(quint16(V), b);
    Add(b, 2);
  }
  // Length counts the bytes after the length word. Row, column and the three zero bytes written
  // here make 7 of them, and the caller must add exactly the rest.
  void Begin(int Code, int Length, int Row, int Col) {
    Word16(Code);
    Word16(Length);
    Word16(Row);
    Word16(Col);
    const char Attr[3] = {0, 0, 0};
    Add(Attr, 3);
  }
  void Number(int Row, int Col, double V) {
    // 7 bytes from Begin and 8 for the double make 15.
    Begin(0x0003, 15, Row, Col);
    uchar b[8];
    qToLittleEndian<double>(V, b);
    Add(b, 8);
  }
  void Label(int Row, int Col, const QString& Text) {
    // One byte per character in the sheet's code page; the length is one byte.
    const QByteArray Bytes = Text.toLatin1().left(255);
    // 7 bytes from Begin, one for the text length, then the text: "Index" gives 13, and an empty
    // text gives 8.
    Begin(0x0004, 8 + int(Bytes.size()), Row, Col);
    const char N = char(Bytes.size());
    Add(&N, 1);
    Add(Bytes.constData(), Bytes.size());
  }
  void Blank(int Row, int Col) { Begin(0x0001, 7, Row, Col); }
  void Flush() {
    if (!FBuffer.isEmpty()) FStream->WriteBuffer(FBuffer.constData(), FBuffer.size());
    FBuffer.clear();
  }

 private:
  void Add(const void* Data, qsizetype Count) {
    FBuffer.append(static_cast<const char*>(Data), Count);
    // A block may end in the middle of a record, which does no harm as the next one continues it.
    if (FBuffer.size() >= (1 << 16)) Flush();
  }
  TStream* FStream;
  QByteArray FBuffer;
};

}  // namespace

void TSeriesDataXLS::SaveToStream(TStream* Stream) {
  // Needed here because this route does not pass through WriteContent.
  PrepareFlags();
  const QList<TChartSeries*> List = ExportedSeries();
  const int Rows = std::max(0, RowCount());
  const Int64 TotalRows = Int64(Rows) + (FWithHeader ? 1 : 0);
  const int B = FSeries ? 1 : (FChart ? FChart->SeriesCount() : 0);
  // Counts the columns as the loops below write them, labels and colours once per series. Index,
  // labels and X values on with two series of two lists each give 1 + 2 + 2 + 1 + 1 = 7. The sum
  // is 64-bit so that it cannot overflow before the check.
  Int64 Columns = FWithIndex ? 1 : 0;
  for (Byte Bit : {sdfLabels, sdfColors, sdfXValues})
    if (FPointFields & Bit) Columns += B;
  for (TChartSeries* S : List) Columns += S->ValuesList()->Count() - 1;
  // The record fields are 16-bit: a larger table would wrap its numbers into a wrong sheet.
  if (TotalRows > 65535 || Columns > 65535)
    throw ChartException(MsgExcelTooLarge.arg(TotalRows).arg(Columns));

  TXlsWriter W(Stream);
  W.Raw(QByteArray::fromHex("090808000000100000000000"));
  W.Word16(0x0200);
  // Five 16-bit words follow, which are these 10 bytes. The two totals are one past the last row
  // and column used, so they must fit in 16 bits as well.
  W.Word16(10);
  W.Word16(0);
  W.Word16(int(TotalRows));
  W.Word16(0);
  W.Word16(int(Columns));
  W.Word16(0);

  if (FWithHeader) {
    int Col = 0;
    if (FWithIndex) W.Label(0, Col++, MsgIndex);
    for (TChartSeries* S : List) {
      if (FPointFields & sdfLabels) W.Label(0, Col++, MsgText);
      if (FPointFields & sdfColors) W.Label(0, Col++, MsgSubGalleryColors);
      if (FPointFields & sdfXValues) W.Label(0, Col++, S->NotMandatoryValueList()->Name());
      for (int k = 1; k < S->ValuesList()->Count(); ++k)
        W.Label(0, Col++, S->ValuesList()->ValueList(k)->Name());
    }
  }
  const int First = FWithHeader ? 1 : 0;
  for (int r = 0; r < Rows; ++r) {
    const int Row = r + First;
    int Col = 0;
    // The index cell holds the point's number from 0, while the sheet row is one further down when
    // there is a header.
    if (FWithIndex) W.Number(Row, Col++, r);
    for (TChartSeries* S : List) {
      const int Lists = S->ValuesList()->Count();
      // Past the end of a short series the same number of cells is written, so the next series
      // keeps its columns.
      if (r >= S->Count()) {
        if (FPointFields & sdfLabels) W.Label(Row, Col++, QString());
        if (FPointFields & sdfColors) W.Label(Row, Col++, QString());
        if (FPointFields & sdfXValues) W.Blank(Row, Col++);
        for (int k = 1; k < Lists; ++k) W.Blank(Row, Col++);
        continue;
      }
      if (FPointFields & sdfLabels) W.Label(Row, Col++, S->GetLabel(r));
      if (FPointFields & sdfColors) W.Label(Row, Col++, ColorToHex(S->GetValueColor(r)));
      if (FPointFields & sdfXValues) W.Number(Row, Col++, S->NotMandatoryValueList()->Value[size_t(r)]);
      // A null point keeps its label, colour and position, but its value cells are left blank
      // instead of showing the stored number.
      if (S->IsNull(r)) {
        for (int k = 1; k < Lists; ++k) W.Blank(Row, Col++);
      } else {
        W.Number(Row, Col++, S->MandatoryValueList()->Value[size_t(r)]);
        for (int k = 2; k < Lists; ++k) W.Number(Row, Col++, S->ValuesList()->ValueList(k)->Value[size_t(r)]);
      }
    }
  }
  W.Raw(QByteArray::fromHex("0a000000"));
  // Must come last, because the closing bytes are still in the buffer.
  W.Flush();
}

