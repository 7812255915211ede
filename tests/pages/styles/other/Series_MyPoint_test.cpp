// The line point page: the series and its marks tip as created, the 3D box, the pen
// button on the lines' pen and the series editor.
#include <QCheckBox>

#include "JovPenDlg.h"
#include "JovTools.h"
#include "MyPoint.h"
#include "PageTest.h"

TEST_F(PageTest, LinePointPageControls) {
  ASSERT_TRUE(Open(QStringLiteral("My Point")));
  auto* s = Component<TMyPointSeries>("Series1");
  auto* tip = Component<TMarksTipTool>("ChartTool1");
  ASSERT_TRUE(s && tip);
  EXPECT_EQ(s->Count(), 10);
  EXPECT_FALSE(s->ClickableLine());
  EXPECT_FALSE(s->Pointer()->Draw3D());
  EXPECT_EQ(s->Pointer()->Style(), psDiamond);
  EXPECT_EQ(s->Pointer()->HorizSize(), 6);
  EXPECT_EQ(s->LinesPen()->Color(), clBlue);
  EXPECT_EQ(s->LinesPen()->Style(), psDot);
  EXPECT_EQ(tip->Series(), s);
  EXPECT_EQ(tip->Style(), smsXY);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Line Point Series");
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->LeftAxis()->Grid()->Visible());
  EXPECT_TRUE(Page->Chart1->ShowHint());
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), s->LinesPen());

  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_FALSE(Page->Chart1->View3D());
  Click(box);
  EXPECT_TRUE(Page->Chart1->View3D());
  Click(box);
  EXPECT_FALSE(Page->Chart1->View3D());
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}
