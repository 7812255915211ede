// The multiple axes page: two vertical axes made when the page is created, one per
// series above the left axis' third; or all three series on the left axis.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Stacks three series on three vertical axes and can fold them back onto one. FormCreate makes the
// two custom axes and attaches Series2 and Series3 to them. CheckBox1Click later moves those two
// series between the left axis and the custom ones, finding the latter by their index in the
// chart's list, and resizes the left axis to suit.
class TAxisMultiRuntime : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisMultiRuntime(TComponent* AOwner);

  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  TFastLineSeries* Series3;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TAxisMultiRuntime::TAxisMultiRuntime(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart below has three vertical axes. The two upper ones were made at run time,"),
      QStringLiteral("when the page was created, as new items of the chart's custom axes; each series"),
      QStringLiteral("uses one of them."),
      QStringLiteral("Example:  Series2->SetCustomVertAxis(Chart1->CustomAxes()->Items(0));"),
  });
  Chart1->SetView3D(false);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TFastLineSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TFastLineSeries>(QStringLiteral("Series3"), clYellow);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Single Axis"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisMultiRuntime::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(1000);
  Series2->FillSampleValues(1000);
  Series3->FillSampleValues(1000);
  auto newAxis = [this](double Start, double End, TChartSeries* Series) {
    auto* axis = static_cast<TChartAxis*>(Chart1->CustomAxes()->Add());
    axis->SetStartPosition(Start);
    axis->SetEndPosition(End);
    // The axis line takes the colour of its series, so it is plain which scale belongs to which
    // line.
    axis->Axis()->SetColor(Series->SeriesColor());
    Series->SetCustomVertAxis(axis);
  };
  // Series2 must come first: CheckBox1Click expects its axis at Items(0) and that of Series3 at
  // Items(1). The zones 0 to 30, 30 to 60 and 60 to 100 touch without overlapping.
  newAxis(30, 60, Series2);
  newAxis(60, 100, Series3);
  Series1->GetVertAxis()->SetEndPosition(30);
}

// The custom axes stay in the chart either way.
void TAxisMultiRuntime::CheckBox1Click() {
  TChartCustomAxes* axes = Chart1->CustomAxes();
  if (CheckBox1->isChecked()) {
    Series2->SetVertAxis(aLeftAxis);
    Series3->SetVertAxis(aLeftAxis);
    // With the other series moved over, the left axis needs the full height; going back to 30
    // below makes room for the custom axes again.
    Chart1->LeftAxis()->SetEndPosition(100);
  } else if (axes->Count() >= 2) {
    // Reached only if both custom axes are still in the list. With fewer, nothing is changed and
    // the series stay on the left axis.
    Series2->SetCustomVertAxis(axes->Items(0));
    Series3->SetCustomVertAxis(axes->Items(1));
    Chart1->LeftAxis()->SetEndPosition(30);
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_MultiRuntime, Pages::TAxisMultiRuntime)

#include "Axis_MultiRuntime.moc"
