// The funnel (pipeline) page: four segments of quotes and opportunities; a click on a
// segment shows its values.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "Funnel.h"
#include "JovPenDlg.h"

namespace Pages {

// Shows four quotes as funnel segments, each compared with its opportunity, and displays the
// figures of a clicked segment. The constructor sets the sort order and the click handler before
// there is data; FormCreate then adds the segments and recalculates. Clicks arrive through the
// chart's OnClickSeries, which passes them on to Chart1ClickSeries, and that method also decides
// whether the chart may use the click itself.
class TFunnelSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFunnelSeriesForm(TComponent* AOwner);

  TFunnelSeries* Funnel;
  QLabel* Label1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Chart1ClickSeries(TCustomChart* Sender, TChartSeries* Series, int ValueIndex, TMouseButton Button,
                         TShiftState Shift, int X, int Y);
  void Button1Click();
};

TFunnelSeriesForm::TFunnelSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The funnel (pipeline) series shows quotes sorted from the largest down as the segments"),
      QStringLiteral("of a funnel, each compared with its opportunity. Click a segment to see its values."),
      QStringLiteral("Example:  Funnel->AddSegment(200, 50, \"2nd\", clDefault);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Funnel (Pipeline) series"));
  Chart1->OnClickSeries = [this](TCustomChart* Sender, TChartSeries* Series, int ValueIndex, TMouseButton Button,
                                 TShiftState Shift, int X, int Y) {
    Chart1ClickSeries(Sender, Series, ValueIndex, Button, Shift, X, Y);
  };

  Funnel = AddSeries<TFunnelSeries>(QStringLiteral("Funnel"));
  Funnel->SetDifferenceLimit(30);
  // Set before FormCreate adds the segments. They are added as 50, 200, 100 and 60 and are shown
  // as 200, 100, 60 and 50.
  Funnel->QuoteValues()->SetOrder(loDescending);

  // The tolerance the page would ask for; nothing reads it yet.
  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 50);
  UpDown1->setValue(30);
  UpDown1->setMinimumWidth(60);
  Edit1 = UpDown1->Edit();
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Desired &tolerance %:"), UpDown1);
  AddControl(UpDown1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TFunnelSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Funnel->Marks()->SetVisible(true);
  Funnel->Marks()->SetClip(true);
  // The arguments are quote, opportunity, label and colour. Here the opportunity of 110 is larger
  // than the quote of 50, which a click reports as 220 percent.
  Funnel->AddSegment(50, 110, QStringLiteral("1st"), clDefault);
  Funnel->AddSegment(200, 50, QStringLiteral("2nd"), clDefault);
  Funnel->AddSegment(100, 50, QStringLiteral("3rd"), clDefault);
  Funnel->AddSegment(60, 55, QStringLiteral("4th"), clDefault);
  // Comes after the last AddSegment, so the calculation takes in all four segments.
  Funnel->Recalc();
}

// Answers only a left click on a real segment of the funnel. ValueIndex is checked against both
// ends of the list before it is used, since a negative or too large index names no value.
void TFunnelSeriesForm::Chart1ClickSeries(TCustomChart* Sender, TChartSeries* Series, int ValueIndex,
                                          TMouseButton Button, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  if (Series == Funnel && Button == mbLeft && ValueIndex >= 0 && ValueIndex < Funnel->Count()) {
    // The dialog takes the mouse: the chart starts no zoom or scroll with this click.
    Sender->SetCancelMouse(true);
    // One index reads both lists, so quote and opportunity must stay paired when the segments are
    // sorted. For "2nd" they are 200 and 50, which gives 50 / 200 * 100 = 25 percent.
    const double quote = Funnel->QuoteValues()->GetValue(ValueIndex);
    const double opportunity = Funnel->OpportunityValues()->GetValue(ValueIndex);
    // A quote of zero has no percentage.
    const QString percent = quote != 0 ? FormatFloat(QStringLiteral("0.00%"), opportunity / quote * 100) : QStringLiteral("-");
    ShowMessage(QStringLiteral("Quote = ") + FormatFloat(QStringLiteral("0.000"), quote) + QStringLiteral("\n") +
                QStringLiteral("Opportunity =") + FormatFloat(QStringLiteral("0.000"), opportunity) +
                QStringLiteral("\n") + QStringLiteral("Percentage = ") + percent);
  } else {
    // Other clicks clear the flag, so the chart can go on to zoom or scroll with them.
    Sender->SetCancelMouse(false);
  }
}

void TFunnelSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Funnel); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Funnel, Pages::TFunnelSeriesForm)

#include "Series_Funnel.moc"
