// The HTML data page: stacked bars in two groups, their points saved as an HTML table and the file
// opened with the desktop's program for it.
#include <QCheckBox>

#include "Dialogs.h"
#include "ExportPage.h"
#include "JovAbout.h"
#include "JovStore.h"
#include "Series.h"

namespace Pages {

// Writes the points of all four bar series as a table and opens it. The constructor arranges the
// bars in two stacks and creates the dialog and check boxes; FormCreate adds the points later,
// through OnCreate. A click on Button1 runs in a fixed order: path, options, save, open. The
// export dialog behind Button2 is a separate way out that does not pass through Button1Click.
class TExportHTMLForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExportHTMLForm(TComponent* AOwner);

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

TExportHTMLForm::TExportHTMLForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The points of the series can be saved or copied as an HTML table for web pages,"),
      QStringLiteral("with options: a header row with the series titles, the point labels and the point"),
      QStringLiteral("index."),
      QString(),
      QStringLiteral("Example:  TSeriesDataHTML D(Chart1);  D.SetWithHeader(true);  D.SaveToFile(\"points.htm\");"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Exporting Series points to HTML format"));
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  // Pointers to the member pointers: the loop fills in Series1 to Series4 through them, and the
  // lines after the assignment read the new series back the same way.
  TBarSeries** series[] = {&Series1, &Series2, &Series3, &Series4};
  for (int i = 0; i < 4; ++i) {
    *series[i] = AddSeries<TBarSeries>(QStringLiteral("Series%1").arg(i + 1), colors[i]);
    (*series[i])->SetMultiBar(mbStacked);
    (*series[i])->Marks()->SetVisible(false);
    (*series[i])->YValues()->SetName(QStringLiteral("Bar"));
    // Series1 and Series2 (i = 0 and 1) keep the group they start with, while Series3 and Series4
    // (i = 2 and 3) go to group 1. Each position on the axis thus shows two bars of two parts, not
    // one bar of four.
    if (i >= 2) (*series[i])->SetStackGroup(1);
  }
  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  SaveDialog1->SetDefaultExt(QStringLiteral("htm"));
  SaveDialog1->SetFilter(QStringLiteral("HTML files (*.htm)|*.htm"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Save to HTML..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Point Index"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Header"), true);
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExportHTMLForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  // The same count as Series1, so that every stack has a part from both of its series.
  Series2->FillSampleValues(6);
  Series3->FillSampleValues(6);
  Series4->FillSampleValues(6);
}

void TExportHTMLForm::Button1Click() {
  // Without a chosen path nothing is saved, and no program is started.
  if (!SaveDialog1->Execute(this)) return;
  TSeriesDataHTML data(Chart1);
  // Read at each click, so a box changed since the last save counts in the next one.
  data.SetWithIndex(CheckBox1->isChecked());
  data.SetWithHeader(CheckBox2->isChecked());
  data.SaveToFile(SaveDialog1->FileName());
  ShellOpen(this, SaveDialog1->FileName());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_HTML, Pages::TExportHTMLForm)

#include "Export_HTML.moc"
