// The page-number tool: its text from the chart's pages, and formats from chart files
// that ask for more than the two page numbers.
#include "JovConst.h"
#include "JovPageNumTool.h"
#include "ToolChart.h"

namespace {

using PageNumTool = ToolChart;

TEST_F(PageNumTool, ShowsThePageOfThePageCount) {
  auto* t = new TPageNumTool(nullptr);
  Chart->Tools()->AddTool(t);
  QString text;
  t->GetAnnotationText(text);
  EXPECT_EQ(text, "Page 1 of 1");
  EXPECT_FALSE(t->IsFormatStored());
  Chart->SetMaxPointsPerPage(1);
  Chart->SetPage(2);
  t->GetAnnotationText(text);
  EXPECT_EQ(text, "Page 2 of 3");
  // It stands at the annotation's corner, one line of that text wide.
  t->SetPosition(ppRightBottom);
  LayOut();
  TCanvas3D* C = Chart->Canvas();
  C->SelectFont(t->Shape()->Font());
  EXPECT_EQ(t->Shape()->ShapeRect().Right, 400 - 8 + 2);
  EXPECT_EQ(t->Shape()->ShapeRect().Left, 400 - 8 - C->MeasureTextWidth("Page 2 of 3") - 4);
  EXPECT_EQ(t->ToolDescription(), "Page Number");
  EXPECT_EQ(PageNumToolClass, &TPageNumTool::staticMetaObject);
}

TEST_F(PageNumTool, FormatsWithOtherPlaceholdersAreShownAsText) {
  auto* t = new TPageNumTool(nullptr);
  Chart->Tools()->AddTool(t);
  Chart->SetMaxPointsPerPage(1);
  Chart->SetPage(3);
  struct {
    const char* Format;
    const char* Shown;
  } cases[] = {
      {"%d/%d", "3/3"},
      {"Page %d", "Page 3"},
      {"No numbers", "No numbers"},
      {"100%% of %d", "100% of 3"},
      {"%3d|%-2d|", "  3|3 |"},
      {"%s of %d", "%s of %d"},
      {"%d %d %d", "%d %d %d"},
      {"%f", "%f"},
      {"%n", "%n"},
      {"%*d", "%*d"},
      {"%0:d", "%0:d"},
      {"%99999d", "%99999d"},
      {"ends in %", "ends in %"},
      {"%p%p", "%p%p"},
  };
  for (const auto& c : cases) {
    t->SetFormat(QString::fromLatin1(c.Format));
    QString text;
    t->GetAnnotationText(text);
    EXPECT_EQ(text, QString::fromLatin1(c.Shown)) << c.Format;
    LayOut();  // and draws without a fault
  }
  EXPECT_TRUE(t->IsFormatStored());
}

}  // namespace
