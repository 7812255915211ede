// The 3D point series: a hundred points anywhere in X, Y and Z, joined by a dotted
// line, and an animation that swings the view to and fro.
#include <QCheckBox>
#include <QTimer>

#include "JovPoin3.h"
#include "Page3DControls.h"

namespace Pages {

// Shows a point series filled with sample values and lets a timer swing the view. The constructor
// builds the chart, the timer and the check boxes, and FormCreate, run through OnCreate, fills the
// series. CheckBox4 starts and stops Timer1, and each timeout moves rotation and elevation by
// RotationStep and ElevationStep, whose signs hold the present direction. Hiding the page stops
// the timer but leaves the box as it is, so showing the page can resume the animation from it.
class TPoint3DSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPoint3DSeriesForm(TComponent* AOwner);

  TPoint3DSeries* Series1;
  TRotateTool* ChartTool1;
  QTimer* Timer1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox5;
  QCheckBox* CheckBox6;
  QCheckBox* CheckBox4;
  // Change of the view per tick; the sign is the direction and Timer1Timer flips it at the limits.
  int RotationStep = -5;
  int ElevationStep = -4;

  void FormCreate(TObject* Sender);
  void Timer1Timer();

 protected:
  void hideEvent(QHideEvent* Event) override {
    // The box is not touched here, since showEvent reads it to decide whether to go on.
    Timer1->stop();
    TBaseForm::hideEvent(Event);
  }
  void showEvent(QShowEvent* Event) override {
    TBaseForm::showEvent(Event);
    if (CheckBox4->isChecked()) Timer1->start();
  }
};

TPoint3DSeriesForm::TPoint3DSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The 3D point series places each point at any X, Y and Z position, drawn with the"),
      QStringLiteral("standard pointer and joined by lines. The mouse zooms, scrolls and, dragged, rotates."),
      QStringLiteral("Example:  Series1->AddXYZ(10, 20, 30);"),
  });
  Chart1->SetView3D(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  TChartWalls* w = Chart1->Walls();
  w->Back()->SetColor(clWhite);
  w->Back()->SetTransparent(false);
  w->Bottom()->SetColor(clSilver);
  // The casts to the common base give the braced list a single element type, without which the
  // loop could not deduce one.
  for (TCustomChartWall* wall : {static_cast<TCustomChartWall*>(w->Back()), static_cast<TCustomChartWall*>(w->Left()),
                                 static_cast<TCustomChartWall*>(w->Bottom())})
    wall->SetSize(10);
  Chart1->SetChart3DPercent(100);
  Chart1->DepthAxis()->SetVisible(true);
  Chart1->View3DOptions()->SetPerspective(45);
  Chart1->View3DOptions()->SetZoom(81);
  Chart1->View3DOptions()->SetOrthogonal(false);
  Series1 = AddSeries<TPoint3DSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  Series1->SetDepthSize(3);
  Series1->LinePen()->SetColor(clBlue);
  Series1->LinePen()->SetStyle(psDot);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psRectangle);
  ChartTool1 = AddRotateTool(this);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // In milliseconds. The real pace also depends on how soon the event loop gets back to the timer
  // after drawing.
  Timer1->setInterval(1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Lines"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Points"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Color Each"), true);
  CheckBox5 = AddCheckBox(QStringLiteral("CheckBox5"), QStringLiteral("&Walls"), true);
  CheckBox6 = AddCheckBox(QStringLiteral("CheckBox6"), QStringLiteral("A&xes"), true);
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("&Animate "));
  Panel1->layout()->setSpacing(6);
  connect(CheckBox1, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Series1->LinePen()->SetVisible(CheckBox1->isChecked()); }));
  connect(CheckBox2, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Series1->Pointer()->SetVisible(CheckBox2->isChecked()); }));
  connect(CheckBox3, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Series1->SetColorEachPoint(CheckBox3->isChecked()); }));
  connect(CheckBox5, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Chart1->SetView3DWalls(CheckBox5->isChecked()); }));
  connect(CheckBox6, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Chart1->Axes()->SetVisible(CheckBox6->isChecked()); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (CheckBox4->isChecked())
              Timer1->start();
            else
              Timer1->stop();
          }));
  connect(Timer1, &QTimer::timeout, this, GuardedSlot(this, [this] { Timer1Timer(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Puts both steps back to their starting values before filling the series with a hundred points.
void TPoint3DSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  RotationStep = -5;
  ElevationStep = -4;
  Series1->FillSampleValues(100);
}

void TPoint3DSeriesForm::Timer1Timer() {
  // Each tick reads the current angles from the view instead of keeping a copy, so the swing
  // carries on from wherever the view was last set.
  TView3DOptions* v = Chart1->View3DOptions();
  const int rotation = v->Rotation() + RotationStep;
  v->SetRotation(rotation);
  // The test follows the move, so the view may pass a limit by up to one step. From 283 a step of
  // -5 gives 278, which is below 280; the step becomes 5 and the next tick is back at 283. This
  // relies on one step being enough to return inside the range: from much further out the sign
  // would flip on every tick and the view would stay near one spot.
  if (rotation < 280 || rotation > 350) RotationStep = -RotationStep;
  const int elevation = v->Elevation() + ElevationStep;
  v->SetElevation(elevation);
  // Same limits but a step of 4: 282 goes to 278, then back to 282. With unequal steps the two
  // movements need not turn on the same tick.
  if (elevation < 280 || elevation > 350) ElevationStep = -ElevationStep;
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Point3D, Pages::TPoint3DSeriesForm)

#include "SeriesType_Point3D.moc"
