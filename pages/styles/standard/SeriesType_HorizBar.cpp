// The horizontal bar page: the bar page with three horizontal bar series along the
// vertical axis, seen in a turned 3D view under a framed title.
#include "SeriesType_Bar.h"

namespace Pages {

namespace {
// The constructor hands the base bar page the THorizBarSeries meta-object and these three colours,
// and the base has made the chart and its series by the time the body runs. The body then sets
// title, view, walls and marks over whatever the base chose, so its settings win.
const TColor HorizBarColors[3] = {clAqua, clYellow, clRed};
}

class THorizBarSeriesForm : public TBarSeriesForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THorizBarSeriesForm(TComponent* AOwner)
      : TBarSeriesForm(AOwner, &THorizBarSeries::staticMetaObject, HorizBarColors, false, 3) {
    SetExplanation({
        QStringLiteral("Horizontal bar series draw their bars along the vertical axis, in the same layouts"),
        QStringLiteral("as vertical bars: 3D, side to side, side all, stacked and stacked to 100%; with a"),
        QStringLiteral("colour for each bar, bar styles, patterns, dark 3D, the origin, marks and borders."),
        QStringLiteral("Example:  Series1->SetMultiBar(mbSideAll);"),
    });
    TChartTitle* title = Chart1->Title();
    title->Text()->SetText(QStringLiteral("Horizontal Bar"));
    title->SetAlignment(taLeftJustify);
    title->Font()->SetStyle(fsBold);
    title->SetShapeStyle(fosRoundRectangle);
    title->SetTransparent(false);
    title->Gradient()->SetDirection(gdLeftRight);
    title->Gradient()->SetEndColor(clSilver);
    title->Gradient()->SetVisible(true);

    Chart1->SetChart3DPercent(65);
    TView3DOptions* view = Chart1->View3DOptions();
    view->SetOrthogonal(false);
    // Taken as degrees, 351 is 9 short of a full turn and 347 is 13 short, so the chart is turned
    // and tilted only a little from a front view.
    view->SetRotation(351);
    view->SetElevation(347);
    view->SetPerspective(68);
    view->SetZoom(76);
    view->SetZoomText(false);
    Chart1->Walls()->Back()->SetTransparent(false);
    // TColor keeps red in its lowest byte and blue in its highest: 0xE0FFFF is red 255, green 255,
    // blue 224.
    Chart1->Walls()->Back()->SetColor(TColor(0xE0FFFF));  // light cream
    Chart1->Walls()->Bottom()->SetColor(TColor(0xC0DCC0));  // pale green
    for (TCustomBarSeries* series : {Series3, Series2, Series1}) series->Marks()->SetVisible(false);
  }
};

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_HorizBar, Pages::THorizBarSeriesForm)

#include "SeriesType_HorizBar.moc"
