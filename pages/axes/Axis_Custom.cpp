// The custom axes page: four extra axes made with the form, each series on its own pair
// of axes in one quarter of the chart.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "Series.h"

namespace Pages {

// Spreads three line series over four custom axes and the standard left and bottom axes, and lets
// the user hide the custom ones or edit the first. The constructor makes the axes before the
// series, because each series is attached to axes that must exist by then. FormCreate only fills
// in points, and the two handlers reach the axes through the chart's CustomAxes list.
class TAxisCustom : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisCustom(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
};

TAxisCustom::TAxisCustom(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Custom axes can be made at design time and are stored in the form with the chart,"),
      QStringLiteral("like the standard axes. Each series below uses its own pair of axes."),
      QStringLiteral("Example:  Series1->SetCustomHorizAxis(Chart1->CustomAxes()->Items(1));"),
  });
  Chart1->SetView3D(false);

  // As the form holds them: two axes for the upper half, two for the right half.
  auto customAxis = [this](bool Horizontal, TColor LabelColor) {
    auto* axis = static_cast<TChartAxis*>(Chart1->CustomAxes()->Add());
    axis->SetHorizontal(Horizontal);
    axis->LabelsFont()->SetColor(LabelColor);
    return axis;
  };
  // The order of these calls sets the list order: axis0 becomes Items(0), which is the axis
  // Button1Click opens in the editor.
  TChartAxis* axis0 = customAxis(false, clGreen);
  axis0->SetStartPosition(50);
  TChartAxis* axis1 = customAxis(true, clRed);
  axis1->SetPositionPercent(50);
  TChartAxis* axis2 = customAxis(true, clYellow);
  axis2->Grid()->SetVisible(false);
  // Starts at 55 while the bottom axis ends at 50, which leaves a gap of 5 percent between the two
  // horizontal axes.
  axis2->SetStartPosition(55);
  TChartAxis* axis3 = customAxis(false, clYellow);
  axis3->SetOtherSide(true);
  axis3->Grid()->SetVisible(false);
  axis3->SetStartPosition(50);
  TChartAxis* bottom = Chart1->BottomAxis();
  bottom->Grid()->SetVisible(false);
  bottom->LabelsFont()->SetColor(clGreen);
  // Ending the standard axes at 50 frees the other half for the custom ones: the left axis covers
  // 0 to 50 and axis0 goes on from 50.
  bottom->SetEndPosition(50);
  Chart1->LeftAxis()->LabelsFont()->SetColor(clRed);
  Chart1->LeftAxis()->SetEndPosition(50);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  // Only the horizontal axis is replaced, so Series1 still uses the left axis. Series2 does the
  // reverse and keeps the bottom axis, while Series3 leaves both standard axes. The label colours
  // follow this pairing.
  Series1->SetCustomHorizAxis(axis1);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetCustomVertAxis(axis0);
  Series3 = AddSeries<TLineSeries>(QStringLiteral("Series3"), clYellow);
  Series3->SetCustomHorizAxis(axis2);
  Series3->SetCustomVertAxis(axis3);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show custom axes"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisCustom::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  Series2->FillSampleValues(20);
  Series3->FillSampleValues(20);
}

void TAxisCustom::CheckBox1Click() {
  TChartCustomAxes* axes = Chart1->CustomAxes();
  // Hides or shows the axes without detaching the series, so checking the box again needs no new
  // set-up. The standard axes are not in this list and stay as they are.
  for (int t = 0; t < axes->Count(); ++t) axes->Items(t)->SetVisible(CheckBox1->isChecked());
}

void TAxisCustom::Button1Click() {
  TChartCustomAxes* axes = Chart1->CustomAxes();
  // Items(0) needs an entry to exist, so an empty list falls back to the left axis. The cast gives
  // both branches of the conditional the same pointer type.
  ShowChartPartEditor(Self(), axes->Count() > 0 ? axes->Items(0) : static_cast<TChartAxis*>(Chart1->LeftAxis()));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_Custom, Pages::TAxisCustom)

#include "Axis_Custom.moc"
