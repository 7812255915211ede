// The clockwise labels page: the angle labels of a circled polar series counted
// clockwise or counter-clockwise.
#include <QCheckBox>

#include "Base.h"
#include "JovPolar.h"

namespace Pages {

// Draws one circled polar series with its angle labels switched on and lets a check box turn the
// direction in which they count. The constructor sets all the looks and the starting direction,
// FormCreate adds the points when OnCreate fires, and after that CheckBox1Click copies the box's
// state to the series. The points themselves are not touched by the switch.
class TPolarClockWise : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPolarClockWise(TComponent* AOwner);

  TPolarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TPolarClockWise::TPolarClockWise(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The angle labels around a polar series run counter-clockwise by default;"),
      QStringLiteral("ClockWiseLabels makes them run clockwise."),
      QStringLiteral("Example:  Series1->SetClockWiseLabels(true);"),
  });
  Chart1->Gradient()->SetStartColor(TColor(8421440));
  Chart1->Gradient()->SetEndColor(clSilver);
  Chart1->Gradient()->SetVisible(true);
  Chart1->Legend()->Symbol()->SetWidthUnits(lcsPixels);
  Chart1->Legend()->Symbol()->SetWidth(30);
  Chart1->SetView3D(false);
  // The axis increment and the series' angle increment below are both 30, which divides the circle
  // into 360 / 30 = 12 parts; change the two together.
  Chart1->BottomAxis()->SetIncrement(30);

  Series1 = AddSeries<TPolarSeries>(QStringLiteral("Series1"));
  Series1->SetCircled(true);
  Series1->SetAngleIncrement(30);
  Series1->Brush()->SetStyle(bsClear);
  Series1->Pen()->SetColor(clRed);
  Series1->Pen()->SetWidth(2);
  Series1->SetCircleLabels(true);
  // The starting direction is set directly and has to agree with the check box, which is created
  // with true: its slot is connected afterwards and runs only on a later toggle.
  Series1->SetClockWiseLabels(true);
  Series1->CircleLabelsFont()->SetColor(clYellow);
  Series1->CircleLabelsFont()->SetStyle(TFontStyles(fsItalic));
  Series1->CirclePen()->SetColor(clBlue);
  Series1->CirclePen()->SetWidth(2);
  TSeriesPointer* pointer = Series1->Pointer();
  pointer->SetVisible(true);
  pointer->SetStyle(psRectangle);
  pointer->SetHorizSize(2);
  pointer->SetVertSize(2);
  pointer->Brush()->SetColor(clLime);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Clockwise Labels"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPolarClockWise::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

// Copying the state instead of flipping the property keeps box and series in step, however often
// the slot runs.
void TPolarClockWise::CheckBox1Click() { Series1->SetClockWiseLabels(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Polar_ClockWise, Pages::TPolarClockWise)

#include "Polar_ClockWise.moc"
