// The title custom-position page: the title placed at a left and top of its own, set by
// the track bars or by dragging it.
#include "Base_CustomPos.h"

namespace Pages {

class TTitleCustomPos : public TBaseCustomPos {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTitleCustomPos(TComponent* AOwner);

  TJovCustomShapePosition* PositionedShape() const override { return Chart1->Title(); }

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void TrackBar1Change();
  void TrackBar2Change();
};

TTitleCustomPos::TTitleCustomPos(TComponent* AOwner) : TBaseCustomPos(AOwner) {
  SetExplanation({
      QStringLiteral("Titles and footers can stand anywhere on the chart: with CustomPosition they keep"),
      QStringLiteral("their own Left and Top in pixels. Move the track bars or drag the title."),
      QStringLiteral("Example:  Chart1->Title()->SetCustomPosition(true);  Chart1->Title()->SetLeft(123);"),
  });
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("This is the Title"));
  title->SetTransparent(false);
  title->Font()->SetStyle(fsBold);
  title->Font()->Shadow()->SetHorizSize(4);
  title->Font()->Shadow()->SetVertSize(2);
  title->Shadow()->SetColor(TColor(8421440));
  title->SetShapeStyle(fosRoundRectangle);
  title->SetCustomPosition(true);
  title->SetLeft(123);
  title->SetTop(9);
  TrackBar1->setValue(123);

  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  connect(TrackBar2, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar2Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TTitleCustomPos::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  TrackBar1->setValue(Chart1->Title()->Left());
  TrackBar2->setValue(Chart1->Title()->Top());
}

// The automatic layout overwrites the title's left and top: switching the custom position
// on again puts the title back where the track bars say.
void TTitleCustomPos::CheckBox1Click() {
  TChartTitle* title = Chart1->Title();
  title->SetCustomPosition(CheckBox1->isChecked());
  if (title->CustomPosition()) {
    title->SetLeft(TrackBar1->value());
    title->SetTop(TrackBar2->value());
  }
  TrackBar1->setEnabled(CheckBox1->isChecked());
  TrackBar2->setEnabled(CheckBox1->isChecked());
}

void TTitleCustomPos::TrackBar1Change() { Chart1->Title()->SetLeft(TrackBar1->value()); }
void TTitleCustomPos::TrackBar2Change() { Chart1->Title()->SetTop(TrackBar2->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Title_CustomPos, Pages::TTitleCustomPos)

#include "Title_CustomPos.moc"
