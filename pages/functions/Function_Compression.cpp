// The compression page: daily candles, or the same prices grouped into one candle per
// week, month, two months, quarter or year.
#include "FinancialFunctionPage.h"
#include "JovCompress.h"

namespace Pages {

// Keeps two candle series on one chart and shows one of them at a time: Series1 with the daily
// prices, or Series2 with the groups that Compression makes of them. The first combo box picks the
// series and, for Series2, the length of the group; the second sets the candle style on both.
// Compression is null until FormCreate has made it, so ComboBox1Change relies on that having run
// before a grouped period is chosen.
class TCompressionDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCompressionDemo(TComponent* AOwner);

  TCandleSeries* Series1;
  TCandleSeries* Series2;
  // Made by the creation handler; the page owns it.
  TCompressFunction* Compression = nullptr;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;

  void FormCreate(TObject* Sender);
  void ComboBox1Change();
  void ComboBox2Change();
};

TCompressionDemo::TCompressionDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The compression function groups the candles of a dense series (daily prices here)"),
      QStringLiteral("into one candle per week, month, two months, quarter or year: each keeps the open"),
      QStringLiteral("of its first day, the close of its last and the highest high and lowest low between."),
      QStringLiteral("Example:  Compression->SetCompress(ocMonth);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetCandleStyle(csCandleBar);
  Series1->SetUpCloseColor(clGreen);
  Series2 = AddSeries<TCandleSeries>(QStringLiteral("Series2"), clGreen);
  // The grouped series starts hidden, which agrees with the "Daily (none)" entry that FormCreate
  // selects.
  Series2->SetActive(false);

  ComboBox1 = FinancialFunctionPage::AddLabelledCombo(
      this, QStringLiteral("Label1"), QStringLiteral("&Compression period: "), QStringLiteral("ComboBox1"),
      {QStringLiteral("Daily (none)"), QStringLiteral("Weekly"), QStringLiteral("Monthly"),
       QStringLiteral("Bi-Monthly"), QStringLiteral("Quarterly"), QStringLiteral("Yearly")});
  ComboBox2 = FinancialFunctionPage::AddLabelledCombo(
      this, QStringLiteral("Label2"), QStringLiteral("&View:"), QStringLiteral("ComboBox2"),
      {QStringLiteral("Stick"), QStringLiteral("Bar"), QStringLiteral("Open Close")});
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so the
  // selections made in FormCreate run neither handler.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(ComboBox2, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox2Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCompressionDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Compression = new TCompressFunction(Self());
  Compression->SetName(QStringLiteral("Compression"));
  // The source and the function are linked while Series1 is empty, so the prices filled in below
  // arrive with the whole chain in place.
  Series2->SetDataSource(Series1);
  Series2->SetFunctionType(Compression);
  Series1->FillSampleValues(500);
  // These entries describe what the constructor set up for the visible series: daily prices drawn
  // as bars.
  ComboBox1->setCurrentIndex(0);
  ComboBox2->setCurrentIndex(1);
}

void TCompressionDemo::ComboBox1Change() {
  // The order follows the combo box entries after "Daily (none)", which has no period, hence the
  // index less one: entry 3, "Bi-Monthly", takes periods[2], ocBiMonth. A new entry needs its
  // place in both lists and a wider range check below.
  static const TCompressionPeriod periods[] = {ocWeek, ocMonth, ocBiMonth, ocQuarter, ocYear};
  const int index = ComboBox1->currentIndex();
  // Daily prices need no grouping, so the source is shown directly and Compression keeps its last
  // period. With no entry selected the index is -1, and neither branch runs.
  if (index == 0) {
    Series1->SetActive(true);
    Series2->SetActive(false);
  } else if (index >= 1 && index <= 5) {
    Series1->SetActive(false);
    Series2->SetActive(true);
    Compression->SetCompress(periods[index - 1]);
  }
}

void TCompressionDemo::ComboBox2Change() {
  // The order is that of the entries of the second combo box; the check below keeps the index, -1
  // when nothing is selected, inside this array.
  static const TCandleStyle styles[] = {csCandleStick, csCandleBar, csOpenClose};
  const int index = ComboBox2->currentIndex();
  if (index < 0 || index > 2) return;
  // The hidden series is styled too, so a later change of period keeps the chosen view.
  Series1->SetCandleStyle(styles[index]);
  Series2->SetCandleStyle(styles[index]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Compression, Pages::TCompressionDemo)

#include "Function_Compression.moc"
