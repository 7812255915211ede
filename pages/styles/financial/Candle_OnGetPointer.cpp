// The candle series asks OnGetPointerStyle before it draws each candle; the page's
// handler uses that moment to give odd and even candles borders of their own.
#include <QCheckBox>

#include "Base.h"
#include "JovCandle.h"

namespace Pages {

// Changes the look of single candles from inside the drawing of the series. The constructor hands
// the series a callback that leads to Series1GetPointerStyle, which sets the pen and returns a
// pointer style for one candle at a time. The callback reads the check box at each call, so
// CheckBox1Click has only to ask for a repaint.
class TCandleOnGetPointer : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCandleOnGetPointer(TComponent* AOwner);

  TCandleSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  TSeriesPointerStyle Series1GetPointerStyle(TChartSeries* Sender, int ValueIndex);
};

TCandleOnGetPointer::TCandleOnGetPointer(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The OnGetPointerStyle event runs just before each candle is drawn, so it can change"),
      QStringLiteral("how that candle looks. Here it paints the border of odd candles blue and of even"),
      QStringLiteral("candles yellow."),
      QStringLiteral("Example:  Series1->OnGetPointerStyle = ...;"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Candle Series  --  OnGetPointer event example"));
  Chart1->SetView3D(false);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));
  // The callback reads CheckBox1, which is created just below, so the box must be assigned before
  // the series is first drawn.
  Series1->OnGetPointerStyle = [this](TChartSeries* Sender, int ValueIndex) {
    return Series1GetPointerStyle(Sender, ValueIndex);
  };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Use the event to change Candle border colors"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCandleOnGetPointer::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

// Runs while the chart draws: the pen change needs no repaint of its own.
TSeriesPointerStyle TCandleOnGetPointer::Series1GetPointerStyle(TChartSeries* Sender, int ValueIndex) {
  Q_UNUSED(Sender)
  if (!CheckBox1->isChecked()) {
    // The one series pen keeps the colour of the last candle, so each path sets it. Without this
    // line the candles would stay blue or yellow after the box is cleared.
    Series1->Pen()->SetColor(clBlack);
    return psRectangle;
  }
  // Odd and even refer to the index, which starts at 0: candle 0 is yellow, candle 3 is blue. Odd
  // candles also return a different style, psDiamond.
  if (ValueIndex % 2 != 0) {
    Series1->Pen()->SetColor(clBlue);
    return psDiamond;
  }
  Series1->Pen()->SetColor(clYellow);
  return psRectangle;
}

void TCandleOnGetPointer::CheckBox1Click() { Series1->Repaint(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Candle_OnGetPointer, Pages::TCandleOnGetPointer)

#include "Candle_OnGetPointer.moc"
