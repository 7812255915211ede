// The PostScript page: three lines saved as an encapsulated PostScript document.
#include "Dialogs.h"
#include "ExportPage.h"
#include "JovPSCanvas.h"
#include "Series.h"

namespace Pages {

// Shows three line series in a chart and writes that chart to a PostScript file. The constructor
// builds the series, save dialog and button, and stores FormCreate in OnCreate, which sets a plain
// white look and fills in sample values. Button1Click then hands the same Chart1 to an export
// object, so the document is made from the chart as it stands at the click.
class TPostScriptForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPostScriptForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  QPushButton* Button1;
  TSaveDialog* SaveDialog1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TPostScriptForm::TPostScriptForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("New: the JovPSCanvas unit brings a PostScript canvas. The chart is drawn into an"),
      QStringLiteral("encapsulated PostScript (EPS) document, vectors and texts, ready for printers"),
      QStringLiteral("and page layout programs."),
      QString(),
      QStringLiteral("Example:  TEPSExportFormat F;  F.SetPanel(Chart1);  F.SaveToFile(\"Chart1.ps\");"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Plotvane Export to PostScript (EPS)"));
  Chart1->SetChart3DPercent(15);
  const TColor colors[] = {clRed, clGreen, clYellow};
  // The table holds the addresses of the three members, so the loop below can both create each
  // series and store it in its field. At i = 0 it sets Series1, named "Series1" and coloured
  // clRed. Both arrays need an entry for each pass.
  TLineSeries** series[] = {&Series1, &Series2, &Series3};
  for (int i = 0; i < 3; ++i) {
    *series[i] = AddSeries<TLineSeries>(QStringLiteral("Series%1").arg(i + 1), colors[i]);
    (*series[i])->Pointer()->SetVisible(false);
  }
  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  SaveDialog1->SetTitle(QStringLiteral("Export Plotvane to PostScript"));
  SaveDialog1->SetFileName(QStringLiteral("Chart1.ps"));
  SaveDialog1->SetDefaultExt(QStringLiteral("ps"));
  SaveDialog1->SetFilter(QStringLiteral("PostScript files (*.ps)|*.ps"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Export to PostScript..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPostScriptForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetColor(clWhite);
  // With both bevels off, the white chart has no raised or sunken frame around it.
  Chart1->SetBevelInner(bvNone);
  Chart1->SetBevelOuter(bvNone);
  Series1->FillSampleValues();
  Series2->FillSampleValues();
  Series3->FillSampleValues();
}

void TPostScriptForm::Button1Click() {
  // Cancelling leaves without creating an export object or a file.
  if (!SaveDialog1->Execute(this)) return;
  TEPSExportFormat format;
  // The export object must know its chart before SaveToFile is called.
  format.SetPanel(Chart1);
  format.SaveToFile(SaveDialog1->FileName());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(PostScript_Demo, Pages::TPostScriptForm)

#include "PostScript_Demo.moc"
