// The title click page: a click on the title, the foot or their second lines tells the
// clicked text in the control strip; the hand cursor shows over them.
#include <QLabel>

#include "Base.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

// Shows the text of a clicked title or foot in the control strip, over a pie chart with all four
// kinds of title. The constructor sets the texts and fonts and connects the chart's events, and
// FormCreate fills the pie. Clicks and mouse moves take separate paths: the click handler receives
// the title from the chart, while the move handler does its own hit test to choose the cursor.
class TTitleClickEvent : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTitleClickEvent(TComponent* AOwner);

  TPieSeries* Series1;
  // Panel1's caption.
  QLabel* PanelCaption;

  void FormCreate(TObject* Sender);
  void Chart1ClickTitle(TCustomChart* Sender, TChartTitle* ATitle, TMouseButton Button, TShiftState Shift, int X,
                        int Y);
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
};

TTitleClickEvent::TTitleClickEvent(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart's OnClickTitle event tells which title, foot, sub-title or sub-foot was"),
      QStringLiteral("clicked. Click any of them: its text shows above the chart."),
      QStringLiteral("Example:  Chart1->OnClickTitle = [](auto, TChartTitle* ATitle, auto...) { ... };"),
  });
  SetPieView(Chart1);
  Chart1->Title()->Text()->SetText(QStringLiteral("This is the Title"));
  Chart1->Foot()->Text()->SetText(QStringLiteral("This is the foot"));
  TChartTitle* sub = Chart1->SubTitle();
  sub->Text()->SetText(QStringLiteral("This is the subtitle"));
  sub->Font()->SetColor(clGreen);
  sub->Font()->SetStyle(fsItalic);
  sub->Font()->SetName(QStringLiteral("Courier New"));
  sub->Font()->SetHeight(-13);
  TChartTitle* subFoot = Chart1->SubFoot();
  subFoot->Text()->SetText(QStringLiteral("This is the subfoot"));
  subFoot->Font()->SetColor(TColor(8421440));
  subFoot->Font()->SetStyle(fsBold);
  subFoot->Font()->SetHeight(-13);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);

  // This hint stays until the first click on a title replaces it.
  PanelCaption = AddLabel(QStringLiteral("PanelCaption"), QStringLiteral("Click a title or a foot"));
  // The label takes the free width of the strip, so that the centred text has room to be centred
  // in.
  PanelCaption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  PanelCaption->setAlignment(Qt::AlignCenter);

  Chart1->OnClickTitle = [this](TCustomChart* Sender, TChartTitle* ATitle, TMouseButton Button, TShiftState Shift,
                                int X, int Y) { Chart1ClickTitle(Sender, ATitle, Button, Shift, X, Y); };
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TTitleClickEvent::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

// One handler serves all four titles, because ATitle is the one clicked and its own text is read.
// Trimming removes spaces and line breaks at both ends, which would shift the centred caption.
void TTitleClickEvent::Chart1ClickTitle(TCustomChart* Sender, TChartTitle* ATitle, TMouseButton Button,
                                        TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Button)
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  PanelCaption->setText(ATitle->Text()->Text().trimmed());
}

// Runs on mouse moves over the chart and works out the cursor afresh from the position, so no
// earlier state has to be remembered.
void TTitleClickEvent::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  const TChartHitKind kind = Chart1->GetHitInfo(TPoint(X, Y)).Kind;
  // These four kinds are the parts the page invites the user to click. The pie, its marks and the
  // empty area give the default cursor.
  const bool onTitle = kind == hkTitle || kind == hkFoot || kind == hkSubTitle || kind == hkSubFoot;
  const TCursor cursor = onTitle ? crHandPoint : crDefault;
  // Both cursors get the same value, so the chart's original cursor does not disagree with the one
  // now showing. Off the titles this sets both back to the default.
  Chart1->SetCursor(cursor);
  Chart1->SetOriginalCursor(cursor);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Title_ClickEvent, Pages::TTitleClickEvent)

#include "Title_ClickEvent.moc"
