// The print preview dialog: the printer list and orientation (given back when the dialog
// closes), the margin edits and their refusal, reset, proportional margins after a drag
// on the preview, the detail bar, printing one page to PDF and the page range of a paged
// chart; and the preview panel editor.
#include "JovPrevi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>

#include "EditorTest.h"
#include "JovEdiGene.h"
#include "JovEdiPane.h"
#include "JovPreviewPanelEditor.h"
#include "JovShadowEditor.h"
#include "Series.h"

namespace {

// Drives the print preview dialog with clicks, keys and typed text, then checks that the chart,
// the printer and the dialog's own controls agree. The state is shared: the margins and the print
// resolution live in the chart, the orientation in the global Printer(), and the controls mirror
// them. Painting lays out the paper and the picture, so the preview has to be grabbed before its
// rectangles are read. Tests that need another printer, no panel, a modal run or the panel editor
// build their form by hand instead of using the fixture.
class PrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TBarSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    Series->FillSampleValues(9);
    Open();
  }
  void TearDown() override {
    // The dialog goes first because its preview still points at the chart. D is null when the test
    // has called Close(), so the dialog is not freed twice.
    if (D) D->Free();
    delete Series;
  }
  void Open() {
    // D is set before the assertion below can fail, so TearDown frees the dialog even then. A
    // fatal failure here also makes the framework skip the test body.
    D = CreateDialogForm<TChartPreview>(nullptr);
    D->PageNavigatorClass = &TChartPageNavigator::staticMetaObject;
    D->GetPreviewPanel()->SetPanel(Painted.Chart);
    D->resize(640, 420);
    D->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(D));
    // The first paint lays out the paper and the picture, so a test can read ImageRect() right
    // after opening.
    Preview()->Widget()->grab();
  }
  void Close() {
    D->Free();
    D = nullptr;
  }
  TJovPreviewPanel* Preview() const { return D->GetPreviewPanel(); }
  QRadioButton* OrientationItem(int I) const {
    return D->findChild<QRadioButton*>(QStringLiteral("Orientation%1").arg(I));
  }
  PrinterToPdf Pdf;
  PaintedChart Painted;
  TBarSeries* Series = nullptr;
  TChartPreview* D = nullptr;
};

TEST_F(PrintPreviewTest, OpeningTurnsThePrinterToLandscapeOnlyWhileTheDialogIsOpen) {
  EXPECT_EQ(D->Caption(), "Plotvane Print Preview");
  EXPECT_EQ(Printer()->Orientation(), poLandscape);
  EXPECT_TRUE(OrientationItem(1)->isChecked());
  EXPECT_TRUE(D->BPrint->isEnabled());
  EXPECT_EQ(D->CBPrinters->count(), 1);
  Close();
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
}

TEST_F(PrintPreviewTest, AnOrientationTheUserChoseStays) {
  // Landscape is already checked on opening, so the test goes to portrait first to make the second
  // click a real change. Landscape then outlives the dialog, though in the test above the same
  // setting was taken back.
  ClickOn(OrientationItem(0));
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
  ClickOn(OrientationItem(1));
  EXPECT_EQ(Printer()->Orientation(), poLandscape);
  Close();
  EXPECT_EQ(Printer()->Orientation(), poLandscape);
}

TEST_F(PrintPreviewTest, TheMarginEditsShowThePanelsMarginsAndRefuseAHundred) {
  const TRect m = Painted.Chart->PrintMargins();
  EXPECT_EQ(D->UDLeftMa->value(), m.Left);
  EXPECT_EQ(D->UDTopMa->value(), m.Top);
  EXPECT_EQ(D->UDRightMa->value(), m.Right);
  EXPECT_EQ(D->UDBotMa->value(), m.Bottom);
  EXPECT_FALSE(D->BReset->isEnabled());
  EXPECT_TRUE(D->CBProp->isChecked());
  // The left and right margins together have to stay under 100 percent. With 60 on the left, 40 on
  // the right would make 100 and is refused, putting the old number back in the edit; 39 makes 99
  // and is accepted. Typing a margin also ends the proportional mode.
  TypeInto(D->SELeftMa, QStringLiteral("60"));
  EXPECT_EQ(Painted.Chart->PrintMargins().Left, 60);
  EXPECT_FALSE(D->CBProp->isChecked());
  EXPECT_FALSE(Painted.Chart->PrintProportional());
  const int right = Painted.Chart->PrintMargins().Right;
  TypeInto(D->SERightMa, QStringLiteral("40"));
  EXPECT_EQ(Painted.Chart->PrintMargins().Right, right);
  EXPECT_EQ(D->SERightMa->text(), QString::number(right));
  TypeInto(D->SERightMa, QStringLiteral("39"));
  EXPECT_EQ(Painted.Chart->PrintMargins().Right, 39);
  EXPECT_TRUE(D->BReset->isEnabled());
  // The preview follows.
  Preview()->Widget()->grab();
  const TRect paper = Preview()->PaperRect();
  EXPECT_EQ(Preview()->ImageRect().Left, paper.Left + MulDiv(60, paper.Width(), 100));
  ClickOn(D->BReset);
  EXPECT_EQ(Painted.Chart->PrintMargins(), D->ResetMargins());
  EXPECT_EQ(D->UDLeftMa->value(), D->ResetMargins().Left);
  EXPECT_FALSE(D->BReset->isEnabled());
}

TEST_F(PrintPreviewTest, DraggingThePictureUnchecksProportionalAndFillsTheEdits) {
  ASSERT_TRUE(D->CBProp->isChecked());
  const TRect r = Preview()->ImageRect();
  const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  QWidget* w = Preview()->Widget();
  QTest::mousePress(w, Qt::LeftButton, {}, centre);
  // Left and down, so the left margin shrinks while the top one grows. Even on a paper as wide as
  // the 640 pixel dialog, 8 pixels are 1.25 percent, enough to change a margin kept in whole
  // percent.
  QTest::mouseMove(w, centre + QPoint(-8, 6));
  QTest::mouseRelease(w, Qt::LeftButton, {}, centre + QPoint(-8, 6));
  EXPECT_FALSE(D->CBProp->isChecked());
  EXPECT_FALSE(Painted.Chart->PrintProportional());
  const TRect m = Painted.Chart->PrintMargins();
  EXPECT_EQ(D->UDLeftMa->value(), m.Left);
  EXPECT_EQ(D->UDRightMa->value(), m.Right);
  EXPECT_EQ(D->UDTopMa->value(), m.Top);
  EXPECT_EQ(D->UDBotMa->value(), m.Bottom);
  EXPECT_LT(m.Left, D->ResetMargins().Left);
  EXPECT_GT(m.Top, D->ResetMargins().Top);
  EXPECT_TRUE(D->BReset->isEnabled());
  // Proportional again gives the proportional margins back.
  ClickOn(D->CBProp);
  EXPECT_TRUE(Painted.Chart->PrintProportional());
  TRect prop;
  Painted.Chart->GetProportionalPrintMargins(prop);
  EXPECT_EQ(Painted.Chart->PrintMargins(), prop);
  EXPECT_EQ(D->UDLeftMa->value(), prop.Left);
}

TEST_F(PrintPreviewTest, TheDetailBarAndTheMarginLines) {
  // The slider runs from 0 to 100 and the chart's resolution from -100 to 0, hence the shift by
  // 100. End goes to the slider's maximum, 100 - 100 = 0, and Home to its minimum, 0 - 100 = -100.
  EXPECT_EQ(D->Resolution->value(), Painted.Chart->PrintResolution() + 100);
  D->Resolution->setFocus();
  QTest::keyClick(D->Resolution, Qt::Key_End);
  EXPECT_EQ(D->Resolution->value(), 100);
  EXPECT_EQ(Painted.Chart->PrintResolution(), 0);
  QTest::keyClick(D->Resolution, Qt::Key_Home);
  EXPECT_EQ(Painted.Chart->PrintResolution(), -100);
  ClickOn(D->ShowMargins);
  EXPECT_FALSE(Preview()->Margins()->Visible());
  ClickOn(D->ShowMargins);
  EXPECT_TRUE(Preview()->Margins()->Visible());
}

TEST_F(PrintPreviewTest, OnePagePrintsAtOnceInsideTheMargins) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "no pdftoppm";
  ASSERT_NE(D->PageNavigator(), nullptr);
  TypeInto(D->SELeftMa, QStringLiteral("20"));
  TypeInto(D->SETopMa, QStringLiteral("25"));
  TypeInto(D->SERightMa, QStringLiteral("10"));
  TypeInto(D->SEBotMa, QStringLiteral("30"));
  ASSERT_EQ(Painted.Chart->PrintMargins(), TRect(20, 25, 10, 30));
  // The margin lines are drawn across the paper and would count as ink, so they are hidden before
  // the grab.
  Preview()->Margins()->SetVisible(false);
  const QImage shot = Preview()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const TRect p = Preview()->PaperRect();
  const QRect paper(p.Left, p.Top, p.Width(), p.Height());
  const QRect previewInk = InkBox(shot, paper.adjusted(1, 1, -1, -1));
  // Must be in place before the click, as an unanswered modal dialog would hold the test up. A
  // single page needs no range, so the count stays 0.
  ModalAnswer none([](QDialog* Dialog) { Dialog->reject(); });
  ClickOn(D->BPrint);
  EXPECT_EQ(none.Count, 0);
  const std::vector<QImage> pages = RenderPdf(Pdf.FileName(), 40, Pdf.Dir.filePath(QStringLiteral("page")));
  ASSERT_EQ(pages.size(), 1u);
  // Printed in landscape, as the dialog showed it.
  EXPECT_GT(pages[0].width(), pages[0].height());
  const QRect area = Pdf.PaintRect(40);
  const QRect ink = InkBox(pages[0], pages[0].rect());
  // The picture gets what the margins leave: 100 - 20 - 10 = 70 percent of the width and 100 - 25
  // - 30 = 45 percent of the height. The check allows two pixels for rounding.
  const QRect inside(area.left() + area.width() * 20 / 100, area.top() + area.height() * 25 / 100,
                     area.width() * 70 / 100, area.height() * 45 / 100);
  EXPECT_TRUE(inside.adjusted(-2, -2, 2, 2).contains(ink));
  // Turns a position into a fraction of its sheet, so screen and PDF compare despite their
  // different sizes: ink 60 pixels into a 300 pixel paper and 80 into a 400 pixel area both give
  // 0.2.
  auto rel = [](int V, int From, int Size) { return double(V - From) / Size; };
  EXPECT_NEAR(rel(ink.left(), area.left(), area.width()), rel(previewInk.left(), paper.left(), paper.width()), 0.03);
  EXPECT_NEAR(rel(ink.bottom(), area.top(), area.height()), rel(previewInk.bottom(), paper.top(), paper.height()),
              0.03);
}

TEST_F(PrintPreviewTest, ThreePagesAskForThePageRange) {
  // Nine values at three a page make three pages, and more than one page brings up the range
  // dialog.
  Painted.Chart->SetMaxPointsPerPage(3);
  ASSERT_EQ(Painted.Chart->PageCount(), 3);
  int max = 0;
  ModalAnswer answer([&](QDialog* Dialog) {
    auto* p = qobject_cast<QPrintDialog*>(Dialog);
    ASSERT_NE(p, nullptr);
    max = p->maxPage();
    p->reject();
  });
  ClickOn(D->BPrint);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(max, 3);
  EXPECT_FALSE(QFile::exists(Pdf.FileName()));
  // The navigator pages the preview.
  ClickOn(D->PageNavigator()->Buttons[nbNext]);
  EXPECT_EQ(Painted.Chart->Page(), 2);
}

TEST_F(PrintPreviewTest, LayoutNothingClippedOrOverlapping) { CheckFormLayout(D, QStringLiteral("print-preview")); }

// With no printer installed the file printer is offered, chosen and works: the preview
// shows its page, orientation turns it, and Print writes the PDF file the user names.
TEST(PrintPreviewWithoutPrinter, TheFilePrinterPreviewsTurnsAndPrintsToAPdf) {
  if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "a printer is installed";
  // SetPrinter hands back the printer it replaces, and old keeps that one alive until the last
  // line puts it back.
  std::unique_ptr<TPrinter> old(SetPrinter(new TPrinter));
  Printer()->SetResolution(150);
  PaintedChart painted;
  painted.Chart->Title()->Text()->SetText(QStringLiteral("Quarterly sales"));
  auto* bars = new TBarSeries(painted.Chart);
  bars->SetParentChart(painted.Chart);
  bars->FillSampleValues(4);
  auto* d = CreateDialogForm<TChartPreview>(nullptr);
  d->GetPreviewPanel()->SetPanel(painted.Chart);
  d->resize(640, 420);
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
  ASSERT_EQ(d->CBPrinters->count(), 1);
  EXPECT_EQ(d->CBPrinters->currentText(), QStringLiteral("Print to File (PDF)"));
  for (QWidget* w : std::initializer_list<QWidget*>{d->BPrint, d->BSetupPrinter, d->Orientation, d->CBPrinters})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  auto paper = [&] {
    d->GetPreviewPanel()->Widget()->grab();
    return d->GetPreviewPanel()->PaperRect();
  };
  // The dialog opens in landscape: the paper is the PDF page on its side.
  auto* landscape = d->findChild<QRadioButton*>(QStringLiteral("Orientation1"));
  auto* portrait = d->findChild<QRadioButton*>(QStringLiteral("Orientation0"));
  EXPECT_TRUE(landscape->isChecked());
  TRect p = paper();
  EXPECT_NEAR(double(p.Width()) / p.Height(), double(Printer()->PageWidth()) / Printer()->PageHeight(), 0.02);
  EXPECT_GT(p.Width(), p.Height());
  ClickOn(portrait);
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
  p = paper();
  EXPECT_LT(p.Width(), p.Height());
  EXPECT_NEAR(double(p.Width()) / p.Height(), double(Printer()->PageWidth()) / Printer()->PageHeight(), 0.02);
  TypeInto(d->SELeftMa, QStringLiteral("20"));
  EXPECT_EQ(painted.Chart->PrintMargins().Left, 20);

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("sales.pdf"));
  ModalAnswer answer([&](QDialog* Dialog) { EXPECT_TRUE(ChooseFileIn(Dialog, file)); });
  ClickOn(d->BPrint);
  EXPECT_EQ(answer.Shown, QStringList{QStringLiteral("QFileDialog")});
  const QSizeF size = PdfPageSize(file);
  ASSERT_TRUE(size.isValid()) << "pdfinfo cannot read the printed file";
  EXPECT_LT(size.width(), size.height());
  // A4 or Letter, upright.
  EXPECT_TRUE(qAbs(size.width() - 595) < 2 || qAbs(size.width() - 612) < 2) << size.width();
  int pages = 0;
  PdfPageSize(file, &pages);
  EXPECT_EQ(pages, 1);
  QProcess text;
  // The dash sends the text to standard output. Finding the title there shows that it was printed
  // as text and not as a picture of text.
  text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Quarterly sales")));

  // Setup opens the page setup of the file printer; cancelled, it changes nothing.
  ModalAnswer setup([&](QDialog* Dialog) { Dialog->reject(); });
  ClickOn(d->BSetupPrinter);
  EXPECT_EQ(setup.Shown, QStringList{QStringLiteral("QPageSetupDialog")});
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
  EXPECT_EQ(d->CBPrinters->currentText(), QStringLiteral("Print to File (PDF)"));

  // Landscape again: the next file is printed on its side.
  ClickOn(landscape);
  const QString wide = dir.filePath(QStringLiteral("wide.pdf"));
  ModalAnswer again([&](QDialog* Dialog) { EXPECT_TRUE(ChooseFileIn(Dialog, wide)); });
  ClickOn(d->BPrint);
  const QSizeF turned = PdfPageSize(wide);
  EXPECT_GT(turned.width(), turned.height());
  // The dialog is freed first, since closing it can give the orientation back to Printer(), which
  // must still be the one it opened with. Then the old printer is installed and the temporary one,
  // which SetPrinter returns, is deleted.
  d->Free();
  delete SetPrinter(old.release());
}

TEST(PrintPreviewWithoutPanel, DisablesWhatNeedsOne) {
  // A printer is present, so the Print button is off for want of a panel and not of a printer.
  PrinterToPdf pdf;
  auto* d = CreateDialogForm<TChartPreview>(nullptr);
  d->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
  for (QWidget* w : std::initializer_list<QWidget*>{d->CBProp, d->Resolution, d->GBMargins, d->BPrint})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  d->Free();
}

TEST(ShowPrintPreview, RunsTheDialogModallyOnThePanel) {
  PrinterToPdf pdf;
  PaintedChart painted;
  int shown = 0;
  // ShowPrintPreview does not return until the dialog closes, so the checks run in this callback
  // and Escape ends the dialog. The counter shows that the callback got past its checks.
  ModalAnswer answer([&](QDialog* Dialog) {
    auto* d = Dialog->findChild<TChartPreview*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetPreviewPanel()->Panel(), painted.Chart);
    ++shown;
    QTest::keyClick(Dialog, Qt::Key_Escape);
  });
  ShowPrintPreview(nullptr, painted.Chart);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
}

// ---- Preview panel editor ----

TEST(PreviewPanelEditor, EachControlWritesThePreviewPanel) {
  // Declared before the freer, so the editor is freed first and does not outlive the panel it
  // edits.
  TJovPreviewPanel preview(nullptr);
  auto* e = TFormPreviewPanelEditor::CreateForPanel(nullptr, &preview);
  TFormFreer freer{e};
  e->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
  QStringList captions;
  for (int i = 0; i < e->PageControl1->count(); ++i) captions << e->PageControl1->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Options", "Shadow", "Panel"}));
  EXPECT_TRUE(e->CBAllowMove->isChecked());
  EXPECT_TRUE(e->CBShowImage->isChecked());
  ClickOn(e->CBAllowMove);
  EXPECT_FALSE(preview.AllowMove());
  ClickOn(e->CBAllowResize);
  EXPECT_FALSE(preview.AllowResize());
  ClickOn(e->CBDragImage);
  EXPECT_TRUE(preview.DragImage());
  ClickOn(e->CBAsBitmap);
  EXPECT_TRUE(preview.AsBitmap());
  ClickOn(e->CBShowImage);
  EXPECT_FALSE(preview.ShowImage());
  EXPECT_TRUE(e->findChild<QRadioButton*>(QStringLiteral("RGOrientation0"))->isChecked());
  ClickOn(e->findChild<QRadioButton*>(QStringLiteral("RGOrientation2")));
  EXPECT_EQ(preview.Orientation(), ppoLandscape);
  // Pointers are compared: the button and the shadow editor work on the preview's own objects, so
  // their edits need no copying back.
  EXPECT_EQ(e->Button2->Pen(), preview.Margins());
  ASSERT_NE(e->ShadowEditor, nullptr);
  EXPECT_EQ(e->ShadowEditor->Shadow(), preview.PaperShadow());
  ASSERT_NE(e->PanelPage, nullptr);
  EXPECT_EQ(e->PanelPage->Panel(), &preview);
  // Both levels of tabs are turned first, outer then inner, or the combo box would be on a hidden
  // page when the item is chosen.
  e->PageControl1->setCurrentWidget(e->TabPanel);
  e->PanelPage->PageControl1->setCurrentWidget(e->PanelPage->TabBorders);
  ChooseItem(e->PanelPage->CBOuter, 1);
  EXPECT_EQ(preview.BevelOuter(), bvLowered);
}

TEST(PreviewPanelEditorLayout, NothingClippedOrOverlapping) {
  TJovPreviewPanel preview(nullptr);
  auto* e = TFormPreviewPanelEditor::CreateForPanel(nullptr, &preview);
  TFormFreer freer{e};
  // expandedTo takes the larger value in each direction: a hint of 300 by 260 gives 331 by 260.
  // The layout is thus checked at a tight size.
  e->resize(e->minimumSizeHint().expandedTo(QSize(331, 245)));
  CheckFormLayout(e, QStringLiteral("preview-panel-editor"));
}

}  // namespace
