// The gallery page: the gallery of series types and functions, the dialog that adds a
// series, shown in the page itself without its buttons.
#include "Chart_Gallery.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

namespace Pages {

// Replaces the chart area of the base page with an embedded series gallery. The constructor only
// sets the text and two handlers. FormCreate hides the chart and the panel, then creates the
// gallery and moves it into the chart's container, and FormShow makes it visible.
TChartGallery::TChartGallery(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The gallery shows every series type and function as a small chart, grouped in"),
      QStringLiteral("pages: the standard types, the extended ones, the statistical and financial ones,"),
      QStringLiteral("the functions and more. It is where a series is added or its type changed, in the"),
      QStringLiteral("chart editor or at run time; many types have sub-styles of their own."),
      QStringLiteral("Example:  CreateSeriesFromGallery(this, nullptr, Chart1, true, false, SubIndex);"),
  });
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TChartGallery::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->Widget()->hide();
  Panel1->hide();
  FGallery = CreateForm<TJovGallery>(Self());
  FGallery->setObjectName(QStringLiteral("Gallery"));
  // The dialog's buttons and its 3D box have no use once the gallery is part of the page.
  for (QWidget* w : std::initializer_list<QWidget*>{FGallery->BOk, FGallery->BCancel, FGallery->CB3D}) w->hide();
  FGallery->SetBorderStyle(bsNone);
  QWidget* lower = Chart1->Widget()->parentWidget();
  // The hidden chart still has its parent, which now hosts the gallery. QWidget::setParent leaves
  // a widget hidden, which is why FormShow has to show it.
  FGallery->setParent(lower);
  // With another kind of layout the cast gives null, and the gallery is a child without a managed
  // size.
  if (auto* box = qobject_cast<QBoxLayout*>(lower->layout())) box->addWidget(FGallery, 1);
}

void TChartGallery::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (FGallery) FGallery->show();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_Gallery, Pages::TChartGallery)
