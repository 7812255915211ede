// The curve fitting page: two least-squares polynomials of their own degrees fitted to
// 200 points; the animation walks the points on and both curves follow.
#include <QCheckBox>
#include <QHideEvent>
#include <QShowEvent>
#include <QSpinBox>

#include "Base.h"
#include "ExtCtrls.h"
#include "JovCurvFit.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

// Shows one data line with two fitted curves that read from it, each through its own function
// object, so their degrees change independently. The constructor wires series, functions, spin
// boxes and timer, and FormCreate then fills the data. While the animation runs, each timer tick
// drops the oldest point, appends a new one and reloads both curves. The timer's state follows two
// conditions, the check box and the page's visibility, and the click, show, hide and tick handlers
// all keep to that rule.
class TCurveFittingForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCurveFittingForm(TComponent* AOwner);

  TFastLineSeries* Data;
  TFastLineSeries* Curve1;
  TFastLineSeries* Curve2;
  TCurveFittingFunction* JovFunction1;
  TCurveFittingFunction* JovFunction2;
  QSpinBox* UpDown1;
  QSpinBox* UpDown2;
  QCheckBox* CheckBox1;
  TTimer* Timer1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void Edit2Change();
  void CheckBox1Click();
  void Timer1Timer(TObject* Sender);

 protected:
  // The animation runs only while the page is on screen.
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
};

namespace {

TFastLineSeries* AddCurve(TBaseForm* Form, TChart* Chart, const QString& Name, TColor Color,
                          TCurveFittingFunction* Function, int Degree, TChartSeries* Source) {
  // The function gets its period and degree before it is attached, and the source is linked last,
  // so the curve is fully configured by the time it is tied to the data. The caller creates and
  // names the function; this helper only sets it up.
  auto* s = new TFastLineSeries(Form->Self());
  s->SetName(Name);
  s->SetParentChart(Chart);
  s->SetSeriesColor(Color);
  Function->SetPeriod(1);
  Function->SetPolyDegree(Degree);
  s->SetFunctionType(Function);
  s->SetDataSource(Source);
  return s;
}

QSpinBox* AddDegree(QWidget* Panel, const QString& Name) {
  auto* spin = new QSpinBox(Panel);
  spin->setObjectName(Name);
  // A new spin box holds 0, which this range raises to 2; the caller then sets the real starting
  // degree.
  spin->setRange(2, 20);
  return spin;
}

}  // namespace

TCurveFittingForm::TCurveFittingForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Curve Fitting function fits a polynomial to its source by least squares."),
      QStringLiteral("PolyDegree is the number of polynomial factors, from 2 to 20: the higher it is, the"),
      QStringLiteral("closer the curve follows the source."),
      QStringLiteral("Example:  JovFunction1->SetPolyDegree(5);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Curve Fitting"));
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->SetView3D(false);

  Data = AddSeries<TFastLineSeries>(QStringLiteral("Data"), clRed);
  JovFunction1 = new TCurveFittingFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  Curve1 = AddCurve(this, Chart1, QStringLiteral("Curve1"), clGreen, JovFunction1, 5, Data);
  JovFunction2 = new TCurveFittingFunction(Self());
  JovFunction2->SetName(QStringLiteral("JovFunction2"));
  Curve2 = AddCurve(this, Chart1, QStringLiteral("Curve2"), clYellow, JovFunction2, 3, Data);

  UpDown1 = AddDegree(Panel1, QStringLiteral("UpDown1"));
  // This 5, like the 3 for the second box, repeats the degree passed to AddCurve. The slots are
  // connected further down, so nothing copies the value over at start and the two numbers must be
  // changed together.
  UpDown1->setValue(5);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("Poly. degree &1:"), UpDown1);
  AddControl(UpDown1);
  UpDown2 = AddDegree(Panel1, QStringLiteral("UpDown2"));
  UpDown2->setValue(3);
  AddLabel(QStringLiteral("Label2"), QStringLiteral("&2: "), UpDown2);
  AddControl(UpDown2);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Animate"));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UpDown2, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCurveFittingForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  // The first curve follows added points and clearing only; the animation reloads it.
  Curve1->SetSourceUpdateOptions(suoAdd | suoClear);
  // The filling comes after the update options are set, so the first curve already follows the
  // narrower rule when the points arrive.
  Data->FillSampleValues(200);
}

void TCurveFittingForm::Edit1Change() {
  if (UpDown1->value() > 0) JovFunction1->SetPolyDegree(UpDown1->value());
}

void TCurveFittingForm::Edit2Change() {
  if (UpDown2->value() > 0) JovFunction2->SetPolyDegree(UpDown2->value());
}

// Checking the box while the page is hidden does not start the timer; showEvent does that later,
// since the box keeps its state.
void TCurveFittingForm::CheckBox1Click() { Timer1->SetEnabled(CheckBox1->isChecked() && isVisible()); }

// One step of a random walk on, the oldest point off: the window stays 200 points wide.
void TCurveFittingForm::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  if (Data->Count() > 0) {
    Data->Delete(0);
    // The count is tested again because the deletion may have taken the only point, and the new
    // one is built from the last: a last X of 199 gives 200, with Y moved by the random draw less
    // 500.
    if (Data->Count() > 0)
      Data->AddXYPoint(Data->XValues()->LastValue() + 1, Data->YValues()->LastValue() + Random(1000) - 500);
  }
  Curve1->ReloadData();
  Curve2->ReloadData();
  // The timer was stopped for the length of the step, so that a slow refit cannot overlap the next
  // tick. An early return added above this line would leave the animation stopped with the box
  // still checked.
  Timer1->SetEnabled(CheckBox1->isChecked() && isVisible());
}

void TCurveFittingForm::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  if (!TornDown() && CheckBox1->isChecked()) Timer1->SetEnabled(true);
}

void TCurveFittingForm::hideEvent(QHideEvent* Event) {
  // Not while the page is being freed: its timer may be gone.
  if (!TornDown()) Timer1->SetEnabled(false);
  // The base class handles the event after the timer has been stopped, the reverse of showEvent.
  TBaseForm::hideEvent(Event);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_CurveFitting, Pages::TCurveFittingForm)

#include "Function_CurveFitting.moc"
