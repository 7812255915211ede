// The colour band tool's page: start and end values, transparency, drawing behind,
// colour, pattern and gradient.
#include "JovColorBandEdit.h"

#include <QColorDialog>

#include "JovEdiGrad.h"
#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

// The first test types values into the colour band page and reads them from the tool; the second
// opens the dialogs behind its colour and gradient buttons. Each tool gets its axis before its
// page is opened.
class ColorBandPageTest : public ToolPageFixture {};

TEST_F(ColorBandPageTest, ValuesTransparencyAndDrawBehindReachTheTool) {
  auto* tool = NewTool<TColorBandTool>();
  tool->SetAxis(Chart()->LeftAxis());
  tool->SetStartValue(1);
  auto* page = Open<TColorBandToolEditor>(tool);
  EXPECT_EQ(page->EStart->text(), "1");
  EXPECT_EQ(page->EEnd->text(), "0");
  TypeInto(page->EStart, "3.5");
  TypeInto(page->EEnd, "9");
  // The trailing x makes the text no number, and the end value stays at the 9 typed just before.
  TypeInto(page->EEnd, "9x");
  EXPECT_EQ(tool->StartValue(), 3.5);
  EXPECT_EQ(tool->EndValue(), 9);
  EXPECT_TRUE(Painted.Repaints());
  TypeInto(page->ETransp, "40");
  EXPECT_EQ(tool->Transparency(), 40);
  ClickOn(page->CBDrawBehind);
  EXPECT_FALSE(tool->DrawBehind());
}

TEST_F(ColorBandPageTest, TheColourButtonAndTheGradientButtonEditTheBand) {
  auto* tool = NewTool<TColorBandTool>();
  tool->SetAxis(Chart()->LeftAxis());
  auto* page = Open<TColorBandToolEditor>(tool);
  {
    // The block ends this answer before the gradient's is set up, so the two are never in place
    // together.
    ModalAnswer answer([](QDialog* D) {
      auto* c = qobject_cast<QColorDialog*>(D);
      ASSERT_NE(c, nullptr);
      c->setCurrentColor(QColor(255, 0, 0));
      c->accept();
    });
    ClickOn(page->BColor);
    EXPECT_EQ(answer.Count, 1);
  }
  // Red is the lowest byte of a TColor, so pure red reads 0x0000FF.
  EXPECT_EQ(tool->Color(), TColor(0x0000FF));
  // Checks only that the button opens a dialog holding the gradient editor, then rejects it.
  ModalAnswer gradient([&](QDialog* D) {
    EXPECT_NE(D->findChild<TJovGradientEditor*>(), nullptr);
    D->reject();
  });
  ClickOn(page->BGradient);
  EXPECT_EQ(gradient.Count, 1);
}

}  // namespace
