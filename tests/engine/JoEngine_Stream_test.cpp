// The point block of a series: its layout field by field, the flags that decide which
// fields it holds (over every point, however many), the "Data" property in component
// streams, and damaged blocks, which are refused without touching the series.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Classes.h"
#include "JoEngine.h"
#include "TestUtil.h"

namespace {

// The bytes are copied into the array before the stream dies at return, so a caller compares the
// exact block, length included, and may keep it.
QByteArray BlockOf(TChartSeries& S) {
  TMemoryStream m;
  S.WritePointData(&m);
  return QByteArray(static_cast<const char*>(m.Memory()), qsizetype(m.Size()));
}

// WriteBuffer leaves the position behind the last byte, hence the rewind: without it ReadPointData
// would find nothing to read and a good block would look like an empty one.
void ReadBlock(TChartSeries& S, const QByteArray& Block) {
  TMemoryStream m;
  m.WriteBuffer(Block.constData(), Block.size());
  m.SetPosition(0);
  S.ReadPointData(&m);
}

// Copies the raw memory of the value, so the type of the argument decides the field width:
// Bytes(5.0) gives the eight bytes of a double, while Bytes(5) would give an int and shift the
// fields after it.
template <typename T>
QByteArray Bytes(T V) {
  QByteArray b(sizeof(T), Qt::Uninitialized);
  std::memcpy(b.data(), &V, sizeof(T));
  return b;
}

// One flag byte and a four-byte count, five bytes in all. The int32_t parameter fixes the width of
// the count whatever literal is passed.
QByteArray Head(Byte Flags, std::int32_t N) { return QByteArray(1, char(Flags)) + Bytes(N); }

// Only the first Count entries are points; storage past them may be spare capacity.
std::vector<double> ListOf(const TChartValueList* L) {
  return std::vector<double>(L->Value.begin(), L->Value.begin() + L->Count);
}

TEST(SeriesPointData, PlainValuesAreMainValuesOnly) {
  TChartSeries s(nullptr);
  s.Add(5);
  s.Add(7);
  s.Add(9);
  const QByteArray block = BlockOf(s);
  // Five head bytes and three doubles, 29 bytes. The X values 0, 1, 2 equal the point indexes, so
  // they are left out and no flag is set; the reader rebuilds them from the indexes.
  EXPECT_EQ(block, Head(0, 3) + Bytes(5.0) + Bytes(7.0) + Bytes(9.0));
  TChartSeries r(nullptr);
  ReadBlock(r, block);
  EXPECT_EQ(ListOf(r.XValues()), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(ListOf(r.YValues()), (std::vector<double>{5, 7, 9}));
  // A fresh series that reads no points reports false here, so it is the block that switches
  // manual data on.
  EXPECT_TRUE(r.ManualData());
}

TEST(SeriesPointData, LabelsColoursAndPositionsAddTheirFields) {
  TChartSeries s(nullptr);
  s.Add(5, QStringLiteral("a"));
  s.Add(7, QStringLiteral("b"));
  // A label is a length byte followed by its text. The literal is split after the length because a
  // hex escape swallows the hex digits that follow: joined, "\x01a" would be the single byte 0x1A.
  EXPECT_EQ(BlockOf(s), Head(sdfLabels, 2) + Bytes(5.0) +
                            "\x01"
                            "a" +
                            Bytes(7.0) +
                            "\x01"
                            "b");

  TChartSeries x(nullptr);
  x.AddXY(1, 5);
  x.AddXY(2, 7, QString(), clNone);
  // Flags hold for the whole block, not for a point. Only the second point has a colour of its
  // own, yet the first writes clDefault as well, so that the records keep the same fields.
  EXPECT_EQ(BlockOf(x), Head(sdfXValues | sdfColors, 2) + Bytes(1.0) + Bytes(5.0) + Bytes(clDefault.Value) +
                            Bytes(2.0) + Bytes(7.0) + Bytes(clNone.Value));
  TChartSeries r(nullptr);
  ReadBlock(r, BlockOf(x));
  EXPECT_EQ(ListOf(r.XValues()), (std::vector<double>{1, 2}));
  EXPECT_FALSE(r.IsNull(0));
  // A null point has no flag of its own; the colour clNone carries that state through the block.
  EXPECT_TRUE(r.IsNull(1));
}

TEST(SeriesPointData, HorizontalSeriesWritesPositionFirstAndReadsBack) {
  TChartSeries h(nullptr);
  h.SetHorizontalValues();
  h.AddXY(10, 1);
  h.AddXY(20, 2);
  const QByteArray block = BlockOf(h);
  // For a horizontal series the position is Y: AddXY(10, 1) is written as 1.0, then 10.0. The
  // positions 1 and 2 differ from the indexes 0 and 1, which is why they are stored.
  EXPECT_EQ(block, Head(sdfXValues, 2) + Bytes(1.0) + Bytes(10.0) + Bytes(2.0) + Bytes(20.0));
  TChartSeries r(nullptr);
  // The block does not say which way the series lies, so the reader must be turned before reading;
  // otherwise 1 and 2 would land in the X values.
  r.SetHorizontalValues();
  ReadBlock(r, block);
  EXPECT_EQ(ListOf(r.XValues()), (std::vector<double>{10, 20}));
  EXPECT_EQ(ListOf(r.YValues()), (std::vector<double>{1, 2}));
}

TEST(SeriesPointData, ExtraListsFollowTheLabelAndPrecedeTheMarkPosition) {
  TChartSeries s(nullptr);
  // Naming the series as owner is enough to make the list part of its points. TempValue has to be
  // set before Add, which takes it as the new point's value in this list.
  auto* open = new TChartValueList(&s, QStringLiteral("Open"));
  open->TempValue = 3;
  s.Add(5, QStringLiteral("a"));
  TSeriesMarkPosition* p = s.Marks()->Positions()->EnsurePosition(0);
  p->Custom = true;
  p->Width = 7;
  TMemoryStream mark;
  WriteMarkPositionRecord(&mark, *p);
  // The mark bytes come from the library's own writer, so this fixes the place of the mark record
  // within the point, not its inner layout.
  EXPECT_EQ(BlockOf(s), Head(sdfLabels | sdfMarkPositions, 1) + Bytes(5.0) +
                            "\x01"
                            "a" +
                            Bytes(3.0) +
                            QByteArray(static_cast<const char*>(mark.Memory()), MarkPositionRecordSize));
  TChartSeries r(nullptr);
  // The head neither counts nor names extra lists, so the reader needs the same lists before it
  // reads. Without this one the 3.0 would be taken as the start of the mark record.
  auto* ropen = new TChartValueList(&r, QStringLiteral("Open"));
  ReadBlock(r, BlockOf(s));
  EXPECT_EQ(ListOf(ropen), (std::vector<double>{3}));
  ASSERT_NE(r.Marks()->Positions()->GetPosition(0), nullptr);
  EXPECT_TRUE(r.Marks()->Positions()->GetPosition(0)->Custom);
  EXPECT_EQ(r.Marks()->Positions()->GetPosition(0)->Width, 7);
}

// Saving never loses a label, a colour or a position that only a late point has.
TEST(SeriesPointData, FlagsLookAtEveryPoint) {
  struct Case {
    const char* What;
    Byte Flag;
    std::function<void(TChartSeries&)> Mark;
  };
  const std::vector<Case> cases = {
      {"label at 200", sdfLabels, [](TChartSeries& s) { s.SetLabel(200, QStringLiteral("late")); }},
      {"colour at 20000", sdfColors, [](TChartSeries& s) { s.SetValueColor(20000, clRed); }},
      {"series colour on a coloured series", sdfColors,
       [](TChartSeries& s) {
         // With a colour for each point, a point explicitly set to the series colour differs from
         // its automatic one, so equality with SeriesColor must not count as "nothing to save".
         s.SetColorEachPoint(true);
         s.SetValueColor(3, s.SeriesColor());
       }},
      {"X at 15000", sdfXValues, [](TChartSeries& s) { s.SetXValue(15000, 15000.5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TChartSeries s(nullptr);
    s.SetSeriesColor(clBlue);
    s.BeginBatch();
    // Value i goes to index i, so X equals the index throughout and no field is needed yet. The
    // last index is 20000, the one the colour case changes.
    for (int i = 0; i < 20001; ++i) s.Add(i);
    s.EndBatch();
    // The zero before Mark proves that the flag found afterwards comes from the one changed point.
    EXPECT_EQ(SeriesDataFlags(&s), 0);
    c.Mark(s);
    EXPECT_EQ(SeriesDataFlags(&s), c.Flag);
    TChartSeries r(nullptr);
    // Series colour and colour-each-point are not part of the block; they are set by hand so that
    // points without a stored colour resolve alike on both sides.
    r.SetSeriesColor(clBlue);
    r.SetColorEachPoint(s.ColorEachPoint());
    ReadBlock(r, BlockOf(s));
    ASSERT_EQ(r.Count(), s.Count());
    EXPECT_EQ(r.GetLabel(200), s.GetLabel(200));
    EXPECT_EQ(r.ValueColor(20000), s.ValueColor(20000));
    EXPECT_EQ(r.ValueColor(3), s.ValueColor(3));
    EXPECT_EQ(r.XValues()->GetValue(15000), s.XValues()->GetValue(15000));
  }
}

TEST(SeriesPointData, LongLabelsAreCutAtACharacterAndForeignTextIsReadAsAnsi) {
  TChartSeries s(nullptr);
  // In UTF-8 this takes 254 + 2 + 2 = 258 bytes, more than the 255 a length byte can state.
  const QString longLabel = QString(254, QLatin1Char('x')) + QString::fromUtf8("\u00e9\u00e9");
  s.Add(1, longLabel);
  s.Add(2, QString::fromUtf8("\u65e5\u672c"));
  TChartSeries r(nullptr);
  ReadBlock(r, BlockOf(s));
  EXPECT_EQ(r.GetLabel(0), QString(254, QLatin1Char('x')));  // 254 + 2 bytes would split the é
  EXPECT_EQ(r.GetLabel(1), QString::fromUtf8("\u65e5\u672c"));
  // A label written by the original platform: one ANSI byte per character.
  TChartSeries a(nullptr);
  // The final 0xE9 would open a longer UTF-8 sequence that never comes, so the text is not valid
  // UTF-8 and is taken as ANSI.
  ReadBlock(a, Head(sdfLabels, 1) + Bytes(1.0) +
                   "\x04"
                   "caf\xe9");
  EXPECT_EQ(a.GetLabel(0), QString::fromUtf8("caf\u00e9"));
}

TEST(SeriesPointData, DamagedBlocksAreRefusedAndThePointsStay) {
  // Each block breaks one rule: a head of 3 bytes instead of 5, 0x7FFFFFFF points with 8 bytes
  // behind them, a record needing 16 bytes that has 8, a label of length 9 with 3 bytes left. The
  // unknown flag is refused even with zero points.
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"empty", QByteArray()},
      {"short head", Head(0, 1).left(3)},
      {"count beyond the bytes", Head(0, 0x7FFFFFFF) + Bytes(1.0)},
      {"negative count", Head(0, -1)},
      {"unknown flag", Head(0x10, 0)},
      {"record cut short", Head(sdfXValues, 1) + Bytes(1.0)},
      {"label beyond the end", Head(sdfLabels, 1) + Bytes(1.0) +
                                   "\x09"
                                   "abc"},
      {"mark record cut", Head(sdfMarkPositions, 1) + Bytes(1.0) + QByteArray(20, '\0')},
  };
  for (const auto& [what, block] : cases) {
    SCOPED_TRACE(what);
    // The series starts with a labelled point, so a reader that cleared first and failed later
    // would be caught.
    TChartSeries s(nullptr);
    s.Add(42, QStringLiteral("kept"));
    EXPECT_THROW(ReadBlock(s, block), EReadError);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.YValues()->GetValue(0), 42);
    EXPECT_EQ(s.GetLabel(0), QStringLiteral("kept"));
  }
}

TEST(SeriesPointData, RefusedPointsAreSkippedWhileTheirBytesAreRead) {
  TChartSeries r(nullptr);
  // During the callback TempValue holds the value about to be added, and returning false refuses
  // the point. The label "b" of the refused 7 must still be consumed, or the record of 9 would
  // start at the wrong byte. Index 1 then belongs to 9 and "c".
  r.OnBeforeAdd = [](TChartSeries* S) { return S->YValues()->TempValue != 7; };
  ReadBlock(r, Head(sdfLabels, 3) + Bytes(5.0) +
                   "\x01"
                   "a" +
                   Bytes(7.0) +
                   "\x01"
                   "b" +
                   Bytes(9.0) +
                   "\x01"
                   "c");
  EXPECT_EQ(ListOf(r.YValues()), (std::vector<double>{5, 9}));
  EXPECT_EQ(r.GetLabel(1), QStringLiteral("c"));
}

// The "Data" property: stored when forced, or for points of the series' own unless
// suppressed.
TEST(SeriesPointData, DataPropertyFollowsTheStoreFlags) {
  // Stored equals Force || (Manual && !Dont): force wins over both other flags, and suppression
  // matters only for manual data.
  struct Case {
    bool Manual, Force, Dont, Stored;
  };
  for (const Case& c :
       {Case{false, false, false, false}, Case{true, false, false, true}, Case{true, false, true, false},
        Case{false, true, false, true}, Case{true, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.Manual << c.Force << c.Dont);
    TChartSeries s(nullptr);
    s.AddXY(1, 10, QStringLiteral("p"), clRed);
    s.AddXY(3, 30);
    s.SetManualData(c.Manual);
    s.ForceStoreData = c.Force;
    s.DontStoreData = c.Dont;
    TMemoryStream m;
    m.WriteComponent(&s);
    m.SetPosition(0);
    TChartSeries r(nullptr);
    m.ReadComponent(&r);
    // The target is fresh, so no points means that the stream held no "Data" property.
    EXPECT_EQ(r.Count(), c.Stored ? 2 : 0);
    EXPECT_EQ(r.ManualData(), c.Stored);
    if (c.Stored) {
      EXPECT_EQ(ListOf(r.XValues()), (std::vector<double>{1, 3}));
      EXPECT_EQ(r.GetLabel(0), QStringLiteral("p"));
      EXPECT_EQ(r.ValueColor(0), clRed);
    }
  }
}

}  // namespace
