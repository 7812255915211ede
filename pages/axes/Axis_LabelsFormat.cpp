// The label event page: each label of the left and bottom axes coloured by its value,
// red above a limit and blue otherwise, from the chart's label event.
#include "Base.h"
#include "Series.h"

namespace Pages {

// Colours axis labels one by one while the chart draws them. The constructor hooks the chart's
// label event and adds the points; there is no other set-up step and no control to react to. For
// each label the event passes on, the handler turns the text back into a number and sets the
// colour of that axis' label font.
class TAxisLabelsFormat : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisLabelsFormat(TComponent* AOwner);

  TFastLineSeries* Series1;

  void Chart1GetAxisLabel(TChartAxis* Sender, TChartSeries* Series, int ValueIndex, QString& LabelText);
};

TAxisLabelsFormat::TAxisLabelsFormat(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart's OnGetAxisLabel event runs for every axis label before it is drawn. It"),
      QStringLiteral("can change the label's text and also its format: here the labels above a limit are"),
      QStringLiteral("red and the others blue."),
      QStringLiteral("Example:  Sender->LabelsFont()->SetColor(clRed);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Panel1->setVisible(false);
  Chart1->OnGetAxisLabel = [this](TChartAxis* Sender, TChartSeries* Series, int ValueIndex, QString& LabelText) {
    Chart1GetAxisLabel(Sender, Series, ValueIndex, LabelText);
  };

  // The points as the form holds them.
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clBlue);
  Series1->LinePen()->SetWidth(2);
  static const double Y[] = {750, 739, 692, 709, 681, 648, 586, 528, 459, 384, 335, 267, 308,
                             185, 211, 117, 151, 54,  162, 172, 144, 251, 334, 297, 340};
  // The bound must equal the number of entries in Y. With 25 of them, x runs from 0 to 24, so the
  // bottom labels fall on both sides of the limit of 12.
  for (int t = 0; t < 25; ++t) Series1->AddXY(t, Y[t]);
}

// Each axis has its own limit, 300 on the left and 12 on the bottom, and the limit itself counts
// as blue: on the left "300" is blue and "400" red. LabelText is only read, never changed.
void TAxisLabelsFormat::Chart1GetAxisLabel(TChartAxis* Sender, TChartSeries* Series, int ValueIndex,
                                           QString& LabelText) {
  Q_UNUSED(Series)
  Q_UNUSED(ValueIndex)
  double value = 0;
  // A text that does not convert leaves the font as it is. The font belongs to the axis and not to
  // the label, so such a label keeps the colour set for the one before it.
  if (!TryStrToFloat(LabelText, value)) return;
  if (Sender == Chart1->LeftAxis())
    Sender->LabelsFont()->SetColor(value > 300 ? clRed : clBlue);
  else if (Sender == Chart1->BottomAxis())
    Sender->LabelsFont()->SetColor(value > 12 ? clRed : clBlue);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_LabelsFormat, Pages::TAxisLabelsFormat)

#include "Axis_LabelsFormat.moc"
