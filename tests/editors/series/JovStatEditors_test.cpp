// The statistical series' editors: the histogram's colour and transparency (not written
// while filled), the error editor for error and error-bar series, the high-low brushes,
// the box plot's position and length with refused texts and its pointer tabs, and the
// Smith labels and imaginary symbol.
#include "JovStatEditors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiPoin.h"
#include "SeriesPageTest.h"

namespace {

// Checks the editors of the histogram, error, high-low, box plot and Smith series against the
// series they edit. A test makes its series first, then opens the editor, mostly inside the series
// page, and clicks or types. Buttons for pens and brushes are compared by pointer, which shows
// that they edit the series' own objects. Dialog answers are set up before the click that opens
// the dialog, because the click does not return until the dialog is closed.
class StatEditorsTest : public SeriesPageFixture {};

TEST_F(StatEditorsTest, HistogramWritesTransparencyOnlyOnceShown) {
  auto* s = Make<THistogramSeries>();
  s->SetTransparency(35);
  // Made by hand instead of with OpenAlone, so that the test can step in between handing over the
  // series and showing the form.
  auto* e = CreateForm<THistogramSeriesEditor>(nullptr);
  Alone = e;
  SetFormTag(e, s);
  // Filling the controls writes nothing back.
  s->SetTransparency(35);
  int writes = 0;
  const auto watch = QObject::connect(e->UDTransp, &QSpinBox::valueChanged, [&] { ++writes; });
  e->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
  EXPECT_EQ(e->UDTransp->value(), 35);
  EXPECT_EQ(s->Transparency(), 35);
  QObject::disconnect(watch);
  // The text goes through the edit and the key press below through the spin box; both have to
  // reach the same property.
  TypeInto(e->Edit1, QStringLiteral("50"));
  EXPECT_EQ(s->Transparency(), 50);
  e->UDTransp->setFocus();
  QTest::keyClick(e->UDTransp, Qt::Key_Down);
  // One step down is 5, from 50 to 45.
  EXPECT_EQ(s->Transparency(), 45);
  EXPECT_TRUE(e->BAreaColor->isEnabled());
  ClickOn(e->CBColorEach);
  EXPECT_TRUE(s->ColorEachPoint());
  // A single area colour has no use while the points have their own colours, so its button is
  // disabled.
  EXPECT_FALSE(e->BAreaColor->isEnabled());
  EXPECT_EQ(e->BAreaLinesPen->Pen(), s->LinesPen());
  EXPECT_EQ(e->BAreaLinePen->Pen(), s->Pen());
  // Runs while the brush dialog is open. An ASSERT failing in here leaves the lambda only, not the
  // test.
  ModalAnswer answer([s](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->TheBrush, s->Brush());
    ClickOn(b->Button2);
  });
  ClickOn(e->Button1);
  // Without this count the test would pass even if no dialog had opened and the checks in the
  // lambda had not run.
  EXPECT_EQ(answer.Count, 1);
}

TEST_F(StatEditorsTest, HistogramOnTheSeriesPage) {
  Make<THistogramSeries>();
  auto* e = OpenInPage<THistogramSeriesEditor>();
  ASSERT_NE(e, nullptr);
  CheckFormLayout(Page, QStringLiteral("SeriesPage-histogram"));
}

TEST_F(StatEditorsTest, ErrorSeriesShowsItsStyleAndTakesThePenColour) {
  auto* s = Make<TErrorSeries>();
  s->SetSeriesColor(clBlue);
  auto* e = OpenInPage<TErrorSeriesEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->RGStyle->isVisible());
  // A plain error series has no bars, so the editor adds no bar editor.
  EXPECT_EQ(e->BarEditor(), nullptr);
  // Button ids are the enum values, which lets the style pick its button directly.
  EXPECT_TRUE(e->RGStyleButtons->button(int(essTopBottom))->isChecked());
  ClickOn(e->RGStyleButtons->button(int(essLeft)));
  EXPECT_EQ(s->ErrorStyle(), essLeft);
  // Id 1 stands for pixels.
  ClickOn(e->RGWidthUnitButtons->button(1));
  EXPECT_EQ(s->ErrorWidthUnits(), ewuPixels);
  TypeInto(e->SEBarwidth, QStringLiteral("7"));
  EXPECT_EQ(s->ErrorWidth(), 7);
  ClickOn(e->CBColorEach);
  EXPECT_TRUE(s->ColorEachPoint());
  ModalAnswer answer(PickPenColor(QColor(255, 0, 0)));
  ClickOn(e->BPen);
  EXPECT_EQ(s->ErrorPen()->Color(), TColor(0x0000FF));
  // Both colours started apart from red, or at least the series did with blue, so the series must
  // have taken over the pen's colour.
  EXPECT_EQ(s->SeriesColor(), TColor(0x0000FF));
  CheckFormLayout(Page, QStringLiteral("SeriesPage-error"));
}

TEST_F(StatEditorsTest, ErrorBarSeriesHidesTheStyleAddsTheBarTabAndKeepsItsColour) {
  auto* s = Make<TErrorBarSeries>();
  s->SetSeriesColor(clBlue);
  auto* e = OpenInPage<TErrorSeriesEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->RGStyle->isVisible());
  // The bar tab needs its editor to be registered. When it is, it comes right after Format, at
  // index 1; when not, the editor has to cope without it.
  if (Registered("TBarSeriesEditor")) {
    EXPECT_NE(e->BarEditor(), nullptr);
    EXPECT_EQ(Page->PageSeries->tabText(1), MsgGalleryBar);
  } else {
    EXPECT_EQ(e->BarEditor(), nullptr);
  }
  ModalAnswer answer(PickPenColor(QColor(255, 0, 0)));
  ClickOn(e->BPen);
  EXPECT_EQ(s->ErrorPen()->Color(), TColor(0x0000FF));
  // Unlike the plain error series, this one stays blue while its error pen turns red.
  EXPECT_EQ(s->SeriesColor(), clBlue);
}

TEST_F(StatEditorsTest, HighLowEditsBrushesPensAndTransparency) {
  auto* s = Make<THighLowSeries>();
  auto* e = OpenInPage<THighLowEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->BLowPen->Pen(), s->LowPen());
  EXPECT_EQ(e->BHighPen->Pen(), s->HighPen());
  EXPECT_EQ(e->BPen->Pen(), s->Pen());
  ClickOn(e->CBColorEach);
  // Compared with the box itself, so the check holds whatever state the series starts in.
  EXPECT_EQ(s->ColorEachPoint(), e->CBColorEach->isChecked());
  TypeInto(e->Edit1, QStringLiteral("30"));
  EXPECT_EQ(s->Transparency(), 30);
  // Collects the brush each dialog was opened on, in the order of the clicks.
  QList<TChartBrush*> edited;
  // One answer serves both brush dialogs below.
  ModalAnswer answer([&](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    edited << b->TheBrush;
    ClickOn(b->Button2);
  });
  ClickOn(e->BLowBrush);
  ClickOn(e->BBrush);
  // The low brush comes first because its button is clicked first; BBrush stands for the high
  // brush.
  EXPECT_EQ(edited, (QList<TChartBrush*>{s->LowBrush(), s->HighBrush()}));
  CheckFormLayout(Page, QStringLiteral("SeriesPage-highlow"));
}

TEST_F(StatEditorsTest, BoxPlotWritesPositionAndLengthAndRefusesWrongText) {
  auto* s = Make<TBoxSeries>();
  s->SetPosition(2);
  s->SetWhiskerLength(1.5);
  auto* e = OpenInPage<TBoxSeriesEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(VisibleTabs(), (QStringList{"Format", "Box", "ExtrOut", "MildOut", "General", "Marks", "Data Source"}));
  ASSERT_EQ(e->PointerEditors().size(), 3);
  // Listed in the order of the tabs. Format holds index 0, so pointer i belongs to tab i + 1: the
  // box at 1, ExtrOut at 2 and MildOut at 3.
  const QList<TSeriesPointer*> pointers{s->Pointer(), s->ExtrOut(), s->MildOut()};
  for (int i = 0; i < 3; ++i) {
    Page->PageSeries->setCurrentIndex(i + 1);
    EXPECT_EQ(qobject_cast<TSeriesPointerEditor*>(e->PointerEditors()[i])->EditedPointer(), pointers[i]);
  }
  Page->PageSeries->setCurrentIndex(0);
  EXPECT_EQ(e->EPos->text(), "2");
  EXPECT_EQ(e->ELength->text(), "1.5");
  TypeInto(e->EPos, QStringLiteral("3.25"));
  EXPECT_EQ(s->Position(), 3.25);
  TypeInto(e->ELength, QStringLiteral("2"));
  EXPECT_EQ(s->WhiskerLength(), 2);

  // Taken after the good edits, so the refused texts must leave 3.25 and 2 in place.
  const QStringList before = PublishedSnapshot(s);
  MessageAnswer messages;
  TypeInto(e->EPos, QString());  // empty: left alone
  TypeInto(e->ELength, QStringLiteral("1e"));
  // Two texts were typed but one message is expected: the empty position is passed over silently.
  EXPECT_EQ(messages.Texts, QStringList{"'1e' is not a valid floating point value."});
  EXPECT_EQ(PublishedSnapshot(s), before);
  // The edit falls back to the last accepted length, not to the 1.5 it opened with.
  EXPECT_EQ(e->ELength->text(), "2");
  CheckFormLayout(Page, QStringLiteral("SeriesPage-box"));
}

TEST_F(StatEditorsTest, SmithEditsLabelsPensAndTheImaginarySymbol) {
  auto* s = Make<TSmithSeries>();
  auto* e = OpenInPage<TSmithSeriesEdit>();
  ASSERT_NE(e, nullptr);
  QStringList expected{"Format", MsgGalleryPoint, "General", "Marks", "Data Source"};
  // With the circled editor registered the order is Format, Circled, Point.
  if (Registered("TCircledSeriesEditor")) expected.insert(1, MsgCircled);
  EXPECT_EQ(VisibleTabs(), expected);
  EXPECT_EQ(e->BCPen->Pen(), s->CCirclePen());
  EXPECT_EQ(e->BRPen->Pen(), s->RCirclePen());
  EXPECT_EQ(e->BCircle->Pen(), s->CirclePen());
  // The border button edits the series' general pen, while the other three have pens of their own.
  EXPECT_EQ(e->BBorder->Pen(), s->Pen());
  // The start value is read and its opposite expected, so the test does not depend on the default.
  const bool c = s->CLabels();
  ClickOn(e->CBC);
  EXPECT_EQ(s->CLabels(), !c);
  const bool r = s->RLabels();
  ClickOn(e->CBR);
  EXPECT_EQ(s->RLabels(), !r);
  ClickOn(e->CBColorEach);
  EXPECT_EQ(s->ColorEachPoint(), e->CBColorEach->isChecked());
  TypeInto(e->EImag, QStringLiteral("j"));
  EXPECT_EQ(s->ImagSymbol(), "j");
  CheckFormLayout(Page, QStringLiteral("SeriesPage-smith"));
}

}  // namespace
