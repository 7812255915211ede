// The bar join page: bars whose tops are joined by a line drawn with the join pen.
#include "Base.h"
#include "JovPenDlg.h"
#include "MyPoint.h"

namespace Pages {

// Shows a small bar series whose joining line can be restyled from a button. The constructor sets
// the look of bars and line, and FormCreate, run through OnCreate, fills in the sample bars and
// hands the line's pen to the button. No click handler is connected here, since the button works
// on the linked pen by itself.
class TBarJoinForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarJoinForm(TComponent* AOwner);

  TBarJoinSeries* Series1;
  TButtonPen* ButtonPen1;

  void FormCreate(TObject* Sender);
};

TBarJoinForm::TBarJoinForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The bar join series draws its bars and a line that joins the tops of the bars, drawn"),
      QStringLiteral("with JoinPen."),
      QStringLiteral("Example:  Series1->JoinPen()->SetColor(clBlue);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBarJoinSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  Series1->SetBarStyle(bsRectGradient);
  Series1->Gradient()->SetDirection(gdTopBottom);
  Series1->JoinPen()->SetColor(clBlue);
  Series1->JoinPen()->SetWidth(2);

  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Join..."));
  AddControl(ButtonPen1);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBarJoinForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(3);
  // Links JoinPen rather than the pen of the bar outlines, so the dialog starts from the blue, two
  // wide line set in the constructor.
  ButtonPen1->LinkPen(Series1->JoinPen());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(BarJoin_Series, Pages::TBarJoinForm)

#include "BarJoin_Series.moc"
