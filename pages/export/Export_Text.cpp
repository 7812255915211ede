// The text data page: three lines, their points saved as comma-delimited text and the file
// opened with the desktop's program for it.
#include <QCheckBox>

#include "Dialogs.h"
#include "ExportPage.h"
#include "JovAbout.h"
#include "JovStore.h"
#include "Series.h"

namespace Pages {

// Writes the points of three line series as text with a fixed delimiter and opens the file. The
// constructor creates the lines, the save dialog and one check box, and FormCreate fills the lines
// through OnCreate. Button1Click builds a new TSeriesDataText for each save, so no option is
// carried over from an earlier one.
class TExportTextForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExportTextForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  QPushButton* Button1;
  QPushButton* Button2;
  QCheckBox* CheckBox1;
  TSaveDialog* SaveDialog1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TExportTextForm::TExportTextForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The points of one series or of every series can be saved or copied as delimited text,"),
      QStringLiteral("with options: the delimiter (tab, space, comma and others), the point labels and"),
      QStringLiteral("the point index. This page always writes commas."),
      QString(),
      QStringLiteral("Example:  TSeriesDataText D(Chart1);  D.SetDelimiter(',');  D.SaveToFile(\"points.txt\");"),
  });
  const TColor colors[] = {clRed, clGreen, clYellow};
  // Lets the loop assign the three members by index: i = 0 sets Series1 in clRed and i = 2 sets
  // Series3 in clYellow. A fourth line needs a new entry here and in colors, and a higher loop
  // limit.
  TLineSeries** series[] = {&Series1, &Series2, &Series3};
  for (int i = 0; i < 3; ++i) {
    *series[i] = AddSeries<TLineSeries>(QStringLiteral("Series%1").arg(i + 1), colors[i]);
    (*series[i])->Pointer()->SetVisible(false);
  }
  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  SaveDialog1->SetDefaultExt(QStringLiteral("txt"));
  SaveDialog1->SetFilter(QStringLiteral("Text files (*.txt)|*.txt"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Save to Text..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Point Index"), true);
  Button2 = AddExportDialogButton(this, QStringLiteral("Button2"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExportTextForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  Series2->FillSampleValues(10);
  Series3->FillSampleValues(10);
}

void TExportTextForm::Button1Click() {
  // Leaves at once on cancel, so no empty file is made.
  if (!SaveDialog1->Execute(this)) return;
  TSeriesDataText data(Chart1);
  // Set in code, with no control for it on the page; only the point index is the user's choice.
  data.SetDelimiter(QLatin1Char(','));
  data.SetWithIndex(CheckBox1->isChecked());
  data.SaveToFile(SaveDialog1->FileName());
  // Uses the dialog's path again, so the file opened is the one just written.
  ShellOpen(this, SaveDialog1->FileName());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_Text, Pages::TExportTextForm)

#include "Export_Text.moc"
