// The cursor tool's page.
#include "JovCursorEdit.h"

#include <QCheckBox>
#include <QComboBox>

#include "JovTools.h"

// Builds the cursor tool's page on top of the series page and writes style, snapping and mouse
// following to the tool as the user changes them. FormShow loads the controls and links the pen
// button. Snapping depends on the series, so SnapRule runs both after loading and after each
// series change.
TCursorToolEditor::TCursorToolEditor(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("CursorToolEditor"));
  // The index is cast to TCursorToolStyle and back, so the order of the entries matters:
  // "Vertical" is sent as TCursorToolStyle(1).
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Both")}, this);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("S&tyle:"), CBStyle, this);
  CBSnap = NewCheckBox(QStringLiteral("CBSnap"), QStringLiteral("S&nap"), this);
  CBFollow = NewCheckBox(QStringLiteral("CBFollow"), QStringLiteral("&Follow mouse"), this);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Pen..."), this);
  AddRow(LStyle, CBStyle);
  AddRow(CBSnap);
  AddRow(CBFollow);
  AddRow(BPen);
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            const int I = CBStyle->currentIndex();
            if (TCursorTool* c = Cursor()) c->SetStyle(TCursorToolStyle(I));
          }));
  connect(CBSnap, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TCursorTool* c = Cursor()) c->SetSnap(CBSnap->isChecked());
          }));
  connect(CBFollow, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TCursorTool* c = Cursor()) c->SetFollowMouse(CBFollow->isChecked());
          }));
}

TCursorTool* TCursorToolEditor::Cursor() const { return qobject_cast<TCursorTool*>(Tool()); }

void TCursorToolEditor::FormShow(TObject* Sender) {
  TSeriesToolEditor::FormShow(Sender);
  TCursorTool* c = Cursor();
  if (!c) return;
  CBStyle->setCurrentIndex(int(c->Style()));
  CBSnap->setChecked(c->Snap());
  CBFollow->setChecked(c->FollowMouse());
  BPen->LinkPen(c->Pen());
  SnapRule();
}

// SnapRule reads the series from the tool, not from the combo box, so it runs after the inherited
// handler.
void TCursorToolEditor::CBSeriesChange() {
  TSeriesToolEditor::CBSeriesChange();
  SnapRule();
}

// Without a tool or a series the box is greyed, but its check mark and the tool's Snap stay as
// they were.
void TCursorToolEditor::SnapRule() { CBSnap->setEnabled(Cursor() && Cursor()->Series()); }

void InitializeJovCursorEdit() { RegisterClass(&TCursorToolEditor::staticMetaObject); }
