// The grid band tool's page: the pen button hidden, each band's preview filled with the
// band's brush, a click on a preview choosing the band's colour, and the transparencies.
#include "JovGridBandToolEdit.h"

#include <QColorDialog>

#include "JovDraw3D.h"
#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class GridBandPageTest : public ToolPageFixture {
 protected:
  // Grabs the preview as it is drawn and reads the middle pixel, which lies inside the filled area
  // and away from the edges.
  static QColor Centre(TDraw3D* Preview) {
    const QImage i = Preview->Widget()->grab().toImage();
    return i.pixelColor(i.width() / 2, i.height() / 2);
  }
};

TEST_F(GridBandPageTest, ThePreviewsShowTheBandsAndAClickChoosesTheBandsColour) {
  auto* tool = NewTool<TGridBandTool>();
  tool->SetAxis(Chart()->LeftAxis());
  // TColor keeps blue in the high byte and red in the low one, the reverse of QColor's usual
  // notation. 0x00FF00 is green either way, but 0xFF0000 is blue, hence QColor(0, 0, 255) for the
  // second preview.
  tool->Band1()->SetColor(TColor(0x00FF00));
  tool->Band2()->SetColor(TColor(0xFF0000));
  auto* page = Open<TGridBandToolEdit>(tool);
  EXPECT_FALSE(page->BPen->isVisible());
  EXPECT_EQ(Centre(page->Preview1), QColor(0, 255, 0));
  EXPECT_EQ(Centre(page->Preview2), QColor(0, 0, 255));
  ModalAnswer answer([](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(QColor(255, 255, 0));
    c->accept();
  });
  QTest::mouseClick(page->Preview2->Widget(), Qt::LeftButton);
  EXPECT_EQ(answer.Count, 1);
  // Yellow, red 255 and green 255, becomes 0x00FFFF in this byte order. The first band is checked
  // too, as the click must not reach it.
  EXPECT_EQ(tool->Band2()->Color(), TColor(0x00FFFF));
  EXPECT_EQ(tool->Band1()->Color(), TColor(0x00FF00));
  EXPECT_EQ(Centre(page->Preview2), QColor(255, 255, 0));
  EXPECT_TRUE(Painted.Repaints());
}

TEST_F(GridBandPageTest, EachTransparencyAndBackColourBelongsToItsOwnBand) {
  auto* tool = NewTool<TGridBandTool>();
  tool->SetAxis(Chart()->LeftAxis());
  auto* page = Open<TGridBandToolEdit>(tool);
  TypeInto(page->UDTransp2->Edit(), "30");
  EXPECT_EQ(tool->Band2()->Transparency(), 30);
  EXPECT_EQ(tool->Band1()->Transparency(), 0);
  ModalAnswer answer([](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(QColor(0, 0, 128));
    c->accept();
  });
  ClickOn(page->BBack1);
  // Blue 128 lands in the high byte, giving 0x800000; the other band keeps clNone, no back colour.
  EXPECT_EQ(tool->Band1()->BackColor(), TColor(0x800000));
  EXPECT_EQ(tool->Band2()->BackColor(), clNone);
}

}  // namespace
