/*
 * Exercises the OpenGL loading layer from plain text parsing up to drawing in a live context.
 * Version texts become numbers, then flags, and extension lists become lookups. After that the
 * library pair is loaded and freed, and a frame is cleared and read back. Flags, library handles
 * and entry points are globals shared by the tests, so the order of loading, unloading and reading
 * matters within each test that touches them.
 */
#include "OpenGL2.h"

#include <gtest/gtest.h>

#include "GLTestUtil.h"

namespace {

struct TVersionCase {
  const char* Text;
  bool Parsed;
  int Major, Minor;
};

// The first number in the text counts: "OpenGL ES 3.2 Mesa 22.3.6" gives 3 and 2, not 22 and 3. A
// lone "3" gets minor 0.
TEST(OpenGL2Version, ReadsPlainAndVendorVersionTexts) {
  const TVersionCase Cases[] = {
      {"1.1.0", true, 1, 1},
      {"1.2.1", true, 1, 2},
      {"1.1", true, 1, 1},
      {"2.0", true, 2, 0},
      {"4.5 (Compatibility Profile) Mesa 22.3.6", true, 4, 5},
      {"3.1 Mesa 22.3.6", true, 3, 1},
      {"OpenGL ES 3.2 Mesa 22.3.6", true, 3, 2},
      {"12.34", true, 12, 34},
      {"3", true, 3, 0},
      {"", false, 0, 0},
      {"no number", false, 0, 0},
  };
  for (const TVersionCase& C : Cases) {
    // Starting at -1 shows that a failed parse writes zeros itself: for "" the expected 0 and 0
    // cannot be left over.
    int Major = -1, Minor = -1;
    EXPECT_EQ(ParseGLVersion(C.Text, Major, Minor), C.Parsed) << C.Text;
    EXPECT_EQ(Major, C.Major) << C.Text;
    EXPECT_EQ(Minor, C.Minor) << C.Text;
  }
}

struct TFlagCase {
  const char* GL;
  const char* GLU;
  bool V10, V11, V12, U11, U12;
};

TEST(OpenGL2Version, SetsTheVersionFlags) {
  const TFlagCase Cases[] = {
      {"1.1.0", "1.2.2", true, true, false, true, true},
      {"1.2.1", "1.3", true, true, true, true, true},
      {"1.1", "1.1", true, true, false, true, false},
      {"1.0", "", true, false, false, false, false},
      // A later version holds the earlier ones.
      {"2.0", "Mesa 1.3", true, true, true, true, true},
      {"4.5 (Compatibility Profile) Mesa 22.3.6", "1.3", true, true, true, true, true},
      {"", "", false, false, false, false, false},
  };
  for (const TFlagCase& C : Cases) {
    // Each call must replace all five flags. The last row passes empty texts right after a 4.5 row
    // and expects every flag false.
    ReadGLImplementationInfo(C.GL, "", C.GLU, "");
    EXPECT_EQ(GLVersion10, C.V10) << C.GL;
    EXPECT_EQ(GLVersion11, C.V11) << C.GL;
    EXPECT_EQ(GLVersion12, C.V12) << C.GL;
    EXPECT_EQ(GLUVersion11, C.U11) << C.GLU;
    EXPECT_EQ(GLUVersion12, C.U12) << C.GLU;
  }
}

TEST(OpenGL2Extensions, AreFoundAsSubstringsOfTheirOwnList) {
  ReadGLImplementationInfo("1.2", "GL_ARB_multitexture GL_EXT_texture3D GL_EXT_bgra", "1.3", "GLU_EXT_object_space_tess");
  EXPECT_TRUE(HasGLExtension("GL_EXT_texture3D"));
  EXPECT_TRUE(HasGLExtension("GL_EXT_texture"));  // a prefix of the listed name
  EXPECT_TRUE(HasGLExtension("GL_EXT_bgra"));
  EXPECT_FALSE(HasGLExtension("GL_EXT_abgr"));
  EXPECT_TRUE(HasGLExtension("GLU_EXT_object_space_tess"));
  EXPECT_FALSE(HasGLExtension("GLU_EXT_nurbs_tessellator"));
  EXPECT_FALSE(HasGLExtension("GL_ARB_multitexture"));  // not a kept flag
  // The two lists above name four extensions, so 36 is not the number found in them.
  EXPECT_EQ(GLExtensionFlagCount(), 36);
  // A GLU name in the GL list does not count.
  ReadGLImplementationInfo("1.2", "GLU_EXT_TEXTURE", "1.3", "");
  EXPECT_FALSE(HasGLExtension("GLU_EXT_TEXTURE"));
}

TEST(OpenGL2Load, LoadsOnceAndUnloadsEverything) {
  ASSERT_TRUE(LoadGLLibraries()) << GLUnavailableReason();
  // Kept to show that a second load leaves the same handles in place.
  void* const GL = GLLibrary;
  void* const GLU = GLULibrary;
  EXPECT_NE(OpenGL2::glBegin, nullptr);
  EXPECT_NE(OpenGL2::gluSphere, nullptr);
  EXPECT_TRUE(GLEntryPointsReady());
  EXPECT_TRUE(LoadGLLibraries());
  EXPECT_EQ(GLLibrary, GL);
  EXPECT_EQ(GLULibrary, GLU);

  // Set to false by hand, so that the true expected below can only come from unloading.
  GLFirstContext = false;
  UnloadGLLibraries();
  EXPECT_EQ(GLLibrary, nullptr);
  EXPECT_EQ(GLULibrary, nullptr);
  EXPECT_EQ(OpenGL2::glBegin, nullptr);
  EXPECT_EQ(OpenGL2::gluSphere, nullptr);
  EXPECT_FALSE(GLEntryPointsReady());
  EXPECT_TRUE(GLFirstContext);
  EXPECT_TRUE(LoadGLLibraries());
}

TEST(OpenGL2Load, AHalfPairIsFreedAndReported) {
  // The pair is all or nothing: when the second library fails, the first handle and the entry
  // points must be null too.
  EXPECT_FALSE(LoadGLLibraryPair("libGL.so.1", "libNoSuchGLU.so.1"));
  EXPECT_EQ(GLLibrary, nullptr);
  EXPECT_EQ(GLULibrary, nullptr);
  EXPECT_EQ(OpenGL2::glBegin, nullptr);
  EXPECT_TRUE(GLUnavailableReason().contains("libNoSuchGLU.so.1")) << GLUnavailableReason();
  EXPECT_TRUE(LoadGLLibraries());
}

TEST(OpenGL2Context, TheFirstContextReadsTheImplementation) {
  SKIP_WITHOUT_GL_CONTEXT();
  // Unloading makes the next context count as the first, and the empty texts clear the flags, so
  // the flags checked below come from the new context.
  UnloadGLLibraries();
  ReadGLImplementationInfo("", "", "", "");
  TGLRenderContext* RC = NewGLRenderContext(gcoDoubleBuffer, 24, 0);
  ASSERT_NE(RC, nullptr) << GLUnavailableReason();
  EXPECT_FALSE(GLFirstContext);
  EXPECT_TRUE(GLVersion10 && GLVersion11 && GLVersion12);  // Mesa gives 3.x or 4.x
  EXPECT_TRUE(GLUVersion11 && GLUVersion12);

  // A frame of the asked size, cleared to the colour given.
  ASSERT_TRUE(MakeGLContextCurrent(RC, 20, 10));
  OpenGL2::glClearColor(0, 0, 1, 1);
  OpenGL2::glClear(GL_COLOR_BUFFER_BIT);
  OpenGL2::glFinish();
  const QImage Frame = ReadGLContextPixels(RC);
  ASSERT_EQ(Frame.size(), QSize(20, 10));
  // The mask drops alpha, leaving pure blue, 0x0000FF. The opposite corners (0, 0) and (19, 9)
  // show that the clear reached the whole 20 by 10 frame.
  EXPECT_EQ(Frame.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(Frame.pixel(19, 9) & 0xFFFFFF, 0x0000FFu);

  // A second context is another one; the information is not read again.
  GLVersion12 = false;
  TGLRenderContext* RC2 = NewGLRenderContext(gcoDoubleBuffer, 24, 0);
  ASSERT_NE(RC2, nullptr);
  // The flag was cleared by hand; reading the implementation again would have set it, as it did
  // for the first context.
  EXPECT_FALSE(GLVersion12);
  EXPECT_NE(GLContextSerial(RC2), GLContextSerial(RC));
  // Neither context may still be current when it is freed.
  ReleaseCurrentGLContext();
  FreeGLRenderContext(RC2);
  FreeGLRenderContext(RC);
}

// What is passed is a null context: it cannot be made current, its picture is null, and freeing it
// simply returns.
TEST(OpenGL2Context, NothingIsMadeWithoutTheLibraries) {
  EXPECT_FALSE(MakeGLContextCurrent(nullptr, 10, 10));
  EXPECT_TRUE(ReadGLContextPixels(nullptr).isNull());
  FreeGLRenderContext(nullptr);
}

}  // namespace
