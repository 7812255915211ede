// The bubble transparency page: radial-gradient bubbles that let what lies behind them
// show through, by the percentage of the scroll bar.
#include <QLabel>
#include <QScrollBar>

#include "Base.h"
#include "BubbleMargins.h"

namespace Pages {

// Shows radial-gradient bubbles whose transparency follows a scroll bar. The constructor sets up
// the chart, the series and the strip's controls, and leaves the sample data to the OnCreate
// handler, which fills the series and adjusts the margins. From then on each change of the scroll
// bar's value goes to the series, and the label takes its number back from the series.
class TBubbleTransparency : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBubbleTransparency(TComponent* AOwner);

  TBubbleSeries* Series1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
};

TBubbleTransparency::TBubbleTransparency(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Bubbles can be drawn transparent, from 0 (opaque) to 100 percent (invisible), so"),
      QStringLiteral("that the bubbles and the grid behind them show through."),
      QStringLiteral("Example:  Series1->SetTransparency(50);"),
  });
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBubbleSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetStyle(psCircle);
  Series1->Pointer()->SetHorizSize(15);
  Series1->Pointer()->SetVertSize(15);

  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 100);
  ScrollBar1->setPageStep(10);
  // Set before the connect below, so this change does not reach ScrollBar1Change. The 50 is
  // repeated in Label2's first text and in FormCreate's SetTransparency: change the three
  // together.
  ScrollBar1->setValue(50);
  ScrollBar1->setFixedWidth(160);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Transparency:"), ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("50%"));
  // Room for the widest text plus 4 pixels, so that going from one digit to three does not shift
  // the strip.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The margins need the axes' scales: the chart is drawn once first.
void TBubbleTransparency::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  Series1->Pointer()->Gradient()->SetVisible(true);
  Series1->Pointer()->Gradient()->SetDirection(gdRadial);
  Series1->SetTransparency(50);
  Chart1->DrawOnControl();
  AdjustBubbleMargins(Series1);
}

void TBubbleTransparency::ScrollBar1Change() {
  Series1->SetTransparency(ScrollBar1->value());
  Label2->setText(QString::number(Series1->Transparency()));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Bubble_Transparency, Pages::TBubbleTransparency)

#include "Bubble_Transparency.moc"
