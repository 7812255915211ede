// The bubble series' editor.
#include "JovBubbleEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "JovSeriesEditHelp.h"

// Extends the pointer editor with a transparency box that writes to the bubble series at once.
// FormShow runs the inherited loading first and then loads its own value, with FBubbleShowing
// holding back the write until that is done.
TBubbleSeriesEditor::TBubbleSeriesEditor(TComponent* AOwner) : TSeriesPointerEditor(AOwner) {
  setObjectName(QStringLiteral("BubbleSeriesEditor"));
  SetCaption(QStringLiteral("Bubble"));
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  UDTransp = NewTransparencyUpDown(GroupBox2, QStringLiteral("UDTransp"), QStringLiteral("ETransp"), LTransp);
  ETransp = UDTransp->Edit();
  auto* row = new QHBoxLayout(GroupBox2);
  row->addWidget(LTransp);
  row->addWidget(UDTransp);
  row->addStretch();
  // Under the pointer's own controls, above the closing stretch.
  if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertWidget(main->count() - 1, GroupBox2);
  connect(UDTransp, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            if (FBubbleShowing && FBubble) FBubble->SetTransparency(UDTransp->value());
          }));
  // FormShow is not virtual, so the event has to be pointed at this class's version, which calls
  // the inherited one itself.
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TBubbleSeriesEditor::FormShow(TObject* Sender) {
  FBubbleShowing = false;
  TSeriesPointerEditor::FormShow(Sender);
  FBubble = qobject_cast<TBubbleSeries*>(FormTag(this));
  // For a series of another class the transparency handler stays inactive, because FBubbleShowing
  // is still false.
  if (!FBubble) return;
  UDTransp->setValue(FBubble->Transparency());
  // Bubbles are their pointers: hiding them would hide the series.
  CBDrawPoint->hide();
  FBubbleShowing = true;
}

void InitializeJovBubbleEdit() { RegisterClass(&TBubbleSeriesEditor::staticMetaObject); }

void FinalizeJovBubbleEdit() { UnRegisterClass(&TBubbleSeriesEditor::staticMetaObject); }
