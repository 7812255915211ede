// The marks shadow page: size 3 at first; the up-down sets both sizes and the box, the box
// hides the shadow and restores the up-down's size; the swatch picks the colour.
#include <QCheckBox>
#include <QColorDialog>
#include <QSpinBox>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, MarksShadowSizeBoxAndColour) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Border shadow")));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 6);
  TJovShadow* shadow = s->Marks()->Shadow();
  EXPECT_EQ(shadow->HorizSize(), 3);
  EXPECT_EQ(shadow->VertSize(), 3);
  auto* upDown = Control<QSpinBox>("UpDown1");
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(upDown->value(), 3);
  EXPECT_EQ(upDown->maximum(), 20);
  EXPECT_TRUE(box->isChecked());

  upDown->setFocus();
  upDown->selectAll();
  QTest::keyClicks(upDown, QStringLiteral("7"));
  EXPECT_EQ(shadow->HorizSize(), 7);
  EXPECT_EQ(shadow->VertSize(), 7);
  Click(box);
  EXPECT_EQ(shadow->HorizSize(), 0);
  Click(box);
  EXPECT_EQ(shadow->HorizSize(), 7);

  // A size of 0 unchecks the box; checking it with the size still 0 keeps the shadow hidden.
  upDown->setFocus();
  upDown->selectAll();
  QTest::keyClicks(upDown, QStringLiteral("0"));
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(shadow->HorizSize(), 0);
  Click(box);
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(shadow->HorizSize(), 0);

  // The swatch: the colour chosen in the dialog becomes the shadow's; cancelling keeps it.
  auto* swatch = Control<QFrame>("Shape1");
  ModalDialogHook = [](QDialog* Dialog) {
    auto* d = qobject_cast<QColorDialog*>(Dialog);
    if (!d) return int(QDialog::Rejected);
    d->setCurrentColor(QColor(0, 128, 0));
    return int(QDialog::Accepted);
  };
  QTest::mouseClick(swatch, Qt::LeftButton);
  ModalDialogHook = nullptr;
  EXPECT_EQ(shadow->Color(), TColor(0x008000));
  ModalDialogHook = [](QDialog*) { return int(QDialog::Rejected); };
  QTest::mouseClick(swatch, Qt::LeftButton);
  ModalDialogHook = nullptr;
  EXPECT_EQ(shadow->Color(), TColor(0x008000));
}
