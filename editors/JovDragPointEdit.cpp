// The drag-point tool's page.
#include "JovDragPointEdit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "JovDragPoint.h"

// Adds one row of three radio buttons to the series-tool page and ties it to the drag style of the
// edited tool. Button ids 0, 1 and 2 are cast straight to and from TDragPointStyle, so the
// captions must stay in the order of that enum. Showing the page checks the button of the tool's
// style, and a click writes the checked id back at once.
TDragPointToolEdit::TDragPointToolEdit(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("DragPointToolEdit"));
  RGStyle = new QGroupBox(QStringLiteral("Drag Style:"), this);
  RGStyle->setObjectName(QStringLiteral("RGStyle"));
  RGStyleItems = new QButtonGroup(this);
  auto* radios = new QHBoxLayout(RGStyle);
  const QStringList styles = {QStringLiteral("&X"), QStringLiteral("&Y"), QStringLiteral("&Both")};
  for (int i = 0; i < styles.size(); ++i) {
    auto* r = new QRadioButton(styles[i], RGStyle);
    r->setObjectName(QStringLiteral("RGStyle%1").arg(i));
    RGStyleItems->addButton(r, i);
    radios->addWidget(r);
  }
  AddRow(RGStyle);
  // idClicked comes from user clicks and not from setChecked, so filling the page never writes to
  // the tool.
  connect(RGStyleItems, &QButtonGroup::idClicked, this, GuardedSlot(Self(), [this] {
            if (TDragPointTool* d = DragPoint()) d->SetDragStyle(TDragPointStyle(RGStyleItems->checkedId()));
          }));
}

// Gives nullptr both without a tool and for a tool of another class, so callers test the result.
TDragPointTool* TDragPointToolEdit::DragPoint() const { return qobject_cast<TDragPointTool*>(Tool()); }

void TDragPointToolEdit::FormShow(TObject* Sender) {
  // The base call sets the tool that DragPoint reads, so it has to come first.
  TSeriesToolEditor::FormShow(Sender);
  if (TDragPointTool* d = DragPoint())
    if (QAbstractButton* b = RGStyleItems->button(int(d->DragStyle()))) b->setChecked(true);
}

void InitializeJovDragPointEdit() { RegisterClass(&TDragPointToolEdit::staticMetaObject); }
