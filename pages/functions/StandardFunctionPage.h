// What the standard function pages share: bars as the sources, a green line that holds
// the function's results, and the chart they stand on.
#pragma once

#include <QCheckBox>

#include "Base.h"
#include "JovFunci.h"
#include "Series.h"

namespace Pages::StandardFunctionPage {

inline void SetupChart(TBaseForm* Form, const QString& Title) {
  Form->Chart1->Title()->Text()->SetText(Title);
  Form->Chart1->SetChart3DPercent(10);
}

// A source: gradient bars with marks in red on black.
inline TBarSeries* AddSource(TBaseForm* Form, const QString& Name, const QString& Title, TColor Color) {
  auto* s = new TBarSeries(Form->Self());
  s->SetName(Name);
  s->SetParentChart(Form->Chart1);
  s->SetSeriesColor(Color);
  s->SetTitle(Title);
  s->SetBarStyle(bsRectGradient);
  s->Marks()->SetVisible(true);
  s->Marks()->SetBackColor(clBlack);
  s->Marks()->Font()->SetColor(clRed);
  return s;
}

// The result line: it owns Function (named JovFunction1, a component of the page) and
// takes its points from Sources, in that order.
inline TLineSeries* AddResult(TBaseForm* Form, const QString& Title, TJovFunction* Function,
                              const QList<TChartSeries*>& Sources) {
  auto* s = new TLineSeries(Form->Self());
  s->SetName(QStringLiteral("Series2"));
  s->SetParentChart(Form->Chart1);
  s->SetSeriesColor(clGreen);
  s->SetTitle(Title);
  s->Marks()->SetVisible(true);
  s->Marks()->SetShapeStyle(fosRoundRectangle);
  s->Marks()->Shadow()->SetBothSizes(0);
  s->Pointer()->SetVisible(true);
  s->Pointer()->SetStyle(psRectangle);
  s->Pointer()->Brush()->SetColor(TColor(33023));
  Function->SetName(QStringLiteral("JovFunction1"));
  s->SetFunctionType(Function);
  for (int i = 0; i < Sources.size(); ++i) {
    if (i == 0)
      s->SetDataSource(Sources.at(i));
    else
      s->AttachDataSource(Sources.at(i));
  }
  return s;
}

// The fixed values of the pages with two sources.
inline void FillTwoSources(TChartSeries* Source1, TChartSeries* Source2) {
  Source1->AddArray({2, 3, 5, 7, 1, 4});
  Source2->AddArray({1, 5, 9, 3, 8, 2});
}

}  // namespace Pages::StandardFunctionPage
