// The OpenGL entry-point loader: libGL and libGLU opened at run time, every GL 1.1 and
// GLU 1.2 entry point resolved by name into a variable of the same name (namespace
// OpenGL2, so that the system header's declarations stay apart), the implementation's
// version and extension strings read with the first context, and the four context
// operations made on Qt: a compatibility-profile QOpenGLContext on an offscreen surface
// drawing into a framebuffer object, in place of a window's pixel format.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace OpenGL2 {

#define JOV_GL_PROC(R, N, A) \
  using N##_proc = R(GLAPIENTRY*) A; \
  extern N##_proc N;
#define JOV_GLU_PROC JOV_GL_PROC
#include "OpenGL2_Procs.h"
#undef JOV_GL_PROC
#undef JOV_GLU_PROC

// The extension entry points, resolved through the current context. Nothing calls them.
using TGLExtensionProc = void (*)();
#define JOV_GL_EXTENSION_PROCS(X)                                                                         \
  X(glArrayElementEXT) X(glDrawArraysEXT) X(glVertexPointerEXT) X(glNormalPointerEXT) X(glColorPointerEXT) \
  X(glIndexPointerEXT) X(glTexCoordPointerEXT) X(glEdgeFlagPointerEXT) X(glGetPointervEXT)                 \
  X(glArrayElementArrayEXT) X(glAddSwapHintRectWIN) X(glColorTableEXT) X(glColorSubTableEXT)               \
  X(glGetColorTableEXT) X(glGetColorTableParameterivEXT) X(glGetColorTableParameterfvEXT)                  \
  X(glLockArraysEXT) X(glUnlockArraysEXT) X(glCopyTexImage1DEXT) X(glCopyTexSubImage1DEXT)                 \
  X(glCopyTexImage2DEXT) X(glCopyTexSubImage2DEXT) X(glCopyTexSubImage3DEXT) X(glCullParameterfvEXT)       \
  X(glCullParameterdvEXT) X(glIndexFuncEXT) X(glIndexMaterialEXT) X(glPolygonOffsetEXT)                    \
  X(glTexSubImage1DEXT) X(glTexSubImage2DEXT) X(glTexSubImage3DEXT) X(glGenTexturesEXT)                    \
  X(glDeleteTexturesEXT) X(glBindTextureEXT) X(glPrioritizeTexturesEXT) X(glAreTexturesResidentEXT)        \
  X(glIsTextureEXT) X(gluNurbsCallbackDataEXT) X(gluNewNurbsTessellatorEXT) X(gluDeleteNurbsTessellatorEXT)
#define JOV_DECLARE_EXTENSION(N) extern TGLExtensionProc N;
JOV_GL_EXTENSION_PROCS(JOV_DECLARE_EXTENSION)
#undef JOV_DECLARE_EXTENSION

}  // namespace OpenGL2

// Module handles of the loaded libraries; null when not loaded.
extern void* GLLibrary;
extern void* GLULibrary;

// Version flags, read with the first context of a load.
extern bool GLVersion10, GLVersion11, GLVersion12, GLUVersion11, GLUVersion12;
// The next context created reads the implementation information.
extern bool GLFirstContext;

// The extension flags: a name is present when it occurs anywhere in the extension string.
bool HasGLExtension(const char* Name);
// The names whose flags are kept (33 of GL, then 3 of GLU).
int GLExtensionFlagCount();
const char* GLExtensionFlagName(int Index);

enum TGLContextOption : int { gcoDoubleBuffer = 1, gcoGDI = 2, gcoStereo = 4 };
using TGLContextOptions = int;

// A rendering context: the Qt context, its offscreen surface and the framebuffer object
// the frame is drawn into.
struct TGLRenderContext;

// True when both libraries are loaded (at once when they already are).
bool LoadGLLibraries();
bool LoadGLLibraryPair(const char* GLName, const char* GLUName);
// Frees both libraries and resets every entry point, flag and the first-context mark.
void UnloadGLLibraries();

// A new context (or nullptr when none can be made: no library, no GUI application, no
// driver or display); GLUnavailableReason then says why.
TGLRenderContext* NewGLRenderContext(TGLContextOptions Options, int ColorBits, int StencilBits);
// Makes RC current with a frame of Width x Height (the frame is made anew when the size
// changes) and refreshes the extension entry points for a context other than the last one.
bool MakeGLContextCurrent(TGLRenderContext* RC, int Width, int Height);
void ReleaseCurrentGLContext();
void FreeGLRenderContext(TGLRenderContext* RC);
// The frame of RC as drawn so far (top row first), RGB32; a null image without a frame.
QImage ReadGLContextPixels(TGLRenderContext* RC);
// The context's own serial number: a context made later never has the number of one
// made before, even at the same address.
quint64 GLContextSerial(TGLRenderContext* RC);

// Why the last load or context creation failed; empty after a success.
QString GLUnavailableReason();
// Every entry point the OpenGL canvas calls is resolved.
bool GLEntryPointsReady();

// Reads a version text as "major.minor..." with anything after the minor's digits (a
// release, a profile, a vendor text) ignored; leading text before the number is skipped.
// False (and 0, 0) when it holds no number.
bool ParseGLVersion(const QByteArray& Text, int& Major, int& Minor);
// Sets the version and extension flags from the implementation's strings.
void ReadGLImplementationInfo(const QByteArray& Version, const QByteArray& Extensions,
                              const QByteArray& GLUVersion, const QByteArray& GLUExtensions);

void InitializeOpenGL2();
void FinalizeOpenGL2();
