// The milliseconds page: four points one millisecond apart, labelled to the millisecond.
#include "Base.h"
#include "Series.h"

namespace Pages {

// Plots four points on a date-time axis fine enough to tell single milliseconds apart. The
// constructor sets up the look, and FormCreate marks the x values as date-times, adds the points
// and then sets the bottom axis' step and format to suit them.
class TAxisMillisec : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisMillisec(TComponent* AOwner);

  TPointSeries* Series1;

  void FormCreate(TObject* Sender);
};

TAxisMillisec::TAxisMillisec(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Date-time axis labels can show milliseconds: the axis increment is one millisecond"),
      QStringLiteral("and the date-time format shows seconds and milliseconds."),
      QStringLiteral("Example:  Chart1->BottomAxis()->SetDateTimeFormat(\"ss.zzz\");"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->SetMarginRight(10);
  Panel1->setVisible(false);

  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"));
  TSeriesPointer* pointer = Series1->Pointer();
  pointer->SetStyle(psTriangle);
  pointer->SetHorizSize(7);
  pointer->SetVertSize(7);
  pointer->Brush()->SetColor(TColor(8421440));
  pointer->Pen()->SetColor(clWhite);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisMillisec::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->XValues()->SetDateTime(true);
  Series1->Clear();
  static const double Y[] = {100, 200, 100, 200};
  // A time is stored as a fraction of a day, so one millisecond is 1 / 86400000, about 1.16E-8.
  // The x values therefore differ only far behind the decimal point.
  for (int ms = 0; ms < 4; ++ms) Series1->AddXY(EncodeTime(0, 0, 0, Word(ms)), Y[ms]);
  TChartAxis* bottom = Chart1->BottomAxis();
  // The label step equals the distance between the points, which gives labels such as 00.001 and
  // 00.002 in the format below.
  bottom->SetIncrement(DateTimeStep[1]);
  bottom->SetDateTimeFormat(QStringLiteral("ss.zzz"));
  bottom->SetRoundFirstLabel(false);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_Millisec, Pages::TAxisMillisec)

#include "Axis_Millisec.moc"
