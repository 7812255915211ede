// The multiple scroll page: three vertical axes stacked; a scroll with the mouse moves
// only the axes whose boxes are checked, the others return to their data's range.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "Base.h"
#include "JovCandle.h"
#include "Series.h"

namespace Pages {

// Limits mouse scrolling to chosen axes by undoing it on the others. FormCreate stacks three
// vertical axes in thirds and shares four series out among them. The chart calls Chart1Scroll
// after a scroll, and the handler resets the range of each axis whose box is unchecked to the
// extent of its series' data; a checked axis keeps its scrolled range.
class TMultiAxisScroll : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMultiAxisScroll(TComponent* AOwner);

  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  TCandleSeries* Series3;
  TVolumeSeries* Series4;
  QCheckBox* CheckBoxRed;
  QCheckBox* CheckBoxGreen;
  QCheckBox* CheckBoxBlue;
  // The green and the blue axis, made when the page is created (the chart editor may
  // delete them).
  QPointer<TChartAxis> GreenAxis;
  // QPointer becomes null by itself when the axis is destroyed, which lets Chart1Scroll test it
  // before use. Both pointers are also null until FormCreate has run.
  QPointer<TChartAxis> BlueAxis;

  void FormCreate(TObject* Sender);
  void Chart1Scroll(TObject* Sender);
};

TMultiAxisScroll::TMultiAxisScroll(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Scrolling can be limited to some axes only: after each scroll, the chart's OnScroll"),
      QStringLiteral("event gives the other axes their range back."),
      QStringLiteral(""),
      QStringLiteral("Check the axes to scroll and drag the chart vertically with the right mouse button."),
      QStringLiteral("Example:  Chart1->OnScroll = [](TObject*) { ... };"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->OnScroll = [this](TObject* Sender) { Chart1Scroll(Sender); };

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TFastLineSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TCandleSeries>(QStringLiteral("Series3"), clYellow);
  Series4 = AddSeries<TVolumeSeries>(QStringLiteral("Series4"), clBlue);

  AddLabel(QStringLiteral("Label1"), QStringLiteral("Enable vertical scroll on axis:"));
  CheckBoxRed = AddCheckBox(QStringLiteral("CheckBoxRed"), QStringLiteral("&Red"), true);
  CheckBoxGreen = AddCheckBox(QStringLiteral("CheckBoxGreen"), QStringLiteral("&Green"));
  CheckBoxBlue = AddCheckBox(QStringLiteral("CheckBoxBlue"), QStringLiteral("&Blue"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMultiAxisScroll::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  Series2->FillSampleValues(100);
  Series3->FillSampleValues(100);
  Series4->FillSampleValues(100);
  TChartAxis* left = Chart1->LeftAxis();
  left->Axis()->SetColor(clRed);
  left->SetStartPosition(0);
  // The zones 0 to 33, 33 to 66 and 66 to 100 share their borders; a change to one limit needs the
  // same change in its neighbour.
  left->SetEndPosition(33);
  auto newAxis = [this](TColor Color, double Start, double End) {
    auto* axis = static_cast<TChartAxis*>(Chart1->CustomAxes()->Add());
    axis->Axis()->SetColor(Color);
    axis->SetStartPosition(Start);
    axis->SetEndPosition(End);
    return axis;
  };
  GreenAxis = newAxis(clGreen, 33, 66);
  BlueAxis = newAxis(clBlue, 66, 100);
  // The boxes are named after the axis colours, not the series colours. The yellow candles belong
  // to the green axis, while the green Series2 was given no axis of its own and shares the red
  // left axis with Series1.
  Series3->SetCustomVertAxis(GreenAxis);
  Series4->SetCustomVertAxis(BlueAxis);
}

// Ranges are taken from the data and not from a saved copy, so an unchecked axis also loses a zoom
// or other range it had before the scroll. Two series share the left axis, so its range must cover
// both: 10 to 50 and 20 to 80 give 10 to 80.
void TMultiAxisScroll::Chart1Scroll(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!CheckBoxRed->isChecked())
    Chart1->LeftAxis()->SetRange(std::min(Series1->YMinimum(), Series2->YMinimum()),
                                 std::max(Series1->YMaximum(), Series2->YMaximum()));
  // The pointer is tested as well as the box, because the axis may have been deleted since
  // FormCreate; in that case there is no range to restore.
  if (!CheckBoxGreen->isChecked() && GreenAxis) GreenAxis->SetRange(Series3->YMinimum(), Series3->YMaximum());
  if (!CheckBoxBlue->isChecked() && BlueAxis) BlueAxis->SetRange(Series4->YMinimum(), Series4->YMaximum());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_MultiScroll, Pages::TMultiAxisScroll)

#include "Axis_MultiScroll.moc"
