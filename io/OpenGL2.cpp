// The OpenGL entry-point loader and the context operations on Qt (see OpenGL2.h).
#include "OpenGL2.h"

#include <dlfcn.h>
#include <link.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace OpenGL2 {
// OpenGL2_Procs.h is a list of macro calls, included again under other definitions to clear and to
// resolve the same pointers. An entry added there takes part in all three uses.
#define JOV_GL_PROC(R, N, A) N##_proc N = nullptr;
#define JOV_GLU_PROC JOV_GL_PROC
#include "OpenGL2_Procs.h"
#undef JOV_GL_PROC
#undef JOV_GLU_PROC
// The extension pointers share the one type TGLExtensionProc, whatever the real signature of the
// function.
#define JOV_DEFINE_EXTENSION(N) TGLExtensionProc N = nullptr;
JOV_GL_EXTENSION_PROCS(JOV_DEFINE_EXTENSION)
#undef JOV_DEFINE_EXTENSION
}  // namespace OpenGL2

// LoadGLLibraryPair leaves both handles set or both null, never one of them.
void* GLLibrary = nullptr;
void* GLULibrary = nullptr;
// Filled from the first context's strings; until then they are false.
bool GLVersion10 = false, GLVersion11 = false, GLVersion12 = false, GLUVersion11 = false, GLUVersion12 = false;
// True until a context's version strings have been read, and again after UnloadGLLibraries.
bool GLFirstContext = true;

namespace {

struct TExtensionFlag {
  const char* Name;
  // Chooses the string that is searched for the name: GLU's extension list or GL's own.
  bool GLU;
  bool Present;
};

// HasGLExtension answers from this table alone, so a name not listed here is reported absent even
// if the driver has it.
TExtensionFlag ExtensionFlags[] = {
    {"GL_EXT_abgr", false, false},
    {"GL_EXT_bgra", false, false},
    {"GL_EXT_packed_pixels", false, false},
    {"GL_EXT_paletted_texture", false, false},
    {"GL_EXT_vertex_array", false, false},
    {"GL_SGI_compiled_vertex_array", false, false},
    {"GL_SGI_cull_vertex", false, false},
    {"GL_SGI_index_array_formats", false, false},
    {"GL_SGI_index_func", false, false},
    {"GL_SGI_index_material", false, false},
    {"GL_SGI_index_texture", false, false},
    {"GL_WIN_swap_hint", false, false},
    {"GL_EXT_blend_color", false, false},
    {"GL_EXT_blend_logic_op", false, false},
    {"GL_EXT_blend_minmax", false, false},
    {"GL_EXT_blend_subtract", false, false},
    {"GL_EXT_convolution", false, false},
    {"GL_EXT_copy_texture", false, false},
    {"GL_EXT_histogram", false, false},
    {"GL_EXT_polygon_offset", false, false},
    {"GL_EXT_subtexture", false, false},
    {"GL_EXT_texture", false, false},
    {"GL_EXT_texture_object", false, false},
    {"GL_EXT_texture3D", false, false},
    {"GL_EXT_cmyka", false, false},
    {"GL_EXT_rescale_normal", false, false},
    {"GL_SGI_color_matrix", false, false},
    {"GL_SGI_texture_color_table", false, false},
    {"GL_SGI_color_table", false, false},
    {"GL_EXT_clip_volume_hint", false, false},
    {"GL_EXT_misc_attribute", false, false},
    {"GL_EXT_scene_marker", false, false},
    {"GL_EXT_shared_texture_palette", false, false},
    {"GLU_EXT_TEXTURE", true, false},
    {"GLU_EXT_object_space_tess", true, false},
    {"GLU_EXT_nurbs_tessellator", true, false},
};

// The reason of the latest failure; a successful load or a new context empties it.
QString UnavailableReason;
quint64 LastContextSerial = 0;  // the context the extension entry points were resolved for
// Counts up from 1, so 0 can stand for no context. A number is not used again, whereas the address
// of a freed context could be.
quint64 NextContextSerial = 1;

// Called when the libraries are let go of, so a later call through a stale pointer is not
// possible: the pointers are null again.
void ClearEntryPoints() {
#define JOV_GL_PROC(R, N, A) OpenGL2::N = nullptr;
#define JOV_GLU_PROC JOV_GL_PROC
#include "OpenGL2_Procs.h"
#undef JOV_GL_PROC
#undef JOV_GLU_PROC
#define JOV_CLEAR_EXTENSION(N) OpenGL2::N = nullptr;
  JOV_GL_EXTENSION_PROCS(JOV_CLEAR_EXTENSION)
#undef JOV_CLEAR_EXTENSION
}

void ResolveEntryPoints() {
// A name the library lacks gives a null pointer and no error here; GLEntryPointsReady later tests
// the ones that are needed.
#define JOV_GL_PROC(R, N, A) OpenGL2::N = reinterpret_cast<OpenGL2::N##_proc>(dlsym(GLLibrary, #N));
// The one place where the two macros differ: GLU names are looked up in the GLU library.
#define JOV_GLU_PROC(R, N, A) OpenGL2::N = reinterpret_cast<OpenGL2::N##_proc>(dlsym(GLULibrary, #N));
#include "OpenGL2_Procs.h"
#undef JOV_GL_PROC
#undef JOV_GLU_PROC
}

void ResolveExtensionEntryPoints(QOpenGLContext* Context) {
// The context is asked rather than the library, because extension addresses may differ from one
// context to another. It has to be current.
#define JOV_RESOLVE_EXTENSION(N) \
  OpenGL2::N = reinterpret_cast<OpenGL2::TGLExtensionProc>(Context->getProcAddress(#N));
  JOV_GL_EXTENSION_PROCS(JOV_RESOLVE_EXTENSION)
#undef JOV_RESOLVE_EXTENSION
}

void ClearFlags() {
  GLVersion10 = GLVersion11 = GLVersion12 = GLUVersion11 = GLUVersion12 = false;
  for (TExtensionFlag& F : ExtensionFlags) F.Present = false;
}

// The driver Mesa opened for the first context stays mapped for the process, as the
// libraries do: no reload for a later context, and leak reports at exit can still name
// the driver's own allocations.
void KeepDriverMapped() {
  dl_iterate_phdr(
      [](dl_phdr_info* Info, size_t, void*) {
        // The main program is listed with an empty name, which the test below passes over.
        const QByteArray Name(Info->dlpi_name);
        // RTLD_NOLOAD opens nothing new; it raises the use count of a driver already mapped. The
        // handle is dropped, so that count is not lowered again.
        if (Name.contains("/dri/") && Name.endsWith("_dri.so")) dlopen(Info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
        // Zero lets the walk go on to the next object.
        return 0;
      },
      nullptr);
}

QByteArray GLText(const GLubyte* Text) {
  // glGetString returns null on an error; an empty array lets the parsing go on and find nothing.
  return Text ? QByteArray(reinterpret_cast<const char*>(Text)) : QByteArray();
}

}  // namespace

struct TGLRenderContext {
  // Members are destroyed in reverse order, so the frame and the surface go before the context
  // they depend on.
  std::unique_ptr<QOpenGLContext> Context;
  std::unique_ptr<QOffscreenSurface> Surface;
  // What is drawn goes here; the surface only serves to make the context current. Null until
  // MakeGLContextCurrent first gives a size.
  std::unique_ptr<QOpenGLFramebufferObject> Frame;
  quint64 Serial = 0;
};

bool HasGLExtension(const char* Name) {
  for (const TExtensionFlag& F : ExtensionFlags)
    if (qstrcmp(F.Name, Name) == 0) return F.Present;
  // Before the first context has been made the listed names give false as well.
  return false;
}

int GLExtensionFlagCount() { return int(std::size(ExtensionFlags)); }

const char* GLExtensionFlagName(int Index) {
  // Meant for walking the table with GLExtensionFlagCount: an index outside 0 to count - 1 gives
  // null instead of reading past it.
  return Index >= 0 && Index < GLExtensionFlagCount() ? ExtensionFlags[Index].Name : nullptr;
}

// Reads the first number and the one after its dot: "4.5.2 X" gives 4 and 5, the rest is ignored.
bool ParseGLVersion(const QByteArray& Text, int& Major, int& Minor) {
  Major = Minor = 0;
  qsizetype i = 0;
  const qsizetype n = Text.size();
  auto Digit = [&](qsizetype k) { return k < n && Text[k] >= '0' && Text[k] <= '9'; };
  // A vendor word before the number ("OpenGL ES 2.0", "Mesa 1.3") is skipped.
  while (i < n && !Digit(i)) ++i;
  // A text without digits returns false with both numbers left at 0.
  if (!Digit(i)) return false;
  auto Number = [&](int& Value) {
    long long v = 0;
    while (Digit(i)) {
      // Further digits are passed over once v has reached 1000000, so it stays below 10000000 and
      // fits an int however long the number.
      if (v < 1000000) v = v * 10 + (Text[i] - '0');
      ++i;
    }
    Value = int(v);
  };
  Number(Major);
  // Without a dot Minor stays 0, so "2" reads as 2.0.
  if (i < n && Text[i] == '.') {
    ++i;
    Number(Minor);
  }
  return true;
}

void ReadGLImplementationInfo(const QByteArray& Version, const QByteArray& Extensions,
                              const QByteArray& GLUVersion, const QByteArray& GLUExtensions) {
  ClearFlags();
  int Major = 0, Minor = 0;
  // The result can be ignored: a text without a number leaves 0 and 0, and the flags below come
  // out false.
  ParseGLVersion(Version, Major, Minor);
  // A later version holds the earlier ones: 2.0 or 4.5 is also 1.1 and 1.2.
  GLVersion10 = Major >= 1;
  GLVersion11 = Major > 1 || (Major == 1 && Minor >= 1);
  // 1.1 fails here, 1.2 passes on Minor, and 2.0 passes on Major although its Minor is 0.
  GLVersion12 = Major > 1 || (Major == 1 && Minor >= 2);
  // Empty when GLU gave no version; its flags then stay false from ClearFlags. Major and Minor are
  // reused, as ParseGLVersion resets them.
  if (!GLUVersion.isEmpty()) {
    ParseGLVersion(GLUVersion, Major, Minor);
    GLUVersion11 = Major > 1 || (Major == 1 && Minor >= 1);
    GLUVersion12 = Major > 1 || (Major == 1 && Minor >= 2);
  }
  for (TExtensionFlag& F : ExtensionFlags) F.Present = (F.GLU ? GLUExtensions : Extensions).contains(F.Name);
}

bool LoadGLLibraryPair(const char* GLName, const char* GLUName) {
  // Drops the pointers of an earlier pair first, so entry points from two different pairs are
  // never mixed.
  UnloadGLLibraries();
  // RTLD_NOW binds the symbols at once, so a library that cannot be completed fails here and not
  // in the middle of a drawing.
  GLLibrary = dlopen(GLName, RTLD_NOW | RTLD_LOCAL);
  GLULibrary = dlopen(GLUName, RTLD_NOW | RTLD_LOCAL);
  if (GLLibrary && GLULibrary) {
    ResolveEntryPoints();
    UnavailableReason.clear();
    return true;
  }
  // Gives the most recent failure, so when both libraries are missing the text is about GLU.
  const char* Error = dlerror();
  UnavailableReason = QStringLiteral("OpenGL libraries not found (%1, %2)%3")
                          .arg(QString::fromLatin1(GLName), QString::fromLatin1(GLUName),
                               Error ? QStringLiteral(": ") + QString::fromLocal8Bit(Error) : QString());
  // The half that opened is let go of (it stays mapped, see UnloadGLLibraries).
  GLLibrary = GLULibrary = nullptr;
  return false;
}

bool LoadGLLibraries() {
  // Repeated calls cost nothing once a pair is loaded; the entry points are then resolved already.
  if (GLLibrary && GLULibrary) return true;
  // If both pairs fail, the reason that remains names the second one.
  return LoadGLLibraryPair("libGL.so.1", "libGLU.so.1") || LoadGLLibraryPair("libGL.so", "libGLU.so");
}

void UnloadGLLibraries() {
  // The libraries stay mapped: Mesa keeps state and exit handlers in them for the process
  // (as the original left them loaded where freeing was unsafe); a later load opens them
  // again and finds the same code.
  GLLibrary = GLULibrary = nullptr;
  // The pointers go with the handles, so GLEntryPointsReady is false until the next load.
  ClearEntryPoints();
  // Makes the next MakeGLContextCurrent resolve the extension pointers again, since they were just
  // cleared.
  LastContextSerial = 0;
  // The next new context reads the version and extension strings afresh.
  GLFirstContext = true;
}

bool GLEntryPointsReady() {
  namespace gl = OpenGL2;
  // The functions that must exist before a context is made; one that is called unconditionally
  // elsewhere belongs in this list. gluGetString is not in it, hence the null tests where it is
  // used.
  const void* Used[] = {
      reinterpret_cast<void*>(gl::glBegin),          reinterpret_cast<void*>(gl::glBindTexture),
      reinterpret_cast<void*>(gl::glBlendFunc),      reinterpret_cast<void*>(gl::glCallList),
      reinterpret_cast<void*>(gl::glClear),          reinterpret_cast<void*>(gl::glClearColor),
      reinterpret_cast<void*>(gl::glColor4fv),       reinterpret_cast<void*>(gl::glColorMaterial),
      reinterpret_cast<void*>(gl::glDeleteLists),    reinterpret_cast<void*>(gl::glDeleteTextures),
      reinterpret_cast<void*>(gl::glDepthFunc),      reinterpret_cast<void*>(gl::glDisable),
      reinterpret_cast<void*>(gl::glEnable),         reinterpret_cast<void*>(gl::glEnd),
      reinterpret_cast<void*>(gl::glEndList),        reinterpret_cast<void*>(gl::glFinish),
      reinterpret_cast<void*>(gl::glFlush),          reinterpret_cast<void*>(gl::glFrontFace),
      reinterpret_cast<void*>(gl::glGenLists),       reinterpret_cast<void*>(gl::glGenTextures),
      reinterpret_cast<void*>(gl::glGetIntegerv),    reinterpret_cast<void*>(gl::glGetString),
      reinterpret_cast<void*>(gl::glHint),           reinterpret_cast<void*>(gl::glLightModelf),
      reinterpret_cast<void*>(gl::glLightModelfv),   reinterpret_cast<void*>(gl::glLightfv),
      reinterpret_cast<void*>(gl::glLighti),         reinterpret_cast<void*>(gl::glLineStipple),
      reinterpret_cast<void*>(gl::glLineWidth),      reinterpret_cast<void*>(gl::glLoadIdentity),
      reinterpret_cast<void*>(gl::glMaterialfv),     reinterpret_cast<void*>(gl::glMateriali),
      reinterpret_cast<void*>(gl::glMatrixMode),     reinterpret_cast<void*>(gl::glNewList),
      reinterpret_cast<void*>(gl::glNormal3f),       reinterpret_cast<void*>(gl::glOrtho),
      reinterpret_cast<void*>(gl::glPixelStorei),    reinterpret_cast<void*>(gl::glPolygonMode),
      reinterpret_cast<void*>(gl::glPolygonOffset),  reinterpret_cast<void*>(gl::glPopMatrix),
      reinterpret_cast<void*>(gl::glPushMatrix),     reinterpret_cast<void*>(gl::glRotatef),
      reinterpret_cast<void*>(gl::glScalef),         reinterpret_cast<void*>(gl::glShadeModel),
      reinterpret_cast<void*>(gl::glTexCoord2f),     reinterpret_cast<void*>(gl::glTexEnvi),
      reinterpret_cast<void*>(gl::glTexImage2D),     reinterpret_cast<void*>(gl::glTexParameteri),
      reinterpret_cast<void*>(gl::glTranslated),     reinterpret_cast<void*>(gl::glTranslatef),
      reinterpret_cast<void*>(gl::glVertex2f),       reinterpret_cast<void*>(gl::glVertex3f),
      reinterpret_cast<void*>(gl::glVertex3dv),      reinterpret_cast<void*>(gl::glViewport),
      reinterpret_cast<void*>(gl::gluCylinder),      reinterpret_cast<void*>(gl::gluDeleteQuadric),
      reinterpret_cast<void*>(gl::gluDisk),          reinterpret_cast<void*>(gl::gluNewQuadric),
      reinterpret_cast<void*>(gl::gluPerspective),   reinterpret_cast<void*>(gl::gluQuadricDrawStyle),
      reinterpret_cast<void*>(gl::gluQuadricNormals), reinterpret_cast<void*>(gl::gluQuadricOrientation),
      reinterpret_cast<void*>(gl::gluQuadricTexture), reinterpret_cast<void*>(gl::gluSphere),
      reinterpret_cast<void*>(gl::gluNewTess),       reinterpret_cast<void*>(gl::gluDeleteTess),
      reinterpret_cast<void*>(gl::gluTessCallback),  reinterpret_cast<void*>(gl::gluTessProperty),
      reinterpret_cast<void*>(gl::gluTessBeginPolygon), reinterpret_cast<void*>(gl::gluTessEndPolygon),
      reinterpret_cast<void*>(gl::gluTessBeginContour), reinterpret_cast<void*>(gl::gluTessEndContour),
      reinterpret_cast<void*>(gl::gluTessVertex),    reinterpret_cast<void*>(gl::gluTessNormal),
  };
  for (const void* P : Used)
    if (!P) return false;
  return true;
}

// Returns a context that is not current and has no frame yet, owned by the caller until
// FreeGLRenderContext. On failure it returns null and leaves the reason for GLUnavailableReason.
TGLRenderContext* NewGLRenderContext(TGLContextOptions Options, int ColorBits, int StencilBits) {
  if (!LoadGLLibraries()) return nullptr;
  if (!GLEntryPointsReady()) {
    UnavailableReason = QStringLiteral("The OpenGL library lacks entry points the canvas needs");
    return nullptr;
  }
  // Qt's OpenGL classes need a QGuiApplication; the cast gives null both for a console application
  // and for none at all.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    UnavailableReason = QStringLiteral("OpenGL needs a GUI application");
    return nullptr;
  }
  QSurfaceFormat Format;
  Format.setRenderableType(QSurfaceFormat::OpenGL);
  // Entry points such as glBegin and glNewList do not exist in a core profile.
  Format.setProfile(QSurfaceFormat::CompatibilityProfile);
  Format.setDepthBufferSize(24);
  Format.setStencilBufferSize(StencilBits);
  // 32 or 24 colour bits ask for 8 per channel, 16 or 15 for 5, and 8 for 4.
  const int Channel = ColorBits >= 24 ? 8 : ColorBits >= 15 ? 5 : 4;
  Format.setRedBufferSize(Channel);
  Format.setGreenBufferSize(Channel);
  Format.setBlueBufferSize(Channel);
  Format.setSwapBehavior(Options & gcoDoubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
  Format.setStereo(Options & gcoStereo);

  // Held by a unique pointer so that each early return below frees what was made up to that point.
  auto RC = std::make_unique<TGLRenderContext>();
  RC->Context = std::make_unique<QOpenGLContext>();
  RC->Context->setFormat(Format);
  if (!RC->Context->create()) {
    UnavailableReason = QStringLiteral("No OpenGL context can be made on the \"%1\" display")
                            .arg(QGuiApplication::platformName());
    return nullptr;
  }
  // The requested format is a wish; Qt may deliver something else, so the result is checked.
  if (RC->Context->isOpenGLES()) {
    UnavailableReason = QStringLiteral("The display offers OpenGL ES only, not desktop OpenGL");
    return nullptr;
  }
  RC->Surface = std::make_unique<QOffscreenSurface>();
  // Takes the format the context really got, not the one asked for, because the two must match for
  // makeCurrent.
  RC->Surface->setFormat(RC->Context->format());
  RC->Surface->create();
  if (!RC->Surface->isValid() || !RC->Context->makeCurrent(RC->Surface.get())) {
    UnavailableReason = QStringLiteral("No OpenGL surface can be made on the \"%1\" display")
                            .arg(QGuiApplication::platformName());
    return nullptr;
  }
  // Given only after the context has proved it can be made current.
  RC->Serial = NextContextSerial++;
  if (GLFirstContext) {
    namespace gl = OpenGL2;
    // glGetString answers for the current context, so this has to stand between makeCurrent and
    // doneCurrent. Later contexts do not repeat it.
    ReadGLImplementationInfo(GLText(gl::glGetString(GL_VERSION)), GLText(gl::glGetString(GL_EXTENSIONS)),
                             gl::gluGetString ? GLText(gl::gluGetString(GLU_VERSION)) : QByteArray(),
                             gl::gluGetString ? GLText(gl::gluGetString(GLU_EXTENSIONS)) : QByteArray());
    GLFirstContext = false;
    // Creating the context is what loads the driver, so it can be found among the mapped objects
    // only now.
    KeepDriverMapped();
  }
  RC->Context->doneCurrent();
  UnavailableReason.clear();
  return RC.release();
}

// Has to come before drawing: it makes the context current, gives it a frame of the asked size,
// and brings the extension pointers into line with it.
bool MakeGLContextCurrent(TGLRenderContext* RC, int Width, int Height) {
  if (!RC || !RC->Context->makeCurrent(RC->Surface.get())) return false;
  // A panel of no width or height still gets a frame of 1 by 1, as an empty one cannot be made.
  Width = std::max(1, Width);
  Height = std::max(1, Height);
  // The frame is kept while the size stays the same and made anew when either side changes.
  if (!RC->Frame || RC->Frame->width() != Width || RC->Frame->height() != Height) {
    // Freed before the new one is made, so two large frames are not held at once; the context is
    // current here, as freeing needs.
    RC->Frame.reset();
    RC->Frame = std::make_unique<QOpenGLFramebufferObject>(Width, Height, QOpenGLFramebufferObject::Depth);
    if (!RC->Frame->isValid()) {
      // Dropped so that the next call tries again. The context stays current although false is
      // returned.
      RC->Frame.reset();
      UnavailableReason = QStringLiteral("No OpenGL frame of %1 x %2 can be made").arg(Width).arg(Height);
      return false;
    }
  }
  // Bound on each call, so that drawing goes to the frame and not to the offscreen surface.
  RC->Frame->bind();
  // Skipped while the same context is used again; switching between contexts 1 and 2 resolves the
  // pointers at each switch.
  if (RC->Serial != LastContextSerial) {
    ResolveExtensionEntryPoints(RC->Context.get());
    LastContextSerial = RC->Serial;
  }
  return true;
}

void ReleaseCurrentGLContext() {
  // Releases whichever context is current on this thread, whether or not it was made here.
  if (QOpenGLContext* C = QOpenGLContext::currentContext()) C->doneCurrent();
}

void FreeGLRenderContext(TGLRenderContext* RC) {
  if (!RC) return;
  // The frame's objects belong to the context: freed while it is current.
  if (RC->Frame && RC->Context->makeCurrent(RC->Surface.get())) {
    RC->Frame.reset();
    RC->Context->doneCurrent();
  }
  // Does nothing after the block above; it matters when the context could not be made current.
  RC->Frame.reset();
  delete RC;
}

QImage ReadGLContextPixels(TGLRenderContext* RC) {
  if (!RC || !RC->Frame) return QImage();
  // The context must be current for the reading. Conversion to RGB32 drops the alpha channel, so
  // the image is opaque.
  return RC->Frame->toImage().convertToFormat(QImage::Format_RGB32);
}

// A changed serial tells a caller that objects such as lists or textures belong to another
// context; 0 matches none.
quint64 GLContextSerial(TGLRenderContext* RC) { return RC ? RC->Serial : 0; }

QString GLUnavailableReason() { return UnavailableReason; }

void InitializeOpenGL2() {
#if defined(__i386__) || defined(__x86_64__)
  // Every floating-point exception masked, extended precision, round to nearest: a
  // division by zero or an overflow anywhere yields an infinity or a NaN.
  fpu_control_t Word = 0x133F;
  // Applies to the x87 unit of the calling thread; SSE arithmetic has a control register of its
  // own, which this leaves alone.
  _FPU_SETCW(Word);
#endif
}

// Clears the handles and pointers; the libraries themselves stay mapped until the process ends.
void FinalizeOpenGL2() { UnloadGLLibraries(); }
