// The bar series page: three bar series side by side, stacked, stacked to 100%, one
// after the other or each stacking its own points, and the shape of the first one.
#include "SeriesType_Bar.h"

#include "EditChar.h"

namespace Pages {

namespace {
// Builds a page with three bar series whose layout, and the shape of the first, the user picks
// from lists. One constructor does the general work for a given series class, and the public one
// calls it for TBarSeries and adds the title, marks and tip tool. Sample values come later,
// through the OnCreate hook. The lists work by position: each handler uses the chosen index to
// look up a value in a table of its own, so items and tables must keep the same order.
const TColor BarColors[3] = {clYellow, clGreen, clRed};
}

// The general constructor has finished when this body starts, so the series and controls exist
// here. ChartTool1 is made in this body; a page built through the other constructor alone keeps it
// null.
TBarSeriesForm::TBarSeriesForm(TComponent* AOwner) : TBarSeriesForm(AOwner, &TBarSeries::staticMetaObject, BarColors, true, 6) {
  SetExplanation({
      QStringLiteral("Bar series can be laid out in 3D, side to side, side all, stacked or stacked to 100%."),
      QStringLiteral("Options: 2D and 3D, a colour for each bar, the bar style, patterns, dark 3D sides, the"),
      QStringLiteral("bottom origin, automatic mark positions, stacking groups, marks and borders."),
      QStringLiteral("Example:  Series1->SetMultiBar(mbStacked);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Bar"));
  Chart1->SetShowHint(true);
  for (TCustomBarSeries* series : {Series3, Series2, Series1}) series->Marks()->SetVisible(true);
  // The value of the bar under the mouse shows as the chart's hint.
  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetStyle(smsValue);
  Chart1->Tools()->AddTool(ChartTool1);
}

TBarSeriesForm::TBarSeriesForm(TComponent* AOwner, const QMetaObject* BarClass, const TColor (&Colors)[3],
                               bool SelfStack, int Samples)
    : TBaseForm(AOwner), FSamples(Samples) {
  // Explanation, title and marks are left to the constructor that calls this one. The sample count
  // is kept in FSamples because FormCreate needs it later.
  Chart1->SetView3D(true);
  // Created back to front: Series1 is the last one of the chart.
  Series3 = AddBar(BarClass, QStringLiteral("Series3"), Colors[0]);
  Series2 = AddBar(BarClass, QStringLiteral("Series2"), Colors[1]);
  Series1 = AddBar(BarClass, QStringLiteral("Series1"), Colors[2]);
  // mbNone is the layout of the first item, "3D", on which FormShow puts the list.
  for (TCustomBarSeries* series : {Series3, Series2, Series1}) series->SetMultiBar(mbNone);

  QStringList layouts = {QStringLiteral("3D"),           QStringLiteral("Side-to-side"),
                         QStringLiteral("Stacked"),      QStringLiteral("Stacked 100%"),
                         QStringLiteral("Side All")};
  // Added last, so the other layouts keep their indexes whether or not it is offered.
  if (SelfStack) layouts << QStringLiteral("Self-Stacked");
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Layout:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), layouts);
  Label1->setBuddy(ComboBox1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("&Style Bar 1:"));
  ComboBox2 = AddComboBox(QStringLiteral("ComboBox2"),
                          {QStringLiteral("Rectangle"), QStringLiteral("Pyramid"), QStringLiteral("Invert. Pyramid"),
                           QStringLiteral("Cylinder"), QStringLiteral("Ellipse"), QStringLiteral("Arrow"),
                           QStringLiteral("Rect. Gradient"), QStringLiteral("Cone")});
  Label2->setBuddy(ComboBox2);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(ComboBox2, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox2Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TCustomBarSeries* TBarSeriesForm::AddBar(const QMetaObject* BarClass, const QString& Name, TColor Color) {
  // BarClass must descend from TCustomBarSeries and have an invokable constructor taking a
  // TComponent*; otherwise this gives null, which the next line would use.
  auto* series = qobject_cast<TCustomBarSeries*>(BarClass->newInstance(Q_ARG(TComponent*, Self())));
  series->SetName(Name);
  series->SetParentChart(Chart1);
  series->SetSeriesColor(Color);
  return series;
}

void TBarSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TCustomBarSeries* series : {Series1, Series2, Series3}) series->FillSampleValues(FSamples);
}

// Setting an index in code does not send activated, so neither list's handler runs from here.
void TBarSeriesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
  ComboBox2->setCurrentIndex(0);
}

// Marks would cover one another on stacked bars.
void TBarSeriesForm::ComboBox1Change() {
  // Index 2, "Stacked", gives mbStacked, and the marks go. Without self stacking the list has five
  // items, so mbSelfStack at index 5 is never reached.
  static const TMultiBar Layouts[] = {mbNone, mbSide, mbStacked, mbStacked100, mbSideAll, mbSelfStack};
  const int index = ComboBox1->currentIndex();
  // The index is -1 when nothing is selected.
  if (index < 0 || index >= ComboBox1->count() || index >= int(std::size(Layouts))) return;
  Series1->SetMultiBar(Layouts[index]);
  // The layout was set on Series1 alone; each series is asked for its own before its marks are
  // switched.
  for (TCustomBarSeries* series : {Series1, Series2, Series3}) {
    const TMultiBar layout = series->MultiBar();
    series->Marks()->SetVisible(layout != mbStacked && layout != mbStacked100 && layout != mbSelfStack);
  }
}

void TBarSeriesForm::ComboBox2Change() {
  // Same order as the items of ComboBox2: index 3, "Cylinder", gives bsCilinder. The style goes to
  // Series1 alone, as the label of the list says.
  static const TBarStyle Styles[] = {bsRectangle, bsPyramid,  bsInvPyramid,   bsCilinder,
                                     bsEllipse,   bsArrow,    bsRectGradient, bsCone};
  const int index = ComboBox2->currentIndex();
  if (index < 0 || index >= int(std::size(Styles))) return;
  Series1->SetBarStyle(Styles[index]);
}

void TBarSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Bar, Pages::TBarSeriesForm)
