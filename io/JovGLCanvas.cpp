// The OpenGL canvas (see JovGLCanvas.h): context set-up, projection and scene, colours,
// pens, blending, brush textures, lights and outline-font text; the drawing primitives
// are in JovGLCanvas_Draw.cpp. Every operation that reaches OpenGL first checks that this
// canvas' context is current for a frame, so nothing runs without a context.
#include "JovGLCanvas.h"

#include <QFont>
#include <QHash>
#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <deque>

#include "OpenGL2.h"

namespace gl = OpenGL2;

// Renders a chart with fixed-function OpenGL and delivers each finished frame as an image to an
// ordinary canvas. A frame runs from SetupWindow through CalcProjection, which sets the projection
// and clears the scene, and the drawing calls to ShowBuffer. FDrawing is true in between when the
// context could be made current, and much of the code tests it. Font lists, textures and the
// quadric belong to the context and go with it in FreeContext. The global settings below are
// shared by all canvases; some are read when a context is created, others while drawing.
int GLTextExtrusion = 0;
// Read when the font lists are built, so a new name shows only after they are rebuilt. The depth
// from GLTextExtrusion is fixed at that moment too.
QString GLFontName = QStringLiteral("Arial");
double GLTextRotationX = 0, GLTextRotationY = 0;
// In OpenGL 180 means a light shining in all directions, not a cone.
int GLSpotCutOff = 180;
int GLSphereSlices = 16, GLSphereStacks = 16;
bool GLSmooth = false;
GLenum GLSmoothHint = GL_FASTEST;
GLenum GLPerspectiveHint = GL_NICEST;
GLenum GLMaterialFace = GL_FRONT_AND_BACK;
double GLMaterialAmbient = 1.0, GLMaterialDiffuse = 1.0, GLMaterialSpecular = 1.0;
double GLTwoSidedLighting = 0.0, GLLocalViewer = 0.0;
// Set by BeginBlending and read by SetColor. A colour set before blending begins keeps its old
// alpha.
double GLAlpha = 1.0;

namespace {

// Covers character codes 32 to 128, one display list each.
constexpr int GlyphFirst = 32, GlyphCount = 97;
constexpr double GlyphEm = 12;  // pixel height of the glyph font: one em is one unit

// Sets one grey material property on the faces GLMaterialFace names. Needs a current context.
void MaterialGrey(GLenum Name, double Level) {
  const GLfloat C[4] = {GLfloat(Level), GLfloat(Level), GLfloat(Level), 1};
  gl::glMaterialfv(GLMaterialFace, Name, C);
}

// New vertices the tessellator makes where glyph contours cross; kept until the list is
// compiled.
std::deque<std::array<GLdouble, 3>> TessCombined;

void GLAPIENTRY TessCombine(GLdouble Coords[3], void*[4], GLfloat[4], void** Out) {
  // A deque does not move its elements when it grows at the end, so pointers given to the
  // tessellator stay valid while more points arrive.
  TessCombined.push_back({Coords[0], Coords[1], Coords[2]});
  *Out = TessCombined.back().data();
}

void GLAPIENTRY TessBegin(GLenum Mode) { OpenGL2::glBegin(Mode); }
// Data is the pointer handed to gluTessVertex, or the one TessCombine returned for a new point.
void GLAPIENTRY TessVertex(void* Data) { OpenGL2::glVertex3dv(static_cast<const GLdouble*>(Data)); }
void GLAPIENTRY TessEnd() { OpenGL2::glEnd(); }

}  // namespace

TGLCanvas::TGLCanvas() {
  SetFontZoom(100);
  FTextAlign = 0;
}

TGLCanvas::~TGLCanvas() {
  // The quadric is deleted while its context is current, then cleared so that FreeContext does not
  // delete it again.
  if (FRC && MakeGLContextCurrent(FRC, FFrameWidth, FFrameHeight) && FQuadric) gl::gluDeleteQuadric(FQuadric);
  FQuadric = nullptr;
  FreeContext();
}

// ---- Context and frame ----

void TGLCanvas::FreeContext() {
  FDrawing = false;
  if (!FRC) return;
  // Lists and textures belong to the context: deleted with it, so that the next context
  // starts with no name that meant something in this one.
  if (MakeGLContextCurrent(FRC, FFrameWidth, FFrameHeight)) {
    // Has to come while FRC is still set and the context current, as the lists are deleted through
    // it.
    DeleteFontLists();
    FreeTextures();
    if (FQuadric) gl::gluDeleteQuadric(FQuadric);
  }
  // These are reset even if the context could not be made current: the names are worthless once it
  // is gone.
  FQuadric = nullptr;
  FFontListsBuilt = false;
  FTextures.clear();
  ReleaseCurrentGLContext();
  FreeGLRenderContext(FRC);
  FRC = nullptr;
}

void TGLCanvas::SetBufferedDisplay(bool Value) {
  FBuffered = Value;
  FLastCanvas = nullptr;  // a new context at the next SetupWindow
  DeleteFontLists();
}

TRect TGLCanvas::SetupWindow(TCanvas* Canvas, TView3DOptions* Options, TColor BackColor, bool Is3D,
                             const TRect& Bounds) {
  // Stays false until the context proves current, so drawing calls do nothing if the set-up fails.
  FDrawing = false;
  // At least one pixel each way, so that empty bounds still give a usable frame size.
  FFrameWidth = std::max(1, Bounds.Width());
  FFrameHeight = std::max(1, Bounds.Height());
  // The context is kept from frame to frame while canvas and options stay the same. The OpenGL
  // state below is set once for each new context.
  if (Canvas != FLastCanvas || Options != FLastOptions || !FRC) {
    FLastCanvas = Canvas;
    FLastOptions = Options;
    FView3DOptions = Options;
    FreeContext();
    FRC = NewGLRenderContext(gcoDoubleBuffer, 24, 0);
    FUnavailableReason = FRC ? QString() : GLUnavailableReason();
    if (FRC && MakeGLContextCurrent(FRC, FFrameWidth, FFrameHeight)) {
      // OutputText3D scales the matrix, which would also scale normals and upset the lighting;
      // this brings them back to unit length.
      gl::glEnable(GL_NORMALIZE);
      gl::glEnable(GL_DEPTH_TEST);
      // Equal depths pass: things drawn in one plane (a flat chart, the legend) show in the
      // order they are drawn, as on the GDI canvas.
      gl::glDepthFunc(GL_LEQUAL);
      gl::glEnable(GL_LINE_STIPPLE);
      gl::glEnable(GL_COLOR_MATERIAL);
      // Lit surfaces take their ambient and diffuse colour from the current colour, so SetColor
      // works with lighting on as well.
      gl::glColorMaterial(GLMaterialFace, GL_AMBIENT_AND_DIFFUSE);
      MaterialGrey(GL_DIFFUSE, GLMaterialDiffuse);
      MaterialGrey(GL_SPECULAR, GLMaterialSpecular);
      MaterialGrey(GL_AMBIENT, GLMaterialAmbient);
      // Pushes filled surfaces slightly back in depth, so outlines drawn in the same plane are not
      // swallowed by them.
      gl::glEnable(GL_POLYGON_OFFSET_FILL);
      gl::glPolygonOffset(0.5, 1.0);
      for (GLenum Cap : {GL_POLYGON_SMOOTH, GL_POINT_SMOOTH, GL_LINE_SMOOTH}) GLSmooth ? gl::glEnable(Cap) : gl::glDisable(Cap);
      gl::glDisable(GL_CULL_FACE);
      gl::glEnable(GL_DITHER);
      gl::glHint(GL_PERSPECTIVE_CORRECTION_HINT, GLPerspectiveHint);
      for (GLenum Hint : {GL_LINE_SMOOTH_HINT, GL_POINT_SMOOTH_HINT, GL_POLYGON_SMOOTH_HINT}) gl::glHint(Hint, GLSmoothHint);
      gl::glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, GLfloat(GLTwoSidedLighting));
      gl::glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, GLfloat(GLLocalViewer));
    }
  }
  FPenX = FPenY = 0;
  FIs3D = Is3D;
  FIsOrthogonal = Is3D && Options && Options->Orthogonal();
  if (FRC) {
    // Made current again for a reused context too, since another canvas may have drawn in the
    // meantime.
    FDrawing = MakeGLContextCurrent(FRC, FFrameWidth, FFrameHeight);
    if (!FDrawing) FUnavailableReason = GLUnavailableReason();
  }
  AttachCanvas(Canvas);
  FBackColor = BackColor;
  return Bounds;
}

// Flat and orthogonal views give 1. In perspective an angle of 25 also gives 1, 50 gives 2, and
// angles below 10 count as 10, giving 0.4.
double TGLCanvas::PerspectiveFactor() const {
  if (!FIs3D || !FView3DOptions || FView3DOptions->Orthogonal()) return 1;
  return std::max(10, FView3DOptions->Perspective()) * 0.04;
}

// Zoom 200 with perspective 50 gives 200 * 2 = 400. The lower limit of 1 on the zoom keeps the
// divisions by this value valid.
double TGLCanvas::ZoomFactor() const {
  return std::max(1, FView3DOptions ? FView3DOptions->Zoom() : 100) * PerspectiveFactor();
}

// Stores the view geometry even outside a frame; OpenGL is touched only while drawing. The
// projection comes first, then the scene, which leaves the modelview matrix selected.
void TGLCanvas::CalcProjection(int MaxDepth, const TRect& Bounds, const TRect& ChartRect) {
  FViewWidth = Bounds.Width();
  FViewHeight = Bounds.Height();
  FCenterX = (ChartRect.Left + ChartRect.Right) / 2;
  FCenterY = (ChartRect.Top + ChartRect.Bottom) / 2;
  FMaxDepth = MaxDepth;
  if (!FDrawing) return;
  SetProjection();
  BeginScene();
}

// A factor of 100 puts the camera 800 units away and 200 puts it at 400, so a larger zoom moves
// the viewer closer.
double TGLCanvas::CameraDistance() const { return 80000 / ZoomFactor(); }

void TGLCanvas::SetProjection() {
  // The far plane lies beyond the camera distance: a flat chart (depth 0) sits that far
  // away and would otherwise be cut off.
  const double Far = (FMaxDepth + 1) * 400.0 + CameraDistance();
  gl::glViewport(0, 0, FViewWidth, FViewHeight);
  gl::glMatrixMode(GL_PROJECTION);
  gl::glLoadIdentity();
  // In the orthogonal box distance does not change size, so the zoom scales the box: zoom 200
  // gives 0.5, half as many units across and everything twice as large.
  double s = 100 / ZoomFactor();
  if (FIs3D && FView3DOptions && !FView3DOptions->Orthogonal()) {
    // In perspective the camera distance already carries the zoom. Here s only stretches the far
    // plane, and the lower limit keeps it from moving nearer.
    s = std::max(s, 1.0);
    gl::gluPerspective(std::max(10, FView3DOptions->Perspective()), double(FViewWidth) / std::max(1, FViewHeight),
                       0.1, Far * s);
  } else {
    // The box spans the viewport around the chart's centre, so that at zoom 100 a chart
    // pixel is a screen pixel where the GDI canvas puts it.
    gl::glOrtho(-FCenterX * s, (FViewWidth - FCenterX) * s, -(FViewHeight - FCenterY) * s, FCenterY * s, 0.1,
                Far * s);
  }
  SetPolygonMode(DrawStyle);
}

void TGLCanvas::SetPolygonMode(TJovCanvasSurfaceStyle Style) {
  if (!FDrawing) return;
  gl::glPolygonMode(GL_FRONT_AND_BACK, Style == tcsWire ? GL_LINE : Style == tcsDot ? GL_POINT : GL_FILL);
}

void TGLCanvas::BeginScene() {
  const TColor C = ColorToRGB(FBackColor);
  gl::glClearColor(GetRValue(C) / 255.f, GetGValue(C) / 255.f, GetBValue(C) / 255.f, 1);
  // Dithering is off during the clear so that the background comes out as one flat colour.
  gl::glDisable(GL_DITHER);
  gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::glEnable(GL_DITHER);
  gl::glMatrixMode(GL_MODELVIEW);
  gl::glLoadIdentity();
  TView3DOptions* O = FView3DOptions;
  // Vertical offsets count downwards and OpenGL's Y points up, hence the minus sign.
  gl::glTranslatef(O ? O->HorizOffset() : 0, O ? -O->VertOffset() : 0, GLfloat(-CameraDistance()));
  gl::glShadeModel(ShadeQuality ? GL_SMOOTH : GL_FLAT);
  // Runs before the rotations. OpenGL transforms a light position by the matrix of the moment, so
  // lights placed here stay fixed to the viewer and do not turn with the chart.
  if (OnInitScene) OnInitScene(this);
  // OpenGL applies the last matrix first: points are centred, turned about Y, raised about X and
  // at last tilted about Z. Changing the order of calls changes the view.
  if (FIs3D && O) {
    gl::glRotatef(O->Tilt(), 0, 0, 1);
    if (!O->Orthogonal()) gl::glRotatef(-O->Elevation(), 1, 0, 0);
    gl::glRotatef(O->Rotation(), 0, 1, 0);
  }
  // Brings the chart's centre to the origin so that rotations turn about it. Y and Z have the
  // opposite sign to X because Vertex3D negates them.
  gl::glTranslatef(GLfloat(-FCenterX + RotationCenter.X), GLfloat(FCenterY + RotationCenter.Y),
               GLfloat(FMaxDepth * 0.5 + RotationCenter.Z));
  // Created on first use and again after FreeContext has cleared it, so it belongs to the present
  // context.
  if (!FQuadric) FQuadric = gl::gluNewQuadric();
  if (FQuadric) gl::gluQuadricNormals(FQuadric, ShadeQuality ? GLU_SMOOTH : GLU_FLAT);
}

// Replaces the scene's matrix with an unrotated one at the distance of zoom 100. The old matrix
// waits on the stack, so each call needs a ResumeProjection in the same frame.
void TGLCanvas::SuspendProjection() {
  if (!FDrawing) return;
  TView3DOptions* O = FView3DOptions;
  gl::glPushMatrix();
  gl::glLoadIdentity();
  gl::glTranslatef(GLfloat((O ? O->HorizOffset() : 0) - FCenterX), GLfloat(FCenterY - (O ? O->VertOffset() : 0)),
               GLfloat(-80000 / (100 * PerspectiveFactor())));
}

void TGLCanvas::ResumeProjection() {
  if (FDrawing) gl::glPopMatrix();
}

void TGLCanvas::ShowBuffer(TCanvas* Destination, TCanvas* Next, const TRect& DestRect) {
  if (FDrawing) {
    gl::glFlush();
    // Read back before the frame ends and kept in FLastFrame, even without a destination canvas.
    FLastFrame = ReadGLContextPixels(FRC);
    if (Destination && !FLastFrame.isNull()) Destination->DrawImage(DestRect.Left, DestRect.Top, FLastFrame);
  }
  // Ends the frame: calls that test FDrawing do nothing until the next SetupWindow.
  FDrawing = false;
  AttachCanvas(Next);
}

void TGLCanvas::RemoveClipping() { UnClipCanvas(FCanvas); }

void TGLCanvas::InvalidatePanel() {
  if (FView3DOptions && FView3DOptions->Owner()) FView3DOptions->Owner()->View3DInvalidate();
}

void TGLCanvas::PushIdentityMatrix() {
  // Must be matched by PopMatrix within the same frame, or the matrix stack loses its balance.
  if (!FDrawing) return;
  gl::glPushMatrix();
  gl::glLoadIdentity();
}

void TGLCanvas::PopMatrix() {
  if (FDrawing) gl::glPopMatrix();
}

// ---- Colours, pens, blending ----

void TGLCanvas::SetColor(TColor Color) {
  const TColor C = ColorToRGB(Color);
  // Bytes become fractions of 255, and the alpha comes from the current blending. The method makes
  // no check itself, so a context must be current.
  const GLfloat V[4] = {GetRValue(C) / 255.f, GetGValue(C) / 255.f, GetBValue(C) / 255.f, GLfloat(GLAlpha)};
  gl::glColor4fv(V);
}

// Expects a visible pen; callers can ask Outlined first, since a clear pen would be stippled here
// like the remaining styles.
void TGLCanvas::ApplyPen() {
  const TPenStyle Style = Pen()->Style();
  if (Style == psSolid) {
    gl::glDisable(GL_LINE_STIPPLE);
  } else {
    gl::glEnable(GL_LINE_STIPPLE);
    // Each bit of the pattern stands for one pixel at factor 1: 0x00FF draws eight and skips
    // eight, 0x5555 draws every other one.
    gl::glLineStipple(1, Style == psDash ? 0x00FF : Style == psDot ? 0x5555 : Style == psDashDot ? 0x55FF : 0x1C47);
  }
  // OpenGL refuses a width of 0, so thinner pens become one pixel wide.
  gl::glLineWidth(GLfloat(std::max(1, Pen()->Width())));
  SetColor(Pen()->Color());
}

bool TGLCanvas::Filled() const { return Brush()->Style() != bsClear; }
bool TGLCanvas::Outlined() const { return Pen()->Style() != psClear; }

// Chart coordinates grow downwards and OpenGL's grow upwards, so Y is negated.
void TGLCanvas::Vertex2D(double X, double Y) { gl::glVertex3f(GLfloat(X), GLfloat(-Y), 0); }
// Depth grows away from the viewer, so Z is negated as well: (10, 20, 5) becomes (10, -20, -5).
void TGLCanvas::Vertex3D(double X, double Y, double Z) { gl::glVertex3f(GLfloat(X), GLfloat(-Y), GLfloat(-Z)); }
// Only Z changes sign here; Y is passed on as given, unlike in Vertex3D.
void TGLCanvas::Normal3D(double X, double Y, double Z) { gl::glNormal3f(GLfloat(X), GLfloat(Y), GLfloat(-Z)); }

TJovBlend* TGLCanvas::BeginBlending(const TRect&, TJovTransparency Transparency) {
  if (FDrawing) {
    gl::glEnable(GL_BLEND);
    gl::glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  // Transparency 30 gives alpha 0.7. It is set outside a frame too and affects colours set from
  // now on.
  GLAlpha = (100 - std::clamp(int(Transparency), 0, 100)) * 0.01;
  // There is no blend object to keep, and EndBlending ignores its argument.
  return nullptr;
}

void TGLCanvas::EndBlending(TJovBlend*) {
  // Returns to fully opaque instead of an earlier value, so blending sections cannot be nested.
  GLAlpha = 1.0;
  if (FDrawing) gl::glDisable(GL_BLEND);
}

// ---- Brush textures ----

void TGLCanvas::BeginBrushTexture() {
  TBitmap* B = Brush()->Bitmap();
  if (!B || B->Empty()) return;
  const GLuint Name = TextureFor(B);
  // Without a texture name the shape is drawn in its plain colour.
  if (!Name) return;
  gl::glEnable(GL_TEXTURE_2D);
  gl::glBindTexture(GL_TEXTURE_2D, Name);
  // Makes spheres, cylinders and other quadrics produce texture coordinates.
  if (FQuadric) gl::gluQuadricTexture(FQuadric, GL_TRUE);
}

void TGLCanvas::EndBrushTexture() {
  // Repeats the test from BeginBrushTexture, so the brush must stay the same between the two
  // calls.
  TBitmap* B = Brush()->Bitmap();
  if (!B || B->Empty()) return;
  if (FQuadric) gl::gluQuadricTexture(FQuadric, GL_FALSE);
  gl::glDisable(GL_TEXTURE_2D);
}

GLuint TGLCanvas::TextureFor(TBitmap* Bitmap) {
  // A brush keeps one bitmap object and copies each picture into it, so the pixels
  // themselves tell textures apart: the same picture shares one, new pixels make another.
  const QImage& Source = std::as_const(*Bitmap).Image();
  // Width, height and format are mixed in because the same bytes can form different pictures, such
  // as 2 x 4 and 4 x 2 pixels.
  const size_t Key = qHashBits(Source.constBits(), size_t(Source.sizeInBytes()),
                               qHash(Source.width()) ^ (qHash(Source.height()) << 1) ^ qHash(int(Source.format())));
  for (const TTexture& T : FTextures)
    if (T.Key == Key) return T.Name;
  // No texture is evicted to make room. Once the limit is reached new pictures get 0, while known
  // ones are still found above.
  if (int(FTextures.size()) >= GLMaxTextures) return 0;
  QImage Pixels = Bitmap->ToImage().convertToFormat(QImage::Format_RGBA8888);
  if (Pixels.isNull()) return 0;
  // A bitmap above the reservation of one texture, or above what the driver takes, is
  // scaled down to fit, keeping its proportions.
  GLint MaxSize = 0;
  // Stays 0 if the driver gives no answer, and the limit below is then skipped.
  gl::glGetIntegerv(GL_MAX_TEXTURE_SIZE, &MaxSize);
  QSize Size = Pixels.size();
  if (qint64(Size.width()) * Size.height() > GLMaxTexturePixels) {
    // The root turns the ratio of areas into a factor per side: four times too many pixels give
    // 0.5. Very thin pictures keep at least one pixel.
    const double f = std::sqrt(double(GLMaxTexturePixels) / (double(Size.width()) * Size.height()));
    Size = QSize(std::max(1, int(Size.width() * f)), std::max(1, int(Size.height() * f)));
  }
  if (MaxSize > 0) Size = Size.boundedTo(QSize(MaxSize, MaxSize));
  if (Size != Pixels.size())
    Pixels = Pixels.scaled(Size, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGBA8888);
  // Opaque, as the brush is.
  for (int y = 0; y < Pixels.height(); ++y) {
    uchar* Row = Pixels.scanLine(y);
    // Alpha is the fourth byte of each RGBA8888 pixel.
    for (int x = 0; x < Pixels.width(); ++x) Row[x * 4 + 3] = 255;
  }
  TTexture T;
  T.Key = Key;
  T.Size = Size;
  gl::glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl::glGenTextures(1, &T.Name);
  gl::glBindTexture(GL_TEXTURE_2D, T.Name);
  // Coordinates beyond 0 to 1 repeat the picture, which tiles it over larger surfaces.
  gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Multiplies the texture by the surface colour, so lighting and the alpha of SetColor still take
  // effect.
  gl::glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // Rows one after the other: the image's lines are 4-byte aligned already at 4 bytes a pixel.
  gl::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Size.width(), Size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               Pixels.constBits());
  FTextures.push_back(T);
  return T.Name;
}

// Needs this canvas' context to be current, as texture names mean nothing in another one.
void TGLCanvas::FreeTextures() {
  for (const TTexture& T : FTextures)
    if (T.Name) gl::glDeleteTextures(1, &T.Name);
  FTextures.clear();
}

QSize TGLCanvas::TextureSize(int Index) const {
  // An index out of range gives an empty size.
  return Index >= 0 && Index < int(FTextures.size()) ? FTextures[Index].Size : QSize();
}

// ---- Lights ----

void SetGLAmbientLight(TGLCanvas* Canvas, int Percent) {
  if (!Canvas || !Canvas->Drawing()) return;
  // Turns off three lights left from before, so SetGLLight has to come after this call.
  for (GLenum Cap : {GL_LIGHTING, GL_LIGHT0, GL_LIGHT1, GL_LIGHT2}) gl::glDisable(Cap);
  // The ambient level is stored as zero but lighting stays off, so shapes show their plain
  // colours. A later SetGLLight switches lighting on and then finds no ambient light.
  if (Percent < 1) {
    const GLfloat None[4] = {0, 0, 0, 1};
    gl::glEnable(GL_LIGHTING);
    gl::glLightModelfv(GL_LIGHT_MODEL_AMBIENT, None);
    gl::glDisable(GL_LIGHTING);
  } else {
    const GLfloat v = GLfloat(Percent * 0.01);
    const GLfloat Level[4] = {v, v, v, 1};
    gl::glEnable(GL_LIGHTING);
    gl::glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Level);
  }
}

void SetGLLight(TGLCanvas* Canvas, GLenum Light, const GLfloat (&Color)[4], double X, double Y, double Z) {
  if (!Canvas || !Canvas->Drawing()) return;
  static constexpr GLfloat Diffuse[4] = {0.9f, 0.9f, 0.9f, 1}, Specular[4] = {0.9f, 0.9f, 0.9f, 1};
  // The signs match Vertex3D, so a light is placed in chart coordinates. The last component 1
  // makes it a point in space rather than a direction.
  const GLfloat Position[4] = {GLfloat(X), GLfloat(-Y), GLfloat(-Z), 1};
  gl::glEnable(GL_LIGHTING);
  gl::glEnable(Light);
  gl::glLightfv(Light, GL_AMBIENT, Color);
  gl::glLightfv(Light, GL_DIFFUSE, Diffuse);
  gl::glLightfv(Light, GL_SPECULAR, Specular);
  gl::glLightfv(Light, GL_POSITION, Position);
  gl::glLighti(Light, GL_SPOT_CUTOFF, GLSpotCutOff);
}

void SetGLShininess(TGLCanvas* Canvas, double Shininess) {
  if (!Canvas || !Canvas->Drawing()) return;
  // Maps 0 to 1 onto OpenGL's range of 0 to 128, so 0.5 gives 64. Values outside are clamped.
  gl::glMateriali(GLMaterialFace, GL_SHININESS, int(std::lround(std::clamp(Shininess, 0.0, 1.0) * 128)));
}

// ---- Text ----

void TGLCanvas::DeleteFontLists() {
  if (!FFontListsBuilt) return;
  // Outside a frame another canvas' context may be current: the lists are this one's.
  if (FRC && (FDrawing || MakeGLContextCurrent(FRC, FFrameWidth, FFrameHeight)))
    gl::glDeleteLists(FFontListBase, GlyphCount);
  // Cleared even if the context was out of reach; the next text output then builds the lists anew.
  FFontListsBuilt = false;
}

void TGLCanvas::CreateFontLists() {
  // A fixed base: with 97 glyphs the lists take the numbers 1000 to 1096 of this context.
  FFontListBase = 1000;
  DeleteFontLists();
  BuildFontLists();
  FFontListsBuilt = true;
}

// Each glyph of the bold glyph font as a display list in em units (one unit per em,
// Y up), ending with the move to the next glyph: filled polygons through the GLU
// tessellator, or outlines; with an extrusion, a back face and the sides as well.
void TGLCanvas::BuildFontLists() {
  QFont Font(MapFontFamily(GLFontName));
  Font.setPixelSize(int(GlyphEm));
  Font.setBold(true);
  const QFontMetricsF Metrics(Font);
  // Null when outlines are wanted or the tessellator could not be made; Face then draws contour
  // lines in both cases.
  GLUtesselator* Tess = FontOutlines ? nullptr : gl::gluNewTess();
  if (Tess) {
    gl::gluTessCallback(Tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&TessBegin));
    gl::gluTessCallback(Tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&TessVertex));
    gl::gluTessCallback(Tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&TessEnd));
    gl::gluTessCallback(Tess, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(&TessCombine));
    // Overlapping contours of one glyph fill as one area, while a contour running the other way
    // cuts a hole.
    gl::gluTessProperty(Tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  }
  const double Depth = std::max(0, GLTextExtrusion);
  std::vector<std::array<GLdouble, 3>> Vertices;
  for (int i = 0; i < GlyphCount; ++i) {
    const QChar C(char16_t(GlyphFirst + i));
    QPainterPath Path;
    Path.addText(0, 0, Font, QString(C));
    const QList<QPolygonF> Contours = Path.toSubpathPolygons();
    // Compiled without being executed, so building the lists draws nothing.
    gl::glNewList(FFontListBase + i, GL_COMPILE);
    auto Face = [&](double Z, bool Back) {
      if (FontOutlines || !Tess) {
        for (const QPolygonF& P : Contours) {
          gl::glBegin(GL_LINE_LOOP);
          for (const QPointF& Q : P) gl::glVertex3f(GLfloat(Q.x() / GlyphEm), GLfloat(-Q.y() / GlyphEm), GLfloat(Z));
          gl::glEnd();
        }
        return;
      }
      Vertices.clear();
      qsizetype Count = 0;
      for (const QPolygonF& P : Contours) Count += P.size();
      // The tessellator keeps pointers into Vertices until the polygon ends. Reserving the full
      // count first prevents push_back from moving the elements under it.
      Vertices.reserve(Count);
      gl::glNormal3f(0, 0, Back ? -1 : 1);
      // Gives the tessellator the facing direction, so the triangles of the back face wind the
      // opposite way.
      gl::gluTessNormal(Tess, 0, 0, Back ? -1 : 1);
      gl::gluTessBeginPolygon(Tess, nullptr);
      for (const QPolygonF& P : Contours) {
        gl::gluTessBeginContour(Tess);
        for (const QPointF& Q : P) {
          Vertices.push_back({Q.x() / GlyphEm, -Q.y() / GlyphEm, Z});
          // The first pointer supplies the coordinates, the second is what TessVertex gets back.
          gl::gluTessVertex(Tess, Vertices.back().data(), Vertices.back().data());
        }
        gl::gluTessEndContour(Tess);
      }
      gl::gluTessEndPolygon(Tess);
    };
    Face(0, false);
    if (Depth > 0) {
      // An extrusion of 6 puts the back face at -6 / 12 = -0.5.
      const double Z = -Depth / GlyphEm;
      Face(Z, true);
      for (const QPolygonF& P : Contours) {
        gl::glBegin(FontOutlines ? GL_LINES : GL_QUAD_STRIP);
        // Runs one step past the last point and wraps to the first, which closes the side wall. An
        // empty contour is skipped before the remainder is taken.
        for (qsizetype k = 0; k <= P.size() && !P.isEmpty(); ++k) {
          const QPointF& Q = P[k % P.size()];
          gl::glVertex3f(GLfloat(Q.x() / GlyphEm), GLfloat(-Q.y() / GlyphEm), 0);
          gl::glVertex3f(GLfloat(Q.x() / GlyphEm), GLfloat(-Q.y() / GlyphEm), GLfloat(Z));
        }
        gl::glEnd();
      }
    }
    // Part of the list, so calling several lists in a row moves each glyph along by the width of
    // the one before.
    gl::glTranslatef(GLfloat(Metrics.horizontalAdvance(C) / GlyphEm), 0, 0);
    gl::glEndList();
    // The finished list holds its own copy of the coordinates, so the extra points can go.
    TessCombined.clear();
  }
  if (Tess) gl::gluDeleteTess(Tess);
}

void TGLCanvas::OutputText3D(int X, int Y, int Z, const QString& Text) {
  if (!FDrawing || Text.isEmpty()) return;
  // Built on first use, when the context is known to be current.
  if (!FFontListsBuilt) CreateFontLists();
  TJovFont* JF = CurrentFont();
  // The attached canvas measures the text, so it needs the same font.
  if (FCanvas) FCanvas->SetFont(Font());
  const QSize Extent = FCanvas ? FCanvas->TextExtent(Text) : QSize();
  int Align = FTextAlign;
  // Without bottom alignment Y is the top of the text and moves down by 70 percent of the height
  // to the baseline: a height of 20 adds 14. Otherwise the bottom flag is taken off to leave the
  // horizontal part for the tests below.
  if (Align < TA_BOTTOM)
    Y += int(std::lround(Extent.height() * 0.7));
  else
    Align -= TA_BOTTOM;
  if (Align == TA_CENTER)
    X -= int(std::lround(Extent.width() * 0.55));
  else if (Align == TA_RIGHT)
    X -= int(Text.size() / 2 + Extent.width());
  // Extruded glyphs are closed bodies, so faces turned away need not be drawn.
  if (GLTextExtrusion > 0) gl::glEnable(GL_CULL_FACE);
  gl::glPushMatrix();
  // Lifts the text two units towards the viewer, so it is not hidden by the surface it lies on.
  gl::glTranslatef(GLfloat(X), GLfloat(-Y), GLfloat(2 - Z));
  if (GLTextRotationX != 0) gl::glRotatef(GLfloat(GLTextRotationX), 1, 0, 0);
  if (GLTextRotationY != 0) gl::glRotatef(GLfloat(GLTextRotationY), 0, 1, 0);
  // Glyphs are one unit per em, so size 8 makes an em 12 units. Z is not scaled, and the extrusion
  // depth does not depend on the font size.
  const GLfloat s = GLfloat(Font()->Size() * 1.5);
  gl::glScalef(s, s, 1);
  Normal3D(0, 0, 1);
  SetColor(JF ? JF->Color() : Font()->Color());
  // Characters outside the glyph range have no list and draw nothing.
  for (const QChar C : Text) {
    const int Code = C.unicode();
    if (Code >= GlyphFirst && Code < GlyphFirst + GlyphCount) gl::glCallList(FFontListBase + Code - GlyphFirst);
  }
  // Also takes back the glyph advances that the lists have added to the matrix.
  gl::glPopMatrix();
  if (GLTextExtrusion > 0) {
    gl::glDisable(GL_CULL_FACE);
    gl::glFrontFace(GL_CCW);
  }
}

void TGLCanvas::OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) {
  if (!FDrawing) return;
  gl::glPushMatrix();
  // Moves to the anchor, rotates in degrees and moves back, so the text turns about (X, Y) and not
  // about the origin. The depth is already in this matrix, so OutputText3D is given Z 0.
  gl::glTranslatef(GLfloat(X), GLfloat(-Y), 0);
  gl::glRotatef(GLfloat(Angle), 0, 0, 1);
  gl::glTranslatef(GLfloat(-X), GLfloat(Y), GLfloat(-Z));
  OutputText3D(X, Y, 0, Text);
  gl::glPopMatrix();
}
