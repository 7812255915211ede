// The legend custom-position page: a pie whose legend stands at a left and top of its own,
// set by the track bars or by dragging the legend.
#include "Base_CustomPos.h"
#include "Series.h"

namespace Pages {

// Keeps three things in step: the legend's position, two track bars for its left and top, and a
// check box for its custom position. The check box, the bars and the explanation panel come from
// the base page; this class connects them to the legend. FormCreate places the legend first and
// then copies its position to the bars. After that a bar writes to the legend, and the check box
// is set from what the legend reports.
class TLegendCustomPos : public TBaseCustomPos {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendCustomPos(TComponent* AOwner);

  TPieSeries* Series1;

  // Names the legend as the shape that the base page positions.
  TJovCustomShapePosition* PositionedShape() const override { return Chart1->Legend(); }

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void TrackBar1Change();
  void TrackBar2Change();
};

TLegendCustomPos::TLegendCustomPos(TComponent* AOwner) : TBaseCustomPos(AOwner) {
  SetExplanation({
      QStringLiteral("The legend can stand anywhere on the chart: with CustomPosition it keeps its own"),
      QStringLiteral("Left and Top in pixels and the chart no longer makes room for it. Move the track"),
      QStringLiteral("bars or drag the legend with the mouse."),
      QStringLiteral("Example:  Chart1->Legend()->SetCustomPosition(true);  Chart1->Legend()->SetLeft(36);"),
  });
  Chart1->SetView3D(false);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
  view->SetZoom(42);
  view->SetZoomText(false);
  view->SetOrthogonal(false);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  // Circled keeps the pie round instead of stretching it to the chart's proportions.
  Series1->SetCircled(true);
  Series1->Marks()->SetVisible(true);

  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  connect(TrackBar2, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar2Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendCustomPos::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(7);
  TChartLegend* legend = Chart1->Legend();
  // The custom position goes on before left and top are set, since the automatic layout would
  // overwrite them.
  legend->SetCustomPosition(true);
  legend->SetLeft(36);
  legend->SetTop(20);
  // The bars take their start from the legend, 36 and 20. QSlider clamps a value to its range, so
  // a range that left out 36 would send the clamped number back to the legend through
  // TrackBar1Change.
  TrackBar1->setValue(legend->Left());
  TrackBar2->setValue(legend->Top());
}

// The automatic layout overwrites the legend's left and top: switching the custom position
// on again puts the legend back where the track bars say.
void TLegendCustomPos::CheckBox1Click() {
  TChartLegend* legend = Chart1->Legend();
  legend->SetCustomPosition(CheckBox1->isChecked());
  if (legend->CustomPosition()) {
    legend->SetLeft(TrackBar1->value());
    legend->SetTop(TrackBar2->value());
  }
  // The bars are of use only while the legend keeps its own position, so they are disabled with
  // it.
  TrackBar1->setEnabled(CheckBox1->isChecked());
  TrackBar2->setEnabled(CheckBox1->isChecked());
}

void TLegendCustomPos::TrackBar1Change() {
  Chart1->Legend()->SetLeft(TrackBar1->value());
  // The box shows what the legend reports after the move. If that changes the box, toggled runs
  // CheckBox1Click; if the state is the same, Qt sends no signal and the chain ends here.
  CheckBox1->setChecked(Chart1->Legend()->CustomPosition());
}

void TLegendCustomPos::TrackBar2Change() {
  Chart1->Legend()->SetTop(TrackBar2->value());
  CheckBox1->setChecked(Chart1->Legend()->CustomPosition());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_CustomPos, Pages::TLegendCustomPos)

#include "Legend_CustomPos.moc"
