// The "Other" legend page: the three slices below 10 grouped, their legend at its
// place, the dotted connector that goes with it, and the legend editor on it.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "JovEdiLege.h"
#include "JovPenDlg.h"
#include "PageTest.h"
#include "Series.h"

namespace {

// Navy pixels on the connector's vertical run, 10 pixels left of the chart's legend.
int ConnectorPixels(TChart* Chart, TPieSeries* S) {
  // The grab paints the chart first, so the legend rectangles read next belong to the picture
  // being scanned.
  const QImage img = Chart->Widget()->grab().toImage();
  const TRect main = Chart->Legend()->ShapeRect();
  const TRect sub = S->OtherSlice()->Legend()->ShapeRect();
  // Either legend may be the higher one, so the ends are sorted: with main.Bottom 100 and sub.Top
  // 150 the rows run from 96 to 154.
  const int y0 = std::min(main.Bottom - 4, sub.Top + 4), y1 = std::max(main.Bottom - 4, sub.Top + 4);
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = main.Left - 12; x <= main.Left - 8; ++x) {
      // QImage::pixel needs a point inside the image, so places beyond an edge are skipped.
      if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
      const QRgb c = img.pixel(x, y);
      // Navy is 0, 0, 128; the ranges leave room for small differences in colour.
      if (qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) > 90 && qBlue(c) < 170) ++n;
    }
  return n;
}

}  // namespace

TEST_F(PageTest, PieOtherLegendGroupsTheSmallSlicesAndShowsTheirLegend) {
  ASSERT_TRUE(Open(QStringLiteral("Other Legend"), Main->TreeView1));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  const double values[] = {134, 65, 23, 12, 9, 6, 3};
  ASSERT_EQ(s->Count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s->YValues()->GetValue(i), values[i]);
    EXPECT_FALSE(s->GetLabel(i).isEmpty());
  }
  EXPECT_EQ(s->OtherSlice()->Style(), poBelowValue);
  EXPECT_EQ(s->OtherSlice()->Value(), 10);
  TChartLegend* legend = s->OtherSlice()->Legend();
  EXPECT_TRUE(legend->Visible());
  EXPECT_TRUE(legend->CustomPosition());
  Page->Chart1->Widget()->grab();
  EXPECT_EQ(legend->Left(), 340);
  EXPECT_EQ(legend->Top(), 150);
  // The limit itself is not grouped: 9, 6 and 3 at indexes 4 to 6 are, while 12 stays a slice of
  // its own.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s->IsGroupedSlice(i), values[i] < 10) << i;
  EXPECT_TRUE(s->HasOther());

  // The line is dotted, so a count above 6 is enough and no full run is asked for.
  EXPECT_GT(ConnectorPixels(Page->Chart1, s), 6);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "&Show \"Other\" legend");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_FALSE(legend->Visible());
  // Zero also shows that nothing else in the strip is navy, so the counts before and after come
  // from the connector.
  EXPECT_EQ(ConnectorPixels(Page->Chart1, s), 0);
  Click(box);
  EXPECT_TRUE(legend->Visible());
  EXPECT_GT(ConnectorPixels(Page->Chart1, s), 6);
}

TEST_F(PageTest, PieOtherLegendEditButtonEditsTheOtherLegend) {
  ASSERT_TRUE(Open(QStringLiteral("Other Legend")));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit Legend...");
  // A QPointer turns null by itself when its object is deleted, which lets the test see that the
  // editor was freed.
  QPointer<TFormJovLegend> editor;
  ModalDialogHook = [&](QDialog* D) {
    D->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
    editor = D->findChild<TFormJovLegend*>();
    EXPECT_NE(editor, nullptr);
    if (editor) {
      EXPECT_EQ(FormTag(editor), s->OtherSlice()->Legend());
      EXPECT_TRUE(editor->CBShow->isChecked());
      // Aims near the left end, at the check mark, since the middle of a wide check box can lie
      // outside the part that reacts to clicks.
      QTest::mouseClick(editor->CBShow, Qt::LeftButton, {}, QPoint(8, editor->CBShow->height() / 2));
    }
    D->hide();
    return int(QDialog::Accepted);
  };
  Click(button);
  // The lambda refers to this test's local variables and must not outlive them.
  ModalDialogHook = nullptr;
  EXPECT_TRUE(editor.isNull());  // freed after the run
  EXPECT_FALSE(s->OtherSlice()->Legend()->Visible());
  // The edit must reach the other legend alone, so the chart's own one is still shown.
  EXPECT_TRUE(Page->Chart1->Legend()->Visible());
}
