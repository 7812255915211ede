// The line outline page: the red line over its yellow outline.
#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, LineOutlinePageDrawsARedLineOverAYellowOutline) {
  ASSERT_TRUE(Open(QStringLiteral("Line Outline")));
  auto* s = Component<TLineSeries>("Series1");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Line Series with outline");
  EXPECT_EQ(s->Count(), 25);
  EXPECT_EQ(s->LinePen()->Color(), clRed);
  EXPECT_EQ(s->LinePen()->Width(), 2);
  EXPECT_TRUE(s->OutLine()->Visible());
  EXPECT_EQ(s->OutLine()->Color(), clYellow);
  EXPECT_FALSE(s->Pointer()->Visible());
}

// The page is listed under the 5.02 release too; that node opens the same page.
TEST_F(PageTest, LineOutlinePageOpensFromTheReleaseNode) {
  QTreeWidgetItem* release = Find(Main->TreeView2, QStringLiteral("Release 5.02"));
  ASSERT_NE(release, nullptr);
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItemIterator it(release); *it && !node; ++it)
    if ((*it)->text(0) == QLatin1String("Line Outline")) node = *it;
  ASSERT_NE(node, nullptr);
  Main->TreeView2->setCurrentItem(node);
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "TLineOutline");
}

#include <QDialog>
#include <QLineEdit>

#include "JovPenDlg.h"

// The two pen buttons open the pen dialog on the line and on the outline; what the
// dialog changes draws at once, and Cancel puts the pen back.
TEST_F(PageTest, LineOutlinePagePenButtonsEditTheLineAndTheOutline) {
  ASSERT_TRUE(Open(QStringLiteral("Line Outline")));
  auto* s = Component<TLineSeries>("Series1");
  auto* line = Control<TButtonPen>("ButtonPen1");
  auto* outline = Control<TButtonPen>("ButtonPen2");
  EXPECT_EQ(line->text(), "&Line...");
  EXPECT_EQ(outline->text(), "&Outline...");
  EXPECT_EQ(line->Pen(), s->LinePen());
  EXPECT_EQ(outline->Pen(), s->OutLine());
  auto* canvas = dynamic_cast<TJovCanvas3D*>(Page->Chart1->Canvas());
  bool repainted = false;
  int cancelButton = 0;
  ModalDialogHook = [&](QDialog* D) {
    D->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
    auto* p = D->findChild<TPenDialog*>();
    EXPECT_NE(p, nullptr);
    if (!p) return int(QDialog::Rejected);
    p->SEWidth->setFocus();
    p->SEWidth->selectAll();
    QTest::keyClicks(p->SEWidth, QStringLiteral("5"));
    QTest::keyClick(p->SEWidth, Qt::Key_Tab);
    repainted = canvas && canvas->BufferDirty();
    QTest::mouseClick(cancelButton ? static_cast<QWidget*>(p->BCancel) : p->BOk, Qt::LeftButton);
    D->hide();
    return D->result();
  };
  Page->Chart1->Widget()->grab();
  Click(line);
  EXPECT_EQ(s->LinePen()->Width(), 5);
  EXPECT_TRUE(repainted);
  Page->Chart1->Widget()->grab();
  Click(outline);
  EXPECT_EQ(s->OutLine()->Width(), 5);
  cancelButton = 1;
  s->LinePen()->SetWidth(2);
  Click(line);
  EXPECT_EQ(s->LinePen()->Width(), 2);
  ModalDialogHook = nullptr;
}
