// The axis-tool base page.
#include "JovAxisToolEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "JovConst.h"
#include "JovProcs.h"

void FillToolAxisCombo(QComboBox* Combo, TCustomAxisPanel* Chart) {
  Combo->clear();
  if (!Chart) return;
  auto add = [Combo](const QString& Text, TChartAxis* Axis) {
    Combo->addItem(Text, QVariant::fromValue<QObject*>(Axis));
  };
  add(MsgLeftAxis, Chart->LeftAxis());
  add(MsgRightAxis, Chart->RightAxis());
  add(MsgTopAxis, Chart->TopAxis());
  add(MsgBottomAxis, Chart->BottomAxis());
  // The custom axes follow the five standard ones in the axes list.
  TChartAxes* axes = Chart->Axes();
  for (int i = 5, n = 0; i < axes->Count(); ++i, ++n) add(MsgCustom + QString::number(n), axes->Items(i));
}

TAxisToolEditor::TAxisToolEditor(TComponent* AOwner) : TToolEditPage(AOwner) {
  setObjectName(QStringLiteral("AxisToolEditor"));
  CBAxis = NewComboFlat(QStringLiteral("CBAxis"), {}, this);
  CBAxis->setMinimumContentsLength(12);
  CBAxis->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  LAxis = NewBuddyLabel(QStringLiteral("LAxis"), QStringLiteral("&Axis:"), CBAxis, this);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Border..."), this);
  AddRow(LAxis, CBAxis);
  Grid->addWidget(BPen, TakeRows(1), 1, Qt::AlignLeft);
  connect(CBAxis, &QComboBox::activated, this, GuardedSlot(Self(), [this] { CBAxisChange(); }));
}

void TAxisToolEditor::FormCreate(TObject* Sender) {
  TToolEditPage::FormCreate(Sender);
  SetBorderStyle(bsDialog);
}

void TAxisToolEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  // Before the chart's own names fill the combo: those are never translated.
  ApplyTranslationHook(this);
  FTool = qobject_cast<TJovCustomToolAxis*>(FormTag(this));
  if (!FTool) return;
  FillToolAxisCombo(CBAxis, FTool->ParentChart());
  BPen->LinkPen(FTool->Pen());
  // Found by the axis each entry holds: the depth axis, which the list leaves out,
  // selects nothing.
  CBAxis->setCurrentIndex(FTool->Axis() ? CBAxis->findData(QVariant::fromValue<QObject*>(FTool->Axis())) : -1);
}

void TAxisToolEditor::CBAxisChange() {
  if (!FTool) return;
  FTool->SetAxis(CBAxis->currentIndex() < 0 ? nullptr : qobject_cast<TChartAxis*>(CBAxis->currentData().value<QObject*>()));
  if (FTool->ParentChart()) FTool->ParentChart()->Invalidate();
}

void InitializeJovAxisToolEdit() { RegisterClass(&TAxisToolEditor::staticMetaObject); }
