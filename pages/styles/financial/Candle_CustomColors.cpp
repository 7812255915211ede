// Candles with a colour of their own: three candles keep a custom colour over the
// up and down colours, until the box gives every candle its up or down colour back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "Base.h"
#include "JovCandle.h"

namespace Pages {

// Gives three chosen candles a fixed colour and lets the user remove or restore those colours and
// change the candle style. The constructor connects the controls and stores the two form handlers.
// FormCreate fills the series and then calls SetCustomColors, which CheckBox1Click calls again
// when the box is checked. The colours live in the series' points, so the box holds no copy of
// them.
class TCandleCustomColors : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCandleCustomColors(TComponent* AOwner);

  TCandleSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void ComboBox1Change();
  void SetCustomColors();
};

TCandleCustomColors::TCandleCustomColors(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Candles accept a colour per point. A candle with a colour of its own is drawn in it;"),
      QStringLiteral("the others take the up colour when they close above their open and the down colour"),
      QStringLiteral("when they close below it."),
      QStringLiteral("Example:  Series1->SetValueColor(11, clYellow);"),
  });
  Chart1->SetView3D(true);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Custom colors"), true);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Stick"), QStringLiteral("Bar"), QStringLiteral("Open Close")});
  Label1->setBuddy(ComboBox1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // activated reports only a choice by the user, so the index set in FormShow does not reach
  // ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TCandleCustomColors::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(30);
  // The colours go on points that already exist, so this has to come after the fill.
  SetCustomColors();
}

void TCandleCustomColors::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

// The indexes count from 0, so these are the 12th, 16th and 17th candles. The series needs at
// least 17 points; FormCreate gives it 30.
void TCandleCustomColors::SetCustomColors() {
  Series1->SetValueColor(11, clYellow);
  Series1->SetValueColor(15, clLime);
  Series1->SetValueColor(16, clBlue);
}

// Without a colour of its own a candle takes its up or down colour.
void TCandleCustomColors::CheckBox1Click() {
  if (CheckBox1->isChecked()) {
    SetCustomColors();
  } else {
    // Goes through the whole series and not just the three indexes, so it still clears everything
    // if SetCustomColors is given other candles.
    for (int t = 0; t < Series1->Count(); ++t) Series1->SetValueColor(t, clDefault);
  }
  Series1->Repaint();
}

void TCandleCustomColors::ComboBox1Change() {
  // The order has to follow the entries of ComboBox1, because the index picks the style directly:
  // entry 1, Bar, gives csCandleBar.
  static const TCandleStyle Styles[] = {csCandleStick, csCandleBar, csOpenClose};
  const int index = ComboBox1->currentIndex();
  // Rejects -1, which currentIndex returns when nothing is selected, and an entry added to the box
  // without a style here.
  if (index < 0 || index >= int(std::size(Styles))) return;
  Series1->SetCandleStyle(Styles[index]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Candle_CustomColors, Pages::TCandleCustomColors)

#include "Candle_CustomColors.moc"
