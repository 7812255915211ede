// The draw-line tool's page.
#include "JovDrawLineEditor.h"

#include <QCheckBox>
#include <QComboBox>

#include "JovTools.h"

// Builds the draw-line tool's page on top of the series page. User changes go to the tool at once,
// through a fresh DrawLine lookup in each slot, while FormShow carries the values the other way
// and links the pen button.
TDrawLineEdit::TDrawLineEdit(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("DrawLineEdit"));
  // In the order of TMouseButton.
  CBButton = NewComboFlat(QStringLiteral("CBButton"),
                          {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Middle")}, this);
  LButton = NewBuddyLabel(QStringLiteral("LButton"), QStringLiteral("&Mouse button:"), CBButton, this);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Pen..."), this);
  CBEnableDraw = NewCheckBox(QStringLiteral("CBEnableDraw"), QStringLiteral("&Enable drawing"), this);
  CBEnableSelect = NewCheckBox(QStringLiteral("CBEnableSelect"), QStringLiteral("E&nable Select"), this);
  AddRow(LButton, CBButton);
  AddRow(BPen);
  AddRow(CBEnableDraw);
  AddRow(CBEnableSelect);
  // activated reports the user's choice only, so filling the page does not write to the tool. The
  // index is cast as it stands: "Right", the second entry, gives TMouseButton(1).
  connect(CBButton, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            if (TDrawLineTool* d = DrawLine()) d->SetButton(TMouseButton(CBButton->currentIndex()));
          }));
  connect(CBEnableDraw, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TDrawLineTool* d = DrawLine()) d->SetEnableDraw(CBEnableDraw->isChecked());
          }));
  connect(CBEnableSelect, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TDrawLineTool* d = DrawLine()) d->SetEnableSelect(CBEnableSelect->isChecked());
          }));
}

// The cast gives null for a tool of another class as well as for none.
TDrawLineTool* TDrawLineEdit::DrawLine() const { return qobject_cast<TDrawLineTool*>(Tool()); }

void TDrawLineEdit::FormShow(TObject* Sender) {
  TSeriesToolEditor::FormShow(Sender);
  TDrawLineTool* d = DrawLine();
  if (!d) return;
  CBButton->setCurrentIndex(int(d->Button()));
  // The pen belongs to one tool, so the button is linked on showing, when the tool is known.
  BPen->LinkPen(d->Pen());
  CBEnableDraw->setChecked(d->EnableDraw());
  CBEnableSelect->setChecked(d->EnableSelect());
}

void InitializeJovDrawLineEditor() { RegisterClass(&TDrawLineEdit::staticMetaObject); }
