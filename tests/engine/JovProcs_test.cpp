#include "JovProcs.h"

#include <QWidget>
#include <gtest/gtest.h>

static QWidget* gTranslated = nullptr;
static void RecordTranslation(QWidget* w) { gTranslated = w; }

TEST(JovProcs, ApplyTranslationHookCallsInstalledHookOnly) {
  QWidget w;
  gTranslated = nullptr;
  ApplyTranslationHook(&w);  // no hook: nothing happens
  EXPECT_EQ(gTranslated, nullptr);
  TranslationHook = &RecordTranslation;
  ApplyTranslationHook(&w);
  EXPECT_EQ(gTranslated, &w);
  TranslationHook = nullptr;
}
