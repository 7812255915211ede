// The GIF export page: a bubble chart saved as a GIF picture, or through the export dialog.
#include "BubbleCh.h"
#include "ExportPage.h"
#include "JovGIF.h"

namespace Pages {

// Shows one bubble series and exports the whole chart, not just the series. The class has no click
// handler of its own: the two helper calls in the constructor set up the buttons, and FormCreate,
// run through OnCreate, supplies the points.
class TGIFExportForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGIFExportForm(TComponent* AOwner);

  TBubbleSeries* Series1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
};

TGIFExportForm::TGIFExportForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts can be saved as GIF pictures of at most 256 colours, with a chosen dithering,"),
      QStringLiteral("from the export dialog or in code through the JovGIF unit, which writes through the"),
      QStringLiteral("system's GIF library. Note: the compression of GIF files was once under a patent;"),
      QStringLiteral("check the terms that apply where you distribute them."),
      QStringLiteral("Example:  TGIFExportFormat F;  F.SetPanel(Chart1);  F.SaveToFile(\"chart.gif\");"),
  });
  // The legend lists the points' values alone, without their labels.
  Chart1->Legend()->SetTextStyle(ltsValue);
  Chart1->Legend()->Symbol()->SetWidth(40);
  Chart1->SetChart3DPercent(10);
  Series1 = AddSeries<TBubbleSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(false);

  // The format class is the template argument, so the save button of another format differs only
  // in that type and the caption.
  Button1 = AddSaveFormatButton<TGIFExportFormat>(this, QStringLiteral("Button1"), QStringLiteral("&Save to GIF..."));
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Needs Series1, which the constructor has made before it sets OnCreate.
void TGIFExportForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_GIF, Pages::TGIFExportForm)

#include "Export_GIF.moc"
