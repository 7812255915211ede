// The 180-degree rotation page: the chart turns through 180 degrees around the
// horizontal axis, and the side walls that would stand in front of the bars hide.
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TCanvas180Rotation : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCanvas180Rotation(TComponent* AOwner);

  TBarSeries* Series1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
  // Shows each side wall only when it stands behind the series, and moves its axis and
  // grid to the front or the back with it.
  void AutoHideWalls();
};

TCanvas180Rotation::TCanvas180Rotation(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts rotate through 180 degrees around the horizontal axis. While turning, this"),
      QStringLiteral("page hides the left and the right walls whenever they would stand in front of the"),
      QStringLiteral("bars, and moves their axes to the back."),
      QStringLiteral("Example:  Chart1->View3DOptions()->SetRotation(270);"),
  });
  Chart1->BottomWall()->SetSize(5);
  Chart1->LeftWall()->SetColor(TColor(16771304));
  Chart1->LeftWall()->Pen()->SetVisible(false);
  Chart1->LeftWall()->SetSize(10);
  Chart1->RightWall()->Pen()->SetVisible(false);
  Chart1->RightWall()->SetSize(10);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(356);
  view->SetOrthogonal(false);
  view->SetPerspective(73);
  view->SetRotation(360);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series1->SetVertAxis(aBothVertAxis);
  Series1->SetBarStyle(bsRectGradient);
  Series1->Gradient()->SetDirection(gdBottomTop);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Rotation angle:"));
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 180);
  ScrollBar1->setValue(90);
  ScrollBar1->setMinimumWidth(160);
  Label1->setBuddy(ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("360"));
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("360")) + 4);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Auto-hide walls"), true);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCanvas180Rotation::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(4);
  AutoHideWalls();
}

// Position 90 stands for the front view: 0..89 turn one way, 91..180 the other.
void TCanvas180Rotation::ScrollBar1Change() {
  const int p = ScrollBar1->value();
  Chart1->View3DOptions()->SetRotation(p >= 90 ? p - 90 : p + 270);
  Label2->setText(QString::number(Chart1->View3DOptions()->Rotation()));
  if (CheckBox1->isChecked()) AutoHideWalls();
}

void TCanvas180Rotation::AutoHideWalls() {
  // The walls are judged on the projection of the last drawing: a chart on screen is
  // drawn at the rotation just set first.
  Chart1->Repaint();
  const bool rightInFront = IsRightWallInFront(Chart1);
  Chart1->RightWall()->SetVisible(!rightInFront);
  Chart1->RightAxis()->SetZPosition(rightInFront ? 100 : 0);
  Chart1->RightAxis()->Grid()->SetZPosition(Chart1->RightAxis()->ZPosition());
  const bool leftInFront = IsLeftWallInFront(Chart1);
  Chart1->LeftWall()->SetVisible(!leftInFront);
  Chart1->LeftAxis()->SetZPosition(leftInFront ? 100 : 0);
  Chart1->LeftAxis()->Grid()->SetZPosition(Chart1->LeftAxis()->ZPosition());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_180Rotation, Pages::TCanvas180Rotation)

#include "Canvas_180Rotation.moc"
