// The delimited-text source: the column rules (header lines, empty lines, short lines,
// multi-character separators, labels, X and named lists), each case read both from
// lines and from a stream; bad columns and field indexes; the line ends; and the text
// the text exporter writes, read back.
#include "JovSeriesTextEd.h"

#include <gtest/gtest.h>

#include <cstring>

#include "BubbleCh.h"
#include "Chart.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "JovStore.h"
#include "Series.h"

namespace {

struct TPointText {
  double X, Y;
  const char* Label;
};

QString Points(TChartSeries* S) {
  QStringList out;
  for (int i = 0; i < S->Count(); ++i)
    out << QStringLiteral("(%1,%2,%3)").arg(S->XValues()->GetValue(i)).arg(S->YValues()->GetValue(i)).arg(S->GetLabel(i));
  return out.join(QLatin1Char(' '));
}

class JovSeriesTextEd : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TPointSeries(nullptr);
    Series->SetParentChart(&Chart);
    Source = new TSeriesTextSource(nullptr);
    Source->SetSeries(Series);
  }
  void TearDown() override {
    delete Source;
    delete Series;
  }
  // Parses Text as lines and as a stream; both must give the same points.
  QString Parse(const QString& Text) {
    TStringList lines;
    lines.SetText(Text);
    Source->ParseLines(&lines);
    const QString fromLines = Points(Series);
    TStringStream stream(Text);
    Source->LoadFromStream(&stream);
    EXPECT_EQ(Points(Series), fromLines) << Text.toStdString();
    return fromLines;
  }
  TChart Chart{nullptr};
  TPointSeries* Series = nullptr;
  TSeriesTextSource* Source = nullptr;
};

}  // namespace

TEST_F(JovSeriesTextEd, ColumnsFeedTheFieldsAsMapped) {
  const struct {
    const char* Text;
    const char* Separator;
    int Header;
    std::vector<std::pair<const char*, int>> Fields;
    const char* Points;
  } cases[] = {
      {"head\n1,2\n\n3,4\n", ",", 1, {{"X", 1}, {"Y", 2}}, "(1,2,) (3,4,)"},
      {"5\n6\n7\n", ",", 0, {{"Y", 1}}, "(0,5,) (1,6,) (2,7,)"},
      {"1,9\n2,8\n", ",", 0, {{"X", 1}, {"NoSuchList", 2}}, "(1,9,) (2,8,)"},
      {"1,9\n2\n", ",", 0, {{"X", 1}, {"Y", 2}}, "(1,9,) (2,2,)"},
      {"a,1\nb,2\n", ",", 0, {{"text", 1}, {"Y", 2}}, "(0,1,a) (1,2,b)"},
      {"x,1\n", ",", 0, {{"TEXT", 1}, {"y", 2}}, "(0,1,x)"},
      {"1; 2,5; 3\n", "; ", 0, {{"X", 1}, {"Y", 3}}, "(1,3,)"},
      {"  7\t 8 \n", "\t", 0, {{"X", 1}, {"Y", 2}}, "(7,8,)"},
      {"1,2,3\n", ",", 0, {{"Y", 9}}, "(0,3,)"},
      {"h1\nh2\n1,2\n", ",", 2, {{"X", 1}, {"Y", 2}}, "(1,2,)"},
      {"1,2\r\n3,4\r5,6\n", ",", 0, {{"X", 1}, {"Y", 2}}, "(1,2,) (3,4,) (5,6,)"},
      {"\xEF\xBB\xBF" "1,2\n", ",", 0, {{"X", 1}, {"Y", 2}}, "(1,2,)"},
      {"1e3,-2.5E-1\n", ",", 0, {{"X", 1}, {"Y", 2}}, "(1000,-0.25,)"},
  };
  const QString itemSeparator = ItemSeparator;
  for (const auto& c : cases) {
    Source->Fields()->Clear();
    for (const auto& f : c.Fields) Source->AddField(QString::fromLatin1(f.first), f.second);
    Source->SetFieldSeparator(QString::fromLatin1(c.Separator));
    Source->SetHeaderLines(c.Header);
    EXPECT_EQ(Parse(QString::fromUtf8(c.Text)), QString::fromLatin1(c.Points)) << c.Text;
  }
  EXPECT_EQ(ItemSeparator, itemSeparator);
}

TEST_F(JovSeriesTextEd, NamedListsAndDateTimesAndTheValueEvent) {
  auto* bubble = new TBubbleSeries(nullptr);
  bubble->SetParentChart(&Chart);
  Source->SetSeries(bubble);
  Source->AddField(QStringLiteral("x"), 1);
  Source->AddField(QStringLiteral("Y"), 2);
  Source->AddField(MsgValueListRadius.toLower(), 3);
  TStringList lines;
  lines.SetText(QStringLiteral("1,2,30\n4,5,60\n"));
  Source->ParseLines(&lines);
  ASSERT_EQ(bubble->Count(), 2);
  EXPECT_EQ(bubble->RadiusValues()->GetValue(1), 60);
  EXPECT_EQ(bubble->XValues()->GetValue(1), 4);

  Source->Fields()->Items(2)->OnGetValue = [](TSeriesTextField*, const QString& Text, double& Value) {
    Value = Text.size();  // a text column turned into a number by the event
  };
  lines.SetText(QStringLiteral("1,2,abc\n"));
  Source->ParseLines(&lines);
  EXPECT_EQ(bubble->RadiusValues()->GetValue(0), 3);

  Source->SetSeries(Series);
  delete bubble;
  Source->Fields()->Clear();
  Series->XValues()->SetDateTime(true);
  Source->AddField(QStringLiteral("X"), 1);
  Source->AddField(QStringLiteral("Y"), 2);
  const QString when = DateTimeToStr(EncodeDate(2024, 2, 29));
  lines.SetText(when + QStringLiteral(",3\n"));
  Source->ParseLines(&lines);
  ASSERT_EQ(Series->Count(), 1);
  EXPECT_EQ(Series->XValues()->GetValue(0), double(EncodeDate(2024, 2, 29)));
}

TEST_F(JovSeriesTextEd, ANonNumberIsTheConversionErrorAfterTheLinesBeforeIt) {
  Source->AddField(QStringLiteral("X"), 1);
  Source->AddField(QStringLiteral("Y"), 2);
  for (const char* bad : {"abc", "1.2.3", "1e", "--1", "1;2", "nan", "inf", "0x10", "1e999"}) {
    const QString text = QStringLiteral("1,2\n3,4\n5,%1\n7,8\n").arg(QString::fromLatin1(bad));
    TStringStream stream(text);
    try {
      Source->LoadFromStream(&stream);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const EConvertError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromLatin1(bad))) << e.Message().toStdString();
    }
    EXPECT_EQ(Points(Series), QStringLiteral("(1,2,) (3,4,)")) << bad;
  }
}

TEST_F(JovSeriesTextEd, TheDecimalSeparatorIsTheLocalesOne) {
  const TFormatSettings saved = FormatSettings;
  FormatSettings.DecimalSeparator = QLatin1Char(',');
  Source->AddField(QStringLiteral("X"), 1);
  Source->AddField(QStringLiteral("Y"), 2);
  Source->SetFieldSeparator(QStringLiteral(";"));
  const QString points = Parse(QStringLiteral("1,5;2,25\n"));
  FormatSettings = saved;
  EXPECT_EQ(points, QStringLiteral("(1.5,2.25,)"));
}

TEST_F(JovSeriesTextEd, FieldIndexesBelowOneAreRefusedWhenSet) {
  for (int bad : {0, -1}) {
    try {
      Source->AddField(QStringLiteral("Y"), bad);
      ADD_FAILURE() << bad;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), MsgTextFieldIndexInvalid);
    }
  }
  EXPECT_EQ(Source->Fields()->Count(), 0);
  TSeriesTextField* f = Source->AddField(QStringLiteral("Y"), 2);
  EXPECT_THROW(f->SetFieldIndex(0), Exception);
  EXPECT_EQ(f->FieldIndex(), 2);
}

TEST_F(JovSeriesTextEd, FieldsAreCopiedAndTheSourceDescribesItself) {
  Source->AddField(QStringLiteral("X"), 3);
  TSeriesTextSource other(nullptr);
  other.SetFields(Source->Fields());
  ASSERT_EQ(other.Fields()->Count(), 1);
  EXPECT_EQ(other.Fields()->Items(0)->FieldIndex(), 3);
  EXPECT_EQ(other.Fields()->Items(0)->FieldName(), QStringLiteral("X"));
  EXPECT_EQ(Source->SourceDescription(), MsgTextFileSource);
  EXPECT_EQ(Source->EditorClass(), QStringLiteral("TSeriesTextEditor"));
  EXPECT_TRUE(SeriesSourceClasses()->contains(&TSeriesTextSource::staticMetaObject));
  EXPECT_EQ(GetClass(QStringLiteral("TSeriesTextSource")), &TSeriesTextSource::staticMetaObject);
}

TEST_F(JovSeriesTextEd, ALineLongerThanTheReadBufferIsOneLine) {
  Source->AddField(MsgText, 1);
  Source->AddField(QStringLiteral("Y"), 2);
  const QString label(3 * 1024 * 1024, QLatin1Char('a'));
  TStringStream stream(label + QStringLiteral(",5\r\n") + QStringLiteral("b,6"));
  Source->LoadFromStream(&stream);
  ASSERT_EQ(Series->Count(), 2);
  EXPECT_EQ(Series->GetLabel(0), label);
  EXPECT_EQ(Series->YValues()->GetValue(1), 6);
}

namespace {

// Count bytes of one letter with no line end, made as they are read: a line of any
// length without the memory to hold it.
class TEndlessLine : public TStream {
 public:
  explicit TEndlessLine(Int64 Count) : FCount(Count) {}
  Int64 Read(void* Buffer, Int64 Count) override {
    const Int64 n = std::max<Int64>(0, std::min(Count, FCount - FPos));
    std::memset(Buffer, 'a', size_t(n));
    FPos += n;
    return n;
  }
  Int64 Write(const void*, Int64) override { return 0; }
  Int64 Seek(Int64 Offset, Word Origin) override {
    FPos = Origin == soFromBeginning ? Offset : Origin == soFromCurrent ? FPos + Offset : FCount + Offset;
    return FPos;
  }
  Int64 FPos = 0;

 private:
  Int64 FCount;
};

}  // namespace

TEST_F(JovSeriesTextEd, ALineBeyondTheLimitIsRefusedAfterReadingLittleMoreThanIt) {
  Source->AddField(MsgText, 1);
  // A gigabyte without a line end: refused once the line passes the limit.
  TEndlessLine endless(Int64(1) << 30);
  try {
    Source->LoadFromStream(&endless);
    FAIL() << "accepted";
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("SeriesText: Line 1 is longer than 16777216 bytes."));
  }
  EXPECT_LT(endless.FPos, Int64(MaxTextLineLength) + (Int64(4) << 20));
  EXPECT_EQ(Series->Count(), 0);

  // The limit itself is a line; the lines before a longer one stay.
  Source->AddField(QStringLiteral("Y"), 2);
  const std::string limit = std::string(size_t(MaxTextLineLength) - 2, 'b') + ",4";
  std::string text = "x,1\n" + limit + "\ny,2\nc" + limit + "\nz,3\n";
  TMemoryStream stream;
  stream.WriteBuffer(text.data(), Int64(text.size()));
  stream.SetPosition(0);
  try {
    Source->LoadFromStream(&stream);
    FAIL() << "accepted";
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("SeriesText: Line 4 is longer than 16777216 bytes."));
  }
  ASSERT_EQ(Series->Count(), 3);
  EXPECT_EQ(Series->GetLabel(1).size(), MaxTextLineLength - 2);
  EXPECT_EQ(Series->YValues()->GetValue(1), 4);
  EXPECT_EQ(Series->GetLabel(2), QStringLiteral("y"));
}

TEST_F(JovSeriesTextEd, AByteOrderMarkSaysHowTheTextIsStored) {
  Source->AddField(MsgText, 1);
  Source->AddField(QStringLiteral("Y"), 2);
  const QString text = QStringLiteral("caf\u00E9,1.5\r\n\U0001F600,2\nz,3");
  const QString want = QStringLiteral("(0,1.5,caf\u00E9) (1,2,\U0001F600) (2,3,z)");
  auto utf16 = [&](bool Little) {
    QByteArray b(Little ? "\xFF\xFE" : "\xFE\xFF", 2);
    for (QChar c : text) {
      const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
      b += Little ? lo : hi;
      b += Little ? hi : lo;
    }
    return b;
  };
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"UTF-8", text.toUtf8()},
      {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
      {"UTF-16 little-endian", utf16(true)},
      {"UTF-16 big-endian", utf16(false)},
  };
  for (const auto& c : cases) {
    TMemoryStream stream;
    stream.WriteBuffer(c.Bytes.constData(), c.Bytes.size());
    stream.SetPosition(0);
    Source->LoadFromStream(&stream);
    EXPECT_EQ(Points(Series), want) << c.Name;
  }
  // A UTF-16 file longer than one read, its units and pairs cut between the reads.
  QString many;
  for (int i = 0; i < 200000; ++i) many += QStringLiteral("\U0001F600%1,%1\n").arg(i);
  TMemoryStream stream;
  QByteArray b("\xFF\xFE", 2);
  b.append(reinterpret_cast<const char*>(many.utf16()), many.size() * 2);
  stream.WriteBuffer(b.constData(), b.size());
  stream.SetPosition(0);
  Source->LoadFromStream(&stream);
  ASSERT_EQ(Series->Count(), 200000);
  EXPECT_EQ(Series->GetLabel(199999), QStringLiteral("\U0001F600199999"));
  EXPECT_EQ(Series->YValues()->GetValue(123457), 123457);
}

TEST_F(JovSeriesTextEd, WhatTheTextExporterWritesReadsBack) {
  TPointSeries written(nullptr);
  written.AddXY(1.5, 10, QStringLiteral("a"));
  written.AddXY(2.5, -20, QStringLiteral("b b"));
  TSeriesDataText data(nullptr, &written);
  data.SetWithIndex(true);
  data.SetWithHeader(true);
  data.SetWithLabels(true);
  TMemoryStream stream;
  data.SaveToStream(&stream);
  stream.SetPosition(0);
  // Index, then "Text", X and Y, cut at TAB with one header line.
  Source->SetFieldSeparator(QStringLiteral("\t"));
  Source->SetHeaderLines(1);
  Source->AddField(MsgText, 2);
  Source->AddField(QStringLiteral("X"), 3);
  Source->AddField(QStringLiteral("Y"), 4);
  Source->LoadFromStream(&stream);
  EXPECT_EQ(Points(Series), Points(&written));
}

// Many lines go to the series a block at a time: an error past the first blocks keeps
// every line before it, and X values that fall back across a block still land in order.
TEST_F(JovSeriesTextEd, LongTextsKeepTheLinesBeforeAnErrorAndTheXOrder) {
  Source->AddField(QStringLiteral("X"), 1);
  Source->AddField(QStringLiteral("Y"), 2);
  constexpr int N = 10000, Bad = 9000;
  QString text;
  for (int i = 0; i < N; ++i) text += i == Bad ? QStringLiteral("x,y\n") : QStringLiteral("%1,%2\n").arg(i).arg(i * 0.5);
  TStringStream stream(text);
  EXPECT_THROW(Source->LoadFromStream(&stream), EConvertError);
  ASSERT_EQ(Series->Count(), Bad);
  for (int i : {0, 4095, 4096, 8191, 8192, Bad - 1}) {
    EXPECT_EQ(Series->XValues()->GetValue(i), i);
    EXPECT_EQ(Series->YValues()->GetValue(i), i * 0.5);
  }

  // Descending X into a series kept sorted by X: every point finds its place.
  ASSERT_EQ(Series->XValues()->Order(), loAscending);
  text.clear();
  for (int i = N - 1; i >= 0; --i) text += QStringLiteral("%1,%2\n").arg(i).arg(-i);
  TStringStream back(text);
  Source->LoadFromStream(&back);
  ASSERT_EQ(Series->Count(), N);
  for (int i : {0, 1, 4096, N - 1}) {
    EXPECT_EQ(Series->XValues()->GetValue(i), i);
    EXPECT_EQ(Series->YValues()->GetValue(i), -i);
  }
}

// Plain numbers are read in one pass where each ends at its separator; every other form
// of a line reads as the column rules say.
TEST_F(JovSeriesTextEd, PlainAndOtherNumberFormsReadAlike) {
  Source->AddField(QStringLiteral("X"), 3);
  Source->AddField(QStringLiteral("Y"), 1);
  struct TCase {
    const char* Text;
    const char* Points;
  } cases[] = {
      {"2,x,1\n", "(1,2,)"},             // column 2 is read by no field
      {"2,,-1.5e2\n", "(-150,2,)"},
      {"-.25,a,.5,9\n", "(0.5,-0.25,)"},  // a fourth column is left alone
      {"+2,a,1\n", "(1,2,)"},            // a sign the plain form does not take
      {" 2 ,a, 1 \n", "(1,2,)"},         // blanks around the numbers
      {"0,a,0\n", "(0,0,)"},             // zeros
      {"2,5\n", "(5,2,)"},               // short: X takes the last column there is
      {"4,b,3\n2,a,1\n", "(1,2,) (3,4,)"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Parse(QString::fromLatin1(c.Text)), QString::fromLatin1(c.Points)) << c.Text;
  }
  // A separator of its own.
  Source->SetFieldSeparator(QStringLiteral("\t"));
  EXPECT_EQ(Parse(QStringLiteral("8\t-\t7.25\n")), QStringLiteral("(7.25,8,)"));
}
