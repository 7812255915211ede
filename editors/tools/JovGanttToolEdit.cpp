// The Gantt drag tool's page.
#include "JovGanttToolEdit.h"

#include <QCheckBox>
#include <QComboBox>

#include "JovGanttTool.h"

// Builds the Gantt tool's page on top of the series page: what may be dragged or resized, the
// tolerance in pixels and a cursor for each action. Slots write to the tool at once through Gantt.
// FormShow loads the values, fills the two cursor lists and cuts the inherited series list down to
// Gantt series.
TGanttToolEditor::TGanttToolEditor(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("GanttToolEditor"));
  CBAllowDrag = NewCheckBox(QStringLiteral("CBAllowDrag"), QStringLiteral("Allow &Drag"), this);
  CBAllowResize = NewCheckBox(QStringLiteral("CBAllowResize"), QStringLiteral("Allow &Resize"), this);
  UDTolerance = new TJovUpDown(this, QStringLiteral("UDTolerance"), QStringLiteral("ETolerance"), 0, 1000);
  // Set before the slot is connected, so it reaches no tool; FormShow replaces it with the tool's
  // MinPixels.
  UDTolerance->setValue(5);
  LTolerance = NewBuddyLabel(QStringLiteral("LTolerance"), QStringLiteral("&Resize pixels tolerance:"), UDTolerance, this);
  // Both cursor lists start empty and are filled in FormShow, where the tool's present cursors are
  // known.
  CBCursorDrag = NewComboFlat(QStringLiteral("CBCursorDrag"), {}, this);
  LCursorDrag = NewBuddyLabel(QStringLiteral("LCursorDrag"), QStringLiteral("&Cursor:"), CBCursorDrag, this);
  CBCursorResize = NewComboFlat(QStringLiteral("CBCursorResize"), {}, this);
  LCursorResize = NewBuddyLabel(QStringLiteral("LCursorResize"), QStringLiteral("&Cursor:"), CBCursorResize, this);
  // The lists are still empty when the page is laid out, so a minimum width of twelve characters
  // is reserved.
  for (QComboBox* c : {CBCursorDrag, CBCursorResize}) c->setMinimumContentsLength(12);
  AddRow(CBAllowDrag);
  AddRow(LCursorDrag, CBCursorDrag);
  AddRow(CBAllowResize);
  AddRow(LCursorResize, CBCursorResize);
  AddRow(LTolerance, UDTolerance);
  connect(CBAllowDrag, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TGanttTool* g = Gantt()) g->SetAllowDrag(CBAllowDrag->isChecked());
          }));
  connect(CBAllowResize, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TGanttTool* g = Gantt()) g->SetAllowResize(CBAllowResize->isChecked());
          }));
  // valueChanged fires for setValue too, hence the Filling check that the clicked and activated
  // slots do without.
  connect(UDTolerance, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            TGanttTool* g = Gantt();
            if (g && !Filling()) g->SetMinPixels(UDTolerance->value());
          }));
  connect(CBCursorDrag, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            if (TGanttTool* g = Gantt()) g->SetCursorDrag(ComboCursor(CBCursorDrag, g->CursorDrag()));
          }));
  connect(CBCursorResize, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            if (TGanttTool* g = Gantt()) g->SetCursorResize(ComboCursor(CBCursorResize, g->CursorResize()));
          }));
}

TGanttTool* TGanttToolEditor::Gantt() const { return qobject_cast<TGanttTool*>(Tool()); }

void TGanttToolEditor::FormShow(TObject* Sender) {
  // The inherited method has to run first, because the loop below works on the series list as it
  // leaves it.
  TSeriesToolEditor::FormShow(Sender);
  TGanttTool* g = Gantt();
  if (!g) return;
  // Only Gantt series can be dragged: the other entries, "(none)" too, go.
  for (int i = CBSeries->count() - 1; i >= 0; --i)
    if (!qobject_cast<TGanttSeries*>(CBSeries->itemData(i).value<QObject*>())) CBSeries->removeItem(i);
  // Removing entries can shift the current one, so the selection is set again from the tool. With
  // no series, findData gives -1 and the box shows no choice.
  CBSeries->setCurrentIndex(CBSeries->findData(QVariant::fromValue<QObject*>(g->Series())));
  CBAllowDrag->setChecked(g->AllowDrag());
  CBAllowResize->setChecked(g->AllowResize());
  UDTolerance->setValue(g->MinPixels());
  FillCursorCombo(CBCursorDrag, g->CursorDrag());
  FillCursorCombo(CBCursorResize, g->CursorResize());
}

// Registration lets the tools page create this editor from the class name a tool reports.
void InitializeJovGanttToolEdit() { RegisterClass(&TGanttToolEditor::staticMetaObject); }
