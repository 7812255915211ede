// The drawing events page: a custom ellipse drawn from one of the chart's drawing events,
// so that it lands behind everything, behind the axes, behind the series or on top.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovSeriesEditHelp.h"
#include "Series.h"

namespace Pages {

// Lets the user choose at which step of the chart's drawing an ellipse is painted. Four event
// handlers are attached to Chart1 at once, and each compares the checked radio button with its own
// number, so at most one of them draws in a given pass. Choosing another button only asks for a
// repaint; the events fired by that repaint do the rest. The button ids 0 to 3 must therefore keep
// the order of the captions.
class TChartBeforeDraw : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartBeforeDraw(TComponent* AOwner);

  TBarSeries* Series1;
  QGroupBox* RadioGroup1;
  // Holds no visible part: it keeps the buttons exclusive and gives their ids, while RadioGroup1
  // is the box on screen.
  QButtonGroup* RadioGroup1Items;

  void FormCreate(TObject* Sender);
  void Chart1BeforeDrawChart(TObject* Sender);
  void Chart1BeforeDrawAxes(TObject* Sender);
  void Chart1BeforeDrawSeries(TObject* Sender);
  void Chart1AfterDraw(TObject* Sender);
  void RadioGroup1Click();
  void DrawSampleEllipse();

 private:
  // checkedId gives -1 when no button is checked; that matches no handler, so no ellipse would be
  // drawn.
  int ItemIndex() const { return RadioGroup1Items->checkedId(); }
};

TChartBeforeDraw::TChartBeforeDraw(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart calls events at several steps of its drawing. Custom drawing done in the"),
      QStringLiteral("before-draw event goes behind the whole chart; the other events put it behind the axes,"),
      QStringLiteral("behind the series, or, after drawing, on top of everything."),
      QStringLiteral("Example:  Chart1->OnBeforeDrawChart = [](TObject*) { ... };"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  // All four handlers read RadioGroup1Items through ItemIndex, so the button group must be set
  // before the chart first draws.
  Chart1->OnBeforeDrawChart = [this](TObject* Sender) { Chart1BeforeDrawChart(Sender); };
  Chart1->OnBeforeDrawAxes = [this](TObject* Sender) { Chart1BeforeDrawAxes(Sender); };
  Chart1->OnBeforeDrawSeries = [this](TObject* Sender) { Chart1BeforeDrawSeries(Sender); };
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };

  // The call also sets RadioGroup1Items, which the next lines already use.
  RadioGroup1 = NewRadioGroup(QStringLiteral("RadioGroup1"), QString(),
                              {QStringLiteral("Before Chart"), QStringLiteral("Before Axes"),
                               QStringLiteral("Before Series"), QStringLiteral("After Chart")},
                              Panel1, RadioGroup1Items);
  ArrangeRadioGroup(RadioGroup1, RadioGroup1Items, 4);
  RadioGroup1->layout()->setContentsMargins(4, 0, 4, 0);
  // Checking a button from code does not emit idClicked, so this sets the starting choice without
  // asking for a repaint.
  RadioGroup1Items->button(0)->setChecked(true);
  AddControl(RadioGroup1);
  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartBeforeDraw::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

// A yellow ellipse with a blue dotted outline, 10 pixels in from the chart's sides.
void TChartBeforeDraw::DrawSampleEllipse() {
  // Brush and pen are set anew at each call, so the ellipse does not depend on what was drawn
  // before it. The size is read each time as well: a chart of 400 by 300 gives an ellipse from
  // (10, 10) to (390, 290).
  TCanvas3D* canvas = Chart1->Canvas();
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(clYellow);
  canvas->Pen()->SetStyle(psDot);
  canvas->Pen()->SetColor(clBlue);
  canvas->DrawEllipse(10, 10, Chart1->Width() - 10, Chart1->Height() - 10);
}

// Choice 0: everything the chart paints afterwards can cover the ellipse.
void TChartBeforeDraw::Chart1BeforeDrawChart(TObject* Sender) {
  Q_UNUSED(Sender)
  if (ItemIndex() == 0) DrawSampleEllipse();
}

// Choice 1: the axes and the series come later and so lie over it.
void TChartBeforeDraw::Chart1BeforeDrawAxes(TObject* Sender) {
  Q_UNUSED(Sender)
  if (ItemIndex() == 1) DrawSampleEllipse();
}

// Choice 2: only what is drawn from the series onwards covers it.
void TChartBeforeDraw::Chart1BeforeDrawSeries(TObject* Sender) {
  Q_UNUSED(Sender)
  if (ItemIndex() == 2) DrawSampleEllipse();
}

// Choice 3: the chart is finished by now, so the ellipse covers the bars.
void TChartBeforeDraw::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (ItemIndex() == 3) DrawSampleEllipse();
}

// Nothing is drawn directly here; the old ellipse disappears and the new one appears because the
// whole chart is painted again.
void TChartBeforeDraw::RadioGroup1Click() { Chart1->Repaint(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_OnBeforeDraw, Pages::TChartBeforeDraw)

#include "Chart_OnBeforeDraw.moc"
