// The map series' editor.
#include "JovMapEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "JovBrushDlg.h"
#include "JovChartGrid.h"
#include "JovChartListBox.h"
#include "JovEdiGrad.h"
#include "JovNavigator.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "JovSeriesEditHelp.h"

namespace {
// Lets a user edit a map series as a whole and shape by shape. FormShow takes the series from the
// form's tag, fills the list and selects the first shape; from then on ChartListBox1Click loads
// the selected shape into the format and data pages, and the control handlers write to the shape
// that SelectedShape finds. Item i stands for polygon i, so FillShapes rebuilds the list after the
// buttons add or delete a shape. FUpdating marks the loading phase, when a changed control is not
// a user's edit.
QToolButton* NewSpeedButton(const QString& Name, const QString& Caption, QWidget* Parent) {
  auto* b = new QToolButton(Parent);
  b->setObjectName(Name);
  b->setText(Caption);
  b->setAutoRaise(true);
  b->setMinimumWidth(24);
  return b;
}
}  // namespace

// Builds and connects the controls without touching a series: FSeries stays null until FormShow,
// so the handlers test it or go through SelectedShape.
TMapSeriesEditor::TMapSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("MapSeriesEditor"));
  PageControl2 = NewPageControl(QStringLiteral("PageControl2"), this);
  TabGlobal = AddTabSheet(PageControl2, QStringLiteral("TabGlobal"), QStringLiteral("Global"));
  TabShapes = AddTabSheet(PageControl2, QStringLiteral("TabShapes"), QStringLiteral("Shapes"));

  // Global
  BMapBrush = NewButton(QStringLiteral("BMapBrush"), QStringLiteral("B&rush..."), TabGlobal);
  ButtonPen1 = NewPenButton(QStringLiteral("ButtonPen1"), QStringLiteral("&Border..."), TabGlobal);
  auto* global = new QGridLayout(TabGlobal);
  global->addWidget(ButtonPen1, 0, 0);
  global->addWidget(BMapBrush, 1, 0);
  global->setColumnStretch(1, 1);
  global->setRowStretch(2, 1);

  // Shapes: the list with its buttons on the left, the shape's tabs on the right.
  ChartListBox1 = new TChartListBox(TabShapes);
  ChartListBox1->setObjectName(QStringLiteral("ChartListBox1"));
  ChartListBox1->SetShowSeriesIcon(false);
  ChartListBox1->EnableChangeType = false;
  // The items are the shapes' own series, which only the buttons below add and delete.
  ChartListBox1->AllowAddSeries = false;
  ChartListBox1->AllowDeleteSeries = false;
  ChartListBox1->EnableDragSeries = false;
  // With at most one item selected, SelectedRow can stop at the first hit.
  ChartListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ChartListBox1->setMinimumWidth(150);
  SBAdd = NewSpeedButton(QStringLiteral("SBAdd"), QStringLiteral("+"), TabShapes);
  SBDelete = NewSpeedButton(QStringLiteral("SBDelete"), QStringLiteral("-"), TabShapes);
  // Nothing is selected yet; ChartListBox1Click enables the button once it has loaded a shape.
  SBDelete->setEnabled(false);
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), TabShapes);
  TabFormat = AddTabSheet(PageControl1, QStringLiteral("TabFormat"), QStringLiteral("Format"));
  TabData = AddTabSheet(PageControl1, QStringLiteral("TabData"), QStringLiteral("Data"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SBAdd);
  buttons->addWidget(SBDelete);
  buttons->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addWidget(ChartListBox1, 1);
  left->addLayout(buttons);
  auto* shapes = new QHBoxLayout(TabShapes);
  shapes->addLayout(left);
  shapes->addWidget(PageControl1, 1);

  // Format
  EText = new QLineEdit(TabFormat);
  EText->setObjectName(QStringLiteral("EText"));
  LText = NewBuddyLabel(QStringLiteral("LText"), QStringLiteral("&Text:"), EText, TabFormat);
  EditZ = new QLineEdit(TabFormat);
  EditZ->setObjectName(QStringLiteral("EditZ"));
  LZ = NewBuddyLabel(QStringLiteral("LZ"), QStringLiteral("&Z:"), EditZ, TabFormat);
  ButtonPen2 = NewPenButton(QStringLiteral("ButtonPen2"), QStringLiteral("Bord&er..."), TabFormat);
  CBGlobalPen = NewCheckBox(QStringLiteral("CBGlobalPen"), QStringLiteral("&Global"), TabFormat);
  BBrush = NewButton(QStringLiteral("BBrush"), QStringLiteral("Br&ush..."), TabFormat);
  CBGlobalBrush = NewCheckBox(QStringLiteral("CBGlobalBrush"), QStringLiteral("Gl&obal"), TabFormat);
  ButtonColor1 = NewColorButton(QStringLiteral("ButtonColor1"), QStringLiteral("&Color..."), TabFormat);
  BGradient = NewButton(QStringLiteral("BGradient"), QStringLiteral("&Gradient..."), TabFormat);
  auto* format = new QGridLayout(TabFormat);
  format->addWidget(LText, 0, 0);
  format->addWidget(EText, 0, 1, 1, 2);
  format->addWidget(LZ, 1, 0);
  format->addWidget(EditZ, 1, 1, 1, 2);
  format->addWidget(ButtonPen2, 2, 1);
  format->addWidget(CBGlobalPen, 2, 2);
  format->addWidget(BBrush, 3, 1);
  format->addWidget(CBGlobalBrush, 3, 2);
  format->addWidget(ButtonColor1, 4, 1);
  format->addWidget(BGradient, 5, 1);
  format->setColumnStretch(3, 1);
  format->setRowStretch(6, 1);

  // Data
  ChartGrid1 = new TChartGrid(TabData);
  ChartGrid1->setObjectName(QStringLiteral("ChartGrid1"));
  ChartGrid1->SetShowLabels(false);
  ChartGrid1->SetShowXValues(cgsYes);
  ChartGridNavigator1 = new TChartGridNavigator(TabData);
  ChartGridNavigator1->setObjectName(QStringLiteral("ChartGridNavigator1"));
  ChartGridNavigator1->SetGrid(ChartGrid1);
  ChartGridNavigator1->setFixedHeight(25);
  auto* data = new QVBoxLayout(TabData);
  data->addWidget(ChartGridNavigator1);
  data->addWidget(ChartGrid1, 1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PageControl2);

  // FSeries is a QPointer and turns null if the series is destroyed while the page is open, so a
  // late click does nothing.
  connect(BMapBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->Brush());
          }));
  // A click moves the current row before it selects, a key selects before it moves: the
  // selection is what both end with.
  connect(ChartListBox1, &QListWidget::itemSelectionChanged, this, GuardedSlot(this, [this] { ChartListBox1Click(); }));
  connect(SBAdd, &QToolButton::clicked, this, GuardedSlot(this, [this] { SBAddClick(); }));
  connect(SBDelete, &QToolButton::clicked, this, GuardedSlot(this, [this] { SBDeleteClick(); }));
  // A refill clears the selection, so it runs only when the counts differ: with five items and
  // five shapes, switching tabs leaves the chosen row alone.
  connect(PageControl2, &QTabWidget::currentChanged, this, GuardedSlot(this, [this] {
            if (FSeries && ChartListBox1->count() != FSeries->Shapes()->Count()) FillShapes();
          }));
  // Loading a shape changes this text too, and FUpdating keeps that from being written back. A
  // typed text goes into the one list item in place, because a refill would lose the selection.
  connect(EText, &QLineEdit::textChanged, this, GuardedSlot(this, [this] {
            if (FUpdating) return;
            TJovPolygon* shape = SelectedShape();
            const QString text = EText->text();
            if (!shape || shape->Text() == text) return;
            shape->SetText(text);
            if (QListWidgetItem* it = ChartListBox1->item(SelectedRow())) it->setText(text);
          }));
  // A text that is no number is refused with the system's message on leaving the edit
  // and the value stays as it was.
  ConnectFloatEdit(
      EditZ, this, [this] { return !FUpdating && SelectedShape() != nullptr; },
      [this] { return SelectedShape() ? SelectedShape()->Z() : 0.0; },
      [this](double V) {
        TJovPolygon* shape = SelectedShape();
        if (!shape || shape->Z() == V) return;
        shape->SetZ(V);
        Repaint();
      });
  // Two things besides the user change this box: loading a shape, which FUpdating filters out, and
  // the pen button's handler, whose change has to reach the shape.
  connect(CBGlobalPen, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool on = CBGlobalPen->isChecked();
            if (!FUpdating) WithShape([on](TJovPolygon* S) { S->SetParentPen(on); });
          }));
  connect(CBGlobalBrush, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool on = CBGlobalBrush->isChecked();
            if (!FUpdating) WithShape([on](TJovPolygon* S) { S->SetParentBrush(on); });
          }));
  // The pen button has run its dialog: the shape uses its own pen from now on.
  connect(ButtonPen2, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!SelectedShape()) return;
            // Clearing a ticked box fires toggled, and that handler calls SetParentPen(false). A
            // box that is already clear sends no signal, so the edited pen needs the Repaint that
            // follows.
            CBGlobalPen->setChecked(false);
            Repaint();
          }));
  connect(BBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            TJovPolygon* shape = SelectedShape();
            if (!shape) return;
            ShowBrushEditor(Self(), shape->Brush());
            // As with the pen, the toggled handler passes the cleared state on through
            // SetParentBrush(false).
            CBGlobalBrush->setChecked(false);
            Repaint();
          }));
  // The button is linked to the shape's Color by ChartListBox1Click, so this handler only has to
  // redraw the list.
  connect(ButtonColor1, &QPushButton::clicked, this, [this] { ChartListBox1->viewport()->update(); });
  connect(BGradient, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            TJovPolygon* shape = SelectedShape();
            if (shape && ShowGradientEditor(Self(), shape->Gradient())) ChartListBox1->viewport()->update();
          }));
  ChartGrid1->OnSetEditText = [this](TObject*, int, int, const QString&) { Repaint(); };
}

// Reads the selection flags and not the current row, since the two can differ in the middle of a
// click.
int TMapSeriesEditor::SelectedRow() const {
  for (int i = 0; i < ChartListBox1->count(); ++i)
    if (ChartListBox1->item(i)->isSelected()) return i;
  return -1;
}

// The list and the series can be out of step until the next refill, so the row is checked against
// the shape count as well before it is used as a polygon index.
TJovPolygon* TMapSeriesEditor::SelectedShape() const {
  const int row = SelectedRow();
  if (!FSeries || row < 0 || row >= FSeries->Shapes()->Count()) return nullptr;
  return FSeries->Shapes()->Polygon(row);
}

void TMapSeriesEditor::WithShape(const std::function<void(TJovPolygon*)>& Edit) {
  if (TJovPolygon* shape = SelectedShape()) Edit(shape);
}

void TMapSeriesEditor::Repaint() {
  if (FSeries) FSeries->Repaint();
}

// Rebuilds the list in polygon order, which is what makes a row usable as a shape index. The
// list's signals are blocked, so no shape is loaded from here: SBAddClick, SBDeleteClick and
// FormShow each select a row afterwards and call ChartListBox1Click themselves. Without a series
// the list ends up empty.
void TMapSeriesEditor::FillShapes() {
  // Shapes that survive a refill would otherwise keep their old handler and gain another one each
  // time.
  for (const QMetaObject::Connection& c : std::exchange(FShapeGone, {})) disconnect(c);
  const QSignalBlocker block(ChartListBox1);
  ChartListBox1->clear();
  if (!FSeries) return;
  TJovPolygonList* shapes = FSeries->Shapes();
  for (int i = 0; i < shapes->Count(); ++i) {
    TPolygonSeries* points = shapes->Polygon(i)->Points();
    auto* it = new QListWidgetItem(FSeries->GetLabel(i));
    // Stored as a plain QObject pointer, the type the lookup below asks the variant for.
    it->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(points)));
    ChartListBox1->addItem(it);
    // When destroyed is emitted the object is already down to its QObject part, so the pointer is
    // only compared as an address and never followed.
    const QObject* gone = points;
    FShapeGone << connect(points, &QObject::destroyed, this, [this, gone] {
      for (int k = ChartListBox1->count() - 1; k >= 0; --k)
        if (ChartListBox1->item(k)->data(Qt::UserRole).value<QObject*>() == gone) {
          // Removing the item may change the selection; blocking the signal keeps
          // ChartListBox1Click from loading another shape while this one is still being destroyed.
          const QSignalBlocker quiet(ChartListBox1);
          // takeItem hands ownership to the caller, so the item has to be deleted here.
          delete ChartListBox1->takeItem(k);
        }
    });
  }
}

// Goes by whether the map has shapes at all, not by whether one is selected. SBDelete is not in
// the set; its state is handled where the selection or the count changes.
void TMapSeriesEditor::EnableFormat() {
  const bool any = FSeries && FSeries->Shapes()->Count() > 0;
  SetControlsEnabled(any, QList<QWidget*>{LText, EText, LZ, EditZ, ButtonPen2, CBGlobalPen, BBrush, CBGlobalBrush,
                                          ButtonColor1, BGradient, ChartGrid1, ChartGridNavigator1});
}

// Loads the selected shape into the controls, or resets them when there is none. The buttons and
// the grid are linked to the shape itself, while the texts and check boxes are copies that their
// handlers write back. FUpdating is set across the whole fill, so that setting a control does not
// edit the shape being shown.
void TMapSeriesEditor::ChartListBox1Click() {
  EnableFormat();
  TJovPolygon* shape = SelectedShape();
  FUpdating = true;
  if (!shape) {
    // Dropping the links keeps the buttons from going on editing the shape that was shown before.
    ButtonPen2->LinkPen(nullptr);
    ButtonColor1->LinkProperty(nullptr, QString());
    EText->clear();
    EditZ->setText(QStringLiteral("0"));
    ChartGrid1->SetSeries(nullptr);
  } else {
    ButtonPen2->LinkPen(shape->Pen());
    ButtonColor1->LinkProperty(shape, QStringLiteral("Color"));
    ButtonColor1->update();
    CBGlobalPen->setChecked(shape->ParentPen());
    CBGlobalBrush->setChecked(shape->ParentBrush());
    EText->setText(shape->Text());
    EditZ->setText(FloatToStr(shape->Z()));
    ChartGrid1->SetSeries(shape->Points());
    SBDelete->setEnabled(true);
  }
  FUpdating = false;
}

// Adds a shape, rebuilds the list and selects the last item, which is taken to be the new shape.
void TMapSeriesEditor::SBAddClick() {
  if (!FSeries) return;
  TJovPolygon* shape = FSeries->Shapes()->Add();
  shape->SetText(IntToStr(FSeries->Count()));
  FillShapes();
  {
    // The selection signal is held back so that the shape is loaded once, by the explicit call
    // below.
    const QSignalBlocker block(ChartListBox1);
    ChartListBox1->setCurrentRow(ChartListBox1->count() - 1, QItemSelectionModel::ClearAndSelect);
  }
  ChartListBox1->setFocus();
  ChartListBox1Click();
  EnableFormat();
}

// The row is read before the deletion, because destroying the shape's points can already remove
// its list item and with it the selection.
void TMapSeriesEditor::SBDeleteClick() {
  if (!FSeries) return;
  const int row = SelectedRow();
  if (row < 0 || row >= FSeries->Count()) return;
  FSeries->Delete(row);
  const int left = FSeries->Shapes()->Count();
  SBDelete->setEnabled(left > 0);
  FillShapes();
  {
    const QSignalBlocker block(ChartListBox1);
    // The selection stays at the same position, or moves to the new last item. Of three shapes,
    // deleting row 0 gives min(0, 1) = 0, the shape that followed; deleting row 2 gives min(2, 1)
    // = 1. With none left, the current row is cleared.
    if (left == 0)
      ChartListBox1->setCurrentRow(-1);
    else
      ChartListBox1->setCurrentRow(std::min(row, left - 1), QItemSelectionModel::ClearAndSelect);
  }
  ChartListBox1Click();
  EnableFormat();
}

// Takes the series from the form's tag. A tag of another type gives null, and the page then shows
// an empty list with its shape controls disabled.
void TMapSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FUpdating = false;
  SetAlign(alClient);
  FSeries = qobject_cast<TMapSeries*>(FormTag(this));
  if (FSeries) {
    ButtonPen1->LinkPen(FSeries->Pen());
    // The form can be shown more than once; the remembered tab keeps a second show from inserting
    // it again.
    if (!FGrid3DTab)
      FGrid3DTab = InsertSeriesEditorTabByName(this, QStringLiteral("TGrid3DSeriesEditor"), 1, MsgGalleryGrid3D, FSeries);
  }
  {
    // Without the block, going back to the first tab could run the currentChanged handler and fill
    // the list ahead of the call below.
    const QSignalBlocker block(PageControl2);
    PageControl2->setCurrentWidget(TabGlobal);
  }
  ChartGrid1->SetShowFields(false);
  FillShapes();
  EnableFormat();
  // Off first, then enabled by ChartListBox1Click if the map has a shape to select.
  SBDelete->setEnabled(false);
  if (ChartListBox1->count() > 0) {
    const QSignalBlocker block(ChartListBox1);
    ChartListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  }
  ChartListBox1Click();
}

// Registers the page's meta-object, through which its invokable constructor can be reached;
// FinalizeJovMapEdit takes it out again.
void InitializeJovMapEdit() { RegisterClass(&TMapSeriesEditor::staticMetaObject); }

void FinalizeJovMapEdit() { UnRegisterClass(&TMapSeriesEditor::staticMetaObject); }
