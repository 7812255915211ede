// The point and figure page: columns of X boxes for rising prices and O boxes for
// falling ones, a new column only when the price turns by the reversal amount.
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovPointFigure.h"

namespace Pages {

class TPointFigureDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPointFigureDemo(TComponent* AOwner);

  TPointFigureSeries* Series1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TPointFigureDemo::TPointFigureDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Point & Figure series draws X symbols for rising prices and O symbols for"),
      QStringLiteral("falling prices. It filters the price movements: a box is added only when the price"),
      QStringLiteral("moves by the box size, and a new column starts only when the price turns by the"),
      QStringLiteral("reversal amount of boxes."),
      QStringLiteral("Example:  Series1->SetBoxSize(5);  Series1->SetReversalAmount(3);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Point & Figure"));
  Chart1->SetView3D(false);

  Series1 = AddSeries<TPointFigureSeries>(QStringLiteral("Series1"));
  Series1->SetReversalAmount(3);
  Series1->UpSymbol()->SetStyle(psDiagCross);
  Series1->UpSymbol()->Brush()->SetColor(clGreen);
  // Crosses are lines only: their pen gives them the colour.
  Series1->UpSymbol()->Pen()->SetColor(clGreen);
  Series1->DownSymbol()->SetStyle(psCircle);
  Series1->DownSymbol()->Brush()->SetColor(clRed);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPointFigureDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  Series1->SetBoxSize(5);
}

void TPointFigureDemo::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_PointFigure, Pages::TPointFigureDemo)

#include "Series_PointFigure.moc"
