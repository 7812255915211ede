// The OpenGL component: switches one chart panel between its GDI canvas and the OpenGL
// canvas, and owns what the OpenGL frames add (three lights, the ambient level, the
// material shininess, smooth or flat shading, outline glyphs and the polygon style).
#pragma once

#include <GL/gl.h>

#include <QPointer>
#include <QString>

#include "Classes.h"
#include "Graphics.h"
#include "JoCanvas.h"

class TCustomJovPanel;
class TGLCanvas;
class TJovOpenGL;

// A light position in chart pixels (sent as any vertex is, X, -Y, -Z).
class TGLPosition : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(double X READ X WRITE SetX)
  Q_PROPERTY(double Y READ Y WRITE SetY)
  Q_PROPERTY(double Z READ Z WRITE SetZ)
 public:
  explicit TGLPosition(TJovOpenGL* Owner);
  void Assign(TPersistent* Source) override;
  double X() const { return FX; }
  double Y() const { return FY; }
  double Z() const { return FZ; }
  void SetX(double Value) { SetValue(FX, Value); }
  void SetY(double Value) { SetValue(FY, Value); }
  void SetZ(double Value) { SetValue(FZ, Value); }

 private:
  void SetValue(double& Field, double Value);
  TJovOpenGL* FOwner;
  double FX = -100, FY = -100, FZ = -100;
};

// A light's colour (its ambient term) and switch.
class TGLLight : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  // The default written is the colour a new light has, so that every other colour,
  // clSilver too, is stored and reads back.
  Q_CLASSINFO("default:Color", "clGray")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
 public:
  explicit TGLLight(TJovOpenGL* Owner);
  void Assign(TPersistent* Source) override;
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // The colour as (R, G, B, 1) in 0..1, system colours resolved.
  void GetGLColor(GLfloat (&Color)[4]) const;
  Q_INVOKABLE bool IsColorStored() const { return FColor != clGray; }
  Q_INVOKABLE bool IsVisibleStored() const { return true; }

 protected:
  TJovOpenGL* FOwner;
  TColor FColor = clGray;
  bool FVisible = false;
};

class TGLLightSource : public TGLLight {
  Q_OBJECT
  Q_PROPERTY(TGLPosition* Position READ Position WRITE SetPosition)
  Q_PROPERTY(bool FixedPosition READ FixedPosition WRITE SetFixedPosition)
  Q_CLASSINFO("default:FixedPosition", "false")
 public:
  explicit TGLLightSource(TJovOpenGL* Owner);
  ~TGLLightSource() override;
  void Assign(TPersistent* Source) override;
  TGLPosition* Position() const { return FPosition; }
  void SetPosition(TGLPosition* Value) { FPosition->Assign(Value); }
  // True: the position is taken in camera space, so the light stays put while the chart
  // turns and zooms.
  bool FixedPosition() const { return FFixedPosition; }
  void SetFixedPosition(bool Value);

 private:
  TGLPosition* FPosition;
  bool FFixedPosition = false;
};

class TJovOpenGL : public TComponent {
  Q_OBJECT
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_CLASSINFO("default:Active", "false")
  Q_PROPERTY(int AmbientLight READ AmbientLight WRITE SetAmbientLight)
  Q_PROPERTY(bool FontOutlines READ FontOutlines WRITE SetFontOutlines)
  Q_CLASSINFO("default:FontOutlines", "false")
  Q_PROPERTY(TGLLightSource* Light READ Light WRITE SetLight)
  Q_PROPERTY(TGLLightSource* Light1 READ Light1 WRITE SetLight1)
  Q_PROPERTY(TGLLightSource* Light2 READ Light2 WRITE SetLight2)
  Q_PROPERTY(bool ShadeQuality READ ShadeQuality WRITE SetShadeQuality)
  Q_CLASSINFO("default:ShadeQuality", "true")
  Q_PROPERTY(double Shininess READ Shininess WRITE SetShininess)
  Q_PROPERTY(TCustomJovPanel* JovPanel READ JovPanel WRITE SetJovPanel)
  Q_PROPERTY(JoCanvasEnums::TJovCanvasSurfaceStyle DrawStyle READ DrawStyle WRITE SetDrawStyle)
  Q_CLASSINFO("default:DrawStyle", "tcsSolid")

 public:
  Q_INVOKABLE explicit TJovOpenGL(TComponent* AOwner);
  ~TJovOpenGL() override;

  bool Active() const { return FActive; }
  // Where no OpenGL context can be made, stays False and InactiveReason says why.
  void SetActive(bool Value);
  int AmbientLight() const { return FAmbientLight; }
  void SetAmbientLight(int Value);
  bool FontOutlines() const { return FFontOutlines; }
  void SetFontOutlines(bool Value);
  TGLLightSource* Light() const { return FLight; }
  TGLLightSource* Light1() const { return FLight1; }
  TGLLightSource* Light2() const { return FLight2; }
  void SetLight(TGLLightSource* Value) { FLight->Assign(Value); }
  void SetLight1(TGLLightSource* Value) { FLight1->Assign(Value); }
  void SetLight2(TGLLightSource* Value) { FLight2->Assign(Value); }
  bool ShadeQuality() const { return FShadeQuality; }
  void SetShadeQuality(bool Value);
  double Shininess() const { return FShininess; }
  void SetShininess(double Value);
  TCustomJovPanel* JovPanel() const { return FPanel; }
  void SetJovPanel(TCustomJovPanel* Value);
  TJovCanvasSurfaceStyle DrawStyle() const { return FDrawStyle; }
  void SetDrawStyle(TJovCanvasSurfaceStyle Value);

  // Fired in every frame after the lights are set, with the frame's context current.
  TNotifyEvent OnInit;

  // The panel's canvas when it is the OpenGL one, else nullptr.
  TGLCanvas* GetCanvas() const;
  void Repaint();
  // The canvas' scene set-up: ambient light, the three lights, shininess, OnInit.
  void InitScene(TGLCanvas* Canvas);
  // Why the last activation was refused; empty while none was.
  const QString& InactiveReason() const { return FInactiveReason; }

  Q_INVOKABLE bool IsAmbientLightStored() const { return true; }
  Q_INVOKABLE bool IsShininessStored() const { return true; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void ApplyCanvas();
  // Leaves the panel: no link back, no free notification and, while active, its GDI
  // canvas again (the OpenGL canvas calls back into this component).
  void ReleasePanel(bool PanelGoing);
  void ApplyLight(TGLLightSource* Light, GLenum Number, TGLCanvas* Canvas);

  bool FActive = false;
  int FAmbientLight = 8;
  bool FFontOutlines = false;
  TGLLightSource* FLight;
  TGLLightSource* FLight1;
  TGLLightSource* FLight2;
  bool FShadeQuality = true;
  double FShininess = 0.5;
  // Cleared through the free notification. The panel as a component, taken while it was
  // whole, is what a notification from its destructor is compared with.
  TCustomJovPanel* FPanel = nullptr;
  TComponent* FPanelComponent = nullptr;
  TJovCanvasSurfaceStyle FDrawStyle = tcsSolid;
  QString FInactiveReason;
};

// The OpenGL component linked to Panel, nullptr when none (the panel's side of the link:
// the engine names no io class).
TJovOpenGL* GLComponentOf(const TCustomJovPanel* Panel);

// "OpenGL cannot be used here: %s" (the reason the context could not be made).
extern QString MsgOpenGLUnavailable;

void InitializeJovOpenGL();
void FinalizeJovOpenGL();
