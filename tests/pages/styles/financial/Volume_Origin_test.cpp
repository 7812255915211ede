// The volume origin page: red lines from 33; the edit moves the origin, a typed word
// is refused with the system's message; unchecked, the up-down is disabled and the
// lines start at the bottom of the axis.
#include <QCheckBox>
#include <QLineEdit>

#include "CandlePixels.h"
#include "JovPenDlg.h"
#include "PageTest.h"

namespace {

// The origin is the value on the vertical axis from which the volume lines are drawn, and these
// tests follow it from the controls to the series and on to the screen. The up-down and the edit
// both set YOrigin, and BasePixel is where that value lies in pixels. TypeInto replaces the edit's
// whole text and leaves with Tab, so a typed value is checked after the edit has lost the focus.
// Refused input is caught through MessageBoxHook, and the last test reaches the page through the
// release tree instead of Open.
void TypeInto(QLineEdit* Edit, const QString& Text) {
  Edit->setFocus();
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  QTest::keyClick(Edit, Qt::Key_Tab);
}

}  // namespace

TEST_F(PageTest, VolumeOriginPageStartsAt33) {
  ASSERT_TRUE(Open(QStringLiteral("Volume Origin")));
  auto* s = Component<TVolumeSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Volume Series -- Using an Y origin value");
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 50);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_TRUE(s->UseYOrigin());
  EXPECT_EQ(s->YOrigin(), 33);
  auto* ud = Control<TJovUpDown>("UpDown1");
  EXPECT_EQ(ud->minimum(), -20000);
  EXPECT_EQ(ud->maximum(), 20000);
  EXPECT_EQ(ud->value(), 33);
  EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "33");
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(s->BasePixel(), s->YValueToScreen(33));
}

TEST_F(PageTest, VolumeOriginPageEditMovesTheOrigin) {
  ASSERT_TRUE(Open(QStringLiteral("Volume Origin")));
  auto* s = Component<TVolumeSeries>("Series1");
  auto* ud = Control<TJovUpDown>("UpDown1");
  auto* edit = Control<QLineEdit>("Edit1");
  ud->setFocus();
  // One key press is one step: 33 becomes 34.
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(s->YOrigin(), 34);
  TypeInto(edit, QStringLiteral("-150"));
  EXPECT_EQ(s->YOrigin(), -150);
  // The chart is painted with the new origin before its base pixel is compared.
  Page->Chart1->Widget()->grab();
  EXPECT_EQ(s->BasePixel(), s->YValueToScreen(-150));

  QStringList messages;
  // Answers each message box with OK and keeps its text, in order, for the comparison below.
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  // Two kinds of refusal: a word is no number at all, while 30000 is a number but lies above the
  // maximum of 20000.
  TypeInto(edit, QStringLiteral("high"));
  TypeInto(edit, QStringLiteral("30000"));
  // The hook writes into the local list, so it is cleared before the list goes away.
  MessageBoxHook = nullptr;
  EXPECT_EQ(messages, (QStringList{"'high' is not a valid integer value.", "Value must be between -20000 and 20000."}));
  EXPECT_EQ(s->YOrigin(), -150);
  // A refused entry does not stay in the edit: the text goes back to the last accepted value, as
  // the origin never left it.
  EXPECT_EQ(edit->text(), "-150");
}

TEST_F(PageTest, VolumeOriginPageUncheckedStartsAtTheMinimum) {
  ASSERT_TRUE(Open(QStringLiteral("Volume Origin")));
  auto* s = Component<TVolumeSeries>("Series1");
  auto* box = Control<QCheckBox>("CheckBox1");
  auto* ud = Control<TJovUpDown>("UpDown1");
  Click(box);
  EXPECT_FALSE(s->UseYOrigin());
  EXPECT_FALSE(ud->isEnabled());
  const QImage img = Page->Chart1->Widget()->grab().toImage();
  TChartAxis* left = Page->Chart1->LeftAxis();
  // With no origin in use, the lines start from the end pixel of the left axis.
  EXPECT_EQ(s->BasePixel(), left->EndPixel);
  // Every line reaches down to two pixels above the bottom of the axis (the first and
  // last stand on the axis lines).
  for (int t = 3; t < s->Count() - 1; t += 7)
    EXPECT_EQ(PixelColor(img, s->XScreenPos(t), left->EndPixel - 2), clRed) << t;
  Click(box);
  EXPECT_TRUE(s->UseYOrigin());
  EXPECT_TRUE(ud->isEnabled());
}

TEST_F(PageTest, VolumeOriginPageOpensFromTheReleaseNode) {
  QTreeWidgetItem* release = Find(Main->TreeView2, QStringLiteral("Release 5.02"));
  ASSERT_NE(release, nullptr);
  QTreeWidgetItem* node = nullptr;
  // Walks the tree in order from the release node and stops at the first item with the page's
  // text.
  for (QTreeWidgetItemIterator it(release); *it && !node; ++it)
    if ((*it)->text(0) == QLatin1String("Volume Origin")) node = *it;
  ASSERT_NE(node, nullptr);
  // Making the node current is what opens the page, so the form is checked by its class name right
  // after.
  Main->TreeView2->setCurrentItem(node);
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "TVolumeOrigin");
}
