// The shape editor: the style and its round-rectangle rule, the corners typed (an
// incomplete number changes nothing and is refused when left), the text, alignment
// and units, and the tabs on the series page.
#include "JovShapeEdi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "JovEdiFont.h"
#include "SeriesPageTest.h"

namespace {

// Edits a chart shape through its editor and checks style, corners, text and alignment on the
// series. MakeShape gives known corners, and the editor is then opened in the series page or
// alone. Typed corners reach the series while the keys are pressed, so a refused text has to be
// undone when the edit is left. Inner tabs are brought to the front before their controls are
// used.
class ChartShapeEditorTest : public SeriesPageFixture {
 protected:
  // Four different numbers, so that an edit bound to the wrong corner shows up.
  TChartShape* MakeShape() {
    auto* s = Make<TChartShape>(0);  // a new shape has its two corners
    s->SetX0(1);
    s->SetY0(2);
    s->SetX1(5);
    s->SetY1(8);
    return s;
  }
};

TEST_F(ChartShapeEditorTest, TheCornersAreTypedAndAnIncompleteNumberChangesNothing) {
  auto* s = MakeShape();
  auto* e = OpenInPage<TChartShapeEditor>();
  ASSERT_NE(e, nullptr);
  e->PageControl1->setCurrentWidget(e->TabPosition);
  EXPECT_EQ(e->EX0->text(), "1");
  EXPECT_EQ(e->EY0->text(), "2");
  EXPECT_EQ(e->EX1->text(), "5");
  EXPECT_EQ(e->EY1->text(), "8");
  Painted.Paint();
  e->EX1->setFocus();
  e->EX1->selectAll();
  QTest::keyClicks(e->EX1, QStringLiteral("12.5"));
  EXPECT_EQ(s->X1(), 12.5);  // at once, before leaving
  EXPECT_TRUE(Painted.Repaints());
  QTest::keyClick(e->EX1, Qt::Key_Tab);

  // Taken with Y0 at 2 and the 12.5 already written; the refusal below must lead back to exactly
  // this state.
  const QStringList before = PublishedSnapshot(s);
  MessageAnswer messages;
  e->EY0->setFocus();
  e->EY0->selectAll();
  // The keys arrive one by one: "1" is written at once and Y0 becomes 1, then "1e" cannot be read
  // and Y0 stays 1 without a message.
  QTest::keyClicks(e->EY0, QStringLiteral("1e"));
  EXPECT_EQ(s->Y0(), 1);  // "1" was a number, "1e" is none yet
  EXPECT_TRUE(messages.Texts.isEmpty());
  QTest::keyClick(e->EY0, Qt::Key_Tab);
  EXPECT_EQ(messages.Texts, QStringList{"'1e' is not a valid floating point value."});
  // Leaving the edit restores the 2 from before the typing, not the 1 written on the way.
  EXPECT_EQ(e->EY0->text(), "2");
  EXPECT_EQ(PublishedSnapshot(s), before);

  ChooseItem(e->CBXYStyle, int(xysPixels));
  EXPECT_EQ(s->XYStyle(), xysPixels);
}

TEST_F(ChartShapeEditorTest, WithoutTwoPointsThePositionIsEmpty) {
  auto* s = Make<TChartShape>(0);
  // Clearing and adding one point leaves the shape without its second corner.
  s->Clear();
  s->AddXY(1, 2);
  auto* e = OpenAlone<TChartShapeEditor>();
  for (QLineEdit* edit : {e->EX0, e->EY0, e->EX1, e->EY1}) EXPECT_TRUE(edit->text().isEmpty());
  // Even a proper number is not written while a corner is missing: the first point keeps its x of
  // 1.
  TypeInto(e->EX0, QStringLiteral("3"));
  EXPECT_EQ(s->XValues()->Value[0], 1);
}

TEST_F(ChartShapeEditorTest, StyleRoundRectangleTextAndAlignment) {
  auto* s = MakeShape();
  s->Font()->SetName(QStringLiteral("DejaVu Serif"));
  Painted.Chart->SetView3D(false);
  s->SetStyle(chasCircle);
  auto* e = OpenInPage<TChartShapeEditor>();
  ASSERT_NE(e, nullptr);
  // The list follows the order of the enum, so a style's value serves as its index.
  EXPECT_EQ(e->CBStyle->currentIndex(), int(chasCircle));
  EXPECT_FALSE(e->CBRound->isEnabled());
  ChooseItem(e->CBStyle, int(chasRectangle));
  EXPECT_EQ(s->Style(), chasRectangle);
  EXPECT_TRUE(e->CBRound->isEnabled());
  ClickOn(e->CBRound);
  EXPECT_TRUE(s->RoundRectangle());
  ClickOn(e->CBTrans);
  EXPECT_TRUE(s->Transparent());
  ChooseItem(e->CBStyle, int(chasStar));
  // Rounding is offered for the rectangle and turned off again for the star, as it was for the
  // circle.
  EXPECT_FALSE(e->CBRound->isEnabled());

  e->PageControl1->setCurrentWidget(e->TabText);
  EXPECT_EQ(e->MemoText->font().family(), "DejaVu Serif");
  e->MemoText->setFocus();
  QTest::keyClicks(e->MemoText, QStringLiteral("Hi"));
  QTest::keyClick(e->MemoText, Qt::Key_Return);
  QTest::keyClicks(e->MemoText, QStringLiteral("there"));
  EXPECT_EQ(s->Text()->Count(), 2);
  // Return splits the text into two strings counted from 0, so "there" is number 1.
  EXPECT_EQ(s->Text()->Strings(1), "there");
  ClickOn(e->RGAlignButtons->button(2));
  EXPECT_EQ(s->Alignment(), taRightJustify);
  ClickOn(e->RGVertAlignButtons->button(0));
  EXPECT_EQ(s->VertAlign(), vaTop);
  ASSERT_NE(e->FontEditor, nullptr);
  // Comparing the pointers shows that the embedded font editor works on the shape's own font and
  // not on a copy.
  EXPECT_EQ(e->FontEditor->Font(), s->Font());
  CheckFormLayout(Page, QStringLiteral("SeriesPage-shape"));
  // The editor's own tabs, seen inside the page's Format tab.
  Page->PageSeries->setCurrentIndex(0);
  for (int i = 0; i < e->PageControl1->count(); ++i) {
    e->PageControl1->setCurrentIndex(i);
    // Lets the newly shown tab finish its layout before its controls are measured.
    QCoreApplication::processEvents();
    SCOPED_TRACE(e->PageControl1->tabText(i).toStdString());
    ExpectNothingClippedOrOverlapping(Page);
    // Pictures are saved only when the environment names a folder; otherwise the loop just checks
    // the layout.
    const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
    if (!dir.isEmpty()) Page->grab().save(QDir(dir).filePath(QStringLiteral("SeriesPage-shape-format-%1.png").arg(i)));
  }
}

}  // namespace
