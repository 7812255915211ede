// The Bezier page: 3D on and off, the middle points (never below 3 from the page), the
// three styles and the editor.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "Bezier.h"
#include "Page3DTest.h"

// Opens the Bezier page and works its controls in turn, reading the chart or the series after each
// change. The spin box is driven both by its arrow key and by typing, since each reaches the
// number of points its own way.
TEST_F(Page3DTest, BezierPageControls) {
  ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("Bezier")}));
  auto* s = Component<TBezierSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 30);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 7);
  EXPECT_EQ(s->Pointer()->Style(), psCross);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Page->Chart1->View3D());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(Page->Chart1->View3D());
  auto* ud = Control<QSpinBox>("UpDown1");
  EXPECT_EQ(ud->value(), 32);
  EXPECT_EQ(ud->minimum(), 3);
  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(s->NumBezierPoints(), 33);
  QLineEdit* edit = Control<QLineEdit>("Edit1");
  // With the old text selected, the typed digit replaces it; otherwise it would be added to the
  // digits already there.
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("1"));  // below the minimum: refused
  EXPECT_GE(s->NumBezierPoints(), 3);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 0);
  const TBezierStyle styles[] = {BezierEnums::bsWindows, BezierEnums::bsBezier3, BezierEnums::bsBezier4};
  // The combo already stands at 0, so starting at 2 makes each choice a real change.
  for (int i : {2, 1, 0}) {
    Choose(combo, i);
    EXPECT_EQ(s->BezierStyle(), styles[i]);
    Page->Chart1->Widget()->grab();
  }
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}
