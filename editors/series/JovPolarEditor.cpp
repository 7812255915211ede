// The polar family's editor.
#include "JovPolarEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiFont.h"
#include "JovEdiPoin.h"
#include "JovSeriesEditHelp.h"
#include "JovProcs.h"

// Edits the circle, labels, increments and colours of a polar series. FormShow binds the series
// from the form's tag, copies its values into the controls, links the pen and colour buttons to it
// and sets FShowing last. The check boxes and number edits write through Apply, which does nothing
// until that flag is set, so filling the form never changes the series. The font, brush and pen
// buttons work on the series directly and need only FSeries. Embedded in another widget, the form
// also adds the point and "Circled" tabs on its first show.
TPolarSeriesEditor::TPolarSeriesEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("PolarSeriesEditor"));
  SetCaption(QStringLiteral("Polar"));
  CBClose = NewCheckBox(QStringLiteral("CBClose"), QStringLiteral("C&lose Circle"), this);
  UDAngleInc = new TJovUpDown(this, QStringLiteral("UDAngleInc"), QStringLiteral("SEAngleInc"), 0, 360);
  SEAngleInc = UDAngleInc->Edit();
  LAngleInc = NewBuddyLabel(QStringLiteral("LAngleInc"), QStringLiteral("Angle &Increment:"), UDAngleInc, this);
  UDRadiusInc = new TJovUpDown(this, QStringLiteral("UDRadiusInc"), QStringLiteral("SERadiusInc"), 0, 32767);
  SERadiusInc = UDRadiusInc->Edit();
  LRadiusInc = NewBuddyLabel(QStringLiteral("LRadiusInc"), QStringLiteral("Radius Increment:"), UDRadiusInc, this);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Pen..."), this);
  BCircle = NewPenButton(QStringLiteral("BCircle"), QStringLiteral("&Circle..."), this);
  BBrush = NewButton(QStringLiteral("BBrush"), QStringLiteral("Pattern..."), this);
  GBLabels = new QGroupBox(QStringLiteral("Labels:"), this);
  GBLabels->setObjectName(QStringLiteral("GBLabels"));
  BFont = NewButton(QStringLiteral("BFont"), QStringLiteral("&Font..."), GBLabels);
  CBLabels = NewCheckBox(QStringLiteral("CBLabels"), QStringLiteral("&Visible"), GBLabels);
  CBRotated = NewCheckBox(QStringLiteral("CBRotated"), QStringLiteral("R&otated"), GBLabels);
  CBClockWise = NewCheckBox(QStringLiteral("CBClockWise"), QStringLiteral("ClockWise"), GBLabels);
  CBInside = NewCheckBox(QStringLiteral("CBInside"), QStringLiteral("I&nside"), GBLabels);
  // LTransp is passed in to receive the label made along with the edit, so this call has to come
  // before the layout code that places LTransp.
  UDTransp = NewTransparencyUpDown(this, QStringLiteral("UDTransp"), QStringLiteral("ETransp"), LTransp);
  ETransp = UDTransp->Edit();
  BColor = NewColorButton(QStringLiteral("BColor"), QStringLiteral("Color..."), this);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color Each"), this);

  FLabelsGrid = new QGridLayout(GBLabels);
  FLabelsGrid->addWidget(CBLabels, 0, 0);
  FLabelsGrid->addWidget(BFont, 0, 1);
  FLabelsGrid->addWidget(CBRotated, 1, 0);
  FLabelsGrid->addWidget(CBClockWise, 1, 1);
  FLabelsGrid->addWidget(CBInside, 2, 0);
  FGrid = new QGridLayout(this);
  FGrid->addWidget(CBClose, 0, 0, 1, 2);
  FGrid->addWidget(LAngleInc, 1, 0);
  FGrid->addWidget(UDAngleInc, 1, 1);
  FGrid->addWidget(LRadiusInc, 2, 0);
  FGrid->addWidget(UDRadiusInc, 2, 1);
  FGrid->addWidget(LTransp, 3, 0);
  FGrid->addWidget(UDTransp, 3, 1);
  FGrid->addWidget(CBColorEach, 4, 0);
  FGrid->addWidget(BColor, 4, 1);
  FGrid->addWidget(BPen, 0, 2);
  FGrid->addWidget(BCircle, 1, 2);
  FGrid->addWidget(BBrush, 2, 2);
  FGrid->addWidget(GBLabels, 0, 3, 5, 1);
  FGrid->setColumnStretch(4, 1);
  FGrid->setRowStretch(6, 1);

  // Connects a check box to one boolean setter of the series. Box and Set are captured by value
  // because the handler outlives this local lambda.
  auto bindCheck = [this](QCheckBox* Box, void (TCustomPolarSeries::*Set)(bool)) {
    connect(Box, &QCheckBox::toggled, this, GuardedSlot(this, [this, Box, Set] {
              const bool On = Box->isChecked();
              Apply([On, Set](TCustomPolarSeries* S) { (S->*Set)(On); });
            }));
  };
  bindCheck(CBClose, &TCustomPolarSeries::SetCloseCircle);
  bindCheck(CBRotated, &TCustomPolarSeries::SetCircleLabelsRotated);
  bindCheck(CBClockWise, &TCustomPolarSeries::SetClockWiseLabels);
  bindCheck(CBInside, &TCustomPolarSeries::SetCircleLabelsInside);
  bindCheck(CBLabels, &TCustomPolarSeries::SetCircleLabels);
  // A second handler on the same box, run after the one that writes to the series. It does not go
  // through Apply, so the dependent controls follow the box even while the form is being filled.
  connect(CBLabels, &QCheckBox::toggled, this, [this] { SetControlsEnabledRule(); });
  connect(CBColorEach, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBColorEach->isChecked();
            Apply([On](TCustomPolarSeries* S) { S->SetColorEachPoint(On); });
          }));
  connect(UDAngleInc, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDAngleInc->value();
            Apply([V](TCustomPolarSeries* S) { S->SetAngleIncrement(V); });
          }));
  connect(UDRadiusInc, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDRadiusInc->value();
            Apply([V](TCustomPolarSeries* S) { S->SetRadiusIncrement(V); });
          }));
  connect(UDTransp, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDTransp->value();
            Apply([V](TCustomPolarSeries* S) { S->SetTransparency(V); });
          }));
  connect(BBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->Brush());
          }));
  connect(BFont, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ChooseFont(Self(), FSeries->CircleLabelsFont());
          }));
  // The pen button has run its dialog: the series follows its colour.
  connect(BPen, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FSeries) return;
            // The series colour changes here without the colour button being used, so the button,
            // which is linked to SeriesColor, has to be redrawn to show it.
            FSeries->SetSeriesColor(FSeries->Pen()->Color());
            BColor->update();
          }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TPolarSeriesEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SetAlign(alClient);
}

// The common gate for the controls' edits: it drops them while FormShow is filling the form, when
// no series is bound, and after the series has been destroyed, which turns the QPointer null.
void TPolarSeriesEditor::Apply(const std::function<void(TCustomPolarSeries*)>& Edit) {
  if (FShowing && FSeries) Edit(FSeries.data());
}

// Called from FormShow as well as on a toggle, since setting the box to the state it already has
// sends no signal.
void TPolarSeriesEditor::SetControlsEnabledRule() {
  SetControlsEnabled(CBLabels->isChecked(), QList<QWidget*>{CBRotated, CBClockWise, BFont});
}

// Clears FShowing first, because a repeated show may bind another series while the controls still
// hold the old one's values. If the tag is no polar series, the flag stays off and later edits are
// ignored.
void TPolarSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  FSeries = qobject_cast<TCustomPolarSeries*>(FormTag(this));
  TCustomPolarSeries* S = FSeries.data();
  if (!S) return;
  CBClose->setChecked(S->CloseCircle());
  CBClockWise->setChecked(S->ClockWiseLabels());
  CBLabels->setChecked(S->CircleLabels());
  CBRotated->setChecked(S->CircleLabelsRotated());
  CBInside->setChecked(S->CircleLabelsInside());
  CBColorEach->setChecked(S->ColorEachPoint());
  // The edit holds whole numbers, so an increment of 22.5 is shown as 23. The series keeps 22.5
  // until the user changes the edit, because FShowing is still off here.
  UDAngleInc->setValue(int(std::lround(S->AngleIncrement())));
  // Clamping before rounding keeps the number within the edit's range and the conversion to int in
  // bounds: a radius increment of 100000 is shown as 32767, while the series keeps its own value.
  UDRadiusInc->setValue(int(std::lround(std::clamp(S->RadiusIncrement(), 0.0, 32767.0))));
  BCircle->LinkPen(S->CirclePen());
  BPen->LinkPen(S->Pen());
  UDTransp->setValue(S->Transparency());
  BColor->LinkProperty(S, QStringLiteral("SeriesColor"));
  SetControlsEnabledRule();
  // The radar and the 2D members spread or fix their spokes themselves.
  ShowControls(S->inherits("TPolarSeries"), {LAngleInc, UDAngleInc});
  // The tabs are added only when the form sits inside another widget, and only while neither
  // exists, so showing the page again does not add them twice.
  if (parentWidget() && !FCircled && !FPointer) {
    // Both go in at index 1: the point tab first leaves "Circled" at 1.
    FPointer = AddPointerEditorTab(this, S, MsgGalleryPoint);
    FCircled = InsertSeriesEditorTabByName(this, QStringLiteral("TCircledSeriesEditor"), 1, MsgCircled, S);
  }
  ApplyTranslationHook(this);
  // Set last, once the controls match the series; from here on a change counts as the user's.
  FShowing = true;
}

// Makes the page's class known to the registry by its meta-object; FinalizeJovPolarEditor is the
// matching removal.
void InitializeJovPolarEditor() { RegisterClass(&TPolarSeriesEditor::staticMetaObject); }

void FinalizeJovPolarEditor() { UnRegisterClass(&TPolarSeriesEditor::staticMetaObject); }
