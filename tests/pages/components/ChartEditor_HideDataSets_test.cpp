// The hide-datasets page: the series editor opened by the page's button lists the orders
// table but not the animals table while the box is checked; unchecked, both.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "../database/DBPageTest.h"
#include "JovDBEditBase.h"
#include "JovEditCha.h"
#include "Series.h"

// Each reading of the dataset list presses the page's button anew and copies the combo box's items
// while the modal dialog is up, before a hook rejects it. The test takes three readings, with the
// box checked, unchecked and checked again, so hiding has to work in both directions.
class ChartEditorHideDataSetsTest : public DBPageTest {
 protected:
  // The dataset list of the editor the button opens, as the user sees it.
  QStringList DataSetList(QPushButton* Button) {
    QStringList items;
    int shown = 0;
    // Set before the click, because the dialog runs inside it; the lambda holds references to
    // locals, so it must be cleared before returning.
    ModalDialogHook = [&](QDialog* Dialog) {
      ++shown;
      Dialog->show();
      auto* page = Dialog->findChild<TBaseDBChartEditor*>();
      EXPECT_NE(page, nullptr);
      // EXPECT_NE does not leave the lambda, so a missing editor page needs this guard; the list
      // then stays empty.
      if (page)
        for (int i = 0; i < page->CBSources->count(); ++i) items << page->CBSources->itemText(i);
      Dialog->hide();
      return int(QDialog::Rejected);
    };
    Click(Button);
    ModalDialogHook = nullptr;
    // Without this count, a button that opened nothing would give an empty list and satisfy the
    // checks that Table1 is absent.
    EXPECT_EQ(shown, 1);
    return items;
  }
};

TEST_F(ChartEditorHideDataSetsTest, EditorListsTheHiddenTableOnlyWhenTheBoxIsUnchecked) {
  // The controls are looked up after the loop, once the page has opened from both trees.
  for (QTreeWidget* tree : {Main->TreeView1, Main->TreeView2}) {
    ASSERT_TRUE(OpenPage(QStringLiteral("Hide DataSets"), tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TChartEditorHideDataSets");
  }
  auto* box = Ctl<QCheckBox>("CheckBox1");
  auto* button = Ctl<QPushButton>("Button1");
  auto* chart = Comp<TDBChart>("MyChart");
  auto* table1 = Comp<TTable>("Table1");
  auto* table2 = Comp<TTable>("Table2");
  ASSERT_TRUE(box && button && chart && table1 && table2);
  EXPECT_TRUE(box->isChecked());
  ASSERT_EQ(chart->SeriesCount(), 1);
  EXPECT_TRUE(qobject_cast<TBarSeries*>(chart->Series(0)));
  EXPECT_EQ(chart->Series(0)->DataSource(), table2);
  EXPECT_FALSE(table1->Active());
  EXPECT_FALSE(table2->Active());

  QStringList items = DataSetList(button);
  EXPECT_TRUE(items.contains(QStringLiteral("Table2"))) << items.join(',').toStdString();
  EXPECT_FALSE(items.contains(QStringLiteral("Table1"))) << items.join(',').toStdString();

  Click(box);
  EXPECT_FALSE(box->isChecked());
  items = DataSetList(button);
  EXPECT_TRUE(items.contains(QStringLiteral("Table1"))) << items.join(',').toStdString();
  EXPECT_TRUE(items.contains(QStringLiteral("Table2"))) << items.join(',').toStdString();

  Click(box);
  items = DataSetList(button);
  EXPECT_FALSE(items.contains(QStringLiteral("Table1"))) << items.join(',').toStdString();
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
}
