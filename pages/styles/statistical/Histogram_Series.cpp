// The histogram page: bars that touch without gaps, with a pen for their outline and
// one for the lines between them.
#include "Base.h"
#include "Histogram.h"
#include "JovPenDlg.h"

namespace Pages {

// Shows a flat histogram with ten sample values and two buttons that edit its pens. The
// constructor makes the series and the buttons, and FormCreate, run through OnCreate, fills the
// series and links each button to its pen.
class THistogramForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THistogramForm(TComponent* AOwner);

  THistogramSeries* Series1;
  TButtonPen* ButtonPen1;
  TButtonPen* ButtonPen2;

  void FormCreate(TObject* Sender);
};

THistogramForm::THistogramForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Histogram series draw their points as bars that touch one another, without gaps."),
      QStringLiteral("The outline of the bars and the lines between neighbouring bars have pens of their own."),
      QStringLiteral("Example:  Series1->LinesPen()->SetVisible(true);"),
  });
  Chart1->SetView3D(false);

  Series1 = AddSeries<THistogramSeries>(QStringLiteral("Series1"));

  // Panel1 is the Qt parent and deletes the button; AddControl then places it on the page.
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Border..."));
  AddControl(ButtonPen1);
  ButtonPen2 = new TButtonPen(Panel1);
  ButtonPen2->setObjectName(QStringLiteral("ButtonPen2"));
  ButtonPen2->setText(QStringLiteral("&Pen..."));
  AddControl(ButtonPen2);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void THistogramForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  // LinePen is the outline of the bars and LinesPen the lines between neighbours. The names differ
  // by one letter and both calls compile either way round, so keep each with its caption.
  ButtonPen1->LinkPen(Series1->LinePen());
  ButtonPen2->LinkPen(Series1->LinesPen());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Histogram_Series, Pages::THistogramForm)

#include "Histogram_Series.moc"
