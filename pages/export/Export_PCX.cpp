// The PCX export page: a radar chart saved as a PCX picture, or through the export dialog.
#include "ExportPage.h"
#include "JovPCX.h"
#include "JovPolar.h"

namespace Pages {

// Plots one radar series on a flat chart and exports it through the helper-made buttons, one fixed
// to TPCXExportFormat and one for the general dialog. The axis step set in the constructor and the
// number of points added in FormCreate belong together.
class TPCXExportForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPCXExportForm(TComponent* AOwner);

  TRadarSeries* Series1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
};

TPCXExportForm::TPCXExportForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts can be saved as PCX pictures, run-length compressed. The format is in the"),
      QStringLiteral("export dialog, and in code through the JovPCX unit, which writes the file with"),
      QStringLiteral("our own PCX picture class."),
      QString(),
      QStringLiteral("Example:  TPCXExportFormat F;  F.SetPanel(Chart1);  F.SaveToFile(\"chart.pcx\");"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Radar Series"));
  Chart1->SetView3D(false);
  // In degrees round the circle: 360 / 72 = 5 steps, one for each of the five points that
  // FormCreate adds. Change both together.
  Chart1->BottomAxis()->SetIncrement(72);
  Series1 = AddSeries<TRadarSeries>(QStringLiteral("Series1"));
  Series1->Pen()->SetColor(clRed);
  // Leaves the shape unfilled, so that the grid behind it stays visible.
  Series1->Brush()->SetStyle(bsClear);
  Series1->Pointer()->SetStyle(psRectangle);

  Button1 = AddSaveFormatButton<TPCXExportFormat>(this, QStringLiteral("Button1"), QStringLiteral("&Save to PCX..."));
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPCXExportForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_PCX, Pages::TPCXExportForm)

#include "Export_PCX.moc"
