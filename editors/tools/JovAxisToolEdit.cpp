// The axis-tool base page.
#include "JovAxisToolEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "JovConst.h"
#include "JovEdiAxis.h"
#include "JovProcs.h"

void FillToolAxisCombo(QComboBox* Combo, TCustomAxisPanel* Chart) {
  Combo->clear();
  if (!Chart) return;
  // The axis page's names without the depth axis; each item keeps its axis.
  QStringList names;
  FillAxisList(Chart, names, false);
  for (int i = 0; i < names.size(); ++i)
    Combo->addItem(names[i], QVariant::fromValue<QObject*>(AxisOfListItem(Chart, i < 4 ? i : i + 1)));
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
