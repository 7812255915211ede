// The inspector page: five rows of the page's own; a font size typed into its row
// resizes the chart title at once (a text or a size no font has is refused with the
// system's message and changes nothing), the check box row hides the title, the button
// row opens the chart editor and the box below hides the header.
#include <QCheckBox>

#include "ComponentPageTest.h"
#include "JovInspector.h"

namespace {

struct InspectorDemoPage : ComponentPageTest {
  TJovInspector* Inspector() { return Control<TJovInspector>("JovInspector1"); }
  // A click at X pixels into the value cell of the item's row.
  void ClickValue(TInspectorItem* Item, int X) {
    TJovInspector* i = Inspector();
    i->scrollTo(i->model()->index(i->RowOfItem(Item), 1));
    const QRect cell = i->CellRect(1, i->RowOfItem(Item));
    QTest::mouseClick(i->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + X, cell.center().y()));
    QCoreApplication::processEvents();
  }
  // Types Text into the value of the integer row and presses Enter; answers the
  // messages shown.
  QStringList TypeValue(TInspectorItem* Item, const QString& Text) {
    QStringList messages;
    MessageBoxHook = [&](const TMessageBoxRequest& R) {
      messages << R.Text;
      return int(mrOk);
    };
    ClickValue(Item, 30);
    TEditGrid* edit = Inspector()->EditGrid();
    EXPECT_TRUE(edit && edit->isVisible());
    if (edit) {
      edit->selectAll();
      QTest::keyClicks(edit, Text);
      QTest::keyClick(edit, Qt::Key_Return);
    }
    MessageBoxHook = nullptr;
    return messages;
  }
};

TEST_F(InspectorDemoPage, RowsChangeTheChart) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Inspector component"), "Pages::TInspectorForm"), 2);
  ASSERT_TRUE(Page);
  TJovInspector* i = Inspector();
  ASSERT_NE(i, nullptr);
  EXPECT_TRUE(i->isVisible());
  EXPECT_GE(i->geometry().left(), Page->Chart1->Widget()->geometry().right());  // right of the chart
  TInspectorItems* items = i->Items();
  ASSERT_EQ(items->Count(), 5);
  const char* captions[] = {"Chart Color", "Font Size", "Title visible", "Edit Chart", "Gradient"};
  const TInspectorItemStyle styles[] = {iiColor, iiInteger, iiBoolean, iiButton, iiGradient};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(items->Items(k)->Caption(), captions[k]);
    EXPECT_EQ(items->Items(k)->Style(), styles[k]);
  }
  TCustomChart* chart = Page->Chart1;
  EXPECT_EQ(items->Items(1)->Value().toInt(), chart->Title()->Font()->Size());
  EXPECT_TRUE(items->Items(2)->Value().toBool());
  EXPECT_EQ(items->Items(4)->Data(), chart->Gradient());

  // Font size: typed, at once on the title; bad texts refused
  EXPECT_TRUE(TypeValue(items->Items(1), QStringLiteral("20")).isEmpty());
  EXPECT_EQ(chart->Title()->Font()->Size(), 20);
  EXPECT_EQ(items->Items(1)->Value().toInt(), 20);
  struct TBad {
    const char* Text;
    const char* Message;
  };
  for (const TBad& bad : {TBad{"big", "'big' is not a valid integer value"},
                          TBad{"0", "0 is not a valid font size (1 to 500)"},
                          TBad{"100000", "100000 is not a valid font size (1 to 500)"}}) {
    SCOPED_TRACE(bad.Text);
    const QStringList messages = TypeValue(items->Items(1), QString::fromLatin1(bad.Text));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromLatin1(bad.Message))) << messages[0].toStdString();
    EXPECT_EQ(chart->Title()->Font()->Size(), 20);
    EXPECT_EQ(items->Items(1)->Value().toInt(), 20);
    i->HideEditors();
  }
  i->HideEditors();

  // Title visible: the check box in the value's box
  ClickValue(items->Items(2), 6);
  EXPECT_FALSE(chart->Title()->Visible());
  ClickValue(items->Items(2), 6);
  EXPECT_TRUE(chart->Title()->Visible());

  // Edit Chart: the editor on the page's chart
  const TEditorSeen seen = EditorOpenedBy([&] { ClickValue(items->Items(3), 6); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, chart);

  // the header row
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(i->Header()->Visible());
  Click(box);
  EXPECT_FALSE(i->Header()->Visible());
  EXPECT_EQ(i->FirstItemRow(), 0);
  Click(box);
  EXPECT_TRUE(i->Header()->Visible());
}

}  // namespace
