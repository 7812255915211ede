// The horizontal area page: the area page with three horizontal areas along the
// vertical axis.
#include "SeriesType_Area.h"

namespace Pages {

class THorizAreaSeriesForm : public TAreaSeriesForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THorizAreaSeriesForm(TComponent* AOwner)
      : TAreaSeriesForm(AOwner, &THorizAreaSeries::staticMetaObject) {
    SetExplanation({
        QStringLiteral("Horizontal area series fill the space left of their lines, along the vertical axis."),
        QStringLiteral(
            "Like the other areas they can be drawn in 3D, overlapped, stacked or stacked to 100%,"),
        QStringLiteral("and as stairs."),
        QStringLiteral("Example:  Series1->SetMultiArea(maStacked100);"),
    });
  }
};

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_HorizArea, Pages::THorizAreaSeriesForm)

#include "SeriesType_HorizArea.moc"
