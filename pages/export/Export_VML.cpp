// The VML page: stacked bars in two groups saved as a web page of vector markup, which
// is then opened with the desktop's program for it.
#include "Dialogs.h"
#include "ExportPage.h"
#include "JovAbout.h"
#include "JovVMLCanvas.h"
#include "Series.h"

namespace Pages {

// Exports the drawing of the chart, not its points, and opens the page it has written. The
// constructor sets up two stacks of bars, the dialog and the buttons, and FormCreate fills the
// bars through OnCreate. Button1Click uses a format object bound to the chart with SetPanel, where
// the data pages give the chart to a constructor. The page has no check boxes, as it sets no
// options.
class TExportVMLForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExportVMLForm(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series2;
  TBarSeries* Series3;
  TBarSeries* Series4;
  QPushButton* Button1;
  QPushButton* Button2;
  TSaveDialog* SaveDialog1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TExportVMLForm::TExportVMLForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("VML, the vector markup language, describes lines, shapes, fills and texts inside"),
      QStringLiteral("a web page. The chart is saved as an HTML page holding its drawing as VML; a web"),
      QStringLiteral("browser that reads VML shows the chart as vectors, sharp at any zoom."),
      QString(),
      QStringLiteral("Example:  TVMLExportFormat F;  F.SetPanel(Chart1);  F.SaveToFile(\"chart.htm\");"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Export Chart to VML format"));
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  // The loop stores each new series in its member through this array, in the order of colors:
  // Series1 is clRed and Series4 is clBlue.
  TBarSeries** series[] = {&Series1, &Series2, &Series3, &Series4};
  for (int i = 0; i < 4; ++i) {
    *series[i] = AddSeries<TBarSeries>(QStringLiteral("Series%1").arg(i + 1), colors[i]);
    (*series[i])->SetMultiBar(mbStacked);
    (*series[i])->Marks()->SetVisible(false);
    // The test is true for i = 2 and 3 only, so Series3 and Series4 form a second stack beside
    // that of Series1 and Series2.
    if (i >= 2) (*series[i])->SetStackGroup(1);
  }
  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  // The drawing is held in an HTML page, so the file takes that extension and the desktop can open
  // it in a browser.
  SaveDialog1->SetDefaultExt(QStringLiteral("htm"));
  SaveDialog1->SetFilter(QStringLiteral("VML files (*.htm)|*.htm"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Save to VML (html) ..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  // Opens the export dialog, like the same button of the other export pages.
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExportVMLForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  Series2->FillSampleValues(6);
  Series3->FillSampleValues(6);
  Series4->FillSampleValues(6);
}

void TExportVMLForm::Button1Click() {
  if (!SaveDialog1->Execute(this)) return;
  TVMLExportFormat format;
  // The format has to know its chart before SaveToFile can draw it.
  format.SetPanel(Chart1);
  format.SaveToFile(SaveDialog1->FileName());
  // Reached only when the save has returned without an exception.
  ShellOpen(this, SaveDialog1->FileName());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_VML, Pages::TExportVMLForm)

#include "Export_VML.moc"
