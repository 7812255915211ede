// The drag-point tool's page.
#include "JovDragPointEdit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "JovDragPoint.h"

// Adds a group of radio buttons to the series page and keeps it in step with the tool's drag
// style, loading it in FormShow and writing it back on a click.
TDragPointToolEdit::TDragPointToolEdit(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("DragPointToolEdit"));
  RGStyle = NewRadioGroup(QStringLiteral("RGStyle"), QStringLiteral("Drag Style:"),
                          {QStringLiteral("&X"), QStringLiteral("&Y"), QStringLiteral("&Both")}, this, RGStyleItems);
  AddRow(RGStyle);
  // The button's id is the numeric drag style: it is cast here, and FormShow finds the button by
  // the same number. idClicked comes from user clicks only, so setChecked there writes nothing
  // back.
  connect(RGStyleItems, &QButtonGroup::idClicked, this, GuardedSlot(Self(), [this] {
            if (TDragPointTool* d = DragPoint()) d->SetDragStyle(TDragPointStyle(RGStyleItems->checkedId()));
          }));
}

TDragPointTool* TDragPointToolEdit::DragPoint() const { return qobject_cast<TDragPointTool*>(Tool()); }

void TDragPointToolEdit::FormShow(TObject* Sender) {
  TSeriesToolEditor::FormShow(Sender);
  if (TDragPointTool* d = DragPoint())
    if (QAbstractButton* b = RGStyleItems->button(int(d->DragStyle()))) b->setChecked(true);
}

void InitializeJovDragPointEdit() { RegisterClass(&TDragPointToolEdit::staticMetaObject); }
