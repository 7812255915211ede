// The Gantt series page: a schedule of sample tasks, the 3D box and the editor.
#include <QCheckBox>

#include "GanttCh.h"
#include "PageTest.h"

// Opens the Gantt page and reads its chart and series settings, then switches the 3D view on and
// off and opens the series editor from the button.
TEST_F(PageTest, GanttPageShowsAScheduleOfTasks) {
  ASSERT_TRUE(Open(QStringLiteral("Gantt")));
  TCustomChart* c = Page->Chart1;
  auto* s = Component<TGanttSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Gantt - Scheduling");
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(c->BottomAxis()->DateTimeFormat(), "dd/MM");
  EXPECT_EQ(c->Legend()->Symbol()->WidthUnits(), lcsPixels);
  EXPECT_EQ(c->Legend()->Symbol()->Width(), 10);
  EXPECT_EQ(s->Pointer()->Style(), psRectangle);
  EXPECT_EQ(s->Pointer()->VertSize(), 5);
  ASSERT_GT(s->Count(), 0);
  // A task must end after it starts; equal times fail too. The count check above keeps this loop
  // from passing on an empty series.
  for (int i = 0; i < s->Count(); ++i) EXPECT_GT(s->EndValues()->Value[size_t(i)], s->StartValues()->Value[size_t(i)]);

  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_FALSE(box->isChecked());
  Click(box);
  EXPECT_TRUE(c->View3D());
  c->Widget()->grab();
  Click(box);
  EXPECT_FALSE(c->View3D());
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}
