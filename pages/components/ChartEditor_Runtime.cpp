// The run-time editor page: the chart editor component opens the editor dialog with its
// own title, remembering its place on the screen when asked.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "JovEdit.h"
#include "Series.h"

namespace Pages {

// Runs a titled chart editor on a line series from a button. The constructor binds ChartEditor1 to
// Chart1 and sets the title once, and FormCreate fills in the points. The check box has no handler
// of its own: its state is read when the button is clicked and handed to the editor just before it
// executes.
class TChartEditorRunTime : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartEditorRunTime(TComponent* AOwner);

  TLineSeries* Series1;
  TChartEditor* ChartEditor1;
  QPushButton* Button1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TChartEditorRunTime::TChartEditorRunTime(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart editor component shows the chart editor dialog at run time. Its title,"),
      QStringLiteral("the tabs it hides, the tab it opens on and what the user may do in it are its"),
      QStringLiteral("settings; with RememberPosition the dialog opens where it was closed last."),
      QStringLiteral("Example:  ChartEditor1->Execute();"),
  });
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"));
  // Created with the form as owner and kept for the page's lifetime, so successive clicks use the
  // same component and its settings carry over from one opening to the next.
  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  ChartEditor1->SetChart(Chart1);
  ChartEditor1->SetTitle(QStringLiteral("Example of ChartEditor component"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Remember position"), true);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartEditorRunTime::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
}

void TChartEditorRunTime::Button1Click() {
  // This must come before Execute, or a change of the box would miss the opening it was meant for.
  ChartEditor1->SetRememberPosition(CheckBox1->isChecked());
  ChartEditor1->Execute();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ChartEditor_Runtime, Pages::TChartEditorRunTime)

#include "ChartEditor_Runtime.moc"
