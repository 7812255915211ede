// The VML canvas: the elements it writes, and whole chart pages checked by xmllint.
#include "JovVMLCanvas.h"

#include <gtest/gtest.h>

#include "DocumentTestUtil.h"

using namespace ExportTest;

namespace {

// Lines is another name for the output of the base fixture. Body skips the three lines written
// before any drawing, the last of which opens the group, so Body().value(0) is the first element
// drawn. value gives an empty string past the end, so a missing element fails the comparison
// without a crash.
struct TVmlFixture : TDocumentCanvasFixture<TVMLCanvas, QStringList> {
  QStringList& Lines = Output;
  QStringList Body() const { return Lines.mid(3); }
};

}  // namespace

TEST_F(TVmlFixture, GroupColoursLinesAndRectangles) {
  EXPECT_EQ(Lines[2], QStringLiteral("<v:group style=\"width:400;height:250\" coordsize=\"400,250\" coordorigin=\"0,0\">"));
  // The quotes belong to the value, and the number has no leading zeros: black is "#0", not
  // "#000000". Red comes first, so RGB(255, 128, 0) gives FF8000.
  EXPECT_EQ(TVMLCanvas::ColorValue(clBlack), QStringLiteral("\"#0\""));
  EXPECT_EQ(TVMLCanvas::ColorValue(clRed), QStringLiteral("\"#FF0000\""));
  EXPECT_EQ(TVMLCanvas::ColorValue(RGB(255, 128, 0)), QStringLiteral("\"#FF8000\""));
  C->Pen()->SetWidth(3);
  C->DrawLine(1, 2, 3, 4);
  EXPECT_EQ(Body().value(0),
            QStringLiteral("<v:line from=\"1,2\" to=\"3,4\" strokeweight=\"3\" strokecolor=\"#0\"/>"));
  C->Pen()->SetStyle(psDash);
  C->DrawLine(1, 2, 3, 4);
  // The solid line took entry 0. A dashed line needs a child element and so takes three entries, 1
  // to 3, the last being the closing tag.
  EXPECT_EQ(Body().value(3), QStringLiteral("</v:line>"));
  // A clear pen draws no line.
  C->Pen()->SetStyle(psClear);
  const qsizetype Before = Lines.size();
  C->DrawLine(1, 2, 3, 4);
  EXPECT_EQ(Lines.size(), Before);
  C->Brush()->SetStyle(bsSolid);
  // The pen is still clear from the step before, so the rectangle is filled but has no outline.
  C->FillRectangle(Rect(0, 0, 5, 5));
  EXPECT_TRUE(Lines.last().contains(QStringLiteral("stroked=\"f\"")));
}

TEST_F(TVmlFixture, ClearOvalsAreUnfilledAndPolygonsClose) {
  C->Brush()->SetStyle(bsClear);
  C->DrawEllipse(0, 0, 10, 10);
  EXPECT_TRUE(Lines.last().contains(QStringLiteral("filled=\"f\""))) << Lines.last().toStdString();
  EXPECT_FALSE(Lines.last().contains(QStringLiteral("fillcolor")));
  C->Brush()->SetStyle(bsSolid);
  const TPoint P[3] = {{10, 10}, {20, 10}, {20, 20}};
  // The second argument is the highest index, not the number of points: 2 draws all three. A
  // polygon's path has an "x" before the final "e" to close the shape, which the polyline below
  // lacks.
  C->DrawPolygon(P, 2);
  EXPECT_TRUE(Lines.contains(QStringLiteral(" <v:path v=\"m 10,10 l 20,10 20,20  x e\"/>")));
  C->DrawPolyline(P, 2);
  EXPECT_TRUE(Lines.contains(QStringLiteral(" <v:path v=\"m 10,10 l 20,10 20,20  e\"/>")));
}

TEST_F(TVmlFixture, TextsAreEscapedAndTheFaceClosed) {
  C->Font()->SetName(QStringLiteral("Times New Roman"));
  C->Font()->SetSize(10);
  C->OutputText(10, 10, QStringLiteral("a<b & \"c\" Ωmega"));
  EXPECT_TRUE(Body().contains(QStringLiteral("a&lt;b &amp; &quot;c&quot; Ωmega")));
  bool Face = false;
  // Face stays false when no font element was written at all, so a missing tag fails as well as a
  // wrong one. Font size 10 becomes size 2 in the tag.
  for (const QString& L : Body())
    if (L.startsWith(QStringLiteral("<font ")))
      Face = L == QStringLiteral("<font color=\"#0\" face=\"Times New Roman\" size=\"2\">");
  EXPECT_TRUE(Face);
}

TEST(VMLFormat, ChartPagesAreWellFormed) {
  for (int Kind = 0; Kind < 2; ++Kind) {
    auto Chart = Kind == 0 ? MakeRichChart(320, 240, true) : MakePieChart(300, 220);
    // Markup characters and a letter outside ASCII in the title would make the page ill-formed or
    // garbled if they were written as they are.
    Chart->Title()->Text()->Add(QStringLiteral("R&D <2026> Ωmega"));
    QTemporaryDir Dir;
    const QString N = Dir.filePath(QStringLiteral("c.htm"));
    TVMLExportFormat F;
    F.SetPanel(Chart.get());
    F.SaveToFile(N);
    // xmllint has to be installed, and its exit code is 0 only for a well-formed page. The
    // temporary folder and the page vanish at the end of each pass.
    const TToolResult R = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), N});
    EXPECT_EQ(R.ExitCode, 0) << R.Err.toStdString();
    const QString Page = QString::fromUtf8(FileBytes(N));
    EXPECT_TRUE(Page.contains(QStringLiteral("R&amp;D &lt;2026&gt; Ωmega")));
    EXPECT_TRUE(Page.contains(QStringLiteral("fillcolor=\"#FF0000\"")));  // bars or the first slice
    EXPECT_TRUE(Page.contains(QStringLiteral("</v:group>")));
    // What xmllint reads back: the title's text.
    const TToolResult X = RunTool(QStringLiteral("xmllint"),
                                  {QStringLiteral("--xpath"), QStringLiteral("string(//*[local-name()='font'][1])"), N});
    EXPECT_FALSE(X.Out.trimmed().isEmpty());
  }
}

TEST(VMLFormat, RegisteredWithItsTexts) {
  EXPECT_EQ(TVMLExportFormat().Description(), QStringLiteral("as &VML (HTM)"));
  EXPECT_EQ(TVMLExportFormat().FileFilter(), QStringLiteral("VML files (*.htm)|*.htm"));
  EXPECT_EQ(TVMLExportFormat().FileExtension(), QStringLiteral("HTM"));
}
