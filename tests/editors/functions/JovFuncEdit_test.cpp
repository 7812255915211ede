// The function page: the sorted type list, the single-source panel or the chooser by the
// function's kind, the Options tab with the function's editor, applying sources and
// value lists, the refused circular source (after which the chart paints again), the
// chart's series events, and the look of the page.
#include "JovFuncEdit.h"

#include <QLabel>
#include <QListWidget>

#include "FunctionPageTest.h"
#include "JovCompress.h"
#include "JovConst.h"
#include "JovFuncEditors.h"
#include "JovFunci.h"
#include "JovSelectList.h"
#include "JovStatFunc.h"

namespace {

using FuncPageTest = FunctionPageTest;

// Reads the rows from top to bottom, so a comparison with a literal list checks the order of the
// entries as well as which ones are there.
QStringList ListTexts(QListWidget* List) {
  QStringList t;
  for (int i = 0; i < List->count(); ++i) t << List->item(i)->text();
  return t;
}

// Moves one series as a user would: select its row with a click, then press the button. The calls'
// order matters to callers, as the sources are applied in the order in which they were moved.
void MoveRight(TSelectListForm* Chooser, const QString& Text) {
  QList<QListWidgetItem*> items = Chooser->FromList->findItems(Text, Qt::MatchExactly);
  // Guards items[0] below. A failed ASSERT leaves only this helper, so the calling test records
  // the failure and still runs its next line.
  ASSERT_EQ(items.size(), 1) << Text.toStdString();
  QListWidget* from = Chooser->FromList;
  // An item view takes mouse events on its viewport, and visualItemRect gives viewport
  // coordinates, so the click must go there and not to the list widget itself.
  QTest::mouseClick(from->viewport(), Qt::LeftButton, {}, from->visualItemRect(items[0]).center());
  ClickOn(Chooser->BRightOne);
}

// With no function attached, Copy stands for a null class. Apply starts enabled although the user
// has changed nothing, unlike a page opened on a series that has a function. Series2 was given no
// title, so it is listed by its component name, while the others appear by title.
TEST_F(FuncPageTest, ASeriesWithoutFunctionShowsCopyAndTheChooserWithApplyEnabled) {
  ShowPage();
  EXPECT_EQ(Page->LLabel->text(), "&Functions:");
  EXPECT_EQ(Page->CBSources->currentText(), "Copy");
  EXPECT_EQ(Page->SelectedFunctionClass(), nullptr);
  EXPECT_TRUE(Page->BApply->isEnabled());
  ASSERT_NE(Page->SelectList(), nullptr);
  EXPECT_TRUE(Page->SelectList()->isVisible());
  EXPECT_FALSE(Page->PanSingle->isVisible());
  EXPECT_FALSE(TabShown(Page->TabOptions));
  // Every other series of the form is offered; the edited one never is.
  EXPECT_EQ(ListTexts(Page->SelectList()->FromList), QStringList({"Sales", "Series2", "Stock"}));
}

TEST_F(FuncPageTest, TheTypesAreSortedOnceEachWithCopy) {
  ShowPage();
  QStringList texts;
  for (int i = 0; i < Page->CBSources->count(); ++i) texts << Page->CBSources->itemText(i);
  // Sorting a copy with the case-insensitive order and comparing it with the original passes only
  // if the combo was already in that order.
  QStringList sorted = texts;
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  EXPECT_EQ(texts, sorted);
  EXPECT_EQ(texts.count("Copy"), 1);
  EXPECT_EQ(texts.count(MsgFunctionAverage), 1);
  for (const QString& t : texts) EXPECT_FALSE(t.contains(JovLineSeparator)) << t.toStdString();
  // Items carry the class's meta-object pointer as their data, and findData returns -1 for a class
  // that is not there, so 0 or more means the type is offered.
  EXPECT_GE(ItemOfClass(&TAddJovFunction::staticMetaObject), 0);
}

// With the source tab hidden, the options tab has to become the current one by itself; the test
// never switches tabs.
TEST_F(FuncPageTest, TheCustomFunctionNeedsNoSourceAndShowsItsEditor) {
  ShowPage();
  ChooseFunction(&TCustomJovFunction::staticMetaObject);
  EXPECT_EQ(Page->CBSources->currentText(), MsgFunctionCustom);
  EXPECT_FALSE(TabShown(Page->TabSource));
  EXPECT_TRUE(TabShown(Page->TabOptions));
  EXPECT_EQ(Page->PageControl1->currentWidget(), Page->TabOptions);
  ASSERT_NE(Options<TCustomFunctionEditor>(), nullptr);
  // The class is taken at once: the series has the function already.
  EXPECT_NE(qobject_cast<TCustomJovFunction*>(Edited->FunctionType()), nullptr);
}

TEST_F(FuncPageTest, ADXTakesOneSourceWithoutValueListAndAverageTakesSeveral) {
  ShowPage();
  ChooseFunction(&TADXFunction::staticMetaObject);
  EXPECT_TRUE(Page->PanSingle->isVisible());
  EXPECT_FALSE(Page->CBValues->isVisible());
  EXPECT_FALSE(Page->SelectList()->isVisible());
  EXPECT_NE(Options<TADXFuncEditor>(), nullptr);
  // The second choice is made on the same page without applying the first. The panels have to
  // swap, and the series must end up with the new class in place of the ADX function.
  ChooseFunction(&TAverageJovFunction::staticMetaObject);
  EXPECT_FALSE(Page->PanSingle->isVisible());
  EXPECT_TRUE(Page->SelectList()->isVisible());
  EXPECT_NE(Options<TAverageFuncEditor>(), nullptr);
  EXPECT_NE(qobject_cast<TAverageJovFunction*>(Edited->FunctionType()), nullptr);
}

// Add works across the sources point by point, in contrast to a function that runs along a single
// source. The test covers both directions of the link: applying registers the edited series with
// its source, and applying an empty list takes it out again.
TEST_F(FuncPageTest, ApplyingSeveralSourcesCalculatesAcrossThem) {
  ShowPage();
  ChooseFunction(&TAddJovFunction::staticMetaObject);
  MoveRight(Page->SelectList(), "Sales");
  MoveRight(Page->SelectList(), "Series2");
  EXPECT_TRUE(Page->BApply->isEnabled());
  Apply();
  EXPECT_FALSE(Page->BApply->isEnabled());
  EXPECT_EQ(Edited->DataSources(), QList<TComponent*>({Source1, Source2}));
  EXPECT_TRUE(Source1->LinkedSeries()->IndexOf(Edited) >= 0);
  // 1+10, 2+20, 3+30, 4+40.
  EXPECT_EQ(YOf(Edited), QList<double>({11, 22, 33, 44}));
  // Emptying the chosen list removes the sources.
  ClickOn(Page->SelectList()->BLeftAll);
  Apply();
  EXPECT_TRUE(Edited->DataSources().isEmpty());
  EXPECT_LT(Source1->LinkedSeries()->IndexOf(Edited), 0);
}

TEST_F(FuncPageTest, ASingleSourceAppliesItsChosenValueList) {
  ShowPage();
  ChooseFunction(&TMovingAverageFunction::staticMetaObject);
  ASSERT_TRUE(Page->PanSingle->isVisible());
  EXPECT_TRUE(Page->CBValues->isVisible());
  // The value list combo is visible but disabled until a source is chosen, since its entries come
  // from that source.
  EXPECT_FALSE(Page->CBValues->isEnabled());
  ChooseItem(Page->CBSingle, Page->CBSingle->findText("Stock"));
  // The value lists from the second on: X is not offered.
  QStringList lists;
  for (int i = 0; i < Page->CBValues->count(); ++i) lists << Page->CBValues->itemText(i);
  QStringList expected;
  // Index 0 is the X list, so counting starts at 1. A candle series has five lists, which leaves
  // the four expected below.
  for (int i = 1; i < Candle->ValuesList()->Count(); ++i) expected << Candle->ValuesList()->ValueList(i)->Name();
  EXPECT_EQ(lists, expected);
  EXPECT_EQ(lists.size(), 4);
  ChooseItem(Page->CBValues, lists.indexOf("High"));
  Apply();
  EXPECT_EQ(Edited->DataSource(), Candle);
  EXPECT_EQ(Edited->MandatoryValueList()->ValueSource(), "High");
  // Period 1 copies the source's highs.
  ASSERT_EQ(Edited->Count(), Candle->Count());
  for (int i = 0; i < Candle->Count(); ++i) EXPECT_DOUBLE_EQ(Edited->YValues()->GetValue(i), Candle->HighValues()->GetValue(i));
  // None clears the choice; applying removes the source.
  ClickOn(Page->BNone);
  EXPECT_EQ(Page->CBSingle->currentIndex(), -1);
  EXPECT_FALSE(Page->BNone->isEnabled());
  Apply();
  // Removing the source must also reset the value source name; otherwise "High" would remain on a
  // series that no longer has a candle source.
  EXPECT_EQ(Edited->DataSource(), nullptr);
  EXPECT_EQ(Edited->MandatoryValueList()->ValueSource(), "");
}

// Here the function is attached before the page exists, so the page has to read class, source and
// value list from the series. Nothing differs from the series yet, which is why Apply is disabled.
TEST_F(FuncPageTest, AFunctionSeriesOpensOnItsClassAndSource) {
  Edited->SetDataSource(Candle);
  Edited->MandatoryValueList()->SetValueSource(QStringLiteral("Low"));
  AttachNewFunction(Edited, &TMovingAverageFunction::staticMetaObject);
  ShowPage();
  EXPECT_EQ(Page->SelectedFunctionClass(), &TMovingAverageFunction::staticMetaObject);
  EXPECT_FALSE(Page->BApply->isEnabled());
  EXPECT_EQ(Page->CBSingle->currentText(), "Stock");
  EXPECT_EQ(Page->CBValues->currentText(), "Low");
  QTest::qWait(20);  // the timer's re-activation of the options
  EXPECT_EQ(Page->PageControl1->currentWidget(), Page->TabOptions);
}

TEST_F(FuncPageTest, ACircularSourceIsRefusedAndTheChartPaintsAgain) {
  Source2->SetDataSource(Edited);  // Series2 is calculated from the edited series
  ShowPage();
  ChooseFunction(&TAddJovFunction::staticMetaObject);
  // The valid source goes first on purpose: if sources were written one at a time before the cycle
  // was found, Sales would be left behind and the check for empty sources would fail.
  MoveRight(Page->SelectList(), "Sales");
  MoveRight(Page->SelectList(), "Series2");
  MessageAnswer answer;
  Apply();
  // Must be an ASSERT, because the next line reads the first text.
  ASSERT_EQ(answer.Texts.size(), 1);
  EXPECT_TRUE(answer.Texts[0].startsWith(MsgCircularSeriesDependences)) << answer.Texts[0].toStdString();
  // Nothing changed, Apply is still there and the batch is closed.
  EXPECT_TRUE(Edited->DataSources().isEmpty());
  EXPECT_TRUE(Page->BApply->isEnabled());
  EXPECT_EQ(Edited->BatchCount(), 0);
  // Painting first clears any pending repaint, so the repaint seen after AddY can only come from
  // the new point. An update batch left open by the refusal would show up here.
  Painted.Paint();
  EXPECT_FALSE(Painted.Repaints());
  Edited->AddY(5);
  EXPECT_TRUE(Painted.Repaints());
}

// The page is already open when the series comes and goes, so the lists can only be right if the
// page follows the chart's events.
TEST_F(FuncPageTest, SeriesEventsRefreshTheCandidatesAndRemovingTheEditedOneDisablesApply) {
  ShowPage();
  auto* added = AddSeries<TBarSeries>(QStringLiteral("Series5"), QStringLiteral("Bars"));
  EXPECT_TRUE(ListTexts(Page->SelectList()->FromList).contains("Bars"));
  // The single-source combo is refreshed too, although its panel is not shown for Copy.
  EXPECT_GE(Page->CBSingle->findText("Bars"), 0);
  added->SetParentChart(nullptr);
  delete added;
  EXPECT_FALSE(ListTexts(Page->SelectList()->FromList).contains("Bars"));
  // Without this precondition the check after the removal would prove nothing, as Apply might have
  // been disabled all along.
  ASSERT_TRUE(Page->BApply->isEnabled());
  Edited->SetParentChart(nullptr);
  EXPECT_FALSE(Page->BApply->isEnabled());
  Edited->SetParentChart(Painted.Chart);
}

// A page opened on a series without a function already counts as unapplied, so no edit is needed
// to get the question. Answering No still lets the page close.
TEST_F(FuncPageTest, LeavingUnappliedAsks) {
  ShowPage();
  MessageAnswer answer(mrNo);
  EXPECT_TRUE(Page->CloseQuery());
  EXPECT_EQ(answer.Texts, QStringList({MsgApplyChanges}));
}

TEST_F(FuncPageTest, LooksRight) {
  ShowPage();
  CheckFormLayout(Page, QStringLiteral("FuncPage-Copy"));
  ChooseFunction(&TMovingAverageFunction::staticMetaObject);
  // Choosing a source first enables the value list combo and fills it, so the layout is checked
  // with both combos in use.
  ChooseItem(Page->CBSingle, Page->CBSingle->findText("Stock"));
  CheckFormLayout(Page, QStringLiteral("FuncPage-MovAve"));
  ChooseFunction(&TBollingerFunction::staticMetaObject);
  CheckFormLayout(Page, QStringLiteral("FuncPage-Bollinger"));
  ChooseFunction(&TCompressFunction::staticMetaObject);
  CheckFormLayout(Page, QStringLiteral("FuncPage-Compress"));
}

}  // namespace
