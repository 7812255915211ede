// The clock series' editor.
#include "JovClockEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>

#include "JovRose.h"

// Turns the polar series editor into the clock's: the constructor puts a Roman box and four pen
// buttons into the inherited layouts and hides the inherited controls that do not apply. FormShow
// must let the base class take the series first, because Series() is cast to a clock afterwards.
// If that cast fails, the added controls stay unfilled and the Roman box writes nothing.
TClockEditor::TClockEditor(TComponent* AOwner) : TPolarSeriesEditor(AOwner) {
  setObjectName(QStringLiteral("ClockEditor"));
  SetCaption(QStringLiteral("Clock"));
  CBRoman = NewCheckBox(QStringLiteral("CBRoman"), QStringLiteral("&Roman"), GBLabels);
  FLabelsGrid->addWidget(CBRoman, 2, 1);
  BHours = NewPenButton(QStringLiteral("BHours"), QStringLiteral("&Hours..."), this);
  BMinutes = NewPenButton(QStringLiteral("BMinutes"), QStringLiteral("&Minutes..."), this);
  BSeconds = NewPenButton(QStringLiteral("BSeconds"), QStringLiteral("&Seconds..."), this);
  BRadius = NewPenButton(QStringLiteral("BRadius"), QStringLiteral("R&adius..."), this);
  FGrid->addWidget(BHours, 3, 2);
  FGrid->addWidget(BMinutes, 4, 2);
  FGrid->addWidget(BSeconds, 5, 2);
  FGrid->addWidget(BRadius, 5, 3);
  // The clock sets these itself.
  ShowControls(false, {LAngleInc, UDAngleInc, LRadiusInc, UDRadiusInc, CBClose, BPen, CBClockWise, CBColorEach});
  connect(CBRoman, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            auto* S = qobject_cast<TClockSeries*>(Series());
            if (FShowing && S) S->SetStyle(CBRoman->isChecked() ? cssRoman : cssDecimal);
          }));
}

void TClockEditor::FormShow(TObject* Sender) {
  TPolarSeriesEditor::FormShow(Sender);
  auto* S = qobject_cast<TClockSeries*>(Series());
  if (!S) return;
  // Off while the box is filled, so its handler does not write the style back to the series.
  FShowing = false;
  CBRoman->setChecked(S->Style() == cssRoman);
  BHours->LinkPen(S->PenHours());
  BMinutes->LinkPen(S->PenMinutes());
  BSeconds->LinkPen(S->PenSeconds());
  // The spokes are the grid lines of the horizontal axis; without that axis the button is not
  // linked.
  if (TChartAxis* angleAxis = S->GetHorizAxis()) BRadius->LinkPen(angleAxis->Grid());
  ShowControls(false, {LAngleInc, UDAngleInc, LRadiusInc, UDRadiusInc, CBClose, BPen, CBClockWise});
  FShowing = true;
}

void InitializeJovClockEditor() { RegisterClass(&TClockEditor::staticMetaObject); }

void FinalizeJovClockEditor() { UnRegisterClass(&TClockEditor::staticMetaObject); }
