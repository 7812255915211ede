// The draw-line page: lines drawn, selected, dragged and deleted with real mouse events;
// the count label, the delete button and the check boxes as the page says; the outline
// while drawing is XOR and leaves the chart as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "JovPenDlg.h"
#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

namespace {
QRgb RgbOf(TColor C) { return ColorToQColor(ColorToRGB(C)).rgb() | 0xFF000000u; }
}  // namespace

class DrawLinePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Draw Line")));
    Tool = Component<TDrawLineTool>("ChartTool1");
    NumLines = Control<QLabel>("NumLines");
    Delete = Control<QPushButton>("ButtonDelete");
    ASSERT_TRUE(Tool && NumLines && Delete);
  }
  QWidget* W() const { return Page->Chart1->Widget(); }
  QImage Shown() const { return W()->grab().toImage(); }
  // A pixel of the plotting area at fractions of its width and height.
  QPoint At(double FX, double FY) const {
    const TRect& r = Page->Chart1->ChartRect();
    return QPoint(r.Left + int(FX * (r.Right - r.Left)), r.Top + int(FY * (r.Bottom - r.Top)));
  }
  void Drag(QPoint From, QPoint To, Qt::MouseButton B = Qt::LeftButton) {
    QTest::mousePress(W(), B, {}, From);
    QTest::mouseMove(W(), (From + To) / 2);
    QTest::mouseMove(W(), To);
    QTest::mouseRelease(W(), B, {}, To);
  }
  TDrawLineTool* Tool = nullptr;
  QLabel* NumLines = nullptr;
  QPushButton* Delete = nullptr;
};

TEST_F(DrawLinePage, ShowsTheSeriesTheToolAndTheControls) {
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Title()->Visible());
  auto* s = Component<TFastLineSeries>("Series1");
  EXPECT_EQ(s->Count(), 100);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_EQ(Tool->Pen()->Color(), clBlue);
  EXPECT_EQ(Tool->Lines()->Count(), 0);
  EXPECT_EQ(NumLines->text(), "0");
  EXPECT_FALSE(Delete->isEnabled());
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) EXPECT_TRUE(Control<QCheckBox>(name)->isChecked());
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), Tool->Pen());
}

TEST_F(DrawLinePage, ADraggedLineIsAddedCountedAndDrawnInBlue) {
  TChartAxis* b = Page->Chart1->BottomAxis();
  TChartAxis* l = Page->Chart1->LeftAxis();
  const QPoint a = At(0.2, 0.2), z = At(0.7, 0.6);
  Drag(a, z);
  ASSERT_EQ(Tool->Lines()->Count(), 1);
  EXPECT_EQ(NumLines->text(), "1");
  TDrawLine* line = Tool->Lines()->Items(0);
  EXPECT_DOUBLE_EQ(line->X0(), b->PixelToValue(a.x()));
  EXPECT_DOUBLE_EQ(line->Y0(), l->PixelToValue(a.y()));
  EXPECT_DOUBLE_EQ(line->X1(), b->PixelToValue(z.x()));
  EXPECT_DOUBLE_EQ(line->Y1(), l->PixelToValue(z.y()));
  // Blue on the chart, at the ends and half way.
  const QImage shown = Shown();
  for (const QPoint p : {a + (z - a) / 4, (a + z) / 2}) {
    bool blue = false;
    for (int dy = -1; dy <= 1; ++dy) blue |= (shown.pixel(p.x(), p.y() + dy) | 0xFF000000u) == RgbOf(clBlue);
    EXPECT_TRUE(blue) << p.x() << "," << p.y();
  }
  // A second one counts two.
  Drag(At(0.1, 0.9), At(0.9, 0.85));
  EXPECT_EQ(NumLines->text(), "2");
}

// The outline drawn while the mouse is held is XOR: back where it started and let go,
// no line is added and every pixel of the chart is as it was.
TEST_F(DrawLinePage, TheOutlineWhileDrawingLeavesThePixelsAsTheyWere) {
  const QImage before = Shown();
  const QPoint a = At(0.3, 0.3);
  QTest::mousePress(W(), Qt::LeftButton, {}, a);
  QTest::mouseMove(W(), At(0.5, 0.6));
  EXPECT_NE(Shown(), before);
  QTest::mouseMove(W(), At(0.8, 0.4));
  QTest::mouseMove(W(), a);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, a);
  EXPECT_EQ(Tool->Lines()->Count(), 0);
  EXPECT_EQ(NumLines->text(), "0");
  EXPECT_EQ(Shown(), before);
}

// A click within the tolerance beside a line selects it, on a slanted line as on a
// level one.
TEST_F(DrawLinePage, AClickBesideALineWithinTheToleranceSelectsIt) {
  const QPoint a = At(0.1, 0.2), z = At(0.6, 0.7);
  Drag(a, z);
  ASSERT_EQ(Tool->Lines()->Count(), 1);
  Shown();
  const QPoint mid = (a + z) / 2;
  // 3 pixels to the right of the slanted line, off its pixels.
  QTest::mouseClick(W(), Qt::LeftButton, {}, mid + QPoint(3, 0));
  EXPECT_EQ(Tool->Selected(), Tool->Lines()->Items(0));
  EXPECT_TRUE(Delete->isEnabled());
  EXPECT_EQ(Tool->Lines()->Count(), 1);
}

TEST_F(DrawLinePage, SelectThenDeleteAndDeleteWithNothingSelected) {
  const QPoint a = At(0.2, 0.5), z = At(0.8, 0.5);
  Drag(a, z);
  Shown();
  QTest::mouseClick(W(), Qt::LeftButton, {}, (a + z) / 2);
  ASSERT_EQ(Tool->Selected(), Tool->Lines()->Items(0));
  EXPECT_TRUE(Delete->isEnabled());
  Click(Delete);
  EXPECT_EQ(Tool->Lines()->Count(), 0);
  EXPECT_FALSE(Delete->isEnabled());
  // The count changes only when a line is finished.
  EXPECT_EQ(NumLines->text(), "1");
  // Selected, then a click on empty space drops the selection: Delete removes nothing.
  Drag(a, z);
  Shown();
  QTest::mouseClick(W(), Qt::LeftButton, {}, (a + z) / 2);
  ASSERT_TRUE(Delete->isEnabled());
  QTest::mouseClick(W(), Qt::LeftButton, {}, At(0.5, 0.1));
  EXPECT_EQ(Tool->Selected(), nullptr);
  Click(Delete);
  EXPECT_EQ(Tool->Lines()->Count(), 1);
  EXPECT_FALSE(Delete->isEnabled());
}

TEST_F(DrawLinePage, ASelectedLineIsDraggedWhole) {
  TChartAxis* b = Page->Chart1->BottomAxis();
  TChartAxis* l = Page->Chart1->LeftAxis();
  const QPoint a = At(0.2, 0.4), z = At(0.6, 0.4);
  Drag(a, z);
  Shown();
  Drag((a + z) / 2, (a + z) / 2 + QPoint(20, 30));
  TDrawLine* line = Tool->Lines()->Items(0);
  EXPECT_DOUBLE_EQ(line->X0(), b->PixelToValue(a.x() + 20));
  EXPECT_DOUBLE_EQ(line->Y0(), l->PixelToValue(a.y() + 30));
  EXPECT_DOUBLE_EQ(line->X1(), b->PixelToValue(z.x() + 20));
  EXPECT_EQ(Tool->Lines()->Count(), 1);
}

TEST_F(DrawLinePage, TheComboChoosesTheButtonThatDraws) {
  auto* combo = Control<QComboBox>("ComboBox1");
  struct Case {
    int Item;
    TMouseButton Button;
    Qt::MouseButton Mouse;
  } Cases[] = {{1, mbRight, Qt::RightButton}, {2, mbMiddle, Qt::MiddleButton}, {0, mbLeft, Qt::LeftButton}};
  int count = 0;
  for (const Case& k : Cases) {
    Choose(combo, k.Item);
    EXPECT_EQ(Tool->Button(), k.Button);
    // Another button draws nothing.
    Drag(At(0.2, 0.3), At(0.4, 0.6), k.Mouse == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton);
    Page->Chart1->UndoZoom();
    EXPECT_EQ(Tool->Lines()->Count(), count);
    Shown();
    Drag(At(0.2, 0.1 + 0.2 * k.Item), At(0.4, 0.2 + 0.2 * k.Item), k.Mouse);
    EXPECT_EQ(Tool->Lines()->Count(), ++count) << k.Item;
    Shown();
  }
}

TEST_F(DrawLinePage, CheckBoxesSwitchTheToolDrawingAndSelecting) {
  const QPoint a = At(0.2, 0.5), z = At(0.8, 0.5);
  Drag(a, z);
  Shown();
  QTest::mouseClick(W(), Qt::LeftButton, {}, (a + z) / 2);
  ASSERT_NE(Tool->Selected(), nullptr);
  // Selection off drops the selected line; a click on the line then draws nothing new.
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_FALSE(Tool->EnableSelect());
  EXPECT_EQ(Tool->Selected(), nullptr);
  Shown();
  QTest::mouseClick(W(), Qt::LeftButton, {}, (a + z) / 2);
  EXPECT_EQ(Tool->Selected(), nullptr);
  // Drawing off: a drag adds nothing.
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(Tool->EnableDraw());
  Drag(At(0.3, 0.2), At(0.35, 0.25));
  EXPECT_EQ(Tool->Lines()->Count(), 1);
  Click(Control<QCheckBox>("CheckBox2"));
  // Inactive: nothing at all.
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Tool->Active());
  Drag(At(0.3, 0.2), At(0.35, 0.25));
  EXPECT_EQ(Tool->Lines()->Count(), 1);
  Click(Control<QCheckBox>("CheckBox1"));
  Shown();
  Drag(At(0.3, 0.2), At(0.35, 0.25));
  EXPECT_EQ(Tool->Lines()->Count(), 2);
}

TEST_F(DrawLinePage, ThePenButtonEditsTheToolsPenAndRepaints) {
  auto* button = Control<TButtonPen>("ButtonPen1");
  EXPECT_EQ(button->text(), "&Pen...");
  int dialogs = 0;
  ModalDialogHook = [&](QDialog* D) {
    ++dialogs;
    return int(D->result() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected);
  };
  Shown();
  int draws = 0;
  Page->Chart1->OnAfterDraw = [&](TObject*) { ++draws; };
  Click(button);
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
  Shown();
  EXPECT_GE(draws, 1);
  Page->Chart1->OnAfterDraw = nullptr;
}
