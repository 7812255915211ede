// The sorting page: the bars sorted by their labels either way, renumbered 0 to 5, the
// label saying which order; the same order twice moves nothing.
#include <QAbstractItemView>
#include <QLabel>

#include "JoCanvas.h"
#include "PageTest.h"
#include "Series.h"

namespace {

struct TPoints {
  QStringList Labels;
  QList<double> Values;
  QList<double> X;
};

TPoints PointsOf(TChartSeries* S) {
  TPoints p;
  for (int i = 0; i < S->Count(); ++i) {
    p.Labels << S->Labels()->GetLabel(i);
    p.Values << S->YValues()->GetValue(i);
    p.X << S->XValues()->GetValue(i);
  }
  return p;
}

// Opens the combo's list and clicks the item, as a user picks it with the mouse.
void PickFromList(QComboBox* Combo, int Index) {
  Combo->showPopup();
  QAbstractItemView* view = Combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QRect item = view->visualRect(view->model()->index(Index, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  for (int i = 0; i < 50 && view->isVisible(); ++i) QTest::qWait(10);
  EXPECT_FALSE(view->isVisible());
}

}  // namespace

TEST_F(PageTest, SortLabelsPageAsCreated) {
  for (QTreeWidget* tree : {Main->TreeView1, Main->TreeView2}) {
    ASSERT_TRUE(Open(QStringLiteral("Sort by Labels"), tree));
    EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TSeriesSortLabel"));
    EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Data sorting by labels");
    EXPECT_EQ(Page->Chart1->Chart3DPercent(), 25);
    auto* s = Component<TBarSeries>("Series1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->BarStyle(), bsCilinder);
    EXPECT_EQ(s->SeriesColor(), clBlue);
    EXPECT_FALSE(s->BarPen()->Visible());
    const TPoints p = PointsOf(s);
    EXPECT_EQ(p.Values, (QList<double>{323, 222, 456, 188, 701, 411}));
    EXPECT_EQ(p.X, (QList<double>{0, 1, 2, 3, 4, 5}));
    // Six different names, not in alphabetical order.
    QStringList sorted = p.Labels;
    sorted.sort();
    sorted.removeDuplicates();
    EXPECT_EQ(sorted.size(), 6);
    EXPECT_NE(sorted, p.Labels);
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "Data is not sorted.");
    auto* combo = Control<TComboFlat>("ComboFlat1");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Ascending");
    EXPECT_EQ(combo->itemText(1), "Descending");
  }
}

TEST_F(PageTest, SortLabelsBothWaysAndTwice) {
  ASSERT_TRUE(Open(QStringLiteral("Sort by Labels")));
  auto* s = Component<TBarSeries>("Series1");
  auto* combo = Control<TComboFlat>("ComboFlat1");
  ASSERT_TRUE(s && combo);
  // The value that goes with each label, from creation.
  const TPoints created = PointsOf(s);
  QMap<QString, double> valueOf;
  for (int i = 0; i < created.Labels.size(); ++i) valueOf[created.Labels[i]] = created.Values[i];
  QStringList ascending = created.Labels;
  ascending.sort();
  QStringList descending(ascending.rbegin(), ascending.rend());

  struct {
    int Index;
    QStringList Order;
    const char* Text;
  } const cases[] = {{0, ascending, "Data is sorted by text (ascending)"},
                     {1, descending, "Data is sorted by text (descending)"},
                     {1, descending, "Data is sorted by text (descending)"},
                     {0, ascending, "Data is sorted by text (ascending)"}};
  for (const auto& c : cases) {
    // The keyboard runs the handler only on a change; the same order twice goes by the list.
    if (combo->currentIndex() == c.Index)
      PickFromList(combo, c.Index);
    else
      Choose(combo, c.Index);
    const TPoints p = PointsOf(s);
    EXPECT_EQ(p.Labels, c.Order) << c.Text;
    EXPECT_EQ(p.X, (QList<double>{0, 1, 2, 3, 4, 5})) << c.Text;
    for (int i = 0; i < p.Labels.size(); ++i) EXPECT_EQ(p.Values[i], valueOf.value(p.Labels[i])) << c.Text;
    EXPECT_EQ(Control<QLabel>("Label2")->text(), c.Text);
  }
  // Hand values: Ann 222, Bob 188, Kim 411, Mike 456, Sue 701, Tom 323.
  EXPECT_EQ(PointsOf(s).Values, (QList<double>{222, 188, 411, 456, 701, 323}));
}
