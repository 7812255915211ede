// The point data of a series in component streams and chart files: the flags that say
// which fields a point block holds, the writer of the block, and its reader, which
// checks the block against the bytes it really has before it touches the series.
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <cstring>

#include "JoEngine.h"

namespace {

// Moves the points of a series to and from a compact little-endian block. Writing begins with
// SeriesDataFlags, which scans the series to find the optional fields worth storing; a five-byte
// head and one record per point follow. Reading parses every record into temporary points and only
// then clears the series and adds them in one batch, so an exception while parsing leaves the
// previous points in place. Writer and reader must keep the same field order: position, main
// value, colour, label, further lists, mark position.
const QString SInvalidStream = QStringLiteral("Invalid stream format");
const QString SReadError = QStringLiteral("Stream read error");

// The block is little-endian on every host, so big-endian machines reverse the bytes; Get mirrors
// this.
template <typename T>
void Put(QByteArray& Out, T Value) {
  char b[sizeof(T)];
  std::memcpy(b, &Value, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
  Out.append(b, sizeof(T));
}

// P needs no alignment because of the memcpy, but sizeof(T) bytes must be readable there; nothing
// is checked here.
template <typename T>
T Get(const char* P) {
  char b[sizeof(T)];
  std::memcpy(b, P, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
  T v;
  std::memcpy(&v, b, sizeof(T));
  return v;
}

// Labels travel as UTF-8 behind a length byte: at most 255 bytes, never a split character.
QByteArray EncodeLabel(const QString& Text) {
  QByteArray bytes = Text.toUtf8();
  if (bytes.size() > 255) {
    // bytes[cut] is the first byte dropped; if it continues a character, the cut moves back to
    // that character's start. With 254 ASCII letters and a two-byte letter, byte 255 is a
    // continuation, so cut becomes 254 and the whole letter goes.
    qsizetype cut = 255;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
    bytes.truncate(cut);
  }
  return bytes;
}

// Files of the original platform hold ANSI text; what is not valid UTF-8 is read so.
QString DecodeLabel(const QByteArray& Bytes) {
  // Stateless makes a sequence broken off at the end count as an error instead of being held back
  // for a next call.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = utf8(Bytes);
  if (!utf8.hasError()) return s;
  static const char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  // One character per byte from here on, replacing whatever the failed decoding produced.
  s.resize(Bytes.size());
  for (qsizetype i = 0; i < Bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(Bytes[i]);
    s[i] = QChar(b >= 0x80 && b < 0xA0 ? High[b - 0x80] : char16_t(b));
  }
  return s;
}

// One point as read, kept until the whole block has proved sound.
struct TStreamedPoint {
  double X = 0;
  double Y = 0;
  TColor Color = clDefault;
  QString Label;
  std::vector<double> Extra;
  TSeriesMarkPosition Mark;
};

}  // namespace

// Positions equal to the point index need no storing, since the reader supplies the index itself:
// 0, 1, 2 gives false, 0, 1, 5 gives true.
bool SeriesHasCustomXValues(const TChartSeries* Series) {
  if (!Series || !Series->HasXValues() || Series->Count() == 0) return false;
  const TChartValueList* list = Series->NotMandatoryValueList();
  for (int i = 0; i < Series->Count(); ++i)
    if (list->Value[size_t(i)] != double(i)) return true;
  return false;
}

bool SeriesHasPointColors(const TChartSeries* Series) {
  if (!Series || !Series->HasColors()) return false;
  // A colour equal to the series colour still counts: with ColorEachPoint, or once the
  // series colour changes, the point would show another colour without it.
  for (int i = 0; i < Series->Count(); ++i)
    if (Series->StoredColor(i) != clDefault) return true;
  return false;
}

bool SeriesHasLabels(const TChartSeries* Series) {
  if (!Series) return false;
  const TLabelsList* labels = Series->Labels();
  // The label list can be shorter or longer than the series; only labels that belong to a point
  // count.
  const int n = std::min(labels->Count(), Series->Count());
  for (int i = 0; i < n; ++i)
    if (!labels->GetLabel(i).isEmpty()) return true;
  return false;
}

Byte SeriesDataFlags(const TChartSeries* Series) {
  if (!Series) return 0;
  Byte flags = 0;
  if (SeriesHasCustomXValues(Series)) flags |= sdfXValues;
  if (SeriesHasPointColors(Series)) flags |= sdfColors;
  if (SeriesHasLabels(Series)) flags |= sdfLabels;
  if (Series->Marks()->HasCustom()) flags |= sdfMarkPositions;
  return flags;
}

void TChartSeries::WritePointData(TStream* Stream) {
  const Byte flags = SeriesDataFlags(this);
  const int n = Count();
  QByteArray out;
  // Only an estimate to save reallocations; long labels and mark records may exceed it.
  out.reserve(5 + qsizetype(n) * (8 * FValuesList.Count() + 8));
  out.append(char(flags));
  Put<std::int32_t>(out, n);
  TSeriesMarksPositions* positions = FMarks->Positions();
  for (int i = 0; i < n; ++i) {
    if (flags & sdfXValues) Put<double>(out, FNotMandatory->Value[size_t(i)]);
    Put<double>(out, FMandatory->Value[size_t(i)]);
    if (flags & sdfColors) Put<std::uint32_t>(out, StoredColor(i).Value);
    if (flags & sdfLabels) {
      const QByteArray label = EncodeLabel(FLabels->GetLabel(i));
      // EncodeLabel caps the length at 255, so it fits the byte that the reader takes as unsigned.
      out.append(char(label.size()));
      out.append(label);
    }
    // Lists from index 2 on carry no flag, so the reading series must have the same number of
    // lists as the writing one.
    for (int k = 2; k < FValuesList.Count(); ++k) Put<double>(out, FValuesList[k]->Value[size_t(i)]);
    if (flags & sdfMarkPositions) {
      const TSeriesMarkPosition* p = positions->GetPosition(i);
      TMemoryStream record;
      // A point without a position of its own still writes a default record, because the reader
      // expects one for each point once the flag is set.
      WriteMarkPositionRecord(&record, p ? *p : TSeriesMarkPosition());
      out.append(static_cast<const char*>(record.Memory()), MarkPositionRecordSize);
    }
    if (out.size() >= (1 << 16)) {
      Stream->WriteBuffer(out.constData(), out.size());
      out.clear();
    }
  }
  // Writes what the 64 KiB flushes left over; for an empty series this is the head alone.
  Stream->WriteBuffer(out.constData(), out.size());
}

void TChartSeries::ReadPointData(TStream* Stream) {
  const Int64 start = Stream->Position();
  Int64 left = std::max<Int64>(0, Stream->Size() - start);
  char head[5];
  if (left < 5) throw EReadError(SReadError);
  Stream->ReadBuffer(head, 5);
  left -= 5;
  const auto flags = Byte(head[0]);
  const auto n = Get<std::int32_t>(head + 1);
  // An unknown flag would mean a field of unknown size, so the records could not be told apart.
  if ((flags & ~Byte(0x0F)) != 0 || n < 0) throw EReadError(SInvalidStream);
  const int extra = std::max(0, FValuesList.Count() - 2);
  // The least size of one record; a label counts only its length byte. With positions and labels
  // but no further lists it is 8 + 8 + 1 = 17, so 10 points need at least 170 bytes. Int64 keeps
  // the product with the count from overflowing.
  const Int64 fixed = ((flags & sdfXValues) ? 8 : 0) + 8 + ((flags & sdfColors) ? 4 : 0) +
                      ((flags & sdfLabels) ? 1 : 0) + 8 * Int64(extra) +
                      ((flags & sdfMarkPositions) ? MarkPositionRecordSize : 0);
  // The count must fit the bytes that are there before anything is read or kept.
  if (Int64(n) * fixed > left) throw EReadError(SReadError);

  std::vector<TStreamedPoint> points;  // grows with what is read, never with the count
  // Scratch space for the numeric reads; fixed is at least 8 + 8 * extra, so each of them fits.
  QByteArray record(qsizetype(fixed), Qt::Uninitialized);
  for (int i = 0; i < n; ++i) {
    TStreamedPoint p;
    double position = i;
    if (flags & sdfXValues) {
      Stream->ReadBuffer(record.data(), 8);
      position = Get<double>(record.constData());
    }
    Stream->ReadBuffer(record.data(), 8);
    const double main = Get<double>(record.constData());
    // The block stores position and main value, not X and Y. A main value of 7 at position 2
    // becomes X 2, Y 7 when FVertical is set, and X 7, Y 2 otherwise.
    p.X = FVertical ? position : main;
    p.Y = FVertical ? main : position;
    if (flags & sdfColors) {
      Stream->ReadBuffer(record.data(), 4);
      p.Color = TColor(Get<std::uint32_t>(record.constData()));
    }
    if (flags & sdfLabels) {
      Byte len = 0;
      Stream->ReadBuffer(&len, 1);
      QByteArray bytes(len, Qt::Uninitialized);
      Stream->ReadBuffer(bytes.data(), len);
      p.Label = DecodeLabel(bytes);
    }
    if (extra > 0) {
      Stream->ReadBuffer(record.data(), 8 * extra);
      p.Extra.resize(size_t(extra));
      for (int k = 0; k < extra; ++k) p.Extra[size_t(k)] = Get<double>(record.constData() + 8 * k);
    }
    if (flags & sdfMarkPositions) p.Mark = ReadMarkPositionRecord(Stream);
    points.push_back(std::move(p));
  }

  // The whole block is parsed by now; from here on the old points are gone.
  Clear();
  BeginBatch();
  try {
    TSeriesMarksPositions* positions = FMarks->Positions();
    for (const TStreamedPoint& p : points) {
      // TempValue must be set before AddXYPoint, as nothing else here hands the further values
      // over.
      for (int k = 0; k < extra; ++k) FValuesList[k + 2]->TempValue = p.Extra[size_t(k)];
      const int index = AddXYPoint(p.X, p.Y, p.Label, p.Color);
      if (index >= 0 && (flags & sdfMarkPositions)) positions->Add(p.Mark);
    }
  } catch (...) {
    // Closes the batch on failure too, so that BeginBatch stays balanced.
    EndBatch();
    throw;
  }
  // Set only after all points are added; it also makes DefinePointData store them again unless
  // DontStoreData forbids it.
  FManualData = true;
  EndBatch();
}

// ForceStoreData wins over DontStoreData; without it, only manual data that is not barred from
// storing is written.
void TChartSeries::DefinePointData(TFiler* Filer) {
  Filer->DefineBinaryProperty(
      "Data", [this](TStream* Stream) { ReadPointData(Stream); },
      [this](TStream* Stream) { WritePointData(Stream); }, ForceStoreData || (FManualData && !DontStoreData));
}
