// Closing a form with a value half typed: the edit keeps the focus while the form goes.
#pragma once

#include "EditorTest.h"

// Types Text into Edit in its active window, all selected first, and leaves the edit
// focused: a value half typed.
inline void TypeHalfway(QLineEdit* Edit, const QString& Text) {
  QWidget* window = Edit->window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  Edit->setFocus();
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  ASSERT_TRUE(Edit->hasFocus());
}

// Frees Form (clearing the pointer) and expects the published properties of Object as
// they were, and no message shown meanwhile.
template <class F>
void ExpectFreedQuietly(F*& Form, const QObject* Object) {
  const QStringList before = PublishedSnapshot(Object);
  MessageAnswer messages;
  Form->Free();
  Form = nullptr;
  EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join(' ').toStdString();
  EXPECT_EQ(PublishedSnapshot(Object), before);
}
