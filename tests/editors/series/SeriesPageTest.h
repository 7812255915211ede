// A series on a painted chart, shown in the series page of the chart editor, whose
// "Format" tab holds the editor its class names; or that editor shown alone.
#pragma once

#include <QColorDialog>

#include "Classes.h"
#include "EditorTest.h"
#include "JovEdiSeri.h"
#include "JovPenDlg.h"

class SeriesPageFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    if (Page) Page->Free();
    if (Alone) Alone->Free();
    delete Series;
  }
  template <class S>
  S* Make(int Samples = 8) {
    auto* s = new S(nullptr);
    s->SetParentChart(Painted.Chart);
    if (Samples) s->FillSampleValues(Samples);
    Series = s;
    return s;
  }
  // The page on screen showing the series; answers its "Format" editor.
  template <class E>
  E* OpenInPage() {
    Page = CreateForm<TFormJovSeries>(nullptr);
    Page->resize(600, 400);
    Page->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Page));
    Page->SetTheSeries(Series);
    if (Page->EmbeddedEditors().isEmpty()) return nullptr;
    auto* e = qobject_cast<E*>(Page->EmbeddedEditors()[0]);
    EXPECT_NE(e, nullptr);
    EXPECT_EQ(e ? e->parentWidget() : nullptr, Page->TheTabSheet);
    return e;
  }
  template <class E>
  E* OpenAlone() {
    auto* e = CreateForm<E>(nullptr);
    Alone = e;
    SetFormTag(e, Series);
    e->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(e));
    return e;
  }
  QStringList VisibleTabs() const {
    QStringList captions;
    for (int i = 0; i < Page->PageSeries->count(); ++i)
      if (Page->PageSeries->isTabVisible(i)) captions << Page->PageSeries->tabText(i);
    return captions;
  }
  // Whether another engineer's page is registered (borrowed by name at run time).
  static bool Registered(const char* ClassName) { return GetClass(QString::fromLatin1(ClassName)) != nullptr; }
  // A colour dialog answer choosing Color.
  static std::function<void(QDialog*)> PickColor(QColor Color) {
    return [Color](QDialog* D) {
      auto* c = qobject_cast<QColorDialog*>(D);
      ASSERT_NE(c, nullptr);
      c->setCurrentColor(Color);
      c->accept();
    };
  }
  // An answer to a pen button: its pen dialog's colour button picks Color, then OK.
  static std::function<void(QDialog*)> PickPenColor(QColor Color) {
    return [Color](QDialog* D) {
      if (qobject_cast<QColorDialog*>(D)) return PickColor(Color)(D);
      auto* p = D->findChild<TPenDialog*>();
      ASSERT_NE(p, nullptr);
      ClickOn(p->BColor);
      ClickOn(p->BOk);
    };
  }
  PaintedChart Painted;
  TChartSeries* Series = nullptr;
  TFormJovSeries* Page = nullptr;
  TForm* Alone = nullptr;
};
