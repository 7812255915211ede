// The commander tool bar on a shown chart, driven by real mouse drags: rotation and
// elevation, offsets, zoom and depth read back from the chart's view, right-button moves,
// the chart's own zoom kept or stopped, pie slices exploded, the Edit, Print, Copy and
// Save buttons, layouts, and drags on charts or pies of no size.
#include "JovCommander.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <cmath>

#include "EditorTest.h"
#include "JovDraw3D.h"
#include "JovEditCha.h"
#include "JovPrevi.h"
#include "JovQenCo.h"
#include "JovStore.h"
#include "Series.h"

namespace {

class CommanderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window.resize(400, 333);
    Commander = new TJovCommander(&Window);
    Commander->setGeometry(0, 0, 400, 33);
    Chart = new TChart(nullptr);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Chart->SetParentWidget(&Window);
    Chart->SetBounds(0, 33, 400, 300);
    AddData();
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Commander->SetPanel(Chart);
    Paint();
  }
  void TearDown() override {
    delete Commander;
    Chart->FreeAllSeries();
    delete Chart;
  }
  // Four bars; the pie tests put a pie in their place.
  virtual void AddData() {
    Bars = new TBarSeries(nullptr);
    Chart->AddSeries(Bars);
    for (double v : {30.0, 70.0, 50.0, 90.0}) Bars->Add(v);
  }
  // Draws the chart so that its rectangle and sizes stand.
  void Paint() {
    Chart->Invalidate();
    Chart->Widget()->grab();
  }
  QWidget* W() { return Chart->Widget(); }
  TView3DOptions* View() { return Chart->View3DOptions(); }
  QString Status() { return Commander->Label() ? Commander->Label()->text() : QString(); }
  double Diagonal() { return std::hypot(double(Chart->ChartWidth()), double(Chart->ChartHeight())); }
  // Press, a move to each point in turn, release at the last.
  void Drag(QPoint From, std::initializer_list<QPoint> Through, Qt::MouseButton B = Qt::LeftButton) {
    QTest::mousePress(W(), B, {}, From);
    QPoint last = From;
    for (QPoint p : Through) {
      QTest::mouseMove(W(), p);
      last = p;
    }
    QTest::mouseRelease(W(), B, {}, last);
  }

  QWidget Window;
  TJovCommander* Commander = nullptr;
  TChart* Chart = nullptr;
  TBarSeries* Bars = nullptr;
};

TEST_F(CommanderTest, TheStandardLayoutStandsInARowWithNormalDown) {
  struct Expected {
    TJovSpeedButton* Button;
    int Left;
    QString Hint;
  };
  const Expected buttons[] = {
      {Commander->ButtonNormal(), 4, "Normal"}, {Commander->ButtonRotate(), 39, "Rotate"},
      {Commander->ButtonMove(), 68, "Move"},    {Commander->ButtonZoom(), 97, "Zoom"},
      {Commander->ButtonDepth(), 126, "Depth"}, {Commander->Button3D(), 155, "3D"},
      {Commander->ButtonEdit(), 190, "Edit"},   {Commander->ButtonPrint(), 219, "Print"},
      {Commander->ButtonCopy(), 248, "Copy"},   {Commander->ButtonSave(), 277, "Save"},
  };
  for (const Expected& e : buttons) {
    ASSERT_NE(e.Button, nullptr) << e.Hint.toStdString();
    EXPECT_EQ(e.Button->geometry(), QRect(e.Left, 4, 25, 25)) << e.Hint.toStdString();
    EXPECT_EQ(e.Button->Hint(), e.Hint);
    EXPECT_FALSE(e.Button->Glyph().isNull()) << e.Hint.toStdString();
    EXPECT_TRUE(e.Button->isEnabled()) << e.Hint.toStdString();
  }
  EXPECT_EQ(Commander->Controls().size(), 13);
  EXPECT_EQ(Commander->Controls()[1]->geometry().left(), 33);
  EXPECT_EQ(Commander->Controls()[7]->geometry().left(), 184);
  EXPECT_EQ(Commander->Label()->pos(), QPoint(306, 12));
  EXPECT_EQ(Commander->Label()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_TRUE(Commander->ButtonNormal()->Down());
  EXPECT_FALSE(Commander->Button3D()->Down());  // the chart is 2D
  EXPECT_NE(Chart->Listeners()->IndexOf(Commander), -1);

  // One mode button down at a time; clicking the down one keeps it down.
  ClickOn(Commander->ButtonZoom());
  EXPECT_TRUE(Commander->ButtonZoom()->Down());
  EXPECT_FALSE(Commander->ButtonNormal()->Down());
  ClickOn(Commander->ButtonZoom());
  EXPECT_TRUE(Commander->ButtonZoom()->Down());
  EXPECT_EQ(Status(), "Drag Chart to Zoom");
  // The 3D button toggles the chart's 3D view both ways.
  ClickOn(Commander->Button3D());
  EXPECT_TRUE(Chart->View3D());
  ClickOn(Commander->Button3D());
  EXPECT_FALSE(Chart->View3D());
  // And follows the chart's own changes.
  Chart->SetView3D(true);
  EXPECT_TRUE(Commander->Button3D()->Down());

  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) Window.grab().save(QDir(dir).filePath(QStringLiteral("commander-on-chart.png")));
}

TEST_F(CommanderTest, RotateDragTurnsAndRaisesTheViewAndWrapsPast360) {
  ClickOn(Commander->ButtonRotate());
  EXPECT_EQ(Status(), "Drag Chart to Rotate");
  ASSERT_EQ(View()->Rotation(), 345);
  ASSERT_EQ(View()->Elevation(), 345);
  ASSERT_TRUE(View()->Orthogonal());
  const double left = Chart->BottomAxis()->Minimum(), right = Chart->BottomAxis()->Maximum();
  QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(100, 100));
  // 40 of 400 pixels right: 9 degrees; 30 of 300 up: 9 degrees.
  QTest::mouseMove(W(), QPoint(140, 70));
  EXPECT_TRUE(Chart->View3D());
  EXPECT_TRUE(Commander->Button3D()->Down());
  EXPECT_FALSE(View()->Orthogonal());
  EXPECT_EQ(View()->Rotation(), 354);
  EXPECT_EQ(View()->Elevation(), 354);
  EXPECT_EQ(Status(), QString::fromUtf8("Rotation: 354° Elevation: 354°"));
  // The chart's own zoom rectangle never starts while a mode is down.
  EXPECT_FALSE(Chart->Zoom()->Active);
  // 9 more degrees: 363 comes round to 3; elevation stops at 360.
  QTest::mouseMove(W(), QPoint(180, 30));
  EXPECT_EQ(View()->Rotation(), 3);
  EXPECT_EQ(View()->Elevation(), 360);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, QPoint(180, 30));
  EXPECT_FALSE(Commander->Dragging());
  EXPECT_EQ(Chart->BottomAxis()->Minimum(), left);
  EXPECT_EQ(Chart->BottomAxis()->Maximum(), right);
  // A move without a press changes nothing.
  QTest::mouseMove(W(), QPoint(300, 200));
  EXPECT_EQ(View()->Rotation(), 3);
}

TEST_F(CommanderTest, ARightDragInRotateModeMovesTheViewAndTheChartDoesNotScroll) {
  ClickOn(Commander->ButtonRotate());
  const double bottom = Chart->LeftAxis()->Minimum();
  Drag(QPoint(100, 100), {QPoint(130, 120), QPoint(120, 150)}, Qt::RightButton);
  EXPECT_EQ(View()->HorizOffset(), 20);
  EXPECT_EQ(View()->VertOffset(), 50);
  EXPECT_EQ(View()->Rotation(), 345);
  EXPECT_EQ(Chart->LeftAxis()->Minimum(), bottom);
  // The status is that of the mode down.
  EXPECT_EQ(Status(), QString::fromUtf8("Rotation: 345° Elevation: 345°"));
}

TEST_F(CommanderTest, MoveDragShiftsTheOffsetsByThePixelsDragged) {
  ClickOn(Commander->ButtonMove());
  EXPECT_EQ(Status(), "Drag Chart to Move");
  Drag(QPoint(100, 100), {QPoint(90, 150), QPoint(60, 140)});
  EXPECT_EQ(View()->HorizOffset(), -40);
  EXPECT_EQ(View()->VertOffset(), 40);
  EXPECT_TRUE(Chart->View3D());
  EXPECT_EQ(Status(), "Horiz.Offset: -40 Vert.Offset: 40");
}

TEST_F(CommanderTest, ZoomDragZoomsFromThePressPointAndNeverBelowFive) {
  ClickOn(Commander->ButtonZoom());
  // 3D first, so that the chart's size stands while zooming.
  Chart->SetView3D(true);
  Paint();
  double d = Diagonal();
  ASSERT_GT(d, 100);
  // 150 pixels up: step round(1500 / d), delta round(step x 100 / 100).
  const int step = int(std::lround(150 * 10 / d));
  ASSERT_GT(step, 0);
  QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(200, 200));
  QTest::mouseMove(W(), QPoint(200, 50));
  EXPECT_EQ(View()->Zoom(), 100 + step);
  EXPECT_EQ(Status(), QStringLiteral("Zoom: %1 %").arg(100 + step));
  // The press point stays: the same place zooms again, from the new zoom.
  Paint();
  d = Diagonal();
  const int step2 = int(std::lround(150 * 10 / d));
  QTest::mouseMove(W(), QPoint(200, 50));
  EXPECT_EQ(View()->Zoom(), 100 + step + std::max(1, int(std::lround(step2 * (100.0 + step) / 100))));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, QPoint(200, 50));

  // At the press height every move zooms out by 1, down to 5.
  View()->SetZoom(7);
  Drag(QPoint(200, 200), {QPoint(210, 200), QPoint(220, 200), QPoint(230, 200), QPoint(240, 200)});
  EXPECT_EQ(View()->Zoom(), 5);
  // Far below the press point: 270 pixels down from zoom 40.
  View()->SetZoom(40);
  Paint();
  d = Diagonal();
  const int down = int(std::lround(-270 * 10 / d));
  Drag(QPoint(200, 20), {QPoint(200, 290)});
  EXPECT_EQ(View()->Zoom(), std::max(5, 40 + std::min(-1, int(std::lround(down * 0.4)))));
  // Again and again (each move zooms out by 1 at least): never below 5.
  QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(200, 20));
  for (int i = 0; i < 40; ++i) {
    QTest::mouseMove(W(), QPoint(200 + i, 290));
    EXPECT_GE(View()->Zoom(), 5);
  }
  QTest::mouseRelease(W(), Qt::LeftButton, {}, QPoint(239, 290));
  EXPECT_EQ(View()->Zoom(), 5);
}

TEST_F(CommanderTest, DepthDragSetsThe3DPercentFromTheDistanceDragged) {
  ClickOn(Commander->ButtonDepth());
  EXPECT_EQ(Status(), "Drag Chart to resize 3D");
  Chart->SetView3D(true);
  Paint();
  const double d = Diagonal();
  // 30 right and 40 down: 50 pixels.
  Drag(QPoint(100, 100), {QPoint(130, 140)});
  EXPECT_EQ(Chart->Chart3DPercent(), std::min(100, int(std::lround(50 * 200 / d))));
  EXPECT_EQ(Status(), QStringLiteral("3D: %1 %").arg(Chart->Chart3DPercent()));
  // Far away: at most 100.
  Drag(QPoint(10, 10), {QPoint(390, 290)});
  EXPECT_EQ(Chart->Chart3DPercent(), 100);
  // Back at the press point the amount is 0: the percent stays.
  Drag(QPoint(10, 10), {QPoint(10, 10)});
  EXPECT_EQ(Chart->Chart3DPercent(), 100);
}

TEST_F(CommanderTest, InNormalModeWithoutAPieTheChartZoomsItself) {
  ASSERT_TRUE(Commander->ButtonNormal()->Down());
  ClickOn(Commander->ButtonNormal());
  EXPECT_EQ(Status(), "Drag Left button to Zoom, Right button to Scroll");
  const double min = Chart->BottomAxis()->Minimum(), max = Chart->BottomAxis()->Maximum();
  const TRect r = Chart->ChartRect();
  const QPoint from(r.Left + 20, r.Top + 20), to(r.Left + 150, r.Top + 150);
  QTest::mousePress(W(), Qt::LeftButton, {}, from);
  EXPECT_TRUE(Chart->Zoom()->Active);
  QTest::mouseMove(W(), to);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, to);
  EXPECT_LT(Chart->BottomAxis()->Maximum() - Chart->BottomAxis()->Minimum(), max - min);
  EXPECT_FALSE(Chart->View3D());
  EXPECT_EQ(View()->Rotation(), 345);
  EXPECT_EQ(View()->Zoom(), 100);
}

TEST_F(CommanderTest, AVerticalBarStandsInAColumnAndNeverShowsTheLabel) {
  Commander->SetAlign(alTop);
  Commander->SetVertical(true);
  EXPECT_EQ(Commander->Align(), alLeft);
  EXPECT_EQ(Commander->width(), 33);
  Commander->resize(33, 400);
  EXPECT_EQ(Commander->ButtonNormal()->pos(), QPoint(4, 4));
  EXPECT_EQ(Commander->ButtonRotate()->pos(), QPoint(4, 39));
  EXPECT_EQ(Commander->ButtonSave()->pos(), QPoint(4, 277));
  EXPECT_EQ(Commander->Controls()[1]->geometry(), QRect(4, 33, 25, 2));
  EXPECT_FALSE(Commander->Label()->isVisible());
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) Commander->grab().save(QDir(dir).filePath(QStringLiteral("commander-vertical.png")));
  ClickOn(Commander->ButtonMove());
  Drag(QPoint(100, 100), {QPoint(110, 110)});
  EXPECT_EQ(View()->HorizOffset(), 10);
  EXPECT_FALSE(Commander->Label()->isVisible());
  // Back to a row: the label shows again.
  Commander->SetVertical(false);
  EXPECT_EQ(Commander->Align(), alTop);
  EXPECT_EQ(Commander->height(), 33);
  EXPECT_EQ(Commander->ButtonSave()->pos(), QPoint(277, 4));
  ClickOn(Commander->ButtonMove());
  EXPECT_TRUE(Commander->Label()->isVisible());
  // Without label values the label hides.
  Commander->SetLabelValues(false);
  EXPECT_FALSE(Commander->Label()->isVisible());
}

TEST_F(CommanderTest, OnSetLabelMayRewriteEveryStatusText) {
  QStringList seen;
  Commander->OnSetLabel = [&](TObject* Sender, QString& Text) {
    EXPECT_EQ(Sender, Commander);
    seen << Text;
    Text = QStringLiteral("<%1>").arg(Text);
  };
  ClickOn(Commander->ButtonMove());
  Drag(QPoint(100, 100), {QPoint(101, 100)});
  EXPECT_EQ(seen, (QStringList{"Drag Chart to Move", "Horiz.Offset: 1 Vert.Offset: 0"}));
  EXPECT_EQ(Status(), "<Horiz.Offset: 1 Vert.Offset: 0>");
}

TEST_F(CommanderTest, CustomLayoutsTakeTheirKindsInOrder) {
  Commander->CreateControls({TJovCommander::ckRotate, TJovCommander::ckSeparator, TJovCommander::ck3D});
  ASSERT_EQ(Commander->Controls().size(), 3);
  EXPECT_EQ(Commander->ButtonRotate()->pos(), QPoint(4, 4));
  EXPECT_EQ(Commander->Controls()[1]->x(), 33);
  EXPECT_EQ(Commander->Button3D()->pos(), QPoint(39, 4));
  for (void* absent : {(void*)Commander->ButtonNormal(), (void*)Commander->ButtonSave(), (void*)Commander->Label()})
    EXPECT_EQ(absent, nullptr);
  // No Normal button: a plain drag does nothing until a mode is down, then rotates.
  ClickOn(Commander->ButtonRotate());
  EXPECT_TRUE(Commander->ButtonRotate()->Down());
  Drag(QPoint(100, 100), {QPoint(140, 100)});
  EXPECT_EQ(View()->Rotation(), 354);
  EXPECT_TRUE(Commander->Button3D()->Down());
}

TEST_F(CommanderTest, EditOpensTheChartEditorAndReportsTheChart) {
  int edited = 0;
  Commander->OnEditedChart = [&](TObject* Sender, TCustomChart* C) {
    EXPECT_EQ(Sender, Commander);
    EXPECT_EQ(C, Chart);
    ++edited;
  };
  ModalAnswer answer([&](QDialog* Dialog) {
    auto* e = Dialog->findChild<TChartEditForm*>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Chart(), Chart);
    Chart->SetView3D(true);  // as the 3D page would
    QTest::keyClick(Dialog, Qt::Key_Escape);
  });
  ClickOn(Commander->ButtonEdit());
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(edited, 1);
  EXPECT_TRUE(Commander->Button3D()->Down());
}

TEST_F(CommanderTest, PrintOpensThePrintPreviewOfTheChart) {
  PrinterToPdf pdf;
  ModalAnswer answer([&](QDialog* Dialog) {
    auto* p = Dialog->findChild<TChartPreview*>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetPreviewPanel()->Panel(), Chart);
    QTest::keyClick(Dialog, Qt::Key_Escape);
  });
  ClickOn(Commander->ButtonPrint());
  EXPECT_EQ(answer.Count, 1);
}

TEST_F(CommanderTest, CopyPutsTheChartOnTheClipboardAsAPicture) {
  QGuiApplication::clipboard()->clear();
  ClickOn(Commander->ButtonCopy());
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(400, 300));
  // The bars are there: some pixel of the picture is the first bar's colour.
  const QRgb bar = ColorToQColor(ColorToRGB(Bars->SeriesColor())).rgb();
  const int x = Bars->XScreenPos(0) + 4, y = Bars->YScreenPos(0) + 4;
  EXPECT_EQ(image.pixel(x, y) | 0xFF000000u, bar | 0xFF000000u);
}

TEST_F(CommanderTest, SaveWritesAChartFileThatReadsBack) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("saved.jov"));
  ModalAnswer answer([&](QDialog* Dialog) { EXPECT_TRUE(ChooseFileIn(Dialog, file)); });
  ClickOn(Commander->ButtonSave());
  EXPECT_EQ(answer.Count, 1);
  ASSERT_TRUE(QFile::exists(file));
  TChart target(nullptr);
  TCustomChart* c = &target;
  ReadChartFromFile(c, file);
  ASSERT_EQ(target.SeriesCount(), 1);
  EXPECT_EQ(target.Series(0)->Count(), 4);
  EXPECT_EQ(target.Series(0)->YValues()->GetValue(3), 90);
  target.FreeAllSeries();
}

TEST_F(CommanderTest, WithoutAPanelTheButtonsAreOffAndAFreedChartIsForgotten) {
  Commander->SetPanel(nullptr);
  EXPECT_EQ(Chart->Listeners()->IndexOf(Commander), -1);
  EXPECT_FALSE(Commander->ButtonRotate()->isEnabled());
  EXPECT_FALSE(Commander->ButtonEdit()->isEnabled());
  Commander->SetPanel(Chart);
  EXPECT_TRUE(Commander->ButtonEdit()->isEnabled());

  auto* other = new TChart(nullptr);
  Commander->SetPanel(other);
  EXPECT_EQ(Chart->Listeners()->IndexOf(Commander), -1);
  EXPECT_NE(other->Listeners()->IndexOf(Commander), -1);
  delete other;
  EXPECT_EQ(Commander->Panel(), nullptr);
  EXPECT_FALSE(Commander->ButtonRotate()->isEnabled());
  ClickOn(Commander->ButtonCopy());  // disabled: nothing happens

  // A commander freed before its chart leaves the chart's listeners.
  auto* second = new TJovCommander(&Window);
  second->SetPanel(Chart);
  EXPECT_NE(Chart->Listeners()->IndexOf(second), -1);
  delete second;
  EXPECT_EQ(Chart->Listeners()->IndexOf(second), -1);
  Drag(QPoint(100, 100), {QPoint(110, 110)});
}

TEST(Commander, APanelThatIsNoAxisPanelHasNoDepthEditOrSave) {
  QWidget window;
  window.resize(300, 233);
  auto* commander = new TJovCommander(&window);
  commander->setGeometry(0, 0, 300, 33);
  TDraw3D draw(nullptr);
  draw.SetParentWidget(&window);
  draw.SetBounds(0, 33, 300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  commander->SetPanel(&draw);
  for (TJovSpeedButton* b : {commander->ButtonNormal(), commander->ButtonRotate(), commander->ButtonMove(),
                             commander->ButtonZoom(), commander->ButtonCopy(), commander->ButtonPrint(),
                             commander->Button3D()})
    EXPECT_TRUE(b->isEnabled()) << b->Hint().toStdString();
  for (TJovSpeedButton* b : {commander->ButtonDepth(), commander->ButtonEdit(), commander->ButtonSave()})
    EXPECT_FALSE(b->isEnabled()) << b->Hint().toStdString();
  ClickOn(commander->ButtonRotate());
  EXPECT_EQ(commander->Label()->text(), "Drag Panel to Rotate");
  // Rotating works on any panel: 30 of 300 pixels is 9 degrees.
  draw.Widget()->grab();
  QTest::mousePress(draw.Widget(), Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(draw.Widget(), QPoint(130, 100));
  QTest::mouseRelease(draw.Widget(), Qt::LeftButton, {}, QPoint(130, 100));
  EXPECT_EQ(draw.View3DOptions()->Rotation(), 354);
  delete commander;
}

// The rightmost column of the bar that holds status text (navy, blue well above red);
// -1 when none.
int RightmostTextColumn(QWidget* Bar) {
  const QImage img = Bar->grab().toImage();
  for (int x = img.width() - 1; x >= 0; --x)
    for (int y = 0; y < img.height(); ++y) {
      const QColor c = img.pixelColor(x, y);
      if (c.blue() - c.red() > 60 && c.blue() - c.green() > 60) return x;
    }
  return -1;
}

TEST_F(CommanderTest, ALongStatusTextEndsInsideTheBarAndShowsWholeWhenThereIsRoom) {
  // The label stands at 306 of a 400-pixel bar: this text needs far more than 90 pixels.
  const QString text = "Drag Left button to Zoom, Right button to Scroll";
  ClickOn(Commander->ButtonNormal());
  QLabel* label = Commander->Label();
  EXPECT_EQ(label->text(), text);  // the text itself stays whole
  const QRect inside = Commander->contentsRect();
  EXPECT_EQ(label->x(), 306);
  EXPECT_LE(label->geometry().right(), inside.right());
  EXPECT_LT(label->width(), label->fontMetrics().horizontalAdvance(text));
  const int last = RightmostTextColumn(Commander);
  EXPECT_GT(last, 306);                  // something is drawn
  EXPECT_LE(last, inside.right() - 1);  // and it stops before the bar's edge

  // A wider bar has room: the label takes the whole text's width.
  Commander->resize(900, 33);
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text));
  EXPECT_GT(RightmostTextColumn(Commander), 400);
  // Narrow again: shortened again.
  Commander->resize(400, 33);
  EXPECT_LE(label->geometry().right(), Commander->contentsRect().right());
  EXPECT_LE(RightmostTextColumn(Commander), Commander->contentsRect().right() - 1);
}

// ---- Pies ----

class CommanderPieTest : public CommanderTest {
 protected:
  void AddData() override {
    Pie = new TPieSeries(nullptr);
    Chart->AddSeries(Pie);
    Pie->Marks()->SetVisible(false);
    Pie->SetCustomXRadius(100);
    Pie->SetCustomYRadius(100);
    for (double v : {10.0, 20.0, 30.0, 40.0}) Pie->Add(v);
  }
  // A point 40 pixels from the centre, in a slice.
  QPoint InSlice(int& Slice) {
    for (int a = 0; a < 360; a += 15) {
      const QPoint p(Pie->CircleXCenter + int(std::lround(40 * std::cos(a * M_PI / 180))),
                     Pie->CircleYCenter - int(std::lround(40 * std::sin(a * M_PI / 180))));
      Slice = Pie->Clicked(p.x(), p.y());
      if (Slice >= 0) return p;
    }
    return {};
  }
  TPieSeries* Pie = nullptr;
};

TEST_F(CommanderPieTest, DraggingASlice50PixelsExplodesItBy35Percent) {
  ASSERT_EQ(Pie->XRadius, 100);
  ASSERT_EQ(Pie->YRadius, 100);
  EXPECT_EQ(Commander->ExplodingPie(), Pie);
  ClickOn(Commander->ButtonNormal());
  EXPECT_EQ(Commander->Label()->text(), "Drag a Pie Slice to Explode it");
  int slice = -1;
  const QPoint p = InSlice(slice);
  ASSERT_GE(slice, 0);
  QTest::mousePress(W(), Qt::LeftButton, {}, p);
  EXPECT_EQ(Commander->SliceIndex(), slice);
  // 30 across and 40 down: 50 pixels, round(50 x 100 / hypot(100, 100)) = 35.
  QTest::mouseMove(W(), p + QPoint(30, 40));
  EXPECT_EQ(Pie->ExplodedSlices()->GetAmount(slice), 35);
  EXPECT_EQ(Commander->Label()->text(), QStringLiteral("Slice: %1 Exploded: 35 %").arg(slice));
  // Far away: at most 100.
  QTest::mouseMove(W(), p + QPoint(300, 0));
  EXPECT_EQ(Pie->ExplodedSlices()->GetAmount(slice), 100);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, p + QPoint(300, 0));
  EXPECT_EQ(Commander->SliceIndex(), -1);
  EXPECT_FALSE(Chart->View3D());  // exploding is no mode step

  // Without pie exploding, a drag on the slice changes nothing.
  Pie->ExplodedSlices()->SetAmount(slice, 0);
  Commander->SetEnablePieExploding(false);
  QTest::mousePress(W(), Qt::LeftButton, {}, p);
  QTest::mouseMove(W(), p + QPoint(30, 40));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, p + QPoint(30, 40));
  EXPECT_EQ(Pie->ExplodedSlices()->GetAmount(slice), 0);
  ClickOn(Commander->ButtonNormal());
  EXPECT_EQ(Commander->Label()->text(), "Drag Left button to Zoom, Right button to Scroll");
}

TEST_F(CommanderPieTest, RotatingAPieTurnsThePieAndFacesItFront) {
  ClickOn(Commander->ButtonRotate());
  const int elevation = Chart->View3DOptions()->Elevation();
  QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(100, 150));
  // 40 of 400 pixels right: the pie turns 9 degrees; 30 of 300 down lowers the elevation 9.
  QTest::mouseMove(W(), QPoint(140, 180));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, QPoint(140, 180));
  EXPECT_EQ(Pie->RotationAngle(), 9);
  EXPECT_EQ(Chart->View3DOptions()->Rotation(), 360);
  EXPECT_EQ(Chart->View3DOptions()->Perspective(), 0);
  EXPECT_EQ(Chart->View3DOptions()->Elevation(), std::max(270, elevation - 9));
  // Turning back past 0 comes round to 351 and more.
  Pie->SetRotationAngle(0);
  QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(140, 150));
  QTest::mouseMove(W(), QPoint(100, 150));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, QPoint(100, 150));
  EXPECT_EQ(Pie->RotationAngle(), 351);
}

TEST_F(CommanderPieTest, APieOfNoRadiusExplodesNothing) {
  int slice = -1;
  const QPoint p = InSlice(slice);
  ASSERT_GE(slice, 0);
  QTest::mousePress(W(), Qt::LeftButton, {}, p);
  ASSERT_EQ(Commander->SliceIndex(), slice);
  // The pie shrank to nothing since it was drawn.
  Pie->XRadius = 0;
  Pie->YRadius = 0;
  QTest::mouseMove(W(), p + QPoint(30, 40));
  QTest::mouseRelease(W(), Qt::LeftButton, {}, p + QPoint(30, 40));
  EXPECT_EQ(Pie->ExplodedSlices()->GetAmount(slice), 0);
}

TEST(Commander, DragsOnAChartOfNoSizeChangeNoAngleZoomOrDepth) {
  TChart chart(nullptr);  // never drawn, of no size
  chart.SetBounds(0, 0, 0, 0);
  TJovCommander commander;
  commander.SetPanel(&chart);
  ASSERT_EQ(chart.ChartWidth(), 0);
  for (TJovSpeedButton* mode : {commander.ButtonRotate(), commander.ButtonZoom(), commander.ButtonDepth()}) {
    mode->click();
    chart.MouseDown(mbLeft, {}, 0, 0);
    chart.MouseMove({}, 0, -30);
    chart.MouseUp(mbLeft, {}, 0, -30);
  }
  EXPECT_EQ(chart.View3DOptions()->Rotation(), 345);
  EXPECT_EQ(chart.View3DOptions()->Elevation(), 345);
  EXPECT_EQ(chart.View3DOptions()->Zoom(), 100);
  EXPECT_EQ(chart.Chart3DPercent(), 15);
}

}  // namespace
