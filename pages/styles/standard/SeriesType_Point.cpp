// The point series page: six scatter series with different pointers in a turned 3D
// view, and an animation that scrolls every series left by one point per tick.
#include <QCheckBox>
#include <QHideEvent>
#include <QShowEvent>

#include "Base.h"
#include "ExtCtrls.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

// Six series are filled with sample points and then scrolled by a timer. The constructor builds
// the chart, the series and the stopped timer; FormCreate, run through OnCreate, fills the series.
// Whether the timer runs depends on two things together, the animation box and the page being
// visible, so the box handler, the tick and the show and hide events all set it. A tick drops one
// point and adds one, which keeps the number of points in a series constant.
class TPointSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPointSeriesForm(TComponent* AOwner);

  TPointSeries* Series1;
  TPointSeries* Series2;
  TPointSeries* Series3;
  TPointSeries* Series4;
  TPointSeries* Series5;
  TPointSeries* Series6;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  TTimer* Timer1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void Timer1Timer(TObject* Sender);

 protected:
  // A hidden page does not animate; it goes on when shown again.
  void hideEvent(QHideEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

 private:
  TPointSeries* AddPoints(const QString& Name, const QString& Title, TColor Color, TSeriesPointerStyle Style);
};

TPointSeriesForm::TPointSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Point series draw one pointer at every point. The pointer has its own colour, 3D"),
      QStringLiteral("look, shadow, style, marks, brush pattern, border, width and height."),
      QStringLiteral("Example:  Series1->Pointer()->SetStyle(psDiamond);"),
  });
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("Point Series"));
  title->SetAlignment(taLeftJustify);
  title->Font()->SetStyle(fsBold);
  title->Font()->SetColor(clTeal);
  title->SetTransparent(false);
  title->SetColor(clSilver);

  TJovGradient* back = Chart1->Gradient();
  back->SetStartColor(clGray);
  back->SetEndColor(clWhite);
  back->SetDirection(gdFromBottomLeft);
  back->SetVisible(true);

  TChartLegend* legend = Chart1->Legend();
  legend->SetAlignment(laBottom);
  legend->SetShapeStyle(fosRoundRectangle);
  legend->Frame()->SetColor(clGray);

  Chart1->SetView3D(true);
  Chart1->SetChart3DPercent(25);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetRotation(312);
  // 360 is a whole turn, the same direction as 0, so the view is turned sideways by the rotation
  // but not tilted.
  view->SetElevation(360);
  view->SetPerspective(35);
  // This axis carries Series4 and Series6. The format groups thousands, shows up to three decimals
  // and starts with a space that keeps the labels off the axis: 1234.5 becomes " 1,234.5" with
  // English separators.
  Chart1->RightAxis()->SetAxisValuesFormat(QStringLiteral(" #,##0.###"));

  Series1 = AddPoints(QStringLiteral("Series1"), QStringLiteral("Cars"), clRed, psRectangle);
  Series2 = AddPoints(QStringLiteral("Series2"), QStringLiteral("Bikes"), clGreen, psCircle);
  Series2->Pointer()->SetHorizSize(8);
  Series2->Pointer()->SetVertSize(8);
  Series3 = AddPoints(QStringLiteral("Series3"), QStringLiteral("Trucks"), clYellow, psTriangle);
  Series3->Pointer()->SetHorizSize(6);
  Series3->Pointer()->SetVertSize(6);
  Series4 = AddPoints(QStringLiteral("Series4"), QStringLiteral("Boats"), clBlue, psDownTriangle);
  Series4->Pointer()->SetHorizSize(8);
  Series4->Pointer()->SetVertSize(8);
  // Series4 and Series6 are measured against the top and right axes, so their values are scaled
  // apart from those of the other four series.
  Series4->SetHorizAxis(aTopAxis);
  Series4->SetVertAxis(aRightAxis);
  Series5 = AddPoints(QStringLiteral("Series5"), QStringLiteral("Planes"), clWhite, psDiagCross);
  Series5->Pointer()->SetHorizSize(7);
  // Wide and low on purpose: 7 by 2 gives a flattened cross, where the circles and triangles above
  // have equal sizes both ways.
  Series5->Pointer()->SetVertSize(2);
  Series6 = AddPoints(QStringLiteral("Series6"), QStringLiteral("Rockets"), clGray, psDiamond);
  Series6->Pointer()->SetVertSize(9);
  Series6->SetHorizAxis(aTopAxis);
  Series6->SetVertAxis(aRightAxis);

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  // Stopped until CheckBox2 asks for it; the box starts clear.
  Timer1->SetEnabled(false);
  // Such a short interval works because Timer1Timer stops the timer while it works, so the wait
  // starts again after the redraw.
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Animate"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Sets up what the six series have in common: name, colour, legend title and pointer style. Sizes
// and axes differ and are left to the caller, which uses the returned series.
TPointSeries* TPointSeriesForm::AddPoints(const QString& Name, const QString& Title, TColor Color,
                                          TSeriesPointerStyle Style) {
  auto* series = AddSeries<TPointSeries>(Name, Color);
  series->SetTitle(Title);
  series->Pointer()->SetStyle(Style);
  return series;
}

void TPointSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (int t = 0; t < Chart1->SeriesCount(); ++t) Chart1->Series(t)->FillSampleValues(20);
}

void TPointSeriesForm::CheckBox1Click() { Chart1->SetView3D(CheckBox1->isChecked()); }

// The visibility test keeps the timer off if the box is changed while the page is hidden;
// showEvent starts it later from the box's state.
void TPointSeriesForm::CheckBox2Click() { Timer1->SetEnabled(CheckBox2->isChecked() && isVisible()); }

// Every series loses its first point and gains one after its last, one step further on.
void TPointSeriesForm::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  for (int t = 0; t < Chart1->SeriesCount(); ++t) {
    TChartSeries* series = Chart1->Series(t);
    // Two points are needed to measure a step, and one must remain after the deletion for
    // LastValue to read.
    if (series->Count() < 2) continue;
    // Measured before Delete, while the first two points are both there. With X values 0, 1, ...
    // 19 the step is 1, and the new point goes to 20.
    const double step = series->XValues()->Value[1] - series->XValues()->Value[0];
    series->Delete(0);
    // The new Y value walks from the last one: a Random(100) result of 80 raises it by 30, one of
    // 20 lowers it by 30. Nothing bounds the walk, so values may drift below zero.
    series->AddXYPoint(series->XValues()->LastValue() + step,
                       series->YValues()->LastValue() + Random(100) - 50);
  }
  Chart1->Repaint();
  // The box and the visibility are asked again, not assumed, since either may have changed since
  // the tick began.
  Timer1->SetEnabled(CheckBox2->isChecked() && isVisible());
}

void TPointSeriesForm::hideEvent(QHideEvent* Event) {
  // Not while the page is being freed: its timer may be gone.
  if (!TornDown()) Timer1->SetEnabled(false);
  TBaseForm::hideEvent(Event);
}

void TPointSeriesForm::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  // TornDown is tested first, so that neither the box nor the timer is touched while the page is
  // being freed.
  if (!TornDown() && CheckBox2->isChecked()) Timer1->SetEnabled(true);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Point, Pages::TPointSeriesForm)

#include "SeriesType_Point.moc"
