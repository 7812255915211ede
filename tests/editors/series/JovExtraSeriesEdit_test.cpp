// The format pages of the donut, image bar, bar join, line point, pyramid and funnel
// series in the series page, driven with real events.
#include "JovExtraSeriesEdit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "Donut.h"
#include "Funnel.h"
#include "ImageBar.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "MyPoint.h"
#include "Pyramid.h"
#include "SeriesFormatTest.h"

namespace {

// The empty subclass gives these tests a suite name of their own. The framework builds a fresh
// fixture for each test, so a series or page opened in one is never seen by the next.
class ExtraSeriesEditTest : public SeriesFormatFixture {};

TEST_F(ExtraSeriesEditTest, DonutShowsItsHoleBesideThePieSettings) {
  auto* donut = NewSeries<TDonutSeries>();
  auto* e = Open<TDonutSeriesEditor>(donut);
  // A fatal check, because the lines below dereference the page; the value checks that follow are
  // non-fatal, so one run can report several of them.
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", MsgGalleryDonut, "General", "Marks", "Data Source"}));
  EXPECT_EQ(e->UDHole->value(), donut->DonutPercent());
  TypeInto(e->UDHole->Edit(), QStringLiteral("35"));
  EXPECT_EQ(donut->DonutPercent(), 35);
  // The refused text must leave the series at the 35 typed just before.
  ExpectRefused(e->UDHole->Edit(), {"hole"}, {"'hole' is not a valid integer value."});
  EXPECT_EQ(donut->DonutPercent(), 35);
  // Wrapping: one step up from 100 is 0.
  e->UDHole->setValue(100);
  e->UDHole->setFocus();
  QTest::keyClick(e->UDHole, Qt::Key_Up);
  EXPECT_EQ(donut->DonutPercent(), 0);
  // The donut is also edited through the pie page on its own tab, and a value typed there must
  // land in the same donut object.
  auto* pie = TabEditor<TPieSeriesEditor>(MsgGalleryDonut);
  ASSERT_NE(pie, nullptr);
  TypeInto(pie->UDExplodeBiggest->Edit(), QStringLiteral("15"));
  EXPECT_EQ(donut->ExplodeBiggest(), 15);
  CheckLook(QStringLiteral("extra-donut"));
}

TEST_F(ExtraSeriesEditTest, ImageBarBrowsesAndClearsItsPicture) {
  QTemporaryDir dir;
  const QString chosen = dir.filePath("bar.png");
  // One solid colour keeps the centre pixel the same at whatever size the preview is drawn, and
  // PNG is lossless, so the colour can be compared exactly later.
  QImage picture(24, 16, QImage::Format_RGB32);
  picture.fill(QColor(200, 40, 0));
  ASSERT_TRUE(picture.save(chosen));
  auto* bars = NewSeries<TImageBarSeries>();
  // Emptied before the page opens, so that the page starts in its no-picture state: the button
  // offers to browse and tiling is disabled.
  bars->Image()->SetGraphic(nullptr);
  auto* e = Open<TImageBarSeriesEditor>(bars);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", MsgGalleryBar, "General", "Marks", "Data Source"}));
  EXPECT_EQ(e->BBrowse->text(), "B&rowse...");
  EXPECT_FALSE(e->CBTiled->isEnabled());
  {
    // Set up before the click so that it is there to answer the file dialog; the block ends its
    // life before the later click on the same button, which clears instead of browsing.
    ModalAnswer answer([&](QDialog* D) {
      EXPECT_TRUE(ChooseFileIn(D, chosen));
    });
    ClickOn(e->BBrowse);
    EXPECT_EQ(answer.Count, 1);
  }
  ASSERT_NE(bars->Image()->Graphic(), nullptr);
  EXPECT_EQ(bars->Image()->Width(), 24);
  EXPECT_EQ(e->BBrowse->text(), "Clea&r");
  EXPECT_TRUE(e->CBTiled->isEnabled());
  const QImage preview = e->Image1->pixmap().toImage();
  ASSERT_FALSE(preview.isNull());
  EXPECT_EQ(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(200, 40, 0));
  // Has to come before the clearing click, since the box is enabled only while there is a picture.
  ClickOn(e->CBTiled);
  EXPECT_TRUE(bars->ImageTiled());
  CheckLook(QStringLiteral("extra-imagebar"));
  ClickOn(e->BBrowse);
  EXPECT_EQ(bars->Image()->Graphic(), nullptr);
  EXPECT_EQ(e->BBrowse->text(), "B&rowse...");
  EXPECT_FALSE(e->CBTiled->isEnabled());
  EXPECT_TRUE(e->Image1->pixmap().isNull());
  // The bar tab has no style: an image bar draws its picture.
  auto* bar = TabEditor<TBarSeriesEditor>(MsgGalleryBar);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->CBBarStyle->isVisible());
  EXPECT_FALSE(bar->LStyle->isVisible());
  TypeInto(bar->UDBarWidth->Edit(), QStringLiteral("55"));
  EXPECT_EQ(bars->BarWidthPercent(), 55);
}

TEST_F(ExtraSeriesEditTest, ImageBarRefusesAFileThatIsNoPicture) {
  QTemporaryDir dir;
  // The name ends like a picture's but the bytes are plain text, so the extension alone must not
  // get the file accepted.
  const QString chosen = dir.filePath("notes.png");
  {
    // The inner block destroys the QFile, which flushes and closes it before the page tries to
    // read the text.
    QFile f(chosen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all");
  }
  auto* bars = NewSeries<TImageBarSeries>();
  bars->Image()->SetGraphic(nullptr);
  auto* e = Open<TImageBarSeriesEditor>(bars);
  ASSERT_NE(e, nullptr);
  // Both helpers must exist before the click: one answers the file dialog, the other collects the
  // single message expected after it.
  MessageAnswer messages;
  ModalAnswer answer([&](QDialog* D) {
    EXPECT_TRUE(ChooseFileIn(D, chosen));
  });
  ClickOn(e->BBrowse);
  EXPECT_EQ(messages.Texts.size(), 1);
  EXPECT_EQ(bars->Image()->Graphic(), nullptr);
  EXPECT_EQ(e->BBrowse->text(), "B&rowse...");
}

TEST_F(ExtraSeriesEditTest, BarJoinIsTheBarPageWithTheJoinPen) {
  auto* join = NewSeries<TBarJoinSeries>();
  auto* e = Open<TBarJoinEditor>(join);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "Stack", "General", "Marks", "Data Source"}));
  // Compares addresses: the button must hold the series' own pen, or an edit would not reach the
  // series.
  EXPECT_EQ(e->BJoinPen->Pen(), join->JoinPen());
  std::unique_ptr<ModalAnswer> pen(PenAnswer(TColor(0x0000FF)));
  ClickOn(e->BJoinPen);
  EXPECT_EQ(join->JoinPen()->Color(), TColor(0x0000FF));
  // The enum value serves as the list index, so the order of the combo's items has to match the
  // order of the bar styles.
  ChooseItem(e->CBBarStyle, int(bsCilinder));
  EXPECT_EQ(join->BarStyle(), bsCilinder);
  CheckLook(QStringLiteral("extra-barjoin"));
}

TEST_F(ExtraSeriesEditTest, LinePointIsThePointerPageWithTheLinesPen) {
  auto* points = NewSeries<TMyPointSeries>();
  auto* e = Open<TLinePointEditor>(points);
  ASSERT_NE(e, nullptr);
  // The page must edit the series' own pointer object, which is why the size typed below can be
  // read back from the series.
  EXPECT_EQ(e->EditedPointer(), points->Pointer());
  EXPECT_EQ(e->BLinesPen->Pen(), points->LinesPen());
  EXPECT_TRUE(e->SEPointHorizSize->isEnabled());
  TypeInto(e->SEPointHorizSize, QStringLiteral("7"));
  EXPECT_EQ(points->Pointer()->HorizSize(), 7);
  std::unique_ptr<ModalAnswer> pen(PenAnswer(TColor(0x00FFFF)));
  ClickOn(e->BLinesPen);
  EXPECT_EQ(points->LinesPen()->Color(), TColor(0x00FFFF));
  CheckLook(QStringLiteral("extra-linepoint"));
}

TEST_F(ExtraSeriesEditTest, PyramidEditsSizeAndColourEach) {
  auto* pyramid = NewSeries<TPyramidSeries>();
  auto* e = Open<TPyramidSeriesEditor>(pyramid);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->UDSize->value(), pyramid->SizePercent());
  EXPECT_TRUE(e->CBColorEach->isChecked());
  // While each point has its own colour the single colour button is disabled; unticking the box
  // enables it.
  EXPECT_FALSE(e->BColor->isEnabled());
  ClickOn(e->CBColorEach);
  EXPECT_FALSE(pyramid->ColorEachPoint());
  EXPECT_TRUE(e->BColor->isEnabled());
  TypeInto(e->UDSize->Edit(), QStringLiteral("70"));
  EXPECT_EQ(pyramid->SizePercent(), 70);
  // -5 is a valid integer but lies below the range, so the message names the limits and the size
  // stays at 70.
  ExpectRefused(e->UDSize->Edit(), {"-5"}, {"Value must be between 0 and 100."});
  EXPECT_EQ(pyramid->SizePercent(), 70);
  std::unique_ptr<ModalAnswer> pen(PenAnswer(TColor(0x808080)));
  ClickOn(e->BPen);
  EXPECT_EQ(pyramid->Pen()->Color(), TColor(0x808080));
  CheckLook(QStringLiteral("extra-pyramid"));
}

TEST_F(ExtraSeriesEditTest, FunnelShowsItsLimitAndKeepsItWithinOneToFifty) {
  auto* funnel = NewSeries<TFunnelSeries>();
  // Set before the page opens, so the 30 read below shows that the page loads its value from the
  // series.
  funnel->SetDifferenceLimit(30);
  auto* e = Open<TFunnelSeriesEditor>(funnel);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->UDDifLimit->Edit()->text(), "30");
  // 51 and 0 each lie one step outside the limits of 1 and 50, and after both refusals the series
  // still holds 30.
  ExpectRefused(e->UDDifLimit->Edit(), {"51", "0"}, {"Value must be between 1 and 50.", "Value must be between 1 and 50."});
  EXPECT_EQ(funnel->DifferenceLimit(), 30);
  TypeInto(e->UDDifLimit->Edit(), QStringLiteral("50"));
  EXPECT_EQ(funnel->DifferenceLimit(), 50);
  e->UDDifLimit->setFocus();
  // Unlike the donut's hole, this value does not wrap: a step up from 50 stays at 50.
  QTest::keyClick(e->UDDifLimit, Qt::Key_Up);
  EXPECT_EQ(funnel->DifferenceLimit(), 50);
  ModalAnswer colour([](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    // A failed check here returns from the lambda only, not from the test.
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(QColor(255, 0, 0));
    c->accept();
  });
  ClickOn(e->BWithinColor);
  // TColor keeps red in its lowest byte, so QColor(255, 0, 0) arrives as 0x0000FF.
  EXPECT_EQ(funnel->WithinColor(), TColor(0x0000FF));
  CheckLook(QStringLiteral("extra-funnel"));
}

}  // namespace
