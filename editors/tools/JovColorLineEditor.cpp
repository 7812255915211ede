// The colour line tool's page.
#include "JovColorLineEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "JovTools.h"
#include "SysUtils.h"

// Builds a two-tab page for a colour line tool and passes each user change straight to it.
// FormShow loads the controls from the tool, and the slots write back through Line, which they
// call anew each time. Style and value are tied together: the value field is enabled only while
// the style is clCustom, and both FormShow and the style slot have to apply that rule.
TColorLineToolEditor::TColorLineToolEditor(TComponent* AOwner) : TAxisToolEditor(AOwner) {
  setObjectName(QStringLiteral("ColorLineToolEditor"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabValue = AddTabSheet(PageControl1, QStringLiteral("TabValue"), QStringLiteral("Value"));
  TabOptions = AddTabSheet(PageControl1, QStringLiteral("TabOptions"), QStringLiteral("Options"));
  EValue = new QLineEdit(TabValue);
  EValue->setObjectName(QStringLiteral("EValue"));
  LValue = NewBuddyLabel(QStringLiteral("LValue"), QStringLiteral("&Value: "), EValue, TabValue);
  // The entry's index is cast to TColorLineStyle in the slot and back in FormShow, so the entries
  // must keep the order of that type. Choosing "Axis Center" sends TColorLineStyle(2).
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("Custom"), QStringLiteral("Axis Maximum"), QStringLiteral("Axis Center"),
                          QStringLiteral("Axis Minimum")},
                         TabValue);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("&Style:"), CBStyle, TabValue);
  auto* value = new QGridLayout(TabValue);
  value->addWidget(LStyle, 0, 0);
  value->addWidget(CBStyle, 0, 1);
  value->addWidget(LValue, 1, 0);
  value->addWidget(EValue, 1, 1);
  // The empty row and column take the spare room, which keeps the fields together at the top left.
  value->setRowStretch(2, 1);
  value->setColumnStretch(2, 1);
  CBAllowDrag = NewCheckBox(QStringLiteral("CBAllowDrag"), QStringLiteral("Allow &Drag"), TabOptions);
  CBDragRepaint = NewCheckBox(QStringLiteral("CBDragRepaint"), QStringLiteral("Drag &Repaint"), TabOptions);
  CBNoLimitDrag = NewCheckBox(QStringLiteral("CBNoLimitDrag"), QStringLiteral("No &Limit Drag"), TabOptions);
  CBDrawBehind = NewCheckBox(QStringLiteral("CBDrawBehind"), QStringLiteral("Dra&w Behind"), TabOptions);
  CBDraw3D = NewCheckBox(QStringLiteral("CBDraw3D"), QStringLiteral("Draw &3D"), TabOptions);
  auto* options = new QGridLayout(TabOptions);
  options->addWidget(CBAllowDrag, 0, 0);
  options->addWidget(CBDragRepaint, 1, 0);
  options->addWidget(CBNoLimitDrag, 2, 0);
  options->addWidget(CBDrawBehind, 0, 1);
  options->addWidget(CBDraw3D, 1, 1);
  options->setRowStretch(3, 1);
  options->setColumnStretch(2, 1);
  AddRow(PageControl1);
  PageControl1->setCurrentWidget(TabValue);

  // One helper serves the five check boxes, each with its own setter. Box and Setter are captured
  // by value because the slot outlives this constructor. clicked does not fire for setChecked, so
  // no Filling check is needed.
  auto check = [this](QCheckBox* Box, void (TColorLineTool::*Setter)(bool)) {
    connect(Box, &QCheckBox::clicked, this, GuardedSlot(Self(), [this, Box, Setter] {
              if (TColorLineTool* l = Line()) (l->*Setter)(Box->isChecked());
            }));
  };
  check(CBAllowDrag, &TColorLineTool::SetAllowDrag);
  check(CBDragRepaint, &TColorLineTool::SetDragRepaint);
  check(CBNoLimitDrag, &TColorLineTool::SetNoLimitDrag);
  check(CBDrawBehind, &TColorLineTool::SetDrawBehind);
  check(CBDraw3D, &TColorLineTool::SetDraw3D);
  // Text that does not parse, such as a lone "-", falls back to the tool's present value and so
  // changes nothing.
  connect(EValue, &QLineEdit::textEdited, this, GuardedSlot(Self(), [this] {
            TColorLineTool* l = Line();
            if (l && !Filling()) l->SetValue(StrToFloatDef(EValue->text(), l->Value()));
          }));
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            const int I = CBStyle->currentIndex();
            TColorLineTool* l = Line();
            if (!l || Filling()) return;
            l->SetStyle(TColorLineStyle(I));
            // The style is read back from the tool, so the field follows what the tool now holds
            // and not merely the chosen entry.
            EValue->setEnabled(l->Style() == clCustom);
          }));
}

// Null for a missing tool and for one of another class, so callers test the result.
TColorLineTool* TColorLineToolEditor::Line() const { return qobject_cast<TColorLineTool*>(Tool()); }

void TColorLineToolEditor::FormShow(TObject* Sender) {
  TAxisToolEditor::FormShow(Sender);
  TColorLineTool* l = Line();
  if (!l) return;
  EValue->setText(FloatToStr(l->Value()));
  // setCurrentIndex does not emit activated, so the style slot will not run here and the field's
  // state must be set by hand.
  EValue->setEnabled(l->Style() == clCustom);
  CBStyle->setCurrentIndex(int(l->Style()));
  CBAllowDrag->setChecked(l->AllowDrag());
  CBDragRepaint->setChecked(l->DragRepaint());
  CBNoLimitDrag->setChecked(l->NoLimitDrag());
  CBDrawBehind->setChecked(l->DrawBehind());
  CBDraw3D->setChecked(l->Draw3D());
}

void InitializeJovColorLineEditor() { RegisterClass(&TColorLineToolEditor::staticMetaObject); }
