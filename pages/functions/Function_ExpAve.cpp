// The exponential average page: each result weighs the source value at its point
// against the value before it; a track bar sets the weight and can swing it back and
// forth on a timer.
#include <QCheckBox>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QSlider>

#include "Base.h"
#include "ExtCtrls.h"
#include "JovStatFunc.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

class TExpAveForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExpAveForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TExpAverageFunction* JovFunction1;
  QLabel* Label1;
  QSlider* TrackBar1;
  QLabel* Label2;
  QCheckBox* CheckBox1;
  TTimer* Timer1;
  // The signed step of the weight animation.
  int Step = 2;

  void FormCreate(TObject* Sender);
  void TrackBar1Change();
  void CheckBox1Click();
  void Timer1Timer(TObject* Sender);

 protected:
  // The animation runs only while the page is on screen.
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
};

TExpAveForm::TExpAveForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Exponential Average function gives at every point the source value times the"),
      QStringLiteral("Weight plus the previous source value times (1 - Weight); the first result is the"),
      QStringLiteral("first value. Weight goes from 0 to 1."),
      QStringLiteral("Example:  JovFunction1->SetWeight(0.2);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Exponential Average function"));
  Chart1->SetView3D(false);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Source"));
  Series1->Pointer()->SetVisible(false);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetTitle(QStringLiteral("Exp. Average"));
  Series2->Pointer()->SetVisible(true);
  Series2->Pointer()->SetHorizSize(2);
  Series2->Pointer()->SetVertSize(2);
  Series2->Pointer()->Brush()->SetColor(clBlue);
  JovFunction1 = new TExpAverageFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  JovFunction1->SetPeriod(1);
  JovFunction1->SetWeight(0.2);
  Series2->SetFunctionType(JovFunction1);
  Series2->SetDataSource(Series1);

  TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setRange(0, 100);
  TrackBar1->setValue(20);
  TrackBar1->setTickInterval(5);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setSingleStep(1);
  TrackBar1->setPageStep(5);
  TrackBar1->setFixedWidth(150);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Weight:"), TrackBar1);
  AddControl(TrackBar1);
  // The weight as the handler writes it, from the start.
  Label2 = AddLabel(QStringLiteral("Label2"), FormatFloat(QStringLiteral("0.00"), 0.2));
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("0.00")) + 6);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Animate !"));
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExpAveForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Step = 2;
  Series1->FillSampleValues(30);
}

void TExpAveForm::TrackBar1Change() {
  JovFunction1->SetWeight(TrackBar1->value() / 100.0);
  Label2->setText(FormatFloat(QStringLiteral("0.00"), JovFunction1->Weight()));
}

void TExpAveForm::CheckBox1Click() { Timer1->SetEnabled(CheckBox1->isChecked() && isVisible()); }

// The track bar keeps its position within 0 .. 100 itself; the step turns near both ends.
void TExpAveForm::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  TrackBar1->setValue(TrackBar1->value() + Step);
  if (TrackBar1->value() < 2 || TrackBar1->value() > 98) Step = -Step;
}

void TExpAveForm::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  if (!TornDown() && CheckBox1->isChecked()) Timer1->SetEnabled(true);
}

void TExpAveForm::hideEvent(QHideEvent* Event) {
  // Not while the page is being freed: its timer may be gone.
  if (!TornDown()) Timer1->SetEnabled(false);
  TBaseForm::hideEvent(Event);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_ExpAve, Pages::TExpAveForm)

#include "Function_ExpAve.moc"
