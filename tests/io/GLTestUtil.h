// What the OpenGL tests share: the skip where no context can be made (no display, no
// driver), with the reason the loader gives.
#pragma once

#include <gtest/gtest.h>

#include "OpenGL2.h"
#include "TestUtil.h"

namespace GLTest {

// The reason no context can be made here, empty when one can (asked once per run).
inline const QString& NoContextReason() {
  static const QString Reason = [] {
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");  // llvmpipe: the same pixels on every machine
    TGLRenderContext* RC = NewGLRenderContext(gcoDoubleBuffer, 24, 0);
    const QString Why = RC ? QString() : (GLUnavailableReason().isEmpty() ? QStringLiteral("no context") : GLUnavailableReason());
    FreeGLRenderContext(RC);
    return Why;
  }();
  return Reason;
}

}  // namespace GLTest

#define SKIP_WITHOUT_GL_CONTEXT()                                                                     \
  do {                                                                                                \
    if (!GLTest::NoContextReason().isEmpty())                                                         \
      GTEST_SKIP() << "no OpenGL context here (" << GLTest::NoContextReason().toStdString() << ")"; \
  } while (0)
