// The period page on the function page: loading the style from the period, applying
// all points, a number of points or a range (and the calculated series that follows),
// a period typed wrong refused with the system's message and nothing changed, and the
// period range dialog.
#include "JovEdiPeri.h"

#include <QLineEdit>

#include "FunctionPageTest.h"
#include "JovAxisIncr.h"
#include "JovConst.h"
#include "JovFuncEditors.h"
#include "JovFunci.h"
#include "JovStatFunc.h"

namespace {

class PeriodPageTest : public FunctionPageTest {
 protected:
  // The edited series averages Source1 (1, 2, 3, 4) with the period page shown.
  TJovFunctionEditor* ShowAverage(double Period) {
    Edited->SetDataSource(Source1);
    TJovFunction* f = AttachNewFunction(Edited, &THighJovFunction::staticMetaObject);
    f->SetPeriod(Period);
    ShowPage();
    Page->PageControl1->setCurrentWidget(Page->TabOptions);
    return Options<TJovFunctionEditor>();
  }
};

TEST_F(PeriodPageTest, LoadsTheStyleFromThePeriod) {
  TJovFunctionEditor* e = ShowAverage(2);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->CBStyle->currentIndex(), 1);
  EXPECT_EQ(e->ENum->text(), "2");
  EXPECT_TRUE(e->ENum->isEnabled());
  EXPECT_FALSE(e->BChange->isEnabled());
  EXPECT_EQ(e->CBAlign->currentIndex(), int(paCenter));
  EXPECT_FALSE(Page->BApply->isEnabled());  // loading enables nothing
}

TEST_F(PeriodPageTest, AMovingFunctionWithARangeOpensOnANumberOfPoints) {
  auto* f = new TMomentumFunction(nullptr);
  f->SetPeriodStyle(psRange);
  f->SetPeriod(3);
  Edited->SetDataSource(Source1);
  Edited->SetFunctionType(f);
  ShowPage();
  Page->PageControl1->setCurrentWidget(Page->TabOptions);
  TJovFunctionEditor* e = Options<TJovFunctionEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->CBStyle->currentIndex(), 1);
}

TEST_F(PeriodPageTest, AllPointsSetsPeriodZero) {
  TJovFunctionEditor* e = ShowAverage(2);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(YOf(Edited), QList<double>({2, 4}));  // the highs of (1,2) and (3,4)
  ChooseItem(e->CBStyle, 0);
  EXPECT_FALSE(e->ENum->isEnabled());
  EXPECT_EQ(e->ENum->text(), "");
  EXPECT_TRUE(Page->BApply->isEnabled());
  ClickOn(Page->BApply);
  EXPECT_EQ(Edited->FunctionType()->Period(), 0);
  // One value over all points, drawn as a line across the source's X range.
  EXPECT_EQ(YOf(Edited), QList<double>({4, 4}));
  EXPECT_EQ(Edited->XValues()->GetValue(1), 3);
}

TEST_F(PeriodPageTest, ANumberOfPointsAndAnAlignmentAreApplied) {
  TJovFunctionEditor* e = ShowAverage(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->CBStyle->currentIndex(), 0);
  ChooseItem(e->CBStyle, 1);
  EXPECT_TRUE(e->ENum->hasFocus());
  TypeInto(e->ENum, QStringLiteral("3"));
  ChooseItem(e->CBAlign, int(paLast));
  ClickOn(Page->BApply);
  TJovFunction* f = Edited->FunctionType();
  EXPECT_EQ(f->Period(), 3);
  EXPECT_EQ(f->PeriodAlign(), paLast);
  EXPECT_EQ(f->PeriodStyle(), psNumPoints);
  // One whole window (1,2,3): its high at its last X; the rest makes no window.
  EXPECT_EQ(YOf(Edited), QList<double>({3}));
  EXPECT_EQ(Edited->XValues()->GetValue(0), 2);
}

TEST_F(PeriodPageTest, ARangeIsAppliedUnrounded) {
  TJovFunctionEditor* e = ShowAverage(0);
  ASSERT_NE(e, nullptr);
  ChooseItem(e->CBStyle, 2);
  EXPECT_TRUE(e->BChange->isEnabled());
  TypeInto(e->ENum, QStringLiteral("1.5"));
  ClickOn(Page->BApply);
  EXPECT_EQ(Edited->FunctionType()->PeriodStyle(), psRange);
  EXPECT_DOUBLE_EQ(Edited->FunctionType()->Period(), 1.5);
}

TEST_F(PeriodPageTest, APeriodTypedWrongIsRefusedAndChangesNothing) {
  struct Case {
    const char* Text;
    QString Reason;
  };
  const Case cases[] = {{"abc", QStringLiteral("'abc' is not a valid floating point value")},
                        {"-2", MsgFunctionPeriodNegative}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    if (Page) Page->Free();
    Page = nullptr;
    Edited->SetFunctionType(nullptr);
    TJovFunctionEditor* e = ShowAverage(2);
    ASSERT_NE(e, nullptr);
    const QStringList before = PublishedSnapshot(Edited->FunctionType());
    ChooseItem(e->CBAlign, int(paFirst));
    TypeInto(e->ENum, QString::fromLatin1(c.Text));
    MessageAnswer answer;
    ClickOn(Page->BApply);
    EXPECT_EQ(answer.Texts, QStringList({Format(MsgIncorrectValueReason, {c.Reason})}));
    EXPECT_EQ(PublishedSnapshot(Edited->FunctionType()), before);
    EXPECT_FALSE(Edited->FunctionType()->RecalcSuspended());
    EXPECT_TRUE(Page->BApply->isEnabled());
    EXPECT_EQ(YOf(Edited), QList<double>({2, 4}));
  }
}

TEST_F(PeriodPageTest, ChangeOpensThePeriodRangeDialog) {
  TJovFunctionEditor* e = ShowAverage(0);
  ASSERT_NE(e, nullptr);
  ChooseItem(e->CBStyle, 2);
  ModalAnswer answer([](QDialog* D) {
    auto* dialog = D->findChild<TAxisIncrement*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(D->windowTitle(), MsgPeriodRange);
    TypeInto(dialog->ECustom, QStringLiteral("2.5"));
    ClickOn(dialog->BOk);
  });
  ClickOn(e->BChange);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(e->ENum->text(), "2.5");
}

TEST_F(PeriodPageTest, LooksRight) {
  TJovFunctionEditor* e = ShowAverage(2);
  ASSERT_NE(e, nullptr);
  ExpectNothingClippedOrOverlapping(e);
  CheckFormLayout(Page, QStringLiteral("FuncPage-Period"));
}

}  // namespace
