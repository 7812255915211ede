// The area transparency page: three overlapping areas, each with its own transparency
// set by a track bar, all switched off and on together by a check box.
#include <QCheckBox>
#include <QSlider>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Shows three area series over one another, each faded by a track bar of its own. A bar's position
// is the transparency in percent and goes straight to its series. The check box handler reads all
// three bars again, so the bars themselves are the only store of the chosen values. The starting
// value is set twice, on the bars and on the series, and both places must agree.
class TAreaTransparency : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAreaTransparency(TComponent* AOwner);

  TAreaSeries* Series1;
  TAreaSeries* Series2;
  TAreaSeries* Series3;
  QCheckBox* CheckBox1;
  QSlider* TrackBar1;
  QSlider* TrackBar2;
  QSlider* TrackBar3;

  void FormCreate(TObject* Sender);
  void TrackBar1Change();
  void TrackBar2Change();
  void TrackBar3Change();
  void CheckBox1Click();

 private:
  QSlider* AddTrackBar(const QString& Name);
};

TAreaTransparency::TAreaTransparency(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("In 2D, area series can be drawn transparent, from 0% (opaque) to 100% (invisible),"),
      QStringLiteral("so that the areas behind them show through."),
      QStringLiteral("Example:  Series1->SetTransparency(35);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);

  Series1 = AddSeries<TAreaSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TAreaSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TAreaSeries>(QStringLiteral("Series3"), clNavy);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Transparency % :"), true);
  TrackBar1 = AddTrackBar(QStringLiteral("TrackBar1"));
  TrackBar2 = AddTrackBar(QStringLiteral("TrackBar2"));
  TrackBar3 = AddTrackBar(QStringLiteral("TrackBar3"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  connect(TrackBar2, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar2Change(); }));
  connect(TrackBar3, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar3Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Makes one bar with Panel1 as its parent, adds it to the page and returns it unconnected; the
// caller connects it to the handler of its series.
QSlider* TAreaTransparency::AddTrackBar(const QString& Name) {
  auto* bar = new QSlider(Qt::Horizontal, Panel1);
  bar->setObjectName(Name);
  bar->setRange(0, 100);
  // This happens before valueChanged is connected, so it does not reach the series. FormCreate
  // gives them the same 35.
  bar->setValue(35);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(10);
  bar->setPageStep(10);
  AddControl(bar);
  return bar;
}

void TAreaTransparency::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TAreaSeries* series : {Series1, Series2, Series3}) {
    series->FillSampleValues(20);
    // Must equal the starting position in AddTrackBar, or the areas would not match their bars
    // until a bar is moved.
    series->SetTransparency(35);
  }
}

void TAreaTransparency::TrackBar1Change() { Series1->SetTransparency(TrackBar1->value()); }

void TAreaTransparency::TrackBar2Change() { Series2->SetTransparency(TrackBar2->value()); }

void TAreaTransparency::TrackBar3Change() { Series3->SetTransparency(TrackBar3->value()); }

// Off makes every area opaque; the track bars keep their positions for when it is on again.
void TAreaTransparency::CheckBox1Click() {
  const bool on = CheckBox1->isChecked();
  // With the bars at 35, 60 and 10, unchecking gives 0, 0 and 0, and checking again brings back
  // 35, 60 and 10.
  Series1->SetTransparency(on ? TrackBar1->value() : 0);
  Series2->SetTransparency(on ? TrackBar2->value() : 0);
  Series3->SetTransparency(on ? TrackBar3->value() : 0);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Area_Transparency, Pages::TAreaTransparency)

#include "Area_Transparency.moc"
