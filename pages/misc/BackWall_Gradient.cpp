// The back wall gradient page: an opaque back wall filled with a three-colour gradient,
// a bottom wall filled with a small pattern, and a view that can swing by itself.
#include <QCheckBox>
#include <QHideEvent>
#include <QPainter>
#include <QPushButton>

#include "Base.h"
#include "ExtCtrls.h"
#include "JovEdiGrad.h"
#include "JovTools.h"

namespace Pages {

// Fills the chart's walls and lets the user switch, edit and animate the result. The constructor
// sets up walls, view, timer and controls, and connects them to the handlers; FormCreate resets
// the swing. While CheckBox2 is ticked, the timer calls Timer1Timer, which moves rotation and
// elevation one step each through Swing. The two step fields hold the direction between ticks, and
// hiding the page ends the animation.
class TBackWallGradient : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBackWallGradient(TComponent* AOwner);

  TRotateTool* ChartTool1;
  TTimer* Timer1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
  void CheckBox2Click();
  void Timer1Timer(TObject* Sender);

  // Either 1 or -1: the sign tells which way the next tick turns the view.
  int RotationStep() const { return FRotationStep; }
  int ElevationStep() const { return FElevationStep; }

 protected:
  void hideEvent(QHideEvent* Event) override;

 private:
  int FRotationStep = 1;
  int FElevationStep = 1;
};

namespace {

// The bottom wall's pattern: a small brick pattern, drawn here.
QImage BrickPattern() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(QColor(176, 72, 40));
  QPainter p(&image);
  p.setPen(QColor(232, 220, 200));
  // The tile is 16 by 16 with two rows of bricks, 8 high each. The upright joints at x = 4 and x =
  // 12 are half a brick apart, so repeated tiles form a staggered wall.
  p.drawLine(0, 0, 15, 0);
  p.drawLine(0, 8, 15, 8);
  p.drawLine(4, 0, 4, 7);
  p.drawLine(12, 8, 12, 15);
  return image;
}

// One step of the swing: a value that passes above 358 or below 272 turns back.
void Swing(int& Value, int& Step) {
  // The turn comes one step past the limit: 358 goes to 359, the step becomes -1, and the next
  // call gives 358 again. At the low end 271 is the turning point. Value has to start within 272
  // to 358 for this to work.
  Value += Step;
  if (Value > 358 || Value < 272) Step = -Step;
}

}  // namespace

TBackWallGradient::TBackWallGradient(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Walls can be filled with a gradient of two or three colours. The back wall shows its"),
      QStringLiteral("gradient when it is not transparent. The bottom wall here is filled with a picture."),
      QStringLiteral("Example:  BackWall()->SetTransparent(false);  BackWall()->Gradient()->SetVisible(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Back wall and gradient"));
  Chart1->Gradient()->SetEndColor(clSilver);
  Chart1->Gradient()->SetVisible(true);
  TChartBackWall* back = Chart1->BackWall();
  // The gradient shows only on an opaque wall, so this goes with making the gradient visible
  // below.
  back->SetTransparent(false);
  back->Gradient()->SetStartColor(TColor(8453888));
  back->Gradient()->SetMidColor(TColor(4227327));
  back->Gradient()->SetEndColor(TColor(16777088));
  back->Gradient()->SetVisible(true);
  TBitmap pattern;
  pattern.SetImage(BrickPattern());
  TPicture picture;
  picture.SetGraphic(&pattern);
  Chart1->Walls()->Bottom()->Brush()->SetImage(&picture);
  for (TCustomChartWall* wall : std::initializer_list<TCustomChartWall*>{
           back, Chart1->Walls()->Bottom(), Chart1->Walls()->Left(), Chart1->RightWall()})
    wall->SetSize(10);
  Chart1->SetChart3DPercent(80);
  Chart1->View3DOptions()->SetPerspective(75);
  Chart1->View3DOptions()->SetOrthogonal(false);
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);
  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  // Off until CheckBox2 is ticked.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("BackWall &Gradient"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Animate !"));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  // Uses toggled, not clicked, because hideEvent unticks the box from code: clicked is not emitted
  // for setChecked, while toggled is.
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject*) { Timer1->SetEnabled(false); };
}

void TBackWallGradient::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FRotationStep = 1;
  FElevationStep = 1;
}

// Switches the gradient alone; the wall stays opaque.
void TBackWallGradient::CheckBox1Click() { Chart1->BackWall()->Gradient()->SetVisible(CheckBox1->isChecked()); }

// The editor is given the wall's own gradient object, not a separate one made for editing.
void TBackWallGradient::Button1Click() { ShowGradientEditor(Self(), Chart1->BackWall()->Gradient()); }

void TBackWallGradient::CheckBox2Click() { Timer1->SetEnabled(CheckBox2->isChecked()); }

// The timer is off during the step, so a slow redraw cannot pile up ticks. The angles are read
// from the view each time, so a change made between ticks is carried on from instead of being
// overwritten.
void TBackWallGradient::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  TView3DOptions* view = Chart1->View3DOptions();
  int rotation = view->Rotation(), elevation = view->Elevation();
  Swing(rotation, FRotationStep);
  Swing(elevation, FElevationStep);
  view->SetRotation(rotation);
  view->SetElevation(elevation);
  Timer1->SetEnabled(true);
}

// A hidden page does not swing on.
void TBackWallGradient::hideEvent(QHideEvent* Event) {
  // Unticking means the user has to start the animation again after the page returns. The direct
  // stop below also covers a box that was already clear, for which toggled is not emitted.
  CheckBox2->setChecked(false);
  Timer1->SetEnabled(false);
  TBaseForm::hideEvent(Event);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(BackWall_Gradient, Pages::TBackWallGradient)

#include "BackWall_Gradient.moc"
