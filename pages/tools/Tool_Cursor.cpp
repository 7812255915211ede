// The cursor page: two cursor tools, one dragged in the upper half and one following
// the mouse in the lower half, each reporting its values in a label; a colour line on
// the upper axis.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "JovEdit.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Splits the chart into two halves, each with its own vertical axis, series and cursor tool. A
// cursor's OnChange event carries its values to a handler, which formats them into the label
// belonging to that cursor. The constructor builds axes, series, tools and controls, in that
// order, and the OnCreate event then fills the series and fixes the left axis's minimum. The
// checkboxes act on the first cursor only, and the button opens the editor for the whole chart.
class TCursorToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCursorToolDemo(TComponent* AOwner);

  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  TCursorTool* ChartTool1;
  TCursorTool* ChartTool2;
  TColorLineTool* ChartTool3;
  TChartEditor* ChartEditor1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QPushButton* Button1;
  QLabel* Label1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void ChartTool1Change(double XValue, double YValue);
  void ChartTool2Change(double XValue, double YValue);
  void CheckBox1Click();
  void CheckBox2Click();
  void Button1Click();
};

namespace {
// Writes both values with two decimals and a comma between them: 12.5 and 3 give "12.50,3.00".
// Both cursor labels use it, so they always share one format.
QString CursorText(double X, double Y) {
  return FormatFloat(QStringLiteral("#.00"), X) + QLatin1Char(',') + FormatFloat(QStringLiteral("#.00"), Y);
}
}  // namespace

TCursorToolDemo::TCursorToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The cursor tool draws a horizontal line, a vertical line or both across the"),
      QStringLiteral("plotting area. Drag the red cursor in the upper half with the mouse; the blue one"),
      QStringLiteral("in the lower half follows the mouse. Code can move them too, and every move is"),
      QStringLiteral("reported through the OnChange event with the cursor's values."),
      QStringLiteral("Example:  ChartTool1->OnChange = [](TCursorTool*, int, int, double X, double Y, ...) {...};"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Cursors example"));
  Chart1->SetView3D(false);
  TChartAxis* left = Chart1->LeftAxis();
  // The upper half; its minimum stays at 0 while the top follows the data.
  left->SetAutomaticMinimum(false);
  left->SetEndPosition(50);
  // The collection hands back a more general type, and the static cast is not checked at run time.
  // It holds only as long as this collection creates TChartAxis items.
  auto* lower = static_cast<TChartAxis*>(Chart1->CustomAxes()->Add());
  // Starts at 50 percent, just where the left axis ends, so the two plots meet without
  // overlapping. Moving the boundary means changing both numbers together.
  lower->SetStartPosition(50);

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clGreen);
  Series2 = AddSeries<TFastLineSeries>(QStringLiteral("Series2"), TColor(4227327));
  // Without this the second series would share the left axis and be drawn in the upper half with
  // the first.
  Series2->SetCustomVertAxis(lower);

  ChartTool1 = new TCursorTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Pen()->SetColor(clRed);
  ChartTool1->Pen()->SetStyle(psDot);
  Chart1->Tools()->AddTool(ChartTool1);
  // Each cursor is bound to the series of its own half: this one to Series1, ChartTool2 to
  // Series2.
  ChartTool1->SetSeries(Series1);
  ChartTool2 = new TCursorTool(Self());
  ChartTool2->SetName(QStringLiteral("ChartTool2"));
  ChartTool2->Pen()->SetColor(clBlue);
  // Only this cursor moves along with the mouse; ChartTool1 is left to be dragged.
  ChartTool2->SetFollowMouse(true);
  Chart1->Tools()->AddTool(ChartTool2);
  ChartTool2->SetSeries(Series2);
  ChartTool3 = new TColorLineTool(Self());
  ChartTool3->SetName(QStringLiteral("ChartTool3"));
  ChartTool3->Pen()->SetColor(TColor(8421440));
  ChartTool3->Pen()->SetWidth(2);
  ChartTool3->SetAxis(left);
  // Just the two axis values are used; the pixel position, series and point index are ignored. The
  // labels the handlers write to are created further down, so nothing that could raise OnChange
  // may be placed between here and their creation.
  ChartTool1->OnChange = [this](TCursorTool*, int, int, double X, double Y, TChartSeries*, int) {
    ChartTool1Change(X, Y);
  };
  ChartTool2->OnChange = [this](TCursorTool*, int, int, double X, double Y, TChartSeries*, int) {
    ChartTool2Change(X, Y);
  };

  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  ChartEditor1->SetChart(Chart1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Active"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Snap"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  Label1 = AddLabel(QStringLiteral("Label1"), QString());
  Label1->setMinimumWidth(110);
  Label2 = AddLabel(QStringLiteral("Label2"), QString());
  Label2->setMinimumWidth(110);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCursorToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  Series2->FillSampleValues(100);
  // Works together with the automatic minimum switched off in the constructor: the axis begins at
  // 0 while its maximum is still taken from the data. The lower axis has no such setting.
  Chart1->LeftAxis()->SetMinimum(0);
}

void TCursorToolDemo::ChartTool1Change(double XValue, double YValue) { Label1->setText(CursorText(XValue, YValue)); }

void TCursorToolDemo::ChartTool2Change(double XValue, double YValue) { Label2->setText(CursorText(XValue, YValue)); }

// Affects the dragged cursor alone; the one that follows the mouse and the colour line stay as
// they are.
void TCursorToolDemo::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

// Snapping is changed for ChartTool1 only. The style is set on ticking and unticking alike, so
// from the first toggle on this cursor shows just its vertical line.
void TCursorToolDemo::CheckBox2Click() {
  ChartTool1->SetSnap(CheckBox2->isChecked());
  ChartTool1->SetStyle(cssVertical);
}

void TCursorToolDemo::Button1Click() { ChartEditor1->Execute(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_Cursor, Pages::TCursorToolDemo)

#include "Tool_Cursor.moc"
