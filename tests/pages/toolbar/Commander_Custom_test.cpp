// The custom buttons page: a commander of Rotate, a separator and 3D only, and the page's
// own cog button at 100 that opens the commander's configuration dialog.
#include <QLabel>

#include "JovCommander.h"
#include "JovCommanderEditor.h"
#include "JovSelectList.h"
#include "PageTest.h"

TEST_F(PageTest, CustomButtonsPageBuildsOnlyTheChosenButtonsAndItsOwn) {
  ASSERT_TRUE(Open(QStringLiteral("Custom buttons")));
  auto* bar = Control<TJovCommander>("JovCommander1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->parentWidget(), Page->Panel1);
  EXPECT_EQ(bar->Panel(), Page->Chart1);
  // Rotate at 4, a separator at 33, 3D at 33 + 6 = 39; nothing else of the standard bar.
  ASSERT_NE(bar->ButtonRotate(), nullptr);
  ASSERT_NE(bar->Button3D(), nullptr);
  EXPECT_EQ(bar->ButtonRotate()->geometry(), QRect(4, 4, 25, 25));
  EXPECT_EQ(bar->Controls().at(1)->x(), 33);
  EXPECT_EQ(bar->Button3D()->geometry(), QRect(39, 4, 25, 25));
  for (void* absent : {(void*)bar->ButtonNormal(), (void*)bar->ButtonMove(), (void*)bar->ButtonZoom(),
                       (void*)bar->ButtonDepth(), (void*)bar->ButtonEdit(), (void*)bar->ButtonPrint(),
                       (void*)bar->ButtonCopy(), (void*)bar->ButtonSave(), (void*)bar->Label()})
    EXPECT_EQ(absent, nullptr);
  // The page's own button, added when shown: the fourth control, at 100.
  ASSERT_EQ(bar->Controls().size(), 4);
  auto* custom = qobject_cast<TJovSpeedButton*>(bar->Controls().at(3));
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->geometry(), QRect(100, 4, 25, 25));
  EXPECT_EQ(custom->Hint(), "Customize");
  EXPECT_EQ(custom->GroupIndex(), 0);
  EXPECT_TRUE(custom->isVisible());
  EXPECT_TRUE(custom->isEnabled());
  // Its picture is the hidden button's, two images side by side.
  auto* source = Control<TJovSpeedButton>("SpeedButton1");
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isHidden());
  EXPECT_FALSE(source->Glyph().isNull());
  EXPECT_EQ(custom->Glyph(), source->Glyph());
  EXPECT_EQ(custom->NumGlyphs(), 2);
  EXPECT_EQ(custom->GlyphImage().size(), QSize(16, 16));
  // The cog: the centre is white, a tooth at the top is drawn.
  const QImage up = custom->GlyphImage();
  EXPECT_EQ(up.pixelColor(8, 8), QColor(Qt::white));
  EXPECT_GT(up.pixelColor(8, 1).alpha(), 200);
  EXPECT_EQ(up.pixelColor(0, 0).alpha(), 0);
}

TEST_F(PageTest, CustomButtonsPageCogOpensTheConfigurationAndOkAppliesIt) {
  ASSERT_TRUE(Open(QStringLiteral("Custom buttons")));
  auto* bar = Control<TJovCommander>("JovCommander1");
  auto* custom = qobject_cast<TJovSpeedButton*>(bar->Controls().value(3));
  ASSERT_NE(custom, nullptr);
  int seen = 0;
  QStringList listed;
  ModalDialogHook = [&](QDialog* Dialog) {
    ++seen;
    Dialog->show();
    auto* e = Dialog->findChild<TCommanderEditor*>();
    if (e && e->SelectList) {
      EXPECT_EQ(e->Commander(), bar);
      for (int i = 0; i < e->SelectList->ToList->count(); ++i) listed << e->SelectList->ToList->item(i)->text();
      // The 3D button goes to the hidden list.
      e->SelectList->ToList->setCurrentRow(2);
      Click(e->SelectList->BLeftOne);
      Click(e->Button1);
    }
    const int result = Dialog->result();
    Dialog->hide();
    return result;
  };
  Click(custom);
  ModalDialogHook = nullptr;
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(listed, (QStringList{"Rotate", "Separator", "3D", "Customize"}));
  EXPECT_TRUE(bar->Button3D()->isHidden());
  EXPECT_FALSE(bar->ButtonRotate()->isHidden());
}
