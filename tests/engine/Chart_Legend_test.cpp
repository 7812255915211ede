// The chart legend on a recording canvas: what each style lists and how its texts split
// into columns, the box at each side and the room it takes from the chart rectangle,
// rows that fit, rows and columns above and below, paging, items under a point, check
// boxes switching series, dividing lines, and the first value's error.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QImage>

#include "Chart.h"
#include "JovConst.h"
#include "RecordingCanvas.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

// Gives the tests write access to FChartBounds, so the legend can be laid out in a chart of known
// size without painting the whole chart.
class TLegendChart : public TChart {
 public:
  TLegendChart() : TChart(nullptr) {}
  void SetBounds(const TRect& R) { FChartBounds = R; }
};

// A test adds series, sets legend properties, calls Draw and then reads the legend's state and the
// calls kept in Rec. DrawLegend takes the legend's room out of the chart rectangle, so a test that
// draws again calls SetRect first; otherwise the second layout would start from the rectangle the
// first one had already reduced.
struct TLegendTest : ::testing::Test {
  std::unique_ptr<TLegendChart> Chart{new TLegendChart};
  TRecordingCanvas* Rec = new TRecordingCanvas;  // owned by the chart
  TBitmap Bitmap;
  TChartLegend* Legend = nullptr;

  void SetUp() override {
    Chart->SetView3D(false);
    Chart->SetCanvas(Rec);
    Bitmap.SetSize(600, 400);
    // The tests call DrawLegend directly and not a whole chart paint, so the canvas is given its
    // 600 x 400 bitmap by hand here.
    Rec->SetupWindow(Bitmap.Canvas(), Chart->View3DOptions(), clWhite, false, TRect(0, 0, 600, 400));
    Legend = Chart->Legend();
    // Without a legend shadow the expected box edges and the room taken follow from the frame, the
    // margins and the text sizes alone.
    Legend->Shadow()->SetHorizSize(0);
    Legend->Shadow()->SetVertSize(0);
    SetRect(TRect(10, 10, 590, 390));
  }
  // AddSeries creates the series without an owner, so they are freed here while the chart still
  // exists.
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  // Puts back the full bounds and the given chart rectangle, which undoes what an earlier
  // DrawLegend took from it.
  void SetRect(const TRect& R) {
    Chart->SetBounds(TRect(0, 0, 600, 400));
    Chart->SetChartRect(R);
    Chart->NormalizeChartRect();
  }
  // The values run from 1 up to Points and the labels from P0, so point 0 gives the texts "1" and
  // "P0" and point 2 gives "3" and "P2". With Points = 0 the series starts empty and the test adds
  // its own values.
  TChartSeries* AddSeries(const QString& Title, int Points) {
    auto* s = new TChartSeries(nullptr);
    s->SetManualData(true);
    s->SetTitle(Title);
    Chart->AddSeries(s);
    for (int i = 0; i < Points; ++i) s->Add(i + 1, QStringLiteral("P%1").arg(i));
    return s;
  }
  QStringList Draw() {
    // Drops the calls of an earlier draw, so that the texts returned and the calls a test reads
    // afterwards belong to this draw.
    Rec->Clear();
    Legend->DrawLegend();
    return Rec->CallsOf("OutputText").isEmpty() ? QStringList() : Rec->Texts();
  }
  // The centre of the vertical legend's item at a display position.
  TPoint ItemCentre(int Position) {
    // The legend's font is selected first so that the item height is worked out with it, whatever
    // font the last draw left on the canvas.
    Rec->SelectFont(Legend->Font());
    const int h = Legend->CalcItemHeight();
    const TRect& r = Legend->ShapeRect();
    // Rows start one pixel below the top of the box. With Top 40 and an item height of 16,
    // position 1 has its centre at 40 + 1 + 16 + 8 = 65.
    return TPoint((r.Left + r.Right) / 2, r.Top + 1 + Position * h + h / 2);
  }
};

// Effective is what the asked style turns into: lsAuto becomes lsValues for one series, but
// lsSeries for two series or when check boxes are on. Total counts items, not texts: an item of a
// values style outputs its value and its label, so 3 items give 6 texts, while a series item
// outputs its title alone.
TEST_F(TLegendTest, WhatEachStyleLists) {
  struct TCase {
    const char* Name;
    int Series;
    TLegendStyle Style;
    bool CheckBoxes;
    TLegendStyle Effective;
    int Total;
    QStringList Texts;
  };
  const TCase cases[] = {
      {"one series lists its values", 1, lsAuto, false, lsValues, 3, {"1", "P0", "2", "P1", "3", "P2"}},
      {"two series list the series", 2, lsAuto, false, lsSeries, 2, {"S0", "S1"}},
      {"check boxes list the series", 1, lsAuto, true, lsSeries, 1, {"S0"}},
      {"last values", 2, lsLastValues, false, lsLastValues, 2, {"3", "P2", "3", "P2"}},
      {"values of the first series", 2, lsValues, false, lsValues, 3, {"1", "P0", "2", "P1", "3", "P2"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one chart, so the series of the case before are removed first; the second
    // case would otherwise list three series instead of two.
    Chart->FreeAllSeries(nullptr);
    for (int i = 0; i < c.Series; ++i) AddSeries(QStringLiteral("S%1").arg(i), 3);
    Legend->SetLegendStyle(c.Style);
    Legend->SetCheckBoxes(c.CheckBoxes);
    SetRect(TRect(10, 10, 590, 390));
    const QStringList texts = Draw();
    EXPECT_EQ(Legend->EffectiveStyle(), c.Effective);
    EXPECT_EQ(Legend->TotalItems(), c.Total);
    EXPECT_EQ(texts, c.Texts);
    EXPECT_EQ(Legend->HasCheckBoxes(), c.CheckBoxes);
  }
}

// B is inactive and C is kept out of the legend. Check boxes bring B back into the list but not C,
// because ShowInLegend set to false holds in both modes.
TEST_F(TLegendTest, InactiveAndHiddenSeries) {
  AddSeries("A", 1);
  AddSeries("B", 1)->SetActive(false);
  AddSeries("C", 1)->SetShowInLegend(false);
  AddSeries("D", 1);
  EXPECT_EQ(Draw(), QStringList({"A", "D"}));
  // Check boxes list inactive series too, so that they can be switched back on.
  Legend->SetCheckBoxes(true);
  SetRect(TRect(10, 10, 590, 390));
  EXPECT_EQ(Draw(), QStringList({"A", "B", "D"}));
}

TEST_F(TLegendTest, ColumnsSplitAndAlign) {
  AddSeries("S", 2);
  // The handler replaces the text of each item by its index. LegendColumnSeparator inside the text
  // marks where one column ends and the next begins.
  Chart->OnGetLegendText = [](TCustomAxisPanel*, TLegendStyle Style, int Index, QString& Text) {
    EXPECT_EQ(Style, lsValues);
    // Three parts for two columns: the third part, "gone", is dropped and no output call is
    // recorded for it.
    if (Index == 0)
      Text = QStringLiteral("Jan") + LegendColumnSeparator + "123" + LegendColumnSeparator + "gone";
    // Without a separator the whole text belongs to the first column and the second stays empty,
    // so the two items give three output calls and not four.
    if (Index == 1) Text = QStringLiteral("February");
  };
  EXPECT_EQ(Draw(), QStringList({"Jan", "123", "February"}));
  const QList<TCanvasCall> calls = Rec->CallsOf("OutputText");
  ASSERT_EQ(calls.size(), 3);
  // The two columns stand one space apart, so the expected positions below are built from this
  // width.
  const int space = Rec->MeasureTextWidth(" ");
  // ltsLeftValue: the first column is right-aligned at the end of the widest first text.
  EXPECT_EQ(Legend->ColumnWidths[0], Rec->MeasureTextWidth("February"));
  // The width of the second column comes from "123", the one text in it.
  EXPECT_EQ(Legend->ColumnWidths[1], Rec->MeasureTextWidth("123"));
  EXPECT_EQ(calls[0].TextAlign & TA_RIGHT, TA_RIGHT);
  EXPECT_EQ(calls[2].TextAlign & TA_RIGHT, TA_RIGHT);
  // For right-aligned text X is the right end, so "Jan" and "February" share the same X although
  // their widths differ.
  EXPECT_EQ(calls[0][0], calls[2][0]);
  EXPECT_EQ(calls[1].TextAlign & TA_RIGHT, 0);
  // The second column is left-aligned and begins one space after the right end of the first.
  EXPECT_EQ(calls[1][0], calls[0][0] + space);

  // ltsRightValue: the first column left, the second right-aligned.
  Legend->SetTextStyle(ltsRightValue);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  const QList<TCanvasCall> right = Rec->CallsOf("OutputText");
  ASSERT_EQ(right.size(), 3);
  EXPECT_EQ(right[0].TextAlign & TA_RIGHT, 0);
  EXPECT_EQ(right[1].TextAlign & TA_RIGHT, TA_RIGHT);
  // X is again the right end of the text here: the start of the first column, its full width, one
  // space and then the width of the second column.
  EXPECT_EQ(right[1][0], right[0][0] + Legend->ColumnWidths[0] + space + Legend->ColumnWidths[1]);
}

// A carriage return with its line feed becomes one space and not two, and a carriage return alone
// becomes one space as well.
TEST_F(TLegendTest, LineBreaksInValueTextsBecomeSpaces) {
  TChartSeries* s = AddSeries("S", 0);
  s->Add(5, QStringLiteral("two\r\nlines"));
  s->Add(6, QStringLiteral("a\rb"));
  // ltsPlain outputs the label without the value, so the 5 and the 6 don't appear and each item
  // gives one text.
  Legend->SetTextStyle(ltsPlain);
  EXPECT_EQ(Draw(), QStringList({"two lines", "a b"}));
  EXPECT_EQ(FormatLegendValueText(Legend, s, -1), "");
}

// The box stands in the same place in all three cases; what changes is the right edge of the chart
// rectangle. Each case restores the rectangle before it draws, since the case before has narrowed
// it.
TEST_F(TLegendTest, RightSideTakesItsRoom) {
  AddSeries("A", 1);
  AddSeries("B", 1);
  struct TCase {
    const char* Name;
    bool Resize;
    int Margin;
  };
  for (const TCase& c : {TCase{"resize, default gap", true, 0}, TCase{"resize, own gap", true, 7},
                         TCase{"overlap keeps the gap", false, 0}}) {
    SCOPED_TRACE(c.Name);
    Legend->SetResizeChart(c.Resize);
    Legend->SetHorizMargin(c.Margin);
    SetRect(TRect(10, 10, 590, 390));
    Draw();
    const TRect r = Legend->ShapeRect();
    const int frame = Legend->Frame()->Width();
    // The box stays clear of the rectangle's edge by the frame width and one more pixel: a frame
    // of 1 puts the right edge at 590 - 2 = 588.
    EXPECT_EQ(r.Right, 590 - (frame + 1));
    EXPECT_EQ(r.Top, 40);  // TopPos 10 % of the 400 pixels high bounds
    // Two items, one pixel above the first and one pixel below the last.
    EXPECT_EQ(r.Bottom, r.Top + 2 * Legend->CalcItemHeight() + 2);
    EXPECT_GT(r.Width(), Rec->MeasureTextWidth("A"));
    // A margin of 0 asks for the default gap, 3 % of the 580 pixels wide rectangle: 1740 / 100 =
    // 17 in integer arithmetic. Any other margin is taken as pixels.
    const int gap = c.Margin ? c.Margin : 3 * 580 / 100;
    // With resizing the chart ends one gap to the left of the box. Without it the gap is still
    // taken, but from the old right edge: 590 - 17 = 573, so the box can lie over the chart.
    EXPECT_EQ(Chart->ChartRect().Right, (c.Resize ? r.Left : 590) - gap);
    EXPECT_EQ(Chart->ChartRect().Left, 10);
    EXPECT_EQ(Chart->ChartRect().Bottom, 390);
  }
}

// The same rules mirrored to the other three sides. Left uses the 3 % gap of the width, while top
// and bottom use 4 % of the 380 pixels high rectangle, 1520 / 100 = 15, and also leave room for
// the chart's own shadow.
TEST_F(TLegendTest, OtherSides) {
  AddSeries("A", 1);
  AddSeries("B", 1);
  const int frame = Legend->Frame()->Width();
  Legend->SetAlignment(laLeft);
  Draw();
  EXPECT_EQ(Legend->ShapeRect().Left, 10 + frame + 1);
  // The left edge of the chart moves right to the end of the box plus the gap.
  EXPECT_EQ(Chart->ChartRect().Left, Legend->ShapeRect().Right + 3 * 580 / 100);

  Legend->SetAlignment(laTop);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  // A legend at the top puts its items side by side, so two series make two columns in one row.
  EXPECT_EQ(Legend->NumCols(), 2);
  EXPECT_EQ(Legend->NumRows(), 1);
  EXPECT_EQ(Legend->ShapeRect().Top, 10 + frame + 1);
  // At the top the chart's shadow height is added between the box and the chart rectangle.
  EXPECT_EQ(Chart->ChartRect().Top, Legend->ShapeRect().Bottom + Chart->Shadow()->VertSize() + 4 * 380 / 100);

  Legend->SetAlignment(laBottom);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  // At the bottom the shadow height is left free below the box instead, so the gap between chart
  // and box is the plain 4 %.
  EXPECT_EQ(Legend->ShapeRect().Bottom, 390 - Chart->Shadow()->VertSize() - frame - 1);
  EXPECT_EQ(Chart->ChartRect().Bottom, Legend->ShapeRect().Top - 4 * 380 / 100);
}

// A hundred values are far more than the height allows, so the legend cuts its list to whole rows.
TEST_F(TLegendTest, VerticalLegendShowsTheRowsThatFit) {
  AddSeries("S", 100);
  SetRect(TRect(10, 10, 590, 200));
  const QStringList texts = Draw();
  const int h = Legend->CalcItemHeight();
  // The rows share the height from the top position 40 to the bottom 200, less the frame on both
  // sides. Integer division leaves out a partial row: a frame of 1 and an item height of 16 give
  // 158 / 16 = 9 rows.
  const int rows = (200 - 2 * Legend->Frame()->Width() - 40) / h;
  // If all 100 values fitted, the checks below would say nothing about cutting the list.
  ASSERT_LT(rows, 100);
  EXPECT_EQ(Legend->NumRows(), rows);
  // This is the index of the last value shown, not of the last value in the series.
  EXPECT_EQ(Legend->LastValueIndex(), rows - 1);
  EXPECT_EQ(texts.size(), 2 * rows);
  EXPECT_LE(Legend->ShapeRect().Bottom, 200);
}

TEST_F(TLegendTest, HorizontalLegendRowsAndColumns) {
  for (int i = 0; i < 7; ++i) AddSeries(QStringLiteral("S%1").arg(i), 1);
  Legend->SetAlignment(laBottom);
  // Fixed column widths make the width of an item predictable, so that the test can choose a
  // rectangle for exactly three columns.
  Legend->ColumnWidthAuto = false;
  Legend->ColumnWidths[0] = 40;
  Legend->ColumnWidths[1] = 0;
  // The space width used below has to be measured in the legend's own font.
  Rec->SelectFont(Legend->Font());
  const int t = 2 * Rec->MeasureTextWidth(" ") - 1 + 40;
  // With a space 4 pixels wide, t is 2 * 4 - 1 + 40 = 47 and an item takes Round(9.4) + 47 + 8 =
  // 64 pixels.
  const int item = Round(t * 0.2) + t + 8;
  // Three items fit with half an item to spare, so a pixel of rounding doesn't change the count
  // and a fourth column still finds no room.
  const TRect room(10, 10, 10 + 3 * item + 2 * Legend->Frame()->Width() + 8 + item / 2, 390);
  struct TCase {
    int MaxRows, Rows, Shown;
  };
  // Seven items in three columns need three rows. A limit of two rows shows 2 x 3 = 6 items and
  // leaves the seventh out.
  for (const TCase& c : {TCase{10, 3, 7}, TCase{2, 2, 6}}) {
    SCOPED_TRACE(c.MaxRows);
    Legend->SetMaxNumRows(c.MaxRows);
    SetRect(room);
    const QStringList texts = Draw();
    EXPECT_EQ(Legend->NumCols(), 3);
    EXPECT_EQ(Legend->NumRows(), c.Rows);
    EXPECT_EQ(Legend->LastValueIndex(), c.Shown - 1);
    EXPECT_EQ(texts.size(), c.Shown);
  }
  // Items go along the rows: the fourth item starts the second row under the first.
  const QList<TCanvasCall> calls = Rec->CallsOf("OutputText");
  // These calls come from the last case, which has two full rows of three.
  EXPECT_EQ(calls[3][0], calls[0][0]);
  EXPECT_EQ(calls[3][1], calls[0][1] + Legend->CalcItemHeight());
  // One item starts t + Round(t * 0.2) + 6 pixels after the one before, 62 in the example above,
  // which is 2 less than the width reckoned for the room.
  EXPECT_EQ(calls[1][0], calls[0][0] + t + Round(t * 0.2) + 6);
}

// Pages count from 1, so page 2 with 10 points a page covers the indexes 10 to 19. FirstValue and
// LastValueIndex count within the whole series, while TotalItems counts the items of the page.
TEST_F(TLegendTest, ValuesFollowThePage) {
  AddSeries("S", 30);
  Chart->SetMaxPointsPerPage(10);
  Chart->SetPage(2);
  const QStringList texts = Draw();
  EXPECT_EQ(Legend->FirstValue(), 10);
  EXPECT_EQ(Legend->TotalItems(), 10);
  EXPECT_EQ(Legend->LastValueIndex(), 19);
  // Ten items with two texts each: the value, which is the index plus 1, and then the label.
  ASSERT_EQ(texts.size(), 20);
  EXPECT_EQ(texts.first(), "11");
  EXPECT_EQ(texts[1], "P10");
  EXPECT_EQ(texts.last(), "P19");
}

// The list is drawn from the last series to the first. The top row therefore shows C and a click
// on it answers 3 - 1 - 0 = 2, the place of C among the series and not its row.
TEST_F(TLegendTest, InvertedOrder) {
  AddSeries("A", 1);
  AddSeries("B", 1);
  AddSeries("C", 1);
  Legend->SetInverted(true);
  EXPECT_EQ(Draw(), QStringList({"C", "B", "A"}));
  // The position answered counts from the last item.
  EXPECT_EQ(Legend->Clicked(ItemCentre(0).X, ItemCentre(0).Y), 2);
}

// Clicked answers the position of the item under the point, or -1 for a point outside the box.
TEST_F(TLegendTest, ItemUnderAPoint) {
  AddSeries("A", 1);
  AddSeries("B", 1);
  AddSeries("C", 1);
  Draw();
  const TRect r = Legend->ShapeRect();
  for (int p = 0; p < 3; ++p) EXPECT_EQ(Legend->Clicked(ItemCentre(p).X, ItemCentre(p).Y), p);
  EXPECT_EQ(Legend->Clicked(r.Left - 1, ItemCentre(0).Y), -1);
  // The bottom edge itself already lies outside the box.
  EXPECT_EQ(Legend->Clicked(ItemCentre(0).X, r.Bottom), -1);
  EXPECT_EQ(Legend->Clicked(ItemCentre(0).X, r.Top - 5), -1);

  // Rows and columns: column d of row r is position d + r x columns.
  Legend->SetAlignment(laTop);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  const TRect h = Legend->ShapeRect();
  ASSERT_EQ(Legend->NumCols(), 3);
  // Each column takes a third of the box. The test aims at the middle of a column, so the
  // remainder of the division can't push a point into the next one.
  const int w = h.Width() / 3;
  for (int d = 0; d < 3; ++d) EXPECT_EQ(Legend->Clicked(h.Left + w * d + w / 2, h.Top + 5), d);
  EXPECT_EQ(Legend->Clicked(h.Left + w / 2, h.Bottom + 3), -1);
}

TEST_F(TLegendTest, CheckBoxesSwitchSeries) {
  TChartSeries* a = AddSeries("A", 2);
  TChartSeries* b = AddSeries("B", 2);
  // A values legend has no check boxes.
  Legend->SetCheckBoxes(true);
  Legend->SetLegendStyle(lsValues);
  Draw();
  EXPECT_FALSE(Legend->HasCheckBoxes());
  // The point lies on an item, but without check boxes the click is refused and b keeps its state.
  EXPECT_FALSE(Legend->DoCheckBoxClick(ItemCentre(1).X, ItemCentre(1).Y));
  EXPECT_TRUE(b->Active());

  Legend->SetLegendStyle(lsAuto);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  ASSERT_TRUE(Legend->HasCheckBoxes());
  // An item has to be high enough for its check box, whatever the text height is.
  EXPECT_GE(Legend->CalcItemHeight(), 17);
  // The result tells whether the click switched a series. ItemCentre(1) is the row of B, so A
  // keeps its state.
  EXPECT_TRUE(Legend->DoCheckBoxClick(ItemCentre(1).X, ItemCentre(1).Y));
  EXPECT_FALSE(b->Active());
  EXPECT_TRUE(a->Active());
  // The switched-off series stays listed and can be switched back on.
  SetRect(TRect(10, 10, 590, 390));
  EXPECT_EQ(Draw(), QStringList({"A", "B"}));
  EXPECT_TRUE(Legend->DoCheckBoxClick(ItemCentre(1).X, ItemCentre(1).Y));
  EXPECT_TRUE(b->Active());
  // A point outside the box switches nothing and answers false.
  EXPECT_FALSE(Legend->DoCheckBoxClick(0, 0));
}

TEST_F(TLegendTest, CheckBoxPixels) {
  TChartSeries* a = AddSeries("A", 1);
  Legend->SetCheckBoxes(true);
  a->SetActive(false);
  // The check box goes straight to the device the 3D canvas draws on.
  TCanvas* device = Rec->ReferenceCanvas();
  // The pixels are compared with clWhite below, so the device starts from a known background.
  device->Brush()->SetColor(clWhite);
  device->FillRect(TRect(0, 0, 600, 400));
  Draw();
  const TRect r = Legend->ShapeRect();
  const int boxX = r.Left + 4;
  // The box is 11 pixels high and centred in the item: an item height of 17 gives (17 - 11) / 2 =
  // 3, so boxY is 3 pixels below the top of the legend.
  const int boxY = (Legend->CalcItemHeight() - 11) / 2 + r.Top + 1 - 1;
  // The sunken frame's dark top-left line.
  EXPECT_EQ(device->Pixel(boxX + 1, boxY + 1), clBlack);
  // A point in the middle of the box is white while the series is inactive, which shows that there
  // is no tick yet.
  EXPECT_EQ(device->Pixel(boxX + 5, boxY + 6), clWhite);
  a->SetActive(true);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  // Any black pixel inside the frame counts as the tick, so the test doesn't depend on its exact
  // shape. The search starts 2 pixels in, past the dark frame line found at 1.
  bool ticked = false;
  for (int x = boxX + 2; x < boxX + 11; ++x)
    for (int y = boxY + 2; y < boxY + 11; ++y) ticked = ticked || device->Pixel(x, y) == clBlack;
  EXPECT_TRUE(ticked);
}

TEST_F(TLegendTest, DividingLinesBetweenItems) {
  for (int i = 0; i < 4; ++i) AddSeries(QStringLiteral("S%1").arg(i), 1);
  Draw();
  EXPECT_TRUE(Rec->CallsOf("DrawHorizLine").isEmpty());

  Legend->DividingLines()->SetVisible(true);
  Legend->DividingLines()->SetColor(clRed);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  const QList<TCanvasCall> lines = Rec->CallsOf("DrawHorizLine");
  // Four items have three borders between them: there is no line above the first item or below the
  // last.
  ASSERT_EQ(lines.size(), 3);
  const TRect r = Legend->ShapeRect();
  const int h = Legend->CalcItemHeight();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i][0], r.Left);
    EXPECT_EQ(lines[i][1], r.Right);
    // Line i runs along the top of item i + 1. With Top 40 and an item height of 16 the first line
    // is at 40 + 1 + 16 = 57.
    EXPECT_EQ(lines[i][2], r.Top + 1 + (i + 1) * h);
    EXPECT_EQ(lines[i].PenColor, clRed);
  }

  // Rows and columns: vertical lines between the columns only.
  Legend->SetAlignment(laTop);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  const QList<TCanvasCall> vertical = Rec->CallsOf("DrawVertLine");
  ASSERT_EQ(Legend->NumRows(), 1);
  EXPECT_EQ(vertical.size(), Legend->NumCols() - 1);
  for (const TCanvasCall& c : vertical) {
    // A vertical line spans the whole height of the box, as a horizontal one spans its whole
    // width.
    EXPECT_EQ(c[1], Legend->ShapeRect().Top);
    EXPECT_EQ(c[2], Legend->ShapeRect().Bottom);
  }
}

TEST_F(TLegendTest, SymbolWidthAndPositionEvents) {
  AddSeries("A", 1);
  AddSeries("B", 1);
  Legend->Symbol()->SetWidthUnits(lcsPixels);
  Legend->Symbol()->SetWidth(33);
  Draw();
  // In pixel units the width is taken as given and doesn't follow the text width.
  EXPECT_EQ(Legend->SymbolPixelWidth(), 33);
  EXPECT_EQ(Legend->ColorWidth(), 33);
  Legend->Symbol()->SetVisible(false);
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  // A hidden symbol takes no room, although its own width is still set to 33.
  EXPECT_EQ(Legend->SymbolPixelWidth(), 0);

  // Both events are asked during the draw and their answers win over the computed layout: one
  // replaces the box, the other the position of each text.
  Chart->OnGetLegendRect = [](TCustomChart*, TRect& R) { R = TRect(100, 100, 200, 150); };
  Chart->OnGetLegendPos = [](TCustomChart*, int Index, int& X, int& Y, int&) {
    X = 300;
    Y = 300 + Index;
  };
  SetRect(TRect(10, 10, 590, 390));
  Draw();
  EXPECT_EQ(Legend->ShapeRect(), TRect(100, 100, 200, 150));
  const QList<TCanvasCall> calls = Rec->CallsOf("OutputText");
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls[1][0], 300);
  // The second item has index 1, so its Y is 300 + 1.
  EXPECT_EQ(calls[1][1], 301);
}

TEST_F(TLegendTest, PaintSeriesLegendOnAnyCanvas) {
  TBitmap target;
  target.SetSize(40, 20);
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect(TRect(0, 0, 40, 20));
  // A series without a chart borrows one for the call and is left without.
  auto lone = std::make_unique<TChartSeries>(nullptr);
  lone->SetSeriesColor(clRed);
  PaintSeriesLegend(lone.get(), target.Canvas(), TRect(2, 2, 30, 15));
  EXPECT_EQ(lone->ParentChart(), nullptr);
  // The first pixel lies inside the target rectangle and takes the series colour. The second lies
  // outside it and keeps the white background.
  EXPECT_EQ(target.Canvas()->Pixel(10, 8), clRed);
  EXPECT_EQ(target.Canvas()->Pixel(35, 18), clWhite);

  // A series of a chart paints through the chart's canvas, which goes back to its device.
  TChartSeries* s = AddSeries("A", 1);
  s->SetSeriesColor(clBlue);
  TCanvas* device = Rec->ReferenceCanvas();
  // The calls have to reach the target bitmap as well as the record, because its pixels are read
  // back below.
  Rec->DrawThrough = true;
  PaintSeriesLegend(s, target.Canvas(), TRect(2, 2, 30, 15));
  EXPECT_EQ(target.Canvas()->Pixel(10, 8), clBlue);
  EXPECT_EQ(Rec->ReferenceCanvas(), device);
  EXPECT_EQ(s->ParentChart(), Chart.get());
}

TEST(ChartLegend, FirstValueMustNotBeNegative) {
  TChart chart(nullptr);
  // A valid value is set first to show that the refused -1 leaves it in place.
  chart.Legend()->SetFirstValue(3);
  try {
    chart.Legend()->SetFirstValue(-1);
    FAIL() << "no exception";
  } catch (const LegendException& e) {
    EXPECT_EQ(e.Message(), "First Legend Value must be > 0");
  }
  EXPECT_EQ(chart.Legend()->FirstValue(), 3);
  chart.Legend()->SetFirstValue(0);
  EXPECT_EQ(chart.Legend()->FirstValue(), 0);
}

TEST(ChartLegend, Defaults) {
  TChart chart(nullptr);
  TChartLegend* l = chart.Legend();
  EXPECT_EQ(l->Alignment(), laRight);
  EXPECT_EQ(l->LegendStyle(), lsAuto);
  EXPECT_EQ(l->TextStyle(), ltsLeftValue);
  EXPECT_EQ(l->MaxNumRows(), 10);
  EXPECT_EQ(l->TopPos(), 10);
  // Nothing has been drawn yet, so there is no last value shown.
  EXPECT_EQ(l->LastValueIndex(), -1);
  EXPECT_FALSE(l->DividingLines()->Visible());
  EXPECT_EQ(l->Color(), clWhite);
  EXPECT_EQ(l->Gradient()->Direction(), gdRightLeft);
  EXPECT_EQ(l->Gradient()->StartColor(), clSilver);
  EXPECT_EQ(l->Symbol()->Position(), spLeft);
  EXPECT_TRUE(l->Symbol()->DefaultPen());
  // While the symbol uses the default pen, the chart is given no symbol pen and a series keeps its
  // own.
  SetLegendSymbolPen(l);
  EXPECT_EQ(chart.LegendSymbolPen(), nullptr);
  l->Symbol()->SetDefaultPen(false);
  // Called again so that the chart picks up the change; now it gets the legend's symbol pen itself
  // and not a copy.
  SetLegendSymbolPen(l);
  EXPECT_EQ(chart.LegendSymbolPen(), l->Symbol()->Pen());
}

}  // namespace

namespace {

// The legend's own symbol pen replaces the series' pen only when the legend asks.
TEST_F(TLegendTest, SymbolPenReachesTheSeriesSymbols) {
  TChartSeries* s = AddSeries(QStringLiteral("A"), 3);
  s->Pen()->SetColor(clGreen);
  Legend->SetLegendStyle(lsSeries);
  // Draws the legend and gives the pen colours of the rectangles filled with the series colour.
  // Rectangles with another brush, such as a legend box in its own colour, are passed over.
  auto SymbolPens = [&] {
    Draw();
    QList<TColor> pens;
    for (const TCanvasCall& c : Rec->CallsOf(QStringLiteral("DrawRectangle")))
      if (c.BrushColor == s->SeriesColor()) pens.append(c.PenColor);
    return pens;
  };
  QList<TColor> pens = SymbolPens();
  // Stops the test when no symbol was found, since front() must not be called on an empty list.
  ASSERT_FALSE(pens.isEmpty());
  EXPECT_EQ(pens.front(), clGreen);
  Legend->Symbol()->SetDefaultPen(false);
  Legend->Symbol()->Pen()->SetColor(clBlue);
  pens = SymbolPens();
  ASSERT_FALSE(pens.isEmpty());
  EXPECT_EQ(pens.front(), clBlue);
}

}  // namespace

// Painted for real: every item's text stands on the legend's own colour, not on the
// brush the symbol before it left on the canvas.
TEST(ChartLegendPixels, TextsStandOnTheLegendColour) {
  TChart chart(nullptr);
  chart.SetBounds(0, 0, 400, 300);
  chart.SetColor(clWhite);
  chart.SetView3D(false);
  chart.Legend()->SetColor(clWhite);
  chart.Legend()->Shadow()->SetHorizSize(0);
  chart.Legend()->Shadow()->SetVertSize(0);
  // Series whose symbols fill with their colour, as the standard ones do.
  TChartSeries* series[] = {new TLineSeries(nullptr), new TAreaSeries(nullptr), new TBarSeries(nullptr)};
  const TColor colours[] = {clRed, clGreen, clBlue};
  for (int i = 0; i < 3; ++i) {
    series[i]->SetSeriesColor(colours[i]);
    chart.AddSeries(series[i]);
    series[i]->Add(1);
  }
  TBitmap bitmap;
  bitmap.SetSize(400, 300);
  chart.DrawToCanvas(bitmap.Canvas(), TRect(0, 0, 400, 300));
  const QImage image = bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
  // Read after the paint, because the draw is what places the legend.
  const TRect box = chart.Legend()->ShapeRect();
  ASSERT_GT(box.Width(), 0);
  // Each series colour stays within its symbol's column.
  for (TColor c : {clRed, clGreen, clBlue}) {
    // The span starts out empty, with right one less than the left edge of the box. A colour that
    // isn't found leaves right below left, which the check after the loops reports.
    int left = box.Right, right = box.Left - 1;
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int x = box.Left; x < box.Right; ++x)
        if (ColorToRGB(QColorToColor(image.pixelColor(x, y))) == c) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(right, left) << "no symbol in " << c;
    // A text painted on a leftover symbol brush would carry the series colour past the symbol, and
    // the span would come out wider than the symbol.
    EXPECT_LE(right - left + 1, chart.Legend()->SymbolPixelWidth()) << "colour " << c;
  }
}
