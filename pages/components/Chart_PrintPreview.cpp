// The print preview page: a map chart previewed three ways: the standard preview dialog,
// a preview dialog of the page's own with the page navigator and silver paper, and the
// chart previewer component with its title, paper colour and maximised window.
#include <QPushButton>

#include "Base.h"
#include "JovEdiGene.h"
#include "JovEdit.h"
#include "JovMapSeries.h"
#include "JovPenDlg.h"
#include "JovPrevi.h"
#include "JovPreviewPanel.h"

namespace Pages {

// Opens a preview of one map chart by three routes that differ in who sets up the window. The
// first button leaves it to a library call, the second creates a dialog and adjusts it before
// showing it, and the third runs a component that the constructor has configured once. The three
// work on Chart1 itself, after FormCreate has given its map sample shapes.
class TChartPrintPreviewForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartPrintPreviewForm(TComponent* AOwner);

  TMapSeries* Series1;
  TChartPreviewer* ChartPreviewer1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();
  void Button3Click();
};

TChartPrintPreviewForm::TChartPrintPreviewForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The print preview shows a chart on the printed page: its margins, the paper's"),
      QStringLiteral("orientation and the detail of the print can be changed there. It can be shown as"),
      QStringLiteral("the standard dialog, as a dialog of a program's own, through the previewer"),
      QStringLiteral("component, or embedded in a form; one preview can show several charts."),
      QStringLiteral("Example:  ChartPreviewer1->Execute();"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Print Preview Example"));
  // Depth, legend, axes, frame and wall outline are turned off, which leaves the title and the map
  // with its marks.
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->SetAxisVisible(false);
  Chart1->Frame()->SetVisible(false);
  Chart1->BackWall()->Pen()->SetVisible(false);
  Chart1->SetClipPoints(false);
  Series1 = AddSeries<TMapSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  // The form's component is passed as the owner, so nothing here deletes the previewer.
  ChartPreviewer1 = new TChartPreviewer(Self());
  ChartPreviewer1->SetName(QStringLiteral("ChartPreviewer1"));
  ChartPreviewer1->SetChart(Chart1);
  // Paper colour, title and window state are held by this component, so they shape the third
  // button's preview and not the other two.
  ChartPreviewer1->SetPaperColor(TColor(0x80FFFF));
  ChartPreviewer1->SetTitle(QStringLiteral("This is a Chart preview using the ChartPreviewer component"));
  ChartPreviewer1->SetWindowState(wsMaximized);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Print Preview..."));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Custom..."));
  Button3 = AddButton(QStringLiteral("Button3"), QStringLiteral("C&hart Preview component..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  connect(Button3, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button3Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartPrintPreviewForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(15);
}

void TChartPrintPreviewForm::Button1Click() { ShowPrintPreview(Self(), Chart1); }

void TChartPrintPreviewForm::Button2Click() {
  auto* preview = CreateDialogForm<TChartPreview>(Self());
  // A local that holds the dialog: its destructor runs when the handler ends, after the modal call
  // has returned or while an exception passes through. The dialog must therefore not be used
  // beyond this method.
  TFormFreer freer{preview};
  // The dialog is given a class, as its meta-object, and not a navigator that already exists. This
  // and the panel settings below come before the modal call, which does not return until the
  // dialog is closed.
  preview->PageNavigatorClass = &TChartPageNavigator::staticMetaObject;
  preview->GetPreviewPanel()->SetPanel(Chart1);
  preview->GetPreviewPanel()->SetPaperColor(TColor(0xC0C0C0));
  ShowModalForm(preview, preview->BClose);
}

// Nothing is set here, so a second click runs the same previewer with the same settings.
void TChartPrintPreviewForm::Button3Click() { ChartPreviewer1->Execute(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_PrintPreview, Pages::TChartPrintPreviewForm)

#include "Chart_PrintPreview.moc"
