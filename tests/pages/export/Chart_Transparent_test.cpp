// The transparent metafile page: "Copy" puts the pie on the clipboard as a metafile
// without a background (emf2svg-conv reads it; where the chart is not drawn it is
// transparent) and gives the chart its colour and bevel back.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "Clipbrd.h"
#include "ExportPageTest.h"
#include "Metafile.h"
#include "Series.h"

namespace {

class ChartTransparentPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("Metafile WMF"),
                                  QStringLiteral("Transparent Background")})));
    ASSERT_NE(Page, nullptr);
  }
  // The clipboard's metafile drawn over a transparent picture.
  static QImage ClipboardMetafile() {
    TPicture picture;
    picture.Assign(Clipboard());
    EXPECT_TRUE(qobject_cast<TMetafile*>(picture.Graphic()));
    return picture.Empty() ? QImage() : picture.Graphic()->ToImage().convertToFormat(QImage::Format_ARGB32);
  }
};

TEST_F(ChartTransparentPage, ShowsAPieSeenFromAbove) {
  TView3DOptions* v = Page->Chart1->View3DOptions();
  EXPECT_EQ(v->Elevation(), 315);
  EXPECT_EQ(v->Rotation(), 360);
  EXPECT_EQ(v->Perspective(), 0);
  EXPECT_FALSE(v->Orthogonal());
  auto* pie = Component<TPieSeries>("Series1");
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->Count(), 9);
  EXPECT_TRUE(pie->Marks()->Visible());
  EXPECT_EQ(pie->Shadow()->Color(), TColor(10526880));
}

TEST_F(ChartTransparentPage, CopyLeavesOutTheBackgroundAndRestoresTheChart) {
  // A plain copy, with the chart's background.
  Page->Chart1->CopyToClipboardMetafile(true);
  const QImage opaque = ClipboardMetafile();
  ASSERT_FALSE(opaque.isNull());
  const auto transparent = [](const QImage& I) {
    int n = 0;
    for (int y = 0; y < I.height(); ++y)
      for (int x = 0; x < I.width(); ++x) n += qAlpha(I.pixel(x, y)) == 0;
    return n;
  };

  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Copy");
  ClickAnswering(button, QString());
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  EXPECT_EQ(Page->Chart1->Color(), clBtnFace);
  EXPECT_EQ(Page->Chart1->BevelOuter(), bvRaised);
  const QImage clear = ClipboardMetafile();
  ASSERT_FALSE(clear.isNull());
  // Nothing of the background is left: at least as much is see-through as before.
  EXPECT_GE(transparent(clear), transparent(opaque));
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(data && data->hasFormat(QStringLiteral("image/x-emf")));
  const QString emf = Temp(QStringLiteral("pie.emf")), svg = Temp(QStringLiteral("pie.svg"));
  ASSERT_TRUE(WriteTestFile(emf, data->data(QStringLiteral("image/x-emf"))));
  EXPECT_EQ(ExportTest::RunTool(QStringLiteral("emf2svg-conv"), {QStringLiteral("-i"), emf, QStringLiteral("-o"), svg}).ExitCode, 0);
  EXPECT_TRUE(ExportTest::FileBytes(svg).contains("<svg"));
}

}  // namespace
