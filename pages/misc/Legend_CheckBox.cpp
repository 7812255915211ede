// The legend check-box page: ten series of ten styles, each switched on and off by the
// check box in front of its legend item.
#include <QCheckBox>

#include "Base.h"
#include "BubbleCh.h"
#include "ErrorBar.h"
#include "Histogram.h"
#include "JovCandle.h"
#include "Series.h"

namespace Pages {

// Shows a 3D chart of mixed series styles and lets one check box turn the legend's own check boxes
// on or off. The constructor sets up the legend and the view, adds the series, then connects
// CheckBox1 and the OnCreate handler. FormCreate fills the series with sample data by walking the
// chart's list, so it must run after they have been added. CheckBox1Click copies the state of the
// box to the legend.
class TLegendCheckbox : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendCheckbox(TComponent* AOwner);

  THistogramSeries* Series8;
  TBarSeries* Series2;
  TAreaSeries* Series3;
  TPointSeries* Series4;
  TFastLineSeries* Series5;
  TBubbleSeries* Series6;
  TVolumeSeries* Series7;
  TLineSeries* Series1;
  TErrorBarSeries* Series9;
  THighLowSeries* Series10;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TLegendCheckbox::TLegendCheckbox(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With CheckBoxes the legend draws a check box in front of every series. Clicking it"),
      QStringLiteral("shows or hides the series, as its Active property does."),
      QStringLiteral("Example:  Chart1->Legend()->SetCheckBoxes(true);"),
  });
  Chart1->Legend()->SetCheckBoxes(true);
  Chart1->SetView3D(true);
  Chart1->SetChart3DPercent(10);
  TView3DOptions* view = Chart1->View3DOptions();
  // The angles and the perspective need the orthogonal view off. 352 and 342 degrees are tilts of
  // 8 and 18 degrees short of a full turn.
  view->SetOrthogonal(false);
  view->SetElevation(352);
  view->SetRotation(342);
  view->SetPerspective(55);

  // The numbers in the names do not follow the order of creation: Series8 comes first and Series1
  // eighth.
  Series8 = AddSeries<THistogramSeries>(QStringLiteral("Series8"), clTeal);
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"), clGreen);
  Series2->Marks()->SetVisible(true);
  Series3 = AddSeries<TAreaSeries>(QStringLiteral("Series3"), clYellow);
  Series4 = AddSeries<TPointSeries>(QStringLiteral("Series4"), clBlue);
  Series5 = AddSeries<TFastLineSeries>(QStringLiteral("Series5"), clWhite);
  Series6 = AddSeries<TBubbleSeries>(QStringLiteral("Series6"), clGray);
  Series6->Pointer()->SetStyle(psCircle);
  Series6->Pointer()->SetHorizSize(9);
  Series6->Pointer()->SetVertSize(9);
  Series7 = AddSeries<TVolumeSeries>(QStringLiteral("Series7"), clFuchsia);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series9 = AddSeries<TErrorBarSeries>(QStringLiteral("Series9"), clNavy);
  Series10 = AddSeries<THighLowSeries>(QStringLiteral("Series10"), clMaroon);
  // Clear brushes leave the areas of this series unfilled, so that it does not cover the others.
  Series10->HighBrush()->SetStyle(bsClear);
  Series10->LowBrush()->SetStyle(bsClear);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Legend Check Boxes"), true);
  // Connected after the box is created ticked, so creating it does not run the handler. The legend
  // gets the matching state directly, at the top of the constructor.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendCheckbox::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (int i = 0; i < Chart1->SeriesCount(); ++i) {
    // Going through the chart's list rather than the fields means a series added later is filled
    // too. The number of samples is asked of the series itself, as the styles may need different
    // amounts.
    TChartSeries* s = Chart1->Series(i);
    s->FillSampleValues(s->DefaultSampleCount());
  }
}

void TLegendCheckbox::CheckBox1Click() { Chart1->Legend()->SetCheckBoxes(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_CheckBox, Pages::TLegendCheckbox)

#include "Legend_CheckBox.moc"
