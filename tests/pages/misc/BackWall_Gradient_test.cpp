// The back wall gradient page: the walls as created, the gradient box on the wall's
// middle pixel, the gradient editor, and the swing of rotation and elevation between
// 271 and 359 degrees that stops with the box or when the page is hidden.
#include <QCheckBox>
#include <QPushButton>

#include "ExtCtrls.h"
#include "JovEdiGrad.h"
#include "JovTools.h"
#include "MiscPageTest.h"

namespace {

bool Near(QRgb A, TColor B, int Tolerance) {
  const QColor b = ColorToQColor(B);
  return qAbs(qRed(A) - b.red()) <= Tolerance && qAbs(qGreen(A) - b.green()) <= Tolerance &&
         qAbs(qBlue(A) - b.blue()) <= Tolerance;
}

// The swing by hand: a value that passes above 358 or below 272 turns back.
void Step(int& Value, int& Delta) {
  Value += Delta;
  if (Value > 358 || Value < 272) Delta = -Delta;
}

}  // namespace

TEST_F(MiscPageTest, BackWallGradientPageAsCreated) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Back Wall"), QStringLiteral("Gradient")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TBackWallGradient"));
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Back wall and gradient");
  EXPECT_TRUE(chart->Gradient()->Visible());
  TChartBackWall* back = chart->BackWall();
  EXPECT_FALSE(back->Transparent());
  EXPECT_TRUE(back->Gradient()->Visible());
  EXPECT_EQ(back->Gradient()->StartColor(), TColor(8453888));
  EXPECT_EQ(back->Gradient()->MidColor(), TColor(4227327));
  EXPECT_EQ(back->Gradient()->EndColor(), TColor(16777088));
  EXPECT_TRUE(chart->Walls()->Bottom()->Brush()->HasNonEmptyImage());
  for (TCustomChartWall* wall : std::initializer_list<TCustomChartWall*>{
           back, chart->Walls()->Bottom(), chart->Walls()->Left(), chart->RightWall()})
    EXPECT_EQ(wall->Size(), 10);
  EXPECT_EQ(chart->Chart3DPercent(), 80);
  EXPECT_EQ(chart->View3DOptions()->Perspective(), 75);
  EXPECT_FALSE(chart->View3DOptions()->Orthogonal());
  EXPECT_EQ(chart->SeriesCount(), 0);
  EXPECT_TRUE(Component<TRotateTool>("ChartTool1"));
  auto* timer = Component<TTimer>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1);
  EXPECT_EQ(Control<QCheckBox>("CheckBox1")->text(), "BackWall &Gradient");
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(Control<QCheckBox>("CheckBox2")->text(), "&Animate !");
  EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isChecked());
}

TEST_F(MiscPageTest, BackWallGradientBoxAndEditor) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Back Wall"), QStringLiteral("Gradient")));
  TChart* chart = Page->Chart1;
  Picture();
  // The middle of the back wall, at the chart's full depth.
  const TPoint at = chart->Canvas()->ProjectPoint(chart->ChartXCenter(), chart->ChartYCenter(), chart->ProjectionDepth());
  // With the gradient: its middle colour, orange (4227327); without: the wall's own colour.
  EXPECT_TRUE(Near(Picture().pixel(at.X, at.Y), TColor(4227327), 48)) << std::hex << Picture().pixel(at.X, at.Y);
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(chart->BackWall()->Gradient()->Visible());
  EXPECT_FALSE(Near(Picture().pixel(at.X, at.Y), TColor(4227327), 48));
  Click(box);
  EXPECT_TRUE(chart->BackWall()->Gradient()->Visible());

  TJovGradient* edited = nullptr;
  ModalDialogHook = [&](QDialog* D) {
    D->show();  // the editor takes its gradient when shown
    auto* e = qobject_cast<TJovGradientEditor*>(D);
    if (!e) e = D->findChild<TJovGradientEditor*>();
    if (e) edited = e->Gradient();
    D->hide();
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(edited, chart->BackWall()->Gradient());
}

TEST_F(MiscPageTest, BackWallGradientSwingsBetweenTheBoundsAndStops) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Back Wall"), QStringLiteral("Gradient")));
  TChart* chart = Page->Chart1;
  auto* timer = Component<TTimer>("Timer1");
  auto* animate = Control<QCheckBox>("CheckBox2");
  Click(animate);
  EXPECT_TRUE(timer->Enabled());
  Click(animate);
  EXPECT_FALSE(timer->Enabled());

  // Ticks by hand from where the view stands: 200 ticks cover both bounds.
  TView3DOptions* view = chart->View3DOptions();
  int rotation = view->Rotation(), elevation = view->Elevation();
  int dr = 1, de = 1;
  int lowest = 360, highest = 0;
  for (int tick = 1; tick <= 200; ++tick) {
    timer->OnTimer(timer);
    Step(rotation, dr);
    Step(elevation, de);
    ASSERT_EQ(view->Rotation(), rotation) << tick;
    ASSERT_EQ(view->Elevation(), elevation) << tick;
    lowest = std::min(lowest, rotation);
    highest = std::max(highest, rotation);
  }
  EXPECT_EQ(lowest, 271);
  EXPECT_EQ(highest, 359);
  // Running, the view swings by itself; the box stops it where it stands.
  Click(animate);
  ASSERT_TRUE(timer->Enabled());
  const int started = view->Rotation();
  for (int i = 0; i < 100 && view->Rotation() == started; ++i) QTest::qWait(5);
  EXPECT_NE(view->Rotation(), started);
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
  const int stoppedAt = view->Rotation();
  QTest::qWait(30);
  EXPECT_EQ(view->Rotation(), stoppedAt);

  // Hiding the page stops the swing too.
  Click(animate);
  ASSERT_TRUE(timer->Enabled());
  Page->hide();
  EXPECT_FALSE(timer->Enabled());
  EXPECT_FALSE(animate->isChecked());
}
