// Helpers of the tool editor page tests: a painted chart with series, a tool of the
// chart and its page created by the tool's editor class name with the tool as Tag.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "EditorTest.h"
#include "Series.h"

// The page of the tool, created by name from the class registry as the tools page does,
// shown in a window of its own.
inline TForm* ShowToolPage(QObject* Tool, const QString& ClassName) {
  TForm* page = CreateFormByName(ClassName, nullptr);
  if (Tool) SetFormTag(page, Tool);
  page->resize(page->sizeHint().expandedTo(QSize(360, 260)));
  page->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(page));
  return page;
}

template <class Page>
Page* ShowToolPage(TJovCustomTool* Tool) {
  auto* page = qobject_cast<Page*>(ShowToolPage(Tool, Tool->EditorClassName()));
  EXPECT_NE(page, nullptr) << Tool->EditorClassName().toStdString();
  return page;
}

// A chart on screen with two line series ("Line1", "Line2") of five points.
class ToolPageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      auto* s = new TLineSeries(nullptr);
      s->SetName(QStringLiteral("Line%1").arg(i + 1));
      s->SetParentChart(Painted.Chart);
      s->FillSampleValues(5);
      Lines[i] = s;
    }
    Painted.Paint();
  }
  void TearDown() override {
    if (Page) Page->Free();
    for (TJovCustomTool* t : Made) delete t;
    for (TChartSeries* s : Lines) delete s;
  }
  template <class T>
  T* NewTool() {
    auto* t = new T(nullptr);
    t->SetParentChart(Painted.Chart);
    Made << t;
    return t;
  }
  template <class P, class T>
  P* Open(T* Tool) {
    auto* p = ShowToolPage<P>(Tool);
    Page = p;
    Painted.Paint();
    return p;
  }
  TCustomChart* Chart() const { return Painted.Chart; }
  PaintedChart Painted;
  TChartSeries* Lines[2] = {};
  QList<TJovCustomTool*> Made;
  TForm* Page = nullptr;
};

inline QStringList ComboItems(const QComboBox* Combo) {
  QStringList items;
  for (int i = 0; i < Combo->count(); ++i) items << Combo->itemText(i);
  return items;
}
