// Hiding and caching the triangles of a triangle surface: a damped wave of 441 points,
// drawn back to front so that triangles behind others are hidden, or through OpenGL.
#include <QCheckBox>
#include <cmath>

#include "JovOpenGL.h"
#include "JovTriSurface.h"
#include "Page3DControls.h"

namespace Pages {

// Shows one triangle surface and lets three boxes change how it is drawn. The constructor builds
// the chart, the series, an OpenGL component tied to the chart, and the boxes. FormCreate then
// copies the first two boxes into the series and calls FillDampedWave for the points. Later clicks
// on those two boxes go straight to the series, while the third goes through CheckBox3Click, which
// also decides whether the first box can be used.
class TTriSurfaceHidding : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTriSurfaceHidding(TComponent* AOwner);

  TTriSurfaceSeries* Series1;
  TRotateTool* ChartTool1;
  TJovOpenGL* JovOpenGL1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;

  void FormCreate(TObject* Sender);
  void FillDampedWave();
  void CheckBox3Click();
};

TTriSurfaceHidding::TTriSurfaceHidding(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("HideTriangles (True by default) draws the triangles back to front, so that those behind"),
      QStringLiteral("others are hidden. CacheTriangles (False by default) keeps the triangles between"),
      QStringLiteral("repaints, which is faster while the points do not change."),
      QStringLiteral("Example:  Series1->SetHideTriangles(true);  Series1->SetCacheTriangles(true);"),
  });
  Chart1->SetView3D(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->Gradient()->SetVisible(true);
  Chart1->Gradient()->SetDirection(gdLeftRight);
  Chart1->Gradient()->SetEndColor(clGray);
  Chart1->Walls()->Bottom()->SetTransparent(true);
  Chart1->Walls()->Left()->SetTransparent(true);
  Chart1->SetChart3DPercent(75);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* v = Chart1->View3DOptions();
  v->SetElevation(339);
  v->SetRotation(319);
  v->SetPerspective(72);
  v->SetZoom(70);
  Series1 = AddSeries<TTriSurfaceSeries>(QStringLiteral("Series1"));
  Series1->Border()->SetColor(clWhite);
  Series1->Pen()->SetVisible(false);
  Series1->SetPaletteStyle(psStrong);
  Series1->SetMidColor(clSilver);
  Series1->SetEndColor(TColor(10485760));
  ChartTool1 = AddRotateTool(this);
  JovOpenGL1 = new TJovOpenGL(Self());
  JovOpenGL1->SetName(QStringLiteral("JovOpenGL1"));
  JovOpenGL1->SetAmbientLight(8);
  JovOpenGL1->Light()->SetColor(clGray);
  JovOpenGL1->Light()->Position()->SetX(-100);
  JovOpenGL1->Light()->Position()->SetY(-100);
  JovOpenGL1->Light()->Position()->SetZ(-100);
  JovOpenGL1->SetShininess(0.5);
  JovOpenGL1->SetJovPanel(Chart1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Hide Triangles"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Cache Triangles"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Open &GL"));
  // The box is already checked before this connection is made, so its starting state sends no
  // signal here; FormCreate passes it to the series instead.
  connect(CheckBox1, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Series1->SetHideTriangles(CheckBox1->isChecked()); }));
  connect(CheckBox2, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Series1->SetCacheTriangles(CheckBox2->isChecked()); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Both settings are read from the boxes and not written as constants, so changing a box's starting
// state in the constructor is enough to change the series with it.
void TTriSurfaceHidding::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->SetHideTriangles(CheckBox1->isChecked());
  Series1->SetCacheTriangles(CheckBox2->isChecked());
  FillDampedWave();
}

void TTriSurfaceHidding::FillDampedWave() {
  // Emptying the series first makes a second call replace the points instead of adding another
  // 441.
  Series1->Clear();
  for (int x = -10; x <= 10; ++x)
    for (int z = -10; z <= 10; ++z) {
      // r is the distance from the centre divided by 3. For x = 3 and z = 4 it is 5 / 3, so the
      // height is 4 * cos(5) * exp(-0.833), about 0.49; at the centre r is 0 and the height is the
      // full 4.
      const double r = std::sqrt((x / 3.0) * (x / 3.0) + (z / 3.0) * (z / 3.0));
      Series1->AddXYZ(x, 4 * std::cos(3 * r) * std::exp(-0.5 * r), z);
    }
}

void TTriSurfaceHidding::CheckBox3Click() {
  JovOpenGL1->SetActive(CheckBox3->isChecked());
  // Where no OpenGL context can be made the component stays off: the box follows it.
  if (CheckBox3->isChecked() && !JovOpenGL1->Active()) {
    // setChecked(false) would emit toggled and run this method again from inside itself; the
    // blocker suppresses the signal until the end of this block.
    const QSignalBlocker quiet(CheckBox3);
    CheckBox3->setChecked(false);
  }
  // Asks the component and not the box, so a failed start leaves Hide Triangles enabled. While
  // OpenGL is active that box is greyed out but keeps its check mark, and the series keeps its
  // setting.
  CheckBox1->setEnabled(!JovOpenGL1->Active());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(TriSurface_Hidding, Pages::TTriSurfaceHidding)

#include "TriSurface_Hidding.moc"
