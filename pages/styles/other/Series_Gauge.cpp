// The gauge page: an instrument gauge whose value follows a scroll bar and is echoed in a
// label whenever it changes.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "Base.h"
#include "EditChar.h"
#include "JovGauges.h"
#include "SysUtils.h"

namespace Pages {

class TGaugeDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGaugeDemo(TComponent* AOwner);

  TGaugeSeries* Series1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;
  QPushButton* Button1;

  void ScrollBar1Change();
  void Series1Change(TObject* Sender);
  void Button1Click();
};

TGaugeDemo::TGaugeDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The gauge series draws an instrument gauge: a scale over an arc of a circle and a hand"),
      QStringLiteral("at its value, with many properties for the hand, the ticks, the labels and the centre."),
      QStringLiteral("Example:  Series1->SetValue(50);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Volts"));
  Chart1->SetView3D(false);
  Chart1->Frame()->SetVisible(false);
  Chart1->SetView3DWalls(false);
  Chart1->BackWall()->Pen()->SetVisible(false);
  Chart1->LeftAxis()->SetIncrement(10);
  for (TChartAxis* axis : {Chart1->LeftAxis(), Chart1->BottomAxis()}) {
    axis->SetTickLength(14);
    axis->SetMinorTickLength(6);
  }
  Series1 = AddSeries<TGaugeSeries>(QStringLiteral("Series1"));
  Series1->SetMaximum(100);
  Series1->SetTotalAngle(90);
  Series1->SetValue(84.51);
  TSeriesPointer* centre = Series1->Center();
  centre->SetStyle(psCircle);
  centre->SetHorizSize(8);
  centre->SetVertSize(8);
  centre->Brush()->SetColor(clBlack);
  centre->Gradient()->SetVisible(true);
  Series1->EndPoint()->SetVisible(false);
  Series1->OnChange = [this](TObject* Sender) { Series1Change(Sender); };

  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 100);
  ScrollBar1->setValue(15);
  ScrollBar1->setMinimumWidth(160);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("Label2"));
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("000.000")));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
}

void TGaugeDemo::ScrollBar1Change() { Series1->SetValue(ScrollBar1->value()); }

void TGaugeDemo::Series1Change(TObject* Sender) {
  Q_UNUSED(Sender)
  Label2->setText(FloatToStr(Series1->Value()));
}

// The editor may change the scale and the value: the bar follows them.
void TGaugeDemo::Button1Click() {
  ShowSeriesEditor(Self(), Series1);
  ScrollBar1->setMinimum(int(Round(Series1->Minimum())));
  ScrollBar1->setMaximum(int(Round(Series1->Maximum())));
  ScrollBar1->setValue(int(Round(Series1->Value())));
  Label2->setText(FloatToStr(Series1->Value()));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Gauge, Pages::TGaugeDemo)

#include "Series_Gauge.moc"
