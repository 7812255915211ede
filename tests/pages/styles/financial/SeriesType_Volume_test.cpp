// The volume page: a hundred green volume lines; the border button edits the pen and
// then gives the series the pen's colour.
#include "CandlePixels.h"
#include "JovPenDlg.h"
#include "PageTest.h"

TEST_F(PageTest, VolumePageOpensWithAHundredGreenLines) {
  ASSERT_TRUE(Open(QStringLiteral("Volume")));
  auto* s = Component<TVolumeSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Volume");
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 100);
  EXPECT_EQ(s->SeriesColor(), clGreen);
  auto* pen = Control<TButtonPen>("ButtonPen1");
  EXPECT_EQ(pen->text(), "&Border...");
  EXPECT_EQ(pen->Pen(), s->Pen());
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}

// After the pen dialog the series takes the pen's colour: lines and legend alike.
TEST_F(PageTest, VolumePageBorderButtonGivesTheSeriesThePenColour) {
  ASSERT_TRUE(Open(QStringLiteral("Volume")));
  auto* s = Component<TVolumeSeries>("Series1");
  auto* button = Control<TButtonPen>("ButtonPen1");
  int shown = 0;
  ModalDialogHook = [&](QDialog* D) {
    auto* p = D->findChild<TPenDialog*>();
    EXPECT_NE(p, nullptr);
    if (!p) return int(QDialog::Rejected);
    ++shown;
    D->show();
    // The colour as the dialog's colour button would set it.
    p->ThePen->SetColor(clNavy);
    QTest::mouseClick(p->BOk, Qt::LeftButton);
    D->hide();
    return D->result();
  };
  Click(button);
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(s->Pen()->Color(), clNavy);
  EXPECT_EQ(s->SeriesColor(), clNavy);
  // The lines on the picture: the middle of the highest line.
  int top = 0;
  for (int t = 1; t < s->Count(); ++t)
    if (s->YValues()->GetValue(t) > s->YValues()->GetValue(top)) top = t;
  const QImage img = Page->Chart1->Widget()->grab().toImage();
  const int x = s->XScreenPos(top), y = (s->YScreenPos(top) + s->BasePixel()) / 2;
  EXPECT_EQ(PixelColor(img, x, y), clNavy);
}
