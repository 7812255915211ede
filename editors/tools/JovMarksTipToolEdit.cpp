// The mark-tips tool's page.
#include "JovMarksTipToolEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "JovConst.h"
#include "JovTools.h"

// Edits how a mark-tips tool shows its tip: the mark style, the mouse action that triggers it and
// the delay. Combo indexes and radio ids are cast straight to the tool's enums and back, so the
// order of the captions must follow the enum values; index 3, for example, is Label and Percent.
// FormShow copies the tool into the controls, and each handler writes a single property back.
QStringList MarksStyleItems() {
  return {QStringLiteral("Value"),         QStringLiteral("Percent"),
          QStringLiteral("Label"),         QStringLiteral("Label and Percent"),
          QStringLiteral("Label and Value"), QStringLiteral("Legend"),
          QStringLiteral("Percent Total"), QStringLiteral("Label and Percent Total"),
          QStringLiteral("X value"),       QStringLiteral("X and Y values")};
}

TMarksTipToolEdit::TMarksTipToolEdit(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("MarksTipToolEdit"));
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"), MarksStyleItems(), this);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("S&tyle:"), CBStyle, this);
  RGMouseAction = NewRadioGroup(QStringLiteral("RGMouseAction"), QStringLiteral("Mouse action:"),
                                {QStringLiteral("Move"), QStringLiteral("Click")}, this, RGMouseActionItems);
  // The delay runs from 0 to 30000 milliseconds, and an arrow click moves it by 50, from 500 to
  // 550 for instance.
  UDDelay = new TJovUpDown(this, QStringLiteral("UDDelay"), QStringLiteral("EDelay"), 0, 30000);
  UDDelay->setSingleStep(50);
  EDelay = UDDelay->Edit();
  LDelay = NewBuddyLabel(QStringLiteral("LDelay"), QStringLiteral("&Delay:"), UDDelay, this);
  LMsec = new QLabel(QStringLiteral("msec."), this);
  LMsec->setObjectName(QStringLiteral("LMsec"));
  auto* delay = new QWidget(this);
  auto* row = new QHBoxLayout(delay);
  row->setContentsMargins(0, 0, 0, 0);
  // The spin box and its unit share one holder widget, because a page row takes a single control.
  UDDelay->setParent(delay);
  LMsec->setParent(delay);
  row->addWidget(UDDelay);
  row->addWidget(LMsec);
  AddRow(LStyle, CBStyle);
  AddRow(RGMouseAction);
  AddRow(LDelay, delay);
  // activated fires for a user's choice and not for setCurrentIndex, so this handler needs no
  // Filling test.
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            if (TMarksTipTool* t = Tips()) t->SetStyle(TSeriesMarksStyle(CBStyle->currentIndex()));
          }));
  connect(RGMouseActionItems, &QButtonGroup::idClicked, this, GuardedSlot(Self(), [this] {
            if (TMarksTipTool* t = Tips()) t->SetMouseAction(TMarkToolMouseAction(RGMouseActionItems->checkedId()));
          }));
  connect(UDDelay, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            TMarksTipTool* t = Tips();
            // valueChanged also fires for setValue, so the delay is left alone while the page is
            // being filled.
            if (t && !Filling()) t->SetMouseDelay(UDDelay->value());
          }));
}

TMarksTipTool* TMarksTipToolEdit::Tips() const { return qobject_cast<TMarksTipTool*>(Tool()); }

// The base page refills the series combo on a show with a tool and puts its no-series caption at
// item 0. The caption is therefore replaced after that call, or it would be lost.
void TMarksTipToolEdit::FormShow(TObject* Sender) {
  TSeriesToolEditor::FormShow(Sender);
  TMarksTipTool* t = Tips();
  if (!t) return;
  // No series means every series of the chart here.
  CBSeries->setItemText(0, MsgAll);
  CBStyle->setCurrentIndex(int(t->Style()));
  // button() returns null for an id the group lacks, and the checked button then stays as it was.
  if (QAbstractButton* b = RGMouseActionItems->button(int(t->MouseAction()))) b->setChecked(true);
  // The spin box clamps what it is given: a delay of 40000 shows as 30000, while the tool keeps
  // 40000 until the user edits it.
  UDDelay->setValue(t->MouseDelay());
}

void InitializeJovMarksTipToolEdit() { RegisterClass(&TMarksTipToolEdit::staticMetaObject); }
