// The football page: the pitch as created, the track bars and check boxes, the colour
// buttons through the colour dialog, the editor of the OpenGL component, and the
// animation: ball and players stay on the pitch, the timer stops when the page is hidden
// or freed.
#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QSlider>

#include "ExtCtrls.h"
#include "GLPageTest.h"
#include "JovDraw3D.h"
#include "JovGLEditor.h"

namespace {

struct FootballPage : GLPageTest {
  // A large window: the pitch under three control strips gets room to show.
  void OpenFootball() {
    Main->resize(1200, 1000);
    ASSERT_TRUE(OpenPath({"Components", "OpenGL", "Football"}));
    QApplication::processEvents();
  }
  TDraw3D* Draw() { return Component<TDraw3D>("Draw3D1"); }
};

TEST_F(FootballPage, OpensAsCreated) {
  OpenFootball();
  // The tree line spells the class with a small "b"; the lookup ignores case.
  EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TOpenGLFootBall");
  TDraw3D* d = Draw();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Color(), TColor(8284506));
  if (!DrawsWithOpenGL(d)) EXPECT_FALSE(d->BufferedDisplay());
  EXPECT_EQ(d->View3DOptions()->Elevation(), 333);
  EXPECT_EQ(d->View3DOptions()->HorizOffset(), 100);
  EXPECT_EQ(d->View3DOptions()->VertOffset(), 10);
  EXPECT_EQ(d->View3DOptions()->Perspective(), 45);
  EXPECT_FALSE(d->View3DOptions()->Orthogonal());
  auto* commander = Control<TJovCommander>("JovCommander1");
  EXPECT_EQ(commander->Panel(), d);
  EXPECT_TRUE(commander->ButtonRotate()->Down());
  EXPECT_FALSE(commander->LabelValues());
  auto* timer = Component<TTimer>("Timer1");
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1);
  auto* gl = Component<TJovOpenGL>("JovOpenGL1");
  EXPECT_EQ(gl->JovPanel(), d);
  EXPECT_EQ(gl->Active(), HasContext());
  EXPECT_EQ(DrawsWithOpenGL(d), HasContext());
  auto* size = Control<QSlider>("TrackBar1");
  EXPECT_EQ(size->minimum(), 1);
  EXPECT_EQ(size->maximum(), 10);
  EXPECT_EQ(size->value(), 2);
  EXPECT_EQ(Control<QSlider>("TrackBar2")->value(), 15);
  EXPECT_EQ(Control<QSlider>("TrackBar3")->value(), -100);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox3")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox1")->isChecked());
}

// With GDI the pitch's top shows the pitch colour RGB(0, 144, 0) below the centre.
TEST_F(FootballPage, ThePitchSeatsAndPlayersDraw) {
  OpenFootball();
  auto* gl = Component<TJovOpenGL>("JovOpenGL1");
  gl->SetActive(false);
  QImage img = Picture(Draw()->Widget());
  const QRect all = img.rect();
  EXPECT_GT(CountNear(img, all, qRgb(0, 144, 0), 24), 1000);
  // Seats: risers RGB(176, 96, 112), treads RGB(112, 112, 176).
  const int seats = CountNear(img, all, qRgb(176, 96, 112), 30) + CountNear(img, all, qRgb(112, 112, 176), 30);
  EXPECT_GT(seats, 200);
  Click(Control<QCheckBox>("CheckBox2"));
  img = Picture(Draw()->Widget());
  EXPECT_LT(CountNear(img, all, qRgb(176, 96, 112), 30) + CountNear(img, all, qRgb(112, 112, 176), 30), seats / 10);
  // Players: the home shirts are navy.
  const QImage withPlayers = img;
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_GT(Differing(withPlayers, Picture(Draw()->Widget())), 20);
  // A bigger ball.
  auto* size = Control<QSlider>("TrackBar1");
  const QImage small = Picture(Draw()->Widget());
  size->setFocus();
  QTest::keyClick(size, Qt::Key_End);
  EXPECT_EQ(size->value(), 10);
  EXPECT_GT(Differing(small, Picture(Draw()->Widget())), 100);
}

TEST_F(FootballPage, TrackBarsSetPerspectiveAndLight) {
  OpenFootball();
  auto* persp = Control<QSlider>("TrackBar2");
  persp->setFocus();
  QTest::keyClick(persp, Qt::Key_End);
  EXPECT_EQ(Draw()->View3DOptions()->Perspective(), 180);
  QTest::keyClick(persp, Qt::Key_Home);
  EXPECT_EQ(Draw()->View3DOptions()->Perspective(), 1);
  auto* light = Control<QSlider>("TrackBar3");
  light->setFocus();
  QTest::keyClick(light, Qt::Key_End);
  EXPECT_EQ(Component<TJovOpenGL>("JovOpenGL1")->Light()->Position()->X(), 200);
  QTest::keyClick(light, Qt::Key_Home);
  EXPECT_EQ(Component<TJovOpenGL>("JovOpenGL1")->Light()->Position()->X(), -200);
}

// Each colour button opens the colour dialog on its colour; the chosen one is drawn.
TEST_F(FootballPage, ColourButtonsUseTheColourDialog) {
  OpenFootball();
  Component<TJovOpenGL>("JovOpenGL1")->SetActive(false);
  int dialogs = 0;
  ModalDialogHook = [&dialogs](QDialog* Dialog) {
    ++dialogs;
    if (auto* c = qobject_cast<QColorDialog*>(Dialog)) c->setCurrentColor(QColor(255, 0, 255));
    Dialog->done(QDialog::Accepted);
    return int(QDialog::Accepted);
  };
  Click(Control<QPushButton>("Button2"));  // the field
  const QImage img = Picture(Draw()->Widget());
  EXPECT_GT(CountNear(img, img.rect(), qRgb(255, 0, 255), 40), 500);
  EXPECT_LT(CountNear(img, img.rect(), qRgb(0, 144, 0), 10), 100);
  Click(Control<QPushButton>("Button1"));  // the background
  EXPECT_EQ(Draw()->Color(), TColor(0xFF00FF));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 2);
}

TEST_F(FootballPage, EditOpensTheOpenGLEditor) {
  OpenFootball();
  TJovOpenGL* edited = nullptr;
  AnswerDialogs([&](QDialog* Dialog) {
    if (auto* e = Dialog->findChild<TFormJovGLEditor*>()) edited = e->OpenGL();
  });
  Click(Control<QPushButton>("Button5"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(edited, Component<TJovOpenGL>("JovOpenGL1"));
}

// Animate: the timer runs, the view turns and the scene moves; hidden, the page stops;
// freed, its timer goes with it.
TEST_F(FootballPage, AnimationRunsAndStopsWhenHiddenOrFreed) {
  OpenFootball();
  auto* timer = Component<TTimer>("Timer1");
  auto* animate = Control<QCheckBox>("CheckBox1");
  const int rotation = Draw()->View3DOptions()->Rotation();
  Click(animate);
  EXPECT_TRUE(timer->Enabled());
  QTest::qWait(120);
  EXPECT_NE(Draw()->View3DOptions()->Rotation(), rotation);
  Page->hide();
  EXPECT_FALSE(timer->Enabled());
  EXPECT_FALSE(animate->isChecked());
  Page->show();
  Click(animate);
  EXPECT_TRUE(timer->Enabled());
  QPointer<TTimer> gone = timer;
  Leave();
  EXPECT_TRUE(gone.isNull());
}

// Many steps: the ball and the players never leave the pitch (half length 210, half
// width 100) by more than one step (3 for the ball, 2 for a player).
TEST_F(FootballPage, BallAndPlayersStayOnThePitch) {
  OpenFootball();
  auto* timer = Component<TTimer>("Timer1");
  Click(Control<QCheckBox>("CheckBox1"));
  timer->SetEnabled(false);
  QObject* page = Page;
  int moved = 0;
  for (int step = 0; step < 3000; ++step) {
    QMetaObject::invokeMethod(page, "Step");
    const QVariantList movers = page->property("Movers").toList();
    ASSERT_EQ(movers.size(), 12);
    const int bx = movers[0].toInt(), bz = movers[1].toInt();
    EXPECT_LE(std::abs(bx), 210 + 2);
    EXPECT_LE(std::abs(bz), 100 + 3);
    for (int p = 1; p < 6; ++p) {
      EXPECT_LE(std::abs(movers[2 * p].toInt()), 210 + 2);
      EXPECT_LE(std::abs(movers[2 * p + 1].toInt()), 100 + 2);
    }
    if (step == 0) moved = bx;
  }
  EXPECT_EQ(moved, -20 + 2);  // the ball starts at (-20, 20) with the speed (2, 3)
}

}  // namespace
