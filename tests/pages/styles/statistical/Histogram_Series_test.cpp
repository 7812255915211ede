// The histogram page: ten touching bars with the border and the lines pens on buttons.
#include "Histogram.h"
#include "JovPenDlg.h"
#include "PageTest.h"

TEST_F(PageTest, HistogramPageTenBarsAndTwoPens) {
  ASSERT_TRUE(Open(QStringLiteral("Histogram")));
  auto* s = Component<THistogramSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 10);
  auto* border = Control<TButtonPen>("ButtonPen1");
  auto* lines = Control<TButtonPen>("ButtonPen2");
  EXPECT_EQ(border->text(), "&Border...");
  EXPECT_EQ(lines->text(), "&Pen...");
  EXPECT_EQ(border->Pen(), s->LinePen());
  EXPECT_EQ(lines->Pen(), s->LinesPen());
  // The dialog edits the pen the button names.
  ModalDialogHook = [](QDialog* D) {
    auto* p = D->findChild<TPenDialog*>();
    EXPECT_NE(p, nullptr);
    if (!p) return int(QDialog::Rejected);
    D->show();
    p->ThePen->SetWidth(4);
    QTest::mouseClick(p->BOk, Qt::LeftButton);
    D->hide();
    return D->result();
  };
  Click(lines);
  ModalDialogHook = nullptr;
  EXPECT_EQ(s->LinesPen()->Width(), 4);
  EXPECT_NE(s->LinePen()->Width(), 4);
}
