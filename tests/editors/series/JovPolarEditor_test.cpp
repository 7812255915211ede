// The polar editor: its controls written into the series with real events, the labels'
// enabling rule, refused increments, the pen colour followed by the series, the tabs
// it adds to the series page and the radar's hidden angle increment.
#include "JovPolarEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "JovConst.h"
#include "JovEdiPoin.h"
#include "JovPenDlg.h"
#include "SeriesPageTest.h"

namespace {

// Opens the polar editor on a polar or radar series and works its boxes, spin boxes and pen button
// with clicks and keys. The series is made before the editor opens, because the open calls take no
// series and rely on the one the fixture holds. Checks then compare the series with the controls,
// either with the form alone or inside the series page, where its extra tabs appear.
class PolarEditorTest : public SeriesPageFixture {};

TEST_F(PolarEditorTest, ShowsTheSeriesAndWritesEachControl) {
  auto* s = Make<TPolarSeries>();
  s->SetCloseCircle(true);
  s->SetTransparency(20);
  auto* e = OpenAlone<TPolarSeriesEditor>();
  EXPECT_TRUE(e->CBClose->isChecked());
  EXPECT_EQ(e->UDTransp->value(), 20);
  EXPECT_TRUE(e->UDAngleInc->isVisible());
  // The spin box shows whole numbers, so the series' increment is rounded first: 22.6 would be
  // expected as 23.
  EXPECT_EQ(e->UDAngleInc->value(), int(std::lround(s->AngleIncrement())));
  // Labels off: their rotation, direction and font wait for "Visible".
  EXPECT_FALSE(s->CircleLabels());
  EXPECT_FALSE(e->CBRotated->isEnabled());
  EXPECT_FALSE(e->CBClockWise->isEnabled());
  EXPECT_FALSE(e->BFont->isEnabled());

  Painted.Paint();
  ClickOn(e->CBClose);
  EXPECT_FALSE(s->CloseCircle());
  EXPECT_TRUE(Painted.Repaints());
  ClickOn(e->CBLabels);
  EXPECT_TRUE(s->CircleLabels());
  EXPECT_TRUE(e->CBRotated->isEnabled());
  EXPECT_TRUE(e->BFont->isEnabled());
  ClickOn(e->CBRotated);
  EXPECT_TRUE(s->CircleLabelsRotated());
  ClickOn(e->CBClockWise);
  EXPECT_TRUE(s->ClockWiseLabels());
  ClickOn(e->CBInside);
  EXPECT_TRUE(s->CircleLabelsInside());
  ClickOn(e->CBColorEach);
  EXPECT_TRUE(s->ColorEachPoint());
  TypeInto(e->SEAngleInc, QStringLiteral("45"));
  EXPECT_EQ(s->AngleIncrement(), 45);
  TypeInto(e->SERadiusInc, QStringLiteral("10"));
  EXPECT_EQ(s->RadiusIncrement(), 10);
  e->UDTransp->setFocus();
  // One key press goes from the 20 set above to 25.
  QTest::keyClick(e->UDTransp, Qt::Key_Up);  // steps of 5
  EXPECT_EQ(s->Transparency(), 25);
}

TEST_F(PolarEditorTest, AWrongIncrementIsRefusedWithTheSystemsMessage) {
  auto* s = Make<TPolarSeries>();
  auto* e = OpenAlone<TPolarSeriesEditor>();
  // Taken once the form is open, so a difference at the end can come only from the three refused
  // texts.
  const QStringList before = PublishedSnapshot(s);
  MessageAnswer messages;
  TypeInto(e->SEAngleInc, QStringLiteral("abc"));
  // 400 is a whole number but above 360, so it gets the range message instead of the one for
  // "abc".
  TypeInto(e->SEAngleInc, QStringLiteral("400"));
  TypeInto(e->ETransp, QStringLiteral("-5"));
  EXPECT_EQ(messages.Texts, (QStringList{"'abc' is not a valid integer value.", "Value must be between 0 and 360.",
                                         "Value must be between 0 and 100."}));
  EXPECT_EQ(PublishedSnapshot(s), before);
}

TEST_F(PolarEditorTest, TheSeriesTakesThePenColourAfterThePenDialog) {
  auto* s = Make<TPolarSeries>();
  // Blue to begin with, so the red found at the end must have come through the dialog.
  s->SetSeriesColor(clBlue);
  auto* e = OpenAlone<TPolarSeriesEditor>();
  ModalAnswer answer(PickPenColor(QColor(255, 0, 0)));
  ClickOn(e->BPen);
  // The single click leads to two modal dialogs, both answered by the same object.
  EXPECT_EQ(answer.Count, 2);
  // TColor keeps red in its lowest byte, so QColor(255, 0, 0) is 0x0000FF here.
  EXPECT_EQ(s->Pen()->Color(), TColor(0x0000FF));
  EXPECT_EQ(s->SeriesColor(), TColor(0x0000FF));
}

TEST_F(PolarEditorTest, OnTheSeriesPageItAddsThePointAndCircledTabs) {
  auto* s = Make<TPolarSeries>();
  auto* e = OpenInPage<TPolarSeriesEditor>();
  ASSERT_NE(e, nullptr);
  QStringList expected{"Format", MsgGalleryPoint, "General", "Marks", "Data Source"};
  // The circled tab depends on its editor being registered. Inserted at 1, it stands between
  // Format and Point.
  if (Registered("TCircledSeriesEditor")) expected.insert(1, MsgCircled);
  EXPECT_EQ(VisibleTabs(), expected);
  auto* point = qobject_cast<TSeriesPointerEditor*>(e->PointerEditor());
  ASSERT_NE(point, nullptr);
  // The tab is found through the editor's parent, because its index is 1 or 2 depending on the
  // circled tab.
  Page->PageSeries->setCurrentWidget(point->parentWidget());
  ChooseItem(point->CBStyle, int(psDiamond));
  EXPECT_EQ(s->Pointer()->Style(), psDiamond);
  Page->PageSeries->setCurrentIndex(0);
  ClickOn(e->CBClose);
  EXPECT_FALSE(s->CloseCircle());
  CheckFormLayout(Page, QStringLiteral("SeriesPage-polar"));
}

TEST_F(PolarEditorTest, ARadarHidesTheAngleIncrement) {
  Make<TRadarSeries>();
  auto* e = OpenInPage<TPolarSeriesEditor>();
  ASSERT_NE(e, nullptr);
  // The spin box and its label must go together, while the radius increment and the clockwise box
  // stay for a radar.
  EXPECT_FALSE(e->UDAngleInc->isVisible());
  EXPECT_FALSE(e->LAngleInc->isVisible());
  EXPECT_TRUE(e->UDRadiusInc->isVisible());
  EXPECT_TRUE(e->CBClockWise->isVisible());
}

}  // namespace
