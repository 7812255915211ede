// The PNG export page: a Gantt chart saved as a PNG picture, or through the export dialog.
#include "ExportPage.h"
#include "GanttCh.h"
#include "JovPNG.h"

namespace Pages {

// Shows one Gantt series and saves the chart through the helper-made buttons. Whether Button1 can
// be used is decided once, in the constructor, by PngLibraryLoaded; nothing on the page checks
// again later. FormCreate adds the sample tasks through OnCreate.
class TPNGExportForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPNGExportForm(TComponent* AOwner);

  TGanttSeries* Series1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
};

TPNGExportForm::TPNGExportForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts can be saved as PNG pictures, compressed without loss at a chosen level."),
      QStringLiteral("The format is in the export dialog, and in code through the JovPNG unit, which"),
      QStringLiteral("loads the system's free PNG library when it is first needed: without that"),
      QStringLiteral("library the format cannot be used."),
      QString(),
      QStringLiteral("Example:  TPNGExportFormat F;  F.SetPanel(Chart1);  F.SaveToFile(\"chart.png\");"),
  });
  // Puts only the values in the legend, not the task labels.
  Chart1->Legend()->SetTextStyle(ltsValue);
  Chart1->SetChart3DPercent(10);
  Series1 = AddSeries<TGanttSeries>(QStringLiteral("Series1"));

  Button1 = AddSaveFormatButton<TPNGExportFormat>(this, QStringLiteral("Button1"), QStringLiteral("&Save to PNG..."));
  // The format needs the PNG library, loaded at run time.
  Button1->setEnabled(PngLibraryLoaded());
  // Left enabled even without the PNG library, because the dialog offers other formats as well.
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Called through the handler set at the end of the constructor, when Series1 already exists.
void TPNGExportForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_PNG, Pages::TPNGExportForm)

#include "Export_PNG.moc"
