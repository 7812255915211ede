// Tests of the colour dialog: the starting colour and the custom colours reach the
// dialog, and after OK the chosen colour and every custom colour come back as lines.
#include "Dialogs.h"

#include <gtest/gtest.h>

#include <QColorDialog>

#include "Forms.h"
#include "TestUtil.h"

namespace {
struct HookGuard {
  ~HookGuard() { ModalDialogHook = nullptr; }
};
}  // namespace

TEST(DialogsTest, ColorDialogCustomColoursRoundTrip) {
  HookGuard guard;
  TColorDialog d(nullptr);
  d.SetColor(clNavy);
  d.CustomColors()->SetText(QStringLiteral("ColorA=0000FF\nColorB=FF0000\nColorD=zz\n"));
  QColor start;
  QList<QColor> given;
  ModalDialogHook = [&](QDialog* D) {
    auto* cd = qobject_cast<QColorDialog*>(D);
    if (!cd) return int(QDialog::Rejected);
    start = cd->currentColor();
    for (int i = 0; i < 4; ++i) given << QColorDialog::customColor(i);
    cd->setCurrentColor(QColor(0, 255, 0));
    QColorDialog::setCustomColor(2, QColor(0x12, 0x34, 0x56));
    return int(QDialog::Accepted);
  };
  ASSERT_TRUE(d.Execute());
  EXPECT_EQ(start, QColor(0, 0, 128));
  EXPECT_EQ(given, QList<QColor>({QColor(255, 0, 0), QColor(0, 0, 255), Qt::white, Qt::white}));
  EXPECT_EQ(d.Color(), clLime);
  ASSERT_EQ(d.CustomColors()->Count(), 16);
  EXPECT_EQ(d.CustomColors()->Strings(0), QStringLiteral("ColorA=0000FF"));
  EXPECT_EQ(d.CustomColors()->Values(QStringLiteral("ColorC")), QStringLiteral("563412"));
  EXPECT_EQ(d.CustomColors()->Values(QStringLiteral("ColorD")), QStringLiteral("FFFFFF"));
  EXPECT_EQ(d.CustomColors()->Values(QStringLiteral("ColorP")), QStringLiteral("FFFFFF"));
}

TEST(DialogsTest, CancelledColorDialogChangesNothing) {
  HookGuard guard;
  TColorDialog d(nullptr);
  d.SetColor(clBtnFace);
  d.CustomColors()->SetText(QStringLiteral("ColorA=123456\n"));
  QColor start;
  ModalDialogHook = [&](QDialog* D) {
    auto* cd = qobject_cast<QColorDialog*>(D);
    start = cd->currentColor();
    cd->setCurrentColor(Qt::red);
    return int(QDialog::Rejected);
  };
  EXPECT_FALSE(d.Execute());
  EXPECT_EQ(start, ColorToQColor(ColorToRGB(clBtnFace))) << "a system colour starts as its RGB";
  EXPECT_EQ(d.Color(), clBtnFace);
  EXPECT_EQ(d.CustomColors()->Text(), QStringLiteral("ColorA=123456\n"));
}
