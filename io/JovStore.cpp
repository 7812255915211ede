// The native chart file: recognising its two forms, converting between them, writing
// a chart with or without its points, and reading one back into an existing chart.
// The reader creates no class but the registered chart elements (series and tools)
// and series functions, so that a file from anywhere cannot make the program build
// other objects.
#include "JovStore.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <memory>

#include "JovConst.h"

const QString ChartFileExtension = QStringLiteral("jov");

namespace {

constexpr quint16 ChartFileSignature = 0x3060;
constexpr quint16 ChartFileVersion = 343;
constexpr int FilerBufferSize = 4096;

int InitCount = 0;

// The first bytes from the stream's position, which is put back.
QByteArray PeekHeader(TStream* Stream) {
  char b[4];
  const Int64 pos = Stream->Position();
  const Int64 got = std::max<Int64>(0, Stream->Read(b, 4));
  Stream->SetPosition(pos);
  return QByteArray(b, qsizetype(got));
}

bool IsBinaryHeader(const QByteArray& Head) {
  return Head.size() >= 2 && quint16(quint8(Head[0]) | (quint8(Head[1]) << 8)) == ChartFileSignature;
}

void CheckChartStream(TStream* Stream) {
  if (!Stream || !IsChartStream(Stream)) throw ChartException(MsgWrongChartFileFormat);
}

// What is left from the position on; the Parts' callers pass streams at 0.
Int64 BytesLeft(TStream* Stream) { return std::max<Int64>(0, Stream->Size() - Stream->Position()); }

}  // namespace

// ---- TChartReader ----

TChartReader::TChartReader(TStream* Stream, int BufSize) : TReader(Stream, BufSize) {
  ClassFilter = [](const QMetaObject* AClass) {
    return AClass && (AClass->inherits(&TCustomChartElement::staticMetaObject) ||
                      AClass->inherits(&TJovFunction::staticMetaObject));
  };
}

bool TChartReader::Error(const QString& Message) { return OnError ? OnError(Message) : true; }

// ---- Forms and converters ----

bool IsChartStream(TStream* Stream) {
  if (!Stream) return false;
  const QByteArray head = PeekHeader(Stream);
  return IsBinaryHeader(head) || (!head.isEmpty() && (head[0] == 'O' || head[0] == 'o'));
}

bool IsBinaryChartStream(TStream* Stream) { return Stream && IsBinaryHeader(PeekHeader(Stream)); }

void WriteChartFileHeader(TStream* Stream) {
  const unsigned char head[4] = {ChartFileSignature & 0xFF, ChartFileSignature >> 8, ChartFileVersion & 0xFF,
                                 ChartFileVersion >> 8};
  Stream->WriteBuffer(head, 4);
}

void ChartTextToBinary(TStream* Source, TStream* Dest) {
  CheckChartStream(Source);
  if (IsBinaryChartStream(Source)) {
    Dest->CopyFrom(Source, BytesLeft(Source));
    return;
  }
  WriteChartFileHeader(Dest);
  ObjectTextToBinary(Source, Dest);
}

void ChartBinaryToText(TStream* Source, TStream* Dest) {
  CheckChartStream(Source);
  if (!IsBinaryChartStream(Source)) {
    Dest->CopyFrom(Source, BytesLeft(Source));
    return;
  }
  if (BytesLeft(Source) < 4) throw EReadError(QStringLiteral("Invalid stream format"));
  Source->Seek(4, soFromCurrent);
  ObjectBinaryToText(Source, Dest);
}

// ---- Reading ----

void ReadChartSeriesData(TStream* Stream, TCustomChart* Chart) {
  if (!Stream || !Chart) return;
  for (int i = 0; i < Chart->SeriesCount(); ++i) Chart->Series(i)->ReadPointData(Stream);
}

void ReadChartFromStreamEx(TCustomChart*& Chart, TStream* Stream, const TChartFileErrorEvent& OnError) {
  if (!Stream || Stream->Size() == 0) throw ChartException(MsgEmptyChartFile);
  if (!IsChartStream(Stream)) throw ChartException(MsgWrongChartFileFormat);
  if (!Chart) throw ChartException(MsgInvalidChartFile);

  TCustomChart* chart = Chart;
  chart->SetAutoRepaint(false);
  // A read that fails half way still leaves a chart that repaints.
  auto repaint = qScopeGuard([chart] { chart->SetAutoRepaint(true); });
  chart->FreeAllSeries(nullptr);
  chart->Tools()->Clear();

  std::unique_ptr<TMemoryStream> converted;
  TStream* source = Stream;
  if (!IsBinaryChartStream(Stream)) {
    converted = std::make_unique<TMemoryStream>();
    ChartTextToBinary(Stream, converted.get());
    converted->SetPosition(0);
    source = converted.get();
  }
  char head[4];
  source->ReadBuffer(head, 4);

  const QString name = chart->Name();
  {
    TChartReader reader(source, FilerBufferSize);
    reader.OnError = OnError;
    auto keepName = qScopeGuard([&] {
      try {
        if (!name.isEmpty() && chart->Name() != name) chart->SetName(name);
      } catch (const Exception&) {
        // it was unique among its owner's components before, and nothing else moved
      }
    });
    reader.ReadRootComponent(chart);
  }
  if (source->Position() < source->Size()) ReadChartSeriesData(source, chart);

  repaint.dismiss();
  chart->SetAutoRepaint(true);
  chart->Invalidate();
}

void ReadChartFromStream(TCustomChart*& Chart, TStream* Stream) {
  ReadChartFromStreamEx(Chart, Stream, nullptr);
}

QString AddChartFileExtension(const QString& FileName) {
  const QString file = QFileInfo(FileName).fileName();
  if (file.contains(QLatin1Char('.'))) return FileName;
  return FileName + QLatin1Char('.') + ChartFileExtension;
}

void ReadChartFromFileEx(TCustomChart*& Chart, const QString& FileName, const TChartFileErrorEvent& OnError) {
  TFileStream file(AddChartFileExtension(FileName), fmOpenRead | fmShareDenyWrite);
  ReadChartFromStreamEx(Chart, &file, OnError);
}

void ReadChartFromFile(TCustomChart*& Chart, const QString& FileName) {
  ReadChartFromFileEx(Chart, FileName, nullptr);
}

// ---- Writing ----

void WriteChartToStream(TCustomChart* Chart, TStream* Stream, bool IncludeData, bool TextFormat) {
  if (!Chart) throw ChartException(MsgInvalidChartFile);
  std::unique_ptr<TMemoryStream> binary;
  TStream* target = Stream;
  if (TextFormat) {
    binary = std::make_unique<TMemoryStream>();
    target = binary.get();
  }
  WriteChartFileHeader(target);

  const bool designing = Chart->ComponentState() & csDesigning;
  const QString name = Chart->Name();
  {
    auto restore = qScopeGuard([&] {
      for (int i = 0; i < Chart->SeriesCount(); ++i) {
        Chart->Series(i)->ForceStoreData = false;
        Chart->Series(i)->DontStoreData = false;
      }
      try {
        if (!designing && Chart->Name() != name) Chart->SetName(name);
      } catch (const Exception&) {
        // the name was valid a moment ago
      }
    });
    if (!designing) Chart->SetName(QString());
    for (int i = 0; i < Chart->SeriesCount(); ++i) {
      if (IncludeData)
        Chart->Series(i)->ForceStoreData = true;
      else
        Chart->Series(i)->DontStoreData = true;
    }
    TWriter writer(target, FilerBufferSize);
    writer.SetRoot(Chart->Owner() ? Chart->Owner() : Chart);
    writer.WriteSignature();
    writer.WriteComponent(Chart);
    writer.FlushBuffer();
  }

  if (TextFormat) {
    binary->SetPosition(0);
    ChartBinaryToText(binary.get(), Stream);
  }
}

void WriteChartToFile(TCustomChart* Chart, const QString& FileName, bool IncludeData, bool TextFormat) {
  SaveFileSafely(AddChartFileExtension(FileName),
                 [&](TStream* Stream) { WriteChartToStream(Chart, Stream, IncludeData, TextFormat); });
}

// ---- Unit start and end ----

void InitializeJovStore() {
  if (InitCount++ > 0) return;
  MsgExcelTooLarge =
      QStringLiteral("Too large for an Excel sheet: %1 rows and %2 columns (at most 65535 each)");
  RegisterClasses({&TChartChart::staticMetaObject, &TODBCChart::staticMetaObject});
}

void FinalizeJovStore() {
  if (InitCount == 0 || --InitCount > 0) return;
  UnRegisterClasses({&TChartChart::staticMetaObject, &TODBCChart::staticMetaObject});
}
