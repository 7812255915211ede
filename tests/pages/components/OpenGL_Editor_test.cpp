// The OpenGL editor page: the chart as created, the component switched by the check box
// (the cursor given back), and the chart editor opened by "Edit..." with the component's
// editor under its "OpenGL" tab, whose settings reach the chart at once.
#include <QCheckBox>
#include <QSlider>
#include <QTabWidget>

#include "Bar3D.h"
#include "GLPageTest.h"
#include "JovEditCha.h"
#include "JovGLEditor.h"
#include "JovTools.h"

namespace {

using OpenGLEditorPage = GLPageTest;

// The caption "OpenGL" names both a node with a page of its own and the parent of "Editor", so the
// one-step path stops at the parent. Both paths must show the same form with the same settings.
TEST_F(OpenGLEditorPage, OpensFromBothNodesAsCreated) {
  for (const QStringList& path : {QStringList{"Components", "OpenGL"}, QStringList{"Components", "OpenGL", "Editor"}}) {
    ASSERT_TRUE(OpenPath(path));
    EXPECT_EQ(QByteArray(Page->metaObject()->className()), "Pages::TOpenGLEditorForm");
    TChart* c = Page->Chart1;
    EXPECT_EQ(c->LeftWall()->Size(), 10);
    EXPECT_EQ(c->BottomWall()->Size(), 10);
    EXPECT_FALSE(c->BackWall()->Transparent());
    EXPECT_FALSE(c->Legend()->Visible());
    EXPECT_FALSE(c->Title()->Visible());
    EXPECT_TRUE(c->DepthAxis()->Visible());
    EXPECT_EQ(c->View3DOptions()->Elevation(), 1);
    EXPECT_FALSE(c->View3DOptions()->Orthogonal());
    EXPECT_EQ(c->View3DOptions()->Perspective(), 55);
    EXPECT_EQ(c->View3DOptions()->Rotation(), 34);
    auto* s = Component<TBar3DSeries>("Series1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Count(), 6);
    EXPECT_EQ(s->SeriesColor(), clBlue);
    EXPECT_FALSE(s->Marks()->Visible());
    EXPECT_EQ(Component<TRotateTool>("ChartTool1")->ParentChart(), c);
    auto* gl = Component<TJovOpenGL>("JovOpenGL1");
    EXPECT_EQ(gl->JovPanel(), c);
    EXPECT_EQ(gl->Light()->Position()->X(), 82);
    EXPECT_EQ(gl->Light()->Position()->Y(), -100);
    EXPECT_EQ(gl->Light()->Position()->Z(), 10);
    EXPECT_EQ(Component<TChartEditor>("ChartEditor1")->Title(), "See the new OpenGL tab....");
    // Active where a context can be made; else the page says why and draws with GDI.
    EXPECT_EQ(gl->Active(), HasContext());
    // Each of these checks compares with HasContext(), so one test serves machines with and
    // without a context: box ticked, GL canvas and no message, or the reverse of all three.
    EXPECT_EQ(Control<QCheckBox>("CheckBox1")->isChecked(), HasContext());
    EXPECT_EQ(DrawsWithOpenGL(c), HasContext());
    EXPECT_EQ(Page->Memo1->toPlainText().contains("OpenGL cannot be used here"), !HasContext());
  }
}

TEST_F(OpenGLEditorPage, TheCheckBoxSwitchesOpenGLAndGivesTheCursorBack) {
  // The clicks below count on the box starting ticked, which holds only where a context can be
  // made.
  SKIP_WITHOUT_GL_CONTEXT();
  ASSERT_TRUE(OpenPath({"Components", "OpenGL", "Editor"}));
  auto* box = Control<QCheckBox>("CheckBox1");
  auto* gl = Component<TJovOpenGL>("JovOpenGL1");
  Click(box);
  EXPECT_FALSE(gl->Active());
  EXPECT_FALSE(DrawsWithOpenGL(Page->Chart1));
  // Qt answers null only when no override cursor is left on its stack, so each one set during the
  // switch must have been restored.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Click(box);
  EXPECT_TRUE(gl->Active());
  EXPECT_TRUE(DrawsWithOpenGL(Page->Chart1));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OpenGLEditorPage, EditShowsTheComponentsEditorInsideTheChartEditor) {
  ASSERT_TRUE(OpenPath({"Components", "OpenGL", "Editor"}));
  auto* gl = Component<TJovOpenGL>("JovOpenGL1");
  int shown = 0;
  QString title;
  TJovOpenGL* edited = nullptr;
  // No result of the End key below, so a dialog that never reaches the slider fails the last
  // check.
  int ambientAfter = -1;
  // The lambda runs inside the click on Button1 and captures the locals by reference, so the hook
  // has to be cleared before they go out of scope.
  AnswerDialogs([&](QDialog* Dialog) {
    auto* e = Dialog->findChild<TChartEditForm*>();
    if (!e) return;
    ++shown;
    // Joined, because either the dialog or the form inside it may carry the title.
    title = Dialog->windowTitle() + QStringLiteral("|") + e->windowTitle();
    EXPECT_EQ(e->Chart(), Page->Chart1);
    QWidget* tab = nullptr;
    for (int i = 0; i < e->MainPage->count(); ++i)
      if (e->MainPage->widget(i)->objectName() == "TabOpenGL") {
        tab = e->MainPage->widget(i);
        EXPECT_EQ(e->MainPage->tabText(i), "OpenGL");
        e->MainPage->setCurrentIndex(i);
      }
    // A failed ASSERT leaves only this lambda; the test goes on, and edited stays null for the
    // check at the end.
    ASSERT_NE(tab, nullptr);
    auto* ge = tab->findChild<TFormJovGLEditor*>();
    ASSERT_NE(ge, nullptr);
    edited = ge->OpenGL();
    EXPECT_EQ(ge->CBActive->isChecked(), gl->Active());
    // A setting made in the tab reaches the component at once.
    ge->TBAmbient->setFocus();
    // End moves the slider to its maximum. The ambient light is read while the dialog is still
    // open, and the dialog is then answered with Rejected, so the 100 expected below cannot come
    // from an accepted dialog.
    QTest::keyClick(ge->TBAmbient, Qt::Key_End);
    ambientAfter = gl->AmbientLight();
  });
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(title.contains("See the new OpenGL tab....")) << title;
  EXPECT_EQ(edited, gl);
  EXPECT_EQ(ambientAfter, 100);
}

}  // namespace
