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

TAxisToolEditor::TAxisToolEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("AxisToolEditor"));
  CBAxis = NewComboFlat(QStringLiteral("CBAxis"), {}, this);
  CBAxis->setMinimumContentsLength(12);
  CBAxis->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  LAxis = NewBuddyLabel(QStringLiteral("LAxis"), QStringLiteral("&Axis:"), CBAxis, this);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Border..."), this);
  Grid = new QGridLayout(this);
  Grid->addWidget(LAxis, 0, 0);
  Grid->addWidget(CBAxis, 0, 1, Qt::AlignLeft);
  Grid->addWidget(BPen, 1, 1, Qt::AlignLeft);
  Grid->setColumnStretch(2, 1);
  connect(CBAxis, &QComboBox::activated, this, GuardedSlot(Self(), [this] { CBAxisChange(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) {
    FFilling = true;
    FormShow(Sender);
    FFilling = false;
  };
}

void TAxisToolEditor::AddRow(QWidget* Label, QWidget* Control) {
  const int row = Grid->rowCount();
  if (Label) {
    Grid->addWidget(Label, row, 0);
    Grid->addWidget(Control, row, 1, Qt::AlignLeft);
  } else {
    Grid->addWidget(Control, row, 0, 1, 2, Qt::AlignLeft);
  }
}

void TAxisToolEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SetBorderStyle(bsDialog);
  Grid->setRowStretch(Grid->rowCount(), 1);
}

void TAxisToolEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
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
