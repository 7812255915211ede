// The OpenGL canvas: the chart's 3D canvas drawn through OpenGL. Chart coordinates go to
// OpenGL untransformed (X, -Y, -Z) and the projection and modelview matrices, the depth
// buffer, lights, materials, brush textures and outline-font glyphs do the rest. The frame
// is drawn into the context's framebuffer object and copied to the destination canvas by
// ShowBuffer, so a chart draws through OpenGL on screen and into bitmaps alike.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "JoCanvas.h"

struct TGLRenderContext;
class TBitmap;

// Settings shared by every OpenGL canvas.
extern int GLTextExtrusion;  // depth of the 3D glyphs; above 0 faces are culled while text draws
extern QString GLFontName;   // typeface of the glyphs (always bold)
extern double GLTextRotationX, GLTextRotationY;
extern int GLSpotCutOff;  // 180: no spot
extern int GLSphereSlices, GLSphereStacks;
extern bool GLSmooth;
extern GLenum GLSmoothHint;
extern GLenum GLPerspectiveHint;
extern GLenum GLMaterialFace;
extern double GLMaterialAmbient, GLMaterialDiffuse, GLMaterialSpecular;
extern double GLTwoSidedLighting, GLLocalViewer;
extern double GLAlpha;

// The most textures one canvas keeps, and the most pixels one texture holds (a larger
// brush bitmap is scaled down to fit).
constexpr int GLMaxTextures = 10;
constexpr int GLMaxTexturePixels = 480000;

class TGLCanvas : public TCanvas3D {
 public:
  TGLCanvas();
  ~TGLCanvas() override;

  TColor GetBackgroundColor() override { return clWhite; }
  TCanvasBackMode GetBackgroundMode() override { return FBackMode; }
  TCanvas* GetDeviceHandle() override { return FCanvas; }
  bool GetMonochrome() override { return false; }
  TColor GetPixelColor(int, int) override { return clWhite; }
  int GetTextAlignment() override { return FTextAlign; }
  bool GetBufferedDisplay() override { return FBuffered; }
  void SetBackgroundColor(TColor Color) override { FBackColor = Color; }
  void SetBackgroundMode(TCanvasBackMode Mode) override { FBackMode = Mode; }
  void SetMonochrome(bool) override {}
  void SetPixelColor(int X, int Y, TColor Color) override;
  void SetTextAlignment(int Align) override { FTextAlign = Align; }
  void SetBufferedDisplay(bool Value) override;
  TJovBlend* BeginBlending(const TRect& R, TJovTransparency Transparency) override;
  void EndBlending(TJovBlend* Blend) override;
  void DrawArc(int, int, int, int, int, int, int, int) override {}
  void DrawDonutSlice(int, int, int, int, double, double, double) override {}
  void DrawGraphic(int, int, TGraphic*) override {}
  void DrawEllipse(int X0, int Y0, int X1, int Y1) override { DrawEllipseAtZ(X0, Y0, X1, Y1, 0); }
  void FillRectangle(const TRect& R) override;
  void DrawBevelFrame(const TRect&, TColor, TColor, int) override {}
  void DrawLineTo(int X, int Y) override;
  void MovePenTo(int X, int Y) override {
    FPenX = X;
    FPenY = Y;
  }
  void DrawPie(int, int, int, int, int, int, int, int) override {}
  void DrawRectangle(int X0, int Y0, int X1, int Y1) override;
  void DrawRoundRect(int X0, int Y0, int X1, int Y1, int, int) override { DrawRectangle(X0, Y0, X1, Y1); }
  void StretchGraphic(const TRect&, TGraphic*) override {}
  void OutputText(int X, int Y, const QString& Text) override { OutputText3D(X, Y, 0, Text); }
  void ClipToRect(const TRect&) override {}
  void DrawHorizLine(int X0, int X1, int Y) override {
    MovePenTo(X0, Y);
    DrawLineTo(X1, Y);
  }
  void DrawVertLine(int X, int Y0, int Y1) override {
    MovePenTo(X, Y0);
    DrawLineTo(X, Y1);
  }
  void EraseBackground(const TRect&) override {}
  void FillGradient(const TRect& R, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                    int Balance = 50) override;
  void InvalidateBuffer() override {}
  void DrawLine(int X0, int Y0, int X1, int Y1) override {
    MovePenTo(X0, Y0);
    DrawLineTo(X1, Y1);
  }
  void DrawPolyline(const TPoint* Points, int HighIndex) override;
  void DrawPolygon(const TPoint* Points, int HighIndex) override { DrawPolygonAtZ(Points, HighIndex, 0); }
  void OutputRotatedText(int X, int Y, const QString& Text, int Angle) override {
    OutputRotatedText3D(X, Y, 0, Text, Angle);
  }
  // OpenGL draws unclipped, but a helper may have clipped the reference canvas (a
  // gradient in a polygon): that clip goes.
  void RemoveClipping() override;

  // Not read back from OpenGL: the point's colour is not known.
  TColor GetPixelColor3D(int, int, int) override { return clWhite; }
  bool IsTrue3D() override { return true; }
  bool Supports3DText() override { return true; }
  void SetPixelColor3D(int X, int Y, int Z, TColor Color) override;
  void UnprojectPoint(int&, int&, int) override {}
  TPoint ProjectPoint(int X, int Y, int) override { return TPoint(X, Y); }
  TRect SetupWindow(TCanvas* Canvas, TView3DOptions* View3DOptions, TColor BackColor, bool Is3D,
                    const TRect& Bounds) override;
  void CalcProjection(int MaxDepth, const TRect& Bounds, const TRect& ChartRect) override;
  void ShowBuffer(TCanvas* Destination, TCanvas* Next, const TRect& DestRect) override;
  bool RepaintFromBuffer() override { return false; }
  void DrawArrowAtZ(bool Filled, const TPoint& FromPoint, const TPoint& ToPoint, int HeadWidth, int HeadHeight,
                    int Z) override;
  void ClipToCube(const TRect&, int, int) override {}
  void DrawCone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool DarkSides,
                int ConePercent = 0) override;
  void DrawCube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides = true) override;
  void DrawCylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                    bool DarkSides) override {
    DrawCone(Vertical, Left, Top, Right, Bottom, Z0, Z1, DarkSides, 100);
  }
  void HorizLine3D(int X0, int X1, int Y, int Z) override {
    MovePenTo3D(X0, Y, Z);
    DrawLineTo3D(X1, Y, Z);
  }
  void VertLine3D(int X, int Y0, int Y1, int Z) override {
    MovePenTo3D(X, Y0, Z);
    DrawLineTo3D(X, Y1, Z);
  }
  void DepthLine3D(int X, int Y, int Z0, int Z1) override {
    MovePenTo3D(X, Y, Z0);
    DrawLineTo3D(X, Y, Z1);
  }
  void DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) override;
  void SuspendProjection() override;
  void ResumeProjection() override;
  void DrawLineAtZ(int X0, int Y0, int X1, int Y1, int Z) override {
    MovePenTo3D(X0, Y0, Z);
    DrawLineTo3D(X1, Y1, Z);
  }
  void MovePenTo3D(int X, int Y, int Z) override {
    FPenX = X;
    FPenY = Y;
    FPenZ = Z;
  }
  void DrawLineTo3D(int X, int Y, int Z) override;
  void DrawPie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1, double StartAngle,
                 double EndAngle, bool DarkSides, bool DrawSides, int DonutPercent = 0) override;
  void DrawPlane3D(const TPoint& P1, const TPoint& P2, int Z0, int Z1) override;
  void DrawQuadAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, const TPoint& P4, int Z) override;
  void DrawQuadTwoDepths(const TPoint (&P)[4], int Z0, int Z1) override;
  void DrawPolygonAtZ(const TPoint* Points, int HighIndex, int Z) override;
  // The line strip at depth Z (the polyline of the 3D chart's lines).
  void DrawPolylineAtZ(const TPoint* Points, int HighIndex, int Z) override;
  void DrawPyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                   bool DarkSides) override;
  void DrawTruncatedPyramid(const TRect& R, int Z0, int Z1, int, int) override {
    DrawPyramid(true, R.Left, R.Top, R.Right, R.Bottom, Z0, Z1, true);
  }
  void DrawRectangleAtZ(const TRect& R, int Z) override;
  void DrawPlaneAtY(int Left, int Y, int Right, int Z0, int Z1) override;
  void DrawPlaneAtX(int X, int Top, int Bottom, int Z0, int Z1) override;
  void OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) override;
  void DrawSphere(int X, int Y, int Z, double Radius) override;
  void DrawSurface3D(TJovCanvasSurfaceStyle Style, bool SameBrush, int NumX, int NumZ,
                     const TCanvasSurfaceCellEvent& CellCallback) override;
  void OutputText3D(int X, int Y, int Z, const QString& Text) override;
  void DrawTriangle3D(const TPoint3D (&P)[3], const TColor (&Colors)[3]) override;
  void DrawTriangleAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, int Z) override {
    const TPoint P[3] = {P1, P2, P3};
    DrawPolygonAtZ(P, 2, Z);
  }

  // Called once per frame while the scene is set up, with this canvas' context current
  // and the modelview holding only the camera: the lights go in here.
  std::function<void(TGLCanvas* Sender)> OnInitScene;
  bool FontOutlines = false;
  bool ShadeQuality = true;
  TJovCanvasSurfaceStyle DrawStyle = tcsSolid;

  // The glyphs are made again at the next text.
  void DeleteFontLists();
  // Asks the panel of the canvas' 3D options to repaint; nothing without options.
  void InvalidatePanel();
  void PushIdentityMatrix();
  void PopMatrix();
  void SetPolygonMode(TJovCanvasSurfaceStyle Style);

  // A context is current and the frame is being drawn (between SetupWindow and ShowBuffer).
  bool Drawing() const { return FDrawing; }
  bool HasContext() const { return FRC != nullptr; }
  // Why no context could be made; empty while one exists.
  const QString& UnavailableReason() const { return FUnavailableReason; }
  // The last frame shown.
  const QImage& LastFrame() const { return FLastFrame; }
  bool FontListsBuilt() const { return FFontListsBuilt; }
  int TextureCount() const { return int(FTextures.size()); }
  // Size of texture Index as uploaded.
  QSize TextureSize(int Index) const;
  int MaxDepth() const { return FMaxDepth; }

 protected:
  void SetColor(TColor Color);
  void ApplyPen();
  void Vertex2D(double X, double Y);
  void Vertex3D(double X, double Y, double Z);
  void Normal3D(double X, double Y, double Z);
  bool Filled() const;
  bool Outlined() const;
  void BeginBrushTexture();
  void EndBrushTexture();
  GLuint TextureFor(TBitmap* Bitmap);
  void FreeTextures();
  void FreeContext();
  void SetProjection();
  void BeginScene();
  void CreateFontLists();
  void BuildFontLists();
  void DrawRoundSolid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, int Percent);
  double PerspectiveFactor() const;
  double ZoomFactor() const;
  // How far the camera stands from the chart's centre.
  double CameraDistance() const;

 private:
  struct TTexture {
    size_t Key = 0;  // hash of the picture's pixels and size
    GLuint Name = 0;
    QSize Size;
  };

  TColor FBackColor = clWhite;
  TCanvasBackMode FBackMode = cbmTransparent;
  int FMaxDepth = 0;
  int FTextAlign = 0;
  int FViewWidth = 0, FViewHeight = 0;
  int FCenterX = 0, FCenterY = 0;
  int FPenX = 0, FPenY = 0, FPenZ = 0;
  bool FIs3D = false;
  int FFontListBase = 1000;
  bool FFontListsBuilt = false;
  bool FBuffered = true;
  bool FDrawing = false;
  TCanvas* FLastCanvas = nullptr;
  TView3DOptions* FLastOptions = nullptr;
  TGLRenderContext* FRC = nullptr;
  GLUquadric* FQuadric = nullptr;
  std::vector<TTexture> FTextures;
  QString FUnavailableReason;
  QImage FLastFrame;
  int FFrameWidth = 0, FFrameHeight = 0;
};

// Lighting, with the canvas' context current (from OnInitScene).
void SetGLAmbientLight(TGLCanvas* Canvas, int Percent);
void SetGLLight(TGLCanvas* Canvas, GLenum Light, const GLfloat (&Color)[4], double X, double Y, double Z);
void SetGLShininess(TGLCanvas* Canvas, double Shininess);
