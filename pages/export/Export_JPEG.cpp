// The JPEG export page: a chart of coloured arrows saved as a JPEG picture, or through
// the export dialog.
#include "ArrowCha.h"
#include "ExportPage.h"
#include "JovJPEG.h"

namespace Pages {

// Draws one arrow series and offers the chart for export in two ways. Button1 is tied to
// TJPEGExportFormat by its template argument and Button2 to the general dialog, so no click
// handler is needed here; FormCreate fills the series when OnCreate runs.
class TJPEGExportForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJPEGExportForm(TComponent* AOwner);

  TArrowSeries* Series1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
};

TJPEGExportForm::TJPEGExportForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts can be saved as JPEG pictures, with a chosen quality and in colour or"),
      QStringLiteral("grey scale. The format is in the export dialog, and in code through the"),
      QStringLiteral("JovJPEG unit."),
      QString(),
      QStringLiteral("Example:  TJPEGExportFormat F;  F.SetPanel(Chart1);  F.SaveToFile(\"chart.jpg\");"),
  });
  Chart1->Legend()->SetTextStyle(ltsValue);
  // A shallow depth, which keeps the 3D effect from crowding the arrows.
  Chart1->SetChart3DPercent(10);
  Series1 = AddSeries<TArrowSeries>(QStringLiteral("Series1"));
  // Gives each arrow its own colour instead of one colour for the series.
  Series1->SetColorEachPoint(true);
  Series1->Marks()->SetVisible(false);

  Button1 = AddSaveFormatButton<TJPEGExportFormat>(this, QStringLiteral("Button1"), QStringLiteral("&Save to JPEG..."));
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  // Only stores the handler; the eight sample arrows are added when it is called.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TJPEGExportForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_JPEG, Pages::TJPEGExportForm)

#include "Export_JPEG.moc"
