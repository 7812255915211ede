// The panel shadow page: a gray 6 by 6 shadow along the panel's right and bottom sides;
// the box hides and shows it; the shadow editor edits the chart's shadow.
#include <QCheckBox>
#include <QPushButton>

#include "JovShadowEditor.h"
#include "MiscPageTest.h"

TEST_F(MiscPageTest, ChartShadowPageShowsHidesAndEditsTheShadow) {
  struct {
    QTreeWidget* Tree;
    const char* Branch;
  } const nodes[] = {{Main->TreeView2, "Chart Panel"}, {Main->TreeView1, "Chart"}};
  for (const auto& n : nodes) {
    ASSERT_TRUE(OpenUnder(QString::fromLatin1(n.Branch), QStringLiteral("Shadow"), n.Tree));
    EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TChartShadow"));
  }
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Chart Panel Shadow");
  EXPECT_EQ(chart->Shadow()->HorizSize(), 6);
  EXPECT_EQ(chart->Shadow()->VertSize(), 6);
  EXPECT_EQ(chart->Shadow()->Color(), clGray);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "&Show shadow");
  EXPECT_TRUE(box->isChecked());

  // Gray pixels in the last 6 columns, half way down, and in the last 6 rows.
  auto grayAtEdges = [&] {
    const QImage img = Picture().convertToFormat(QImage::Format_RGB32);
    const QRgb gray = qRgb(128, 128, 128);
    int n = 0;
    for (int d = 3; d <= 5; ++d) {
      n += img.pixel(img.width() - d, img.height() / 2) == gray;
      n += img.pixel(img.width() / 2, img.height() - d) == gray;
    }
    return n;
  };
  EXPECT_EQ(grayAtEdges(), 6);
  Click(box);
  EXPECT_EQ(chart->Shadow()->HorizSize(), 0);
  EXPECT_EQ(chart->Shadow()->VertSize(), 0);
  EXPECT_EQ(grayAtEdges(), 0);
  Click(box);
  EXPECT_EQ(chart->Shadow()->VertSize(), 6);
  EXPECT_EQ(grayAtEdges(), 6);

  auto* edit = Control<QPushButton>("Button1");
  EXPECT_EQ(edit->text(), "&Edit Shadow...");
  TJovShadow* edited = nullptr;
  ModalDialogHook = [&](QDialog* D) {
    D->show();  // the editor takes its shadow when shown
    auto* e = qobject_cast<TJovShadowEditor*>(D);
    if (!e) e = D->findChild<TJovShadowEditor*>();
    if (e) edited = e->Shadow();
    D->hide();
    return int(QDialog::Rejected);
  };
  Click(edit);
  ModalDialogHook = nullptr;
  EXPECT_EQ(edited, chart->Shadow());
}
