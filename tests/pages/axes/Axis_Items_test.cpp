// The custom labels page: four labels of the left axis; the up-downs pick one and move
// it, a word is refused; unchecked, the labels go, their controls are disabled and the
// automatic labels return; "Edit..." opens the shape editor on the picked label.
#include <QCheckBox>
#include <QLineEdit>

#include "AxesPageTest.h"
#include "JovPenDlg.h"
#include "Series.h"

TEST_F(AxesPageTest, AxisItemsPageAddsFourLabels) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Custom Labels")));
  TChart* c = Page->Chart1;
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Custom axis labels");
  EXPECT_TRUE(c->View3D());
  EXPECT_FALSE(s->Pointer()->Visible());
  const double Y[] = {200, 0, 123, 300, 260, -100, 650, 400};
  ASSERT_EQ(s->Count(), 8);
  for (int t = 0; t < 8; ++t) EXPECT_EQ(s->YValues()->GetValue(t), Y[t]) << t;

  TAxisItems* items = c->LeftAxis()->Items();
  ASSERT_EQ(items->Count(), 4);
  EXPECT_EQ(items->Items(0)->Value(), 123);
  EXPECT_EQ(items->Items(0)->Text(), "Hello");
  EXPECT_EQ(items->Items(0)->Font()->Size(), 16);
  EXPECT_EQ(items->Items(1)->Value(), 466);
  EXPECT_EQ(items->Items(1)->Text(), QStringLiteral("Good") + JovLineSeparator + QStringLiteral("Bye"));
  EXPECT_FALSE(items->Items(1)->Transparent());
  EXPECT_EQ(items->Items(2)->Value(), 300);
  EXPECT_EQ(items->Items(2)->Text(), "");
  EXPECT_EQ(items->Items(3)->Value(), -100);
  EXPECT_FALSE(items->Items(3)->Transparent());
  EXPECT_EQ(items->Items(3)->Transparency(), 50);
  EXPECT_EQ(items->Items(3)->Color(), clBlue);

  auto* ud1 = Control<TJovUpDown>("UpDown1");
  auto* ud2 = Control<TJovUpDown>("UpDown2");
  EXPECT_EQ(ud1->maximum(), 3);
  EXPECT_EQ(ud1->value(), 0);
  EXPECT_EQ(ud2->minimum(), -10000);
  EXPECT_EQ(ud2->maximum(), 10000);
  EXPECT_EQ(ud2->singleStep(), 5);
  EXPECT_EQ(ud2->value(), 123);
  EXPECT_EQ(Control<QLineEdit>("Edit2")->text(), "123");

  // The blue label at -100 is drawn half transparent over the wall, beside the axis.
  const QImage img = Picture();
  const int y = c->LeftAxis()->ValueToPixel(-100);
  const QRect labels(0, y - 4, c->LeftAxis()->StartPixel > 0 ? c->ChartRect().Left : 60, 9);
  EXPECT_GT(CountNear(img, labels, clBlue, 130), 10);
}

TEST_F(AxesPageTest, AxisItemsPageUpDownsPickAndMoveALabel) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Custom Labels")));
  TAxisItems* items = Page->Chart1->LeftAxis()->Items();
  auto* ud1 = Control<TJovUpDown>("UpDown1");
  auto* edit2 = Control<QLineEdit>("Edit2");
  ud1->setFocus();
  QTest::keyClick(ud1, Qt::Key_Up);
  EXPECT_EQ(edit2->text(), "466");
  TypeInto(edit2, QStringLiteral("250"));
  EXPECT_EQ(items->Items(1)->Value(), 250);
  EXPECT_EQ(items->Items(0)->Value(), 123);

  // A word keeps the label where it was, with the system's message.
  const QStringList messages = MessagesShownBy([&] { TypeInto(edit2, QStringLiteral("high")); });
  EXPECT_EQ(messages, QStringList{"'high' is not a valid integer value."});
  EXPECT_EQ(items->Items(1)->Value(), 250);
  EXPECT_EQ(edit2->text(), "250");

  ud1->setFocus();
  QTest::keyClick(ud1, Qt::Key_Up);
  QTest::keyClick(ud1, Qt::Key_Up);
  QTest::keyClick(ud1, Qt::Key_Up);
  EXPECT_EQ(ud1->value(), 3);
  EXPECT_EQ(edit2->text(), "-100");
}

TEST_F(AxesPageTest, AxisItemsPageBoxRemovesAndRestoresTheLabels) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Custom Labels")));
  TChartAxis* left = Page->Chart1->LeftAxis();
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_EQ(left->Items()->Count(), 0);
  for (const char* name : {"UpDown1", "UpDown2", "Edit1", "Edit2", "Button1"})
    EXPECT_FALSE(Control<QWidget>(name)->isEnabled()) << name;
  // The automatic labels are back: the axis writes its own values.
  Page->Chart1->Widget()->grab();
  EXPECT_GT(left->TickPositions.size(), 2u);
  // Clicking the disabled button does nothing.
  EXPECT_EQ(DialogsOpenedBy([&] { Click(Control<QPushButton>("Button1")); }), 0);

  Click(box);
  EXPECT_EQ(left->Items()->Count(), 4);
  for (const char* name : {"UpDown1", "UpDown2", "Edit1", "Edit2", "Button1"})
    EXPECT_TRUE(Control<QWidget>(name)->isEnabled()) << name;
  EXPECT_EQ(left->Items()->Items(0)->Text(), "Hello");
}

TEST_F(AxesPageTest, AxisItemsPageEditsThePickedLabel) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Custom Labels")));
  auto* ud1 = Control<TJovUpDown>("UpDown1");
  ud1->setFocus();
  QTest::keyClick(ud1, Qt::Key_Up);
  QTest::keyClick(ud1, Qt::Key_Up);
  int dialogs = 0;
  TJovCustomShape* edited = ShapeEditedBy([&] { Click(Control<QPushButton>("Button1")); }, &dialogs);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(edited, Page->Chart1->LeftAxis()->Items()->Items(2));
}
