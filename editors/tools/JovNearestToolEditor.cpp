// The nearest-point tool's page.
#include "JovNearestToolEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovTools.h"

// Edits the mark and line that a nearest-point tool draws. The base page supplies the series
// choice and the tool, and Nearest casts that tool at each use, so a handler does nothing when it
// is absent or of another kind. FormShow fills the controls after the base has set the tool; from
// then on a change goes to the tool at once, with no apply step.
TNearestToolEdit::TNearestToolEdit(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("NearestToolEdit"));
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Pen..."), this);
  BBrush = NewButton(QStringLiteral("BBrush"), QStringLiteral("&Brush..."), this);
  CBDrawLine = NewCheckBox(QStringLiteral("CBDrawLine"), QStringLiteral("&Draw Line"), this);
  UDSize = new TJovUpDown(this, QStringLiteral("UDSize"), QStringLiteral("ESize"), 0, 200);
  ESize = UDSize->Edit();
  LSize = NewBuddyLabel(QStringLiteral("LSize"), QStringLiteral("S&ize:"), UDSize, this);
  // The position of a caption is the numeric value of the style it sets, so Circle is 1 and
  // Diamond is 3. A new style must be inserted at its enum position.
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("None"), QStringLiteral("Circle"), QStringLiteral("Rectangle"),
                          QStringLiteral("Diamond")},
                         this);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("S&tyle:"), CBStyle, this);
  AddRow(LStyle, CBStyle);
  AddRow(LSize, UDSize);
  AddRow(CBDrawLine);
  AddRow(BPen);
  AddRow(BBrush);
  connect(BBrush, &QPushButton::clicked, this, GuardedSlot(Self(), [this] {
            // The brush is fetched at the click, so the editor opens on the current tool's brush.
            if (TNearestTool* n = Nearest()) ShowBrushEditor(Self(), n->Brush());
          }));
  connect(CBDrawLine, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TNearestTool* n = Nearest()) n->SetDrawLine(CBDrawLine->isChecked());
          }));
  connect(UDSize, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            TNearestTool* n = Nearest();
            // Filling is true during FormShow, which stops setValue from echoing the size back
            // into the tool.
            if (n && !Filling()) n->SetSize(UDSize->value());
          }));
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            const int I = CBStyle->currentIndex();
            if (TNearestTool* n = Nearest()) n->SetStyle(TNearestToolStyle(I));
          }));
}

TNearestTool* TNearestToolEdit::Nearest() const { return qobject_cast<TNearestTool*>(Tool()); }

void TNearestToolEdit::FormShow(TObject* Sender) {
  TSeriesToolEditor::FormShow(Sender);
  TNearestTool* n = Nearest();
  if (!n) return;
  // The pen button is linked again on each show with a tool, since the page may now stand for a
  // different one.
  BPen->LinkPen(n->Pen());
  CBDrawLine->setChecked(n->DrawLine());
  // A size above 200 is shown as 200, but the tool's own value changes only with a later edit.
  UDSize->setValue(n->Size());
  CBStyle->setCurrentIndex(int(n->Style()));
}

void InitializeJovNearestToolEditor() { RegisterClass(&TNearestToolEdit::staticMetaObject); }
