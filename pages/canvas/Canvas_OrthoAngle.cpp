// The orthogonal angle page: the slope of the depth in the orthogonal 3D view, chosen
// with a track bar from 0 to 180 degrees.
#include <QLabel>
#include <QSlider>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Lets a slider set the orthogonal angle of a 3D bar chart and shows the number beside it. The
// slider is the only source of the value: TrackBar1Change passes it to the chart's view options
// and writes it into Label2. The constructor sets the slider and the label to 45 before connecting
// the signal, and FormCreate supplies the bars.
class TOrthoAngle : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TOrthoAngle(TComponent* AOwner);

  TBarSeries* Series1;
  QLabel* Label1;
  QSlider* TrackBar1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void TrackBar1Change();
};

TOrthoAngle::TOrthoAngle(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("OrthoAngle sets the slope of the depth in the orthogonal 3D view: from 0 to 90"),
      QStringLiteral("degrees the depth goes up and to the right, 45 degrees by default; beyond 90 it goes"),
      QStringLiteral("up and to the left."),
      QStringLiteral("Example:  Chart1->View3DOptions()->SetOrthoAngle(60);"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Orthogonal Angle:"));
  TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setRange(0, 180);
  TrackBar1->setTickInterval(10);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  // No handler is connected yet, so this does not touch the chart; the text of Label2 below has to
  // be kept at the same number by hand.
  TrackBar1->setValue(45);
  TrackBar1->setMinimumWidth(180);
  Label1->setBuddy(TrackBar1);
  AddControl(TrackBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("45"));
  // Reserves room for the widest value, 180, plus 4 pixels, so the label need not grow when the
  // angle goes from two digits to three.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("180")) + 4);
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TOrthoAngle::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

void TOrthoAngle::TrackBar1Change() {
  // Runs for each step of a drag, as sliders track by default. Dragging to 120 sets the angle to
  // 120 and the label to "120".
  Chart1->View3DOptions()->SetOrthoAngle(TrackBar1->value());
  Label2->setText(QString::number(TrackBar1->value()));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_OrthoAngle, Pages::TOrthoAngle)

#include "Canvas_OrthoAngle.moc"
