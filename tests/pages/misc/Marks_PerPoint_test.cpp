// The per-point marks page: marks 3 and 5 formatted at creation, the up-down names the
// point, "Edit..." edits its item (created on demand) and "Reset" drops every item.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, MarksPerPointFormatsEditAndReset) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Custom per point")));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  ASSERT_GT(s->Count(), 5);
  TMarksItems* items = s->Marks()->Items();
  ASSERT_NE(items->Item(3), nullptr);
  EXPECT_EQ(items->Item(3)->Font()->Size(), 14);
  EXPECT_EQ(items->Item(3)->Color(), clSilver);
  ASSERT_NE(items->Item(5), nullptr);
  EXPECT_EQ(items->Item(5)->Color(), clNavy);
  EXPECT_EQ(items->Item(5)->Font()->Color(), clWhite);
  EXPECT_EQ(items->Item(5)->ShapeStyle(), fosRoundRectangle);
  EXPECT_EQ(items->Item(5)->Transparency(), 60);
  EXPECT_EQ(items->Item(4), nullptr);
  EXPECT_EQ(s->Marks()->Callout()->Distance(), 12);
  EXPECT_EQ(s->Marks()->Callout()->Length(), 19);
  EXPECT_EQ(s->Shadow()->Transparency(), 80);

  auto* upDown = Control<QSpinBox>("UpDown1");
  auto* label = Control<QLabel>("Label2");
  EXPECT_EQ(upDown->maximum(), s->Count() - 1);
  EXPECT_EQ(label->text(), s->GetLabel(0));
  upDown->setFocus();
  QTest::keyClick(upDown, Qt::Key_Up);
  QTest::keyClick(upDown, Qt::Key_Up);
  EXPECT_EQ(label->text(), s->GetLabel(2));

  // The mark drawn for point 3 is painted in silver, its own colour.
  Picture();
  const TSeriesMarkPosition* p3 = s->Marks()->Positions()->Position(3);
  ASSERT_NE(p3, nullptr);
  EXPECT_GT(CountColor(Picture(), p3->Bounds().ToQRect().adjusted(-30, -30, 30, 30), qRgb(192, 192, 192)), 10);

  int dialogs = 0;
  ModalDialogHook = [&dialogs](QDialog* Dialog) {
    ++dialogs;
    Dialog->hide();
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button2"));
  EXPECT_EQ(items->Count(), 0);
  EXPECT_EQ(s->Marks()->Positions()->Count(), 0);
  // After the reset, editing mark 2 makes a fresh default item for it.
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
  ASSERT_NE(items->Item(2), nullptr);
  EXPECT_EQ(items->Item(2)->Color(), clInfoBk);
  EXPECT_EQ(items->Item(3), nullptr);
}
