// The legend generic-format page: the shape editor's tabs, embedded in the page, edit the
// legend of a donut chart directly.
#include <QHBoxLayout>
#include <QTabWidget>

#include "Base.h"
#include "Donut.h"
#include "ShapeTabsStrip.h"

namespace Pages {

// Puts an editor for the legend's look next to the chart it changes. The constructor styles the
// donut and creates the tab strip, FormCreate fills the series, and FormShow ties the strip to the
// legend. The strip must exist before FormShow runs, because it is passed there as the place for
// the tabs.
class TLegendGenFormat : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendGenFormat(TComponent* AOwner);

  TDonutSeries* Series1;
  QTabWidget* PageControl1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
};

TLegendGenFormat::TLegendGenFormat(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The legend has all the formatting of a framed shape: frame, background, gradient,"),
      QStringLiteral("font, shadow, shape style, bevel and transparency. The tabs below edit the chart's"),
      QStringLiteral("legend directly."),
      QStringLiteral("Example:  Chart1->Legend()->SetShapeStyle(fosRoundRectangle);"),
  });
  Chart1->SetView3D(false);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
  view->SetOrthogonal(false);
  Series1 = AddSeries<TDonutSeries>(QStringLiteral("Series1"));
  // The hole takes 65 percent, which leaves a fairly thin ring.
  Series1->SetDonutPercent(65);
  Series1->SetCircled(true);
  Series1->PiePen()->SetColor(clWhite);
  Series1->Shadow()->SetColor(TColor(10526880));
  TSeriesMarks* marks = Series1->Marks();
  marks->SetVisible(true);
  marks->Gradient()->SetVisible(true);
  marks->Gradient()->SetMidColor(TColor(8453888));
  marks->Gradient()->SetEndColor(clGray);

  // Only the strip is made here; its tabs come in FormShow.
  PageControl1 = AddShapeTabsStrip(this);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  // A form can be shown more than once, which is why FormShow goes through InsertShapeTabsOnce
  // rather than a plain insert.
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TLegendGenFormat::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

void TLegendGenFormat::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  InsertShapeTabsOnce(PageControl1, Chart1->Legend());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_GenFormat, Pages::TLegendGenFormat)

#include "Legend_GenFormat.moc"
