// Axis labels and drawing on a recording canvas: value, logarithmic, date, point and
// custom labels with their texts and pixel positions, ticks, minor ticks, grids (centred,
// at depth in 3D, in front), titles, exponents, the chart's label events, the axis
// band's hit test and the layout of the room an axis takes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "JoEngine.h"
#include "JovConst.h"
#include "RecordingCanvas.h"
#include "TestUtil.h"

namespace {

struct TAxisDrawTest : ::testing::Test {
  std::unique_ptr<TCustomAxisPanel> Chart{new TCustomAxisPanel(nullptr)};
  TRecordingCanvas* Rec = new TRecordingCanvas;  // owned by the chart
  TBitmap Bitmap;
  // The chart rectangle every test draws in.
  const TRect R{100, 50, 600, 350};

  void SetUp() override {
    Chart->SetView3D(false);
    Chart->SetCanvas(Rec);
    Bitmap.SetSize(700, 400);
    Rec->SetupWindow(Bitmap.Canvas(), Chart->View3DOptions(), clWhite, false, TRect(0, 0, 700, 400));
    Chart->SetChartRect(R);
    Chart->NormalizeChartRect();
  }
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  TChartSeries* AddSeries() {
    auto* s = new TChartSeries(nullptr);
    Chart->AddSeries(s);
    return s;
  }
  // A fixed value scale, placed like the chart places it.
  TChartAxis* Prepare(TChartAxis* A, double Min, double Max, double Increment) {
    A->SetLabelStyle(talValue);
    A->SetRange(Min, Max);
    A->SetIncrement(Increment);
    return Place(A);
  }
  TChartAxis* Place(TChartAxis* A) {
    A->RefreshMinMax();
    A->CalcPixelRange();
    TRect r = Chart->ChartRect();
    A->CalcRect(r, false);
    return A;
  }
  QStringList DrawTexts(TChartAxis* A) {
    Rec->Clear();
    A->Draw(false);
    return Rec->Texts();
  }
  int HalfFont(TChartAxis* A) {
    Rec->SelectFont(A->LabelsFont());
    return Rec->GetFontHeight() / 2;
  }
  static QStringList Strings(std::initializer_list<const char*> Items) {
    QStringList l;
    for (const char* s : Items) l << QString::fromUtf8(s);
    return l;
  }
  // The point labels the overlap rule places on A, every point looked at in turn and
  // measured: their lines in drawing order.
  QStringList RuleLabels(TChartAxis* A) {
    struct TRange {
      TChartSeries* S;
      int First, Last;
    };
    std::vector<TRange> list;
    int first = -1, last = -1;
    for (int i = 0; i < Chart->SeriesCount(); ++i) {
      TChartSeries* s = Chart->Series(i);
      if (!s->Active() || !s->BelongsToAxis(A)) continue;
      s->CalcVisibleRange();
      list.push_back({s, s->FirstVisibleIndex(), s->LastVisibleIndex()});
      if (list.back().First != -1 && (first == -1 || list.back().First < first)) first = list.back().First;
      last = std::max(last, list.back().Last);
    }
    QStringList drawn;
    if (first == -1) return drawn;
    Rec->SelectFont(A->LabelsFont());
    const int fontHeight = Rec->GetFontHeight();
    const int angle = A->LabelsAngle();
    const bool widthAlong = A->Horizontal() ? angle != 90 && angle != 270 : angle == 90 || angle == 270;
    const int separation = A->LabelsSeparation();
    bool hasPrev = false;
    int prevPos = 0, prevSize = 0;
    for (int index = first; index <= last; ++index) {
      TChartSeries* source = nullptr;
      QString text;
      for (const TRange& r : list) {
        if (r.First == -1 || index < r.First || index > r.Last) continue;
        text = r.S->GetLabel(index);
        if (!text.isEmpty()) {
          source = r.S;
          break;
        }
      }
      if (!source) continue;
      if (Chart->OnGetAxisLabel) Chart->OnGetAxisLabel(A, source, index, text);
      const double value = (A->Horizontal() ? source->XValues() : source->YValues())->Value[size_t(index)];
      if (value < A->WorkMinimum || value > A->WorkMaximum) continue;
      const int pixel = A->ValueToPixel(value);
      int size = 0;
      if (widthAlong)
        for (const QString& line : text.split(JovLineSeparator)) size = std::max(size, Rec->MeasureTextWidth(line));
      else
        size = fontHeight * int(text.count(JovLineSeparator) + 1);
      if (separation != 0 && hasPrev) {
        size = (size + int(Trunc(size * 0.02 * separation))) / 2;
        if (pixel < prevPos ? prevPos - prevSize < pixel + size : pixel - size < prevPos + prevSize) continue;
      } else {
        size /= 2;
      }
      if (text.isEmpty()) continue;
      drawn << text.split(JovLineSeparator);  // a text call per line
      prevPos = pixel;
      prevSize = size;
      hasPrev = true;
    }
    return drawn;
  }
  // The first integer argument of every call of an operation that matches.
  template <class Pred>
  std::vector<int> Collect(const char* Name, size_t Index, Pred Match) const {
    std::vector<int> v;
    for (const TCanvasCall& c : Rec->CallsOf(QString::fromLatin1(Name)))
      if (Match(c)) v.push_back(c[Index]);
    return v;
  }
};

}  // namespace

TEST_F(TAxisDrawTest, LeftAxisLabelsTicksLineAndGridAtTheirPixels) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 100, 10);
  EXPECT_EQ(A->StartPixel, 50);
  EXPECT_EQ(A->EndPixel, 350);
  EXPECT_EQ(A->AxisLinePosition, 100);
  EXPECT_EQ(A->TicksExtent(), 7);  // pen width 2 + 1, ticks 4
  EXPECT_EQ(A->LabelPosition, 93);
  EXPECT_EQ(DrawTexts(A), Strings({"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"}));
  const int h = HalfFont(A);
  const QList<TCanvasCall> texts = Rec->CallsOf(QStringLiteral("OutputText3D"));
  ASSERT_EQ(texts.size(), 11);
  for (int i = 0; i < 11; ++i) {
    const int pixel = 50 + 30 * i;
    EXPECT_EQ(texts[i][0], 93);
    EXPECT_EQ(texts[i][1], pixel - h) << texts[i].Text;
    EXPECT_EQ(texts[i].TextAlign, TA_RIGHT);
  }
  EXPECT_EQ(A->TickPositions, (std::vector<int>{50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 350}));
  const auto ticks = Collect("HorizLine3D", 2, [](const TCanvasCall& c) { return c[0] == 99 && c[1] == 95; });
  EXPECT_EQ(ticks, A->TickPositions);
  const QList<TCanvasCall> lines = Rec->CallsOf(QStringLiteral("VertLine3D"));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].Ints, (std::vector<int>{100, 50, 350, 0}));
  EXPECT_EQ(lines[0].PenWidth, 2);
  // Grid lines strictly inside the axis, across the chart rectangle from one pixel in.
  const auto grid =
      Collect("HorizLine3D", 2, [](const TCanvasCall& c) { return c[0] == 101 && c[1] == 600; });
  EXPECT_EQ(grid, (std::vector<int>{80, 110, 140, 170, 200, 230, 260, 290, 320}));
  for (const TCanvasCall& c : Rec->CallsOf(QStringLiteral("HorizLine3D")))
    if (c[0] == 101 && c[1] == 600) {
      EXPECT_EQ(c.PenStyle, psDot);
      EXPECT_EQ(c.PenColor, clGray);
    }
}

TEST_F(TAxisDrawTest, LabelsAtTheEndsNeedLabelsOnAxis) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 100, 10);
  A->SetLabelsOnAxis(false);
  EXPECT_EQ(DrawTexts(A), Strings({"90", "80", "70", "60", "50", "40", "30", "20", "10"}));
}

TEST_F(TAxisDrawTest, RoundFirstLabelStartsAtAWholeIncrement) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0.5, 10.5, 1);
  EXPECT_EQ(DrawTexts(A), Strings({"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  A->SetRoundFirstLabel(false);
  EXPECT_EQ(DrawTexts(A),
            Strings({"10.5", "9.5", "8.5", "7.5", "6.5", "5.5", "4.5", "3.5", "2.5", "1.5", "0.5"}));
}

TEST_F(TAxisDrawTest, BottomAxisLabelsAreCentredBelowTheTicks) {
  TChartAxis* A = Prepare(Chart->BottomAxis(), 0, 100, 25);
  EXPECT_EQ(A->AxisLinePosition, 350);
  EXPECT_EQ(A->LabelPosition, 357);
  EXPECT_EQ(DrawTexts(A), Strings({"100", "75", "50", "25", "0"}));
  const QList<TCanvasCall> texts = Rec->CallsOf(QStringLiteral("OutputText3D"));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(texts[i][0], 600 - 125 * i);
    EXPECT_EQ(texts[i][1], 357);
    EXPECT_EQ(texts[i].TextAlign, TA_CENTER);
  }
  const auto ticks =
      Collect("VertLine3D", 0, [](const TCanvasCall& c) { return c[1] == 351 && c[2] == 355; });
  EXPECT_EQ(ticks, (std::vector<int>{600, 475, 350, 225, 100}));
  // The top axis writes its labels above, bottom-aligned.
  TChartAxis* T = Prepare(Chart->TopAxis(), 0, 100, 50);
  EXPECT_EQ(T->LabelPosition, 43);
  DrawTexts(T);
  for (const TCanvasCall& c : Rec->CallsOf(QStringLiteral("OutputText3D"))) {
    EXPECT_EQ(c[1], 43);
    EXPECT_EQ(c.TextAlign, TA_CENTER | TA_BOTTOM);
  }
}

TEST_F(TAxisDrawTest, AnAxisWithoutRoomDrawsNoValueLabels) {
  TChartAxis* A = Chart->LeftAxis();
  A->SetStartPosition(50);
  A->SetEndPosition(50);
  Prepare(A, 0, 100, 0);
  EXPECT_EQ(A->AxisLength, 0);
  EXPECT_EQ(A->LabelsIncrement(), 1e-12);  // no room for a label: more than 9999 steps
  EXPECT_TRUE(DrawTexts(A).isEmpty());
}

TEST_F(TAxisDrawTest, LogarithmicLabelsStartAtTheMinimum) {
  struct Case {
    double Min, Max;
    QStringList Texts;
  } cases[] = {{1, 1000, Strings({"1", "10", "100", "1,000"})},
               {0, 1000, Strings({"0.1", "1", "10", "100", "1,000"})},
               {2, 1000, Strings({"2", "20", "200"})}};
  for (const Case& c : cases) {
    TChartAxis* A = Prepare(Chart->LeftAxis(), c.Min, c.Max, 0);
    A->SetLogarithmic(true);
    A->SetLabelsSeparation(0);
    EXPECT_EQ(DrawTexts(A), c.Texts) << c.Min;
    A->SetLogarithmic(false);
  }
}

TEST_F(TAxisDrawTest, MonthlyDateLabelsFallOnTheFirstOfEachMonth) {
  TChartSeries* s = AddSeries();
  s->XValues()->SetDateTime(true);
  s->AddXY(EncodeDate(2024, 1, 1), 1);
  s->AddXY(EncodeDate(2024, 4, 1), 2);
  TChartAxis* A = Chart->BottomAxis();
  A->SetIncrement(DateTimeStep[21]);
  A->SetDateTimeFormat(QStringLiteral("yyyy-mm-dd"));
  Place(A);
  ASSERT_EQ(A->EffectiveLabelStyle(), talValue);
  EXPECT_EQ(DrawTexts(A), Strings({"2024-04-01", "2024-03-01", "2024-02-01", "2024-01-01"}));
  const QList<TCanvasCall> texts = Rec->CallsOf(QStringLiteral("OutputText3D"));
  ASSERT_EQ(texts.size(), 4);
  EXPECT_EQ(texts[1][0], A->ValueToPixel(EncodeDate(2024, 3, 1)));
  // A daily step over ten days.
  s->Clear();
  s->AddXY(EncodeDate(2024, 5, 1), 1);
  s->AddXY(EncodeDate(2024, 5, 4), 2);
  A->SetIncrement(1);
  A->SetDateTimeFormat(QStringLiteral("d"));
  Place(A);
  EXPECT_EQ(DrawTexts(A), Strings({"4", "3", "2", "1"}));
}

TEST_F(TAxisDrawTest, CustomLabelsReplaceTheGeneratedOnes) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 200, 50);
  A->Items()->Add(123, QStringLiteral("Hello"));
  A->Items()->Add(500, QStringLiteral("Far"));  // outside the range: no label, no tick
  A->Items()->Add(50);                          // no text: the value as a label
  EXPECT_EQ(DrawTexts(A), Strings({"Hello", "50"}));
  const int h = HalfFont(A);
  const QList<TCanvasCall> texts = Rec->CallsOf(QStringLiteral("OutputText3D"));
  EXPECT_EQ(texts[0][1], 166 - h);  // 350 - 123 x 1.5 = 165.5, rounded to even
  EXPECT_EQ(A->TickPositions, (std::vector<int>{166, 275}));
  A->Items()->Items(1)->SetVisible(false);  // a hidden item keeps no tick with TickOnLabelsOnly
  A->SetTickOnLabelsOnly(false);
  DrawTexts(A);
  EXPECT_EQ(A->TickPositions, (std::vector<int>{166, 275}));
  A->Items()->Clear();
  EXPECT_EQ(DrawTexts(A), Strings({"200", "150", "100", "50", "0"}));
}

TEST_F(TAxisDrawTest, CentredGridRunsBetweenTheTicks) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 100, 25);
  auto gridLines = [&] {
    return Collect("HorizLine3D", 2, [](const TCanvasCall& c) { return c[0] == 101 && c[1] == 600; });
  };
  DrawTexts(A);
  EXPECT_EQ(gridLines(), (std::vector<int>{125, 200, 275}));
  A->SetGridCentered(true);
  DrawTexts(A);
  EXPECT_EQ(gridLines(), (std::vector<int>{87, 162, 237, 312}));
}

TEST_F(TAxisDrawTest, MinorTicksBetweenAndBeyondTheTicks) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 100, 25);
  DrawTexts(A);
  auto minor = Collect("HorizLine3D", 2, [](const TCanvasCall& c) { return c[0] == 99 && c[1] == 97; });
  std::sort(minor.begin(), minor.end());
  EXPECT_EQ(minor, (std::vector<int>{69, 87, 106, 144, 162, 181, 219, 237, 256, 294, 312, 331}));
  A->MinorGrid()->SetVisible(true);
  DrawTexts(A);
  auto grid =
      Collect("HorizLine3D", 2, [](const TCanvasCall& c) { return c[1] == 600 && c.PenStyle == psSolid; });
  EXPECT_EQ(grid.size(), 12u);
}

TEST_F(TAxisDrawTest, TitlesAreDrawnRotatedBesideTheLabels) {
  TChartAxis* A = Chart->LeftAxis();
  A->Title()->SetCaption(QStringLiteral("Values"));
  Prepare(A, 0, 100, 50);
  EXPECT_LT(A->TitlePosition, A->LabelPosition);
  DrawTexts(A);
  const QList<TCanvasCall> title = Rec->CallsOf(QStringLiteral("OutputRotatedText3D"));
  ASSERT_EQ(title.size(), 1);
  EXPECT_EQ(title[0].Text, QStringLiteral("Values"));
  EXPECT_EQ(title[0].Ints, (std::vector<int>{A->TitlePosition, 200, 0, 90}));
  EXPECT_EQ(title[0].TextAlign, TA_CENTER | TA_BOTTOM);
  // Inner ticks of length 0 (the default) draw nothing.
  EXPECT_TRUE(
      Collect("HorizLine3D", 0, [](const TCanvasCall& c) { return c[0] == 101 && c[1] == 101; }).empty());
  // The layout reserves the title, the labels and the ticks.
  TRect r = R;
  A->CalcRect(r, true);
  Rec->SelectFont(A->Title()->Font());
  const int titleSize = Rec->GetFontHeight();
  EXPECT_EQ(A->TitlePosition, R.Left + titleSize);
  EXPECT_EQ(A->LabelPosition, R.Left + titleSize + A->LabelsExtent());
  EXPECT_EQ(r.Left, A->LabelPosition + A->TicksExtent());
  EXPECT_EQ(r.Right, R.Right);
}

TEST_F(TAxisDrawTest, ExponentsAreWrittenAsSuperscripts) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 1000, 0);
  A->SetAxisValuesFormat(QStringLiteral("0.0E+00"));
  A->SetLabelsExponent(true);
  A->Items()->Add(1000);
  EXPECT_EQ(DrawTexts(A), Strings({"+03", "1.0"}));
  const QList<TCanvasCall> t = Rec->CallsOf(QStringLiteral("OutputText3D"));
  EXPECT_EQ(t[0][0], 93);  // right-aligned: the superscript at the point
  EXPECT_LT(t[1][0], 93);  // the mantissa before it
  EXPECT_LT(t[0][1], t[1][1]);
  const int size = A->LabelsFont()->Size();
  EXPECT_EQ(t[0].FontSize, size - size / 4);
  EXPECT_EQ(t[1].FontSize, size);
}

TEST_F(TAxisDrawTest, PointLabelsSkipWhenTheyWouldOverlap) {
  TChartSeries* s = AddSeries();
  s->AddXY(0, 1, QStringLiteral("AAAA"));
  TChartAxis* A = Chart->BottomAxis();
  A->SetRange(0, 500);  // one pixel per unit
  Rec->SelectFont(A->LabelsFont());
  const int w = Rec->MeasureTextWidth(QStringLiteral("AAAA"));
  const int first = w / 2, second = (w + int(w * 0.02 * 10)) / 2;
  s->AddXY(first + second - 1, 2, QStringLiteral("AAAA"));  // too close
  s->AddXY(2 * (first + second), 3, QStringLiteral("AAAA"));
  Place(A);
  ASSERT_EQ(A->EffectiveLabelStyle(), talText);
  EXPECT_EQ(DrawTexts(A).size(), 2);
  const auto xs = Collect("OutputText3D", 0, [](const TCanvasCall&) { return true; });
  EXPECT_EQ(xs, (std::vector<int>{100, 100 + 2 * (first + second)}));
  EXPECT_EQ(A->TickPositions.size(), 2u);
  A->SetTickOnLabelsOnly(false);  // ticks also where a label was skipped
  DrawTexts(A);
  EXPECT_EQ(A->TickPositions.size(), 3u);
  s->SetXValue(1, first + second);  // just clear of the first label: drawn, and then the
  DrawTexts(A);                     // third is too close to it
  EXPECT_EQ(Collect("OutputText3D", 0, [](const TCanvasCall&) { return true; }),
            (std::vector<int>{100, 100 + first + second}));
}

// Many labels of mixed widths on ordered X: the labels passed over by position are
// the ones the overlap rule leaves out, so the same labels stand as when every point is
// looked at (unordered X), on a plain and an inverted axis.
TEST_F(TAxisDrawTest, PointLabelsOfManyPointsAreThoseOfTheRule) {
  TChartSeries* s = AddSeries();
  const char* words[] = {"i", "WWWWWW", "P12", "", "M", "ab c", "1,000.5", "Keyboards"};
  RandSeed = 11;
  for (int i = 0; i < 5000; ++i) s->AddXY(i * 0.1, 1, QString::fromLatin1(words[Random(8)]));
  TChartAxis* A = Chart->BottomAxis();
  A->SetRange(0, 499.9);
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted);
    A->SetInverted(inverted);
    auto drawn = [&](TChartListOrder Order) {
      s->XValues()->SetOrder(Order);
      Place(A);
      const QStringList texts = DrawTexts(A);
      return std::pair(texts, Collect("OutputText3D", 0, [](const TCanvasCall&) { return true; }));
    };
    const auto ordered = drawn(loAscending);
    const auto every = drawn(loNone);
    EXPECT_GT(ordered.first.size(), 10);
    EXPECT_EQ(ordered.first, every.first);
    EXPECT_EQ(ordered.second, every.second);
    EXPECT_EQ(drawn(loAscending), ordered);  // again, on the widths measured before
    // a handler that leaves the texts alone changes nothing, and sees only the labels
    // that could be drawn
    int seen = 0;
    Chart->OnGetAxisLabel = [&](TChartAxis*, TChartSeries*, int, QString&) { ++seen; };
    s->XValues()->SetOrder(loAscending);
    Place(A);
    EXPECT_EQ(DrawTexts(A), every.first);
    EXPECT_GT(seen, ordered.first.size());
    EXPECT_LT(seen, 4000);
    Chart->OnGetAxisLabel = nullptr;
  }
  A->SetInverted(false);
}

// On every path the layout takes (one series or several, a handler rewriting and
// emptying labels, X not declared ordered, in order or not, rotated labels, either
// direction, a vertical axis) the labels drawn are those of the rule looking at every
// point, on the first drawing and on the redraw from the widths kept.
TEST_F(TAxisDrawTest, PointLabelsOnEveryPathAreThoseOfTheRule) {
  const char* words[] = {"i", "WWWWWW", "P12", "", "M", "ab c", "1,000.5", "Keyboards"};
  auto word = [&](int I) {
    const QString w = QString::fromLatin1(words[Random(8)]);
    return w.isEmpty() ? w : w + QString::number(I);
  };
  struct TCase {
    const char* Name;
    std::function<TChartAxis*()> Make;
  };
  const TCase cases[] = {
      {"one series", [&] {
         TChartSeries* s = AddSeries();
         for (int i = 0; i < 3000; ++i) s->AddXY(i / 6.0, 1, word(i));
         return Chart->BottomAxis();
       }},
      {"inverted", [&] {
         TChartSeries* s = AddSeries();
         for (int i = 0; i < 3000; ++i) s->AddXY(i / 6.0, 1, word(i));
         Chart->BottomAxis()->SetInverted(true);
         return Chart->BottomAxis();
       }},
      {"several interleaved", [&] {
         TChartSeries* a = AddSeries();
         TChartSeries* b = AddSeries();
         for (int i = 0; i < 2000; ++i) {
           a->AddXY(i / 4.0, 1, i % 3 ? word(i) : QString());
           b->AddXY(i / 4.0 + 0.1, 2, QStringLiteral("b") + word(i));
         }
         return Chart->BottomAxis();
       }},
      {"several apart, one descending", [&] {
         TChartSeries* a = AddSeries();
         TChartSeries* b = AddSeries();
         b->XValues()->SetOrder(loDescending);
         for (int i = 0; i < 2000; ++i) {
           a->AddXY(i / 8.0, 1, word(i));
           b->AddXY(400 - i / 5.0, 2, QStringLiteral("b") + word(i));
         }
         return Chart->BottomAxis();
       }},
      {"handler", [&] {
         TChartSeries* s = AddSeries();
         for (int i = 0; i < 3000; ++i) s->AddXY(i / 6.0, 1, word(i));
         Chart->OnGetAxisLabel = [](TChartAxis*, TChartSeries* Series, int Index, QString& Text) {
           if (!Series) return;
           if (Index % 7 == 0)
             Text.clear();
           else if (Index % 2)
             Text = QStringLiteral("<") + Text + QStringLiteral(">");
           else
             Text = Text.left(2);
         };
         return Chart->BottomAxis();
       }},
      {"unordered list in order", [&] {
         TChartSeries* s = AddSeries();
         s->XValues()->SetOrder(loNone);
         for (int i = 0; i < 3000; ++i) s->AddXY(i / 6.0, 1, word(i));
         return Chart->BottomAxis();
       }},
      {"unordered list out of order", [&] {
         TChartSeries* s = AddSeries();
         s->XValues()->SetOrder(loNone);
         for (int i = 0; i < 3000; ++i) s->AddXY(i % 2 ? i / 6.0 : 500 - i / 6.0, 1, word(i));
         return Chart->BottomAxis();
       }},
      {"angle 90", [&] {
         TChartSeries* s = AddSeries();
         for (int i = 0; i < 3000; ++i)
           s->AddXY(i / 6.0, 1, i % 11 ? word(i) : QStringLiteral("two") + JovLineSeparator + word(i));
         Chart->BottomAxis()->SetLabelsAngle(90);
         return Chart->BottomAxis();
       }},
      {"angle 45", [&] {
         TChartSeries* s = AddSeries();
         for (int i = 0; i < 3000; ++i) s->AddXY(i / 6.0, 1, word(i));
         Chart->BottomAxis()->SetLabelsAngle(45);
         return Chart->BottomAxis();
       }},
      {"vertical axis", [&] {
         TChartSeries* s = AddSeries();
         for (int i = 0; i < 2000; ++i) s->AddXY(1, i / 4.0, i % 13 ? word(i) : QStringLiteral("a") + JovLineSeparator + word(i));
         return Chart->LeftAxis();
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    RandSeed = 5;
    Chart->FreeAllSeries(nullptr);
    Chart->OnGetAxisLabel = nullptr;
    for (TChartAxis* a : {Chart->BottomAxis(), Chart->LeftAxis()}) {
      a->SetInverted(false);
      a->SetLabelsAngle(0);
    }
    TChartAxis* A = c.Make();
    A->SetLabelStyle(talText);
    Place(A);
    const QStringList rule = RuleLabels(A);
    EXPECT_GT(rule.size(), 8);
    EXPECT_EQ(DrawTexts(A), rule);
    Place(A);
    EXPECT_EQ(DrawTexts(A), rule);  // again, on what was kept
  }
  Chart->OnGetAxisLabel = nullptr;
}

// The widest point label, which rotated labels take room for, follows the labels and
// the font though it is kept between layouts.
TEST_F(TAxisDrawTest, WidestPointLabelFollowsTheLabelsAndTheFont) {
  TChartSeries* s = AddSeries();
  s->AddXY(0, 1, QStringLiteral("AA"));
  s->AddXY(1, 1, QStringLiteral("AAAA"));
  s->AddXY(2, 1);
  TChartAxis* A = Chart->BottomAxis();
  A->SetLabelStyle(talText);
  A->SetLabelsAngle(90);
  auto width = [&](const char* Text) {
    Rec->SelectFont(A->LabelsFont());
    return Rec->MeasureTextWidth(QString::fromLatin1(Text));
  };
  EXPECT_EQ(A->MaxLabelsWidth(), width("AAAA"));
  EXPECT_EQ(A->MaxLabelsWidth(), width("AAAA"));
  s->Labels()->SetLabel(2, QStringLiteral("AAAAAAAA"));
  EXPECT_EQ(A->MaxLabelsWidth(), width("AAAAAAAA"));
  s->Delete(2);
  EXPECT_EQ(A->MaxLabelsWidth(), width("AAAA"));
  s->Labels()->SetLabel(1, QStringLiteral("A"));
  EXPECT_EQ(A->MaxLabelsWidth(), width("AA"));
  A->LabelsFont()->SetSize(A->LabelsFont()->Size() * 3);
  EXPECT_EQ(A->MaxLabelsWidth(), width("AA"));
  EXPECT_GT(width("AA"), 0);
  s->Labels()->SetLabel(5, QStringLiteral("AAAAAAAAAAAA"));  // past the last point: not one of them
  EXPECT_EQ(A->MaxLabelsWidth(), width("AA"));
}

// The widths kept with a series' labels follow edits of the labels and of the font.
TEST_F(TAxisDrawTest, PointLabelWidthsFollowTheLabelsAndTheFont) {
  TChartSeries* s = AddSeries();
  TChartAxis* A = Chart->BottomAxis();
  A->SetRange(0, 500);  // one pixel per unit
  Rec->SelectFont(A->LabelsFont());
  const int w = Rec->MeasureTextWidth(QStringLiteral("AAAA"));
  const int clear = w / 2 + (w + int(w * 0.02 * 10)) / 2;
  s->AddXY(0, 1, QStringLiteral("AAAA"));
  s->AddXY(clear, 2, QStringLiteral("AAAA"));  // just clear of the first
  ASSERT_NE(s->XValues()->Order(), loNone);
  const QStringList both = Strings({"AAAA", "AAAA"});
  Place(A);
  EXPECT_EQ(DrawTexts(A), both);
  s->Labels()->SetLabel(1, QStringLiteral("AAAAAAAAAAAA"));  // wider: too close now
  Place(A);
  EXPECT_EQ(DrawTexts(A), Strings({"AAAA"}));
  s->Labels()->SetLabel(1, QStringLiteral("AAAA"));
  Place(A);
  EXPECT_EQ(DrawTexts(A), both);
  A->LabelsFont()->SetSize(A->LabelsFont()->Size() * 2);  // wider letters
  Place(A);
  EXPECT_EQ(DrawTexts(A), Strings({"AAAA"}));
  A->LabelsFont()->SetSize(A->LabelsFont()->Size() / 2);
  s->AddXY(-clear, 0, QStringLiteral("AAAAAAAAAAAA"));  // inserted before both, too close
  ASSERT_EQ(s->GetLabel(0), QStringLiteral("AAAAAAAAAAAA"));
  A->SetRange(-clear, 500 - clear);
  Place(A);
  EXPECT_EQ(DrawTexts(A), Strings({"AAAAAAAAAAAA", "AAAA"}));
}

TEST_F(TAxisDrawTest, ChartEventsSupplyAndChangeLabels) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 100, 50);
  Chart->OnGetAxisLabel = [](TChartAxis*, TChartSeries* Series, int Index, QString& Text) {
    if (!Series && Index == -1) Text = QStringLiteral("<") + Text + QStringLiteral(">");
  };
  EXPECT_EQ(DrawTexts(A), Strings({"<100>", "<50>", "<0>"}));
  Chart->OnGetAxisLabel = nullptr;
  std::vector<double> values = {0, 25, 60, 250, 70};
  Chart->OnGetNextAxisLabel = [&](TChartAxis*, int Index, double& Value, bool& Stop) {
    Value = values[size_t(Index)];
    Stop = false;
  };
  EXPECT_EQ(DrawTexts(A), Strings({"0", "25", "60"}));  // ends at the first value outside
  int calls = 0;
  Chart->OnGetNextAxisLabel = [&](TChartAxis*, int, double& Value, bool& Stop) {
    ++calls;
    Value = 10;
    Stop = false;
  };
  DrawTexts(A);
  EXPECT_EQ(calls, 2001);
  Chart->OnGetNextAxisLabel = [](TChartAxis*, int, double&, bool&) {};  // leaves Stop True
  EXPECT_EQ(DrawTexts(A), Strings({"100", "50", "0"}));
}

// A point label the handler empties draws nothing and takes no room: the label right
// after it still shows, though it would overlap a label drawn there.
TEST_F(TAxisDrawTest, AnEmptiedPointLabelLeavesRoomForTheNext) {
  TChartSeries* s = AddSeries();
  TChartAxis* A = Chart->BottomAxis();
  A->SetRange(0, 500);  // one pixel per unit
  Rec->SelectFont(A->LabelsFont());
  const int w = Rec->MeasureTextWidth(QStringLiteral("AAAA"));
  s->AddXY(0, 1, QStringLiteral("AAAA"));
  s->AddXY(2 * w, 2, QStringLiteral("AAAA"));      // emptied by the handler
  s->AddXY(2 * w + 2, 3, QStringLiteral("AAAA"));  // two pixels right of it
  Chart->OnGetAxisLabel = [](TChartAxis*, TChartSeries* Series, int Index, QString& Text) {
    if (Series && Index == 1) Text.clear();
  };
  Place(A);
  ASSERT_EQ(A->EffectiveLabelStyle(), talText);
  EXPECT_EQ(DrawTexts(A), Strings({"AAAA", "AAAA"}));
  EXPECT_EQ(Collect("OutputText3D", 0, [](const TCanvasCall&) { return true; }),
            (std::vector<int>{100, 100 + 2 * w + 2}));
  // Its tick stays where the labels set the ticks.
  EXPECT_EQ(A->TickPositions.size(), 3u);
  Chart->OnGetAxisLabel = nullptr;
}

TEST_F(TAxisDrawTest, GridDepthPositionIn3D) {
  Chart->SetView3D(true);
  Chart->SetProjectionDepth(40);
  TChartAxis* L = Prepare(Chart->LeftAxis(), 0, 100, 50);
  DrawTexts(L);
  // On the back wall, and through the depth to the grid's Z position (0) at the axis.
  EXPECT_EQ(Collect("HorizLine3D", 2, [](const TCanvasCall& c) { return c[0] == 100 && c[3] == 40; }),
            (std::vector<int>{200}));
  const QList<TCanvasCall> depth = Rec->CallsOf(QStringLiteral("DepthLine3D"));
  ASSERT_EQ(depth.size(), 1);
  EXPECT_EQ(depth[0].Ints, (std::vector<int>{100, 200, 0, 40}));
  L->Grid()->SetZPosition(50);
  DrawTexts(L);
  EXPECT_EQ(Rec->CallsOf(QStringLiteral("DepthLine3D"))[0].Ints, (std::vector<int>{100, 200, 20, 40}));
  // The right axis' grid reaches the full depth: no line through it.
  TChartAxis* Ri = Prepare(Chart->RightAxis(), 0, 100, 50);
  EXPECT_EQ(Ri->ZPixel, 40);
  DrawTexts(Ri);
  EXPECT_TRUE(Rec->CallsOf(QStringLiteral("DepthLine3D")).isEmpty());
  // Drawn again in front: only the line through the depth.
  L->DrawingInFront = true;
  DrawTexts(L);
  EXPECT_TRUE(Collect("HorizLine3D", 2, [](const TCanvasCall& c) { return c[3] == 40; }).empty());
  EXPECT_EQ(Rec->CallsOf(QStringLiteral("DepthLine3D")).size(), 1);
  L->DrawingInFront = false;
  // Axes in front of the series draw their grid at depth 0.
  Chart->SetAxisBehind(false);
  DrawTexts(L);
  EXPECT_EQ(Collect("HorizLine3D", 2, [](const TCanvasCall& c) { return c[0] == 100 && c[1] == 600; }),
            (std::vector<int>{200}));
  EXPECT_TRUE(Rec->CallsOf(QStringLiteral("DepthLine3D")).isEmpty());
}

TEST_F(TAxisDrawTest, DrawAtRangeRestoresTheScale) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 100, 10);
  Rec->Clear();
  A->DrawAtRange(30, 20, 40, 0, 200, false, 0, 4, 1);
  EXPECT_EQ(Rec->Texts(), Strings({"4", "3", "2", "1", "0"}));
  EXPECT_EQ(Rec->CallsOf(QStringLiteral("OutputText3D"))[0][0], 30);
  EXPECT_EQ(A->Minimum(), 0);
  EXPECT_EQ(A->Maximum(), 100);
  EXPECT_EQ(A->Increment(), 10);
  EXPECT_EQ(A->WorkMaximum, 100);
  EXPECT_TRUE(A->Grid()->Visible());
}

TEST_F(TAxisDrawTest, TheAxisBandIsClickable) {
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 100, 10);
  EXPECT_TRUE(A->IsAxisClicked(95, 200));
  EXPECT_TRUE(A->IsAxisClicked(93, 50));
  EXPECT_TRUE(A->IsAxisClicked(102, 349));
  EXPECT_FALSE(A->IsAxisClicked(103, 200));
  EXPECT_FALSE(A->IsAxisClicked(92, 200));
  EXPECT_FALSE(A->IsAxisClicked(95, 350));
  A->SetVisible(false);
  EXPECT_FALSE(A->IsAxisClicked(95, 200));
}

TEST_F(TAxisDrawTest, TheIncrementFollowsTheMeasuredLabels) {
  // Horizontal labels at angle 0 take their width along the axis.
  TChartAxis* B = Prepare(Chart->BottomAxis(), 0, 100, 0);
  Rec->SelectFont(B->LabelsFont());
  const int w =
      std::max(Rec->MeasureTextWidth(QStringLiteral("100")), Rec->MeasureTextWidth(QStringLiteral("0")));
  const int room = int(Round(500.0 / (w + Round(0.1 * w))));
  EXPECT_EQ(B->LabelsIncrement(), B->IncrementForLabels(room));
  EXPECT_EQ(B->LabelsIncrement(), 5) << "room for " << room;
  // Vertical labels at angle 0 take the font height.
  TChartAxis* L = Prepare(Chart->LeftAxis(), 0, 100, 0);
  const int h = Rec->GetFontHeight();
  EXPECT_EQ(L->LabelsIncrement(), L->IncrementForLabels(int(Round(300.0 / (h + Round(0.1 * h))))));
  EXPECT_EQ(L->LabelsIncrement(), 5) << "font height " << h;
  L->SetLabelsSeparation(400);
  EXPECT_EQ(L->LabelsIncrement(), 20);
}

TEST_F(TAxisDrawTest, MultiLineLabelsAndFramedItems) {
  TChartAxis* A = Prepare(Chart->BottomAxis(), 0, 100, 0);
  TAxisItem* item = A->Items()->Add(50, QStringLiteral("two") + JovLineSeparator + QStringLiteral("lines"));
  Rec->SelectFont(item->Font());
  const int L = Rec->GetFontHeight();
  EXPECT_EQ(DrawTexts(A), Strings({"two", "lines"}));
  const QList<TCanvasCall> t = Rec->CallsOf(QStringLiteral("OutputText3D"));
  EXPECT_EQ(t[0].Ints, (std::vector<int>{350, 357, 0}));
  EXPECT_EQ(t[1].Ints, (std::vector<int>{350, 357 + L, 0}));
  EXPECT_TRUE(Rec->CallsOf(QStringLiteral("DrawRectangle")).isEmpty());
  item->SetTransparent(false);
  DrawTexts(A);
  int frameAt = -1, textAt = -1;  // the frame (after its shadow) comes before the text
  for (int i = 0; i < Rec->Calls.size() && textAt < 0; ++i) {
    if (Rec->Calls[i].Name == QStringLiteral("DrawRectangle")) frameAt = i;
    if (Rec->Calls[i].Name == QStringLiteral("OutputText3D")) textAt = i;
  }
  ASSERT_GE(frameAt, 0);
  EXPECT_LT(frameAt, textAt);
  const TCanvasCall& f = Rec->Calls[frameAt];
  EXPECT_LT(f[0], 350);
  EXPECT_GT(f[2], 350);
  EXPECT_EQ(f[1], 357);
  EXPECT_EQ(f[3], 357 + 2 * L);
}

TEST_F(TAxisDrawTest, TheDepthAxisLabelsItsSeriesTitles) {
  Chart->SetView3D(true);
  Chart->SetProjectionDepth(40);
  TChartSeries* a = AddSeries();
  a->SetTitle(QStringLiteral("First"));
  TChartSeries* b = AddSeries();
  b->SetTitle(QStringLiteral("Second"));
  TChartDepthAxis* D = Chart->DepthAxis();
  ASSERT_EQ(D->EffectiveLabelStyle(), talText);
  D->SetRange(-0.5, 1.5);
  Place(D);
  EXPECT_EQ(D->EndPixel, 40);
  EXPECT_EQ(DrawTexts(D), Strings({"First", "Second"}));
  const auto z = Collect("OutputText3D", 2, [](const TCanvasCall& c) { return !c.Text.isEmpty(); });
  EXPECT_EQ(z, (std::vector<int>{30, 10}));
}

TEST_F(TAxisDrawTest, DrawingThroughReachesThePixels) {
  Rec->SetBufferedDisplay(false);
  Rec->SetupWindow(Bitmap.Canvas(), Chart->View3DOptions(), clWhite, false, TRect(0, 0, 700, 400));
  Bitmap.Canvas()->Brush()->SetColor(clWhite);
  Bitmap.Canvas()->FillRect(TRect(0, 0, 700, 400));
  Rec->DrawThrough = true;
  TChartAxis* A = Prepare(Chart->LeftAxis(), 0, 100, 50);
  A->Grid()->SetVisible(false);
  DrawTexts(A);
  const QImage img = Bitmap.ToImage();
  auto isDark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 160; };
  EXPECT_TRUE(isDark(100, 120) || isDark(99, 120));  // the axis line
  EXPECT_TRUE(isDark(97, 200));                      // the tick at 50
  EXPECT_FALSE(isDark(97, 180));
  EXPECT_FALSE(isDark(300, 200));  // no grid
}

TEST_F(TAxisDrawTest, MarkLabelsShowTheMarkTexts) {
  TChartSeries* s = AddSeries();
  s->AddXY(0, 12);
  s->AddXY(250, 34, QStringLiteral("mid"));
  s->AddXY(500, 56);
  TChartAxis* A = Chart->BottomAxis();
  A->SetLabelStyle(talMark);
  A->SetRange(0, 500);
  Place(A);
  EXPECT_EQ(DrawTexts(A), Strings({"12", "mid", "56"}));
  EXPECT_EQ(Collect("OutputText3D", 0, [](const TCanvasCall&) { return true; }),
            (std::vector<int>{100, 350, 600}));
  Chart->OnGetAxisLabel = [](TChartAxis*, TChartSeries* Series, int Index, QString& Text) {
    if (Series) Text = QString::number(Index) + QStringLiteral(":") + Text;
  };
  EXPECT_EQ(DrawTexts(A), Strings({"0:12", "1:mid", "2:56"}));
}
