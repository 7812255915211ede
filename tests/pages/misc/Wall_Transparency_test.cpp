// The wall transparency page: a 21 by 21 surface of the peaks function inside walls 40%
// transparent; the scroll bar sets the four walls' transparency and the label; the
// editor button opens the chart editor.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "JovEdit.h"
#include "JovOpenGL.h"
#include "JovSurfa.h"
#include "JovTools.h"
#include "MiscPageTest.h"

// Two tests drive the page. The first opens it from both trees, reads back the settings of the
// chart, walls and helper components, and compares three surface points with heights worked out by
// hand. The second moves the scroll bar by keyboard and mouse, follows its value into the four
// walls, the label and the rendered picture, then clicks the editor button. Each opening is
// asserted, because everything after it reads the page through Page, Component and Control.
TEST_F(MiscPageTest, WallTransparencyPageAsCreatedFromBothTrees) {
  for (QTreeWidget* tree : {Main->TreeView2, Main->TreeView1}) {
    ASSERT_TRUE(Open(QStringLiteral("Wall Transparency"), tree));
    EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TWallTransparency"));
    TChart* chart = Page->Chart1;
    EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Walls transparency");
    EXPECT_FALSE(chart->Title()->Transparent());
    EXPECT_EQ(chart->Title()->Color(), clSilver);
    EXPECT_EQ(chart->Title()->Font()->Color(), clWhite);
    EXPECT_EQ(chart->Gradient()->StartColor(), clGreen);
    EXPECT_EQ(chart->Gradient()->EndColor(), clRed);
    EXPECT_TRUE(chart->BackImageInside());
    EXPECT_EQ(chart->BackWall()->Gradient()->Direction(), gdRadial);
    EXPECT_TRUE(chart->RightWall()->Visible());
    // The list names its element type, so that the four pointers convert to the base class even
    // where their own types differ.
    for (TCustomChartWall* wall : std::initializer_list<TCustomChartWall*>{
             chart->BackWall(), chart->Walls()->Bottom(), chart->Walls()->Left(), chart->RightWall()})
      EXPECT_EQ(wall->Transparency(), 40);
    EXPECT_EQ(chart->Legend()->ShapeStyle(), fosRoundRectangle);
    EXPECT_EQ(chart->Legend()->Transparency(), 30);
    EXPECT_EQ(chart->View3DOptions()->Elevation(), 342);
    EXPECT_EQ(chart->View3DOptions()->Rotation(), 311);
    EXPECT_EQ(chart->View3DOptions()->Zoom(), 97);
    auto* gl = Component<TJovOpenGL>("JovOpenGL1");
    ASSERT_NE(gl, nullptr);
    EXPECT_FALSE(gl->Active());
    EXPECT_TRUE(gl->Light()->Visible());
    EXPECT_FALSE(gl->Light1()->Visible());
    EXPECT_FALSE(gl->Light2()->Visible());
    EXPECT_EQ(Component<TRotateTool>("ChartTool1")->Pen()->Mode(), pmXor);

    auto* s = Component<TSurfaceSeries>("Series1");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->UsePalette());
    EXPECT_EQ(s->PaletteStyle(), psStrong);
    EXPECT_FALSE(s->UseColorRange());
    ASSERT_EQ(s->Count(), 21 * 21);
    // The peaks by hand: at (0, 0) 8 / 3e; at (3, 0) 8/e - e^-4 / 3; at (0, -3) 3 - 10/e - e^-2 / 3.
    struct {
      // The heights fit the peaks function with both coordinates divided by three. X = 3 is
      // therefore x = 1, where the (1 - x) squared term vanishes and 8/e - e^-4 / 3 remains, about
      // 2.937.
      double X, Z, Y;
    } const peaks[] = {{0, 0, 8 / (3 * M_E)}, {3, 0, 8 / M_E - std::exp(-4.0) / 3}, {0, -3, 3 - 10 / M_E - std::exp(-2.0) / 3}};
    for (const auto& p : peaks) {
      int found = -1;
      // The points are searched by coordinate, so the test does not depend on their order. Exact
      // comparison works for whole numbers, and a missing point leaves -1, which the assertion
      // below catches before it is used as an index.
      for (int i = 0; i < s->Count(); ++i)
        if (s->XValues()->GetValue(i) == p.X && s->ZValues()->GetValue(i) == p.Z) found = i;
      ASSERT_GE(found, 0) << p.X << "," << p.Z;
      EXPECT_NEAR(s->YValues()->GetValue(found), p.Y, 1e-12) << p.X << "," << p.Z;
    }
  }
}

TEST_F(MiscPageTest, WallTransparencyScrollBarAndEditor) {
  ASSERT_TRUE(Open(QStringLiteral("Wall Transparency")));
  TChart* chart = Page->Chart1;
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->value(), 40);
  EXPECT_EQ(label->text(), "40%");
  // The keyboard moves the bar: End to 100, Home to 0; a click on its right arrow to 1.
  struct {
    // Key_unknown is no key press here: it marks the row that clicks the mouse. The rows depend on
    // their order, as the arrow click gives 1 only when it starts from the 0 that Home left.
    Qt::Key Key;
    int Value;
  } const keys[] = {{Qt::Key_End, 100}, {Qt::Key_Home, 0}, {Qt::Key_unknown, 1}};
  bar->setFocus();
  QImage at0;
  for (const auto& k : keys) {
    if (k.Key == Qt::Key_unknown)
      QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    else
      QTest::keyClick(bar, k.Key);
    ASSERT_EQ(bar->value(), k.Value);
    for (TCustomChartWall* wall : std::initializer_list<TCustomChartWall*>{
             chart->BackWall(), chart->Walls()->Bottom(), chart->Walls()->Left(), chart->RightWall()})
      EXPECT_EQ(wall->Transparency(), k.Value);
    // After a move the label holds the bare number, without the percent sign it has as created.
    EXPECT_EQ(label->text(), QString::number(k.Value));
    // Kept for the comparison after the loop, which ends at 1 and so needs End once more to reach
    // 100.
    if (k.Value == 0) at0 = Picture();
  }
  // Opaque walls and invisible walls make different pictures.
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_NE(Picture(), at0);

  const TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, chart);
}
