// The Gantt editor: the bar height, colour per point against the colour button, the
// connecting pen, and the "Gantt" pointer tab without size controls.
#include "JovGanttEdi.h"

#include <QCheckBox>
#include <QLabel>

#include "JovConst.h"
#include "JovEdiPoin.h"
#include "SeriesPageTest.h"

namespace {

class GanttEditorTest : public SeriesPageFixture {};

// The series starts with one colour for all points, so the colour button must start enabled; the
// click on CBColorEach further down must turn that round.
TEST_F(GanttEditorTest, WritesHeightAndColourEachAndAddsThePointerTab) {
  auto* s = Make<TGanttSeries>();
  s->SetColorEachPoint(false);
  auto* e = OpenInPage<TGanttSeriesEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(VisibleTabs(), (QStringList{"Format", MsgGalleryGantt, "General", "Marks", "Data Source"}));
  EXPECT_EQ(e->UDPointVertSize->value(), s->Pointer()->VertSize());
  EXPECT_EQ(e->BConnLines->Pen(), s->ConnectingPen());
  EXPECT_TRUE(e->BColor->isEnabled());
  // Painting first settles the chart, so that Repaints() below answers for the typed height alone.
  Painted.Paint();
  TypeInto(e->SEPointVertSize, QStringLiteral("14"));
  EXPECT_EQ(s->Pointer()->VertSize(), 14);
  EXPECT_TRUE(Painted.Repaints());
  ClickOn(e->CBColorEach);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_FALSE(e->BColor->isEnabled());

  MessageAnswer messages;
  // Zero lies just under the lower bound of 1: one message appears and the 14 written earlier
  // stays.
  TypeInto(e->SEPointVertSize, QStringLiteral("0"));
  EXPECT_EQ(messages.Texts, QStringList{"Value must be between 1 and 1000."});
  EXPECT_EQ(s->Pointer()->VertSize(), 14);

  auto* p = qobject_cast<TSeriesPointerEditor*>(e->PointerEditor());
  ASSERT_NE(p, nullptr);
  // Index 1 is the pointer tab in the list checked above. A widget on a hidden page is never
  // visible, so without this switch both size checks would pass for the wrong reason.
  Page->PageSeries->setCurrentIndex(1);
  EXPECT_FALSE(p->UDPointHorizSize->isVisible());
  EXPECT_FALSE(p->UDPointVertSize->isVisible());
  EXPECT_TRUE(p->CBStyle->isVisible());
  Page->PageSeries->setCurrentIndex(0);
  CheckFormLayout(Page, QStringLiteral("SeriesPage-gantt"));
}

}  // namespace
