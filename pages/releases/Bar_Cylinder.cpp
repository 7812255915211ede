// The cylinder bar style under its corrected name: bars drawn as cylinders.
#include "Base.h"
#include "Series.h"

namespace Pages {

// Draws six sample values as a red bar series in the cylinder style, with marks and without bar
// outlines. The constructor sets the look and leaves the series empty; the OnCreate handler adds
// the points, so there are no bars until it has run.
class TBarCylinderForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarCylinderForm(TComponent* AOwner);

  TBarSeries* Series1;

  void FormCreate(TObject* Sender);
};

TBarCylinderForm::TBarCylinderForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The cylinder style of bar series goes by its corrected name, bsCilinder, in the"),
      QStringLiteral("property list, the chart editor and stored charts, and bars of this style are"),
      QStringLiteral("drawn as cylinders."),
      QStringLiteral("Example:  Series1->SetBarStyle(bsCilinder);"),
  });
  Panel1->hide();
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  // The page's text quotes this call and the name of the style, so a change here has to be made
  // there too.
  Series1->SetBarStyle(bsCilinder);
  Series1->BarPen()->SetVisible(false);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetArrowLength(20);
  Series1->Gradient()->SetDirection(gdTopBottom);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBarCylinderForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Bar_Cylinder, Pages::TBarCylinderForm)

#include "Bar_Cylinder.moc"
