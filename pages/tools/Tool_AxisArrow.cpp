// The axis-arrow page: arrows at the ends of the left and bottom axes scroll their axis
// when clicked; the label names the arrow clicked last.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "JovEdit.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Puts three arrow tools on two axes of a line chart: two on the left axis, one on the bottom
// axis. A local helper in the constructor makes each tool and sends its click event to one shared
// handler, which writes the tool's name and the end clicked into the label. The scrolling itself
// is left to the tools; no code here moves an axis. Two checkboxes switch the first two tools on
// and off, and a button opens the chart editor. Sample data arrives with the page's OnCreate
// event, after everything has been built.
class TAxisArrowToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisArrowToolDemo(TComponent* AOwner);

  TLineSeries* Series1;
  TAxisArrowTool* ChartTool1;
  TAxisArrowTool* ChartTool2;
  TAxisArrowTool* ChartTool3;
  TChartEditor* ChartEditor1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QPushButton* Button1;
  QLabel* Label1;

  void FormCreate(TObject* Sender);
  void ChartTool1Click(TObject* Sender, bool AtStart);
  void CheckBox1Click();
  void CheckBox2Click();
  void Button1Click();
};

TAxisArrowToolDemo::TAxisArrowToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The axis-arrow tool draws arrows at the start, the end or both ends of an axis."),
      QStringLiteral("Clicking an arrow scrolls the axis by a percentage of its range (ScrollPercent,"),
      QStringLiteral("10 by default), towards the arrow's end."),
      QStringLiteral("Example:  ChartTool1->SetScrollPercent(25);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->Pointer()->SetVisible(true);

  // Each tool is tied to the chart through its axis alone, with no separate call that adds it to
  // the chart. The shared OnClick passes Sender on, so that one handler can tell the tools apart.
  auto makeTool = [this](const char* Name, TChartAxis* Axis) {
    auto* tool = new TAxisArrowTool(Self());
    tool->SetName(QString::fromLatin1(Name));
    tool->SetAxis(Axis);
    tool->OnClick = [this](TObject* Sender, bool AtStart) { ChartTool1Click(Sender, AtStart); };
    return tool;
  };
  ChartTool1 = makeTool("ChartTool1", Chart1->LeftAxis());
  // The left axis carries two tools, this one at its start and ChartTool3 at its end. That lets
  // the two arrows differ in length and colours, which a single tool drawing both ends would not
  // offer here.
  ChartTool1->SetPosition(aaStart);
  ChartTool2 = makeTool("ChartTool2", Chart1->BottomAxis());
  ChartTool2->Brush()->SetColor(TColor(8421440));
  ChartTool2->Pen()->SetColor(clWhite);
  ChartTool3 = makeTool("ChartTool3", Chart1->LeftAxis());
  ChartTool3->SetPosition(aaEnd);
  ChartTool3->SetLength(36);
  ChartTool3->Brush()->SetColor(clWhite);
  ChartTool3->Pen()->SetColor(clBlue);

  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  ChartEditor1->SetChart(Chart1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active Left Top"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Active &Bottom"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Label1"));
  // Holds room for texts such as "ChartTool2 at start", so the label keeps at least this width
  // while it is empty.
  Label1->setMinimumWidth(130);
  // The signal is emitted on a change of state only, and it is connected after the box has been
  // ticked. Building the page therefore does not run the handler, and the tools keep their initial
  // state until the first toggle.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisArrowToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  // Drops the caption from the constructor, so the label stays empty until an arrow is clicked.
  Label1->clear();
}

// AtStart tells which end of the axis was clicked: for ChartTool2 the label reads "ChartTool2 at
// start" or "ChartTool2 at end". A Sender that is null or no TComponent gives an empty name,
// leaving just the second part.
void TAxisArrowToolDemo::ChartTool1Click(TObject* Sender, bool AtStart) {
  auto* tool = qobject_cast<TComponent*>(Sender);
  Label1->setText((tool ? tool->Name() : QString()) +
                  (AtStart ? QStringLiteral(" at start") : QStringLiteral(" at end")));
}

// Switches ChartTool1 only; the other tool on the left axis keeps its state.
void TAxisArrowToolDemo::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

void TAxisArrowToolDemo::CheckBox2Click() { ChartTool2->SetActive(CheckBox2->isChecked()); }

void TAxisArrowToolDemo::Button1Click() { ChartEditor1->Execute(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_AxisArrow, Pages::TAxisArrowToolDemo)

#include "Tool_AxisArrow.moc"
