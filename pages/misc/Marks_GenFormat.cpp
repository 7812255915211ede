// The marks generic-format page: the shape editor's tabs, embedded in the page, edit the
// marks of a point series directly.
#include <QTabWidget>
#include <QVBoxLayout>

#include "Base.h"
#include "ShapeTabsStrip.h"
#include "Series.h"

namespace Pages {

// Embeds shape-editing tabs in the page and points them at the marks of a four-point series. The
// constructor makes the series and the tab strip, FormCreate adds the points, and FormShow
// connects the tabs to the marks.
class TMarksGenFormat : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksGenFormat(TComponent* AOwner);

  TPointSeries* Series1;
  QTabWidget* PageControl1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
};

TMarksGenFormat::TMarksGenFormat(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Series marks have all the formatting of a framed shape: frame, background,"),
      QStringLiteral("gradient, font, shadow, shape style, bevel and transparency. The tabs below"),
      QStringLiteral("edit the marks of the series directly."),
      QStringLiteral("Example:  Series1->Marks()->SetShapeStyle(fosRoundRectangle);"),
  });
  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);

  // Only the strip is made here; it is not told yet which shape it edits.
  PageControl1 = AddShapeTabsStrip(this);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TMarksGenFormat::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(4);
}

// Hands the marks object itself to the tabs, so it must stay alive as long as they are in use.
void TMarksGenFormat::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  InsertShapeTabsOnce(PageControl1, Series1->Marks());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_GenFormat, Pages::TMarksGenFormat)

#include "Marks_GenFormat.moc"
