// The brush styles page: twelve pattern buttons in one group that may be all up; a
// click puts the button's pattern into the bars' brush, which fills the bars with it.
#include <QPushButton>
#include <QToolButton>

#include "CanvasPixels.h"
#include "JovBrushDlg.h"
#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, BrushStylesButtonsFillTheBars) {
  ASSERT_TRUE(Open(QStringLiteral("Brush Styles")));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 8);
  EXPECT_EQ(s->BarPen()->Width(), 2);
  EXPECT_TRUE(s->BarBrush()->HasNonEmptyImage());
  EXPECT_EQ(s->BarBrush()->Image()->Width(), 16);
  QList<QToolButton*> buttons;
  for (int i = 1; i <= 12; ++i) {
    auto* b = Control<QToolButton>(QStringLiteral("SpeedButton%1").arg(i).toLatin1().constData());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_EQ(b->isChecked(), i == 4);
    buttons << b;
  }
  for (int i : {0, 6, 11}) {
    SCOPED_TRACE(i);
    Click(buttons[i]);
    EXPECT_TRUE(buttons[i]->isChecked());
    for (int j = 0; j < 12; ++j)
      if (j != i) EXPECT_FALSE(buttons[j]->isChecked());
    TBitmap pattern;
    LoadBrushPattern(i, &pattern);
    EXPECT_EQ(s->BarBrush()->Image()->Bitmap()->ToImage().convertToFormat(QImage::Format_RGB32),
              pattern.ToImage().convertToFormat(QImage::Format_RGB32));
  }
  // The button that is down goes up on a click.
  Click(buttons[11]);
  EXPECT_FALSE(buttons[11]->isChecked());

  int dialogs = 0;
  ModalDialogHook = [&](QDialog*) {
    ++dialogs;
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
}
