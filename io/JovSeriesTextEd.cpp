// The delimited-text source and its line parser.
#include "JovSeriesTextEd.h"

#include <QScopeGuard>
#include <QStringDecoder>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "JovConst.h"
#include "JovQenCo.h"

// ---- Fields ----

TSeriesTextField::TSeriesTextField(TCollection* Collection) : TCollectionItem(Collection) {}

void TSeriesTextField::Assign(TPersistent* Source) {
  if (auto* f = qobject_cast<TSeriesTextField*>(Source)) {
    FFieldIndex = f->FFieldIndex;
    FFieldName = f->FFieldName;
    OnGetValue = f->OnGetValue;
    return;
  }
  TCollectionItem::Assign(Source);
}

void TSeriesTextField::SetFieldIndex(int Value) {
  if (Value <= 0) throw Exception(MsgTextFieldIndexInvalid);
  FFieldIndex = Value;
}

TSeriesTextFields::TSeriesTextFields(TPersistent* AOwner)
    : TOwnedCollection(AOwner, &TSeriesTextField::staticMetaObject) {}

// ---- Parser ----

namespace {

// One pass over the lines: the fields resolved once, each line cut once, numbers read
// straight from the bytes where they have the plain form.
class TTextParser {
 public:
  TTextParser(TSeriesTextSource* Source, TChartSeries* Series) : FSeries(Series) {
    FSeparator = Source->FieldSeparator().toUtf8();
    FDecimal = FormatSettings.DecimalSeparator.unicode() < 128 ? char(FormatSettings.DecimalSeparator.unicode()) : 0;
    TChartValueList* position = Series->NotMandatoryValueList();
    TSeriesTextFields* fields = Source->Fields();
    for (int i = 0; i < fields->Count(); ++i) {
      TSeriesTextField* f = fields->Items(i);
      TTarget t{f, nullptr, f->FieldIndex()};
      if (SameText(f->FieldName(), MsgText)) {
        FHasLabel = true;
      } else if (position && SameText(f->FieldName(), position->Name())) {
        t.List = position;
        FHasPosition = true;
      } else {
        t.List = Series->FindValueList(f->FieldName());
      }
      FMaxIndex = std::max(FMaxIndex, t.Index);
      FTargets.push_back(t);
    }
    FPosition = position;
    // Lines of plain X and Y numbers go straight into the room after the series' last
    // point and join it a block at a time; labels, other lists and handlers that see
    // each text keep to the point-by-point way.
    FBulk = !FHasLabel && (!FPosition || FPosition == Series->XValues() || FPosition == Series->YValues());
    for (const TTarget& t : FTargets)
      FBulk = FBulk && !t.Field->OnGetValue && (t.List == Series->XValues() || t.List == Series->YValues());
    // Plain numbers cut by a one-byte separator that no number holds are read in one
    // pass: each number's end is where its separator must stand.
    const char sep = FSeparator.size() == 1 ? FSeparator[0] : 0;
    FQuick = FBulk && FDecimal == '.' && sep && !std::isalnum(uchar(sep)) && sep != '.' && sep != '+' && sep != '-';
    FQuickNeeded.assign(size_t(std::max(FMaxIndex, 0)), 0);
    FQuickValues.assign(FQuickNeeded.size(), 0.0);
    for (const TTarget& t : FTargets) {
      FQuick = FQuick && !t.List->DateTime();
      if (t.Index >= 1) FQuickNeeded[size_t(t.Index - 1)] = 1;
    }
  }

  void Line(const char* P, size_t N) {
    if (N == 0) return;
    if (FQuick && QuickCut(P, N)) {
      BulkLine([this](const TTarget& T) { return FQuickValues[size_t(T.Index - 1)]; });
      return;
    }
    Cut(P, N);
    if (FBulk) {
      BulkLine([this](const TTarget& T) {
        const auto& piece = FPieces[size_t(std::min(T.Index, int(FPieces.size())) - 1)];
        return Value(T, piece.first, piece.second);
      });
      return;
    }
    for (TChartValueList* l : *FSeries->ValuesList()) l->TempValue = 0;
    FLabel.clear();
    for (const TTarget& t : FTargets) {
      const auto& piece = FPieces[size_t(std::min(t.Index, int(FPieces.size())) - 1)];
      if (!t.List) {
        FLabel = QString::fromUtf8(piece.first, qsizetype(piece.second));
        continue;
      }
      t.List->TempValue = Value(t, piece.first, piece.second);
    }
    if (FPosition && !FHasPosition) FPosition->TempValue = FSeries->Count();
    FSeries->AddXYPoint(FSeries->XValues()->TempValue, FSeries->YValues()->TempValue, FLabel, clDefault);
  }

  // Hands the lines read so far to the series; also after a line that failed, so the
  // points before it stay.
  void Flush() {
    if (!FPending) return;
    const int n = FPending;
    FPending = 0;
    for (TChartValueList* l : *FSeries->ValuesList()) l->TempValue = 0;
    FSeries->AddXYPoints(FRoomX, FRoomY, n);
  }

 private:
  struct TTarget {
    TSeriesTextField* Field;
    TChartValueList* List;  // nullptr: the label
    int Index;
  };

  static constexpr int Block = 4096;

  template <class TValueOf>
  void BulkLine(const TValueOf& ValueOf) {
    if (FPending == Block) Flush();
    if (!FPending) {
      FRoomX = FSeries->XValues()->AppendRoom(Block);
      FRoomY = FSeries->YValues()->AppendRoom(Block);
    }
    double x = 0, y = 0;
    for (const TTarget& t : FTargets) (t.List == FSeries->XValues() ? x : y) = ValueOf(t);
    if (FPosition && !FHasPosition) (FPosition == FSeries->XValues() ? x : y) = FSeries->Count() + FPending;
    FRoomX[FPending] = x;
    FRoomY[FPending] = y;
    ++FPending;
  }

  // The numbers of the columns asked for, read in place up to the highest of them, when
  // each stands in the plain form [-]digits[.digits][e[sign]digits] right up to its
  // separator (or the line's end, after the last one); false leaves the line to Cut and
  // Value, which read it the same way and also take every other form.
  bool QuickCut(const char* P, size_t N) {
    const char sep = FSeparator[0];
    const char* p = P;
    const char* end = P + N;
    for (int i = 0; i < FMaxIndex; ++i) {
      if (FQuickNeeded[size_t(i)]) {
        const char* d = p + (p < end && *p == '-');
        if (d >= end || !((*d >= '0' && *d <= '9') || *d == '.')) return false;
        double v;
        const auto r = std::from_chars(p, end, v);
        // Zero is left to Value, which tells a real zero from one that underflowed.
        if (r.ec != std::errc() || !std::isfinite(v) || v == 0 || (r.ptr != end && *r.ptr != sep)) return false;
        FQuickValues[size_t(i)] = v;
        p = r.ptr;
      } else {
        const void* at = std::memchr(p, sep, size_t(end - p));
        p = at ? static_cast<const char*>(at) : end;
      }
      if (p == end) return i + 1 == FMaxIndex;  // a short line takes Cut's rule
      ++p;
    }
    return true;
  }

  // The pieces up to the highest column asked for; a line short of separators ends
  // with what follows its last one.
  void Cut(const char* P, size_t N) {
    FPieces.clear();
    const size_t sepLen = size_t(FSeparator.size());
    const char* end = P + N;
    const char* start = P;
    while (int(FPieces.size()) < FMaxIndex) {
      const char* next = end;
      if (sepLen == 1) {
        if (const void* at = std::memchr(start, FSeparator[0], size_t(end - start))) next = static_cast<const char*>(at);
      } else if (sepLen) {
        const std::string_view rest(start, size_t(end - start));
        const size_t at = rest.find(std::string_view(FSeparator.constData(), sepLen));
        if (at != std::string_view::npos) next = start + at;
      }
      FPieces.emplace_back(start, size_t(next - start));
      if (next == end) break;
      start = next + sepLen;
    }
  }

  double Value(const TTarget& T, const char* P, size_t N) {
    if (T.Field->OnGetValue) {
      double v = 0;
      T.Field->OnGetValue(T.Field, QString::fromUtf8(P, qsizetype(N)), v);
      return v;
    }
    if (T.List->DateTime()) return StrToDateTime(QString::fromUtf8(P, qsizetype(N)));
    double v;
    if (FastFloat(P, N, v)) return v;
    // Anything but the plain form: the platform decides, and names the text when it fails.
    return StrToFloat(QString::fromUtf8(P, qsizetype(N)));
  }

  // [blanks][sign]digits[separator digits][E[sign]digits][blanks], as the platform's
  // conversion reads it; false leaves the text to the platform.
  bool FastFloat(const char* P, size_t N, double& V) {
    if (!FDecimal) return false;
    const char* b = P;
    const char* e = P + N;
    while (b < e && uchar(*b) <= ' ') ++b;
    while (e > b && uchar(e[-1]) <= ' ') --e;
    if (b < e && *b == '+') ++b;
    if (FDecimal == '.' && b < e) {
      // The plain form as it stands: read in place, no copy. Zero is left to the
      // check below, which tells a real zero from one that underflowed.
      const char* d = b + (*b == '-');
      if (d < e && ((*d >= '0' && *d <= '9') || *d == '.')) {
        const auto r = std::from_chars(b, e, V);
        if (r.ec == std::errc() && r.ptr == e && std::isfinite(V) && V != 0) return true;
      }
    }
    char buf[64];
    if (e - b >= qsizetype(sizeof buf)) return false;
    size_t n = 0;
    const char* i = b;
    if (i < e && *i == '-') buf[n++] = *i++;
    int digits = 0;
    bool nonZero = false;
    auto run = [&] {
      while (i < e && *i >= '0' && *i <= '9') {
        nonZero |= *i != '0';
        buf[n++] = *i++;
        ++digits;
      }
    };
    run();
    if (i < e && *i == FDecimal) {
      buf[n++] = '.';
      ++i;
      run();
    }
    if (!digits) return false;
    if (i < e && (*i == 'e' || *i == 'E')) {
      buf[n++] = 'e';
      ++i;
      if (i < e && (*i == '+' || *i == '-')) {
        if (*i == '-') buf[n++] = '-';
        ++i;
      }
      int exp = 0;
      while (i < e && *i >= '0' && *i <= '9') buf[n++] = *i++, ++exp;
      if (!exp) return false;
    }
    if (i != e) return false;
    const auto r = std::from_chars(buf, buf + n, V);
    return r.ec == std::errc() && r.ptr == buf + n && std::isfinite(V) && !(V == 0 && nonZero);
  }

  TChartSeries* FSeries;
  TChartValueList* FPosition = nullptr;
  std::vector<TTarget> FTargets;
  std::vector<std::pair<const char*, size_t>> FPieces;
  QByteArray FSeparator;
  QString FLabel;
  char FDecimal = '.';
  bool FHasLabel = false;
  bool FHasPosition = false;
  bool FBulk = false;
  bool FQuick = false;  // QuickCut may read the lines
  std::vector<char> FQuickNeeded;     // by column: a target reads it
  std::vector<double> FQuickValues;   // by column: what QuickCut read
  int FMaxIndex = 0;
  int FPending = 0;  // lines parsed into the room, not yet points
  double* FRoomX = nullptr;
  double* FRoomY = nullptr;
};

// Runs Parse between the series' clear and one change notice, also when a line fails.
template <class TParse>
void FillSeries(TSeriesTextSource* Source, TChartSeries* Series, TParse Parse) {
  TTextParser parser(Source, Series);
  // A reload fills the storage the last load had, as a recalculation does.
  Series->ClearKeepingStorage();
  Series->BeginBatch();
  auto done = qScopeGuard([Series] { Series->EndBatch(); });
  try {
    Parse(parser);
  } catch (...) {
    parser.Flush();
    throw;
  }
  parser.Flush();
}

}  // namespace

// ---- TSeriesTextSource ----

TSeriesTextSource::TSeriesTextSource(TComponent* AOwner)
    : TJovSeriesSourceFile(AOwner), FFields(new TSeriesTextFields(this)) {}

TSeriesTextSource::~TSeriesTextSource() {
  Destroying();
  CloseSource();
  delete FFields;
}

QString TSeriesTextSource::SourceDescription() const { return MsgTextFileSource; }

TSeriesTextField* TSeriesTextSource::AddField(const QString& Name, int Index) {
  auto* f = static_cast<TSeriesTextField*>(FFields->Add());
  try {
    f->SetFieldIndex(Index);
  } catch (...) {
    delete f;
    throw;
  }
  f->SetFieldName(Name);
  return f;
}

void TSeriesTextSource::ParseLines(TStrings* Lines) {
  TChartSeries* series = Series();
  if (!series || !Lines) return;
  FillSeries(this, series, [&](TTextParser& P) {
    for (int i = std::max(0, FHeaderLines); i < Lines->Count(); ++i) {
      const QByteArray line = Lines->Strings(i).toUtf8();
      P.Line(line.constData(), size_t(line.size()));
    }
  });
}

namespace {

// The text of a stream in pieces of UTF-8: a byte-order mark of UTF-8 is skipped, one of
// UTF-16 (either order) makes the rest be read as UTF-16 and handed on as UTF-8.
class TTextPieces {
 public:
  explicit TTextPieces(TStream* Stream) : FStream(Stream) {}

  // Appends the next piece to Buffer; false at the end of the stream.
  bool Next(std::string& Buffer) {
    constexpr Int64 Chunk = 1 << 20;
    if (!FDecoder) {
      const size_t keep = Buffer.size();
      Buffer.resize(keep + size_t(Chunk));
      const Int64 got = std::max<Int64>(FStream->Read(Buffer.data() + keep, Chunk), 0);
      Buffer.resize(keep + size_t(got));
      if (FFirst) {
        FFirst = false;
        std::string_view head(Buffer.data() + keep, size_t(got));
        if (head.substr(0, 3) == "\xEF\xBB\xBF") {
          Buffer.erase(keep, 3);
        } else if (head.substr(0, 2) == "\xFF\xFE" || head.substr(0, 2) == "\xFE\xFF") {
          FDecoder.emplace(head[0] == '\xFF' ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
          const QByteArray rest(head.data() + 2, qsizetype(head.size() - 2));
          Buffer.resize(keep);
          Append(Buffer, rest);
        }
      }
      return got > 0;
    }
    QByteArray raw(qsizetype(Chunk), Qt::Uninitialized);
    const Int64 got = std::max<Int64>(FStream->Read(raw.data(), Chunk), 0);
    raw.resize(qsizetype(got));
    Append(Buffer, raw);
    return got > 0;
  }

 private:
  void Append(std::string& Buffer, const QByteArray& Raw) {
    const QByteArray utf8 = QString(FDecoder->decode(Raw)).toUtf8();
    Buffer.append(utf8.constData(), size_t(utf8.size()));
  }

  TStream* FStream;
  bool FFirst = true;
  std::optional<QStringDecoder> FDecoder;
};

}  // namespace

void TSeriesTextSource::LoadFromStream(TStream* Stream) {
  TJovSeriesSourceFile::LoadFromStream(Stream);
  TChartSeries* series = Series();
  FillSeries(this, series, [&](TTextParser& P) {
    TTextPieces pieces(Stream);
    std::string buf;  // the unfinished line, then the next piece after it
    int lineNo = 0;
    bool afterCR = false;  // a CR ended the last piece: an LF next belongs to it
    const int header = std::max(0, FHeaderLines);
    auto tooLong = [&] {
      throw ChartException(Format(MsgTextLineTooLong, {lineNo + 1, MaxTextLineLength}));
    };
    auto line = [&](const char* p, size_t n) {
      if (n > size_t(MaxTextLineLength)) tooLong();
      if (lineNo++ >= header) P.Line(p, n);
    };
    for (;;) {
      // The kept part holds no line end: the scan goes on where it stopped.
      const size_t keep = buf.size();
      const bool more = pieces.Next(buf);
      size_t start = 0;
      if (afterCR && keep == 0 && !buf.empty()) {
        if (buf[0] == '\n') start = 1;
        afterCR = false;
      }
      for (size_t i = std::max(keep, start); i < buf.size(); ++i) {
        const char c = buf[i];
        if (c != '\n' && c != '\r') continue;
        line(buf.data() + start, i - start);
        if (c == '\r') {
          if (i + 1 < buf.size()) {
            if (buf[i + 1] == '\n') ++i;
          } else {
            afterCR = true;
          }
        }
        start = i + 1;
      }
      if (!more) {
        if (start < buf.size()) line(buf.data() + start, buf.size() - start);
        break;
      }
      if (buf.size() - start > size_t(MaxTextLineLength)) tooLong();
      buf.erase(0, start);
    }
  });
}

void InitializeJovSeriesTextEd() { RegisterSourceClass(&TSeriesTextSource::staticMetaObject); }

void FinalizeJovSeriesTextEd() { UnregisterSourceClass(&TSeriesTextSource::staticMetaObject); }
