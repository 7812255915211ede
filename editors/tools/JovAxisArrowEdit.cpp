// The axis arrow tool's page.
#include "JovAxisArrowEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovTools.h"

// Adds the arrow settings to the axis tool page and writes each change straight to the tool. The
// constructor builds the rows and connects them; FormShow lets the base page find the tool and
// then fills the added controls. Handlers and FormShow all reach the tool through Arrows(), which
// gives null when there is no fitting one. Spin boxes also signal when set by code, so their
// handlers test Filling(); the combo, check box and button react to the user alone.
TAxisArrowToolEditor::TAxisArrowToolEditor(TComponent* AOwner) : TAxisToolEditor(AOwner) {
  setObjectName(QStringLiteral("AxisArrowToolEditor"));
  UDLength = new TJovUpDown(this, QStringLiteral("UDLength"), QStringLiteral("ELength"), 0, 1000);
  ELength = UDLength->Edit();
  LLength = NewBuddyLabel(QStringLiteral("LLength"), QStringLiteral("&Length:"), UDLength, this);
  CBPosition = NewComboFlat(QStringLiteral("CBPosition"),
                            {QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("Both")}, this);
  LPosition = NewBuddyLabel(QStringLiteral("LPosition"), QStringLiteral("P&osition:"), CBPosition, this);
  // Holds the spin box and the percent sign together, so AddRow can place them as one field.
  auto* scroll = new QWidget(this);
  UDScroll = new TJovUpDown(scroll, QStringLiteral("UDScroll"), QStringLiteral("EScroll"), 1, 100);
  // Set before the signal is connected, so this starting value is not sent to a tool.
  UDScroll->setValue(10);
  EScroll = UDScroll->Edit();
  LScroll = NewBuddyLabel(QStringLiteral("LScroll"), QStringLiteral("&Scroll:"), UDScroll, this);
  LPercent = new QLabel(QStringLiteral("%"), scroll);
  LPercent->setObjectName(QStringLiteral("LPercent"));
  auto* row = new QHBoxLayout(scroll);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(UDScroll);
  row->addWidget(LPercent);
  CBInverted = NewCheckBox(QStringLiteral("CBInverted"), QStringLiteral("&Inverted Scroll"), this);
  BPattern = NewButton(QStringLiteral("BPattern"), QStringLiteral("&Pattern..."), this);
  AddRow(LLength, UDLength);
  AddRow(LPosition, CBPosition);
  AddRow(LScroll, scroll);
  AddRow(CBInverted);
  AddRow(BPattern);
  connect(UDLength, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            TAxisArrowTool* a = Arrows();
            if (a && !Filling()) a->SetLength(UDLength->value());
          }));
  connect(CBPosition, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            // The index is cast to the enum, so the items must keep its order: "Both" is item 2
            // and becomes value 2.
            if (TAxisArrowTool* a = Arrows()) a->SetPosition(TAxisArrowToolPosition(CBPosition->currentIndex()));
          }));
  connect(UDScroll, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            TAxisArrowTool* a = Arrows();
            if (a && !Filling()) a->SetScrollPercent(UDScroll->value());
          }));
  connect(CBInverted, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TAxisArrowTool* a = Arrows()) a->SetScrollInverted(CBInverted->isChecked());
          }));
  connect(BPattern, &QPushButton::clicked, this, GuardedSlot(Self(), [this] {
            if (TAxisArrowTool* a = Arrows()) ShowBrushEditor(Self(), a->Brush());
          }));
}

// Narrows the base page's tool on each call, so no second pointer has to be kept in step with it.
TAxisArrowTool* TAxisArrowToolEditor::Arrows() const { return qobject_cast<TAxisArrowTool*>(Tool()); }

void TAxisArrowToolEditor::FormShow(TObject* Sender) {
  // Must come first: it sets the tool that Arrows() reads, and a page shown again would otherwise
  // be filled from the former one.
  TAxisToolEditor::FormShow(Sender);
  TAxisArrowTool* a = Arrows();
  if (!a) return;
  UDLength->setValue(a->Length());
  CBPosition->setCurrentIndex(int(a->Position()));
  UDScroll->setValue(a->ScrollPercent());
  CBInverted->setChecked(a->ScrollInverted());
}

void InitializeJovAxisArrowEdit() { RegisterClass(&TAxisArrowToolEditor::staticMetaObject); }
