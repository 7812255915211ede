// The y = f(x) page: 100 points of sin(x / 10) made without any source series, and the
// "&Edit..." button into the series' data-source page.
#include <QPushButton>

#include <cmath>

#include "JovEdiSeri.h"
#include "JovFunci.h"
#include "StandardFunctionChecks.h"

// Both tests open the same page and look up its line and function by component name. The first
// checks that the function alone fills the line, since it has no data source, and then moves the
// start and count to see the points made again. The second clicks the edit button while a dialog
// hook inspects and closes the editor, then checks what the hook recorded.
TEST_F(PageTest, CustomFunctionPageComputesSinWithoutASource) {
  ASSERT_TRUE(Open(QStringLiteral("Custom y=f(x)")));
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "y = Sin( x / 10 )");
  EXPECT_EQ(c->Legend()->TextStyle(), ltsXAndValue);
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->ClipPoints());
  EXPECT_EQ(c->LeftAxis()->MinimumOffset(), 3);
  EXPECT_EQ(c->LeftAxis()->MaximumOffset(), 3);
  auto* line = Component<TLineSeries>("Series1");
  auto* function = Component<TCustomJovFunction>("JovFunction1");
  ASSERT_TRUE(line && function);
  EXPECT_EQ(line->Title(), "y = Sin( x / 10 )");
  EXPECT_EQ(line->SeriesColor(), clBlue);
  EXPECT_EQ(line->LinePen()->Width(), 2);
  EXPECT_FALSE(line->Pointer()->Visible());
  EXPECT_EQ(line->FunctionType(), function);
  EXPECT_TRUE(line->DataSources().isEmpty());
  EXPECT_EQ(function->Period(), 1);
  EXPECT_EQ(function->NumPoints(), 100);

  std::vector<TResultPoint> expected;
  for (int i = 0; i < 100; ++i) expected.push_back({double(i), std::sin(i / 10.0)});
  ExpectResultPoints(line, expected);
  for (int i = 0; i < 100; ++i) EXPECT_NEAR(line->YValues()->Value[size_t(i)], std::sin(i / 10.0), 1e-12) << i;

  // Another count and start: the event is asked again for each X.
  function->SetStartX(5);
  // Eleven points from X = 5 in steps of the period 1 run to X = 15, so the last value is
  // sin(1.5).
  function->SetNumPoints(11);
  expected.clear();
  for (int i = 0; i < 11; ++i) expected.push_back({5.0 + i, std::sin((5.0 + i) / 10)});
  ExpectResultPoints(line, expected);
}

TEST_F(PageTest, CustomFunctionPageEditButtonOpensTheDataSourcePage) {
  ASSERT_TRUE(Open(QStringLiteral("Custom y=f(x)")));
  auto* line = Component<TLineSeries>("Series1");
  auto* button = Control<QPushButton>("Button1");
  ASSERT_TRUE(line && button);
  EXPECT_EQ(button->text(), "&Edit...");
  QString tab;
  TChartSeries* series = nullptr;
  int opened = 0;
  // The hook shows, reads and hides the dialog itself. Series and tab are read before the close
  // button is clicked.
  ModalDialogHook = [&](QDialog* Dialog) {
    ++opened;
    if (auto* e = Dialog->findChild<TChartEditForm*>()) {
      Dialog->show();
      if (auto* page = qobject_cast<TFormJovSeries*>(e->SeriesPage())) {
        series = page->TheSeries();
        tab = page->PageSeries->tabText(page->PageSeries->currentIndex());
      }
      Click(e->BClose);
    }
    const int result = Dialog->result();
    Dialog->hide();
    return result;
  };
  Click(button);
  // The hook holds references to this test's locals, so it must be cleared before they go out of
  // scope.
  ModalDialogHook = nullptr;
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(series, line);
  EXPECT_EQ(tab.remove(QLatin1Char('&')), "Data Source");
  // The editor changed nothing.
  EXPECT_EQ(line->Count(), 100);
}
