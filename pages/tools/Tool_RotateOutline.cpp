// The rotate outline page: while the mouse turns the chart, only a wire box is drawn,
// in an inverting pen; the chart is drawn again when the mouse is released.
#include <QCheckBox>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// A rotate tool has two ways of showing a drag, and the visibility of its pen chooses between
// them: a wire frame when the pen is visible, the full chart when it is not. The constructor
// prepares the pen hidden, FormCreate makes it visible and links it to the pen button, and the
// check box flips the same flag afterwards. All of these work on the one pen that belongs to the
// tool.
class TRotateOutline : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRotateOutline(TComponent* AOwner);

  THorizAreaSeries* Series1;
  TRotateTool* ChartTool1;
  QCheckBox* CheckBox1;
  TButtonPen* ButtonPen1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TRotateOutline::TRotateOutline(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With a visible pen the rotate tool draws a wire frame of the chart while the mouse"),
      QStringLiteral("drags, instead of drawing the whole chart at every step: large charts turn smoothly."),
      QStringLiteral("Example:  ChartTool1->Pen()->SetVisible(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Rotate tool outline"));
  Chart1->Legend()->SetVisible(false);
  Chart1->Walls()->Back()->SetTransparent(false);
  Chart1->Walls()->Right()->SetVisible(true);
  Chart1->SetChart3DPercent(95);
  Chart1->View3DOptions()->SetPerspective(89);
  Chart1->View3DOptions()->SetZoom(78);
  Chart1->View3DOptions()->SetOrthogonal(false);
  Series1 = AddSeries<THorizAreaSeries>(QStringLiteral("Series1"));
  Series1->Gradient()->SetDirection(gdRightLeft);
  Series1->Gradient()->SetVisible(true);
  Series1->AddArray({109, 12, 88, 143, 170, 97, 124, 78, 59, 11});
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetParentChart(Chart1);
  ChartTool1->Pen()->SetColor(clWhite);
  // With an XOR pen, drawing the same line twice restores what was under it, so a wire frame can
  // be removed without repainting the chart. White inverts all the bits: a colour byte of 30 hex
  // becomes CF, and a second pass makes it 30 again.
  ChartTool1->Pen()->SetMode(pmXor);
  ChartTool1->Pen()->SetVisible(false);

  // Ticked from the start to agree with the pen as FormCreate leaves it, not with the hidden pen
  // set above.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Draw outline"), true);
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Outline..."));
  AddControl(ButtonPen1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TRotateOutline::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  // A wire frame while rotating instead of a full repaint.
  ChartTool1->Pen()->SetVisible(true);
  ButtonPen1->LinkPen(ChartTool1->Pen());
}

// Changes the way a drag is drawn and not the tool's active state, so the chart can still be
// turned with the box cleared.
void TRotateOutline::CheckBox1Click() { ChartTool1->Pen()->SetVisible(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_RotateOutline, Pages::TRotateOutline)

#include "Tool_RotateOutline.moc"
