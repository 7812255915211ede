// The spreadsheet data page: four bar series, their points saved as a spreadsheet and the file
// opened with the desktop's program for it.
#include <QCheckBox>

#include "Dialogs.h"
#include "ExportPage.h"
#include "JovAbout.h"
#include "JovStore.h"
#include "Series.h"

namespace Pages {

// Saves the points of the chart's series, with or without point index and header, then shows the
// result. The constructor builds the series, dialog and controls and hangs FormCreate on OnCreate,
// which fills in the data. Button1Click asks for a path first, reads both check boxes at the
// moment of the click, and passes the one path to the save and then to ShellOpen.
class TExportExcelForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExportExcelForm(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series2;
  TBarSeries* Series3;
  TBarSeries* Series4;
  QPushButton* Button1;
  QPushButton* Button2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  TSaveDialog* SaveDialog1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TExportExcelForm::TExportExcelForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The points of the series can be saved as a spreadsheet file that spreadsheet"),
      QStringLiteral("programs open, with options: a header row with the series titles, the point labels"),
      QStringLiteral("and the point index."),
      QString(),
      QStringLiteral("Example:  TSeriesDataXLS D(Chart1);  D.SetWithHeader(true);  D.SaveToFile(\"points.xls\");"),
  });
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  // Addresses of the members, not their values, so that the loop can assign them: at i = 2 it
  // makes a series named Series3 in clYellow and stores it in Series3. Both arrays need an entry
  // for each i below 4.
  TBarSeries** series[] = {&Series1, &Series2, &Series3, &Series4};
  for (int i = 0; i < 4; ++i) {
    *series[i] = AddSeries<TBarSeries>(QStringLiteral("Series%1").arg(i + 1), colors[i]);
    (*series[i])->Marks()->SetVisible(true);
  }
  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  SaveDialog1->SetDefaultExt(QStringLiteral("xls"));
  SaveDialog1->SetFilter(QStringLiteral("Excel files (*.xls)|*.xls"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Save to Excel..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Point Index"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Header"), true);
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExportExcelForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  Series2->FillSampleValues(6);
  Series3->FillSampleValues(6);
  Series4->FillSampleValues(6);
}

void TExportExcelForm::Button1Click() {
  // Cancel ends here, before anything is written or opened.
  if (!SaveDialog1->Execute(this)) return;
  TSeriesDataXLS data(Chart1);
  // The options go in before SaveToFile, so that they apply to the file it writes.
  data.SetWithIndex(CheckBox1->isChecked());
  data.SetWithHeader(CheckBox2->isChecked());
  data.SaveToFile(SaveDialog1->FileName());
  // Comes after the save, so that the file is there to open; an exception from SaveToFile skips
  // it.
  ShellOpen(this, SaveDialog1->FileName());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_Excel, Pages::TExportExcelForm)

#include "Export_Excel.moc"
