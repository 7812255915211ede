// The rotate tool page: a surface that the mouse turns and tilts; the label shows the
// rotation and elevation after each step.
#include <QCheckBox>
#include <QLabel>

#include "Base.h"
#include "JovSurfa.h"
#include "JovTools.h"

namespace Pages {

// A surface in a 3D view is turned by a rotate tool, and a label reports the angles. The
// constructor sets the starting view and gives the tool its event handler; FormCreate fills the
// surface afterwards. While the mouse drags, the tool raises OnRotate, and the handler reads the
// angles back from the chart's view options, which are the one place where they are kept. The
// check box turns the tool on and off.
class TRotateToolForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRotateToolForm(TComponent* AOwner);

  TSurfaceSeries* Series1;
  TRotateTool* ChartTool1;
  QCheckBox* CheckBox1;
  QLabel* Label1;

  void FormCreate(TObject* Sender);
  void ChartTool1Rotate(TObject* Sender);
  void CheckBox1Click();
};

TRotateToolForm::TRotateToolForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The rotate tool changes the rotation and the elevation of the 3D view while the mouse"),
      QStringLiteral("drags over the chart. Its OnRotate event follows every step."),
      QStringLiteral("Example:  ChartTool1->SetStyle(rsRotation);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->SetChart3DPercent(100);
  Chart1->SetClipPoints(false);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetElevation(351);
  view->SetRotation(344);
  view->SetPerspective(55);
  view->SetZoom(60);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Series1->Pen()->SetVisible(false);
  Series1->SideBrush()->SetStyle(bsClear);
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetParentChart(Chart1);
  // The label is filled from this event alone, so it stays empty until the first rotation.
  ChartTool1->OnRotate = [this](TObject* Sender) { ChartTool1Rotate(Sender); };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active"), true);
  Label1 = AddLabel(QStringLiteral("Label1"), QString());
  // Sized for three digits in both angles, so that the strip does not shift while the numbers
  // change.
  Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("Rotation: 360 Elevation: 360")) +
                          8);
  // Connected after the box has been created ticked, so the handler does not run for the starting
  // state.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TRotateToolForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

// Takes the angles from the view, not from the sender. Turning from 344 to 350 at the starting
// elevation gives "Rotation: 350 Elevation: 351".
void TRotateToolForm::ChartTool1Rotate(TObject* Sender) {
  Q_UNUSED(Sender)
  TView3DOptions* view = Chart1->View3DOptions();
  Label1->setText(QStringLiteral("Rotation: ") + QString::number(view->Rotation()) + QStringLiteral(" ") +
                  QStringLiteral("Elevation: ") + QString::number(view->Elevation()));
}

// Resets neither the view nor the label, so the last angles stay on show while the tool is off.
void TRotateToolForm::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_Rotate, Pages::TRotateToolForm)

#include "Tool_Rotate.moc"
