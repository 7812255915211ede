// The native chart file: a chart of several series kinds, tools and part settings
// written and read back in both forms, with and without points, and compared property
// by property; the header and the text form; the refusals; trailing point blocks;
// file names; the reader's class filter and error hook.
#include "JovStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "Chart.h"
#include "JovConst.h"
#include "JovCandle.h"
#include "JovCompress.h"
#include "JovCurvFit.h"
#include "JovStatFunc.h"
#include "JovFunci.h"
#include "JovSpline.h"
#include "JovDragPoint.h"
#include "JovPNG.h"
#include "JovPageNumTool.h"
#include "JovTools.h"
#include "Series.h"
#include "TestUtil.h"
// The statistical and picture series of the series layer.
#include "Bar3D.h"
#include "Bezier.h"
#include "BoxPlot.h"
#include "Donut.h"
#include "ErrorBar.h"
#include "Funnel.h"
#include "Histogram.h"
#include "ImageBar.h"
#include "MyPoint.h"
#include "Pyramid.h"

// Tools of the test: one that names a series, one that names an axis.
class TStoreSeriesTool : public TJovCustomToolSeries {
  Q_OBJECT
 public:
  // Q_INVOKABLE makes the constructor reachable through the meta-object, so an object can be made
  // when only the class is known at run time. The two classes below need it for the same reason.
  Q_INVOKABLE explicit TStoreSeriesTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}
};

class TStoreAxisTool : public TJovCustomToolAxis {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TStoreAxisTool(TComponent* AOwner) : TJovCustomToolAxis(AOwner) {}
};

// Registered, but no chart element: the chart reader must not build it.
class TStoreStranger : public TComponent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TStoreStranger(TComponent* AOwner) : TComponent(AOwner) { ++Made; }
  // Counts constructions over the whole program run, so a test sets it to zero before relying on
  // it.
  static inline int Made = 0;
};

namespace {

// The QByteArray constructor copies the memory, so the result stays valid after the stream is
// cleared or destroyed.
QByteArray BytesOf(TMemoryStream& M) {
  return QByteArray(static_cast<const char*>(M.Memory()), qsizetype(M.Size()));
}

// Replaces the stream's content and rewinds it. Without the rewind a reader would start at the
// end, where WriteBuffer leaves the position.
void Load(TMemoryStream& M, const QByteArray& Bytes) {
  M.Clear();
  M.WriteBuffer(Bytes.constData(), Bytes.size());
  M.SetPosition(0);
}

// Every published property of A equals that of B, walking sub-objects, collections
// and string lists; components are compared by name.
// The two charts under comparison: a reference to one stands for the other.
TComponent* RootA = nullptr;
// SetUp points both at the charts of the running test, so ExpectSameProperties is meant for use
// inside this fixture.
TComponent* RootB = nullptr;

// Serves failure messages only. Colors are shown as hexadecimal numbers, since a color type of the
// program's own has no ready text form in QVariant.
QString Show(const QVariant& V) {
  if (V.metaType() == QMetaType::fromType<TColor>()) return QString::number(V.value<TColor>().Value, 16);
  return V.toString();
}

// Starts after QObject's own properties, so objectName is not compared. A plain value is compared
// directly and a sub-object is walked by calling this again with Depth + 1. The limit of 16 turns
// a cycle of references into a failure instead of endless recursion. A failed ASSERT ends only the
// current call, so callers carry on with their next check.
void ExpectSameProperties(QObject* A, QObject* B, const QString& Path, int Depth = 0) {
  ASSERT_LT(Depth, 16) << Path.toStdString();
  ASSERT_EQ(A->metaObject(), B->metaObject()) << Path.toStdString();
  const QMetaObject* mo = A->metaObject();
  for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
    const QMetaProperty p = mo->property(i);
    const QString path = Path + QLatin1Char('.') + QString::fromLatin1(p.name());
    // Depth is also 0 for a series or tool passed in directly, so its name is skipped too. A test
    // that cares about such names compares them itself, as ChartToolsReadBackWithTheirSettings
    // does.
    if (Depth == 0 && QByteArray(p.name()) == "Name") continue;  // the chart keeps its own
    const QVariant va = p.read(A), vb = p.read(B);
    if (p.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
      QObject* oa = va.value<QObject*>();
      QObject* ob = vb.value<QObject*>();
      // Two null pointers count as equal and one alone is a failure. Either way there is nothing
      // further to walk.
      if (!oa || !ob) {
        EXPECT_EQ(oa == nullptr, ob == nullptr) << path.toStdString();
        continue;
      }
      // The order of these branches matters. The chart is a component as well, but its name
      // differs between the two sides, so it has to be recognised before components are compared
      // by name. Comparing components by name also keeps the walk from entering a series through a
      // tool that refers to it.
      if (oa == RootA) {
        EXPECT_EQ(ob, RootB) << path.toStdString();
      } else if (auto* ca = qobject_cast<TComponent*>(oa)) {
        EXPECT_EQ(ca->Name(), static_cast<TComponent*>(ob)->Name()) << path.toStdString();
      } else if (auto* la = qobject_cast<TStrings*>(oa)) {
        EXPECT_EQ(la->Text(), static_cast<TStrings*>(ob)->Text()) << path.toStdString();
      } else if (auto* ka = qobject_cast<TCollection*>(oa)) {
        auto* kb = static_cast<TCollection*>(ob);
        ASSERT_EQ(ka->Count(), kb->Count()) << path.toStdString();
        for (int k = 0; k < ka->Count(); ++k)
          ExpectSameProperties(ka->Items(k), kb->Items(k), path + QStringLiteral("[%1]").arg(k), Depth + 1);
      } else {
        ExpectSameProperties(oa, ob, path, Depth + 1);
      }
      continue;
    }
    EXPECT_TRUE(va == vb) << path.toStdString() << ": " << Show(va).toStdString() << " / "
                          << Show(vb).toStdString();
  }
}

void ExpectSamePoints(TChartSeries* A, TChartSeries* B) {
  // The counts have to match before the loop, because the same index is used on both series.
  // Values are compared exactly, without a tolerance, so neither stored form may round them.
  ASSERT_EQ(A->Count(), B->Count()) << A->Name();
  for (int i = 0; i < A->Count(); ++i) {
    EXPECT_EQ(A->XValues()->GetValue(i), B->XValues()->GetValue(i)) << A->Name() << " " << i;
    EXPECT_EQ(A->YValues()->GetValue(i), B->YValues()->GetValue(i)) << A->Name() << " " << i;
    EXPECT_EQ(A->GetLabel(i), B->GetLabel(i)) << A->Name() << " " << i;
    EXPECT_EQ(A->StoredColor(i), B->StoredColor(i)) << A->Name() << " " << i;
  }
}

// Source is the chart that gets written, filled with many settings. Target is the chart a load
// goes into, and it starts with a series and a tool of its own so that tests can see whether these
// were replaced or kept.
struct JovStore : ::testing::Test {
  std::unique_ptr<TChart> Source{new TChart(nullptr)};
  std::unique_ptr<TChart> Target{new TChart(nullptr)};

  // Runs once for the whole suite. The classes are registered by meta-object so that the reader
  // can find them by name, and they are removed afterwards so that other suites do not see them.
  static void SetUpTestSuite() {
    RegisterClasses({&TStoreSeriesTool::staticMetaObject, &TStoreAxisTool::staticMetaObject,
                     &TStoreStranger::staticMetaObject});
  }
  static void TearDownTestSuite() {
    UnRegisterClasses({&TStoreSeriesTool::staticMetaObject, &TStoreAxisTool::staticMetaObject,
                       &TStoreStranger::staticMetaObject});
  }

  template <class T>
  T* AddSeries(TChart* Chart, const QString& Name) {
    // The chart is owner and parent at once, so it deletes the series and the returned pointer
    // lives as long as the chart does.
    auto* s = new T(Chart);
    s->SetName(Name);
    s->SetParentChart(Chart);
    return s;
  }

  void SetUp() override {
    TChart* c = Source.get();
    c->SetName(QStringLiteral("Chart1"));
    c->SetBounds(0, 0, 500, 320);
    c->SetView3D(false);
    // Target is left with its own value of 15, so this 30 shows whether a load took effect.
    // AChartThatFailsToReadKeepsWhatItHad checks both numbers.
    c->SetChart3DPercent(30);
    c->SetMaxPointsPerPage(2);
    c->SetBackImageMode(pbmTile);
    c->Gradient()->SetVisible(true);
    c->Gradient()->SetStartColor(clYellow);
    c->Zoom()->SetAllow(false);
    c->Title()->Text()->SetText(QStringLiteral("Sales\nby month"));
    c->Title()->Font()->SetSize(14);
    c->Foot()->Text()->SetText(QStringLiteral("foot"));
    c->SubTitle()->SetVisible(false);
    c->Legend()->SetAlignment(laBottom);
    c->Legend()->SetCheckBoxes(true);
    c->Legend()->Font()->SetColor(clNavy);
    c->Walls()->Back()->SetColor(clAqua);
    c->Walls()->Left()->SetSize(4);
    c->Walls()->Bottom()->SetTransparent(true);
    c->LeftAxis()->SetAutomatic(false);
    c->LeftAxis()->SetMinimum(-5);
    c->LeftAxis()->SetMaximum(250.5);
    c->LeftAxis()->Title()->SetCaption(QStringLiteral("Units"));
    c->BottomAxis()->Grid()->SetColor(clRed);
    c->BottomAxis()->LabelsFont()->SetSize(11);
    // The custom axis has no name of its own to be found by. Line1 refers to it further down, and
    // after a load that reference has to lead to item 0 of the target's CustomAxes.
    auto* custom = static_cast<TChartAxis*>(c->CustomAxes()->Add());
    custom->SetPositionPercent(50);

    auto* line = AddSeries<TLineSeries>(c, QStringLiteral("Line1"));
    line->SetTitle(QStringLiteral("Line"));
    line->SetStairs(true);
    line->SetSeriesColor(clGreen);
    // The three points cover different mixes of optional parts: label with color, neither, and
    // label with clNone. ExpectSamePoints compares labels and stored colors as well as values.
    line->AddXY(1.5, 10, QStringLiteral("one"), clRed);
    line->AddXY(2.5, 20);
    line->AddXY(4, 15, QStringLiteral("three"), clNone);
    line->SetCustomVertAxis(custom);
    auto* bar = AddSeries<TBarSeries>(c, QStringLiteral("Bar1"));
    bar->SetMultiBar(mbStacked);
    for (double v : {3.0, 1.0, 4.0, 1.0, 5.0}) bar->Add(v);
    auto* pie = AddSeries<TPieSeries>(c, QStringLiteral("Pie1"));
    pie->SetActive(false);
    pie->SetDonutPercent(40);
    pie->Add(30, QStringLiteral("Cars"), clBlue);
    pie->Add(70, QStringLiteral("Bikes"), clYellow);
    auto* fast = AddSeries<TFastLineSeries>(c, QStringLiteral("Fast1"));
    fast->SetSeriesColor(clMaroon);
    // This is series 3, the long one: 300 points, the last at X 149.5 with Y 299 % 7 = 5.
    // FunctionSeriesReadBackCalculatingTheSamePoints uses it as its source, and FuzzSeeds empties
    // it.
    for (int i = 0; i < 300; ++i) fast->AddXY(i * 0.5, i % 7);
    auto* hbar = AddSeries<THorizBarSeries>(c, QStringLiteral("HBar1"));
    hbar->AddXY(5, 1);
    hbar->AddXY(7, 2, QStringLiteral("h"));
    c->SetPage(2);  // set before the series are read back, it must not be cut to 1

    auto* t1 = new TStoreSeriesTool(c);
    t1->SetName(QStringLiteral("Tool1"));
    t1->SetParentChart(c);
    // The tool refers to series 1 and the next one to the right axis, so a load has to rebuild
    // links between elements as well as the elements.
    t1->SetSeries(bar);
    auto* t2 = new TStoreAxisTool(c);
    t2->SetName(QStringLiteral("Tool2"));
    t2->SetParentChart(c);
    t2->SetAxis(c->RightAxis());
    t2->SetActive(false);

    RootA = Source.get();
    RootB = Target.get();
    // What a load replaces.
    Target->SetName(QStringLiteral("Target"));
    // The value 99 and the names Old and OldTool are what the failure tests look for when a load
    // has to leave the target alone.
    AddSeries<TBarSeries>(Target.get(), QStringLiteral("Old"))->Add(99);
    auto* old = new TStoreSeriesTool(Target.get());
    old->SetName(QStringLiteral("OldTool"));
    old->SetParentChart(Target.get());
  }

  // Writes Source into memory and returns the bytes, so that a test can read them, cut them or
  // alter them before passing them to Read.
  QByteArray Write(bool IncludeData, bool Text) {
    TMemoryStream m;
    WriteChartToStream(Source.get(), &m, IncludeData, Text);
    return BytesOf(m);
  }

  // Loads Bytes into Target. The reader gets the chart through a pointer variable, and the last
  // check confirms that it still points to the same chart. With no OnError, faults such as an
  // unknown property are skipped, while damaged data still raises an error.
  void Read(const QByteArray& Bytes, const TChartFileErrorEvent& OnError = nullptr) {
    TMemoryStream m;
    Load(m, Bytes);
    TCustomChart* chart = Target.get();
    ReadChartFromStreamEx(chart, &m, OnError);
    EXPECT_EQ(chart, Target.get());
  }
};

TEST_F(JovStore, ChartReadBackEqualsTheOneWrittenInEachFormWithAndWithoutPoints) {
  for (bool text : {false, true})
    for (bool data : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << (text ? "text" : "binary") << (data ? " with" : " without") << " data");
      // Repainting is switched off first so that the check after the load means something: a load
      // has to leave it on. The four rounds share one Target, so from the second on each load also
      // replaces the result of the one before.
      Target->SetAutoRepaint(false);
      Read(Write(data, text));
      EXPECT_TRUE(Target->AutoRepaint());
      EXPECT_EQ(Target->Name(), QStringLiteral("Target"));
      EXPECT_EQ(Target->Page(), 2);
      EXPECT_EQ(Source->Name(), QStringLiteral("Chart1"));
      ExpectSameProperties(Source.get(), Target.get(), QStringLiteral("Chart"));
      ASSERT_EQ(Target->SeriesCount(), Source->SeriesCount());
      for (int i = 0; i < Source->SeriesCount(); ++i) {
        TChartSeries* a = Source->Series(i);
        TChartSeries* b = Target->Series(i);
        EXPECT_EQ(b->Owner(), Target.get());
        EXPECT_EQ(b->ParentChart(), Target.get());
        ExpectSameProperties(a, b, a->Name());
        if (data)
          ExpectSamePoints(a, b);
        else
          EXPECT_EQ(b->Count(), 0) << a->Name();
        // These flags steer whether points are stored. One left set after a write or a read would
        // change what the next write of that series contains.
        EXPECT_FALSE(a->ForceStoreData || a->DontStoreData || b->ForceStoreData || b->DontStoreData);
      }
      // The walk above accepts another axis with equal settings, or another series of the same
      // name. These checks ask for the very objects inside the target chart.
      EXPECT_EQ(Target->Series(0)->CustomVertAxis(), Target->CustomAxes()->Items(0));
      ASSERT_EQ(Target->Tools()->Count(), 2);
      for (int i = 0; i < 2; ++i)
        ExpectSameProperties(Source->Tools()->Items(i), Target->Tools()->Items(i), QStringLiteral("Tool"));
      EXPECT_EQ(static_cast<TStoreSeriesTool*>(Target->Tools()->Items(0))->Series(), Target->Series(1));
      EXPECT_EQ(static_cast<TStoreAxisTool*>(Target->Tools()->Items(1))->Axis(), Target->RightAxis());
    }
}

TEST_F(JovStore, BinaryHasTheHeaderAndTextIsItsExactImage) {
  const QByteArray binary = Write(true, false);
  // The header is four bytes, followed by the TPF0 mark that opens the component data.
  // StreamKindIsKnownByItsFirstBytes shows that only the first two of the four decide the kind.
  EXPECT_EQ(binary.left(8), QByteArray("\x60\x30\x57\x01TPF0", 8));
  EXPECT_EQ(Write(true, false), binary);  // a write changes nothing it would store
  const QByteArray asText = Write(true, true);
  EXPECT_TRUE(asText.startsWith("object")) << asText.left(20).toStdString();
  EXPECT_FALSE(asText.contains("Chart1"));  // a run-time write stores no root name
  EXPECT_TRUE(asText.contains("Data = {"));

  TMemoryStream in, out;
  // Converting each form must give the other byte for byte, not merely an equivalent chart. Load
  // clears the input itself, but out has to be cleared by hand before it is used again.
  Load(in, asText);
  ChartTextToBinary(&in, &out);
  EXPECT_EQ(BytesOf(out), binary);
  Load(in, binary);
  out.Clear();
  ChartBinaryToText(&in, &out);
  EXPECT_EQ(BytesOf(out), asText);
  // Each converter leaves a stream already in its form as it is.
  for (const QByteArray& same : {binary, asText}) {
    // Picks the converter whose result form the bytes already have: text to binary for the binary,
    // binary to text for the text. Both must copy the stream unchanged.
    Load(in, same);
    out.Clear();
    (same == binary ? ChartTextToBinary : ChartBinaryToText)(&in, &out);
    EXPECT_EQ(BytesOf(out), same);
  }
}

TEST_F(JovStore, DesignStateKeepsTheRootName) {
  // In design state the root line carries the chart's name, while a run-time write has "object
  // TChart" without one. The name of the source must be the same after the write.
  Source->SetDesigning(true, false);
  const QByteArray text = Write(false, true);
  EXPECT_TRUE(text.startsWith("object Chart1: TChart")) << text.left(30).toStdString();
  EXPECT_EQ(Source->Name(), QStringLiteral("Chart1"));
}

TEST_F(JovStore, StreamKindIsKnownByItsFirstBytes) {
  struct Case {
    QByteArray Bytes;
    bool Chart, Binary;
  };
  // Two matching bytes are enough even when the stream ends there, and a text is known by its
  // first letter in either case. The same two bytes swapped, a bare TPF0 and an empty stream are
  // no chart file.
  for (const Case& c :
       {Case{QByteArray("\x60\x30", 2), true, true}, Case{QByteArray("\x60\x30\x00\x00", 4), true, true},
        Case{"O", true, false}, Case{"oops", true, false}, Case{"TPF0", false, false},
        Case{QByteArray("\x30\x60", 2), false, false}, Case{"", false, false}}) {
    SCOPED_TRACE(c.Bytes.toHex().toStdString());
    TMemoryStream m;
    // The two bytes in front show that the test of the kind starts at the current position, not at
    // the start of the stream. The position must be back at 2 afterwards, since the caller goes on
    // to read from there.
    Load(m, QByteArray("xx") + c.Bytes);
    m.SetPosition(2);
    EXPECT_EQ(IsChartStream(&m), c.Chart);
    EXPECT_EQ(IsBinaryChartStream(&m), c.Binary);
    EXPECT_EQ(m.Position(), 2);
  }
  // The second header word is not looked at.
  QByteArray other = Write(true, false);
  // Bytes 2 and 3 form the second header word. With other values in them the whole chart must
  // still load.
  other[2] = char(0x12);
  other[3] = char(0x34);
  Read(other);
  EXPECT_EQ(Target->SeriesCount(), Source->SeriesCount());
}

TEST_F(JovStore, BadStreamsAreRefusedBeforeTheChartChanges) {
  struct Case {
    QByteArray Bytes;
    bool NilChart;
    QString Message;
  };
  // The first three cases are wrong streams with a valid chart, and the last is a good stream with
  // a null chart. Each has its own message, so a caller can tell an empty file from a wrong format
  // and from a missing chart.
  const std::vector<Case> cases = {
      {QByteArray(), false, MsgEmptyChartFile},
      {QByteArray("TPF0\x06TChart", 11), false, MsgWrongChartFileFormat},
      {QByteArray("<xml/>"), false, MsgWrongChartFileFormat},
      {Write(true, false), true, MsgInvalidChartFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    TMemoryStream m;
    Load(m, c.Bytes);
    TCustomChart* chart = c.NilChart ? nullptr : Target.get();
    try {
      ReadChartFromStream(chart, &m);
      ADD_FAILURE() << "no error";
    } catch (const ChartException& E) {
      EXPECT_EQ(E.Message(), c.Message);
    }
    // Target is shared by the four cases, so its old series and tool have to survive each refusal
    // in turn.
    ASSERT_EQ(Target->SeriesCount(), 1);
    EXPECT_EQ(Target->Series(0)->Name(), QStringLiteral("Old"));
    EXPECT_EQ(Target->Tools()->Count(), 1);
  }
  // A stream that is neither form is an error for the converters too, rather than being copied
  // through like one already in the right form.
  for (auto convert : {ChartTextToBinary, ChartBinaryToText}) {
    TMemoryStream in, out;
    Load(in, "TPF0");
    EXPECT_THROW(convert(&in, &out), ChartException);
  }
}

TEST_F(JovStore, TrailingPointBlocksRefillEachSeriesInOrder) {
  QByteArray bytes = Write(false, false);
  TMemoryStream blocks;
  // A file written without points can be followed by one block for each series, in series order.
  // The blocks carry no series name here, so their order alone decides which series gets which
  // points.
  for (int i = 0; i < Source->SeriesCount(); ++i) Source->Series(i)->WritePointData(&blocks);
  bytes += BytesOf(blocks);
  Read(bytes);
  ASSERT_EQ(Target->SeriesCount(), Source->SeriesCount());
  for (int i = 0; i < Source->SeriesCount(); ++i) {
    ExpectSamePoints(Source->Series(i), Target->Series(i));
    // Points filled from a block count as the series' own data, not as values calculated from a
    // source.
    EXPECT_TRUE(Target->Series(i)->ManualData());
  }
}

TEST_F(JovStore, DamagedPointDataIsAClearError) {
  QByteArray bytes = Write(true, false);
  // The first "Data" value: cut its point count beyond what the block holds.
  const qsizetype at = bytes.indexOf(
      "\x04"
      "Data");
  // The searched name is written as two literals because D and a are hexadecimal digits: in one
  // literal the escape would swallow them.
  ASSERT_GT(at, 0);
  // The sum is at + 10: five bytes for the length and the letters of the name, one for the kind of
  // value and four for its length. The two bytes changed below follow the first byte of the block.
  const qsizetype block = at + 5 + 1 + 4;  // name, vaBinary, length
  bytes[block + 1] = char(0xFF);
  bytes[block + 2] = char(0xFF);
  try {
    Read(bytes);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& E) {
    EXPECT_FALSE(E.Message().isEmpty());
  }
  // A load that fails part way has to switch repainting on again, or the chart would stay frozen
  // after the error was caught.
  EXPECT_TRUE(Target->AutoRepaint());
  // A stream that ends inside the component.
  EXPECT_THROW(Read(Write(true, false).left(200)), EReadError);
}

TEST_F(JovStore, OnlyChartElementsAreBuiltAndFaultsGoToTheCallback) {
  const QByteArray text =
      "object TChart\n"
      "  NoSuchProperty = 3\n"
      "  object Stranger1: TStoreStranger\n"
      "  end\n"
      "  object S1: TBarSeries\n"
      "  end\n"
      "end\n";
  // The counter is static and outlives a single test, so it starts from zero here.
  TStoreStranger::Made = 0;
  Target->SetView3D(false);  // not in the file: the chart keeps it
  Read(text);                // with no callback every fault is skipped
  EXPECT_FALSE(Target->View3D());
  EXPECT_EQ(TStoreStranger::Made, 0);
  ASSERT_EQ(Target->SeriesCount(), 1);
  EXPECT_EQ(Target->Series(0)->Name(), QStringLiteral("S1"));

  QStringList seen;
  // Returning true skips the fault and goes on. The messages arrive in file order, first the
  // unknown property and then the class that is registered but is no chart element.
  Read(text, [&](const QString& Message) {
    seen << Message;
    return true;
  });
  EXPECT_EQ(seen, (QStringList{QStringLiteral("Property NoSuchProperty does not exist"),
                               QStringLiteral("Class TStoreStranger not found")}));
  // Returning false turns the first fault into an EReadError. The stranger must not have been
  // built by any of the three loads.
  EXPECT_THROW(Read(text, [](const QString&) { return false; }), EReadError);
  EXPECT_EQ(TStoreStranger::Made, 0);
}

TEST_F(JovStore, FilesGetTheExtensionWhenTheyHaveNone) {
  // An extension is added only when the file name itself has none. In "dir.d/chart" the dot
  // belongs to the directory, so the result is "dir.d/chart.jov".
  for (const auto& [in, out] : std::vector<std::pair<QString, QString>>{{"chart", "chart.jov"},
                                                                        {"chart.txt", "chart.txt"},
                                                                        {"dir.d/chart", "dir.d/chart.jov"},
                                                                        {"chart.jov", "chart.jov"}})
    EXPECT_EQ(AddChartFileExtension(in), out);
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("saved"));
  for (bool text : {false, true}) {
    // Writing and reading are both given the name without an extension and have to agree on the
    // same file. The second round overwrites the binary file with the text form, and the reader is
    // not told which one it gets.
    WriteChartToFile(Source.get(), base, true, text);
    ASSERT_TRUE(QFile::exists(base + QStringLiteral(".jov")));
    TCustomChart* chart = Target.get();
    ReadChartFromFile(chart, base);
    ASSERT_EQ(Target->SeriesCount(), Source->SeriesCount());
    ExpectSamePoints(Source->Series(0), Target->Series(0));
  }
  TCustomChart* chart = Target.get();
  EXPECT_THROW(ReadChartFromFile(chart, dir.filePath(QStringLiteral("missing"))), EFOpenError);
}

// Calculated series keep their functions with their settings, and read back they
// calculate the same points from the sources read with them.
TEST_F(JovStore, FunctionSeriesReadBackCalculatingTheSamePoints) {
  TChart* c = Source.get();
  TChartSeries* data = c->Series(3);  // 300 points
  // Attaches a function of the given class to Series and makes series 3 its source. It returns the
  // base type, so callers cast to the class whose meta-object they passed in.
  const auto calculated = [&](TChartSeries* Series, const QMetaObject* Function) {
    TJovFunction* f = AttachNewFunction(Series, Function);
    Series->SetDataSource(data);
    return f;
  };
  auto* fit = static_cast<TCurveFittingFunction*>(
      calculated(AddSeries<TLineSeries>(c, QStringLiteral("Fit")), &TCurveFittingFunction::staticMetaObject));
  fit->SetPolyDegree(3);
  fit->SetFactor(2);
  fit->SetFirstPoint(4);
  auto* average = static_cast<TAverageJovFunction*>(calculated(
      AddSeries<TBarSeries>(c, QStringLiteral("Average")), &TAverageJovFunction::staticMetaObject));
  average->SetIncludeNulls(false);
  average->SetPeriod(4);
  average->SetPeriodAlign(paLast);
  static_cast<TSmoothingFunction*>(
      calculated(AddSeries<TLineSeries>(c, QStringLiteral("Smooth")), &TSmoothingFunction::staticMetaObject))
      ->SetFactor(3);
  calculated(AddSeries<TLineSeries>(c, QStringLiteral("Running")), &TCumulative::staticMetaObject);
  for (bool text : {false, true}) {
    SCOPED_TRACE(text ? "text" : "binary");
    Read(Write(true, text));
    ASSERT_EQ(Target->SeriesCount(), Source->SeriesCount());
    // Series 0 to 4 come from the fixture. The four calculated ones were added after them and
    // start at 5.
    for (int i = 5; i < Source->SeriesCount(); ++i) {
      TChartSeries* a = Source->Series(i);
      TChartSeries* b = Target->Series(i);
      ASSERT_NE(b->FunctionType(), nullptr) << a->Name();
      EXPECT_EQ(b->FunctionType()->metaObject(), a->FunctionType()->metaObject());
      EXPECT_EQ(b->FunctionType()->ParentSeries(), b);
      // The link has to lead to series 3 of the target, not back into the source chart, which is
      // still alive.
      EXPECT_EQ(b->DataSource(), Target->Series(3));
      ExpectSameProperties(a->FunctionType(), b->FunctionType(), a->Name() + QStringLiteral(".Function"));
      ASSERT_GT(b->Count(), 0) << a->Name();
      // Recalculating makes the comparison cover the function and its settings as they were read,
      // and not just the points the load left in the series.
      b->ReloadData();
      ExpectSamePoints(a, b);
    }
  }
}

// The statistical and picture series: their published settings and every value list
// of their points come back from both forms.
TEST_F(JovStore, StatisticalAndPictureSeriesReadBackEqual) {
  TChart* c = Source.get();
  auto* histogram = AddSeries<THistogramSeries>(c, QStringLiteral("Histogram1"));
  histogram->LinesPen()->SetVisible(true);
  histogram->SetTransparency(30);
  histogram->AddArray({3, 5, 2});
  auto* errorBar = AddSeries<TErrorBarSeries>(c, QStringLiteral("ErrorBar1"));
  errorBar->SetErrorWidth(50);
  errorBar->SetErrorWidthUnits(ewuPixels);
  errorBar->ErrorPen()->SetWidth(2);
  errorBar->AddErrorBar(0, 5, 1.25);
  errorBar->AddErrorBar(1, -3, 0.5);
  auto* error = AddSeries<TErrorSeries>(c, QStringLiteral("Error1"));
  error->SetErrorStyle(essLeft);
  error->AddErrorBar(2, 4, 2);
  auto* highLow = AddSeries<THighLowSeries>(c, QStringLiteral("HighLow1"));
  highLow->LowPen()->SetColor(clRed);
  highLow->HighBrush()->SetStyle(bsSolid);
  highLow->SetTransparency(40);
  highLow->LowBrush()->SetStyle(bsSolid);
  highLow->Pen()->SetColor(clBlack);
  // The two points have their pair of values in opposite order, 8 above 2 and then 6 below 7, so a
  // series that sorted them while loading would fail the comparison.
  highLow->AddHighLow(0, 8, 2);
  highLow->AddHighLow(1, 6, 7);
  auto* box = AddSeries<TBoxSeries>(c, QStringLiteral("Box1"));
  box->SetPosition(3);
  box->SetWhiskerLength(2);
  box->MedianPen()->SetWidth(2);
  box->MildOut()->SetStyle(psDiamond);
  // Settings back at the engine's defaults, which are not the box's.
  box->MedianPen()->SetStyle(psSolid);
  box->ExtrOut()->SetStyle(psRectangle);
  box->Pointer()->SetDraw3D(true);
  box->AddArray({7, 1, 9, 3, 5});
  auto* hbox = AddSeries<THorizBoxSeries>(c, QStringLiteral("HBox1"));
  hbox->SetUseCustomValues(true);
  hbox->AddArray({2, 4});
  auto* funnel = AddSeries<TFunnelSeries>(c, QStringLiteral("Funnel1"));
  funnel->SetDifferenceLimit(20);
  funnel->SetAboveColor(clBlue);
  funnel->SetAutoUpdate(false);
  funnel->LinesPen()->SetColor(clGreen);
  funnel->AddSegment(100, 120, QStringLiteral("a"));
  funnel->AddSegment(50, 40, QStringLiteral("b"));
  auto* pyramid = AddSeries<TPyramidSeries>(c, QStringLiteral("Pyramid1"));
  pyramid->SetSizePercent(70);
  pyramid->AddArray({1, 2});
  auto* donut = AddSeries<TDonutSeries>(c, QStringLiteral("Donut1"));
  donut->SetDonutPercent(30);
  donut->Add(4);
  auto* bar3D = AddSeries<TBar3DSeries>(c, QStringLiteral("Bar3D1"));
  bar3D->AddBar(0, 12, 5);
  bar3D->AddBar(1, 5, 12);
  auto* linePoint = AddSeries<TMyPointSeries>(c, QStringLiteral("LinePoint1"));
  linePoint->LinesPen()->SetWidth(3);
  linePoint->LinesPen()->SetColor(clBlack);
  linePoint->Pointer()->SetStyle(psRectangle);
  linePoint->AddXY(1, 2);
  auto* barJoin = AddSeries<TBarJoinSeries>(c, QStringLiteral("BarJoin1"));
  barJoin->JoinPen()->SetColor(clPurple);
  barJoin->AddArray({1, 2});
  auto* bezier = AddSeries<TBezierSeries>(c, QStringLiteral("Bezier1"));
  bezier->SetBezierStyle(bsBezier4);
  bezier->SetNumBezierPoints(10);
  bezier->AddArray({1, 3, 2, 4});
  auto* imageBar = AddSeries<TImageBarSeries>(c, QStringLiteral("ImageBar1"));
  imageBar->SetImageTiled(true);
  imageBar->Add(3);
  auto* imagePoint = AddSeries<TImagePointSeries>(c, QStringLiteral("ImagePoint1"));
  imagePoint->SetImageTransparent(false);
  imagePoint->AddXY(1, 1);
  auto* delta = AddSeries<TDeltaPointSeries>(c, QStringLiteral("Delta1"));
  delta->SetImageStyle(disHands);
  delta->AddArray({5, 7});
  // The fixture's own series come first and are covered by other tests, so the comparison starts
  // at the first series added here.
  const int first = c->SeriesList()->IndexOf(histogram);
  for (bool text : {false, true}) {
    SCOPED_TRACE(text ? "text" : "binary");
    Read(Write(true, text));
    ASSERT_EQ(Target->SeriesCount(), Source->SeriesCount());
    for (int i = first; i < Source->SeriesCount(); ++i) {
      TChartSeries* a = Source->Series(i);
      TChartSeries* b = Target->Series(i);
      ExpectSameProperties(a, b, a->Name());
      ExpectSamePoints(a, b);
      // X and Y alone would miss the extra lists that some of these series hold, such as the error
      // sizes of an error bar. The lists are compared by position, so their number has to match
      // first.
      ASSERT_EQ(a->ValuesList()->Count(), b->ValuesList()->Count()) << a->Name();
      for (int l = 0; l < a->ValuesList()->Count(); ++l)
        for (int k = 0; k < a->Count(); ++k)
          EXPECT_EQ(a->ValuesList()->ValueList(l)->GetValue(k), b->ValuesList()->ValueList(l)->GetValue(k))
              << a->Name() << " " << a->ValuesList()->ValueList(l)->Name();
    }
    // Delta1 was added last, so it is the last series of the target too.
    auto* readDelta = qobject_cast<TDeltaPointSeries*>(Target->Series(Target->SeriesCount() - 1));
    ASSERT_NE(readDelta, nullptr);
    EXPECT_EQ(readDelta->ImageStyle(), disHands);
    // Compares the pixels of the picture, so the image belonging to the chosen style has to be in
    // place after the load, and not only the style value.
    EXPECT_EQ(readDelta->GreaterImage()->Bitmap()->ToImage(), delta->GreaterImage()->Bitmap()->ToImage());
  }
}

// Candles keep their four prices and their settings; calculated financial series read
// back with their functions and calculate the same points.
TEST_F(JovStore, FinancialSeriesReadBackWithPricesAndIndicators) {
  TChart* c = Source.get();
  // Drops the fixture's series so that the candles become series 0 and the three calculated series
  // 1 to 3.
  c->FreeAllSeries();
  auto* candles = AddSeries<TCandleSeries>(c, QStringLiteral("Prices"));
  // The four prices vary with different periods, so that lists exchanged by mistake would differ.
  // For i = 4 they are 10, 16, 8 and 15: the high stays at or above open and close, and the low
  // below them.
  for (int i = 0; i < 30; ++i) candles->AddCandle(40000 + i, 10 + i % 4, 15 + i % 3, 8 - i % 2, 11 + i % 5);
  candles->SetCandleStyle(csCandleBar);
  candles->SetCandleWidth(7);
  candles->SetUpCloseColor(clBlue);
  candles->SetShowOpenTick(false);
  const auto calculated = [&](TChartSeries* Series, const QMetaObject* Function) {
    TJovFunction* f = AttachNewFunction(Series, Function);
    Series->SetDataSource(candles);
    return f;
  };
  static_cast<TRSIFunction*>(calculated(AddSeries<TLineSeries>(c, QStringLiteral("Rsi")),
                                        &TRSIFunction::staticMetaObject))
      ->SetStyle(rsiClose);
  // Weekly is just the name of the series. The period set on the function is ocMonth, and that is
  // what has to come back.
  static_cast<TCompressFunction*>(calculated(AddSeries<TCandleSeries>(c, QStringLiteral("Weekly")),
                                             &TCompressFunction::staticMetaObject))
      ->SetCompress(ocMonth);
  static_cast<TBollingerFunction*>(calculated(AddSeries<TLineSeries>(c, QStringLiteral("Bands")),
                                              &TBollingerFunction::staticMetaObject))
      ->SetDeviation(1.5);
  for (bool text : {false, true}) {
    SCOPED_TRACE(text ? "text" : "binary");
    Read(Write(true, text));
    ASSERT_EQ(Target->SeriesCount(), 4);
    auto* read = qobject_cast<TCandleSeries*>(Target->Series(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CandleStyle(), csCandleBar);
    EXPECT_EQ(read->CandleWidth(), 7);
    EXPECT_EQ(read->UpCloseColor(), clBlue);
    EXPECT_FALSE(read->ShowOpenTick());
    ASSERT_EQ(read->Count(), 30);
    for (int i = 0; i < 30; ++i) {
      EXPECT_EQ(read->OpenValues()->GetValue(i), candles->OpenValues()->GetValue(i));
      EXPECT_EQ(read->HighValues()->GetValue(i), candles->HighValues()->GetValue(i));
      EXPECT_EQ(read->LowValues()->GetValue(i), candles->LowValues()->GetValue(i));
    }
    // The calculated series are compared after ReloadData, so they depend on the candles read into
    // the target and on the function settings together.
    for (int i = 1; i < 4; ++i) {
      TChartSeries* a = Source->Series(i);
      TChartSeries* b = Target->Series(i);
      ASSERT_NE(b->FunctionType(), nullptr) << a->Name();
      EXPECT_EQ(b->FunctionType()->metaObject(), a->FunctionType()->metaObject());
      ExpectSameProperties(a->FunctionType(), b->FunctionType(), a->Name() + QStringLiteral(".Function"));
      b->ReloadData();
      ExpectSamePoints(a, b);
    }
  }
}

// The seeds of the chart file fuzz target: run with PLOTVANE_FUZZ_SEEDS_OUT set to
// tests/data/fuzz-seeds/ChartFile_fuzz to write them again.
TEST_F(JovStore, FuzzSeeds) {
  // An unset variable and one set to an empty text both give an empty string here, and the test is
  // then skipped without touching the disk.
  const QString out = qEnvironmentVariable("PLOTVANE_FUZZ_SEEDS_OUT");
  if (out.isEmpty()) GTEST_SKIP() << "PLOTVANE_FUZZ_SEEDS_OUT not set";
  // Small charts keep the fuzzer fast: the fixture chart without its long series.
  Source->Series(3)->Clear();
  // These blocks and the files below are made after the long series has been emptied, so each of
  // them is small. The series stays in the chart without points and still gets its block.
  TMemoryStream blocks;
  for (int i = 0; i < Source->SeriesCount(); ++i) Source->Series(i)->WritePointData(&blocks);
  const std::vector<std::pair<const char*, QByteArray>> seeds = {
      {"binary-data.jov", Write(true, false)},
      {"binary-nodata.jov", Write(false, false)},
      {"text-data.jov", Write(true, true)},
      {"trailing-blocks.jov", Write(false, false) + BytesOf(blocks)},
      {"text-small.jov", "object TChart\n  object S1: TLineSeries\n    Title = 'a'\n  end\nend\n"},
  };
  QDir().mkpath(out);
  // Existing seeds of the same name are replaced, since the file is opened with Truncate. The
  // directory has to exist before the first open, which is why it is made just above.
  for (const auto& [name, bytes] : seeds) {
    QFile f(QDir(out).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
}

// The chart tools of the series layer are stored with the chart and read back with
// their settings, the series and axes they name, and the lines they hold.
TEST_F(JovStore, ChartToolsReadBackWithTheirSettings) {
  TChart* c = Source.get();
  TChartSeries* bar = c->Series(1);
  // Names the tool and puts it into the chart. The tools that work on an axis further down do
  // without this and are given an axis instead.
  auto add = [c](TJovCustomTool* Tool, const char* Name) {
    Tool->SetName(QString::fromLatin1(Name));
    Tool->SetParentChart(c);
  };
  auto* cursor = new TCursorTool(c);
  add(cursor, "Cursor1");
  cursor->SetSeries(bar);
  cursor->SetStyle(cssVertical);
  cursor->SetSnap(true);
  cursor->Pen()->SetColor(clRed);
  auto* nearest = new TNearestTool(c);
  add(nearest, "Nearest1");
  nearest->SetSize(7);
  nearest->SetStyle(hsDiamond);
  // Back to the plain pen from the tool's own start (dotted white): still stored.
  nearest->Pen()->SetStyle(psSolid);
  nearest->Pen()->SetColor(clBlack);
  auto* lines = new TDrawLineTool(c);
  add(lines, "Lines1");
  // One line gets settings of its own and a second is left at its defaults. Both have to come
  // back, so a line with nothing changed must not be dropped from the file.
  auto* l = static_cast<TDrawLine*>(lines->Lines()->Add());
  l->SetX0(1.25);
  l->SetY1(-3);
  l->SetStyle(dlVertParallel);
  lines->Lines()->Add();
  auto* note = new TAnnotationTool(c);
  add(note, "Note1");
  // The text holds a carriage return, which the text form has to store without breaking its own
  // line structure.
  note->SetText(QStringLiteral("two") + QChar(13) + QStringLiteral("lines"));
  note->SetPosition(ppRightBottom);
  note->Callout()->SetXPosition(40);
  note->Callout()->SetVisible(true);
  note->Shape()->SetColor(clYellow);
  auto* page = new TPageNumTool(c);
  add(page, "Page1");
  page->SetFormat(QStringLiteral("%d / %d"));
  auto* band = new TColorBandTool(c);
  band->SetName(QStringLiteral("Band1"));
  band->SetAxis(c->LeftAxis());
  band->SetStartValue(10);
  band->SetEndValue(20.5);
  band->SetTransparency(40);
  band->Gradient()->SetVisible(true);
  auto* cline = new TColorLineTool(c);
  cline->SetName(QStringLiteral("Line1Tool"));
  cline->SetAxis(c->BottomAxis());
  cline->SetValue(3.5);
  cline->SetDrawBehind(true);
  // Grid1 is given an axis but no parent chart, yet it is looked up among the target's tools
  // below. With the chart as owner, naming one of its axes has to be enough to be stored with the
  // chart.
  auto* grid = new TGridBandTool(c);
  grid->SetName(QStringLiteral("Grid1"));
  grid->SetAxis(c->RightAxis());
  grid->Band1()->SetColor(clSilver);
  grid->Band2()->SetTransparency(30);
  auto* arrows = new TAxisArrowTool(c);
  arrows->SetName(QStringLiteral("Arrows1"));
  arrows->SetAxis(c->TopAxis());
  arrows->SetScrollPercent(25);
  auto* rotate = new TRotateTool(c);
  add(rotate, "Rotate1");
  rotate->SetButton(mbRight);
  rotate->Pen()->SetVisible(true);
  rotate->Pen()->SetMode(pmCopy);
  auto* tips = new TMarksTipTool(c);
  add(tips, "Tips1");
  tips->SetStyle(smsValue);
  tips->SetMouseAction(mtmClick);
  auto* anim = new TSeriesAnimationTool(c);
  add(anim, "Anim1");
  anim->SetSteps(12);
  anim->SetSeries(bar);
  auto* drag = new TDragPointTool(c);
  add(drag, "Drag1");
  drag->SetDragStyle(dsY);

  for (bool text : {false, true}) {
    SCOPED_TRACE(text ? "text" : "binary");
    Read(Write(true, text));
    ASSERT_EQ(Target->Tools()->Count(), Source->Tools()->Count());
    for (int i = 0; i < Source->Tools()->Count(); ++i) {
      TJovCustomTool* a = Source->Tools()->Items(i);
      TJovCustomTool* b = Target->Tools()->Items(i);
      // ExpectSameProperties leaves out the name of the object it is given, so the names are
      // compared here.
      EXPECT_EQ(b->Name(), a->Name());
      EXPECT_EQ(b->ParentChart(), Target.get());
      ExpectSameProperties(a, b, a->Name());
    }
    // Finds a tool by name because the fixture's two tools come first in the list, which makes
    // positions awkward to rely on. It returns null when nothing matches, so callers check the
    // result of their cast.
    auto tool = [this](const char* Name) -> TJovCustomTool* {
      for (int i = 0; i < Target->Tools()->Count(); ++i)
        if (Target->Tools()->Items(i)->Name() == QLatin1String(Name)) return Target->Tools()->Items(i);
      return nullptr;
    };
    auto* lt = qobject_cast<TDrawLineTool*>(tool("Lines1"));
    ASSERT_NE(lt, nullptr);
    ASSERT_EQ(lt->Lines()->Count(), 2);
    EXPECT_EQ(lt->Lines()->Items(0)->X0(), 1.25);
    EXPECT_EQ(lt->Lines()->Items(0)->Style(), dlVertParallel);
    auto* ct = qobject_cast<TCursorTool*>(tool("Cursor1"));
    ASSERT_NE(ct, nullptr);
    EXPECT_EQ(ct->Series(), Target->Series(1));
    auto* gt = qobject_cast<TGridBandTool*>(tool("Grid1"));
    ASSERT_NE(gt, nullptr);
    EXPECT_EQ(gt->Axis(), Target->RightAxis());
    // Properties alone do not show that the tool is working. The handler on the axis does: a tool
    // that has been read back must have connected itself to the axis of the target.
    EXPECT_TRUE(bool(Target->RightAxis()->BeforeDrawGrid));
    auto* nt = qobject_cast<TNearestTool*>(tool("Nearest1"));
    ASSERT_NE(nt, nullptr);
    EXPECT_EQ(nt->Pen()->Style(), psSolid);
    EXPECT_EQ(nt->Pen()->Color(), clBlack);
    auto* pt = qobject_cast<TPageNumTool*>(tool("Page1"));
    ASSERT_NE(pt, nullptr);
    EXPECT_EQ(pt->Format(), "%d / %d");
  }
}

// ---- A read that fails keeps the chart; pictures travel; enumerations stay in range ----

TEST_F(JovStore, AChartThatFailsToReadKeepsWhatItHad) {
  Target->Title()->Text()->SetText(QStringLiteral("Kept"));
  auto* ownAxis = static_cast<TChartAxis*>(Target->CustomAxes()->Add());
  ownAxis->SetPositionPercent(20);
  ownAxis->SetMinimum(-7);
  Target->Series(0)->SetCustomVertAxis(ownAxis);
  // A QPointer becomes null when its object is deleted. The checks can therefore tell an object
  // that was kept from one that was deleted and replaced, and the end of the test can ask whether
  // it is gone.
  QPointer<TChartSeries> old = Target->Series(0);
  QPointer<TJovCustomTool> oldTool = Target->Tools()->Items(0);
  const int owned = Target->ComponentCount();
  const QByteArray binary = Write(true, false);
  const QByteArray text = Write(true, true);
  // The last series has to be present by name, since one of the cuts below is measured from it. A
  // result of -1 would move that cut to the start of the file.
  ASSERT_GT(binary.indexOf("HBar1"), 0);
  // the text form converts whole, then a property of the last series is refused
  QByteArray badText = text;
  const qsizetype last = badText.indexOf("object HBar1");
  ASSERT_GT(last, 0);
  // Inserts the unknown property right after the line that opens the last series, so the settings,
  // series and tools before it have already been read when the refusal comes.
  badText.insert(badText.indexOf('\n', last) + 1, "    NoSuchProperty = 1\n");
  struct Case {
    const char* What;
    QByteArray Bytes;
  };
  // The cuts fall at different depths, from a quarter of the file to one missing byte at its end.
  // The cases run on the same Target, so what it had must survive several failures in a row.
  const std::vector<Case> cases = {
      {"binary, cut at a quarter", binary.left(binary.size() / 4)},
      {"binary, cut half way", binary.left(binary.size() / 2)},
      {"binary, cut inside the last series", binary.left(binary.indexOf("HBar1") + 20)},
      {"binary, cut before the last list end", binary.left(binary.size() - 1)},
      {"text, refused in the last series", badText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The callback refuses each fault, which is what makes the unknown property in the text case
    // an error. The cut files end in an error of the stream itself.
    EXPECT_THROW(Read(c.Bytes, [](const QString&) { return false; }), Exception);
    ASSERT_EQ(Target->SeriesCount(), 1);
    EXPECT_EQ(Target->Series(0), old.data());
    EXPECT_EQ(old->Name(), QStringLiteral("Old"));
    ASSERT_EQ(old->Count(), 1);
    EXPECT_EQ(old->YValues()->GetValue(0), 99);
    ASSERT_EQ(Target->Tools()->Count(), 1);
    EXPECT_EQ(Target->Tools()->Items(0), oldTool.data());
    EXPECT_EQ(oldTool->Name(), QStringLiteral("OldTool"));
    EXPECT_EQ(oldTool->ParentChart(), Target.get());
    // the chart's own settings that the file had begun to change
    EXPECT_EQ(Target->Title()->Text()->Text(), QStringLiteral("Kept\n"));
    EXPECT_EQ(Target->Chart3DPercent(), 15);
    EXPECT_TRUE(Target->LeftAxis()->Automatic());
    ASSERT_EQ(Target->CustomAxes()->Count(), 1);
    EXPECT_EQ(Target->CustomAxes()->Items(0)->PositionPercent(), 20);
    EXPECT_EQ(Target->CustomAxes()->Items(0)->Minimum(), -7);
    // Restoring the axes is not enough if they are new objects: the series has to refer to the
    // axis that is in the collection now.
    EXPECT_EQ(old->CustomVertAxis(), Target->CustomAxes()->Items(0)) << "the series keeps its axis";
    EXPECT_TRUE(Target->View3D());
    EXPECT_EQ(Target->Name(), QStringLiteral("Target"));
    EXPECT_TRUE(Target->AutoRepaint());
    // Series and tools are owned by the chart, so objects left over from a failed load would raise
    // this count even if they appeared in no list.
    EXPECT_EQ(Target->ComponentCount(), owned) << "what the read made is gone";
  }
  // the whole file still reads, and only then does what the chart had go
  Read(binary);
  EXPECT_EQ(Target->SeriesCount(), Source->SeriesCount());
  EXPECT_EQ(Target->Series(0)->Name(), QStringLiteral("Line1"));
  // After a complete load the old series and tool are deleted, not merely taken out of the chart's
  // lists.
  EXPECT_TRUE(old.isNull());
  EXPECT_TRUE(oldTool.isNull());
  EXPECT_EQ(Target->Chart3DPercent(), 30);
}

namespace {

// A picture of Width x Height whose pixels all differ, of the given kind.
void SetPicture(TPicture* Picture, int Width, int Height, bool Png) {
  QImage image(Width, Height, QImage::Format_RGB32);
  // The factors keep each channel within 0 to 255 for the sizes used here. The widest picture
  // reaches x = 5 with red 200, and the tallest y = 3 with green 180. A much larger picture would
  // wrap around and repeat values.
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) image.setPixel(x, y, qRgb(40 * x, 60 * y, 200 - 10 * (x + y)));
  TBitmap bitmap;
  bitmap.SetImage(image);
  if (Png) {
    TPNGImage png;
    png.Assign(&bitmap);
    Picture->SetGraphic(&png);
  } else {
    Picture->SetGraphic(&bitmap);
  }
}

// Compares the kind of graphic as well as its pixels, so a PNG that came back as a bitmap would
// fail. Both images are brought to one pixel format first, because a difference in storage alone
// is no difference in the picture.
void ExpectSamePicture(TPicture* Expected, TPicture* Got, const char* Where) {
  SCOPED_TRACE(Where);
  ASSERT_NE(Got, nullptr);
  ASSERT_NE(Got->Graphic(), nullptr) << "no picture read back";
  EXPECT_STREQ(Got->Graphic()->metaObject()->className(), Expected->Graphic()->metaObject()->className());
  EXPECT_EQ(Got->Graphic()->ToImage().convertToFormat(QImage::Format_RGB32),
            Expected->Graphic()->ToImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace

TEST_F(JovStore, PicturesTravelWithTheChartInBothForms) {
  TChart* c = Source.get();
  auto* imageBar = AddSeries<TImageBarSeries>(c, QStringLiteral("ImageBar1"));
  imageBar->Add(4);
  // The six pictures differ in size, so one that landed in the wrong place would not compare
  // equal. PNG and bitmap are mixed to cover both kinds.
  SetPicture(imageBar->Image(), 3, 2, true);
  SetPicture(c->BackImage(), 4, 3, false);
  SetPicture(c->Title()->Brush()->Image(), 2, 2, false);
  SetPicture(c->Walls()->Back()->Brush()->Image(), 5, 1, true);
  auto* bar = qobject_cast<TBarSeries*>(c->Series(1));
  ASSERT_NE(bar, nullptr);
  SetPicture(bar->Brush()->Image(), 1, 4, false);
  auto* imageTool = new TChartImageTool(c);
  imageTool->SetName(QStringLiteral("ImageTool1"));
  imageTool->SetParentChart(c);
  SetPicture(imageTool->Picture(), 6, 2, true);

  for (bool text : {false, true}) {
    SCOPED_TRACE(text ? "text" : "binary");
    // Written without points, which shows that pictures are stored as settings and do not depend
    // on the point data.
    const QByteArray bytes = Write(false, text);
    if (text) EXPECT_TRUE(bytes.contains("Image.Data = {")) << "a binary property of its own";
    Read(bytes);
    auto* readBar = qobject_cast<TImageBarSeries*>(Target->Series(Target->SeriesCount() - 1));
    ASSERT_NE(readBar, nullptr);
    ExpectSamePicture(imageBar->Image(), readBar->Image(), "image bar");
    ExpectSamePicture(c->BackImage(), Target->BackImage(), "back image");
    ExpectSamePicture(c->Title()->Brush()->Image(), Target->Title()->Brush()->Image(), "title brush");
    ExpectSamePicture(c->Walls()->Back()->Brush()->Image(), Target->Walls()->Back()->Brush()->Image(),
                      "wall brush");
    auto* readBrushBar = qobject_cast<TBarSeries*>(Target->Series(1));
    ASSERT_NE(readBrushBar, nullptr);
    ExpectSamePicture(bar->Brush()->Image(), readBrushBar->Brush()->Image(), "series brush");
    // Only one image tool was added, so the search by type finds that one, wherever it stands in
    // the list.
    TChartImageTool* readTool = nullptr;
    for (int i = 0; i < Target->Tools()->Count(); ++i)
      if (auto* t = qobject_cast<TChartImageTool*>(Target->Tools()->Items(i))) readTool = t;
    ASSERT_NE(readTool, nullptr);
    ExpectSamePicture(imageTool->Picture(), readTool->Picture(), "image tool");
    // a brush without a picture stays without one
    EXPECT_TRUE(Target->Legend()->Brush()->Image()->Empty());
  }
}

TEST_F(JovStore, APictureOfAnUnknownKindIsRefusedAndLosesNothing) {
  SetPicture(Source->BackImage(), 2, 2, false);
  QByteArray bytes = Write(false, false);
  const qsizetype at = bytes.indexOf("TBitmap");
  ASSERT_GT(at, 0);
  // Both names have seven letters, so the lengths stored in the binary form stay right and the
  // only thing wrong is the name of the kind.
  bytes.replace(at, 7, "TBogus1");
  try {
    // No callback is given, yet this is an error and not a skipped fault: a picture of an unknown
    // kind stops the load and the chart keeps what it had.
    Read(bytes);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& E) {
    EXPECT_TRUE(E.Message().contains(QStringLiteral("Unknown picture format: TBogus1"))) << E.Message();
  }
  EXPECT_EQ(Target->Series(0)->Name(), QStringLiteral("Old"));
  EXPECT_TRUE(Target->BackImage()->Empty());
}

TEST_F(JovStore, AnEnumerationValueOutOfRangeIsRefused) {
  // the cursor tool's Style has three values; none of these is one of them
  for (const char* value : {"3", "-1", "2147483647", "4294967296", "cssNone"}) {
    SCOPED_TRACE(value);
    const QByteArray text = QByteArray(
                                "object TChart\n"
                                "  object Cursor1: TCursorTool\n"
                                "    Style = ") +
                            value +
                            "\n"
                            "  end\n"
                            "end\n";
    QStringList seen;
    Read(text, [&](const QString& Message) {
      seen << Message;
      return true;
    });
    EXPECT_EQ(seen, QStringList{QStringLiteral("Invalid property value")});
    // Skipping the bad value does not drop the tool. The cursor is built and replaces OldTool as
    // the chart's single tool.
    ASSERT_EQ(Target->Tools()->Count(), 1);
    auto* cursor = qobject_cast<TCursorTool*>(Target->Tools()->Items(0));
    ASSERT_NE(cursor, nullptr);
    const int style = static_cast<int>(cursor->Style());
    EXPECT_EQ(style, static_cast<int>(cssBoth)) << "the default stays";
    EXPECT_THROW(Read(text, [](const QString&) { return false; }), EReadError);
  }
}

}  // namespace

#include "JovStore_test.moc"
