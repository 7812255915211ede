// The pyramid page: null points 2 and 5, colour each, inversion, the size edit only on a
// page on screen, and the editor.
#include <QCheckBox>
#include <QSpinBox>

#include "Page3DTest.h"
#include "Pyramid.h"

// Opens the pyramid page, works its boxes and spin box with real clicks and keys, and reads the
// series after each one. The second test builds the same form by name without opening it in the
// window; there a new spin box value must leave the size alone.
TEST_F(Page3DTest, PyramidPageControls) {
  ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("Pyramid")}));
  auto* s = Component<TPyramidSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 10);
  EXPECT_FALSE(s->Marks()->Visible());
  Click(Control<QCheckBox>("CheckBox1"));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s->IsNull(i), i == 2 || i == 5) << i;
  // Nothing is compared here: the grab makes the chart paint while points 2 and 5 are still null.
  Page->Chart1->Widget()->grab();
  Click(Control<QCheckBox>("CheckBox1"));
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(s->IsNull(i)) << i;
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(s->ColorEachPoint());
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_TRUE(Page->Chart1->LeftAxis()->Inverted());
  auto* ud = Control<QSpinBox>("UpDown1");
  EXPECT_EQ(ud->value(), 50);
  EXPECT_EQ(ud->singleStep(), 5);
  ud->setFocus();
  // The key goes to the focused spin box, and one step of 5 takes 50 to 55.
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(s->SizePercent(), 55);
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}

TEST(PyramidUnshown, TheSizeChangesNothingBeforeShowing) {
  QPointer<TForm> page = CreateFormByName(QStringLiteral("TPyramidForm"), nullptr);
  ASSERT_TRUE(page);
  auto* s = qobject_cast<TPyramidSeries*>(page->FindComponent(QStringLiteral("Series1")));
  auto* ud = page->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
  ASSERT_TRUE(s && ud);
  const int size = s->SizePercent();
  ud->setValue(80);
  EXPECT_EQ(s->SizePercent(), size);
  page->Free();
}
