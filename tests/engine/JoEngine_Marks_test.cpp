// Series marks on a recording canvas and on pixels: defaults, the text box placed by
// the callout length, the callout line, rotated text, anti-overlap, custom positions
// kept across drawings, the hit test, per-point formats, the "Items" stream and the
// clearing of positions and formats.
#include <gtest/gtest.h>

#include <memory>

#include "JoEngine.h"
#include "JovConst.h"
#include "RecordingCanvas.h"
#include "TestUtil.h"

namespace {

// Exposes the loading state that a component stream sets.
class TLoadingSeries : public TChartSeries {
 public:
  TLoadingSeries() : TChartSeries(nullptr) {}
  using TComponent::ExcludeState;
  using TComponent::IncludeState;
};

struct TMarksTest : ::testing::Test {
  // Created without an owner, so this pointer alone frees the chart.
  std::unique_ptr<TCustomAxisPanel> Chart{new TCustomAxisPanel(nullptr)};
  TRecordingCanvas* Rec = new TRecordingCanvas;  // owned by the chart
  TChartSeries* Series = nullptr;
  TSeriesMarks* Marks = nullptr;

  void SetUp() override {
    InitializeJoCanvas();
    Chart->SetView3D(false);
    Chart->SetCanvas(Rec);
    Rec->DrawThrough = true;
    Rec->SetupWindow(nullptr, Chart->View3DOptions(), clWhite, false, TRect(0, 0, 300, 300));
    // Without a pen the fill leaves no outline, so the background is plain white for the pixel
    // checks.
    Rec->Pen()->SetStyle(psClear);
    Rec->Brush()->SetColor(clWhite);
    Rec->FillRectangle(TRect(0, 0, 300, 300));
    // Forgets the calls made by the setup, so that tests count just their own.
    Rec->Clear();
    Series = new TChartSeries(nullptr);
    Chart->AddSeries(Series);
    Marks = Series->Marks();
  }
  // The series has no owner and is freed here, while the chart still exists; the fixture's members
  // are destroyed after TearDown.
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  // A mark of 40 x 20 whose arrow starts at (X, Y), placed above it by the callout.
  TSeriesMarkPosition At(int X, int Y) {
    TSeriesMarkPosition P;
    P.ArrowStart = P.ArrowEnd = TPoint(X, Y);
    P.Width = 40;
    P.Height = 20;
    // Centred on X, with the bottom row of the box on Y. For (100, 200) the corner is (80, 181),
    // and OffsetByCallout then lifts it by the arrow length of 8 to (80, 173) and the arrow end to
    // 192.
    P.TopLeft = TPoint(X - 20, Y - 20 + 1);
    Marks->OffsetByCallout(P);
    return P;
  }
  // Resolves system colours to RGB, so an expected system colour such as clInfoBk has to go
  // through ColorToRGB too.
  int Px(int X, int Y) { return ColorToRGB(Rec->GetPixelColor(X, Y)).Value; }
};

}  // namespace

TEST_F(TMarksTest, Defaults) {
  EXPECT_FALSE(Marks->Visible());
  EXPECT_EQ(Marks->Style(), smsLabel);
  EXPECT_EQ(Marks->Color(), clInfoBk);
  EXPECT_EQ(Marks->BackColor(), clInfoBk);
  EXPECT_EQ(Marks->Angle(), 0);
  EXPECT_EQ(Marks->DrawEvery(), 1);
  EXPECT_FALSE(Marks->Clip());
  EXPECT_FALSE(Marks->MultiLine());
  EXPECT_EQ(Marks->ArrowLength(), 8);
  EXPECT_EQ(Marks->Arrow()->Color(), clWhite);
  // A hidden callout does not hide the arrow: the next test still expects its line.
  EXPECT_FALSE(Marks->Callout()->Visible());
  EXPECT_EQ(Marks->Shadow()->Color(), clGray);
  EXPECT_EQ(Marks->Shadow()->HorizSize(), 1);
  // A size equal to the default is left out of the stream.
  EXPECT_FALSE(Marks->Shadow()->IsHorizSizeStored());
  EXPECT_EQ(Marks->Gradient()->Direction(), gdRightLeft);
  EXPECT_EQ(Marks->Gradient()->StartColor(), clSilver);
  EXPECT_EQ(Marks->Gradient()->EndColor(), clWhite);
  EXPECT_EQ(Marks->ParentSeries(), Series);
}

TEST_F(TMarksTest, BoxSitsAboveThePointByTheArrowLengthWithItsArrow) {
  Marks->Arrow()->SetColor(clBlue);
  Marks->Shadow()->SetBothSizes(0);
  TSeriesMarkPosition P = At(100, 200);
  EXPECT_EQ(P.TopLeft, TPoint(80, 173));
  EXPECT_EQ(P.ArrowEnd, TPoint(100, 192));
  EXPECT_EQ(P.ArrowStart, TPoint(100, 200));

  Marks->DrawMarkText(0, clRed, P, QStringLiteral("Hi"));
  const QList<TCanvasCall> lines = Rec->CallsOf("DrawLine");
  ASSERT_EQ(lines.size(), 1);
  // The plain line runs from the point up to the box, 200 to 192.
  EXPECT_EQ(lines[0].Ints, (std::vector<int>{100, 200, 100, 192}));
  // Halfway along the arrow and below the box, whose bottom edge is 193, so the colour can come
  // from the arrow alone.
  EXPECT_EQ(Px(100, 196), clBlue);
  const QList<TCanvasCall> boxes = Rec->CallsOf("DrawRectangle");
  ASSERT_FALSE(boxes.isEmpty());
  EXPECT_EQ(boxes.last().Ints, (std::vector<int>{80, 173, 120, 193}));
  EXPECT_EQ(Px(90, 190), ColorToRGB(clInfoBk).Value);
  const QList<TCanvasCall> texts = Rec->CallsOf("OutputText");
  ASSERT_EQ(texts.size(), 1);
  // Centred in the box narrowed by 2 on the left, one frame pixel below its top.
  EXPECT_EQ(texts[0].Text, QStringLiteral("Hi"));
  // Narrowing 80..120 to 82..120 moves the centre from 100 to 101.
  EXPECT_EQ(texts[0][0], 101);
  EXPECT_EQ(texts[0][1], 174);
  // Masked, because the recorded value may carry other alignment bits.
  EXPECT_EQ(texts[0].TextAlign & TA_CENTER, TA_CENTER);

  // The stored position is the drawn one.
  const TSeriesMarkPosition* S = Marks->Positions()->GetPosition(0);
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(S->TopLeft, TPoint(80, 173));
  EXPECT_FALSE(S->Custom);
}

TEST_F(TMarksTest, CalloutDistanceAndHeadMoveTheArrow) {
  // The distance shifts the start from 200 to 197, and the arrow length of 8 is counted from
  // there, so the end is at 189.
  Marks->Callout()->SetDistance(3);
  Marks->Callout()->SetArrowHead(ahSolid);
  TSeriesMarkPosition P = At(100, 200);
  EXPECT_EQ(P.ArrowStart, TPoint(100, 197));
  EXPECT_EQ(P.ArrowEnd, TPoint(100, 189));
  Marks->DrawMarkText(0, clRed, P, QStringLiteral("x"));
  ASSERT_EQ(Rec->CallsOf("DrawArrowAtZ").size(), 1);
  // Unlike the plain line, the arrow is passed from its end at the box to its start at the point.
  EXPECT_EQ(Rec->CallsOf("DrawArrowAtZ")[0].Ints, (std::vector<int>{1, 100, 189, 100, 197, 8, 8, 0}));
  // Neither arrow nor marker visible: no callout at all.
  Rec->Clear();
  Marks->Arrow()->Hide();
  Marks->DrawMarkText(0, clRed, P, QStringLiteral("x"));
  EXPECT_TRUE(Rec->CallsOf("DrawArrowAtZ").isEmpty());
  EXPECT_TRUE(Rec->CallsOf("DrawLine").isEmpty());
}

TEST_F(TMarksTest, RotatedTextAndFrame) {
  Marks->SetAngle(450);  // drawn modulo 360
  TSeriesMarkPosition P = At(100, 200);
  Marks->DrawMarkText(0, clRed, P, QStringLiteral("A") + JovLineSeparator + QStringLiteral("B"));
  const QList<TCanvasCall> texts = Rec->CallsOf("OutputRotatedText");
  ASSERT_EQ(texts.size(), 2);
  // The height read next depends on the selected font, so the marks' font must be set first.
  Rec->SelectFont(Marks->Font());
  const int fh = Rec->GetFontHeight();
  // Box 80..120 x 173..193, narrowed to 82: centre (101, 183); d = n x fh - 10.
  EXPECT_EQ(texts[0].Ints, (std::vector<int>{101 - 10 + 2, 183, 90}));
  // At 90 degrees the lines of text follow each other along X, one font height apart, while Y
  // stays at 183.
  EXPECT_EQ(texts[1].Ints, (std::vector<int>{101 + fh - 10 + 2, 183, 90}));
  EXPECT_TRUE(Rec->CallsOf("OutputText").isEmpty());
  // The frame is the rotated polygon.
  EXPECT_FALSE(Rec->CallsOf("DrawPolygon").isEmpty());
}

TEST_F(TMarksTest, AntiOverlapPushesTheLaterMarkClear) {
  struct TCase {
    const char* Name;
    int X, Y;       // top-left of the new mark; the earlier one is at (100, 100)
    int ExpectedY;  // its top after the push
  };
  // Boxes are 40 x 20, extended by the 1-pixel frame and the 1-pixel shadow: 42 x 22.
  const TCase cases[] = {
      {"below, pushed down", 110, 110, 122},
      {"above, pushed up", 110, 90, 78},
      {"apart", 150, 110, 110},
      {"touching is not overlapping", 100, 122, 122},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Removes the mark of the previous case, so that the new one is compared with a single
    // neighbour.
    Marks->Positions()->Clear();
    TSeriesMarkPosition first;
    first.TopLeft = TPoint(100, 100);
    first.Width = 40;
    first.Height = 20;
    Marks->StorePosition(0, first);
    TSeriesMarkPosition second;
    second.TopLeft = TPoint(c.X, c.Y);
    second.ArrowEnd = TPoint(c.X + 20, c.Y + 20);
    second.Width = 40;
    second.Height = 20;
    // Mark 0 with its extension covers 100..122. A new mark at 110 goes down to 122; one at 90
    // goes up to 100 - 22 = 78. At X 150 it is beyond 142, and at Y 122 it just touches, so
    // neither moves. The push changes Y alone and takes the arrow end along.
    Marks->AntiOverlap(0, 1, second);
    EXPECT_EQ(second.TopLeft.Y, c.ExpectedY);
    EXPECT_EQ(second.ArrowEnd.Y, c.ExpectedY + 20);
    EXPECT_EQ(second.TopLeft.X, c.X);
  }
  // Earlier points without a stored position are skipped.
  Marks->Positions()->Clear();
  TSeriesMarkPosition p;
  p.TopLeft = TPoint(100, 100);
  p.Width = 40;
  p.Height = 20;
  Marks->StorePosition(2, p);
  // Points 0 and 1 have no stored position, so the push comes from point 2. Both boxes have the
  // same top, a tie that is settled downwards: 100 + 22 = 122.
  Marks->AntiOverlap(0, 3, p);
  EXPECT_EQ(p.TopLeft.Y, 122);
}

TEST_F(TMarksTest, CustomPositionIsKeptAcrossDrawings) {
  TSeriesMarkPosition P = At(100, 200);
  Marks->DrawMarkText(0, clRed, P, QStringLiteral("x"));
  TSeriesMarkPosition* S = Marks->Positions()->GetPosition(0);
  S->Custom = true;
  // The arrow end stays 20 to the right of the corner and 19 below it, as before the move: (10 +
  // 20, 20 + 19).
  S->MoveTo(TPoint(10, 20));
  EXPECT_EQ(S->ArrowEnd, TPoint(30, 39));
  EXPECT_TRUE(Marks->HasCustom());

  // A custom mark keeps its box and arrow end either way. The flag decides the arrow start: fixed
  // takes the newly computed point, otherwise the stored one remains. The unfixed case runs first
  // because it expects the start from the first drawing.
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed);
    Rec->Clear();
    TSeriesMarkPosition Q = At(150, 250);  // the series computed a new place
    Q.ArrowStartFixed = fixed;
    // Changes Q in place, so the caller sees the position really used and not the one it computed.
    Marks->DrawMarkText(0, clRed, Q, QStringLiteral("x"));
    EXPECT_EQ(Q.TopLeft, TPoint(10, 20));
    EXPECT_EQ(Q.ArrowEnd, TPoint(30, 39));
    EXPECT_EQ(Q.ArrowStart, fixed ? TPoint(150, 250) : TPoint(100, 200));
    EXPECT_EQ(Rec->CallsOf("DrawRectangle").last().Ints, (std::vector<int>{10, 20, 50, 40}));
    EXPECT_EQ(Marks->Positions()->GetPosition(0)->TopLeft, TPoint(10, 20));
  }

  Marks->ClearCustomPositions();
  EXPECT_FALSE(Marks->HasCustom());
  // With the custom flag gone the computed place counts again: 150 - 20 = 130 and 250 - 19 - 8 =
  // 223.
  TSeriesMarkPosition R = At(150, 250);
  Marks->DrawMarkText(0, clRed, R, QStringLiteral("x"));
  EXPECT_EQ(Marks->Positions()->GetPosition(0)->TopLeft, TPoint(130, 223));
}

TEST_F(TMarksTest, ClickedFindsTheMarkUnderThePixel) {
  // The marks are stored without being drawn and the series has no points, so the hit test works
  // from the stored positions. The left edges are 30, 90, 150 and 210.
  for (int i = 0; i < 4; ++i) {
    TSeriesMarkPosition P = At(50 + 60 * i, 200);
    Marks->StorePosition(i, P);
  }
  // Mark 1: 90..130 x 173..193, right and bottom edges excluded.
  const struct {
    int X, Y, Expected;
  } cases[] = {{100, 180, 1},  {90, 173, 1}, {129, 192, 1}, {130, 180, -1},
               {100, 193, -1}, {35, 180, 0}, {5, 5, -1}};
  for (const auto& c : cases) EXPECT_EQ(Marks->Clicked(c.X, c.Y), c.Expected) << c.X << "," << c.Y;
  // Marks that the interval skips cannot be hit, even with a stored position. Of the four, 0 and 3
  // remain.
  Marks->SetDrawEvery(3);
  EXPECT_EQ(Marks->Clicked(100, 180), -1);
  EXPECT_EQ(Marks->Clicked(35, 180), 0);
  EXPECT_EQ(Marks->Clicked(220, 180), 3);
}

TEST_F(TMarksTest, PerPointFormatsPadAndDraw) {
  // Marks->Item creates the format and fills the list up to its index with nulls, whereas
  // Items()->Item just looks it up.
  Marks->Item(5)->SetColor(clRed);
  EXPECT_EQ(Marks->Items()->Count(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Marks->Items()->Item(i), nullptr);
  EXPECT_EQ(Marks->MarkFormat(3), Marks);
  EXPECT_EQ(Marks->MarkFormat(5), Marks->Items()->Item(5));
  // Asking for a format past the end falls back to the marks themselves and, as the next line
  // checks, must not lengthen the list.
  EXPECT_EQ(Marks->MarkFormat(9), Marks);
  EXPECT_EQ(Marks->Items()->Count(), 6);
  TMarksItem* I = Marks->Items()->Item(5);
  EXPECT_EQ(I->Shadow()->Color(), clGray);
  EXPECT_EQ(I->Shadow()->VertSize(), 1);
  EXPECT_THROW(Marks->Item(-1), EListError);

  // Point 5 is drawn in its own colour, point 4 in the marks' colour.
  Marks->Shadow()->SetBothSizes(0);
  I->Shadow()->SetBothSizes(0);
  TSeriesMarkPosition P = At(60, 100), Q = At(160, 100);
  // Empty text keeps letters off the sampled pixels. The boxes are 40..80 and 140..180 wide at
  // 73..93, so (50, 80) and (150, 80) lie inside them.
  Marks->DrawMarkText(5, clRed, P, QString());
  Marks->DrawMarkText(4, clRed, Q, QString());
  EXPECT_EQ(Px(50, 80), clRed);
  EXPECT_EQ(Px(150, 80), ColorToRGB(clInfoBk).Value);

  // Assign copies the formats index by index.
  TChartSeries Other(nullptr);
  // Gives the target a format at an index that is null in the source; Assign has to remove it and
  // not merge the two lists.
  Other.Marks()->Item(1);
  Other.Marks()->Assign(Marks);
  EXPECT_EQ(Other.Marks()->Items()->Count(), 6);
  EXPECT_EQ(Other.Marks()->Items()->Item(1), nullptr);
  ASSERT_NE(Other.Marks()->Items()->Item(5), nullptr);
  EXPECT_EQ(Other.Marks()->Items()->Item(5)->Color(), clRed);
}

TEST_F(TMarksTest, ItemsStreamRoundTripsAndClearDropsThem) {
  Series->SetName(QStringLiteral("Series1"));
  Marks->Item(5)->SetColor(clRed);
  Marks->Item(2)->SetTransparent(true);
  TMemoryStream ms;
  ms.WriteComponent(Series);
  ms.SetPosition(0);
  // Stays without formats of its own, so what is found after reading came from the stream.
  TLoadingSeries Loaded;
  ms.ReadComponent(&Loaded);
  TSeriesMarks* M = Loaded.Marks();
  EXPECT_EQ(M->Items()->Count(), 6);
  EXPECT_TRUE(M->Items()->Loaded());
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(M->Items()->Item(i), nullptr) << i;
  ASSERT_NE(M->Items()->Item(5), nullptr);
  EXPECT_EQ(M->Items()->Item(5)->Color(), clRed);
  ASSERT_NE(M->Items()->Item(2), nullptr);
  EXPECT_TRUE(M->Items()->Item(2)->Transparent());

  // While the series is being read its point data clears it: the formats stay.
  Loaded.IncludeState(TComponent::csLoading);
  Loaded.Clear();
  EXPECT_EQ(M->Items()->Count(), 6);
  Loaded.ExcludeState(TComponent::csLoading);
  // Afterwards Clear drops them too, so that new points get the marks' own format.
  TSeriesMarkPosition P = At(10, 10);
  // Gives the position list an entry, so that the second Clear has both lists to empty.
  M->StorePosition(0, P);
  Loaded.Clear();
  EXPECT_EQ(M->Items()->Count(), 0);
  EXPECT_EQ(M->Positions()->Count(), 0);
  Loaded.Add(1);
  // Index 5 held the red format before Clear; getting the marks back shows that no old format
  // returns with new points.
  EXPECT_EQ(M->MarkFormat(5), M);
}

TEST_F(TMarksTest, ItemsStreamRejectsABadCount) {
  Series->SetName(QStringLiteral("Series1"));
  Marks->Item(0)->SetColor(clRed);
  TMemoryStream ms;
  ms.WriteComponent(Series);
  // The stream is copied into an array so that a single byte can be changed and the rest stays
  // valid.
  QByteArray bytes(int(ms.Size()), 0);
  ms.SetPosition(0);
  ms.ReadBuffer(bytes.data(), bytes.size());
  const int at = bytes.indexOf("Marks.Items");
  ASSERT_GT(at, 0);
  // Name, vaBinary, 4-byte length, then the count: make it huge.
  const int count = at + int(strlen("Marks.Items")) + 1 + 4;
  // The highest byte of the little-endian count. 0x7F leaves the sign bit clear, so the number is
  // huge but not negative, and a test for negative counts alone would let it through.
  bytes[count + 3] = 0x7F;
  TMemoryStream bad;
  bad.WriteBuffer(bytes.constData(), bytes.size());
  bad.SetPosition(0);
  TChartSeries Target(nullptr);
  EXPECT_THROW(bad.ReadComponent(&Target), Exception);
}

TEST_F(TMarksTest, DeletingAPointDropsItsMarkAndFormat) {
  Series->AddArray({1, 2, 3, 4});
  for (int i = 0; i < 4; ++i) {
    TSeriesMarkPosition P = At(50 * i + 30, 100);
    Marks->StorePosition(i, P);
  }
  Marks->Item(2)->SetColor(clRed);
  // The arrow starts are 30, 80, 130 and 180. Removing point 1 moves 130 down to index 1, and the
  // red format must move with it from 2 to 1, or it would colour the wrong point.
  Series->Delete(1);
  EXPECT_EQ(Marks->Positions()->Count(), 3);
  EXPECT_EQ(Marks->Positions()->GetPosition(1)->ArrowStart.X, 130);
  ASSERT_NE(Marks->Items()->Item(1), nullptr);
  EXPECT_EQ(Marks->Items()->Item(1)->Color(), clRed);
  // The second argument is a count: two of the three remaining points go, and the one at 180
  // becomes index 0.
  Series->DeleteRange(0, 2);
  EXPECT_EQ(Marks->Positions()->Count(), 1);
  EXPECT_EQ(Marks->Positions()->GetPosition(0)->ArrowStart.X, 180);
  EXPECT_EQ(Marks->Items()->Item(0), nullptr);
}

// The fields follow each other without padding: arrow start at 0, its flag at 8, arrow end at 9,
// the custom flag at 17, height at 18, top left at 22 and width at 30, which makes 8 + 1 + 8 + 1 +
// 4 + 8 + 4 = 34. A change of order or size would make positions already streamed unreadable.
TEST(TMarkPositionRecord, ThirtyFourBytesInFieldOrder) {
  TSeriesMarkPosition P;
  P.ArrowStart = TPoint(1, 2);
  P.ArrowStartFixed = true;
  P.ArrowEnd = TPoint(3, -4);
  P.Custom = true;
  P.Height = 5;
  P.TopLeft = TPoint(6, 7);
  P.Width = 8;
  TMemoryStream ms;
  WriteMarkPositionRecord(&ms, P);
  ASSERT_EQ(ms.Size(), 34);
  QByteArray b(34, 0);
  ms.SetPosition(0);
  ms.ReadBuffer(b.data(), 34);
  EXPECT_EQ(b[8], 1);
  // Y of the arrow end fills bytes 13..16. The cast is needed because a plain char may be signed
  // and would then compare as -4.
  EXPECT_EQ(Byte(b[13]), 0xFC);  // -4, little-endian
  EXPECT_EQ(Byte(b[16]), 0xFF);
  EXPECT_EQ(b[17], 1);
  EXPECT_EQ(b[18], 5);
  EXPECT_EQ(b[30], 8);
  ms.SetPosition(0);
  const TSeriesMarkPosition R = ReadMarkPositionRecord(&ms);
  EXPECT_EQ(R.ArrowStart, P.ArrowStart);
  EXPECT_EQ(R.ArrowEnd, P.ArrowEnd);
  EXPECT_EQ(R.TopLeft, P.TopLeft);
  EXPECT_EQ(R.Width, 8);
  EXPECT_EQ(R.Height, 5);
  EXPECT_TRUE(R.Custom && R.ArrowStartFixed);
  // The stream is at its end after the first read, so a missing record must raise an error and not
  // return an empty position.
  EXPECT_THROW(ReadMarkPositionRecord(&ms), EReadError);
}

TEST_F(TMarksTest, MarkTextWidthIsTheWidestLine) {
  Series->Add(5, QStringLiteral("Short") + JovLineSeparator + QStringLiteral("Much longer line"));
  // Both widths must be measured in the same font, so the marks' font is selected before the
  // comparison.
  Rec->SelectFont(Marks->Font());
  EXPECT_EQ(Marks->MarkTextWidth(0), Rec->MeasureTextWidth(QStringLiteral("Much longer line")));
}
