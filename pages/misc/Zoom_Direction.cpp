// The zoom direction page: a dragged rectangle zooms horizontally, vertically or both.
#include <QComboBox>
#include <QLabel>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Lets the user choose the axes that a mouse zoom may change on a line chart. The constructor
// builds the chart and the combo box, FormCreate fills the series, and FormShow selects the
// starting entry. That selection passes through the same change signal as a user's choice, so
// ComboBox1Change is the one place that sets the zoom direction.
class TZoomDirection : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TZoomDirection(TComponent* AOwner);

  TLineSeries* Series1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
};

TZoomDirection::TZoomDirection(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The zoom direction limits a mouse zoom to the horizontal axes, to the vertical axes, or"),
      QStringLiteral("lets it change both."),
      QStringLiteral("Example:  Chart1->Zoom()->SetDirection(tzdHorizontal);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->SetChart3DPercent(15);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  QLabel* label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Zoom &Direction:"));
  // The order of these entries is the contract with the switch in ComboBox1Change, which looks at
  // the index and not at the text.
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Both")});
  // The buddy makes the label's Alt+D shortcut move the focus to the combo box.
  label1->setBuddy(ComboBox1);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TZoomDirection::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(40);
}

// Selecting index 2 from another index emits currentIndexChanged, which sets the direction to
// both. The signal must already be connected, as it is in the constructor.
void TZoomDirection::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(2);
}

void TZoomDirection::ComboBox1Change() {
  switch (ComboBox1->currentIndex()) {
    case 0: Chart1->Zoom()->SetDirection(tzdHorizontal); break;
    case 1: Chart1->Zoom()->SetDirection(tzdVertical); break;
    case 2: Chart1->Zoom()->SetDirection(tzdBoth); break;
    // Qt reports index -1 when nothing is selected; the direction then stays as it was.
    default: break;
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Zoom_Direction, Pages::TZoomDirection)

#include "Zoom_Direction.moc"
