// The cumulative page: a line that adds up the bars' values point by point.
#include "Base.h"
#include "JovFunci.h"
#include "Series.h"

namespace Pages {

// Draws ten fixed bar values and a line of their running total. The constructor sets up the chart,
// the bars, the line and the function that links them, but adds no data. FormCreate, reached
// through the OnCreate hook, gives the values to the bars alone; the line gets its points from
// them through its function and data source.
class TCumulativeForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCumulativeForm(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  TCumulative* JovFunction1;

  void FormCreate(TObject* Sender);
};

TCumulativeForm::TCumulativeForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Cumulative function gives the running sum of its source: each result is the"),
      QStringLiteral("source value at that point plus the result before it."),
      QStringLiteral("For the values 7, 5 and 6 it gives 7, 12 and 18."),
      QStringLiteral("Example:  Series2->SetFunctionType(new TCumulative(this));"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Cumulative function example"));
  Chart1->SetChart3DPercent(15);
  Panel1->setVisible(false);

  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Source"));
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetTransparent(true);
  Series1->Marks()->Font()->SetColor(clMaroon);

  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetTitle(QStringLiteral("Cumulative"));
  Series2->Marks()->SetVisible(true);
  Series2->Marks()->SetBackColor(TColor(8454143));
  Series2->Pointer()->SetVisible(true);
  Series2->Pointer()->SetStyle(psRectangle);
  Series2->Pointer()->Brush()->SetColor(clYellow);
  JovFunction1 = new TCumulative(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  Series2->SetFunctionType(JovFunction1);
  JovFunction1->SetPeriod(1);
  // The bars are linked last, when the function is already attached and its period set, so the
  // line has its full setup before any source values arrive.
  Series2->SetDataSource(Series1);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// For these ten values the running sums are 7, 12, 18, 26, 28, 29, 38, 41, 45 and 46, so the last
// point of the line equals the total of the bars.
void TCumulativeForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->AddArray({7, 5, 6, 8, 2, 1, 9, 3, 4, 1});
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Cumulative, Pages::TCumulativeForm)

#include "Function_Cumulative.moc"
