// The bubble editor: the pointer editor on the bubbles without "Visible", with the
// series' transparency.
#include "JovBubbleEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "SeriesPageTest.h"

namespace {

// Opens the bubble page, where the inherited pointer controls and the transparency box work on one
// series, and reads the series after each key press or choice.
class BubbleEditorTest : public SeriesPageFixture {};

TEST_F(BubbleEditorTest, ShowsThePointerAndWritesTransparency) {
  auto* s = Make<TBubbleSeries>();
  s->SetTransparency(10);
  auto* e = OpenInPage<TBubbleSeriesEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->CBDrawPoint->isVisible());
  EXPECT_EQ(e->EditedPointer(), s->Pointer());
  EXPECT_EQ(e->UDTransp->value(), 10);
  e->UDTransp->setFocus();
  // One Up key moves the value by five, from 10 to 15.
  QTest::keyClick(e->UDTransp, Qt::Key_Up);
  EXPECT_EQ(s->Transparency(), 15);
  TypeInto(e->ETransp, QStringLiteral("40"));
  EXPECT_EQ(s->Transparency(), 40);
  ChooseItem(e->CBStyle, int(psRectangle));
  EXPECT_EQ(s->Pointer()->Style(), psRectangle);
  MessageAnswer messages;
  // 101 is one past the upper limit, so the 40 typed earlier must survive.
  TypeInto(e->ETransp, QStringLiteral("101"));
  EXPECT_EQ(messages.Texts, QStringList{"Value must be between 0 and 100."});
  EXPECT_EQ(s->Transparency(), 40);
  CheckFormLayout(Page, QStringLiteral("SeriesPage-bubble"));
}

}  // namespace
