// The OpenGL component's editor inside the chart editor: a chart rendered with OpenGL
// whose chart editor gets an "OpenGL" tab with the component's settings.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "Bar3D.h"
#include "GLPageCommon.h"
#include "JovEdit.h"
#include "JovTools.h"

namespace Pages {

// Shows a 3D bar chart rendered with OpenGL and opens the chart editor on it, where the linked
// OpenGL component can be adjusted. The constructor sets up the walls, view, light, rotate tool
// and editor, all tied to Chart1; FormCreate fills the series and makes the first attempt to
// switch OpenGL on. The check box mirrors the result: both FormCreate and CheckBox1Click clear it
// when SetOpenGLActive returns false.
class TOpenGLEditorForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TOpenGLEditorForm(TComponent* AOwner);

  TBar3DSeries* Series1;
  TRotateTool* ChartTool1;
  TJovOpenGL* JovOpenGL1;
  TChartEditor* ChartEditor1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
};

TOpenGLEditorForm::TOpenGLEditorForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The OpenGL component's editor now shows inside the chart editor, under its"),
      QStringLiteral("\"OpenGL\" tab, whenever the chart is linked to an OpenGL component: lights, ambient"),
      QStringLiteral("light, shininess and shading change the chart at once."),
      QStringLiteral("Example:  ChartEditor1->Execute();"),
  });
  // The casts give the three walls one common pointer type, which a loop over a braced list needs.
  for (TCustomChartWall* wall : {static_cast<TCustomChartWall*>(Chart1->BackWall()), static_cast<TCustomChartWall*>(Chart1->LeftWall()),
                                 static_cast<TCustomChartWall*>(Chart1->BottomWall())})
    wall->SetSize(10);
  Chart1->BackWall()->SetTransparent(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(1);
  view->SetOrthogonal(false);
  view->SetPerspective(55);
  view->SetRotation(34);
  Series1 = AddSeries<TBar3DSeries>(QStringLiteral("Series1"), clBlue);
  Series1->Marks()->SetVisible(false);
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);

  JovOpenGL1 = new TJovOpenGL(Self());
  JovOpenGL1->SetName(QStringLiteral("JovOpenGL1"));
  JovOpenGL1->SetAmbientLight(8);
  JovOpenGL1->Light()->SetColor(clGray);
  JovOpenGL1->Light()->SetVisible(true);
  JovOpenGL1->Light()->Position()->SetX(82);
  JovOpenGL1->Light()->Position()->SetY(-100);
  JovOpenGL1->Light()->Position()->SetZ(10);
  JovOpenGL1->SetShininess(0.5);
  // Links the component to the chart; the settings made through JovOpenGL1 act on Chart1 by this
  // link.
  JovOpenGL1->SetJovPanel(Chart1);

  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  ChartEditor1->SetChart(Chart1);
  ChartEditor1->SetTitle(QStringLiteral("See the new OpenGL tab...."));

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active OpenGL"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // Connected after the box was created checked, so building the page does not run CheckBox1Click;
  // the first activation is left to FormCreate.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TOpenGLEditorForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  if (!SetOpenGLActive(this, JovOpenGL1, true)) {
    // The handler is already connected here. Unblocked, clearing the box would call CheckBox1Click
    // and a second SetOpenGLActive from within the first failure.
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(false);
  }
}

void TOpenGLEditorForm::CheckBox1Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The default cursor comes back whatever the activation does.
  struct TRestore {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. A destructor
    // does it on the normal way out and also when an exception leaves the method.
    ~TRestore() { QApplication::restoreOverrideCursor(); }
  } restore;
  if (!SetOpenGLActive(this, JovOpenGL1, CheckBox1->isChecked())) {
    // When switching on fails the box goes back to unchecked without calling this method again;
    // when switching off, it is unchecked already and nothing changes.
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(false);
  }
}

void TOpenGLEditorForm::Button1Click() { ChartEditor1->Execute(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(OpenGL_Editor, Pages::TOpenGLEditorForm)
#include "OpenGL_Editor.moc"
