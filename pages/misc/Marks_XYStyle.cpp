// The X-and-Y marks page: each mark shows the point's X and Y, joined by a dash.
#include "Base.h"
#include "Series.h"

namespace Pages {

// Plots six points and labels each with its X and Y values joined by a dash. The marks first build
// their text in the smsXY style, then the series' OnGetMarkText event passes it to
// Series1GetMarkText, which edits it in place. There are no controls, so the panel is hidden.
class TMarksXYStyle : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksXYStyle(TComponent* AOwner);

  TPointSeries* Series1;

  void FormCreate(TObject* Sender);
  void Series1GetMarkText(TChartSeries* Sender, int ValueIndex, QString& MarkText);
};

TMarksXYStyle::TMarksXYStyle(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The marks style smsXY shows both the X and the Y value of each point."),
      QStringLiteral("Here the mark text event puts a dash between the two values."),
      QStringLiteral("Example:  Series1->Marks()->SetStyle(smsXY);"),
  });
  Chart1->Legend()->SetTextStyle(ltsXAndValue);
  Chart1->SetChart3DPercent(15);
  Panel1->setVisible(false);
  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetStyle(smsXY);
  // MarkText is passed on by reference, so the handler's edit reaches the string that the series
  // supplied.
  Series1->OnGetMarkText = [this](TChartSeries* Sender, int ValueIndex, QString& MarkText) {
    Series1GetMarkText(Sender, ValueIndex, MarkText);
  };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMarksXYStyle::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  Series1->Marks()->SetStyle(smsXY);
}

// Only the first blank, the one between X and Y, becomes a dash.
void TMarksXYStyle::Series1GetMarkText(TChartSeries* Sender, int ValueIndex, QString& MarkText) {
  Q_UNUSED(Sender)
  Q_UNUSED(ValueIndex)
  const qsizetype blank = MarkText.indexOf(QLatin1Char(' '));
  // For example, "3 120" becomes "3-120", while a later blank, as in "3 120 000", is kept. A text
  // without a blank gives -1 and is left unchanged.
  if (blank >= 0) MarkText[blank] = QLatin1Char('-');
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_XYStyle, Pages::TMarksXYStyle)

#include "Marks_XYStyle.moc"
