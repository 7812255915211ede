// The arrow series' editor.
#include "JovArrowEdi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovSeriesEditHelp.h"

// Edits an arrow series in place, without an apply step: each control writes to the series as soon
// as the user changes it. The constructor builds and connects the controls while there is no
// series yet; FormShow then takes the series from the form's tag and loads its values. FShowing
// separates the two directions, staying false while values are loaded so that the handlers do not
// write them back.
TArrowSeriesEditor::TArrowSeriesEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("ArrowSeriesEditor"));
  SetCaption(QStringLiteral("Arrow"));
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Border..."), this);
  BBrush = NewButton(QStringLiteral("BBrush"), QStringLiteral("&Pattern..."), this);
  UDWidth = new TJovUpDown(this, QStringLiteral("UDWidth"), QStringLiteral("SEWidth"), 1, 32767);
  SEWidth = UDWidth->Edit();
  LWidth = NewBuddyLabel(QStringLiteral("LWidth"), QStringLiteral("&Width:"), UDWidth, this);
  UDHeight = new TJovUpDown(this, QStringLiteral("UDHeight"), QStringLiteral("SEHeight"), 1, 32767);
  SEHeight = UDHeight->Edit();
  LHeight = NewBuddyLabel(QStringLiteral("LHeight"), QStringLiteral("&Height:"), UDHeight, this);
  GroupBox1 = NewColorEachGroup(this, CBColorEach, BColor);
  auto* grid = new QGridLayout(this);
  grid->addWidget(BPen, 0, 0);
  grid->addWidget(BBrush, 1, 0);
  grid->addWidget(LWidth, 0, 1);
  grid->addWidget(UDWidth, 0, 2);
  grid->addWidget(LHeight, 1, 1);
  grid->addWidget(UDHeight, 1, 2);
  grid->addWidget(GroupBox1, 2, 0, 1, 3);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(3, 1);
  connect(UDWidth, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetArrowWidth(UDWidth->value());
          }));
  connect(UDHeight, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetArrowHeight(UDHeight->value());
          }));
  connect(CBColorEach, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (!FShowing || !FSeries) return;
            // The state is read back from the series for the next steps, so the colour button
            // follows what the series holds rather than the box.
            FSeries->SetColorEachPoint(CBColorEach->isChecked());
            BColor->setEnabled(!FSeries->ColorEachPoint());
            // Each arrow then takes its point's colour.
            if (FSeries->ColorEachPoint()) FSeries->Pointer()->Brush()->SetColor(clDefault);
          }));
  connect(BBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            // Needs no FShowing test, since loading the values does not click the button.
            if (FSeries) ShowBrushEditor(Self(), FSeries->Pointer()->Brush());
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TArrowSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  // A missing tag or one of another class gives null. FShowing then stays false and the size and
  // colour handlers do nothing.
  FSeries = qobject_cast<TArrowSeries*>(FormTag(this));
  if (!FSeries) return;
  // With FShowing already true, ticking the box here would run its handler and reset the brush
  // colour to clDefault.
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  BColor->setEnabled(!FSeries->ColorEachPoint());
  // The spin box limits what it shows to 1 to 32767: a width of 40000 appears as 32767, but the
  // series keeps 40000 until the user edits the box.
  UDWidth->setValue(FSeries->ArrowWidth());
  UDHeight->setValue(FSeries->ArrowHeight());
  BPen->LinkPen(FSeries->Pointer()->Pen());
  BColor->LinkProperty(FSeries, QStringLiteral("SeriesColor"));
  ApplyTranslationHook(this);
  // Must stay last, after all values are loaded.
  FShowing = true;
}

void InitializeJovArrowEdi() { RegisterClass(&TArrowSeriesEditor::staticMetaObject); }

void FinalizeJovArrowEdi() { UnRegisterClass(&TArrowSeriesEditor::staticMetaObject); }
