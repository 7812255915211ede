// Tests of the about box: its captions and texts, the translation hook, the gradient
// it paints, the links handed to the desktop and closing with Escape. Modal runs are
// answered by the modal-dialog hook.
#include "JovAbout.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "Forms.h"
#include "JoCanvas.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "TestUtil.h"

namespace AboutTest {

// Q_INVOKABLE exposes Open to the meta-object system, because QDesktopServices looks the handler
// up by the string "Open" and passes it one QUrl.
class TUrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> Urls;
  Q_INVOKABLE void Open(const QUrl& Url) { Urls << Url; }
};

// Holds copies read while the dialog is up, so the expectations can run after ShowAboutForm has
// returned without touching the form.
struct TSeen {
  QString Title, Version, Copy, Www, Hint;
  QSize Size;
  bool DefaultClose = false;
  int Translated = 0;
};
// RecordTranslation receives nothing but the widget, so it finds the current record through this
// pointer, which is null outside RunAbout.
TSeen* GSeen = nullptr;

void RecordTranslation(QWidget* W) {
  if (GSeen && qobject_cast<TJovAboutForm*>(W)) ++GSeen->Translated;
}

// Shows the box once with both hooks in place and returns what they saw. The modal hook captures
// the local s by reference, so it has to be cleared before the function returns.
TSeen RunAbout(const QString& Caption, const QString& Version) {
  TSeen s;
  GSeen = &s;
  const TTranslationHookProc savedHook = TranslationHook;
  TranslationHook = &RecordTranslation;
  ModalDialogHook = [&s](QDialog* D) {
    auto* f = qobject_cast<TJovAboutForm*>(D);
    // Another kind of dialog is turned away and leaves the record empty, so the expectations fail
    // instead of a null form being read.
    if (!f) return int(QDialog::Rejected);
    s.Title = f->windowTitle();
    s.Version = f->LabelVersion->text();
    s.Copy = f->LabelCopy->text();
    s.Www = f->Labelwww->text();
    s.Hint = f->Labelwww->toolTip();
    s.Size = f->size();
    s.DefaultClose = f->BClose->isDefault();
    return int(QDialog::Accepted);
  };
  ShowAboutForm(Caption, Version);
  ModalDialogHook = nullptr;
  TranslationHook = savedHook;
  GSeen = nullptr;
  return s;
}

TEST(JovAbout, EmptyCaptionKeepsTheProductCaption) {
  const TSeen s = RunAbout(QString(), QString());
  EXPECT_EQ(s.Title, QStringLiteral("About Plotvane Qen v6.0"));
  EXPECT_EQ(s.Version, QStringLiteral("Plotvane Qen v6.0"));
  EXPECT_EQ(s.Copy, MsgLegalNotice);
  EXPECT_EQ(s.Hint, QStringLiteral("Visit our Web site !"));
  EXPECT_FALSE(s.Www.isEmpty());
  EXPECT_EQ(s.Size, QSize(362, 175));
  EXPECT_TRUE(s.DefaultClose);
  EXPECT_EQ(s.Translated, 1);
}

TEST(JovAbout, GivenCaptionAndVersionReplaceThem) {
  const TSeen s = RunAbout(QStringLiteral("My Chart"), QStringLiteral("Build 7"));
  EXPECT_EQ(s.Title, QStringLiteral("My Chart"));
  EXPECT_EQ(s.Version, QStringLiteral("Build 7"));
}

TEST(JovAbout, FormTextsPaintAndLinks) {
  TJovAboutForm f;
  EXPECT_EQ(f.Label1->text(), QStringLiteral("All Rights Reserved."));
  // The notice says it once: the copyright line above it does not repeat it.
  int times = 0;
  // Label1 already supplies one match, so the sum stays 1 only while no other label holds the
  // words.
  for (const QLabel* l : f.findChildren<QLabel*>()) times += l->text().count(QStringLiteral("Rights Reserved"));
  EXPECT_EQ(times, 1);
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Quorin Software"));
  EXPECT_EQ(f.BClose->text(), QStringLiteral("Close"));
  EXPECT_EQ(f.Labelwww->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(f.Labelwww->font().underline());
  EXPECT_TRUE(f.Label2->font().bold());

  // gdFromTopLeft puts the end colour ($808080) in the top-left corner and the start
  // colour ($E0E0E0) in the bottom-right one.
  const QImage img = f.grab().toImage();
  // The form is 362 x 175, so both samples lie one pixel inside their corners, and the tolerance
  // of 4 covers the small step the gradient has made there.
  const QColor tl = img.pixelColor(1, 1), br = img.pixelColor(360, 173);
  EXPECT_NEAR(tl.red(), 0x80, 4);
  EXPECT_NEAR(br.red(), 0xE0, 4);
  EXPECT_EQ(tl.red(), tl.blue());

  // Catching both schemes keeps the clicks from opening a browser. The handlers are unset before
  // the ASSERT, which would leave the test early on failure.
  TUrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
  QTest::mouseClick(f.Labelwww, Qt::LeftButton);
  QTest::mouseClick(f.Label2, Qt::LeftButton);
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  ASSERT_EQ(catcher.Urls.size(), 2);
  EXPECT_EQ(catcher.Urls[0], catcher.Urls[1]);
  // The label may show its address without a scheme; fromUserInput supplies one, so the hosts can
  // be compared.
  EXPECT_EQ(catcher.Urls[0].host(), QUrl::fromUserInput(f.Labelwww->text()).host());
  EXPECT_FALSE(ShellOpen(nullptr, QString()));
}

TEST(JovAbout, EscapeClosesWithOk) {
  TJovAboutForm f;
  f.show();
  // QDialog itself answers Escape with a rejection, so Accepted shows that the form handles the
  // key.
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), int(QDialog::Accepted));
}

}  // namespace AboutTest

#include "JovAbout_test.moc"
