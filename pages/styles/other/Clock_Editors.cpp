// The editor dialogs page: a clock series and a line point series, each opened in its own
// editor dialog.
#include <QHideEvent>
#include <QPushButton>
#include <QShowEvent>

#include "Base.h"
#include "EditChar.h"
#include "ExtCtrls.h"
#include "JovRose.h"
#include "MyPoint.h"
#include "RightPanel.h"

namespace Pages {

// Shows a ticking clock beside a line point series and opens the series editor for either one. The
// constructor puts the clock in the page's chart and builds a second chart in a panel on the
// right, and FormCreate, run through OnCreate, gives the point series its sample data. The clock's
// timer follows the page's visibility: it is off after construction, on from the show event and
// off again from the hide event.
class TClockEdi : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TClockEdi(TComponent* AOwner);

  TClockSeries* Series1;
  TChart* Chart2;
  TMyPointSeries* Series2;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();

 protected:
  // The clock ticks only while the page is on screen.
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
};

TClockEdi::TClockEdi(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The clock and the line point series have editor dialogs of their own, opened from the"),
      QStringLiteral("chart editor or directly on the series."),
      QStringLiteral("Example:  ShowSeriesEditor(this, Series1);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Clock Series"));
  Chart1->Axes()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->BottomAxis()->SetIncrement(30);
  Series1 = AddSeries<TClockSeries>(QStringLiteral("Series1"));
  Series1->Brush()->SetColor(clWhite);
  Series1->SetShowInLegend(false);
  // Nothing ticks before the page is on screen: the search creates pages unshown.
  Series1->Timer()->SetEnabled(false);

  // The new panel gets 45 percent of the row's width and Chart1 keeps the other 55.
  QWidget* right = AddRightPanel(this, QStringLiteral("Panel2"), 45);
  Chart2 = AddPanelChart(this, right, QStringLiteral("Chart2"));
  Chart2->Title()->Text()->SetText(QStringLiteral("Line-Point Series"));
  Chart2->Legend()->SetVisible(false);
  // Built by hand instead of through AddSeries, because it has to go into Chart2 and so needs its
  // parent chart set explicitly.
  Series2 = new TMyPointSeries(Self());
  Series2->SetName(QStringLiteral("Series2"));
  Series2->SetParentChart(Chart2);
  Series2->SetClickableLine(false);
  Series2->Pointer()->SetDraw3D(false);
  Series2->Pointer()->SetStyle(psDiamond);
  Series2->Pointer()->SetHorizSize(7);
  Series2->Pointer()->SetVertSize(7);
  Series2->LinesPen()->SetColor(clLime);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("Edit &Clock..."));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("Edit &LinePoint..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Only the point series is filled, since the clock shows the time and needs no sample values.
void TClockEdi::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series2->FillSampleValues(6);
}

void TClockEdi::Button1Click() { ShowSeriesEditor(Self(), Series1); }

void TClockEdi::Button2Click() { ShowSeriesEditor(Self(), Series2); }

void TClockEdi::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  // Runs on every show, so a page that was hidden and comes back starts ticking again.
  Series1->Timer()->SetEnabled(true);
}

void TClockEdi::hideEvent(QHideEvent* Event) {
  // Stops the timer before the base class handles the event, the reverse of the order in
  // showEvent.
  Series1->Timer()->SetEnabled(false);
  TBaseForm::hideEvent(Event);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Clock_Editors, Pages::TClockEdi)

#include "Clock_Editors.moc"
