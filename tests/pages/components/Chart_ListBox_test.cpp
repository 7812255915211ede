// The series list page: four series in the list left of the chart; a click on a row's
// check box hides its series, the Delete key deletes the series only while "&Delete key"
// is checked, "&Rename..." renames the selected series, and the "Show:" boxes hide the
// parts of the rows.
#include <QCheckBox>
#include <QInputDialog>
#include <QPushButton>

#include "BubbleCh.h"
#include "ComponentPageTest.h"
#include "JovChartListBox.h"
#include "Series.h"

namespace {

struct ChartListBoxPage : ComponentPageTest {
  TChartListBox* List() { return Control<TChartListBox>("ChartListBox1"); }
  QCheckBox* Box(int N) { return Shown()->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(N)); }
  QPoint InRow(int Row, TChartListBox::TListBoxSection Section) {
    const QRect r = List()->visualItemRect(List()->item(Row));
    return QPoint(List()->SectionLeft(Section) + List()->SectionWidth(Section) / 2, r.center().y());
  }
};

TEST_F(ChartListBoxPage, TheListActsOnTheSeriesAsTheBoxesAllow) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Chart Listbox"), "Pages::TChartListBoxForm"), 1);
  ASSERT_TRUE(Page);
  TChartListBox* list = List();
  ASSERT_NE(list, nullptr);
  TCustomChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Plotvane");
  EXPECT_EQ(chart->Chart3DPercent(), 20);
  ASSERT_EQ(chart->SeriesCount(), 4);
  EXPECT_NE(qobject_cast<TBubbleSeries*>(chart->Series(3)), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(chart->Series(i)->Count(), 8);
  EXPECT_EQ(list->Chart(), chart);
  EXPECT_EQ(list->count(), 4);
  EXPECT_LE(list->geometry().right(), chart->Widget()->geometry().left());
  for (int n = 1; n <= 9; ++n) {
    ASSERT_NE(Box(n), nullptr) << n;
    EXPECT_TRUE(Box(n)->isChecked()) << n;
  }

  // the check box of the second row hides and shows its series
  TChartSeries* second = chart->Series(1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, InRow(1, TChartListBox::lbsCheck));
  EXPECT_FALSE(second->Active());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, InRow(1, TChartListBox::lbsCheck));
  EXPECT_TRUE(second->Active());

  // Rename: the title typed in the dialog
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 2);
  int renames = 0;
  ModalDialogHook = [&renames](QDialog* D) {
    ++renames;
    auto* input = qobject_cast<QInputDialog*>(D);
    EXPECT_NE(input, nullptr);
    if (!input) return int(QDialog::Rejected);
    input->setTextValue(QStringLiteral("Yellow line"));
    return int(QDialog::Accepted);
  };
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(renames, 1);
  EXPECT_EQ(chart->Series(2)->Title(), "Yellow line");

  // the Delete key: refused while its box is unchecked, then asked and done
  int asked = 0;
  MessageBoxHook = [&](const TMessageBoxRequest&) {
    ++asked;
    return int(mrYes);
  };
  Click(Box(4));
  EXPECT_FALSE(list->AllowDeleteSeries);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->currentRow(), 3);
  TChartSeries* last = chart->Series(3);
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(chart->SeriesCount(), 4);
  EXPECT_EQ(asked, 0);
  Click(Box(4));
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Delete);
  MessageBoxHook = nullptr;
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(chart->SeriesCount(), 3);
  for (int i = 0; i < chart->SeriesCount(); ++i) EXPECT_NE(chart->Series(i), last);
  EXPECT_EQ(list->count(), 3);

  // the enabling boxes, and the parts of the rows
  struct TFlag {
    int Box;
    std::function<bool()> Get;
  };
  const TFlag flags[] = {
      {1, [&] { return list->EnableChangeColor; }},   {2, [&] { return list->EnableChangeType; }},
      {3, [&] { return list->EnableDragSeries; }},    {5, [&] { return list->AllowAddSeries; }},
      {6, [&] { return list->ShowSeriesIcon(); }},    {7, [&] { return list->ShowActiveCheck(); }},
      {8, [&] { return list->ShowSeriesColor(); }},   {9, [&] { return list->ShowSeriesTitle(); }},
  };
  for (const TFlag& f : flags) {
    SCOPED_TRACE(f.Box);
    Click(Box(f.Box));
    EXPECT_FALSE(f.Get());
    Click(Box(f.Box));
    EXPECT_TRUE(f.Get());
  }
  // without the check part a click there does not hide the series
  Click(Box(7));
  const int x = list->SectionLeft(TChartListBox::lbsCheck) + 2;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, list->visualItemRect(list->item(0)).center().y()));
  EXPECT_TRUE(chart->Series(0)->Active());
  EXPECT_EQ(list->SectionWidth(TChartListBox::lbsCheck) == 0 || list->SectionAt(x) != TChartListBox::lbsCheck, true);
}

}  // namespace
