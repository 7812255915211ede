// The general page (margins, zoom and scroll settings, the print preview button) and
// the page navigator.
#include "JovEdiGene.h"

#include <QPrintDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QSlider>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QAbstractSpinBox>
#include <QApplication>

#include "EditorTest.h"
#include "JovPrevi.h"
#include "Series.h"

namespace {

// Page edits the chart that Painted owns, so the tests type into a control and then read the value
// back from C.
class GeneralPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    C = Painted.Chart;
    Page = TFormJovGeneral::CreateForChart(nullptr, C);
    ASSERT_TRUE(ShowAtLeast(Page, QSize(368, 218)));
    Painted.Paint();
  }
  // This runs before the fixture's members are destroyed, so the page goes while its chart still
  // exists. GoogleTest calls it even when the assertion in SetUp fails.
  void TearDown() override { Page->Free(); }
  PaintedChart Painted;
  TChart* C = nullptr;
  TFormJovGeneral* Page = nullptr;
};

TEST_F(GeneralPageTest, TheMarginsShowAndWriteTheChartsMargins) {
  EXPECT_EQ(Page->UDTopMa->value(), C->MarginTop());
  EXPECT_EQ(Page->UDLeftMa->value(), C->MarginLeft());
  TypeInto(Page->SETopMa, QStringLiteral("10"));
  EXPECT_EQ(C->MarginTop(), 10);
  EXPECT_TRUE(Painted.Repaints());
  TypeInto(Page->SEBotMa, QStringLiteral("12"));
  EXPECT_EQ(C->MarginBottom(), 12);
  ChooseItem(Page->CBMarUnits, 1);
  EXPECT_EQ(C->MarginUnits(), muPixels);
}

// The sum of two opposite margins has to stay strictly under 100. With left at 60, a right margin
// of 45 would make 105 and is refused, while 35 makes 95 and is taken.
TEST_F(GeneralPageTest, OppositeMarginsMustStayBelowAHundred) {
  TypeInto(Page->SELeftMa, QStringLiteral("60"));
  ASSERT_EQ(C->MarginLeft(), 60);
  // Kept as the value to fall back to: a refused entry must leave the chart unchanged and also put
  // the old number back in both the spin box and its text.
  const int right = C->MarginRight();
  TypeInto(Page->SERightMa, QStringLiteral("45"));
  EXPECT_EQ(C->MarginRight(), right);
  EXPECT_EQ(Page->UDRightMa->value(), right);
  EXPECT_EQ(Page->SERightMa->text(), QString::number(right));
  TypeInto(Page->SERightMa, QStringLiteral("35"));
  EXPECT_EQ(C->MarginRight(), 35);
  // The same in pixels.
  ChooseItem(Page->CBMarUnits, 1);
  const int bottom = C->MarginBottom();
  TypeInto(Page->SETopMa, QStringLiteral("50"));
  // 50 and 50 make exactly 100, which is already too much, so the bottom margin keeps its value.
  // The 49 typed next makes 99 and passes.
  TypeInto(Page->SEBotMa, QStringLiteral("50"));
  EXPECT_EQ(C->MarginTop(), 50);
  EXPECT_EQ(C->MarginBottom(), bottom);
  TypeInto(Page->SEBotMa, QStringLiteral("49"));
  EXPECT_EQ(C->MarginBottom(), 49);
}

TEST_F(GeneralPageTest, ZoomSettingsAreEnabledOnlyWhileZoomIsAllowed) {
  // The later click on CBAllowZoom toggles, so it switches zoom off only if zoom starts out
  // allowed.
  ASSERT_TRUE(C->Zoom()->Allow());
  ClickOn(Page->CBAnimatedZoom);
  EXPECT_TRUE(C->Zoom()->Animated());
  TypeInto(Page->SEAniZoomSteps, QStringLiteral("12"));
  EXPECT_EQ(C->Zoom()->AnimatedSteps(), 12);
  TypeInto(Page->EMinPix, QStringLiteral("30"));
  EXPECT_EQ(C->Zoom()->MinimumPixels(), 30);
  ChooseItem(Page->CBDir, 1);
  EXPECT_EQ(C->Zoom()->Direction(), tzdVertical);
  ChooseItem(Page->CBZoomMouse, 2);
  EXPECT_EQ(C->Zoom()->MouseButton(), mbMiddle);
  EXPECT_EQ(Page->BZoomPen->Pen(), C->Zoom()->Pen());
  ClickOn(Page->CBAllowZoom);
  EXPECT_FALSE(C->Zoom()->Allow());
  // The list type is spelled out because the controls are of different classes, and a plain braced
  // list could not deduce one common pointer type.
  for (QWidget* w : std::initializer_list<QWidget*>{Page->CBAnimatedZoom, Page->UDAniZoomSteps, Page->UDMinPix,
                                                     Page->BZoomPen, Page->BZoomColor, Page->CBDir, Page->CBZoomMouse})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The master check box must stay usable, or zoom could not be switched on again from the page.
  EXPECT_TRUE(Page->CBAllowZoom->isEnabled());
  ClickOn(Page->CBAllowZoom);
  EXPECT_TRUE(Page->CBDir->isEnabled());
}

TEST_F(GeneralPageTest, ScrollNoneDisablesTheScrollMouseButton) {
  // A tab widget shows only its current page, so the scroll controls have to be brought to the
  // front before they are clicked.
  Page->PageControl1->setCurrentWidget(Page->TabScroll);
  EXPECT_TRUE(Page->findChild<QRadioButton*>(QStringLiteral("RGPanning3"))->isChecked());
  ChooseItem(Page->CBScrollMouse, 2);
  EXPECT_EQ(C->ScrollMouseButton(), mbMiddle);
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGPanning0")));
  EXPECT_EQ(C->AllowPanning(), pmNone);
  EXPECT_FALSE(Page->CBScrollMouse->isEnabled());
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGPanning1")));
  EXPECT_EQ(C->AllowPanning(), pmHorizontal);
  EXPECT_TRUE(Page->CBScrollMouse->isEnabled());
}

TEST_F(GeneralPageTest, PrintPreviewOpensThePreviewOfTheChart) {
  TCustomJovPanel* previewed = nullptr;
  bool navigator = false;
  // The handler has to be in place before BPrint is clicked, because the modal preview holds up
  // the click until it closes. It copies what it finds into the locals above and closes the
  // dialog, and the checks follow afterwards.
  ModalAnswer answer([&](QDialog* D) {
    auto* p = D->findChild<TChartPreview*>();
    ASSERT_NE(p, nullptr);
    previewed = p->GetPreviewPanel()->Panel();
    navigator = qobject_cast<TChartPageNavigator*>(p->PageNavigator()) != nullptr;
    ClickOn(p->BClose);
  });
  Painted.Paint();
  ClickOn(Page->BPrint);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(previewed, C);
  EXPECT_TRUE(navigator);
  EXPECT_TRUE(Painted.Repaints());
}

// The edit that holds the focus: a spin box's own line edit counts as the spin box.
QWidget* FocusedControl() {
  QWidget* w = QApplication::focusWidget();
  // With no focus at all, w is null and is returned as it is.
  if (w && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) return w->parentWidget();
  return w;
}

TEST_F(GeneralPageTest, TabWalksTheMarginsTopLeftBottomRightThenTheUnits) {
  // Qt gives keyboard focus only within the active window; without it focusWidget() could be null
  // and the key presses would have no target.
  Page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Page));
  Page->SETopMa->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(FocusedControl(), Page->UDTopMa);
  const QList<QWidget*> order = {Page->UDLeftMa, Page->UDBotMa, Page->UDRightMa, Page->CBMarUnits};
  for (QWidget* next : order) {
    // The key goes to whatever holds the focus now, so each step starts where the previous one
    // ended, and one wrong stop shifts those after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), next) << next->objectName().toStdString();
  }
  // And back with Shift and Tab.
  for (QWidget* previous : {Page->UDRightMa, Page->UDBotMa, Page->UDLeftMa, Page->UDTopMa}) {
    // Qt reports Shift and Tab as Key_Backtab, not as Key_Tab with a modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControl(), previous) << previous->objectName().toStdString();
  }
}

TEST_F(GeneralPageTest, LayoutNothingClippedOrOverlapping) { CheckFormLayout(Page, QStringLiteral("general-page")); }

// ---- Page navigator ----

class PageNavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TBarSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    // Nine points give three full pages once a test sets three points per page; until then they
    // all fit on one.
    Series->FillSampleValues(9);
    Nav = new TChartPageNavigator;
    Nav->resize(100, 25);
    Nav->SetChart(Painted.Chart);
    Nav->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Nav));
  }
  // Neither object was given an owner at construction, so both are deleted here, the navigator
  // first, while the chart in Painted is still alive.
  void TearDown() override {
    delete Nav;
    delete Series;
  }
  // Button is one of the nb constants, which index the navigator's Buttons.
  bool Enabled(int Button) const { return Nav->Buttons[Button]->isEnabled(); }
  PaintedChart Painted;
  TBarSeries* Series = nullptr;
  TChartPageNavigator* Nav = nullptr;
};

TEST_F(PageNavigatorTest, OnePageDisablesEveryButton) {
  EXPECT_EQ(Nav->PageCount(), 1);
  for (int b : {nbFirst, nbPrior, nbNext, nbLast}) EXPECT_FALSE(Enabled(b)) << b;
}

TEST_F(PageNavigatorTest, TheButtonsPageThroughTheChart) {
  Painted.Chart->SetMaxPointsPerPage(3);
  EXPECT_EQ(Nav->PageCount(), 3);
  EXPECT_TRUE(Enabled(nbNext));
  EXPECT_FALSE(Enabled(nbPrior));
  ClickOn(Nav->Buttons[nbNext]);
  // Pages count from 1, so one step on from the first page is page 2.
  EXPECT_EQ(Painted.Chart->Page(), 2);
  EXPECT_TRUE(Enabled(nbPrior));
  ClickOn(Nav->Buttons[nbLast]);
  EXPECT_EQ(Painted.Chart->Page(), 3);
  EXPECT_FALSE(Enabled(nbNext));
  EXPECT_FALSE(Enabled(nbLast));
  ClickOn(Nav->Buttons[nbPrior]);
  EXPECT_EQ(Painted.Chart->Page(), 2);
  ClickOn(Nav->Buttons[nbFirst]);
  EXPECT_EQ(Painted.Chart->Page(), 1);
  EXPECT_FALSE(Enabled(nbFirst));
  // The chart's own page change reaches the buttons.
  Painted.Chart->SetPage(3);
  // The chart was on page 1 with First disabled, so both states must flip without a click on the
  // navigator.
  EXPECT_FALSE(Enabled(nbNext));
  EXPECT_TRUE(Enabled(nbFirst));
}

TEST_F(PageNavigatorTest, PrintingThreePagesAsksForTheRangeOneToThree) {
  Painted.Chart->SetMaxPointsPerPage(3);
  // The zeros differ from every expected value, so a handler that never ran cannot pass the
  // checks.
  int from = 0, to = 0, min = 0, max = 0;
  bool range = false;
  ModalAnswer answer([&](QDialog* D) {
    auto* p = qobject_cast<QPrintDialog*>(D);
    ASSERT_NE(p, nullptr);
    from = p->fromPage();
    to = p->toPage();
    min = p->minPage();
    max = p->maxPage();
    range = p->testOption(QAbstractPrintDialog::PrintPageRange);
    // Rejecting ends the modal dialog, so PrintPages() returns without a confirmed print.
    p->reject();
  });
  Nav->PrintPages();
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 3);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 3);
  EXPECT_TRUE(range);
}

}  // namespace
