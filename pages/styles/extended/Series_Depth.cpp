// The depth of each series in a 3D chart: a number of pixels, or -1 for the automatic
// depth that shares the chart's depth among the series.
#include <QCheckBox>
#include <QVBoxLayout>

#include "JovCommander.h"
#include "Page3DControls.h"
#include "Series.h"

namespace Pages {

// Shows two line series and a bar series whose depths are set together, either to the number in a
// spin box or to -1 for automatic. The spin box and the check box both end in SetDepths, and
// editing the number also clears the check box, so the last control used decides. The sample
// points are added in FormCreate, after the constructor has built and connected the controls.
class TSeriesDepth : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesDepth(TComponent* AOwner);

  TJovCommander* JovCommander1;
  TLineSeries* Series1;
  TBarSeries* Series2;
  TLineSeries* Series3;
  QLabel* Label1;
  QLineEdit* Edit1;
  QSpinBox* UpDown1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void CheckBox1Click();

 private:
  void SetDepths(int Depth);
};

TSeriesDepth::TSeriesDepth(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Every series takes a depth in a 3D chart. The Depth property sets it in pixels; -1, the"),
      QStringLiteral("default, means automatic: the chart's depth shared among its series."),
      QStringLiteral("Example:  Series1->SetDepth(5);"),
  });
  Chart1->SetView3D(true);
  Chart1->View3DOptions()->SetElevation(295);
  Chart1->View3DOptions()->SetPerspective(45);
  Chart1->View3DOptions()->SetOrthogonal(false);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->Pointer()->SetVisible(false);
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"), clGreen);
  Series2->Marks()->SetVisible(true);
  Series2->YValues()->SetName(QStringLiteral("Bar"));
  Series3 = AddSeries<TLineSeries>(QStringLiteral("Series3"), clYellow);
  Series3->Pointer()->SetVisible(false);
  // The same 5 is the starting value of the spin box below. No signal is connected yet, so the two
  // numbers have to be kept equal by hand.
  SetDepths(5);
  const TUpDownEdit e = AddUpDownEdit(this, QStringLiteral("Edit1"), QStringLiteral("UpDown1"),
                                      QStringLiteral("Series &Depth:"), 0, 100, 5);
  Label1 = e.Label;
  Edit1 = e.Edit;
  UpDown1 = e.UpDown;
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Automatic Depth"));
  // The tool bar along the bottom of the page.
  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alBottom);
  // The cast is unchecked and relies on the base form having a QVBoxLayout. addWidget appends,
  // which puts the tool bar below what the layout already holds.
  static_cast<QVBoxLayout*>(layout())->addWidget(JovCommander1);
  JovCommander1->SetPanel(Chart1);
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSeriesDepth::SetDepths(int Depth) {
  // The casts are needed because a braced list in a range-for must have a single element type, and
  // line and bar pointers differ.
  for (TChartSeries* s : {static_cast<TChartSeries*>(Series1), static_cast<TChartSeries*>(Series2),
                          static_cast<TChartSeries*>(Series3)})
    s->SetDepth(Depth);
}

void TSeriesDepth::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  Series2->FillSampleValues(6);
  Series3->FillSampleValues(10);
}

void TSeriesDepth::Edit1Change() {
  // If the box was ticked, this emits toggled and CheckBox1Click runs at once, already applying
  // the number.
  CheckBox1->setChecked(false);
  // Still needed when the box was clear before, since setChecked then changes nothing and emits no
  // signal.
  SetDepths(UpDown1->value());
}

// Ticking sends -1 and leaves the spin box alone, so unticking brings back its number: with 20 in
// the box the depths go from 20 to -1 and back to 20.
void TSeriesDepth::CheckBox1Click() { SetDepths(CheckBox1->isChecked() ? -1 : UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Depth, Pages::TSeriesDepth)

#include "Series_Depth.moc"
