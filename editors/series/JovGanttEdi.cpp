// The Gantt series' editor.
#include "JovGanttEdi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "JovConst.h"
#include "JovSeriesEditHelp.h"
#include "JovEdiPoin.h"

// Shows a Gantt series in a small form and writes each change straight back to it. The constructor
// only builds and wires the controls; FormShow then takes the series from the form's tag, fills
// the controls and links the pen and colour buttons. FShowing is false during that filling, so the
// value handlers ignore the signals it raises.
TGanttSeriesEditor::TGanttSeriesEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("GanttSeriesEditor"));
  SetCaption(QStringLiteral("Gantt"));
  UDPointVertSize = new TJovUpDown(this, QStringLiteral("UDPointVertSize"), QStringLiteral("SEPointVertSize"), 1, 1000);
  SEPointVertSize = UDPointVertSize->Edit();
  LHeight = NewBuddyLabel(QStringLiteral("LHeight"), QStringLiteral("&Height:"), UDPointVertSize, this);
  BConnLines = NewPenButton(QStringLiteral("BConnLines"), QStringLiteral("Co&nnecting Lines..."), this);
  GroupBox1 = NewColorEachGroup(this, CBColorEach, BColor);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LHeight, 0, 0);
  grid->addWidget(UDPointVertSize, 0, 1);
  grid->addWidget(BConnLines, 1, 0, 1, 2);
  grid->addWidget(GroupBox1, 2, 0, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(3, 1);
  connect(UDPointVertSize, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->Pointer()->SetVertSize(UDPointVertSize->value());
          }));
  connect(CBColorEach, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (!FShowing || !FSeries) return;
            FSeries->SetColorEachPoint(CBColorEach->isChecked());
            // Read back from the series, so the single colour can be picked only while the points
            // don't each have their own.
            BColor->setEnabled(!FSeries->ColorEachPoint());
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TGanttSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  // A tag of another type gives null here, and FShowing stays false, so the handlers do nothing.
  FSeries = qobject_cast<TGanttSeries*>(FormTag(this));
  if (!FSeries) return;
  UDPointVertSize->setValue(FSeries->Pointer()->VertSize());
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  BConnLines->LinkPen(FSeries->ConnectingPen());
  BColor->LinkProperty(FSeries, QStringLiteral("SeriesColor"));
  BColor->setEnabled(!FSeries->ColorEachPoint());
  // The pointer tab is added once, and only when the form sits inside a parent. FPointer keeps
  // later shows from adding a second one.
  if (parentWidget() && !FPointer) {
    FPointer = AddPointerEditorTab(this, FSeries, MsgGalleryGantt);
    // The bars' size comes from their dates and the height above.
    if (auto* p = qobject_cast<TSeriesPointerEditor*>(FPointer.data())) p->HideSizeControls();
  }
  ApplyTranslationHook(this);
  FShowing = true;
}

void InitializeJovGanttEdi() { RegisterClass(&TGanttSeriesEditor::staticMetaObject); }

void FinalizeJovGanttEdi() { UnRegisterClass(&TGanttSeriesEditor::staticMetaObject); }
