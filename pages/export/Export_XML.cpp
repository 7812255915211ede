// The XML data page: four point series, their points saved as an XML document and the file
// opened with the desktop's program for it.
#include <QCheckBox>

#include "Dialogs.h"
#include "ExportPage.h"
#include "JovAbout.h"
#include "JovStore.h"
#include "Series.h"

namespace Pages {

// Writes the points of four point series as a document and opens it. The constructor makes the
// series, the save dialog and the index box, then sets OnCreate so that FormCreate can add the
// points. Button1Click takes the path from SaveDialog1 and the index choice from CheckBox1, and
// its TSeriesDataXML object lasts for that one save.
class TExportXMLForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExportXMLForm(TComponent* AOwner);

  TPointSeries* Series1;
  TPointSeries* Series2;
  TPointSeries* Series3;
  TPointSeries* Series4;
  QPushButton* Button1;
  QPushButton* Button2;
  QCheckBox* CheckBox1;
  TSaveDialog* SaveDialog1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TExportXMLForm::TExportXMLForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The points of the series can be saved or copied as an XML document, one element"),
      QStringLiteral("per series and per point, with options: the point labels, colours and index."),
      QString(),
      QStringLiteral("Example:  TSeriesDataXML D(Chart1);  D.SetWithIndex(true);  D.SaveToFile(\"points.xml\");"),
  });
  Chart1->SetChart3DPercent(15);
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  // Gives the loop access to the members by number, so the name, colour and member stay in step: i
  // = 3 makes Series4 in clBlue.
  TPointSeries** series[] = {&Series1, &Series2, &Series3, &Series4};
  for (int i = 0; i < 4; ++i) {
    *series[i] = AddSeries<TPointSeries>(QStringLiteral("Series%1").arg(i + 1), colors[i]);
    (*series[i])->Pointer()->SetStyle(psRectangle);
  }
  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  SaveDialog1->SetDefaultExt(QStringLiteral("xml"));
  SaveDialog1->SetFilter(QStringLiteral("XML files (*.xml)|*.xml"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Save to XML..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Point Index"), true);
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Six points for each series, 24 in the chart, all added after the constructor has made the four
// series.
void TExportXMLForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  Series2->FillSampleValues(6);
  Series3->FillSampleValues(6);
  Series4->FillSampleValues(6);
}

void TExportXMLForm::Button1Click() {
  // A cancelled dialog ends the click with no file written.
  if (!SaveDialog1->Execute(this)) return;
  TSeriesDataXML data(Chart1);
  // Has to come before SaveToFile, which writes with the options set by then.
  data.SetWithIndex(CheckBox1->isChecked());
  data.SaveToFile(SaveDialog1->FileName());
  // Opens the file by its path alone, so it must be complete on disk by now.
  ShellOpen(this, SaveDialog1->FileName());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_XML, Pages::TExportXMLForm)

#include "Export_XML.moc"
