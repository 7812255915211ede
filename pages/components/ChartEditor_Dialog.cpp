// The editor dialog page: the chart editor component with the newer tabs (data, export,
// tools, print preview) shown or hidden at the next opening.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "JovEdit.h"
#include "Series.h"

namespace Pages {

// Opens the chart editor on Chart1 with a tab selection that the user controls beforehand. The
// constructor creates the series, the editor component and the two controls, while the sample
// points wait for FormCreate, reached through OnCreate. Clicking the box only rewrites the
// hidden-tab set held by ChartEditor1. Button1Click then runs the editor with whatever that set
// contains.
class TChartEditorForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartEditorForm(TComponent* AOwner);

  THorizBarSeries* Series1;
  TChartEditor* ChartEditor1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
};

// The tabs the box shows or hides, as bits of the hidden-tab set.
constexpr int NewEditorTabs = int(EditorTabBit(cetSeriesData) | EditorTabBit(cetExport) | EditorTabBit(cetTools) |
                                  EditorTabBit(cetPrintPreview));

TChartEditorForm::TChartEditorForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart editor has tabs for the series data, for exporting, for the chart tools"),
      QStringLiteral("and for the print preview. The editor component can show or hide each of them."),
      QStringLiteral("Example:  ChartEditor1->SetHideTabs(EditorTabBit(cetExport));"),
  });
  Series1 = AddSeries<THorizBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  ChartEditor1->SetChart(Chart1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Show new &Tabs"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // QCheckBox emits clicked for user clicks but not for setChecked, so giving the box its initial
  // tick does not touch the hidden-tab set.
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartEditorForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

void TChartEditorForm::CheckBox1Click() {
  const int hidden = ChartEditor1->HideTabs();
  // Only the four bits of NewEditorTabs change, and other hidden tabs stay as they were. If just
  // the export bit was set, unticking sets all four; ticking again clears all four, so the earlier
  // single choice is not restored.
  ChartEditor1->SetHideTabs(CheckBox1->isChecked() ? hidden & ~NewEditorTabs : hidden | NewEditorTabs);
}

void TChartEditorForm::Button1Click() { ChartEditor1->Execute(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ChartEditor_Dialog, Pages::TChartEditorForm)

#include "ChartEditor_Dialog.moc"
