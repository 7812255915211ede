// The print preview dialog page: the ready-made dialog of the chart previewer, with the
// printer, its settings, the margins, the orientation and the detail of the print.
#include <QPushButton>

#include "Base.h"
#include "JovEdit.h"
#include "Series.h"

namespace Pages {

// Shows a chart of six cylinder bars and opens the print preview dialog for it on a button click.
// The constructor builds everything except the points: the series, the previewer, the button and
// the OnCreate handler, which adds six sample values when it is raised. The previewer is tied to
// Chart1 up front, so a click has only to run Execute on it.
class TPrintPreviewDialog : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPrintPreviewDialog(TComponent* AOwner);

  TBarSeries* Series1;
  TChartPreviewer* ChartPreviewer1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TPrintPreviewDialog::TPrintPreviewDialog(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart previewer opens the print preview dialog: the chart on a sheet of printer"),
      QStringLiteral("paper. There the user chooses the printer and its settings, the chart's margins and"),
      QStringLiteral("position on the paper, the orientation and the detail resolution, and prints."),
      QStringLiteral("Example:  ChartPreviewer1->Execute();"),
  });
  Chart1->SetChart3DPercent(20);
  // Left, top, right and bottom in percent of the paper: 100 - 15 - 15 leaves the chart 70 percent
  // of the width, 100 - 30 - 30 leaves it 40 percent of the height.
  Chart1->SetPrintMargins(TRect(15, 30, 15, 30));
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  Series1->Marks()->SetVisible(true);
  Series1->SetBarStyle(bsCilinder);
  Series1->Gradient()->SetDirection(gdTopBottom);

  ChartPreviewer1 = new TChartPreviewer(Self());
  ChartPreviewer1->SetName(QStringLiteral("ChartPreviewer1"));
  ChartPreviewer1->SetChart(Chart1);
  ChartPreviewer1->SetTitle(QStringLiteral("This is the Chart Preview dialog."));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Print Preview..."));
  // The click goes through GuardedSlot because Qt does not support an exception that leaves a
  // slot.
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPrintPreviewDialog::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

void TPrintPreviewDialog::Button1Click() { ChartPreviewer1->Execute(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Print_PreviewDialog, Pages::TPrintPreviewDialog)

#include "Print_PreviewDialog.moc"
