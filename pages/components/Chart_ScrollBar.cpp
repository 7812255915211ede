// The scroll bar page: a thousand points, a hundred of them on the bottom axis at a
// time, scrolled by the chart scroll bar below the chart; two buttons jump to the ends.
#include <QBoxLayout>
#include <QPushButton>

#include "Base.h"
#include "JovScrollBar.h"
#include "Series.h"

namespace Pages {

// Shows a hundred of a thousand points and lets a bar bound to the chart move that window along
// the data. The buttons do not touch the chart: they set the bar's value, and its valueChanged
// signal leads to the handler that enables or disables them. FormCreate has to add the points and
// set the axis range before it asks the bar to recalculate.
class TChartScrollBarForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartScrollBarForm(TComponent* AOwner);

  TFastLineSeries* Series1;
  TChartScrollBar* ChartScrollBar1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();
  void ChartScrollBar1Change();
};

TChartScrollBarForm::TChartScrollBarForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart scroll bar scrolls the chart's axes over the range of their data: drag"),
      QStringLiteral("its thumb, click its arrows or the bar beside the thumb. It follows the chart"),
      QStringLiteral("when the chart is scrolled or zoomed with the mouse."),
      QStringLiteral("Example:  ChartScrollBar1->SetChart(Chart1);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("Go to &End"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("Go to &Begin"));

  ChartScrollBar1 = new TChartScrollBar(Qt::Horizontal, Chart1->Widget()->parentWidget());
  ChartScrollBar1->setObjectName(QStringLiteral("ChartScrollBar1"));
  ChartScrollBar1->setSingleStep(300);
  ChartScrollBar1->SetPosition(15000);
  ChartScrollBar1->SetChart(Chart1);
  ChartScrollBar1->setEnabled(true);
  // The cast gives null for a layout that is not a box; the bar then stays a child of the widget
  // without a place in its layout.
  if (auto* lower = qobject_cast<QBoxLayout*>(Chart1->Widget()->parentWidget()->layout()))
    lower->addWidget(ChartScrollBar1);

  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  // Connected after the bar's first position is set, so that step does not reach the handler.
  connect(ChartScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ChartScrollBar1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartScrollBarForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(1000);
  // From 0 to 99 with both ends counted makes a hundred places.
  Chart1->BottomAxis()->SetRange(0, 99);
  ChartScrollBar1->RecalcPosition();
  // Called by hand because valueChanged is emitted on a real change of value; if the recalculation
  // left the value alone, the buttons would keep their old state.
  ChartScrollBar1Change();
}

// The bar's own ends: the platform's range, which keeps room for the thumb.
void TChartScrollBarForm::Button1Click() { ChartScrollBar1->setValue(ChartScrollBar1->maximum()); }

void TChartScrollBarForm::Button2Click() { ChartScrollBar1->setValue(ChartScrollBar1->minimum()); }

void TChartScrollBarForm::ChartScrollBar1Change() {
  // With a range of 0 to 900, a value of 900 disables the first button, 0 disables the second and
  // 450 leaves both on. If the ends are equal, both are off.
  Button1->setEnabled(ChartScrollBar1->value() < ChartScrollBar1->maximum());
  Button2->setEnabled(ChartScrollBar1->value() > ChartScrollBar1->minimum());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_ScrollBar, Pages::TChartScrollBarForm)

#include "Chart_ScrollBar.moc"
