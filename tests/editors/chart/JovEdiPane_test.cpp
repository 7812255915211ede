// The panel page: the default colour box, the back image controls that follow the
// image, the bevels and borders, and the embedded gradient and shadow editors.
#include "JovEdiPane.h"

#include <QColorDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QSlider>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QCheckBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "Chart.h"
#include "EditorTest.h"
#include "JovConst.h"
#include "JovEdiGrad.h"
#include "JovShadowEditor.h"

namespace {

// Opens the panel page on a chart, which is itself the panel being edited, and checks that each
// control changes it and follows it back. Colour and image come from modal dialogs, so those tests
// install an answer first and then click the button that opens the dialog. The embedded gradient
// and shadow editors must work on the panel's own objects. One test builds the page by class name
// and embeds it in a host widget, to show that the panel reaches it by that way too.
class PanelPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The colour the default box stands for is set before the page loads, so that the box starts
    // checked.
    Painted.Chart->SetColor(clBtnFace);
    Page = TFormJovPanel::CreateForPanel(nullptr, Painted.Chart);
    ASSERT_TRUE(ShowAtLeast(Page, QSize(420, 240)));
    Painted.Paint();
  }
  void TearDown() override { Page->Free(); }
  PaintedChart Painted;
  TFormJovPanel* Page = nullptr;
};

TEST_F(PanelPageTest, FourTabsAndTheEmbeddedEditorsEditThePanelsOwnObjects) {
  QStringList captions;
  for (int i = 0; i < Page->PageControl1->count(); ++i) captions << Page->PageControl1->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Background", "Borders", "Gradient", "Shadow"}));
  EXPECT_EQ(Page->PageControl1->currentWidget(), Page->TabBack);
  ASSERT_NE(Page->GradientEditor, nullptr);
  ASSERT_NE(Page->ShadowEditor, nullptr);
  // The objects are compared by pointer: an editor working on a copy would look right but change
  // nothing on the chart.
  EXPECT_EQ(Page->GradientEditor->Gradient(), Painted.Chart->Gradient());
  EXPECT_EQ(Page->ShadowEditor->Shadow(), Painted.Chart->Shadow());
  // The tab is brought to the front first, because the box to be clicked lies on it.
  Page->PageControl1->setCurrentWidget(Page->TabGradient);
  ClickOn(Page->GradientEditor->CBVisible);
  EXPECT_TRUE(Painted.Chart->Gradient()->Visible());
  EXPECT_TRUE(Painted.Repaints());
  Page->PageControl1->setCurrentWidget(Page->TabShadow);
  TypeInto(Page->ShadowEditor->Edit1, QStringLiteral("6"));
  EXPECT_EQ(Painted.Chart->Shadow()->HorizSize(), 6);
}

TEST_F(PanelPageTest, TheDefaultColourBoxSwitchesTheDefaultOnButNotOff) {
  EXPECT_TRUE(Page->CBColorDef->isChecked());
  // With the default colour in use the box is checked and disabled, since unchecking it would
  // leave no colour to go to. Choosing red unchecks and enables it, and clicking it then returns
  // to clBtnFace and disables it again.
  EXPECT_FALSE(Page->CBColorDef->isEnabled());
  {
    // The click on the colour button does not return until its dialog closes, so the answer has to
    // be in place beforehand. The block ends its life before the later clicks.
    ModalAnswer answer([](QDialog* D) {
      auto* c = qobject_cast<QColorDialog*>(D);
      // An assertion in the lambda leaves only the lambda, so the count and colour checks after
      // the click still run.
      ASSERT_NE(c, nullptr);
      c->setCurrentColor(QColor(255, 0, 0));
      c->accept();
    });
    ClickOn(Page->BPanelColor);
    EXPECT_EQ(answer.Count, 1);
  }
  EXPECT_EQ(Painted.Chart->Color(), clRed);
  EXPECT_TRUE(Painted.Repaints());
  EXPECT_FALSE(Page->CBColorDef->isChecked());
  EXPECT_TRUE(Page->CBColorDef->isEnabled());
  ClickOn(Page->CBColorDef);
  EXPECT_EQ(Painted.Chart->Color(), clBtnFace);
  EXPECT_TRUE(Page->CBColorDef->isChecked());
  EXPECT_FALSE(Page->CBColorDef->isEnabled());
}

TEST_F(PanelPageTest, TheImageControlsFollowTheBackImage) {
  EXPECT_EQ(Page->BBrowseImage->text(), MsgBrowse);
  // Without an image there is nothing to place or make transparent, so these controls start
  // disabled and are enabled when one is loaded.
  EXPECT_FALSE(Page->RGBitmap->isEnabled());
  EXPECT_FALSE(Page->CBImageInside->isEnabled());
  EXPECT_FALSE(Page->CBTransp->isEnabled());
  // The directory and the picture in it are removed when the test ends.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("back.png"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(file, "PNG"));
  {
    ModalAnswer answer([&](QDialog* D) {
      auto* d = qobject_cast<QFileDialog*>(D);
      ASSERT_NE(d, nullptr);
      d->selectFile(file);
      D->setResult(QDialog::Accepted);
    });
    ClickOn(Page->BBrowseImage);
  }
  ASSERT_TRUE(Painted.Chart->HasBackImage());
  // One button does both jobs: it reads Browse without an image and Clear with one, and its click
  // acts accordingly.
  EXPECT_EQ(Page->BBrowseImage->text(), MsgClear);
  EXPECT_TRUE(Page->RGBitmap->isEnabled());
  EXPECT_TRUE(Page->CBImageInside->isEnabled());
  EXPECT_TRUE(Page->CBTransp->isEnabled());
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGBitmap1")));
  EXPECT_EQ(Painted.Chart->BackImageMode(), pbmTile);
  ClickOn(Page->CBImageInside);
  EXPECT_TRUE(Painted.Chart->BackImageInside());
  ClickOn(Page->CBTransp);
  EXPECT_TRUE(Painted.Chart->BackImageTransp());
  // A second click clears the image.
  ClickOn(Page->BBrowseImage);
  EXPECT_FALSE(Painted.Chart->HasBackImage());
  EXPECT_EQ(Page->BBrowseImage->text(), MsgBrowse);
  EXPECT_FALSE(Page->CBTransp->isEnabled());
}

TEST_F(PanelPageTest, TheBordersTabWritesBevelsWidthsAndTheRoundBorder) {
  Page->PageControl1->setCurrentWidget(Page->TabBorders);
  EXPECT_EQ(Page->CBOuter->currentIndex(), int(Painted.Chart->BevelOuter()));
  // The positions in the bevel lists are the enum values, as the check above shows for the outer
  // bevel; here 1 is lowered and 0 below is none.
  ChooseItem(Page->CBInner, 1);
  EXPECT_EQ(Painted.Chart->BevelInner(), bvLowered);
  ChooseItem(Page->CBOuter, 0);
  EXPECT_EQ(Painted.Chart->BevelOuter(), bvNone);
  TypeInto(Page->SEPanelWi, QStringLiteral("3"));
  EXPECT_EQ(Painted.Chart->BevelWidth(), 3);
  TypeInto(Page->SEPanelBor, QStringLiteral("7"));
  EXPECT_EQ(Painted.Chart->BorderWidth(), 7);
  TypeInto(Page->ERound, QStringLiteral("20"));
  EXPECT_EQ(Painted.Chart->BorderRound(), 20);
  EXPECT_TRUE(Painted.Repaints());
  MessageAnswer messages;
  // A negative width is refused with one message, and the panel keeps the 3 typed earlier.
  TypeInto(Page->SEPanelWi, QStringLiteral("-1"));
  EXPECT_EQ(Painted.Chart->BevelWidth(), 3);
  EXPECT_EQ(messages.Texts.size(), 1);
  // The border button holds the panel's own pen, so what it edits lands on the panel directly.
  EXPECT_EQ(Page->BBorder->Pen(), Painted.Chart->Border());
}

TEST(PanelPageByName, EmbeddedWithThePanelInItsTagItEditsThatPanel) {
  PaintedChart painted;
  QWidget host;
  host.resize(420, 240);
  auto* page = static_cast<TFormJovPanel*>(CreateFormByName(QStringLiteral("TFormJovPanel"), nullptr));
  // Declared after the host and the chart, the freer is destroyed before them, so the page is gone
  // by the time the host deletes its children.
  TFormFreer freer{page};
  // The chart is handed over here and not through CreateForPanel, and before the host is shown, so
  // that the page has its panel when it first loads.
  EmbedForm(page, &host, painted.Chart);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  EXPECT_EQ(page->Panel(), painted.Chart);
  ASSERT_NE(page->GradientEditor, nullptr);
  EXPECT_EQ(page->GradientEditor->Gradient(), painted.Chart->Gradient());
  ASSERT_NE(page->ShadowEditor, nullptr);
  EXPECT_EQ(page->ShadowEditor->Shadow(), painted.Chart->Shadow());
  page->PageControl1->setCurrentWidget(page->TabBorders);
  // Typing confirms that a page embedded this way also writes to the panel, beyond merely pointing
  // at it.
  TypeInto(page->SEPanelBor, QStringLiteral("4"));
  EXPECT_EQ(painted.Chart->BorderWidth(), 4);
}

TEST_F(PanelPageTest, LayoutNothingClippedOrOverlapping) { CheckFormLayout(Page, QStringLiteral("panel-page")); }

}  // namespace
