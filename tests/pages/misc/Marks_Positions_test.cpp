// The persistent mark positions page: a mark dragged with the mouse keeps its place
// through "Save Chart..." and "Load Chart..."; a file that is no chart is refused and
// leaves the chart as it was.
#include <QDir>
#include <QFileDialog>
#include <QPushButton>

#include "JovTools.h"
#include "MiscPageTest.h"
#include "Series.h"

namespace {

class MarksPositionsTest : public MiscPageTest {
 protected:
  // Answers the next file dialog with Name.
  static void AnswerFileDialog(const QString& Name, int* Seen = nullptr) {
    ModalDialogHook = [Name, Seen](QDialog* Dialog) {
      if (Seen) ++*Seen;
      auto* d = qobject_cast<QFileDialog*>(Dialog);
      if (!d) return int(QDialog::Rejected);
      d->selectFile(Name);
      return int(QDialog::Accepted);
    };
  }
  void TearDown() override {
    ModalDialogHook = nullptr;
    for (const QString& f : Files) QFile::remove(f);
    MiscPageTest::TearDown();
  }
  QString TempFile(const char* Name) {
    Files << QDir::temp().filePath(QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(Name)));
    return Files.last();
  }
  QStringList Files;
};

TEST_F(MarksPositionsTest, ADraggedMarkSurvivesSaveAndLoad) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Persistent custom positions")));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 5);
  auto* tool = Component<TDragMarksTool>("ChartTool1");
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Series(), s);

  Picture();
  const TSeriesMarkPosition* before = s->Marks()->Positions()->Position(1);
  ASSERT_NE(before, nullptr);
  const TPoint topLeft = before->TopLeft;
  // In 3D the mark is drawn projected: found on screen by its colour near the stored box.
  const QRect onScreen = ComponentBounds(Picture(), before->Bounds().ToQRect().center(), 60,
                                         ColorToQColor(s->Marks()->Color()).rgb());
  ASSERT_FALSE(onScreen.isEmpty());
  const QPoint grip = onScreen.center();
  QWidget* w = Page->Chart1->Widget();
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, grip);
  QTest::mouseMove(w, grip + QPoint(10, 10));
  QTest::mouseMove(w, grip + QPoint(-30, 25));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, grip + QPoint(-30, 25));
  const TSeriesMarkPosition* dragged = s->Marks()->Positions()->Position(1);
  ASSERT_NE(dragged, nullptr);
  ASSERT_TRUE(dragged->Custom);
  EXPECT_EQ(dragged->TopLeft.X, topLeft.X - 30);
  EXPECT_EQ(dragged->TopLeft.Y, topLeft.Y + 25);

  const QString file = TempFile("marks.jov");
  AnswerFileDialog(file);
  Click(Control<QPushButton>("Button1"));
  ASSERT_TRUE(QFile::exists(file));

  // Back to the computed places, then the file brings the dragged one back.
  s->Marks()->ClearCustomPositions();
  Picture();
  AnswerFileDialog(file);
  Click(Control<QPushButton>("Button2"));
  ModalDialogHook = nullptr;
  ASSERT_EQ(Page->Chart1->SeriesCount(), 1);
  auto* loaded = qobject_cast<TPieSeries*>(Page->Chart1->Series(0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Count(), 5);
  Picture();
  const TSeriesMarkPosition* back = loaded->Marks()->Positions()->Position(1);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Custom);
  EXPECT_EQ(back->TopLeft.X, topLeft.X - 30);
  EXPECT_EQ(back->TopLeft.Y, topLeft.Y + 25);
  // The mark is painted there: its background fills the middle of the stored box.
  const QRect box = back->Bounds().ToQRect();
  EXPECT_GT(CountColor(Picture(), QRect(box.left() + 2, box.top() + 2, 4, 3),
                       ColorToQColor(loaded->Marks()->Color()).rgb()),
            0);
  // The loaded chart's drag tool is the page's again.
  ASSERT_EQ(Page->Chart1->Tools()->Count(), 1);
  EXPECT_NE(qobject_cast<TDragMarksTool*>(Page->Chart1->Tools()->Items(0)), nullptr);
}

TEST_F(MarksPositionsTest, AFileThatIsNoChartIsRefused) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Persistent custom positions")));
  const QString file = TempFile("notachart.jov");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no chart file at all");
  }
  auto* s = Page->Chart1->Series(0);
  int dialogs = 0;
  AnswerFileDialog(file, &dialogs);
  // The reader's message comes as a dialog of its own; it is answered too.
  Click(Control<QPushButton>("Button2"));
  ModalDialogHook = nullptr;
  EXPECT_GE(dialogs, 1);
  ASSERT_EQ(Page->Chart1->SeriesCount(), 1);
  EXPECT_EQ(Page->Chart1->Series(0), s);
  EXPECT_EQ(s->Count(), 5);
}

}  // namespace
