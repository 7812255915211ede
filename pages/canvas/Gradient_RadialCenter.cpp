// The radial gradient page: the centre of the back wall's radial gradient moved
// horizontally and vertically, in pixels.
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <QSplitter>

#include "Base.h"
#include "JovEdiGrad.h"

namespace Pages {

// Moves the centre of a radial gradient on the chart's back wall with two sliders, one for each
// direction. The constructor fills the wall and selects the radial direction, then builds the
// sliders with AddTrackBar and connects them. Each slider writes its pixel offset straight into
// the wall's gradient, and the button opens the gradient editor on that same object.
class TGradientRadial : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGradientRadial(TComponent* AOwner);

  QLabel* Label1;
  QSlider* TrackBar1;
  QLabel* Label2;
  QSlider* TrackBar2;
  QPushButton* Button1;

  void TrackBar1Change();
  void TrackBar2Change();
  void Button1Click();

 private:
  // Label is an output: the new label is stored in the caller's pointer, while the slider is the
  // return value.
  QSlider* AddTrackBar(const QString& Name, QLabel*& Label, const QString& Caption);
};

TGradientRadial::TGradientRadial(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Radial gradients start at the centre of what they fill. RadialX and RadialY move"),
      QStringLiteral("that centre by a number of pixels, to either side."),
      QStringLiteral("Example:  Chart1->BackWall()->Gradient()->SetRadialX(100);"),
  });
  BaseSplitter1->setSizes({82, height() - 82});
  // The gradient fills the wall, so the wall must not be left clear.
  Chart1->BackWall()->SetTransparent(false);
  TJovGradient* g = Chart1->BackWall()->Gradient();
  // The two offsets belong to the radial direction, so it is chosen before the sliders can be
  // used.
  g->SetDirection(gdRadial);
  g->SetEndColor(clNavy);
  g->SetVisible(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("Radial gradient center offset"));

  TrackBar1 = AddTrackBar(QStringLiteral("TrackBar1"), Label1, QStringLiteral("&Horiz:"));
  TrackBar2 = AddTrackBar(QStringLiteral("TrackBar2"), Label2, QStringLiteral("&Vert:"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  connect(TrackBar2, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar2Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
}

QSlider* TGradientRadial::AddTrackBar(const QString& Name, QLabel*& Label, const QString& Caption) {
  Label = AddLabel(QStringLiteral("L") + Name, Caption);
  auto* bar = new QSlider(Qt::Horizontal, Panel1);
  bar->setObjectName(Name);
  // Offsets reach 300 pixels to either side of the middle. A page step of 100 goes from the centre
  // to an end in three steps, and a tick every 50 gives 13 marks.
  bar->setRange(-300, 300);
  bar->setPageStep(100);
  bar->setTickInterval(50);
  bar->setTickPosition(QSlider::TicksBelow);
  // Zero leaves the gradient centred. The callers connect the slider after this method returns, so
  // the setup triggers no change handler.
  bar->setValue(0);
  bar->setMinimumWidth(130);
  Label->setBuddy(bar);
  AddControl(bar);
  return bar;
}

// Negative values move the centre left and positive ones right. No repaint is asked for here, so
// the page relies on the gradient's setter for it; TrackBar2Change does the same vertically.
void TGradientRadial::TrackBar1Change() { Chart1->BackWall()->Gradient()->SetRadialX(TrackBar1->value()); }

void TGradientRadial::TrackBar2Change() { Chart1->BackWall()->Gradient()->SetRadialY(TrackBar2->value()); }

// The editor gets the live gradient, so it can change the same offsets that the sliders write.
void TGradientRadial::Button1Click() { ShowGradientEditor(Self(), Chart1->BackWall()->Gradient()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Gradient_RadialCenter, Pages::TGradientRadial)

#include "Gradient_RadialCenter.moc"
