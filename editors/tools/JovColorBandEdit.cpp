// The colour band tool's page.
#include "JovColorBandEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovEdiGrad.h"
#include "JovTools.h"
#include "SysUtils.h"

// Builds the page for a colour band tool and writes each edit to the tool as it happens, with no
// apply step. The constructor reads no tool: it only creates the controls and connects them, and
// FormShow later loads the tool's values. Each slot asks Band for the tool again when it runs and
// does nothing without one, so the page may exist before it has a tool.
TColorBandToolEditor::TColorBandToolEditor(TComponent* AOwner) : TAxisToolEditor(AOwner) {
  setObjectName(QStringLiteral("ColorBandToolEditor"));
  EStart = new QLineEdit(this);
  EStart->setObjectName(QStringLiteral("EStart"));
  LStart = NewBuddyLabel(QStringLiteral("LStart"), QStringLiteral("&Start value:"), EStart, this);
  EEnd = new QLineEdit(this);
  EEnd->setObjectName(QStringLiteral("EEnd"));
  LEnd = NewBuddyLabel(QStringLiteral("LEnd"), QStringLiteral("&End value:"), EEnd, this);
  UDTransp = new TJovUpDown(this, QStringLiteral("UDTransp"), QStringLiteral("ETransp"), 0, 100);
  ETransp = UDTransp->Edit();
  LTransp = NewBuddyLabel(QStringLiteral("LTransp"), QStringLiteral("&Transparency:"), UDTransp, this);
  CBDrawBehind = NewCheckBox(QStringLiteral("CBDrawBehind"), QStringLiteral("&Draw Behind"), this);
  BPattern = NewButton(QStringLiteral("BPattern"), QStringLiteral("&Pattern..."), this);
  BGradient = NewButton(QStringLiteral("BGradient"), QStringLiteral("&Gradient..."), this);
  BColor = NewColorButton(QStringLiteral("BColor"), QStringLiteral("&Color..."), this);
  AddRow(LStart, EStart);
  AddRow(LEnd, EEnd);
  AddRow(LTransp, UDTransp);
  AddRow(CBDrawBehind);
  AddRow(BColor);
  AddRow(BPattern);
  AddRow(BGradient);
  // The getter supplies the fallback for text that is not a number: with a start value of 10,
  // typing "abc" sets 10 again. textEdited fires for typing only, so the setText calls in FormShow
  // do not come back here.
  auto value = [this](QLineEdit* Edit, double (TColorBandTool::*Getter)() const, void (TColorBandTool::*Setter)(double)) {
    connect(Edit, &QLineEdit::textEdited, this, GuardedSlot(Self(), [this, Edit, Getter, Setter] {
              TColorBandTool* b = Band();
              if (b && isVisible()) (b->*Setter)(StrToFloatDef(Edit->text(), (b->*Getter)()));
            }));
  };
  value(EStart, &TColorBandTool::StartValue, &TColorBandTool::SetStartValue);
  value(EEnd, &TColorBandTool::EndValue, &TColorBandTool::SetEndValue);
  // Unlike textEdited and clicked, valueChanged also fires when code calls setValue, so this slot
  // has to check Filling before it writes.
  connect(UDTransp, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            TColorBandTool* b = Band();
            if (b && !Filling()) b->SetTransparency(UDTransp->value());
          }));
  connect(CBDrawBehind, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TColorBandTool* b = Band()) b->SetDrawBehind(CBDrawBehind->isChecked());
          }));
  connect(BPattern, &QPushButton::clicked, this, GuardedSlot(Self(), [this] {
            if (TColorBandTool* b = Band()) ShowBrushEditor(Self(), b->Brush());
          }));
  connect(BGradient, &QPushButton::clicked, this, GuardedSlot(Self(), [this] {
            if (TColorBandTool* b = Band()) ShowGradientEditor(Self(), b->Gradient());
          }));
}

// The result is null both without a tool and with a tool of another class.
TColorBandTool* TColorBandToolEditor::Band() const { return qobject_cast<TColorBandTool*>(Tool()); }

void TColorBandToolEditor::FormShow(TObject* Sender) {
  TAxisToolEditor::FormShow(Sender);
  TColorBandTool* b = Band();
  if (!b) return;
  EStart->setText(FloatToStr(b->StartValue()));
  EEnd->setText(FloatToStr(b->EndValue()));
  UDTransp->setValue(b->Transparency());
  CBDrawBehind->setChecked(b->DrawBehind());
  // The link needs the tool object itself, so it is made here and not in the constructor.
  BColor->LinkProperty(b, QStringLiteral("Color"));
}

// The tools page finds editor classes through GetClass, which knows only registered ones.
void InitializeJovColorBandEdit() { RegisterClass(&TColorBandToolEditor::staticMetaObject); }
