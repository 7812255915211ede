// The open-close candle style: each candle a rectangle or a cube from its open to its
// close, without the high and low wick.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

#include "Base.h"
#include "JovCandle.h"
#include "JovPenDlg.h"
#include "JovSeriesEditHelp.h"

namespace Pages {

// Shows one candle series whose style is picked by radio buttons and whose depth is switched by a
// check box. The constructor builds the series and the controls and checks the third button;
// FormCreate fills the series and sets the style that this button stands for. From then on
// RadioGroup1Click and CheckBox1Click each change one property of the series, independently of
// each other.
class TCandleOpenClose : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCandleOpenClose(TComponent* AOwner);

  TCandleSeries* Series1;
  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Items;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void RadioGroup1Click();
  void CheckBox1Click();
};

TCandleOpenClose::TCandleOpenClose(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Open Close candle style draws each candle as a rectangle, or a cube in 3D, that"),
      QStringLiteral("spans from the open price to the close price, without the high and low lines."),
      QStringLiteral("Example:  Series1->SetCandleStyle(csOpenClose);"),
  });
  Chart1->SetView3D(true);
  Chart1->SetChart3DPercent(5);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));
  Series1->SetDraw3D(true);

  // The call also supplies RadioGroup1Items, the button group that the lines below use, so it has
  // to come before them.
  RadioGroup1 = NewRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Candle style:"),
                              {QStringLiteral("&Stick"), QStringLiteral("&Bar"), QStringLiteral("&Open Close")},
                              Panel1, RadioGroup1Items);
  ArrangeRadioGroup(RadioGroup1, RadioGroup1Items, 3);
  RadioGroup1->layout()->setContentsMargins(6, 0, 6, 0);
  // Checks Open Close to agree with csOpenClose in FormCreate. The signal is connected later and
  // reports only user clicks, so this does not set the style itself.
  RadioGroup1Items->button(2)->setChecked(true);
  AddControl(RadioGroup1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"), true);
  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCandleOpenClose::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  Series1->SetCandleStyle(csOpenClose);
}

void TCandleOpenClose::RadioGroup1Click() {
  // Indexed by button id, so the order must match the captions given to NewRadioGroup: id 0 is
  // Stick, 1 is Bar and 2 is Open Close.
  static const TCandleStyle Styles[] = {csCandleStick, csCandleBar, csOpenClose};
  const int index = RadioGroup1Items->checkedId();
  // checkedId is -1 when no button is checked; the style then stays as it was.
  if (index < 0 || index >= int(std::size(Styles))) return;
  Series1->SetCandleStyle(Styles[index]);
}

// Cubes when checked, flat rectangles when not.
void TCandleOpenClose::CheckBox1Click() { Series1->Pointer()->SetDraw3D(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Candle_OpenClose, Pages::TCandleOpenClose)

#include "Candle_OpenClose.moc"
