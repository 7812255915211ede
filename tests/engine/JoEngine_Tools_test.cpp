// Chart tools: membership in one chart's tool list, series and axis tools with their
// free notifications and the streamed axis index, clearing the list, and the mouse
// handed to the active tools until one cancels it.
#include <gtest/gtest.h>

#include <memory>

#include "JoEngine.h"
#include "TestUtil.h"

namespace {

// Writes the events it gets and its own destruction to a log shared between tools, so that tests
// can check order as well as content. The log is borrowed: it must outlive the tool or be detached
// by setting Log to null. Only the destructor allows for null; a mouse event needs a log.
class MouseTool : public TJovCustomTool {
 public:
  MouseTool(std::vector<QString>* ALog, const QString& AName, bool ACancel = false)
      : TJovCustomTool(nullptr), Log(ALog), Name(AName), Cancel(ACancel) {}
  ~MouseTool() override {
    if (Log) Log->push_back("freed " + Name);
  }
  std::vector<QString>* Log;
  QString Name;
  bool Cancel;
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override {
    Q_UNUSED(Button)
    Q_UNUSED(Shift)
    Log->push_back(QStringLiteral("%1 %2 %3,%4").arg(Name).arg(int(Kind)).arg(X).arg(Y));
    // The event is logged before it is cancelled, so the cancelling tool still appears in the log.
    // A cancelling tool must be in a chart, as ParentChart() is used directly.
    if (Cancel) ParentChart()->SetCancelMouse(true);
  }
};

// Counts repaint requests and still passes them on, so the panel behaves as usual.
class CountingPanel : public TCustomAxisPanel {
 public:
  CountingPanel() : TCustomAxisPanel(nullptr) {}
  int Invalidations = 0;
  void Invalidate() override {
    ++Invalidations;
    TCustomAxisPanel::Invalidate();
  }
};

// The mouse tests log these codes as numbers: cmkMove appears as 1 and cmkUp as 2.
TEST(Tools, EnumCodes) {
  EXPECT_EQ(int(tdsAfterDraw), 0);
  EXPECT_EQ(int(tdsBeforeSeries), 1);
  EXPECT_EQ(int(tdsAfterBackground), 2);
  EXPECT_EQ(sizeof(TToolDrawStage), 1u);
  EXPECT_EQ(int(cmkDown), 0);
  EXPECT_EQ(int(cmkMove), 1);
  EXPECT_EQ(int(cmkUp), 2);
}

TEST(Tools, ParentChartMovesTheToolBetweenLists) {
  TCustomAxisPanel a(nullptr);
  CountingPanel b;
  auto* tool = new TJovCustomTool(nullptr);
  EXPECT_TRUE(tool->Active());
  EXPECT_EQ(a.Tools()->AddTool(tool), tool);
  EXPECT_EQ(tool->ParentChart(), &a);
  EXPECT_EQ(a.Tools()->Count(), 1);
  // Moving needs no separate removal: the tool leaves the list of a before it is found in that of
  // b, so it is never counted twice.
  tool->SetParentChart(&b);
  EXPECT_EQ(a.Tools()->Count(), 0);
  ASSERT_EQ(b.Tools()->Count(), 1);
  EXPECT_EQ(b.Tools()->Items(0), tool);
  // Leaving for no chart repaints the old one.
  const int before = b.Invalidations;
  tool->SetParentChart(nullptr);
  EXPECT_GT(b.Invalidations, before);
  EXPECT_EQ(b.Tools()->Count(), 0);
  // Outside a chart and without an owner nobody else frees the tool, so the test has to.
  delete tool;
  // A destroyed tool leaves its list.
  auto* other = a.Tools()->AddTool(new TJovCustomTool(nullptr));
  delete other;
  EXPECT_EQ(a.Tools()->Count(), 0);
}

TEST(Tools, ClearFreesEveryTool) {
  // Declared before the chart: locals die in reverse order, so the log would outlive a tool that
  // the chart still frees.
  std::vector<QString> log;
  TCustomAxisPanel chart(nullptr);
  for (const char* name : {"a", "b", "c"}) chart.Tools()->AddTool(new MouseTool(&log, name));
  chart.Tools()->Clear();
  EXPECT_EQ(chart.Tools()->Count(), 0);
  // Tools are freed from the front, in the order they were added.
  EXPECT_EQ(log, (std::vector<QString>{"freed a", "freed b", "freed c"}));
  // The chart frees the tools it still holds.
  {
    TCustomAxisPanel other(nullptr);
    other.Tools()->AddTool(new MouseTool(&log, "d"));
  }
  EXPECT_EQ(log.back(), "freed d");
}

TEST(Tools, CancelMouseStopsTheLaterTools) {
  std::vector<QString> log;
  TCustomAxisPanel chart(nullptr);
  chart.Tools()->AddTool(new MouseTool(&log, "first"));
  // An inactive tool is passed over silently and does not keep the event from those behind it.
  chart.Tools()->AddTool(new MouseTool(&log, "off"))->SetActive(false);
  chart.Tools()->AddTool(new MouseTool(&log, "cancels", true));
  chart.Tools()->AddTool(new MouseTool(&log, "never"));
  // "first" logs, "off" is skipped, "cancels" logs and sets CancelMouse, and the loop ends before
  // "never".
  chart.ToolsMouseEvent(cmkMove, mbLeft, TShiftState(), 5, 6);
  EXPECT_EQ(log, (std::vector<QString>{"first 1 5,6", "cancels 1 5,6"}));
  EXPECT_TRUE(chart.CancelMouse());
  log.clear();
  // The flag is still set after the event, so it is reset before the next one is sent.
  chart.SetCancelMouse(false);
  // Index 2 is "cancels", as the inactive tool keeps its place in the list. The cast holds because
  // this chart contains nothing but MouseTool objects.
  static_cast<MouseTool*>(chart.Tools()->Items(2))->Cancel = false;
  chart.ToolsMouseEvent(cmkUp, mbRight, TShiftState(), 1, 2);
  EXPECT_EQ(log, (std::vector<QString>{"first 2 1,2", "cancels 2 1,2", "never 2 1,2"}));
  // Detached from the log, the tools write nothing when the chart frees them at the end.
  for (int i = 0; i < chart.Tools()->Count(); ++i)
    static_cast<MouseTool*>(chart.Tools()->Items(i))->Log = nullptr;
}

TEST(Tools, SeriesToolForgetsAFreedSeries) {
  TCustomAxisPanel chart(nullptr);
  auto* tool = new TJovCustomToolSeries(nullptr);
  chart.Tools()->AddTool(tool);
  EXPECT_EQ(tool->EditorClassName(), "TSeriesToolEditor");
  // With no series set, the tool falls back to the bottom and left axes of its chart.
  EXPECT_EQ(tool->GetHorizAxis(), chart.BottomAxis());
  EXPECT_EQ(tool->GetVertAxis(), chart.LeftAxis());
  auto* s = chart.AddSeries(new TChartSeries(nullptr));
  s->SetHorizAxis(aTopAxis);
  s->SetVertAxis(aRightAxis);
  tool->SetSeries(s);
  EXPECT_EQ(tool->GetHorizAxis(), chart.TopAxis());
  EXPECT_EQ(tool->GetVertAxis(), chart.RightAxis());
  auto* t = chart.AddSeries(new TChartSeries(nullptr));
  // Changing the series also moves the free notification: deleting s must not clear a tool that
  // now points to t.
  tool->SetSeries(t);
  delete s;  // no longer watched
  EXPECT_EQ(tool->Series(), t);
  delete t;
  EXPECT_EQ(tool->Series(), nullptr);
}

TEST(Tools, AxisToolJoinsTheAxisChartAndStreamsItsIndex) {
  TCustomAxisPanel chart(nullptr);
  auto* custom = static_cast<TChartAxis*>(chart.CustomAxes()->Add());
  auto* tool = new TJovCustomToolAxis(nullptr);
  EXPECT_EQ(tool->EditorClassName(), "TAxisToolEditor");
  EXPECT_EQ(tool->AxisID(), -1);
  tool->SetAxis(chart.RightAxis());
  // Setting the axis is enough to join its chart; there was no AddTool call.
  EXPECT_EQ(tool->ParentChart(), &chart);
  EXPECT_EQ(chart.Tools()->Count(), 1);
  // The right axis has index 3 and the first custom axis index 5; -1 stands for no axis.
  EXPECT_EQ(tool->AxisID(), 3);
  tool->SetAxis(custom);
  EXPECT_EQ(tool->AxisID(), 5);

  // "AxisID" round trip through the component stream, read under the chart.
  TMemoryStream stream;
  stream.WriteComponent(tool);
  const QByteArray bytes(static_cast<const char*>(stream.Memory()), int(stream.Size()));
  EXPECT_TRUE(bytes.contains("AxisID"));
  auto* copy = new TJovCustomToolAxis(nullptr);
  // The stream holds just an index, which can be turned into an axis only against a chart, so the
  // copy joins the chart before it is read.
  chart.Tools()->AddTool(copy);
  stream.SetPosition(0);
  stream.ReadComponent(copy);
  EXPECT_EQ(copy->Axis(), custom);

  // No axis, no chart.
  copy->SetAxis(nullptr);
  EXPECT_EQ(copy->ParentChart(), nullptr);
  EXPECT_EQ(chart.Tools()->Count(), 1);
  // Having left the chart with its axis, the copy belongs to nobody and is deleted here.
  delete copy;

  // A destroyed axis is forgotten.
  delete custom;
  EXPECT_EQ(tool->Axis(), nullptr);
  EXPECT_EQ(tool->AxisID(), -1);
}

}  // namespace
