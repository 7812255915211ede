// The candle page: open, high, low and close prices drawn as candle sticks, bars or
// open-close boxes, with the border, 3D and the up and down colours to change.
#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "PanelRows.h"
#include "EditChar.h"
#include "JovCandle.h"
#include "JovTools.h"

namespace Pages {

// Brings the main settings of a candle series together on one page. The constructor styles the
// chart, adds the series and a tool that shows tips, and lays the controls out in two rows.
// FormCreate fills the series and links the two colour buttons to its properties by name, so those
// need no handler here. The other controls go through small handlers that write to Series1, and
// the edit button opens the series editor for the same object.
class TCandleForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCandleForm(TComponent* AOwner);

  TCandleSeries* Series1;
  TMarksTipTool* ChartTool1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QLabel* Label1;
  QComboBox* ComboBox1;
  TButtonColor* ButtonColor1;
  TButtonColor* ButtonColor2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void ComboBox1Change();
  void Button1Click();
};

TCandleForm::TCandleForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Candle series show financial data (open, high, low and close prices) as candles,"),
      QStringLiteral("bars or sticks, coloured by the close being above or below the open. With a running"),
      QStringLiteral("index as X instead of dates, the weekends disappear from the chart. The border, 3D,"),
      QStringLiteral("the up and down colours, the style and the marks can all be changed; candles are"),
      QStringLiteral("also the base of the financial functions."),
      QStringLiteral("Example:  Series1->SetCandleStyle(csCandleBar);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Candle OHLC"));
  Chart1->Title()->Font()->SetColor(clWhite);
  Chart1->SetColor(clGray);
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  // The depth shows only when the chart is in 3D, which it is not at the start; CheckBox2Click
  // turns it on.
  Chart1->SetChart3DPercent(10);
  // The tip of ChartTool1 appears as the chart's hint, so hints have to be on for it.
  Chart1->SetShowHint(true);
  TAxisGridPen* grid = Chart1->BottomAxis()->Grid();
  grid->SetColor(clBlack);
  grid->SetStyle(psSolid);
  grid->SetSmallDots(true);

  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));
  // Has no visible effect while the marks are hidden by the next line; it is ready for when they
  // are turned on, for example in the editor.
  Series1->Marks()->SetDrawEvery(10);
  Series1->Marks()->SetVisible(false);
  Series1->SetCandleWidth(7);
  Series1->SetUpCloseColor(clYellow);

  // The date of the candle under the mouse shows as the chart's hint.
  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  // Ties the tool to the candles, and smsXValue makes its text the X value of the candle.
  ChartTool1->SetSeries(Series1);
  ChartTool1->SetStyle(smsXValue);
  Chart1->Tools()->AddTool(ChartTool1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Border"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Draw 3D"));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Stick"), QStringLiteral("Bar"), QStringLiteral("Open-Close")});
  Label1->setBuddy(ComboBox1);
  ButtonColor1 = new TButtonColor(Panel1);
  ButtonColor1->setObjectName(QStringLiteral("ButtonColor1"));
  ButtonColor1->setText(QStringLiteral("&Up..."));
  AddControl(ButtonColor1);
  ButtonColor2 = new TButtonColor(Panel1);
  ButtonColor2->setObjectName(QStringLiteral("ButtonColor2"));
  ButtonColor2->setText(QStringLiteral("D&own..."));
  AddControl(ButtonColor2);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // Seven controls: two rows, so that all fit the strip at the browser's size.
  ArrangePanelRows(this, {{CheckBox1, CheckBox2, Label1, ComboBox1}, {ButtonColor1, ButtonColor2, Button1}});
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  // Reports user choices only, so selecting the first entry in FormShow does not set a style.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TCandleForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  // The property is found by its name as text, so the compiler cannot check the spelling; renaming
  // the property means changing these strings as well. The first button works on the colour set to
  // yellow in the constructor.
  ButtonColor1->LinkProperty(Series1, QStringLiteral("UpCloseColor"));
  ButtonColor2->LinkProperty(Series1, QStringLiteral("DownCloseColor"));
}

void TCandleForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

// The series pen draws the candle borders, so hiding it removes them and leaves the fill colours
// alone.
void TCandleForm::CheckBox1Click() { Series1->Pen()->SetVisible(CheckBox1->isChecked()); }

// Cubes need the chart in 3D too.
void TCandleForm::CheckBox2Click() {
  // Clearing the box undoes both settings, which returns the chart to the flat view of the
  // constructor.
  Series1->SetDraw3D(CheckBox2->isChecked());
  Chart1->SetView3D(CheckBox2->isChecked());
}

void TCandleForm::ComboBox1Change() {
  // The array follows the order of the entries in ComboBox1: index 2, Open-Close, gives
  // csOpenClose. A new entry needs a style at the same position.
  static const TCandleStyle Styles[] = {csCandleStick, csCandleBar, csOpenClose};
  const int index = ComboBox1->currentIndex();
  // Covers -1 for no selection, and keeps an index past the three styles from reading beyond the
  // array.
  if (index < 0 || index >= int(std::size(Styles))) return;
  Series1->SetCandleStyle(Styles[index]);
}

// The editor works on Series1 itself, so a style or border changed there does not pass through the
// handlers above, and nothing here updates the boxes afterwards.
void TCandleForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Candle, Pages::TCandleForm)

#include "SeriesType_Candle.moc"
