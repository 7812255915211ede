// The clock editor: the polar controls it hides, the Roman style and the pens of the
// hands and of the spokes.
#include "JovClockEditor.h"

#include <QCheckBox>

#include "JovRose.h"
#include "SeriesPageTest.h"

namespace {

// Opens the clock page on a clock series, which inherits polar controls that do not apply to it,
// and checks that the rest reach the series' style, its three hand pens and the axis grid.
class ClockEditorTest : public SeriesPageFixture {};

TEST_F(ClockEditorTest, HidesWhatTheClockSetsAndWritesTheStyle) {
  auto* s = Make<TClockSeries>(0);
  auto* e = OpenInPage<TClockEditor>();
  ASSERT_NE(e, nullptr);
  for (QWidget* w : QList<QWidget*>{e->UDAngleInc, e->UDRadiusInc, e->CBClose, e->BPen, e->CBClockWise, e->CBColorEach})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(e->CBRoman->isChecked());
  EXPECT_EQ(e->BHours->Pen(), s->PenHours());
  EXPECT_EQ(e->BMinutes->Pen(), s->PenMinutes());
  EXPECT_EQ(e->BSeconds->Pen(), s->PenSeconds());
  // The spokes have no pen in the series: this button edits the grid of the horizontal axis.
  EXPECT_EQ(e->BRadius->Pen(), s->GetHorizAxis()->Grid());
  ClickOn(e->CBRoman);
  // Roman is the starting style, so the first click must leave it and the second restore it.
  EXPECT_EQ(s->Style(), cssDecimal);
  ClickOn(e->CBRoman);
  EXPECT_EQ(s->Style(), cssRoman);
  ModalAnswer answer([](QDialog* D) {
    auto* p = D->findChild<TPenDialog*>();
    ASSERT_NE(p, nullptr);
    TypeInto(p->SEWidth, QStringLiteral("4"));
    ClickOn(p->BOk);
  });
  ClickOn(e->BHours);
  EXPECT_EQ(s->PenHours()->Width(), 4);
  CheckFormLayout(Page, QStringLiteral("SeriesPage-clock"));
}

}  // namespace
