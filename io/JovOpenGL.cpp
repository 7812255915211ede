// The OpenGL component and its lights (see JovOpenGL.h).
#include "JovOpenGL.h"

#include <QDebug>
#include <QHash>

#include "JovGLCanvas.h"
#include "JovProcs.h"
#include "OpenGL2.h"
#include "SysUtils.h"

namespace gl = OpenGL2;

// Links a component to a chart panel and switches that panel between a GDI canvas and an OpenGL
// one. SetJovPanel and SetActive both end in ApplyCanvas, which picks the canvas. An OpenGL canvas
// calls back into InitScene, which sends the ambient light, the three light sources and the
// shininess. Setters of lights and positions reach the panel through their owner's Repaint, while
// PanelLinks keeps at most one component per panel.
QString MsgOpenGLUnavailable;

namespace {
// Each panel's linked component; an entry leaves with its component or its panel.
QHash<const TCustomJovPanel*, TJovOpenGL*> PanelLinks;
}  // namespace

// A panel without an entry gives null, as QHash returns a default-constructed pointer for a
// missing key.
TJovOpenGL* GLComponentOf(const TCustomJovPanel* Panel) { return Panel ? PanelLinks.value(Panel) : nullptr; }

// ---- TGLPosition ----

TGLPosition::TGLPosition(TJovOpenGL* Owner) : FOwner(Owner) {}

void TGLPosition::Assign(TPersistent* Source) {
  if (auto* P = qobject_cast<TGLPosition*>(Source)) {
    SetX(P->FX);
    SetY(P->FY);
    SetZ(P->FZ);
    return;
  }
  TPersistent::Assign(Source);
}

// The comparison is exact and each changed coordinate invalidates separately: assigning (1, 0, 2)
// over (0, 0, 0) invalidates the panel twice.
void TGLPosition::SetValue(double& Field, double Value) {
  if (Field == Value) return;
  Field = Value;
  if (FOwner) FOwner->Repaint();
}

// ---- TGLLight ----

TGLLight::TGLLight(TJovOpenGL* Owner) : FOwner(Owner) {}

void TGLLight::Assign(TPersistent* Source) {
  if (auto* L = qobject_cast<TGLLight*>(Source)) {
    SetColor(L->FColor);
    SetVisible(L->FVisible);
    return;
  }
  TPersistent::Assign(Source);
}

void TGLLight::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  if (FOwner) FOwner->Repaint();
}

void TGLLight::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  if (FOwner) FOwner->Repaint();
}

// ColorToRGB comes first because a TColor may name a system colour rather than hold RGB bytes.
// Each byte is then scaled to 0..1, so 255 gives 1 and 128 about 0.502; alpha is always opaque.
void TGLLight::GetGLColor(GLfloat (&Color)[4]) const {
  const TColor C = ColorToRGB(FColor);
  Color[0] = GetRValue(C) / 255.f;
  Color[1] = GetGValue(C) / 255.f;
  Color[2] = GetBValue(C) / 255.f;
  Color[3] = 1;
}

// ---- TGLLightSource ----

TGLLightSource::TGLLightSource(TJovOpenGL* Owner) : TGLLight(Owner), FPosition(new TGLPosition(Owner)) {}

TGLLightSource::~TGLLightSource() { delete FPosition; }

void TGLLightSource::Assign(TPersistent* Source) {
  if (auto* S = qobject_cast<TGLLightSource*>(Source)) {
    FPosition->Assign(S->FPosition);
    SetFixedPosition(S->FFixedPosition);
  }
  // Runs for a light source too: the base copies colour and visibility, and it passes on a source
  // that is no light at all.
  TGLLight::Assign(Source);
}

void TGLLightSource::SetFixedPosition(bool Value) {
  if (FFixedPosition == Value) return;
  FFixedPosition = Value;
  if (FOwner) FOwner->Repaint();
}

// ---- TJovOpenGL ----

TJovOpenGL::TJovOpenGL(TComponent* AOwner)
    : TComponent(AOwner), FLight(new TGLLightSource(this)), FLight1(new TGLLightSource(this)),
      FLight2(new TGLLightSource(this)) {
  FLight->SetVisible(true);
}

TJovOpenGL::~TJovOpenGL() {
  // Must come before the lights are deleted, since an active canvas holds a callback that reads
  // them.
  if (FPanel) ReleasePanel(false);
  delete FLight2;
  delete FLight1;
  delete FLight;
  FLight = FLight1 = FLight2 = nullptr;
}

TGLCanvas* TJovOpenGL::GetCanvas() const { return FPanel ? dynamic_cast<TGLCanvas*>(FPanel->Canvas()) : nullptr; }

void TJovOpenGL::Repaint() {
  if (FPanel) FPanel->Invalidate();
}

// Without a panel only the flag is kept, and SetJovPanel applies it later. With one, ApplyCanvas
// may set the flag back to false, so a caller should read it again after switching on.
void TJovOpenGL::SetActive(bool Value) {
  if (FActive == Value) return;
  FActive = Value;
  ApplyCanvas();
}

void TJovOpenGL::ApplyCanvas() {
  if (!FPanel) return;
  if (FActive) {
    // Only a context that can be made switches the panel: without one the chart keeps
    // drawing through GDI and the component says why.
    TGLRenderContext* Probe = NewGLRenderContext(gcoDoubleBuffer, 24, 0);
    if (!Probe) {
      FActive = false;
      FInactiveReason = Format(MsgOpenGLUnavailable, {GLUnavailableReason()});
      qWarning().noquote() << FInactiveReason;
      if (!dynamic_cast<TJovCanvas3D*>(FPanel->Canvas())) FPanel->SetCanvas(new TJovCanvas3D);
      return;
    }
    // The probe only answers whether a context can be made; the new canvas is not given it.
    FreeGLRenderContext(Probe);
    FInactiveReason.clear();
    auto* Canvas = new TGLCanvas;
    Canvas->FontOutlines = FFontOutlines;
    Canvas->DrawStyle = FDrawStyle;
    Canvas->ShadeQuality = FShadeQuality;
    // The callback captures this unowned, so the component has to take the canvas off the panel
    // before it dies.
    Canvas->OnInitScene = [this](TGLCanvas* Sender) { InitScene(Sender); };
    FPanel->SetCanvas(Canvas);
  } else {
    FPanel->SetCanvas(new TJovCanvas3D);
  }
}

void TJovOpenGL::ReleasePanel(bool PanelGoing) {
  TCustomJovPanel* Old = FPanel;
  // Cleared before the canvas changes, so a Repaint or GetCanvas during the switch finds no panel.
  FPanel = nullptr;
  FPanelComponent = nullptr;
  if (!Old) return;
  if (PanelLinks.value(Old) == this) PanelLinks.remove(Old);
  // A panel being destroyed gets no further calls; its address has served only as the key of its
  // entry.
  if (PanelGoing) return;
  Old->RemoveFreeNotification(this);
  if (FActive && !(Old->ComponentState() & csDestroying)) Old->SetCanvas(new TJovCanvas3D);
}

void TJovOpenGL::SetJovPanel(TCustomJovPanel* Value) {
  if (Value == FPanel) return;
  if (!Value) {
    ReleasePanel(false);
    // Follows ReleasePanel, which reads FActive to decide whether the GDI canvas must be restored.
    // Moving straight to another panel leaves the flag alone, so the new panel gets OpenGL as
    // well.
    FActive = false;
    return;
  }
  if (FPanel) ReleasePanel(false);
  FPanel = Value;
  FPanelComponent = Value;
  // The panel's previous component, if another, lets go of it first.
  if (TJovOpenGL* Previous = PanelLinks.value(Value); Previous && Previous != this) {
    Previous->ReleasePanel(false);
    Previous->FActive = false;
  }
  // Inserted after the previous component has let go, because its ReleasePanel removes the entry
  // that still names it.
  PanelLinks.insert(Value, this);
  Value->FreeNotification(this);
  ApplyCanvas();
}

void TJovOpenGL::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Compares the TComponent pointer stored by SetJovPanel, so the dying object needs no cast back
  // to a panel.
  if (Operation == opRemove && AComponent && AComponent == FPanelComponent) {
    ReleasePanel(true);
    FActive = false;
  }
}

void TJovOpenGL::SetAmbientLight(int Value) {
  if (FAmbientLight == Value) return;
  FAmbientLight = Value;
  Repaint();
}

void TJovOpenGL::SetShininess(double Value) {
  if (FShininess != Value) {
    FShininess = Value;
    Repaint();
  }
  Repaint();
}

void TJovOpenGL::SetShadeQuality(bool Value) {
  if (FShadeQuality == Value) return;
  FShadeQuality = Value;
  // While inactive only the field changes; ApplyCanvas copies it to the next OpenGL canvas it
  // creates.
  if (TGLCanvas* C = FActive ? GetCanvas() : nullptr) {
    C->ShadeQuality = Value;
    C->InvalidatePanel();
  }
}

void TJovOpenGL::SetFontOutlines(bool Value) {
  // Compared with nothing: setting it rebuilds the glyphs.
  FFontOutlines = Value;
  if (TGLCanvas* C = FActive ? GetCanvas() : nullptr) {
    C->DeleteFontLists();
    C->FontOutlines = Value;
    C->InvalidatePanel();
  }
}

void TJovOpenGL::SetDrawStyle(TJovCanvasSurfaceStyle Value) {
  FDrawStyle = Value;
  if (TGLCanvas* C = FActive ? GetCanvas() : nullptr) {
    C->DrawStyle = Value;
    Repaint();
  }
}

void TJovOpenGL::ApplyLight(TGLLightSource* Light, GLenum Number, TGLCanvas* Canvas) {
  if (!Light->Visible()) {
    gl::glDisable(Number);
    return;
  }
  // OpenGL transforms a light's position by the modelview matrix current when it is set. Under the
  // identity matrix a fixed light therefore ignores the chart's rotation; the pop below must match
  // this push.
  if (Light->FixedPosition()) Canvas->PushIdentityMatrix();
  GLfloat Color[4];
  Light->GetGLColor(Color);
  SetGLLight(Canvas, Number, Color, Light->Position()->X(), Light->Position()->Y(), Light->Position()->Z());
  if (Light->FixedPosition()) Canvas->PopMatrix();
}

void TJovOpenGL::InitScene(TGLCanvas* Canvas) {
  if (!Canvas || !Canvas->Drawing()) return;
  SetGLAmbientLight(Canvas, FAmbientLight);
  ApplyLight(FLight, GL_LIGHT0, Canvas);
  ApplyLight(FLight1, GL_LIGHT1, Canvas);
  ApplyLight(FLight2, GL_LIGHT2, Canvas);
  SetGLShininess(Canvas, FShininess);
  // Called last, so a handler can override the lights and shininess set above.
  if (OnInit) OnInit(this);
}

void InitializeJovOpenGL() {
  // The %s takes the reason ApplyCanvas passes to Format; until this runs the message is empty.
  MsgOpenGLUnavailable = QStringLiteral("OpenGL cannot be used here: %s");
  RegisterClass(&TJovOpenGL::staticMetaObject);
}

void FinalizeJovOpenGL() { UnRegisterClass(&TJovOpenGL::staticMetaObject); }
