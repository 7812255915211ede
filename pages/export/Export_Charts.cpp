// The export overview page: a line chart and the export dialog, which saves, copies and
// mails the chart as a picture, a document, its data or a native chart file.
#include "ExportPage.h"
#include "Series.h"

namespace Pages {

class TExportChartsForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExportChartsForm(TComponent* AOwner);

  TLineSeries* Series1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
};

TExportChartsForm::TExportChartsForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The export dialog saves, copies or mails a chart: its data as text, XML, HTML or a"),
      QStringLiteral("spreadsheet; or its picture as a bitmap or metafile (JovBmpOptions, JovEmfOptions),"),
      QStringLiteral("JPEG (JovJPEG), PNG (JovPNG), GIF (JovGIF), PCX (JovPCX), PDF (JovPDFCanvas),"),
      QStringLiteral("PostScript (JovPSCanvas) or VML (JovVMLCanvas)."),
      QStringLiteral("Example:  ShowExportDialog(this, Chart1);"),
  });
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->Pointer()->SetVisible(false);
  Series1->Marks()->SetVisible(false);

  Button1 = AddExportDialogButton(this, QStringLiteral("Button1"), QStringLiteral("&Show Export dialog..."));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExportChartsForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_Charts, Pages::TExportChartsForm)

#include "Export_Charts.moc"
