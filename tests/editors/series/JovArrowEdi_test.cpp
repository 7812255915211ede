// The arrow editor: head width and height, the border and pattern of the heads, and
// colour per point, which disables the colour button and resets the head colour.
#include "JovArrowEdi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "JovBrushDlg.h"
#include "SeriesPageTest.h"

namespace {

// Opens the arrow series' page, types and clicks in its controls and reads the series back after
// each event. A colour for each point and a single head colour exclude each other, so that box is
// followed both ways through BColor.
class ArrowEditorTest : public SeriesPageFixture {};

TEST_F(ArrowEditorTest, WritesTheHeadSizeAndColourEach) {
  auto* s = Make<TArrowSeries>();
  // Starting from a fixed red makes the later return to clDefault a real change.
  s->SetColorEachPoint(false);
  s->Pointer()->Brush()->SetColor(clRed);
  auto* e = OpenInPage<TArrowSeriesEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->UDWidth->value(), s->ArrowWidth());
  EXPECT_EQ(e->BPen->Pen(), s->Pointer()->Pen());
  TypeInto(e->SEWidth, QStringLiteral("12"));
  EXPECT_EQ(s->ArrowWidth(), 12);
  TypeInto(e->SEHeight, QStringLiteral("7"));
  EXPECT_EQ(s->ArrowHeight(), 7);
  {
    MessageAnswer messages;
    TypeInto(e->SEHeight, QStringLiteral("tall"));
    EXPECT_EQ(messages.Texts, QStringList{"'tall' is not a valid integer value."});
    // The refused text leaves the 7 typed just before.
    EXPECT_EQ(s->ArrowHeight(), 7);
  }
  EXPECT_TRUE(e->BColor->isEnabled());
  ClickOn(e->CBColorEach);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_FALSE(e->BColor->isEnabled());
  EXPECT_EQ(s->Pointer()->Brush()->Color(), clDefault);
  ClickOn(e->CBColorEach);
  EXPECT_TRUE(e->BColor->isEnabled());

  // The answer must exist before BBrush is clicked, since that click returns once the dialog has
  // closed.
  ModalAnswer answer([&](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->TheBrush, s->Pointer()->Brush());
    ClickOn(b->Button2);
  });
  ClickOn(e->BBrush);
  EXPECT_EQ(answer.Count, 1);

  CheckFormLayout(Page, QStringLiteral("SeriesPage-arrow"));
}

}  // namespace
