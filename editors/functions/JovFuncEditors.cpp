// The function-specific editors.
#include "JovFuncEditors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include "JovCCI.h"
#include "JovCLV.h"
#include "JovCandle.h"
#include "JovCompress.h"
#include "JovEdiSeri.h"
#include "JovFunci.h"
#include "JovOBV.h"
#include "JovPVO.h"
#include "JovSpline.h"
#include "JovStatFunc.h"

namespace {

// Periods may be fractional while the up-downs hold whole numbers, so a fractional period is shown
// rounded and written back rounded on Apply.
int RoundedPeriod(const TJovFunction* F) { return int(Round(F->Period())); }

}  // namespace

// ---- Average and R.M.S. ----

TAverageFuncEditor::TAverageFuncEditor(TComponent* AOwner) : TJovFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("AverageFuncEditor"));
  // The base constructor has already built the period controls, so this row adds to them.
  CBNulls = AddCheckRow(QStringLiteral("CBNulls"), QStringLiteral("&Include Null values"));
}

void TAverageFuncEditor::LoadFromFunction() {
  TJovFunctionEditor::LoadFromFunction();
  // The cast gives nullptr both for no function and for a function of another class; the check box
  // then keeps its state.
  if (auto* f = qobject_cast<TAverageJovFunction*>(IFunction())) CBNulls->setChecked(f->IncludeNulls());
}

void TAverageFuncEditor::ApplyToFunction() {
  // The period goes first: if the base refuses a value it raises here, before the null setting has
  // been written.
  TJovFunctionEditor::ApplyToFunction();
  if (auto* f = qobject_cast<TAverageJovFunction*>(IFunction())) f->SetIncludeNulls(CBNulls->isChecked());
}

TRMSFuncEditor::TRMSFuncEditor(TComponent* AOwner) : TJovFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("RMSFuncEditor"));
  CBComplete = AddCheckRow(QStringLiteral("CBComplete"), QStringLiteral("C&omplete R.M.S."));
}

void TRMSFuncEditor::LoadFromFunction() {
  TJovFunctionEditor::LoadFromFunction();
  // The R.M.S. function derives from the standard deviation.
  if (auto* f = qobject_cast<TStdDeviationFunction*>(IFunction())) CBComplete->setChecked(f->Complete());
}

void TRMSFuncEditor::ApplyToFunction() {
  // As in the average editor, a refused period raises before the flag changes.
  TJovFunctionEditor::ApplyToFunction();
  if (auto* f = qobject_cast<TStdDeviationFunction*>(IFunction())) f->SetComplete(CBComplete->isChecked());
}

// ---- Moving and exponential averages, smoothing ----

TMovAveFuncEditor::TMovAveFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("MovAveFuncEditor"));
  // The spin box clamps to its range, so a stored period of 0 would be shown as 1 and written as 1
  // on Apply.
  UpDown1 = AddUpDownRow(QStringLiteral("UpDown1"), QStringLiteral("Edit1"), QStringLiteral("&Period:"), 1, 32767, 1);
  // Points at the edit inside the up-down; it is not a second control.
  Edit1 = UpDown1->Edit();
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("Normal"), QStringLiteral("Weighted"), QStringLiteral("Weighted by Index")},
                         this);
  AddRow(QStringLiteral("LStyle"), QStringLiteral("&Average:"), CBStyle);
  // AddRow connects nothing itself, unlike the rows for edits, up-downs and check boxes, so the
  // combo has to enable Apply on its own.
  connect(CBStyle, &QComboBox::activated, this, [this] { EnableApply(); });
}

void TMovAveFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TMovingAverageFunction*>(IFunction());
  UpDown1->setValue(RoundedPeriod(IFunction()));
  // Weighted is tested first: a function with both flags set shows item 1, and the next Apply
  // clears its index flag.
  CBStyle->setCurrentIndex(f && f->Weighted() ? 1 : f && f->WeightedIndex() ? 2 : 0);
}

void TMovAveFuncEditor::ApplyToFunction() {
  // The period belongs to the base function class and needs no cast, but a function must be
  // attached; FormCloseQuery sees to that before it writes.
  IFunction()->SetPeriod(UpDown1->value());
  if (auto* f = qobject_cast<TMovingAverageFunction*>(IFunction())) {
    // Both flags are written each time so that at most one stays set. Item 2 gives false and true;
    // item 0 clears both.
    f->SetWeighted(CBStyle->currentIndex() == 1);
    f->SetWeightedIndex(CBStyle->currentIndex() == 2);
  }
}

TExpAveFuncEditor::TExpAveFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("ExpAveFuncEditor"));
  // The text given here only stands until LoadFromFunction replaces it with the function's weight.
  Edit1 = AddEditRow(QStringLiteral("Edit1"), QStringLiteral("&Weight:"), QStringLiteral("0.2"));
}

void TExpAveFuncEditor::LoadFromFunction() {
  if (auto* f = qobject_cast<TExpAverageFunction*>(IFunction())) Edit1->setText(FloatToStr(f->Weight()));
}

void TExpAveFuncEditor::ApplyToFunction() {
  // The text is converted before the setter runs, so text that is no number raises and the old
  // weight stays. Blanks around it are ignored: " 0.35 " is read as 0.35.
  if (auto* f = qobject_cast<TExpAverageFunction*>(IFunction())) f->SetWeight(StrToFloat(Edit1->text().trimmed()));
}

TSmoothFuncEditor::TSmoothFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("SmoothFuncEditor"));
  // The check box is added before the factor, which puts it in the upper row; AddRow fills the
  // grid from the top.
  CBInterp = AddCheckRow(QStringLiteral("CBInterp"), QStringLiteral("&Interpolate"));
  UpDown1 = AddUpDownRow(QStringLiteral("UpDown1"), QStringLiteral("Edit1"), QStringLiteral("&Factor:"), 1, 1000, 4);
  Edit1 = UpDown1->Edit();
}

void TSmoothFuncEditor::LoadFromFunction() {
  if (auto* f = qobject_cast<TSmoothingFunction*>(IFunction())) {
    CBInterp->setChecked(f->Interpolate());
    UpDown1->setValue(f->Factor());
  }
}

void TSmoothFuncEditor::ApplyToFunction() {
  // Neither value can be refused as text here: the check box gives a flag, and the spin box keeps
  // the factor between 1 and 1000.
  if (auto* f = qobject_cast<TSmoothingFunction*>(IFunction())) {
    f->SetInterpolate(CBInterp->isChecked());
    f->SetFactor(UpDown1->value());
  }
}

// ---- MACD and Bollinger ----

TMACDFuncEditor::TMACDFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("MACDFuncEditor"));
  UpDown1 = AddUpDownRow(QStringLiteral("UpDown1"), QStringLiteral("ENum"), QStringLiteral("Period &1:"), 0, 30000, 0);
  ENum = UpDown1->Edit();
  UpDown2 = AddUpDownRow(QStringLiteral("UpDown2"), QStringLiteral("Edit1"), QStringLiteral("Period &2:"), 0, 30000, 0);
  Edit1 = UpDown2->Edit();
  UpDown3 = AddUpDownRow(QStringLiteral("UpDown3"), QStringLiteral("Edit2"), QStringLiteral("Period &3:"), 0, 30000, 0);
  Edit2 = UpDown3->Edit();
  // The pen buttons have no pen yet; LoadFromFunction links them once the function is known.
  BHistogram = AddPenButton(QStringLiteral("BHistogram"), QStringLiteral("&Histogram..."));
  BMACDExp = AddPenButton(QStringLiteral("BMACDExp"), QStringLiteral("&Exp. Line..."));
  BMACD = AddPenButton(QStringLiteral("BMACD"), QStringLiteral("&MACD..."));
}

void TMACDFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TMACDFunction*>(IFunction());
  if (!f) return;
  UpDown1->setValue(RoundedPeriod(f));
  // The second period is rounded like the first, while the third is passed to the spin box as it
  // is.
  UpDown2->setValue(int(Round(f->Period2())));
  UpDown3->setValue(f->Period3());
  // The buttons are linked to the function's own pens, which is why ApplyToFunction has no pens to
  // write.
  BHistogram->LinkPen(f->HistogramPen());
  BMACD->LinkPen(f->MACDPen());
  BMACDExp->LinkPen(f->MACDExpPen());
}

void TMACDFuncEditor::ApplyToFunction() {
  auto* f = qobject_cast<TMACDFunction*>(IFunction());
  if (!f) return;
  f->SetPeriod(UpDown1->value());
  f->SetPeriod2(UpDown2->value());
  f->SetPeriod3(UpDown3->value());
}

TBollingerFuncEditor::TBollingerFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("BollingerFuncEditor"));
  UpDown1 = AddUpDownRow(QStringLiteral("UpDown1"), QStringLiteral("ENum"), QStringLiteral("&Period:"), 0, 30000, 0);
  ENum = UpDown1->Edit();
  CheckBox1 = AddCheckRow(QStringLiteral("CheckBox1"), QStringLiteral("&Exponential"));
  // The edit stays empty until the function's deviation is loaded into it.
  Edit1 = AddEditRow(QStringLiteral("Edit1"), QStringLiteral("&Deviation:"), QString());
  ButtonPen1 = AddPenButton(QStringLiteral("ButtonPen1"), QStringLiteral("&Upper..."));
  ButtonPen2 = AddPenButton(QStringLiteral("ButtonPen2"), QStringLiteral("&Lower..."));
}

void TBollingerFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TBollingerFunction*>(IFunction());
  if (!f) return;
  UpDown1->setValue(RoundedPeriod(f));
  CheckBox1->setChecked(f->Exponential());
  Edit1->setText(FloatToStr(f->Deviation()));
  ButtonPen1->LinkPen(f->UpperBandPen());
  ButtonPen2->LinkPen(f->LowBandPen());
}

void TBollingerFuncEditor::ApplyToFunction() {
  auto* f = qobject_cast<TBollingerFunction*>(IFunction());
  if (!f) return;
  // The only text that can be refused is read before the first setter. With "abc" this line
  // raises, and the period and the exponential flag keep their old values.
  const double deviation = StrToFloat(Edit1->text().trimmed());
  f->SetPeriod(UpDown1->value());
  f->SetExponential(CheckBox1->isChecked());
  f->SetDeviation(deviation);
}

// ---- Compression ----

TCompressFuncEditor::TCompressFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("CompressFuncEditor"));
  RadioButton1 = new QRadioButton(QStringLiteral("&Datetime period:"), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  // The order of the items is part of the data: LoadFromFunction and ApplyToFunction convert
  // between the item index and TCompressionPeriod by a plain cast. Item 2, "Monthly", is written
  // as TCompressionPeriod(2), so a new entry has to match the enumeration.
  CBPeriod = NewComboFlat(QStringLiteral("CBPeriod"),
                          {QStringLiteral("Daily (none)"), QStringLiteral("Weekly"), QStringLiteral("Monthly"),
                           QStringLiteral("Bi-Monthly"), QStringLiteral("Quarterly"), QStringLiteral("Yearly")},
                          this);
  RadioButton2 = new QRadioButton(QStringLiteral("&Number of points:"), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  // This up-down is made directly, not by AddUpDownRow, because a radio button takes the place of
  // its label. Its change signal is therefore connected by hand below.
  UpDown1 = new TJovUpDown(this, QStringLiteral("UpDown1"), QStringLiteral("ENum"), 0, 32767);
  // Set before the signal is connected, so the starting value does not enable Apply.
  UpDown1->setValue(1);
  ENum = UpDown1->Edit();
  Grid()->addWidget(RadioButton1, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  Grid()->addWidget(CBPeriod, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
  Grid()->addWidget(RadioButton2, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
  Grid()->addWidget(UpDown1, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
  RadioButton1->setChecked(true);
  auto guarded = [this](auto F) { return GuardedSlot(Self(), std::move(F)); };
  connect(RadioButton1, &QRadioButton::clicked, this, guarded([this] {
            // A count of 0 is what marks the date mode: ApplyToFunction writes it as the period,
            // and LoadFromFunction selects this button when it reads 0 back.
            UpDown1->setValue(0);
            CBPeriod->setFocus();
            EnableApply();
          }));
  connect(RadioButton2, &QRadioButton::clicked, this, guarded([this] {
            ENum->setFocus();
            EnableApply();
          }));
  connect(CBPeriod, &QComboBox::activated, this, guarded([this] { EnableApply(); }));
  // Unlike activated, valueChanged is also emitted when code sets the value. While the form is
  // being filled, EnableApply ignores it.
  connect(UpDown1, &QSpinBox::valueChanged, this, guarded([this] { EnableApply(); }));
  // A click into either control chooses its button.
  ENum->installEventFilter(this);
  CBPeriod->installEventFilter(this);
}

bool TCompressFuncEditor::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::MouseButtonPress) {
    // A press in any other watched object gives no button and changes nothing.
    QRadioButton* button = Watched == ENum ? RadioButton2 : Watched == CBPeriod ? RadioButton1 : nullptr;
    if (button && !button->isChecked()) {
      // setChecked emits no clicked signal, so the handlers connected to the buttons do not run
      // and Apply has to be enabled here. The other button clears itself, as both share one
      // parent.
      button->setChecked(true);
      EnableApply();
    }
  }
  // The press is passed on rather than swallowed, so the same click still places the cursor or
  // opens the combo.
  return TBaseFunctionEditor::eventFilter(Watched, Event);
}

void TCompressFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TCompressFunction*>(IFunction());
  if (!f) return;
  CBPeriod->setCurrentIndex(int(f->Compress()));
  // The up-down has to be set before the button is chosen, since the choice below reads its value:
  // 0 selects the date period, 5 selects the number of points.
  UpDown1->setValue(RoundedPeriod(f));
  (UpDown1->value() == 0 ? RadioButton1 : RadioButton2)->setChecked(true);
}

void TCompressFuncEditor::ApplyToFunction() {
  auto* f = qobject_cast<TCompressFunction*>(IFunction());
  if (!f) return;
  f->SetPeriod(UpDown1->value());
  // A combo with no selection has index -1, which is no valid period; it is raised to 0, the first
  // item.
  f->SetCompress(TCompressionPeriod(std::max(0, CBPeriod->currentIndex())));
}

// ---- Volume indicators ----

TVolumeFuncEditor::TVolumeFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  // The shared part of the volume editors: a combo that lists the chart's series. The object name
  // is left to the derived constructors.
  CBVolume = NewComboFlat(QStringLiteral("CBVolume"), {}, this);
  CBVolume->setMinimumContentsLength(16);
  AddRow(QStringLiteral("LVolume"), QStringLiteral("&Volume series:"), CBVolume);
  connect(CBVolume, &QComboBox::activated, this, [this] { EnableApply(); });
}

// Rebuilds the combo and selects Volume. The "(none)" item must stay first, because both the
// removal loop and the fallback selection count on index 0.
void TVolumeFuncEditor::FillVolumes(TChartSeries* Volume) {
  CBVolume->clear();
  CBVolume->addItem(QStringLiteral("(none)"), QVariant::fromValue(static_cast<TObject*>(nullptr)));
  // Without a function, a parent series or a chart, the list holds "(none)" alone.
  TChartSeries* own = IFunction() ? IFunction()->ParentSeries() : nullptr;
  if (TCustomAxisPanel* chart = own ? own->ParentChart() : nullptr) {
    TComboItems items(CBVolume);
    TChartSeries::FillSeriesList(&items, chart);
  }
  // Takes out the series that owns the function, so it is not offered as its own volume. The loop
  // runs backwards because removing an item shifts those after it, and it stops above 0 because
  // the null of "(none)" would match when there is no owning series.
  for (int i = CBVolume->count() - 1; i > 0; --i)
    if (CBVolume->itemData(i).value<TObject*>() == own) CBVolume->removeItem(i);
  // A null volume matches the data of "(none)". A volume missing from the list gives -1, which the
  // next line also turns into "(none)".
  const int item = CBVolume->findData(QVariant::fromValue(static_cast<TObject*>(Volume)));
  CBVolume->setCurrentIndex(std::max(0, item));
}

// Gives nullptr for "(none)" and for an empty combo, so the setters receive null when no volume is
// chosen.
TChartSeries* TVolumeFuncEditor::ChosenVolume() const {
  return qobject_cast<TChartSeries*>(CBVolume->currentData().value<TObject*>());
}

TCLVFuncEditor::TCLVFuncEditor(TComponent* AOwner) : TVolumeFuncEditor(AOwner) {
  setObjectName(QStringLiteral("CLVFuncEditor"));
  CBAcumulate = AddCheckRow(QStringLiteral("CBAcumulate"), QStringLiteral("&Acumulate"));
}

void TCLVFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TCLVFunction*>(IFunction());
  // Runs even without a matching function, so that the combo has at least its "(none)" item.
  FillVolumes(f ? f->Volume() : nullptr);
  if (f) CBAcumulate->setChecked(f->Acumulate());
}

void TCLVFuncEditor::ApplyToFunction() {
  auto* f = qobject_cast<TCLVFunction*>(IFunction());
  if (!f) return;
  // Choosing "(none)" writes null and so clears an earlier volume.
  f->SetVolume(ChosenVolume());
  f->SetAcumulate(CBAcumulate->isChecked());
}

TOBVFuncEditor::TOBVFuncEditor(TComponent* AOwner) : TVolumeFuncEditor(AOwner) {
  setObjectName(QStringLiteral("OBVFuncEditor"));
}

void TOBVFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TOBVFunction*>(IFunction());
  FillVolumes(f ? f->Volume() : nullptr);
}

void TOBVFuncEditor::ApplyToFunction() {
  // The volume is the only setting of this function that the form writes.
  if (auto* f = qobject_cast<TOBVFunction*>(IFunction())) f->SetVolume(ChosenVolume());
}

// ---- CCI and PVO ----

TCCIFuncEditor::TCCIFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("CCIFuncEditor"));
  EConst = AddEditRow(QStringLiteral("EConst"), QStringLiteral("&Constant:"), QStringLiteral("0.015"));
  UDPeriod = AddUpDownRow(QStringLiteral("UDPeriod"), QStringLiteral("EPeriod"), QStringLiteral("&Period:"), 1, 10000,
                          20);
  EPeriod = UDPeriod->Edit();
}

void TCCIFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TCCIFunction*>(IFunction());
  if (!f) return;
  EConst->setText(FloatToStr(f->Constant()));
  UDPeriod->setValue(RoundedPeriod(f));
}

void TCCIFuncEditor::ApplyToFunction() {
  auto* f = qobject_cast<TCCIFunction*>(IFunction());
  if (!f) return;
  // Starts from the present constant and is written back only when the text converts. Unlike the
  // Bollinger deviation, bad text does not raise: with "abc" the constant stays and the period
  // below is still written.
  double constant = f->Constant();
  // Text that is no number keeps the constant.
  if (TryStrToFloat(EConst->text().trimmed(), constant)) f->SetConstant(constant);
  f->SetPeriod(UDPeriod->value());
}

TPVOFuncEditor::TPVOFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("PVOFuncEditor"));
  // The starting values 12 and 26 only stand until LoadFromFunction replaces them with the
  // function's periods.
  UDPeriod = AddUpDownRow(QStringLiteral("UDPeriod"), QStringLiteral("EPeriod"), QStringLiteral("&Period 1:"), 1,
                          10000, 12);
  EPeriod = UDPeriod->Edit();
  UDPeriod2 = AddUpDownRow(QStringLiteral("UDPeriod2"), QStringLiteral("Edit1"), QStringLiteral("P&eriod 2:"), 1,
                           10000, 26);
  Edit1 = UDPeriod2->Edit();
  CBPercent = AddCheckRow(QStringLiteral("CBPercent"), QStringLiteral("Pe&rcentage"));
}

void TPVOFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TPVOFunction*>(IFunction());
  if (!f) return;
  // Only the first period goes through rounding; the second is handed to the spin box directly.
  UDPeriod->setValue(RoundedPeriod(f));
  UDPeriod2->setValue(f->Period2());
  CBPercent->setChecked(f->Percentage());
}

void TPVOFuncEditor::ApplyToFunction() {
  auto* f = qobject_cast<TPVOFunction*>(IFunction());
  if (!f) return;
  // All three values come from controls that hold valid values only, so nothing here has to be
  // converted or checked first.
  f->SetPeriod(UDPeriod->value());
  f->SetPeriod2(UDPeriod2->value());
  f->SetPercentage(CBPercent->isChecked());
}

// ---- Custom function and ADX ----

TCustomFunctionEditor::TCustomFunctionEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("CustomFunctionEditor"));
  EStart = AddEditRow(QStringLiteral("EStart"), QStringLiteral("&Start X:"), QStringLiteral("0"));
  EStep = AddEditRow(QStringLiteral("EStep"), QStringLiteral("S&tep:"), QStringLiteral("1"));
  ENum = AddEditRow(QStringLiteral("ENum"), QStringLiteral("&Num. points:"), QStringLiteral("100"));
}

void TCustomFunctionEditor::LoadFromFunction() {
  auto* f = qobject_cast<TCustomJovFunction*>(IFunction());
  if (!f) return;
  EStart->setText(FloatToStr(f->StartX()));
  // The step has no property of its own: it is kept in the function's Period, and ApplyToFunction
  // writes it back there.
  EStep->setText(FloatToStr(f->Period()));
  ENum->setText(QString::number(f->NumPoints()));
}

void TCustomFunctionEditor::ApplyToFunction() {
  auto* f = qobject_cast<TCustomJovFunction*>(IFunction());
  if (!f) return;
  // Every text is read before the function changes.
  const double start = StrToFloat(EStart->text().trimmed());
  const double step = StrToFloat(EStep->text().trimmed());
  // The count has to be a whole number. If it is refused, the start and the step have only been
  // read, so the function is still unchanged.
  const int count = StrToInt(ENum->text().trimmed());
  f->SetPeriod(step);
  f->SetStartX(start);
  f->SetNumPoints(count);
}

TADXFuncEditor::TADXFuncEditor(TComponent* AOwner) : TBaseFunctionEditor(AOwner) {
  setObjectName(QStringLiteral("ADXFuncEditor"));
  // The lowest period is 2: a function with period 1 would be shown as 2 and get 2 on Apply.
  UDPeriod = AddUpDownRow(QStringLiteral("UDPeriod"), QStringLiteral("EPeriod"), QStringLiteral("&Period:"), 2, 32767,
                          2);
  EPeriod = UDPeriod->Edit();
  BUp = AddPenButton(QStringLiteral("BUp"), QStringLiteral("&Up..."));
  BDown = AddPenButton(QStringLiteral("BDown"), QStringLiteral("&Down..."));
}

void TADXFuncEditor::LoadFromFunction() {
  auto* f = qobject_cast<TADXFunction*>(IFunction());
  if (!f) return;
  UDPeriod->setValue(RoundedPeriod(f));
  // The buttons work on the function's own pens, so ApplyToFunction writes the period alone.
  BUp->LinkPen(f->UpLinePen());
  BDown->LinkPen(f->DownLinePen());
}

void TADXFuncEditor::ApplyToFunction() {
  if (auto* f = qobject_cast<TADXFunction*>(IFunction())) f->SetPeriod(UDPeriod->value());
}

namespace {
// The function page finds an editor through GetClass by the name the function gives, so a new
// editor has to be added here or its Options tab stays hidden. TVolumeFuncEditor is left out
// because it only serves as a base.
const std::initializer_list<const QMetaObject*> FunctionEditorClasses = {
    &TAverageFuncEditor::staticMetaObject,   &TRMSFuncEditor::staticMetaObject,
    &TMovAveFuncEditor::staticMetaObject,    &TExpAveFuncEditor::staticMetaObject,
    &TSmoothFuncEditor::staticMetaObject,    &TMACDFuncEditor::staticMetaObject,
    &TBollingerFuncEditor::staticMetaObject, &TCompressFuncEditor::staticMetaObject,
    &TCLVFuncEditor::staticMetaObject,       &TOBVFuncEditor::staticMetaObject,
    &TCCIFuncEditor::staticMetaObject,       &TPVOFuncEditor::staticMetaObject,
    &TCustomFunctionEditor::staticMetaObject, &TADXFuncEditor::staticMetaObject};
}  // namespace

void InitializeJovFuncEditors() { RegisterClasses(FunctionEditorClasses); }

// Uses the same list as the registration, so the two cannot drift apart.
void FinalizeJovFuncEditors() { UnRegisterClasses(FunctionEditorClasses); }
