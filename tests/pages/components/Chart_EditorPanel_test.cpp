// The embedded editor page: the chart editor in the page on the page's chart; a click
// on the chart's title shows the title page of the editor, and the combos move the
// editor's tabs and restyle them.
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>

#include "ComponentPageTest.h"
#include "JovEdit.h"
#include "Series.h"

TEST_F(ComponentPageTest, EmbeddedEditorPageEditsTheClickedPart) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Embedded"), "Pages::TChartEditorPanelForm"), 1);
  ASSERT_TRUE(Page);
  auto* panel = Component<TChartEditorPanel>("ChartEditorPanel1");
  auto* s = Component<THorizLineSeries>("Series1");
  auto* position = Control<QComboBox>("ComboBox1");
  auto* style = Control<QComboBox>("ComboBox2");
  ASSERT_TRUE(panel && s && position && style);
  TCustomChart* chart = Page->Chart1;
  EXPECT_EQ(s->Count(), 10);
  EXPECT_TRUE(s->Pointer()->Visible());
  EXPECT_EQ(chart->MaxPointsPerPage(), 10);
  EXPECT_EQ(chart->Legend()->Alignment(), laBottom);
  EXPECT_EQ(chart->Foot()->Text()->Text().trimmed(), "Click me");
  TChartEditForm* e = panel->Editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Chart(), chart);
  EXPECT_TRUE(e->isVisible());
  EXPECT_GE(chart->Widget()->geometry().left(), panel->Widget()->geometry().right());
  EXPECT_EQ(position->currentIndex(), 0);
  EXPECT_EQ(style->currentIndex(), 0);

  // a click on the title: its page in the editor
  chart->Widget()->grab();
  const TRect t = chart->Title()->ShapeRect();
  ASSERT_GT(t.Width(), 0);
  const QPoint title((t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2);
  QTest::mouseMove(chart->Widget(), title);  // the editor looks under the mouse
  QTest::mouseClick(chart->Widget(), Qt::LeftButton, {}, title);
  EXPECT_EQ(e->MainPage->currentWidget(), e->TabChart);
  EXPECT_EQ(e->SubPage->currentWidget(), e->TabTitle);

  struct TStep {
    QComboBox* Combo;
    int Item;
    QTabWidget::TabPosition Position;
    bool Styled;
  };
  for (const TStep& step : {TStep{position, 2, QTabWidget::West, false}, TStep{position, 1, QTabWidget::South, false},
                            TStep{style, 1, QTabWidget::North, true}, TStep{style, 2, QTabWidget::North, true},
                            TStep{position, 3, QTabWidget::East, false}, TStep{style, 0, QTabWidget::East, false}}) {
    Choose(step.Combo, step.Item);
    EXPECT_EQ(e->MainPage->tabPosition(), step.Position);
    EXPECT_EQ(!e->MainPage->tabBar()->styleSheet().isEmpty(), step.Styled);
  }
}
