// Candles placed at a running index, so that weekends leave no gaps, and the bottom
// axis labelled from each candle's date: month names when many candles show, day
// numbers when the axis is zoomed in to a month or less.
#include "Base.h"
#include "JovCandle.h"

namespace Pages {

class TCandleAxisLabels : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCandleAxisLabels(TComponent* AOwner);

  TCandleSeries* Series1;

  void FormCreate(TObject* Sender);
  void Chart1GetAxisLabel(TChartAxis* Sender, TChartSeries* Series, int ValueIndex, QString& LabelText);
};

TCandleAxisLabels::TCandleAxisLabels(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Candles with dates as X leave gaps for the weekends and holidays. Placing them at a"),
      QStringLiteral("running index removes the gaps, and then a little code shows day and month labels:"),
      QStringLiteral("here each candle keeps its date as its label, and the axis label event shows the"),
      QStringLiteral("month at the first candle of each month, or the day when zoomed in to 30 candles."),
      QStringLiteral("Example:  Chart1->OnGetAxisLabel = ...;"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Panel1->setVisible(false);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));
  Chart1->OnGetAxisLabel = [this](TChartAxis* Sender, TChartSeries* Series, int ValueIndex, QString& LabelText) {
    Chart1GetAxisLabel(Sender, Series, ValueIndex, LabelText);
  };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCandleAxisLabels::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->XValues()->SetDateTime(false);
  Series1->Clear();
  const TDateTime today = Date();
  double v = Random(1000);
  for (int i = 1; i <= 100; ++i) {
    v += Random(100) - 50;
    const double c = v - (Random(100) - 50);
    // The high and low take the body in: a high below the close would draw a wick
    // that ends inside the candle.
    const double high = std::max(v, c) + Random(10);
    const double low = std::min(v, c) - Random(10);
    const int index = Series1->AddCandle(i, v, high, low, c);
    Word year = 0, month = 0, day = 0;
    DecodeDate(TDateTime(today + i), year, month, day);
    Series1->SetLabel(index, FormatFloat(QStringLiteral("0000"), year) + FormatFloat(QStringLiteral("00"), month) +
                                 FormatFloat(QStringLiteral("00"), day));
  }
}

// The stored label is yyyymmdd: characters 5-6 the month, 7-8 the day.
void TCandleAxisLabels::Chart1GetAxisLabel(TChartAxis* Sender, TChartSeries* Series, int ValueIndex,
                                           QString& LabelText) {
  Q_UNUSED(Series)
  if (Sender != Series1->GetHorizAxis() || Series1->Count() == 0 || ValueIndex < 0 ||
      ValueIndex >= Series1->Count())
    return;
  const QString label = Series1->GetLabel(ValueIndex);
  if (Sender->Maximum() - Sender->Minimum() > 30) {
    const int month = label.mid(4, 2).toInt();
    if (month < 1 || month > 12) return;
    if (ValueIndex > 0 && Series1->GetLabel(ValueIndex - 1).mid(4, 2) == label.mid(4, 2))
      LabelText.clear();
    else
      LabelText = FormatSettings.ShortMonthNames[size_t(month - 1)];
  } else {
    LabelText = label.mid(6, 2);
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Candle_AxisLabels, Pages::TCandleAxisLabels)

#include "Candle_AxisLabels.moc"
