// The function-specific editors on the function page: every registered function finds
// the editor it names, and each editor loads its function, is driven with real events,
// and writes the function (and so the calculated series) when the page applies; texts
// that are no number are refused or kept as each editor's rule says.
#include "JovFuncEditors.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "Chart.h"
#include "FunctionPageTest.h"
#include "JovCCI.h"
#include "JovCLV.h"
#include "JovCompress.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "JovFunci.h"
#include "JovOBV.h"
#include "JovPVO.h"
#include "JovSpline.h"
#include "JovStatFunc.h"

namespace {

// Needs no page or chart: it walks the type registry, creates each function through its
// meta-object and resolves the editor name that the function returns. A new function whose editor
// is not registered under that name fails here.
TEST(FunctionEditorRegistry, EveryRegisteredFunctionFindsItsEditor) {
  int functions = 0;
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
    const QMetaObject* kind = RegisteredSeriesTypes->Items(i)->FunctionKind;
    // Registry entries without a function kind are plain series types and have no function to
    // create.
    if (!kind) continue;
    ++functions;
    // newInstance finds only constructors that are marked invokable and take a TComponent pointer.
    // It returns null otherwise, which the cast passes on to the ASSERT below. The unique_ptr
    // frees each instance at the end of its round.
    std::unique_ptr<QObject> o(kind->newInstance(Q_ARG(TComponent*, nullptr)));
    auto* f = qobject_cast<TJovFunction*>(o.get());
    ASSERT_NE(f, nullptr) << kind->className();
    const QString name = f->GetEditorClassName();
    if (name.isEmpty()) continue;  // a function without settings
    const QMetaObject* editor = GetClass(name);
    ASSERT_NE(editor, nullptr) << kind->className() << " names " << name.toStdString();
    EXPECT_TRUE(editor->inherits(&TBaseFunctionEditor::staticMetaObject)) << name.toStdString();
  }
  // An empty registry would let the loop pass without checking anything.
  EXPECT_GT(functions, 0);
}

// Shared path of the editor tests: Open attaches the source, shows the page, picks the class in
// the combo and returns its options form. The test then types into that form, applies, and reads
// the result from the function or the calculated series.
class FuncEditorsTest : public FunctionPageTest {
 protected:
  // The page on a new function of the class, calculated from Source, the options shown.
  template <class E>
  E* Open(const QMetaObject* Class, TChartSeries* Source) {
    // The source is set before the page is shown so that the page loads with it. Null is for a
    // function that calculates without a source.
    if (Source) Edited->SetDataSource(Source);
    ShowPage();
    ChooseFunction(Class);
    Page->PageControl1->setCurrentWidget(Page->TabOptions);
    // Lets queued events run before the options form is looked up.
    QCoreApplication::processEvents();
    return Options<E>();
  }
  template <class F>
  F* Function() const {
    // Looked up anew on each call and null if the series holds another class. Call it after Open,
    // because choosing a class gives the series a new function.
    return qobject_cast<F*>(Edited->FunctionType());
  }
  // Types into the edit attached to the up-down, so the path from text to value is tested too,
  // which setting the value directly would skip.
  static void TypeValue(TJovUpDown* UpDown, int Value) { TypeInto(UpDown->Edit(), QString::number(Value)); }
};

TEST_F(FuncEditorsTest, AverageIncludesNulls) {
  auto* e = Open<TAverageFuncEditor>(&TAverageJovFunction::staticMetaObject, Source1);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->CBNulls->isChecked());
  ClickOn(e->CBNulls);
  // The style comes before the number, because the period field is disabled while all points is
  // selected. Index 1 is a number of points.
  ChooseItem(e->CBStyle, 1);
  TypeInto(e->ENum, QStringLiteral("2"));
  ClickOn(Page->BApply);
  EXPECT_FALSE(Function<TAverageJovFunction>()->IncludeNulls());
  // Windows of two do not overlap: (1+2)/2 = 1.5 and (3+4)/2 = 3.5. Source1 has no nulls, so the
  // cleared check box does not affect these values.
  EXPECT_EQ(YOf(Edited), QList<double>({1.5, 3.5}));
}

TEST_F(FuncEditorsTest, RMSCompletes) {
  auto* e = Open<TRMSFuncEditor>(&TRMSFunction::staticMetaObject, Source1);
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->CBComplete->isChecked());
  ClickOn(e->CBComplete);
  ClickOn(Page->BApply);
  EXPECT_TRUE(Function<TRMSFunction>()->Complete());
}

TEST_F(FuncEditorsTest, MovingAverageTakesPeriodAndWeighting) {
  auto* e = Open<TMovAveFuncEditor>(&TMovingAverageFunction::staticMetaObject, Source1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->UpDown1->value(), 1);
  EXPECT_EQ(e->CBStyle->currentIndex(), 0);
  TypeValue(e->UpDown1, 2);
  ClickOn(Page->BApply);
  EXPECT_EQ(Function<TMovingAverageFunction>()->Period(), 2);
  // The window moves on by one point at a time: (1,2), (2,3) and (3,4) give 1.5, 2.5 and 3.5. Four
  // points yield three values, as the first point has no full window.
  EXPECT_EQ(YOf(Edited), QList<double>({1.5, 2.5, 3.5}));
  // In this editor CBStyle selects the weighting and not the period style. Index 2 weights by
  // index, and the two weighting flags must not both be set.
  ChooseItem(e->CBStyle, 2);
  ClickOn(Page->BApply);
  EXPECT_FALSE(Function<TMovingAverageFunction>()->Weighted());
  EXPECT_TRUE(Function<TMovingAverageFunction>()->WeightedIndex());
}

TEST_F(FuncEditorsTest, ExpAverageWeightIsReadOrRefused) {
  auto* e = Open<TExpAveFuncEditor>(&TExpAverageFunction::staticMetaObject, Source1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Edit1->text(), "0.2");
  struct Case {
    const char* Text;
    QString Reason;
  };
  // The two texts fail for different reasons: "abc" does not parse at all, while "1.5" is a number
  // but lies outside the range of a weight. Each must give its own reason in the message.
  const Case refused[] = {{"abc", QStringLiteral("'abc' is not a valid floating point value")},
                          {"1.5", MsgExpAverageWeightRange}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.Text);
    TypeInto(e->Edit1, QString::fromLatin1(c.Text));
    // Declared inside the loop so that each case starts with an empty list of messages.
    MessageAnswer answer;
    ClickOn(Page->BApply);
    EXPECT_EQ(answer.Texts, QStringList({Format(MsgIncorrectValueReason, {c.Reason})}));
    EXPECT_DOUBLE_EQ(Function<TExpAverageFunction>()->Weight(), 0.2);
  }
  // Typed into the same editor after two refusals, to show that a refusal leaves it usable.
  TypeInto(e->Edit1, QStringLiteral("0.5"));
  ClickOn(Page->BApply);
  EXPECT_DOUBLE_EQ(Function<TExpAverageFunction>()->Weight(), 0.5);
}

TEST_F(FuncEditorsTest, SmoothingTakesInterpolationAndFactor) {
  auto* e = Open<TSmoothFuncEditor>(&TSmoothingFunction::staticMetaObject, Source1);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->CBInterp->isChecked());
  EXPECT_EQ(e->UpDown1->value(), 4);
  ClickOn(e->CBInterp);
  TypeValue(e->UpDown1, 8);
  ClickOn(Page->BApply);
  EXPECT_FALSE(Function<TSmoothingFunction>()->Interpolate());
  EXPECT_EQ(Function<TSmoothingFunction>()->Factor(), 8);
  // Only the growth in points is checked: smoothing puts points between the four of the source.
  EXPECT_GT(Edited->Count(), Source1->Count());
}

TEST_F(FuncEditorsTest, MACDShowsItsThreePeriodsAndLinksItsPens) {
  auto* e = Open<TMACDFuncEditor>(&TMACDFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->UpDown1->value(), 26);
  EXPECT_EQ(e->UpDown2->value(), 12);
  EXPECT_EQ(e->UpDown3->value(), 9);
  // The pen buttons have to be linked to the pens of the function now on the series, not to those
  // of some other instance.
  EXPECT_EQ(e->BHistogram->Pen(), Function<TMACDFunction>()->HistogramPen());
  EXPECT_EQ(e->BMACD->Pen(), Function<TMACDFunction>()->MACDPen());
  EXPECT_EQ(e->BMACDExp->Pen(), Function<TMACDFunction>()->MACDExpPen());
  // Three different values, each unlike its default, so that two fields written to the wrong
  // periods would be noticed.
  TypeValue(e->UpDown1, 20);
  TypeValue(e->UpDown2, 10);
  TypeValue(e->UpDown3, 5);
  ClickOn(Page->BApply);
  auto* f = Function<TMACDFunction>();
  EXPECT_EQ(f->Period(), 20);
  EXPECT_EQ(f->Period2(), 10);
  EXPECT_EQ(f->Period3(), 5);
}

TEST_F(FuncEditorsTest, BollingerReadsItsDeviationOrRefusesIt) {
  auto* e = Open<TBollingerFuncEditor>(&TBollingerFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  // The pointer is kept across both applies, which holds because applying writes to the existing
  // function and does not replace it.
  auto* f = Function<TBollingerFunction>();
  EXPECT_EQ(e->UpDown1->value(), 10);
  EXPECT_EQ(e->Edit1->text(), FloatToStr(f->Deviation()));
  EXPECT_EQ(e->ButtonPen1->Pen(), f->UpperBandPen());
  EXPECT_EQ(e->ButtonPen2->Pen(), f->LowBandPen());
  const double deviation = f->Deviation();
  TypeValue(e->UpDown1, 5);
  // The period typed just before is valid. That it is still 10 after the refusal shows that the
  // deviation is read before anything is written.
  TypeInto(e->Edit1, QStringLiteral("x1"));
  MessageAnswer answer;
  ClickOn(Page->BApply);
  EXPECT_EQ(answer.Texts.size(), 1);
  EXPECT_EQ(f->Period(), 10);  // refused: nothing written
  EXPECT_EQ(f->Deviation(), deviation);
  // The starting state is read instead of assumed, so the later check only requires that one click
  // reverses it.
  const bool exponential = e->CheckBox1->isChecked();
  EXPECT_EQ(exponential, f->Exponential());
  ClickOn(e->CheckBox1);
  TypeInto(e->Edit1, QStringLiteral("1.5"));
  // The 5 typed before the refusal is still in the period field, so this apply writes it without
  // its being typed again.
  ClickOn(Page->BApply);
  EXPECT_EQ(f->Period(), 5);
  EXPECT_EQ(f->Exponential(), !exponential);
  EXPECT_DOUBLE_EQ(f->Deviation(), 1.5);
}

TEST_F(FuncEditorsTest, CompressionTiesItsControlsTogether) {
  auto* e = Open<TCompressFuncEditor>(&TCompressFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  auto* f = Function<TCompressFunction>();
  // The combo index is the enum value itself, so the combo's items must stay in the order of the
  // enum.
  EXPECT_EQ(e->CBPeriod->currentIndex(), int(f->Compress()));
  EXPECT_TRUE(e->RadioButton1->isChecked());
  // A click into the number field is enough to switch to the second radio button; the user does
  // not have to select it first.
  QTest::mouseClick(e->ENum, Qt::LeftButton);
  EXPECT_TRUE(e->RadioButton2->isChecked());
  TypeValue(e->UpDown1, 5);
  ClickOn(Page->BApply);
  EXPECT_EQ(f->Period(), 5);
  // Going back to the first radio button resets the number to 0 and moves the focus to the period
  // combo. Period 0 is then applied together with the chosen compression, while a number above 0
  // was applied as the period itself.
  ClickOn(e->RadioButton1);
  EXPECT_EQ(e->UpDown1->value(), 0);
  EXPECT_TRUE(e->CBPeriod->hasFocus());
  ChooseItem(e->CBPeriod, int(ocMonth));
  ClickOn(Page->BApply);
  EXPECT_EQ(f->Period(), 0);
  EXPECT_EQ(f->Compress(), ocMonth);
}

TEST_F(FuncEditorsTest, CLVChoosesAVolumeSeriesOrNone) {
  // Added before the page opens, so that the editor finds it when it fills its volume combo.
  auto* volume = AddSeries<TVolumeSeries>(QStringLiteral("Series5"), QStringLiteral("Volume"));
  volume->FillSampleValues(30);
  auto* e = Open<TCLVFuncEditor>(&TCLVFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  QStringList items;
  for (int i = 0; i < e->CBVolume->count(); ++i) items << e->CBVolume->itemText(i);
  EXPECT_EQ(items.first(), "(none)");
  EXPECT_FALSE(items.contains("Result"));  // never the function's own series
  EXPECT_TRUE(items.contains("Volume"));
  ChooseItem(e->CBVolume, items.indexOf("Volume"));
  ClickOn(e->CBAcumulate);
  ClickOn(Page->BApply);
  auto* f = Function<TCLVFunction>();
  EXPECT_EQ(f->Volume(), volume);
  EXPECT_FALSE(f->Acumulate());
  // Item 0 is "(none)", and applying it must clear the volume series set by the previous apply.
  ChooseItem(e->CBVolume, 0);
  ClickOn(Page->BApply);
  EXPECT_EQ(f->Volume(), nullptr);
}

TEST_F(FuncEditorsTest, OBVChoosesAVolumeSeries) {
  // The volume series is left without points, since only the link to it is checked here.
  auto* volume = AddSeries<TVolumeSeries>(QStringLiteral("Series5"), QStringLiteral("Volume"));
  auto* e = Open<TOBVFuncEditor>(&TOBVFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->CBVolume->currentText(), "(none)");
  ChooseItem(e->CBVolume, e->CBVolume->findText("Volume"));
  ClickOn(Page->BApply);
  EXPECT_EQ(Function<TOBVFunction>()->Volume(), volume);
}

// Unlike the weight and deviation editors, this one does not refuse bad text. It keeps the old
// constant, shows no message and still writes the period typed beside it.
TEST_F(FuncEditorsTest, CCIKeepsItsConstantForTextThatIsNoNumber) {
  auto* e = Open<TCCIFuncEditor>(&TCCIFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->EConst->text(), "0.015");
  EXPECT_EQ(e->UDPeriod->value(), 20);
  TypeInto(e->EConst, QStringLiteral("abc"));
  TypeValue(e->UDPeriod, 14);
  // Present although no message is expected: its empty list is the proof that none was shown.
  MessageAnswer answer;
  ClickOn(Page->BApply);
  EXPECT_TRUE(answer.Texts.isEmpty());
  EXPECT_DOUBLE_EQ(Function<TCCIFunction>()->Constant(), 0.015);
  EXPECT_EQ(Function<TCCIFunction>()->Period(), 14);
  TypeInto(e->EConst, QStringLiteral("0.02"));
  ClickOn(Page->BApply);
  EXPECT_DOUBLE_EQ(Function<TCCIFunction>()->Constant(), 0.02);
}

TEST_F(FuncEditorsTest, PVOTakesTwoPeriodsAndPercentage) {
  auto* e = Open<TPVOFuncEditor>(&TPVOFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  // Here the first period is the shorter one, 12 against 26, the reverse of the MACD editor. The
  // values typed below keep the two apart, so swapped fields would be noticed.
  EXPECT_EQ(e->UDPeriod->value(), 12);
  EXPECT_EQ(e->UDPeriod2->value(), 26);
  EXPECT_TRUE(e->CBPercent->isChecked());
  TypeValue(e->UDPeriod, 5);
  TypeValue(e->UDPeriod2, 9);
  ClickOn(e->CBPercent);
  ClickOn(Page->BApply);
  auto* f = Function<TPVOFunction>();
  EXPECT_EQ(f->Period(), 5);
  EXPECT_EQ(f->Period2(), 9);
  EXPECT_FALSE(f->Percentage());
}

TEST_F(FuncEditorsTest, CustomFunctionTakesItsRange) {
  auto* e = Open<TCustomFunctionEditor>(&TCustomJovFunction::staticMetaObject, nullptr);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->EStart->text(), "0");
  EXPECT_EQ(e->EStep->text(), "1");
  EXPECT_EQ(e->ENum->text(), "100");
  TypeInto(e->EStart, QStringLiteral("2"));
  TypeInto(e->EStep, QStringLiteral("0.5"));
  TypeInto(e->ENum, QStringLiteral("5"));
  auto* f = Function<TCustomJovFunction>();
  // Must be set before the apply, because that is when the points are calculated.
  f->OnCalculate = [](TCustomJovFunction*, double x, double& y) { y = x * x; };
  ClickOn(Page->BApply);
  EXPECT_EQ(f->StartX(), 2);
  // For this function the period holds the step between X values.
  EXPECT_EQ(f->Period(), 0.5);
  EXPECT_EQ(f->NumPoints(), 5);
  ASSERT_EQ(Edited->Count(), 5);
  EXPECT_EQ(Edited->XValues()->GetValue(0), 2);
  // Five points from 2 in steps of 0.5 are 2, 2.5, 3, 3.5 and 4. The last index is 4, so X is 2 +
  // 4 * 0.5 = 4 and Y is 4 * 4 = 16.
  EXPECT_EQ(Edited->XValues()->GetValue(4), 4);
  EXPECT_EQ(Edited->YValues()->GetValue(4), 16);
  // Start and step are still valid here, so the single message can only be about the count, which
  // keeps its 5.
  TypeInto(e->ENum, QStringLiteral("many"));
  MessageAnswer answer;
  ClickOn(Page->BApply);
  EXPECT_EQ(answer.Texts.size(), 1);
  EXPECT_EQ(f->NumPoints(), 5);
}

// Both pens are compared right after opening, before the period is changed from its default of 14.
TEST_F(FuncEditorsTest, ADXTakesItsPeriodAndLinksItsPens) {
  auto* e = Open<TADXFuncEditor>(&TADXFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  auto* f = Function<TADXFunction>();
  EXPECT_EQ(e->UDPeriod->value(), 14);
  EXPECT_EQ(e->BUp->Pen(), f->UpLinePen());
  EXPECT_EQ(e->BDown->Pen(), f->DownLinePen());
  TypeValue(e->UDPeriod, 7);
  ClickOn(Page->BApply);
  EXPECT_EQ(f->Period(), 7);
}

TEST_F(FuncEditorsTest, EditorsLookRight) {
  auto* e = Open<TMACDFuncEditor>(&TMACDFunction::staticMetaObject, Candle);
  ASSERT_NE(e, nullptr);
  CheckFormLayout(Page, QStringLiteral("FuncEditor-MACD"));
  // The page stays open while the classes change, so each layout is also checked after the editor
  // of the class before it. The form returned for MACD is not used again once the loop has chosen
  // another class.
  for (const QMetaObject* m : {&TCLVFunction::staticMetaObject, &TPVOFunction::staticMetaObject,
                               &TADXFunction::staticMetaObject, &TCustomJovFunction::staticMetaObject}) {
    SCOPED_TRACE(m->className());
    ChooseFunction(m);
    // Brings the options tab to the front whatever tab the choice left current, so that the layout
    // check sees the editor.
    Page->PageControl1->setCurrentWidget(Page->TabOptions);
    // The class name is part of the layout name, which keeps the four checks apart.
    CheckFormLayout(Page, QStringLiteral("FuncEditor-") + QString::fromLatin1(m->className()));
  }
}

}  // namespace
