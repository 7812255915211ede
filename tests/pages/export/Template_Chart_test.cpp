// The template page: while it is open series without data get sample values; "Run the
// example" gives the empty chart the template's settings and series without their
// points; "Edit Template..." opens the chart editor on the template.
#include "ExportPageTest.h"
#include "JoEngine.h"
#include "Series.h"

namespace {

class TemplateChartPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Native binary format"), QStringLiteral("Templates")})));
    ASSERT_NE(Page, nullptr);
    Template = Component<TChart>("TemplateChart");
    ASSERT_NE(Template, nullptr);
  }
  void TearDown() override {
    AlwaysSampleValues = false;
    ExportPageTest::TearDown();
  }
  TChart* Template = nullptr;
};

TEST_F(TemplateChartPage, TheSampleSwitchHoldsWhileThePageIsOpen) {
  EXPECT_TRUE(AlwaysSampleValues);
  EXPECT_EQ(Template->Title()->Text()->Text().trimmed(), QStringLiteral("Template"));
  EXPECT_EQ(Page->Chart1->SeriesCount(), 0);
  // On the chart's left.
  EXPECT_LT(Template->Widget()->mapTo(Form, QPoint(0, 0)).x(), Page->Chart1->Widget()->mapTo(Form, QPoint(0, 0)).x());
  ASSERT_TRUE(OpenAt(Exporting({})));
  EXPECT_FALSE(AlwaysSampleValues);
}

TEST_F(TemplateChartPage, RunGivesTheChartTheTemplatesSettingsAndSeriesWithoutTheirPoints) {
  ASSERT_EQ(Template->SeriesCount(), 2);
  // Points of the template's own, which the copy must not take.
  TChartSeries* bars = Template->Series(0);
  bars->Clear();
  for (double v : {5.0, 7.0, 9.0}) bars->Add(v);
  Template->Title()->Text()->SetText(QStringLiteral("Sales template"));
  Template->SetView3D(false);
  Template->Legend()->SetVisible(false);

  auto* run = Control<QPushButton>("Button2");
  EXPECT_EQ(run->text(), "&Run the example");
  ClickAnswering(run, QString());
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), QStringLiteral("Sales template"));
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  ASSERT_EQ(c->SeriesCount(), 2);
  EXPECT_TRUE(qobject_cast<TBarSeries*>(c->Series(0)));
  EXPECT_TRUE(qobject_cast<TLineSeries*>(c->Series(1)));
  EXPECT_EQ(c->Series(0)->SeriesColor(), bars->SeriesColor());
  QList<double> copied;
  for (int i = 0; i < c->Series(0)->Count(); ++i) copied << c->Series(0)->GetYValue(i);
  EXPECT_NE(copied, QList<double>({5, 7, 9}));
  // The template keeps its own.
  EXPECT_EQ(bars->Count(), 3);
  EXPECT_EQ(Template->SeriesCount(), 2);
}

TEST_F(TemplateChartPage, EditTemplateOpensTheChartEditorOnTheTemplate) {
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit Template...");
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Template);
}

}  // namespace
