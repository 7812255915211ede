// The native chart file: recognising its two forms, converting between them, writing
// a chart with or without its points, and reading one back into an existing chart.
// The reader creates no class but the registered chart elements (series and tools)
// and series functions, so that a file from anywhere cannot make the program build
// other objects.
#include "JovStore.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>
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

namespace {

// What a chart had before a read, held aside until the read is whole: its series and
// tools, taken out of it and out of the way of the names the file gives, and a copy
// of its own settings. A read that fails gives them back, so that a damaged file
// loses nothing; one that succeeds frees them, as if they had gone first.
class TChartHold {
 public:
  explicit TChartHold(TCustomChart* Chart) : FChart(Chart) {
    FSettings.reset(qobject_cast<TCustomChart*>(
        Chart->metaObject()->newInstance(Q_ARG(TComponent*, static_cast<TComponent*>(nullptr)))));
    if (FSettings) FSettings->Assign(Chart);
    for (int i = 0; i < Chart->ComponentCount(); ++i) FOwned.insert(Chart->Components(i));
    for (int i = Chart->SeriesCount() - 1; i >= 0; --i) {
      TChartSeries* s = Chart->Series(i);
      FSeries.prepend({s, s->Name(), CustomAxisIndex(s->CustomHorizAxis()), CustomAxisIndex(s->CustomVertAxis())});
      s->SetParentChart(nullptr);
    }
    for (int i = Chart->Tools()->Count() - 1; i >= 0; --i) {
      TJovCustomTool* t = Chart->Tools()->Items(i);
      THeld h{t, t->Name()};
      // a held tool lets go of its series and axis, whose hooks the tools read take
      if (auto* st = qobject_cast<TJovCustomToolSeries*>(t)) {
        h.ToolSeries = st->Series();
        st->SetSeries(nullptr);
      }
      if (auto* at = qobject_cast<TJovCustomToolAxis*>(t)) {
        h.ToolAxis = at->Axis();
        h.VertAxis = CustomAxisIndex(at->Axis());
        at->SetAxis(nullptr);
      }
      FTools.prepend(h);
      t->SetParentChart(nullptr);
    }
    // Out of the way of the names the file gives: the held series and tools and what
    // else the chart owns (their functions).
    for (auto& h : FSeries) FNames.append({h.Item, h.Name});
    for (auto& h : FTools) FNames.append({h.Item, h.Name});
    for (TComponent* c : std::as_const(FOwned))
      if (!c->Name().isEmpty() && !FSeries.contains(c) && !FTools.contains(c)) FNames.append({c, c->Name()});
    for (auto& n : FNames) n.Item->SetName(QString());
  }

  void Release() {
    for (qsizetype i = FSeries.size() - 1; i >= 0; --i) delete FSeries[i].Item.data();
    for (qsizetype i = FTools.size() - 1; i >= 0; --i) delete FTools[i].Item.data();
    FSeries.clear();
    FTools.clear();
    // what the chart still owns of its own gets its name back where the file left it free
    for (auto& n : FNames) Rename(n);
  }

  // Never raises: the read's own exception is the one to report.
  void Restore() noexcept {
    try {
      FChart->FreeAllSeries(nullptr);
      FChart->Tools()->Clear();
      QList<QPointer<TComponent>> made;
      for (int i = 0; i < FChart->ComponentCount(); ++i)
        if (!FOwned.contains(FChart->Components(i))) made.append(FChart->Components(i));
      for (qsizetype i = made.size() - 1; i >= 0; --i) delete made[i].data();
      // the custom axes are copies now: a series finds its own again by its place
      if (FSettings) FChart->Assign(FSettings.get());
      TChartCustomAxes* axes = FChart->CustomAxes();
      auto axisAt = [axes](int Index) { return Index >= 0 && Index < axes->Count() ? axes->Items(Index) : nullptr; };
      for (auto& h : FSeries)
        Attach(h, [&](TComponent* c) {
          auto* s = static_cast<TChartSeries*>(c);
          if (h.HorizAxis != NoAxis) s->SetCustomHorizAxis(axisAt(h.HorizAxis));
          if (h.VertAxis != NoAxis) s->SetCustomVertAxis(axisAt(h.VertAxis));
          s->SetParentChart(FChart);
        });
      for (auto& h : FTools)
        Attach(h, [&](TComponent* c) {
          static_cast<TJovCustomTool*>(c)->SetParentChart(FChart);
          if (auto* st = qobject_cast<TJovCustomToolSeries*>(c)) st->SetSeries(h.ToolSeries.data());
          if (auto* at = qobject_cast<TJovCustomToolAxis*>(c); at && h.ToolAxis)
            at->SetAxis(h.VertAxis >= 0 ? axisAt(h.VertAxis) : h.ToolAxis);
        });
      for (auto& n : FNames) Rename(n);
    } catch (...) {
      // what could be given back is back
    }
    FSeries.clear();
    FTools.clear();
  }

 private:
  static constexpr int NoAxis = -2;
  struct THeld {
    QPointer<TComponent> Item;
    QString Name;
    int HorizAxis = NoAxis;  // the place of its custom axis, -1 for one not listed
    int VertAxis = NoAxis;   // also a tool's axis
    QPointer<TChartSeries> ToolSeries;
    TChartAxis* ToolAxis = nullptr;
    bool operator==(const TComponent* C) const { return Item.data() == C; }
  };
  struct TName {
    QPointer<TComponent> Item;
    QString Name;
  };
  static void Rename(TName& N) {
    if (!N.Item || N.Item->Name() == N.Name) return;
    try {
      N.Item->SetName(N.Name);
    } catch (const Exception&) {
      // taken by what the file gave: this one stays without a name
    }
  }
  int CustomAxisIndex(TChartAxis* Axis) const {
    if (!Axis) return NoAxis;
    TChartCustomAxes* axes = FChart->CustomAxes();
    for (int i = 0; i < axes->Count(); ++i)
      if (axes->Items(i) == Axis) return i;
    return -1;
  }
  template <class F>
  static void Attach(THeld& H, F&& Join) {
    if (H.Item) Join(H.Item.data());
  }

  TCustomChart* FChart;
  std::unique_ptr<TCustomChart> FSettings;
  QSet<TComponent*> FOwned;
  QList<THeld> FSeries;
  QList<THeld> FTools;
  QList<TName> FNames;
};

}  // namespace

void ReadChartFromStreamEx(TCustomChart*& Chart, TStream* Stream, const TChartFileErrorEvent& OnError) {
  if (!Stream || Stream->Size() == 0) throw ChartException(MsgEmptyChartFile);
  if (!IsChartStream(Stream)) throw ChartException(MsgWrongChartFileFormat);
  if (!Chart) throw ChartException(MsgInvalidChartFile);

  TCustomChart* chart = Chart;
  chart->SetAutoRepaint(false);
  // A read that fails half way still leaves a chart that repaints.
  auto repaint = qScopeGuard([chart] { chart->SetAutoRepaint(true); });

  std::unique_ptr<TMemoryStream> converted;
  TStream* source = Stream;
  if (!IsBinaryChartStream(Stream)) {
    converted = std::make_unique<TMemoryStream>();
    ChartTextToBinary(Stream, converted.get());
    converted->SetPosition(0);
    source = converted.get();
  }
  TChartHold held(chart);
  auto giveBack = qScopeGuard([&held] { held.Restore(); });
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
  giveBack.dismiss();
  held.Release();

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
