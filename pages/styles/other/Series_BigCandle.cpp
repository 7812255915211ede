// The big candle page: the candle under the mouse in the left chart is shown big in the
// right one, with its open, high, low and close marks.
#include <QLabel>

#include "Base.h"
#include "JovCandle.h"
#include "RightPanel.h"

namespace Pages {

class TBigCandleForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBigCandleForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TChart* Chart2;
  TBigCandleSeries* Series2;
  QLabel* Label1;

  void FormCreate(TObject* Sender);
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
};

TBigCandleForm::TBigCandleForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The big candle series is a candle series that shows four marks for each candle: its open,"),
      QStringLiteral("high, low and close prices. It is meant for a few candles at a time."),
      QStringLiteral("Example:  Series2->AddCandle(Date, Open, High, Low, Close);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Normal Candle (OHLC) series"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  // Room right of the axis for its last date.
  Chart1->SetMarginRight(8);
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };
  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));
  Series1->XValues()->SetDateTime(true);

  QWidget* right = AddRightPanel(this, QStringLiteral("Panel2"), 40);
  Chart2 = AddPanelChart(this, right, QStringLiteral("Chart2"));
  Chart2->Title()->Text()->SetText(QStringLiteral("Big-Candle"));
  Chart2->Legend()->SetVisible(false);
  Chart2->SetView3D(false);
  Series2 = new TBigCandleSeries(Self());
  Series2->SetName(QStringLiteral("Series2"));
  Series2->SetParentChart(Chart2);
  Series2->Marks()->SetVisible(true);
  Series2->SetHorizGap(20);
  Series2->SetVertGap(6);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Move the mouse over Candle points..."));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBigCandleForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

void TBigCandleForm::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  Series2->Clear();
  const int i = Series1->Clicked(X, Y);
  if (i == -1) return;
  const auto at = size_t(i);
  Series2->AddCandle(Series1->DateValues()->Value[at], Series1->OpenValues()->Value[at],
                     Series1->HighValues()->Value[at], Series1->LowValues()->Value[at],
                     Series1->CloseValues()->Value[at]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_BigCandle, Pages::TBigCandleForm)

#include "Series_BigCandle.moc"
