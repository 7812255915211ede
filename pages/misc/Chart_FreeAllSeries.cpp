// The freeing page: one call frees every series of a class, derived classes included;
// with no class it frees them all.
#include <QPushButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Mixes three bar series and two line series in one chart and frees them by class, one button for
// each class. Each button's handler makes a single FreeAllSeries call, clears the fields of the
// series that went, and disables its button. The two handlers touch different fields, so they can
// run in either order, and after both none of the page's series is left.
class TFreeAllSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFreeAllSeriesForm(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  TBarSeries* Series3;
  TLineSeries* Series4;
  TBarSeries* Series5;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();
};

TFreeAllSeriesForm::TFreeAllSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("FreeAllSeries removes the series of a chart and frees them. Its optional parameter"),
      QStringLiteral("is a series class: only the series of that class, or of a class derived from it,"),
      QStringLiteral("are freed; without it every series goes."),
      QStringLiteral("Example:  Chart1->FreeAllSeries(&TLineSeries::staticMetaObject);"),
  });
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TBarSeries>(QStringLiteral("Series3"), clYellow);
  Series3->Marks()->SetVisible(false);
  Series4 = AddSeries<TLineSeries>(QStringLiteral("Series4"), clBlue);
  Series5 = AddSeries<TBarSeries>(QStringLiteral("Series5"), clWhite);
  Series5->Marks()->SetVisible(false);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Remove all LINE Series"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("Remove all &BAR Series"));
  // Connected to clicked with the page as context, so no click reaches a destroyed page.
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The bar series get 6 values each, while the lines get 21 and 16 and so run on well past the
// bars.
void TFreeAllSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  Series3->FillSampleValues(6);
  Series5->FillSampleValues(6);
  Series2->FillSampleValues(21);
  Series4->FillSampleValues(16);
}

// The freed series' fields dangle from here on; the page does not use them again.
void TFreeAllSeriesForm::Button1Click() {
  // The meta-object names the class at run time: Series2 and Series4 match it and are freed, while
  // the three bar series stay.
  Chart1->FreeAllSeries(&TLineSeries::staticMetaObject);
  // Cleared right after the call, because the objects behind both fields are gone; any later use
  // must test for null.
  Series2 = Series4 = nullptr;
  // One click frees both lines and the page adds no new ones, so a second click would have nothing
  // to do.
  Button1->setEnabled(false);
}

// The counterpart for bars: Series1, Series3 and Series5 go in one call, and the line series stay
// if they have not been freed yet.
void TFreeAllSeriesForm::Button2Click() {
  Chart1->FreeAllSeries(&TBarSeries::staticMetaObject);
  Series1 = Series3 = Series5 = nullptr;
  Button2->setEnabled(false);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_FreeAllSeries, Pages::TFreeAllSeriesForm)

#include "Chart_FreeAllSeries.moc"
