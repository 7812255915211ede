// The fixture of the function page and function editor tests: a painted chart with two
// line sources, a candle series and the edited line series, all owned by one form, and
// the function page shown on the edited series.
#pragma once

#include <QPushButton>
#include <QTabWidget>

#include "EditorTest.h"
#include "JovCandle.h"
#include "JovFuncEdit.h"
#include "Series.h"

class FunctionPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1 = new TComponent(nullptr);
    Form1->SetName(QStringLiteral("Form1"));
    Source1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), QStringLiteral("Sales"));
    for (double y : {1.0, 2.0, 3.0, 4.0}) Source1->AddY(y);
    Source2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), QString());
    for (double y : {10.0, 20.0, 30.0, 40.0}) Source2->AddY(y);
    Candle = AddSeries<TCandleSeries>(QStringLiteral("Series3"), QStringLiteral("Stock"));
    Candle->FillSampleValues(30);
    Edited = AddSeries<TLineSeries>(QStringLiteral("Series4"), QStringLiteral("Result"));
  }
  void TearDown() override {
    if (Page) Page->Free();
    delete Form1;
  }
  template <class T>
  T* AddSeries(const QString& Name, const QString& Title) {
    auto* s = new T(Form1);
    s->SetName(Name);
    if (!Title.isEmpty()) s->SetTitle(Title);
    s->SetParentChart(Painted.Chart);
    return s;
  }
  // The page shown on the edited series, as the series page embeds it.
  void ShowPage() {
    Page = CreateForm<TJovFuncEditor>(nullptr);
    SetFormTag(Page, Edited);
    Page->resize(Page->minimumSizeHint().expandedTo(QSize(520, 300)));
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  }
  int ItemOfClass(const QMetaObject* Class) const {
    return Page->CBSources->findData(QVariant::fromValue(quintptr(Class)));
  }
  // Picks the function class in the type combo as a user does.
  void ChooseFunction(const QMetaObject* Class) {
    const int item = ItemOfClass(Class);
    ASSERT_GE(item, 0) << Class->className();
    // The keys pass the types between; one that cannot calculate from the source says so.
    MessageAnswer answer;
    ChooseItem(Page->CBSources, item);
    QCoreApplication::processEvents();
  }
  template <class T>
  T* Options() const {
    auto* form = qobject_cast<T*>(Page->OptionsForm());
    EXPECT_NE(form, nullptr) << T::staticMetaObject.className();
    return form;
  }
  bool TabShown(QWidget* Sheet) const { return Page->PageControl1->isTabVisible(Page->PageControl1->indexOf(Sheet)); }
  void Apply() { ClickOn(Page->BApply); }
  QList<double> YOf(TChartSeries* S) const {
    QList<double> v;
    for (int i = 0; i < S->Count(); ++i) v << S->YValues()->GetValue(i);
    return v;
  }

  PaintedChart Painted;
  TComponent* Form1 = nullptr;
  TLineSeries* Source1 = nullptr;
  TLineSeries* Source2 = nullptr;
  TCandleSeries* Candle = nullptr;
  TLineSeries* Edited = nullptr;
  TJovFuncEditor* Page = nullptr;
};
