// The mouse-enter page: a series tells when the mouse comes over one of its points and
// when it leaves them.
#include <QLabel>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Reports in a label which series and point the mouse is over. The constructor fills a bar and a
// line series with fixed values and gives both the same pair of handlers. The enter handler finds
// the series from Sender and asks it for the point under the cursor; the leave handler empties the
// label.
class TSeriesMouseEnter : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesMouseEnter(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  QLabel* Label1;

  void Series1MouseEnter(TObject* Sender);
  void Series1MouseLeave(TObject* Sender);
};

TSeriesMouseEnter::TSeriesMouseEnter(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Series have OnMouseEnter and OnMouseLeave events, which run when the mouse comes"),
      QStringLiteral("over a point of the series and when it leaves it. Move the mouse over the bars and"),
      QStringLiteral("over the points of the line."),
      QStringLiteral("Example:  Series1->OnMouseEnter = [](TObject* Sender) { ... };"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("OnMouseEnter and OnMouseLeave events"));
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetArrowLength(20);
  Series1->AddArray({1019, 981, 998, 964, 867, 879});
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clBlue);
  Series2->LinePen()->SetWidth(3);
  Series2->Pointer()->SetVisible(true);
  Series2->Pointer()->SetStyle(psRectangle);
  Series2->Pointer()->Brush()->SetColor(clLime);
  Series2->AddArray({645, 731, 654, 742, 817, 701});
  // The casts give both list elements one type, without which the loop's list could not be
  // deduced.
  for (TChartSeries* s : {static_cast<TChartSeries*>(Series1), static_cast<TChartSeries*>(Series2)}) {
    s->OnMouseEnter = [this](TObject* Sender) { Series1MouseEnter(Sender); };
    s->OnMouseLeave = [this](TObject* Sender) { Series1MouseLeave(Sender); };
  }
  Label1 = AddLabel(QStringLiteral("Label1"), QString());
  // The label starts empty, so this reserves room for the text to come.
  Label1->setMinimumWidth(320);
}

void TSeriesMouseEnter::Series1MouseEnter(TObject* Sender) {
  // Despite the method's name, Sender may be either series. Anything else leaves the label as it
  // was.
  auto* series = qobject_cast<TChartSeries*>(Sender);
  if (!series) return;
  const int index = series->PointAtCursor();
  QString text = QStringLiteral("Series: ") + series->Name() + QStringLiteral(" point: ") + QString::number(index);
  // A negative index is no point and must not be used to look up a value. The text then ends with
  // the index, as in "point: -1".
  if (index >= 0) text += QStringLiteral(" value: ") + series->YValues()->ValueToText(index);
  Label1->setText(text);
}

void TSeriesMouseEnter::Series1MouseLeave(TObject* Sender) {
  Q_UNUSED(Sender)
  Label1->clear();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_MouseEnter, Pages::TSeriesMouseEnter)

#include "Series_MouseEnter.moc"
