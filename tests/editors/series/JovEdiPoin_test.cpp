// The pointer editor: loaded from a series' pointer or a bare pointer, writing each
// setting through real events, the 3D enabling in 2D and 3D charts, the visibility
// that greys the other controls, the default-colour box, refused sizes, the style
// items drawn with their marker, the dialog, and the tab it adds to a series page.
#include "JovEdiPoin.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "EditorTest.h"
#include "JovBrushDlg.h"
#include "JovEdiGrad.h"
#include "JovEdiSeri.h"
#include "Series.h"

namespace {

// Opens the pointer editor on a line series' pointer, a bare pointer or a callout, sends it real
// mouse and key events, and reads the pointer back. The editor takes its target from the form tag
// when it is shown, so a test prepares the pointer first and then calls Open. Later choices of
// style, visibility and 3D mode decide which controls are enabled. The modal tests set up their
// answer before the click that opens the dialog and check afterwards that it ran.
class PointerEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The series has no owner, so TearDown deletes it.
    Series = new TLineSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    Series->FillSampleValues(5);
    Series->Pointer()->SetVisible(true);
    P = Series->Pointer();
  }
  void TearDown() override {
    // The editor goes before the series, because it still refers to the series' pointer.
    if (Editor) Editor->Free();
    delete Series;
  }
  void Open(QObject* Tag) {
    Editor = CreateForm<TSeriesPointerEditor>(nullptr);
    // The tag must be set before show(), since showing the form is what loads the pointer.
    SetFormTag(Editor, Tag);
    // The form gets its own minimum size, but never less than 380 by 220.
    Editor->resize(Editor->minimumSizeHint().expandedTo(QSize(380, 220)));
    Editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor));
  }
  PaintedChart Painted;
  TLineSeries* Series = nullptr;
  TSeriesPointer* P = nullptr;
  TSeriesPointerEditor* Editor = nullptr;
};

TEST_F(PointerEditorTest, LoadsTheSeriesPointerAndWritesEachSetting) {
  P->SetStyle(psTriangle);
  P->SetHorizSize(6);
  // The default-colour box looks at the pen too, so a clDefault pen makes it start checked.
  P->Pen()->SetColor(clDefault);
  Open(Series);
  EXPECT_EQ(Editor->EditedPointer(), P);
  EXPECT_TRUE(Editor->CBColorEach->isVisible());
  EXPECT_TRUE(Editor->CBDrawPoint->isChecked());
  EXPECT_EQ(Editor->CBStyle->currentIndex(), int(psTriangle));
  EXPECT_EQ(Editor->UDPointHorizSize->value(), 6);
  // The vertical size was not set above, so 4 is the pointer's default, and the two sizes are seen
  // to load separately.
  EXPECT_EQ(Editor->UDPointVertSize->value(), 4);
  EXPECT_TRUE(Editor->CBInflate->isChecked());
  EXPECT_TRUE(Editor->CBDefBrushColor->isChecked());
  EXPECT_EQ(Editor->BPoinPenCol->Pen(), P->Pen());
  Painted.Paint();
  TypeInto(Editor->SEPointHorizSize, QStringLiteral("9"));
  EXPECT_EQ(P->HorizSize(), 9);
  EXPECT_TRUE(Painted.Repaints());
  TypeInto(Editor->SEPointVertSize, QStringLiteral("7"));
  EXPECT_EQ(P->VertSize(), 7);
  ChooseItem(Editor->CBStyle, int(psStar));
  EXPECT_EQ(P->Style(), psStar);
  ClickOn(Editor->CBInflate);
  EXPECT_FALSE(P->InflateMargins());
  ClickOn(Editor->CBColorEach);
  EXPECT_TRUE(Series->ColorEachPoint());
  {
    MessageAnswer messages;
    // 0 lies just below the range and "x" is no number. Both must leave the 9 and 7 typed before,
    // and the messages must come in typing order.
    TypeInto(Editor->SEPointHorizSize, QStringLiteral("0"));
    TypeInto(Editor->SEPointVertSize, QStringLiteral("x"));
    EXPECT_EQ(P->HorizSize(), 9);
    EXPECT_EQ(P->VertSize(), 7);
    EXPECT_EQ(messages.Texts,
              (QStringList{"Value must be between 1 and 1000.", "'x' is not a valid integer value."}));
  }
}

TEST_F(PointerEditorTest, ThreeDIsOfferedOnlyForTheStylesA3DChartCanDraw) {
  Painted.Chart->SetView3D(false);
  Open(Series);
  // In a 2D chart no style may enable the 3D boxes, so the loop visits the styles from 0 up to
  // psRightTriangle.
  for (int style = 0; style <= int(psRightTriangle); ++style) {
    ChooseItem(Editor->CBStyle, style);
    EXPECT_FALSE(Editor->CB3dPoint->isEnabled()) << style;
    EXPECT_FALSE(Editor->CBPoDark->isEnabled()) << style;
  }
  Painted.Chart->SetView3D(true);
  const struct {
    TSeriesPointerStyle Style;
    bool Enabled;
  } cases[] = {{psRectangle, true}, {psTriangle, true}, {psDownTriangle, true}, {psCircle, false},
               {psStar, false},     {psDiamond, false}};
  // The same editor stays open while the chart turns 3D; each choice of a style makes it work out
  // the enabling again.
  for (const auto& c : cases) {
    ChooseItem(Editor->CBStyle, int(c.Style));
    EXPECT_EQ(Editor->CB3dPoint->isEnabled(), c.Enabled) << int(c.Style);
  }
  ChooseItem(Editor->CBStyle, int(psRectangle));
  ASSERT_TRUE(Editor->CB3dPoint->isChecked());
  // The dark box needs a style that can be drawn in 3D and the 3D box checked. It is clicked
  // before the 3D box is cleared, as it is disabled afterwards.
  EXPECT_TRUE(Editor->CBPoDark->isEnabled());
  ClickOn(Editor->CBPoDark);
  EXPECT_FALSE(P->Dark3D());
  ClickOn(Editor->CB3dPoint);
  EXPECT_FALSE(P->Draw3D());
  EXPECT_FALSE(Editor->CBPoDark->isEnabled());
}

TEST_F(PointerEditorTest, ACircleShownInA3DChartOffersNo3D) {
  Painted.Chart->SetView3D(true);
  // The style is set before Open, so this checks the state on loading and not after a choice in
  // the combo.
  P->SetStyle(psCircle);
  Open(Series);
  EXPECT_FALSE(Editor->CB3dPoint->isEnabled());
  EXPECT_FALSE(Editor->CBPoDark->isEnabled());
}

TEST_F(PointerEditorTest, HidingThePointerGreysEverythingButVisibleColorEachAndGradient) {
  Painted.Chart->SetView3D(true);
  Open(Series);
  ClickOn(Editor->CBDrawPoint);
  EXPECT_FALSE(P->Visible());
  for (QWidget* w : std::initializer_list<QWidget*>{Editor->CBInflate, Editor->UDPointHorizSize, Editor->UDPointVertSize,
                                                    Editor->BPointFillColor, Editor->CBStyle, Editor->BPoinPenCol,
                                                    Editor->CBDefBrushColor, Editor->CB3dPoint, Editor->CBPoDark})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The Visible box has to stay enabled, or a hidden pointer could not be shown again from here.
  for (QWidget* w : std::initializer_list<QWidget*>{Editor->CBDrawPoint, Editor->CBColorEach, Editor->BGradient})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  ClickOn(Editor->CBDrawPoint);
  EXPECT_TRUE(P->Visible());
  EXPECT_TRUE(Editor->CBStyle->isEnabled());
}

TEST_F(PointerEditorTest, TheDefaultBoxResetsColoursAndUncheckingGivesABlackBorder) {
  P->Pen()->SetColor(clDefault);
  Open(Series);
  ASSERT_TRUE(Editor->CBDefBrushColor->isChecked());
  ASSERT_EQ(P->Pen()->Color(), clDefault);
  ClickOn(Editor->CBDefBrushColor);
  // Unchecking has to leave the default colour for a real one, otherwise the box would find
  // clDefault again and be checked.
  EXPECT_EQ(P->Pen()->Color(), clBlack);
  // A red brush gives the reset something to undo, so both the brush and the pen are seen to
  // return to clDefault.
  P->Brush()->SetColor(clRed);
  ClickOn(Editor->CBDefBrushColor);
  EXPECT_EQ(P->Brush()->Color(), clDefault);
  EXPECT_EQ(P->Pen()->Color(), clDefault);
}

TEST_F(PointerEditorTest, ABarePointerHidesColorEach) {
  TSeriesPointer bare(nullptr);
  Open(&bare);
  EXPECT_EQ(Editor->EditedPointer(), &bare);
  EXPECT_FALSE(Editor->CBColorEach->isVisible());
  TypeInto(Editor->SEPointHorizSize, QStringLiteral("12"));
  EXPECT_EQ(bare.HorizSize(), 12);
  // The bare pointer is a local and dies before TearDown runs, so the editor is freed here.
  // Clearing the member keeps TearDown from freeing it again.
  Editor->Free();
  Editor = nullptr;
}

TEST_F(PointerEditorTest, ASizeLockedPointerHidesTheSizeControls) {
  P->SetSizeEditable(false);
  Open(Series);
  EXPECT_FALSE(Editor->UDPointHorizSize->isVisible());
  EXPECT_FALSE(Editor->Label2->isVisible());
}

TEST_F(PointerEditorTest, StyleItemsShowTheirMarkerAlsoWithoutAPen) {
  Open(Series);
  // A hidden pen would leave a cross, which is made of lines, with nothing to draw it, so the item
  // has to use the brush colour.
  P->Pen()->SetVisible(false);
  P->Brush()->SetColor(clRed);
  QImage image(120, 16, QImage::Format_RGB32);
  TCanvas canvas;
  canvas.SetTarget(&image);
  Editor->DrawStyleItem(&canvas, TRect(0, 0, 120, 16), int(psCross), clWhite, clBlack);
  // The canvas lets go of the image before its pixels are read.
  canvas.SetTarget(nullptr);
  // The cross is drawn in the pointer's colour around (6, 8).
  EXPECT_EQ(QColorToColor(image.pixelColor(6, 8)), clRed);
  // Three pixels above the centre lies on the upright arm, while (1, 1) lies outside the marker
  // and keeps the background.
  EXPECT_EQ(QColorToColor(image.pixelColor(6, 5)), clRed);
  EXPECT_EQ(QColorToColor(image.pixelColor(1, 1)), clWhite);
  // The name is written right of the marker.
  bool text = false;
  // The search starts at x 14, beyond the marker, and stops at the first pixel in the exact text
  // colour.
  for (int x = 14; x < 120 && !text; ++x)
    for (int y = 0; y < 16 && !text; ++y) text = QColorToColor(image.pixelColor(x, y)) == clBlack;
  EXPECT_TRUE(text);
}

TEST_F(PointerEditorTest, ShownAsADialogWithoutInflateAndColorEach) {
  // Both flags start opposite to the expected result, so the test fails if the answer never runs.
  bool inflate = true, colorEach = true;
  ModalAnswer answer([&](QDialog* D) {
    auto* e = D->findChild<TSeriesPointerEditor*>();
    ASSERT_NE(e, nullptr);
    inflate = e->CBInflate->isVisible();
    colorEach = e->CBColorEach->isVisible();
    EXPECT_EQ(D->windowTitle(), "Pointer");
    ChooseItem(e->CBStyle, int(psDiamond));
    ClickOn(e->BOk);
  });
  // The call returns after BOk has closed the dialog, so the flags and the style can be read right
  // away.
  ShowPointerEditor(nullptr, P);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_FALSE(inflate);
  EXPECT_FALSE(colorEach);
  EXPECT_EQ(P->Style(), psDiamond);
}

TEST_F(PointerEditorTest, AddsATabOnlyToASeriesPage) {
  auto* page = CreateForm<TFormJovSeries>(nullptr);
  page->show();
  page->SetTheSeries(Series);
  auto* host = new TForm(page->Self());  // an editor the page owns
  const int before = page->PageSeries->count();
  TForm* tab = AddPointerEditorTab(host, Series, QStringLiteral("Pointer"));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(page->PageSeries->count(), before + 1);
  EXPECT_EQ(page->PageSeries->tabText(1), "Pointer");
  EXPECT_EQ(qobject_cast<TSeriesPointerEditor*>(tab)->EditedPointer(), nullptr);  // not shown yet
  // Selecting the tab shows the form for the first time, and that loads the pointer.
  page->PageSeries->setCurrentIndex(1);
  EXPECT_EQ(qobject_cast<TSeriesPointerEditor*>(tab)->EditedPointer(), P);
  TForm lone(nullptr);
  // A form without a series page around it, or no form at all, gives no tab and returns null.
  EXPECT_EQ(AddPointerEditorTab(&lone, Series, QStringLiteral("Pointer")), nullptr);
  EXPECT_EQ(AddPointerEditorTab(nullptr, Series, QStringLiteral("Pointer")), nullptr);
  // The page is freed while the series it edits still exists; TearDown deletes the series later.
  page->Free();
}

TEST_F(PointerEditorTest, TheGradientDialogHidesEndAndSwapForPointsAndCancelKeepsTheSeries) {
  Open(Series);
  const QStringList before = PublishedSnapshot(Series);
  // The flags start opposite to what is expected, so an answer that never ran cannot pass.
  bool endShown = true, swapShown = true, visibleShown = false, gradientChanged = false;
  ModalAnswer answer([&](QDialog* D) {
    auto* g = D->findChild<TJovGradientEditor*>();
    ASSERT_NE(g, nullptr);
    endShown = g->BEnd->isVisible();
    swapShown = g->BSwap->isVisible();
    visibleShown = g->CBVisible->isVisible();
    ClickOn(g->CBVisible);
    ChooseItem(g->CBDirection, 2);
    // The snapshot is taken while the dialog is open, which separates an edit undone by Cancel
    // from one that never happened.
    gradientChanged = PublishedSnapshot(Series) != before;
    ClickOn(g->BCancel);
  });
  ClickOn(Editor->BGradient);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_FALSE(endShown);
  EXPECT_FALSE(swapShown);
  EXPECT_TRUE(visibleShown);
  EXPECT_TRUE(gradientChanged);  // the dialog edits live
  EXPECT_EQ(PublishedSnapshot(Series), before);
}

TEST_F(PointerEditorTest, ThePatternDialogCancelledKeepsTheSeries) {
  Open(Series);
  const QStringList before = PublishedSnapshot(Series);
  bool changed = false;
  ModalAnswer answer([&](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    b->LStyle->setFocus();
    b->LStyle->setCurrentRow(3);
    // Row 3 is set from code and the Down key then moves to row 4, so the change comes from a real
    // key event as a user would cause it.
    QTest::keyClick(b->LStyle, Qt::Key_Down);
    changed = PublishedSnapshot(Series) != before;
    ClickOn(b->Button3);
  });
  ClickOn(Editor->BPointFillColor);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_TRUE(changed);  // the dialog edits live
  EXPECT_EQ(PublishedSnapshot(Series), before);
}

TEST_F(PointerEditorTest, ACalloutKeepsItsGradientEnd) {
  TCallout* callout = Series->Marks()->Callout();
  // Here the form tag is the callout itself and not a series, and for it the end colour must stay
  // available.
  Open(callout);
  bool endShown = false;
  ModalAnswer answer([&](QDialog* D) {
    auto* g = D->findChild<TJovGradientEditor*>();
    ASSERT_NE(g, nullptr);
    endShown = g->BEnd->isVisible();
    ClickOn(g->BOk);
  });
  ClickOn(Editor->BGradient);
  EXPECT_TRUE(endShown);
}

TEST_F(PointerEditorTest, LooksRight) {
  Open(Series);
  CheckFormLayout(Editor, QStringLiteral("PointerEditor"));
}

}  // namespace
