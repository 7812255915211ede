// The line outline page: a red line drawn over a wider yellow outline, each pen edited
// with its button.
#include "Base.h"
#include "JovPenDlg.h"
#include "Series.h"

namespace Pages {

// Draws one series with two pens, a red one for the line and a yellow one for the outline behind
// it. The constructor sets up both pens and creates a button for each, and FormCreate adds the
// sample points and links each button to its pen. The form needs no click handlers, since the
// buttons work on the pens they were linked to.
class TLineOutline : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLineOutline(TComponent* AOwner);

  TLineSeries* Series1;
  TButtonPen* ButtonPen1;
  TButtonPen* ButtonPen2;

  void FormCreate(TObject* Sender);
};

TLineOutline::TLineOutline(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Line series can draw an outline: the same line drawn behind the series line with"),
      QStringLiteral("another pen, wider, so that the line stands out with a border of its own."),
      QStringLiteral("Example:  Series1->OutLine()->SetVisible(true);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->Text()->SetText(QStringLiteral("Line Series with outline"));

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->LinePen()->SetColor(clRed);
  Series1->LinePen()->SetWidth(2);
  // Only the colour and the visibility are set here; the outline's width stays as the series made
  // it.
  Series1->OutLine()->SetColor(clYellow);
  Series1->OutLine()->SetVisible(true);
  Series1->Pointer()->SetVisible(false);

  // The pen buttons are created by hand with Panel1 as parent, then passed to AddControl to join
  // the strip.
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Line..."));
  AddControl(ButtonPen1);
  ButtonPen2 = new TButtonPen(Panel1);
  ButtonPen2->setObjectName(QStringLiteral("ButtonPen2"));
  ButtonPen2->setText(QStringLiteral("&Outline..."));
  AddControl(ButtonPen2);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLineOutline::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(25);
  ButtonPen1->LinkPen(Series1->LinePen());
  ButtonPen2->LinkPen(Series1->OutLine());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Line_Outline, Pages::TLineOutline)

#include "Line_Outline.moc"
