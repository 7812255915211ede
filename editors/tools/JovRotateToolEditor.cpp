// The rotate tool's page.
#include "JovRotateToolEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "JovProcs.h"
#include "JovTools.h"

namespace {
// The combo lists Left, Middle, Right.
constexpr TMouseButton ButtonOfItem[] = {mbLeft, mbMiddle, mbRight};
}  // namespace

// Builds the controls for a rotate tool and connects them so that a user's change is written to
// FTool at once. FormShow must run before the handlers have any effect, because it takes the tool
// from the form's tag; until then FTool is null and they do nothing. The signals used are not
// raised by setChecked or setCurrentIndex, so filling the page cannot write back to the tool.
TRotateToolEditor::TRotateToolEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("RotateToolEditor"));
  CBInverted = NewCheckBox(QStringLiteral("CBInverted"), QStringLiteral("&Inverted"), this);
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("All"), QStringLiteral("Rotation"), QStringLiteral("Elevation")}, this);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("&Style:"), CBStyle, this);
  CBButton = NewComboFlat(QStringLiteral("CBButton"),
                          {QStringLiteral("Left"), QStringLiteral("Middle"), QStringLiteral("Right")}, this);
  LButton = NewBuddyLabel(QStringLiteral("LButton"), QStringLiteral("&Button:"), CBButton, this);
  BOutline = NewPenButton(QStringLiteral("BOutline"), QStringLiteral("&Outline..."), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(CBInverted, 0, 0, 1, 2);
  grid->addWidget(LStyle, 1, 0);
  grid->addWidget(CBStyle, 1, 1, Qt::AlignLeft);
  grid->addWidget(LButton, 2, 0);
  grid->addWidget(CBButton, 2, 1, Qt::AlignLeft);
  grid->addWidget(BOutline, 3, 0, 1, 2, Qt::AlignLeft);
  // Stretching an unused row and column keeps the controls packed at the top left.
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(2, 1);
  connect(CBInverted, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (FTool) FTool->SetInverted(CBInverted->isChecked());
          }));
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            // The style combo has no table: its index is the enum value, so All, Rotation and
            // Elevation must stay at 0, 1 and 2.
            if (FTool) FTool->SetStyle(TRotateToolStyles(CBStyle->currentIndex()));
          }));
  connect(CBButton, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            const int i = CBButton->currentIndex();
            // The table makes the combo independent of the enum's own order; item 1 gives
            // mbMiddle. The range test matters because a combo without a selection reports -1,
            // which would read outside the array.
            if (FTool && i >= 0 && i < 3) FTool->SetButton(ButtonOfItem[i]);
          }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TRotateToolEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SetAlign(alClient);
}

void TRotateToolEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FTool = qobject_cast<TRotateTool*>(FormTag(this));
  // Without a tool of the right class the controls keep their earlier state.
  if (!FTool) return;
  CBInverted->setChecked(FTool->Inverted());
  CBStyle->setCurrentIndex(int(FTool->Style()));
  // The reverse lookup of the same table: a tool set to mbRight selects item 2. A button missing
  // from the table leaves the selection unchanged.
  for (int i = 0; i < 3; ++i)
    if (ButtonOfItem[i] == FTool->Button()) CBButton->setCurrentIndex(i);
  // Linked at show time, as the pen belongs to the tool and the tool is not known in the
  // constructor.
  BOutline->LinkPen(FTool->Pen());
  ApplyTranslationHook(this);
}

void InitializeJovRotateToolEditor() { RegisterClass(&TRotateToolEditor::staticMetaObject); }
