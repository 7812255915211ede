// The sub-gallery page: the gallery page, about the sub-styles a series type offers.
#include "Chart_Gallery.h"

namespace Pages {

// Reuses the whole gallery page through inheritance and supplies an explanation of its own; it
// adds no fields, handlers or event hooks.
class TChartSubGallery : public TChartGallery {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartSubGallery(TComponent* AOwner);
};

// The base constructor has finished before this body runs, so the panel already exists and the
// text given here is the last one set during construction.
TChartSubGallery::TChartSubGallery(TComponent* AOwner) : TChartGallery(AOwner) {
  SetExplanation({
      QStringLiteral("Many series types have sub-styles: a bar series can be stacked, a line stairs, a"),
      QStringLiteral("pie exploded, and so on. A gallery chart with sub-styles shows a small triangle at"),
      QStringLiteral("its bottom left corner: click it to open the sub-gallery of that type, and choose a"),
      QStringLiteral("style there. Escape or a double click closes the sub-gallery."),
      QStringLiteral("Example:  ChartGalleryPanel1->ShowSubGallery();"),
  });
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_SubGallery, Pages::TChartSubGallery)

#include "Chart_SubGallery.moc"
