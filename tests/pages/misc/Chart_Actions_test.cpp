// The actions page: each check box and button runs its chart or series action, with no
// code of the page's own; the boxes' marks follow the chart; the strip holds them all.
#include <QCheckBox>
#include <QEventLoop>
#include <QTimer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include "JovChartActions.h"
#include "JovPrevi.h"
#include "MiscPageTest.h"
#include "Printers.h"
#include "Series.h"

namespace {

// A printer of the test's own, to a PDF file, so that the preview can open.
class TPdfPrinter {
 public:
  // SetPrinter puts the new printer in place and hands back the previous one, which FOld keeps for
  // the destructor. By the time the body runs, Printer() is the new printer and FDir already
  // exists, since members are built before the body.
  TPdfPrinter() : FOld(SetPrinter(new TPrinter)) {
    Printer()->SetOutputFileName(FDir.filePath(QStringLiteral("out.pdf")));
  }
  // The old printer goes back first, and the one deleted is the test's own, returned by
  // SetPrinter. This body runs before FDir is destroyed, so the printer is gone before its output
  // folder is removed.
  ~TPdfPrinter() { delete SetPrinter(FOld); }

 private:
  QTemporaryDir FDir;
  TPrinter* FOld;
};

// One visible grid among the four axes is enough for true, so after a click that hides the grids,
// a false result means that all four are hidden.
bool AnyGridVisible(TChart* Chart) {
  for (TChartAxis* a : {Chart->LeftAxis(), Chart->BottomAxis(), Chart->RightAxis(), Chart->TopAxis()})
    if (a->Grid()->Visible()) return true;
  return false;
}

}  // namespace

TEST_F(MiscPageTest, ActionsPageAsCreatedAndItsStripHoldsEveryCaption) {
  ASSERT_TRUE(Open(QStringLiteral("Chart and Series Actions")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TChartActionsForm"));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_EQ(s->Marks()->ArrowLength(), 20);
  // Controls and actions are looked up by name because a caption is not unique: "&Edit..." stands
  // on both Button2 and Button4.
  struct {
    const char* Action;
    const char* Caption;
    const char* Hint;
    const char* Control;
  } const actions[] = {
      {"ChartAction3D1", "&3D", "Switch 2D / 3D", "CheckBox1"},
      {"ChartActionAxes1", "&Axes", "Show / Hide Axes", "CheckBox2"},
      {"ChartActionLegend1", "&Legend", "Show / Hide Legend", "CheckBox3"},
      {"ChartActionGrid1", "&Grids", "Show / Hide Grids", "CheckBox6"},
      {"SeriesActionActive1", "&Active", "Show / Hide Series", "CheckBox4"},
      {"SeriesActionMarks1", "&Marks", "Show / Hide Series Marks", "CheckBox5"},
      {"ChartActionCopy1", "&Copy", "Copy to Clipboard", "Button1"},
      {"ChartActionEdit1", "&Edit...", "Edit Chart", "Button2"},
      {"ChartActionPrint1", "&Print...", "Print preview Chart", "Button3"},
      {"SeriesActionEdit1", "&Edit...", "Edit Series", "Button4"},
  };
  for (const auto& a : actions) {
    auto* action = Component<TCustomAction>(a.Action);
    ASSERT_NE(action, nullptr) << a.Action;
    EXPECT_EQ(action->Caption(), a.Caption);
    EXPECT_EQ(action->Hint(), a.Hint);
    auto* control = Control<QAbstractButton>(a.Control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(), a.Caption) << a.Control;
    // Nothing of the caption is cut: the control is as wide as its caption needs and inside
    // the strip.
    if (qobject_cast<QCheckBox*>(control)) {
      EXPECT_GE(control->width(), control->minimumSizeHint().width()) << a.Control;
    } else {
      // The ampersand only marks the hot key and takes no width on the button, so "&Copy" is
      // measured as "Copy". The button must be at least 12 pixels wider than that text.
      const int text = control->fontMetrics().horizontalAdvance(QString(a.Caption).remove(QLatin1Char('&')));
      EXPECT_GE(control->width(), text + 12) << a.Control;
    }
    // The rectangle is mapped into Panel1's coordinates because a widget's own position is
    // relative to its direct parent, which need not be the strip.
    const QRect inStrip(control->mapTo(Page->Panel1, QPoint(0, 0)), control->size());
    EXPECT_TRUE(Page->Panel1->rect().contains(inStrip)) << a.Control;
  }
  EXPECT_EQ(Component<TCustomChartAction>("ChartAction3D1")->Chart(), Page->Chart1);
  EXPECT_EQ(Component<TCustomChartAction>("ChartActionGrid1")->Chart(), nullptr);
  EXPECT_EQ(Component<TCustomSeriesAction>("SeriesActionMarks1")->Series(), s);
}

TEST_F(MiscPageTest, ActionsPageBoxesTurnTheChartAndSeriesOver) {
  ASSERT_TRUE(Open(QStringLiteral("Chart and Series Actions")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TBarSeries>("Series1");
  // The actions give the boxes their marks when the program goes idle.
  {
    // Runs the event loop for 30 ms so that it can go idle. Without this the first comparison of
    // box and chart could come before the marks are set.
    QEventLoop idle;
    QTimer::singleShot(30, &idle, &QEventLoop::quit);
    idle.exec();
  }
  struct {
    const char* Box;
    // A function rather than a stored value: each call reads the chart or series afresh, so one
    // row serves before and after both clicks.
    std::function<bool()> State;
  } const boxes[] = {
      {"CheckBox1", [&] { return chart->View3D(); }},
      {"CheckBox2", [&] { return chart->AxisVisible(); }},
      {"CheckBox3", [&] { return chart->Legend()->Visible(); }},
      // No chart of its own: the grid action works on the page's chart, the one it finds.
      {"CheckBox6", [&] { return AnyGridVisible(chart); }},
      {"CheckBox4", [&] { return s->Active(); }},
      {"CheckBox5", [&] { return s->Marks()->Visible(); }},
  };
  for (const auto& b : boxes) {
    auto* box = Control<QCheckBox>(b.Box);
    ASSERT_NE(box, nullptr);
    // The starting state is read, not assumed. If View3D is true, the first click must make both
    // chart and box false and the second must make both true again, so the next row starts from an
    // unchanged chart.
    const bool before = b.State();
    EXPECT_EQ(box->isChecked(), before) << b.Box;
    Click(box);
    EXPECT_EQ(b.State(), !before) << b.Box;
    EXPECT_EQ(box->isChecked(), !before) << b.Box;
    Click(box);
    EXPECT_EQ(b.State(), before) << b.Box;
    EXPECT_EQ(box->isChecked(), before) << b.Box;
  }
}

TEST_F(MiscPageTest, ActionsPageButtonsCopyEditAndPreview) {
  ASSERT_TRUE(Open(QStringLiteral("Chart and Series Actions")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TBarSeries>("Series1");
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Replaces whatever the clipboard held with text, so an image left by an earlier test cannot
  // pass for the one Button1 copies.
  clipboard->setText(QStringLiteral("before"));
  Click(Control<QPushButton>("Button1"));
  const QImage copied = clipboard->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), chart->Widget()->size());

  TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button2")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, chart);
  // Both edit buttons must open one editor on the same chart; what sets this one apart is that the
  // editor is also given the series.
  seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button4")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, chart);
  EXPECT_EQ(seen.Series, s);

  // Must be in place before Button3 is clicked, and stays so until the end of the test.
  TPdfPrinter printer;
  TCustomJovPanel* previewed = nullptr;
  // Notes the panel shown by the preview and answers Rejected, so nobody has to close the dialog.
  // If no preview is found, previewed stays null and the last check fails.
  ModalDialogHook = [&](QDialog* D) {
    if (auto* p = D->findChild<TChartPreview*>()) previewed = p->GetPreviewPanel()->Panel();
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button3"));
  // The hook holds references to this test's locals, so it is cleared before they go out of scope.
  ModalDialogHook = nullptr;
  EXPECT_EQ(previewed, chart);
}
