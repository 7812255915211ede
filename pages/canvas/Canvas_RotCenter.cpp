// The rotation centre page: a wire-frame surface swinging from side to side around a
// point that three track bars move away from the chart's centre, with dotted axes
// drawn through that point.
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QSlider>

#include "Base.h"
#include "ExtCtrls.h"
#include "JovChartActions.h"
#include "JovSurfa.h"
#include "JovTools.h"

namespace Pages {

// Builds a 3D chart whose rotation point is moved by three sliders and whose view is swung by a
// timer. Slider changes write into the canvas's RotationCenter and ask for a repaint; each
// finished drawing then runs Chart1AfterDraw, which reads the same RotationCenter to place the
// dotted axes. The timer runs only while the page is visible and Animate is checked, so showEvent,
// hideEvent and CheckBox1Click share control of it. FDirection carries the direction of the swing
// from one tick to the next.
class TRotationCenter : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRotationCenter(TComponent* AOwner);

  TSurfaceSeries* Series1;
  TRotateTool* ChartTool1;
  QSlider* TrackBar1;
  QSlider* TrackBar2;
  QSlider* TrackBar3;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  TSeriesActionActive* SeriesActionActive1;
  TTimer* Timer1;

  void FormCreate(TObject* Sender);
  void TrackBar1Change();
  void TrackBar2Change();
  void TrackBar3Change();
  void CheckBox1Click();
  void CheckBox3Click();
  void Timer1Timer(TObject* Sender);
  void Chart1AfterDraw(TObject* Sender);

  // Returns +1 while the rotation angle is growing and -1 while it is shrinking.
  int SwingDirection() const { return FDirection; }

 protected:
  // The swing runs only while the page is on screen.
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  // Column must really be a QVBoxLayout, because the row is added to it through an unchecked
  // static_cast.
  QSlider* AddTrackBar(const QString& Name, const QString& Caption, QLayout* Column);
  // Holds +1 or -1 only, as Timer1Timer adds it straight to the angle.
  int FDirection = 1;
};

TRotationCenter::TRotationCenter(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("RotationCenter offsets the point the chart rotates around: X and Y in pixels from"),
      QStringLiteral("the centre of the chart, Z in depth. The dotted blue axes cross at that point."),
      QStringLiteral("Example:  Chart1->Canvas()->RotationCenter.X = 50;"),
  });
  resize(432, height());
  Chart1->BackWall()->SetSize(10);
  Chart1->BackWall()->SetTransparent(false);
  Chart1->BottomWall()->SetSize(10);
  Chart1->LeftWall()->SetColor(clWhite);
  Chart1->LeftWall()->SetSize(10);
  Chart1->LeftWall()->SetTransparency(50);
  Chart1->RightWall()->SetVisible(true);
  Chart1->RightWall()->SetSize(10);
  Chart1->RightWall()->SetTransparency(50);
  Chart1->Gradient()->SetDirection(gdFromTopLeft);
  Chart1->Gradient()->SetEndColor(clGray);
  Chart1->Gradient()->SetVisible(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetPerspective(65);
  view->SetZoom(60);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Series1->SetWireFrame(true);
  Series1->SetUsePalette(true);
  Series1->SetPaletteStyle(psStrong);
  Series1->SideBrush()->SetStyle(bsClear);
  Series1->SetUseColorRange(false);
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Pen()->SetColor(clWhite);
  // An XOR pen lets a second drawing of the same outline restore the pixels under it.
  ChartTool1->Pen()->SetMode(pmXor);
  Chart1->Tools()->AddTool(ChartTool1);

  Panel1->setFixedHeight(64);
  // Three track bars in a column, the check boxes beside them.
  auto* column = new QVBoxLayout;
  column->setSpacing(0);
  column->setContentsMargins(0, 0, 0, 0);
  auto* bars = new QWidget(Panel1);
  // The layout is given its widget before the rows go in, so the parentless labels and sliders
  // made by AddTrackBar become children of bars as each row is added.
  bars->setLayout(column);
  TrackBar1 = AddTrackBar(QStringLiteral("TrackBar1"), QStringLiteral("&X:"), column);
  TrackBar2 = AddTrackBar(QStringLiteral("TrackBar2"), QStringLiteral("&Y:"), column);
  TrackBar3 = AddTrackBar(QStringLiteral("TrackBar3"), QStringLiteral("&Z:"), column);
  AddControl(bars);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Animate"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("3D A&xes"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Surface"), true);

  SeriesActionActive1 = new TSeriesActionActive(Self());
  SeriesActionActive1->SetName(QStringLiteral("SeriesActionActive1"));
  SeriesActionActive1->SetSeries(Series1);
  SeriesActionActive1->SetCaption(QStringLiteral("&Active"));
  SeriesActionActive1->SetHint(QStringLiteral("Show / Hide Series"));
  // The check box is not tied to the action: CheckBox3Click runs the action by hand, so the tool
  // tip is set here separately.
  CheckBox3->setToolTip(QStringLiteral("Show / Hide Series"));

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  // Stays off during construction; showEvent starts it once the page appears.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  connect(TrackBar2, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar2Change(); }));
  connect(TrackBar3, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar3Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // Nothing is stored here: Chart1AfterDraw reads the box itself, so a repaint is enough to show
  // or remove the axes.
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Chart1->Invalidate(); }));
  // Uses clicked, not toggled, because CheckBox3Click calls setChecked; toggled would fire again
  // from inside the handler.
  connect(CheckBox3, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  // Attached after the controls exist, since the handler dereferences CheckBox2.
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

QSlider* TRotationCenter::AddTrackBar(const QString& Name, const QString& Caption, QLayout* Column) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(Caption);
  label->setObjectName(QStringLiteral("L") + Name);
  // Measured on "X:" without the ampersand, which only marks the shortcut key. One fixed width for
  // the three labels keeps the sliders aligned.
  label->setFixedWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("X:")) + 6);
  auto* bar = new QSlider(Qt::Horizontal);
  bar->setObjectName(Name);
  // Zero sits in the middle and means no offset, so each axis can move 100 units either way.
  bar->setRange(-100, 100);
  bar->setTickInterval(20);
  bar->setValue(0);
  bar->setFixedHeight(19);
  bar->setMinimumWidth(120);
  // Makes the shortcut letter in the caption move the focus to the slider.
  label->setBuddy(bar);
  row->addWidget(label);
  row->addWidget(bar);
  static_cast<QVBoxLayout*>(Column)->addLayout(row);
  return bar;
}

// Fills the surface with sample data and makes the swing begin with a growing angle.
void TRotationCenter::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  FDirection = 1;
}

void TRotationCenter::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  // Reads the check box again, so a page that returns to the screen resumes the swing only if
  // Animate is still checked.
  Timer1->SetEnabled(CheckBox1->isChecked());
}

void TRotationCenter::hideEvent(QHideEvent* Event) {
  Timer1->SetEnabled(false);
  TBaseForm::hideEvent(Event);
}

// The offset is assigned to a member of the canvas, so the repaint is asked for separately. The Y
// and Z handlers follow the same pattern.
void TRotationCenter::TrackBar1Change() {
  Chart1->Canvas()->RotationCenter.X = TrackBar1->value();
  Chart1->Invalidate();
}

void TRotationCenter::TrackBar2Change() {
  Chart1->Canvas()->RotationCenter.Y = TrackBar2->value();
  Chart1->Invalidate();
}

void TRotationCenter::TrackBar3Change() {
  Chart1->Canvas()->RotationCenter.Z = TrackBar3->value();
  Chart1->Invalidate();
}

// The visibility test keeps a change of the box on a hidden page from starting the timer;
// showEvent picks the setting up later.
void TRotationCenter::CheckBox1Click() { Timer1->SetEnabled(CheckBox1->isChecked() && isVisible()); }

void TRotationCenter::CheckBox3Click() {
  // ExecuteTarget is a fallback, run only when Execute returns false.
  if (!SeriesActionActive1->Execute()) SeriesActionActive1->ExecuteTarget(Series1);
  // Copies the state back from the series, so the box shows what the series is and not what the
  // click asked for.
  CheckBox3->setChecked(Series1->Active());
}

// Swings one degree per tick between 270 and 90 degrees through 0.
void TRotationCenter::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  TView3DOptions* view = Chart1->View3DOptions();
  // Each branch wraps the angle before testing for the turn. Going up, 359 becomes 360, the next
  // tick resets it to 0 and steps to 1; at 90 the direction flips and the same tick steps to 89.
  if (FDirection == 1) {
    if (view->Rotation() == 360) view->SetRotation(0);
    if (view->Rotation() == 90) FDirection = -1;
  } else {
    // Going down, 0 is replaced by 360 and the tick ends at 359. At 270 the direction flips and
    // the tick ends at 271.
    if (view->Rotation() == 0) view->SetRotation(360);
    if (view->Rotation() == 270) FDirection = 1;
  }
  // The turning points are found by equality, which works because the step is one degree; a larger
  // step could jump over 90 or 270. An angle between them, such as 180, just keeps its direction
  // until it enters the arc.
  view->SetRotation(view->Rotation() + FDirection);
}

void TRotationCenter::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!CheckBox2->isChecked()) return;
  TCanvas3D* canvas = Chart1->Canvas();
  canvas->Pen()->SetColor(clBlue);
  canvas->Pen()->SetWidth(1);
  canvas->Pen()->SetStyle(psDot);
  const TRect& r = Chart1->ChartRect();
  // The offset counts from the chart's centre: with a centre of 200 and X at 50, the vertical and
  // depth axes pass through 250.
  const int cx = Chart1->ChartXCenter() + int(Round(canvas->RotationCenter.X));
  const int cy = Chart1->ChartYCenter() + int(Round(canvas->RotationCenter.Y));
  const int depth = Chart1->ProjectionDepth();
  // Z counts from the middle of the depth: a depth of 40 and a Z of 10 give 30. The halving drops
  // any fraction, so a depth of 41 also starts from 20.
  const int cz = depth / 2 + int(Round(canvas->RotationCenter.Z));
  // Each line spans the chart in one direction and holds the other two coordinates at the centre,
  // so the three meet at (cx, cy, cz).
  canvas->HorizLine3D(r.Left, r.Right, cy, cz);
  canvas->VertLine3D(cx, r.Top, r.Bottom, cz);
  canvas->DepthLine3D(cx, cy, 0, depth);
}

}  // namespace Pages

#include "PageUnit.h"
// The class is named with its namespace because this line stands outside Pages.
PAGE_UNIT(Canvas_RotCenter, Pages::TRotationCenter)

#include "Canvas_RotCenter.moc"
