// The high-low page: the fills and pens as set, three pen buttons and two fill buttons.
#include <QPushButton>

#include "ErrorBar.h"
#include "JovBrushDlg.h"
#include "JovPenDlg.h"
#include "PageTest.h"

TEST_F(PageTest, HighLowPagePensAndFills) {
  ASSERT_TRUE(Open(QStringLiteral("HighLow")));
  auto* s = Component<THighLowSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_EQ(s->Count(), 20);
  EXPECT_EQ(s->HighBrush()->Color(), clLime);
  EXPECT_EQ(s->SeriesColor(), clLime);
  EXPECT_EQ(s->HighPen()->Color(), clBlue);
  EXPECT_EQ(s->HighPen()->Width(), 2);
  EXPECT_EQ(s->LowBrush()->Color(), clWhite);
  EXPECT_EQ(s->LowBrush()->Style(), bsClear);
  EXPECT_EQ(s->Pen()->Color(), clBlue);
  EXPECT_EQ(s->Cursor(), crCross);
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), s->HighPen());
  EXPECT_EQ(Control<TButtonPen>("ButtonPen2")->Pen(), s->LowPen());
  EXPECT_EQ(Control<TButtonPen>("ButtonPen3")->Pen(), s->Pen());
}

// The fill buttons open the brush dialog on the high and on the low fill.
TEST_F(PageTest, HighLowPageFillButtonsOpenTheBrushDialog) {
  ASSERT_TRUE(Open(QStringLiteral("HighLow")));
  auto* s = Component<THighLowSeries>("Series1");
  QList<TChartBrush*> edited;
  ModalDialogHook = [&](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    EXPECT_NE(b, nullptr);
    if (b) edited << b->TheBrush;
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  Click(Control<QPushButton>("Button2"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(edited, (QList<TChartBrush*>{s->HighBrush(), s->LowBrush()}));
  EXPECT_EQ(s->HighBrush()->Color(), clLime);
}
