// The PDF export page: a line on the right axis, candles and bubbles, with a pie drawn
// after the chart so that custom drawing shows in the document too.
#include "BubbleCh.h"
#include "ExportPage.h"
#include "JovCandle.h"
#include "JovPDFCanvas.h"
#include "Series.h"

namespace Pages {

// Combines three kinds of series with a shape drawn by hand, all of which go into the exported
// document. The constructor ties the line to the right axis and sets two handlers: FormCreate for
// the data and Chart1AfterDraw for the pie. The second runs whenever the chart is drawn, so an
// export repeats the pie without any code of its own.
class TPDFExportForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPDFExportForm(TComponent* AOwner);

  TLineSeries* Series1;
  TCandleSeries* Series2;
  TBubbleSeries* Series3;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Chart1AfterDraw(TObject* Sender);
};

TPDFExportForm::TPDFExportForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts can be saved as PDF documents: every line, fill and text is written as"),
      QStringLiteral("vectors, so the document prints sharp at any size, custom drawing included (the"),
      QStringLiteral("pie is drawn after the chart). The format is in the export dialog, and in code"),
      QStringLiteral("through the JovPDFCanvas unit."),
      QString(),
      QStringLiteral("Example:  TPDFExportFormat F;  F.SetPanel(Chart1);  F.SaveToFile(\"chart.pdf\");"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("TChart: PDF Export"));
  Chart1->Title()->Font()->SetName(QStringLiteral("Courier New"));
  Chart1->Title()->Font()->SetHeight(20);
  Chart1->SetView3D(false);
  TChartAxis* right = Chart1->RightAxis();
  // The axis, its labels and Series1 share one colour, which shows the reader which line belongs
  // to this scale.
  right->Axis()->SetColor(TColor(16744448));
  right->LabelsFont()->SetColor(TColor(16744448));
  // The left axis has a grid of its own; a second one with other steps would be hard to read
  // across it.
  right->Grid()->SetVisible(false);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), TColor(16744448));
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psTriangle);
  // Gives the line its own scale, apart from the candles and bubbles, which are not moved from
  // their default axis.
  Series1->SetVertAxis(aRightAxis);
  Series2 = AddSeries<TCandleSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TBubbleSeries>(QStringLiteral("Series3"));
  Series3->Marks()->SetAngle(315);
  Series3->Marks()->Font()->SetName(QStringLiteral("Times New Roman"));

  Button1 = AddSaveFormatButton<TPDFExportFormat>(this, QStringLiteral("Button1"), QStringLiteral("&Save to PDF..."));
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  // Set on the chart, not on the form, so it follows the chart's drawing and not the form's
  // creation.
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPDFExportForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetColor(clWhite);
  Chart1->SetBevelOuter(bvNone);
  // Seven points in each series, so that the three cover the same number of positions.
  Series1->FillSampleValues(7);
  Series2->FillSampleValues(7);
  Series3->FillSampleValues(7);
}

// On whichever canvas the chart draws: the screen's, or a document's while exporting.
void TPDFExportForm::Chart1AfterDraw(TObject* Sender) {
  // The coordinates below are fixed, so the pie does not move or grow with the chart.
  Q_UNUSED(Sender)
  Chart1->Canvas()->DrawPie(100, 100, 150, 300, 150, 100, 200, 200);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_PDF, Pages::TPDFExportForm)

#include "Export_PDF.moc"
