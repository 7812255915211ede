/*
 * Shows a two-column grid of captions and typed values and lets the user change the values in
 * place or through dialogs. A change in the item collection rebuilds the rows, while a change of
 * one value only repaints. A mouse press or the space bar leads to PressCell, which flips a value,
 * opens a dialog or lays one of two shared editors over the cell. The editors work on the item in
 * FEditItem; what they accept is stored in that item first and then announced through its
 * OnChange. InspectObject fills the grid from an object's published properties, with OnChange
 * handlers that write the values back. The items must be detached from the grid before they are
 * freed, and pending text must be committed before the rows are replaced.
 */
#include "JovInspector.h"

#include <QFocusEvent>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "Classes_Filer.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiFont.h"
#include "JovEdiGrad.h"
#include "JovPenDlg.h"
#include "JovProcs.h"

namespace {

// Size of the box at the left of a value, and also the range in which a press acts on it:
// PressCell and the hand cursor take offsets 0 to 15 from the cell's left edge.
constexpr int BoxSize = 16;

// Drops the hot key marks of a menu-style text: a single & vanishes and a double one becomes one,
// so "&Yes" gives "Yes" and "A&&B" gives "A&B". A & at the very end is dropped too.
QString WithoutHotKey(const QString& S) {
  QString r;
  for (qsizetype i = 0; i < S.size(); ++i) {
    if (S[i] == QLatin1Char('&')) {
      if (i + 1 < S.size() && S[i + 1] == QLatin1Char('&')) r += S[++i];
      continue;
    }
    r += S[i];
  }
  return r;
}

// A variant that holds exactly a TColor is taken as it is. Anything else goes through toInt, which
// gives 0 for text that is no number.
TColor ValueColor(const QVariant& V) {
  if (V.canConvert<TColor>() && V.metaType() == QMetaType::fromType<TColor>()) return V.value<TColor>();
  return TColor(V.toInt());
}

// Every cell is drawn through the inspector's DrawCell on a canvas of its own.
class TInspectorDelegate : public QStyledItemDelegate {
 public:
  explicit TInspectorDelegate(TJovInspector* Inspector) : QStyledItemDelegate(Inspector), FInspector(Inspector) {}
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    // An empty cell would give a null image, which cannot be painted on.
    if (Option.rect.isEmpty()) return;
    QImage image(Option.rect.size(), QImage::Format_RGB32);
    {
      TCanvas canvas;
      canvas.SetTarget(&image);
      const bool selected = Option.state.testFlag(QStyle::State_Selected);
      // The image has the size of the cell, so DrawCell gets a rectangle that starts at 0, 0 and
      // cannot paint over neighbouring cells.
      FInspector->DrawCell(Index.column(), Index.row(), Rect(0, 0, image.width(), image.height()), &canvas,
                           selected);
      canvas.SetTarget(nullptr);
    }
    Painter->drawImage(Option.rect.topLeft(), image);
  }

 private:
  TJovInspector* FInspector;
};

// The drop-down list's entries are 21 pixels high.
class TComboItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), 21);
  }
};

}  // namespace

// ---- Items ------------------------------------------------------------------------

TInspectorItem::TInspectorItem(TCollection* Collection) : TCollectionItem(Collection) {
  // The rows made while the base was being built left this item out.
  Changed(false);
}

TInspectorItem::~TInspectorItem() {
  if (auto* items = qobject_cast<TInspectorItems*>(Collection())) items->Forget(this);
}

// Null for an item that belongs to no inspector's collection. The setters test for that and then
// just keep the new value.
TJovInspector* TInspectorItem::Inspector() const {
  auto* items = qobject_cast<TInspectorItems*>(Collection());
  return items ? items->Inspector() : nullptr;
}

void TInspectorItem::SetCaption(const QString& Value) {
  if (FCaption == Value) return;
  FCaption = Value;
  Changed(false);
}

// A new style needs a repaint but no new rows, unlike a new caption or visibility, which go
// through Changed to the collection.
void TInspectorItem::SetStyle(TInspectorItemStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  if (TJovInspector* i = Inspector()) i->ItemValueChanged(this);
}

// Only stores and repaints. OnChange is left to the callers, which is why WriteItemToProperty can
// call this from inside an OnChange handler without starting over.
void TInspectorItem::SetValue(const QVariant& Value) {
  FValue = Value;
  if (TJovInspector* i = Inspector()) i->ItemValueChanged(this);
}

void TInspectorItem::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  if (TJovInspector* i = Inspector()) i->ItemValueChanged(this);
}

void TInspectorItem::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  Changed(false);
}

// When this item is the selection being edited in the current row, its text is taken from the
// combo box's current entry, or emptied when no entry is chosen. In other cases the value stays as
// it was.
void TInspectorItem::SetData(TObject* Value) {
  FData = Value;
  TJovInspector* i = Inspector();
  if (FStyle == iiSelection && i && i->FEditItem == this && i->currentRow() == i->RowOfItem(this)) {
    TComboFlatGrid* combo = i->ComboGrid();
    FValue = combo->currentIndex() >= 0 ? combo->currentText() : QString();
  }
  if (i) i->ItemValueChanged(this);
}

TInspectorItems::TInspectorItems(TJovInspector* Inspector)
    : TCollection(&TInspectorItem::staticMetaObject), FInspector(Inspector) {}

// The rows are rebuilt whatever item changed, since a single item may add, remove or move rows.
void TInspectorItems::Update(TCollectionItem* Item) {
  Q_UNUSED(Item)
  if (FInspector) FInspector->RebuildRows();
}

void TInspectorItems::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  TCollection::Notify(Item, Action);
  // An item being destroyed is no inspector item any more here: its own destructor has
  // already had it forgotten.
  if (Action != cnAdded)
    if (auto* item = qobject_cast<TInspectorItem*>(Item)) Forget(item);
}

void TInspectorItems::Forget(TInspectorItem* Item) {
  // Nothing is done for a collection that is not the inspector's current one. The inspector's
  // destructor empties FItems before it deletes the collection, so items freed at that point stop
  // here.
  if (!FInspector || FInspector->FItems != this) return;
  FInspector->FRowItems.removeAll(Item);
  if (FInspector->FEditItem == Item) {
    // What was typed for an item that goes is dropped with it.
    FInspector->FEditItem.clear();
    // FEditItem has to be empty by now: the CommitEdit inside HideEditors then finds no item and
    // returns at once.
    FInspector->HideEditors();
  }
}

TInspectorHeader::TInspectorHeader(TJovInspector* Inspector)
    : TPersistent(Inspector), FInspector(Inspector), FFont(new TJovFont(nullptr, this)) {
  // The colour is set before OnChange is assigned, so building the header asks for no repaint.
  FFont->SetColor(clNavy);
  FFont->OnChange = [this](TObject*) { FInspector->viewport()->update(); };
}

// The header takes up a grid row of its own, so switching it shifts the item rows and needs a full
// rebuild.
void TInspectorHeader::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  FInspector->RebuildRows();
}

// ---- In-place editors -------------------------------------------------------------

TComboFlatGrid::TComboFlatGrid(QWidget* Parent) : QComboBox(Parent) {
  setObjectName(QStringLiteral("IComboGrid"));
  setMaxVisibleItems(8);
  setItemDelegate(new TComboItemDelegate(this));
  setFrame(false);
  // An explicit hide keeps the box hidden when its parent is shown; a child that was never hidden
  // would appear along with the parent.
  hide();
}

void TComboFlatGrid::focusOutEvent(QFocusEvent* Event) {
  QComboBox::focusOutEvent(Event);
  // Opening the drop-down list also takes the focus away, with the popup reason. Hiding the box
  // then would close the list the user just opened.
  if (Event->reason() != Qt::PopupFocusReason) hide();
}

TEditGrid::TEditGrid(TJovInspector* Inspector, QWidget* Parent) : QLineEdit(Parent), FInspector(Inspector) {
  setObjectName(QStringLiteral("IEditGrid"));
  setFrame(false);
  hide();
}

void TEditGrid::focusOutEvent(QFocusEvent* Event) {
  QLineEdit::focusOutEvent(Event);
  // The popup reason is the edit's own context menu, during which typing goes on. An edit that is
  // already hidden is skipped so that its text is not committed again.
  if (Event->reason() == Qt::PopupFocusReason || !isVisible()) return;
  ShowingExceptions(this, [&] { FInspector->CommitEdit(); });
  hide();
}

// These keys belong to the grid, not to the text. The event is accepted so that it does not travel
// on to the parent, where Return would press a dialog's default button.
void TEditGrid::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ShowingExceptions(this, [&] { FInspector->EditKey(Event->key()); });
      Event->accept();
      return;
    default:
      QLineEdit::keyPressEvent(Event);
  }
}

// ---- The grid ---------------------------------------------------------------------

TJovInspector::TJovInspector(QWidget* Parent) : QTableWidget(1, 2, Parent) {
  FItems = new TInspectorItems(this);
  FHeader = new TInspectorHeader(this);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, ColorToQColor(clBtnFace));
  pal.setColor(QPalette::Window, ColorToQColor(clBtnFace));
  setPalette(pal);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A minimum of 1 overrides the style's larger default, so that the column widths computed in
  // this code are taken as they are.
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(82);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(19);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setColumnWidth(0, 82);
  setColumnWidth(1, 82);
  setShowGrid(false);
  setFrameShape(QFrame::NoFrame);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectItems);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(ScrollPerItem);
  setTabKeyNavigation(false);
  setItemDelegate(new TInspectorDelegate(this));
  // Without tracking, move events come only while a button is down, and the hand and split cursors
  // would not appear on hovering.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  QWidget* host = Parent ? Parent : this;
  FCombo = new TComboFlatGrid(host);
  FEdit = new TEditGrid(this, host);
  // The signals activated and textEdited come from user input only. Filling the combo box or
  // setting the edit's text in code therefore does not run ComboChosen or EditTextChanged.
  connect(FCombo, &QComboBox::activated, this, [this](int Index) { ShowingExceptions(this, [&] { ComboChosen(Index); }); });
  connect(FEdit, &QLineEdit::textEdited, this,
          [this](const QString& Text) { ShowingExceptions(this, [&] { EditTextChanged(Text); }); });
  RebuildRows();
}

TJovInspector::~TJovInspector() {
  // The edit item, the rows and FItems are emptied before the collection is deleted. The
  // notifications sent by the dying items then find nothing to update, as RebuildRows and Forget
  // both test FItems.
  FEditItem.clear();
  FRowItems.clear();
  TInspectorItems* items = std::exchange(FItems, nullptr);
  delete items;
  // The editors live on the parent, which outlives the grid.
  delete FCombo.data();
  delete FEdit.data();
}

// Null for the header row, for the blank row of an empty grid and for rows out of range, so
// callers also use it to ask whether a row holds an item.
TInspectorItem* TJovInspector::ItemOfRow(int ARow) const {
  const int i = ARow - FirstItemRow();
  return i >= 0 && i < FRowItems.size() ? FRowItems[i] : nullptr;
}

// The inverse of ItemOfRow; -1 for an item that has no row, such as an invisible one.
int TJovInspector::RowOfItem(const TInspectorItem* Item) const {
  const int i = FRowItems.indexOf(const_cast<TInspectorItem*>(Item));
  return i < 0 ? -1 : i + FirstItemRow();
}

QString TJovInspector::Cells(int ACol, int ARow) const {
  if (FHeader->Visible() && ARow == 0) return ACol == 0 ? MsgProperty : MsgValue;
  TInspectorItem* item = ItemOfRow(ARow);
  if (!item) return QString();
  return ACol == 0 ? item->Caption() : item->Value().toString();
}

QRect TJovInspector::CellRect(int ACol, int ARow) const { return visualRect(model()->index(ARow, ACol)); }

void TJovInspector::RebuildRows() {
  // The collection may report changes while FItems is still or again empty, during building and
  // destruction.
  if (!FItems) return;
  FRowItems.clear();
  for (int i = 0; i < FItems->Count(); ++i)
    if (TInspectorItem* item = FItems->Items(i); item && item->Visible()) FRowItems.append(item);
  // At least one row remains. Three visible items with the header make 4 rows; no items make 1
  // row, which is drawn as the header when that is visible and blank otherwise.
  int rows = std::max<int>(1, int(FRowItems.size()));
  if (FHeader->Visible() && !FRowItems.isEmpty()) ++rows;
  // Changing the row count can move the current cell. FFixing makes currentChanged ignore that,
  // and FixCurrentCell settles it once below, when the rows are consistent.
  FFixing = true;
  setRowCount(rows);
  FFixing = false;
  if (FEditItem && RowOfItem(FEditItem) < 0) HideEditors();
  FixCurrentCell();
  PlaceEditors();
  viewport()->update();
}

// The rule for the current cell: it lies in the value column of a row with an item. FixCurrentCell
// and currentChanged keep it.
bool TJovInspector::Selectable(int ACol, int ARow) const { return ACol == 1 && ItemOfRow(ARow) != nullptr; }

void TJovInspector::FixCurrentCell() {
  if (FFixing) return;
  const QModelIndex cur = currentIndex();
  if (cur.isValid() && Selectable(cur.column(), cur.row())) return;
  // Keeps the row when it holds an item and moves to the first item row otherwise; without items
  // there is no current cell at all.
  int row = cur.isValid() && ItemOfRow(cur.row()) ? cur.row() : (FRowItems.isEmpty() ? -1 : FirstItemRow());
  FFixing = true;
  if (row >= 0)
    setCurrentCell(row, 1);
  else
    setCurrentIndex(QModelIndex());
  FFixing = false;
}

void TJovInspector::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  QTableWidget::currentChanged(Current, Previous);
  // The corrections made here and in FixCurrentCell arrive in this method again and must not be
  // corrected in turn.
  if (FFixing) return;
  if (!Current.isValid() || !Selectable(Current.column(), Current.row())) {
    // Only value cells of item rows are chosen: stay in the row, or go back.
    FFixing = true;
    // A step onto a caption goes to the value beside it. A step onto the header returns to the
    // previous cell when that one is still allowed.
    if (Current.isValid() && ItemOfRow(Current.row()))
      setCurrentCell(Current.row(), 1);
    else if (Previous.isValid() && Selectable(Previous.column(), Previous.row()))
      setCurrentIndex(Previous);
    FFixing = false;
    if (!currentIndex().isValid() || !Selectable(currentIndex().column(), currentIndex().row())) FixCurrentCell();
  }
}

void TJovInspector::ItemValueChanged(TInspectorItem* Item) {
  Q_UNUSED(Item)
  viewport()->update();
}

// ---- Drawing ----------------------------------------------------------------------

void TJovInspector::DrawCell(int ACol, int ARow, const TRect& R, TCanvas* Canvas, bool Selected) {
  TInspectorItem* item = ItemOfRow(ARow);
  const bool headerRow = FHeader->Visible() && ARow == 0;
  // The header row and rows without an item are not highlighted even when the view calls them
  // selected.
  const bool selected = Selected && !headerRow && item;
  const TColor back = selected ? clHighlight : clBtnFace;
  const TColor text = selected ? clHighlightText : clWindowText;
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(back);
  Canvas->FillRect(R);
  TFont gridFont;
  Canvas->Font()->Assign(&gridFont);
  Canvas->Font()->SetColor(text);
  Canvas->SetBackgroundMode(TRANSPARENT);

  // The rows are parted by a grey dotted line along their bottom edge.
  Canvas->Pen()->SetStyle(psDot);
  Canvas->Pen()->SetWidth(1);
  Canvas->Pen()->SetColor(TColor(0x808080));
  Canvas->MoveTo(R.Left, R.Bottom - 1);
  Canvas->LineTo(R.Right, R.Bottom - 1);
  Canvas->Pen()->SetStyle(psSolid);

  if (headerRow) {
    Canvas->Font()->Assign(FHeader->Font());
    if (selected) Canvas->Font()->SetColor(text);
    Canvas->TextOut(R.Left + 2, R.Top + 1, ACol == 0 ? MsgProperty : MsgValue);
    return;
  }
  if (ACol != 1 || !item) {
    if (item) {
      Canvas->TextOut(R.Left + 2, R.Top + 2, item->Caption());
      // A caption wider than its column stops short of the value.
      Canvas->Brush()->SetStyle(bsSolid);
      Canvas->Brush()->SetColor(back);
      // The strip ends one pixel above the bottom so that the dotted line stays whole.
      Canvas->FillRect(Rect(R.Right - 3, R.Top, R.Right, R.Bottom - 1));
    }
    return;
  }

  // In a row 19 pixels high the box runs from 2 to 18 both ways, which makes it 16 by 16.
  const TRect box = Rect(R.Left + 2, R.Top + 2, R.Left + 2 + BoxSize, R.Bottom - 1);
  const TInspectorItemStyle style = item->Style();
  const QVariant& value = item->Value();
  const int textY = R.Top + 2;
  // A short dotted line, like an ellipsis, on the button of the styles that are not edited in the
  // cell itself.
  auto mark = [&] {
    Canvas->Pen()->SetStyle(psDot);
    Canvas->Pen()->SetColor(clBlack);
    Canvas->MoveTo(R.Left + 4, R.Bottom - 6);
    Canvas->LineTo(R.Left + 10, R.Bottom - 6);
    Canvas->Pen()->SetStyle(psSolid);
  };
  if (style != iiSelection && style != iiString && style != iiInteger && style != iiBoolean && style != iiColor) {
    // A flat push button in the box.
    TRect b = Rect(box.Left, box.Top, box.Right - 2, box.Bottom - 1);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->FillRect(b);
    Frame3D(Canvas, b, clBtnHighlight, clBtnShadow, 1);
    Canvas->Brush()->SetColor(back);
  }
  switch (style) {
    case iiColor: {
      const TColor c = ValueColor(value);
      Canvas->Brush()->SetColor(c);
      Canvas->FillRect(box);
      Canvas->Brush()->SetColor(back);
      const QString name = ColorToIdent(c);
      // clNavy appears as "Navy". A colour whose identifier does not start with "cl" shows just
      // its box.
      if (name.startsWith(QLatin1String("cl"))) Canvas->TextOut(box.Right + 2, textY, name.mid(2));
      break;
    }
    case iiString:
    case iiInteger:
      Canvas->TextOut(box.Left, textY, value.toString());
      break;
    case iiBoolean: {
      Canvas->Brush()->SetColor(item->Enabled() ? clBtnFace : clSilver);
      Canvas->FillRect(box);
      JovDrawCheckBox(box.Left, box.Top, Canvas, value.toBool());
      Canvas->Brush()->SetColor(back);
      Canvas->Brush()->SetStyle(bsClear);
      Canvas->TextOut(box.Right + 2, textY, WithoutHotKey(value.toBool() ? MsgYes : MsgNo));
      break;
    }
    case iiSelection:
      Canvas->TextOut(box.Left, textY, value.toString());
      break;
    case iiButton:
      mark();
      break;
    case iiPen: {
      mark();
      if (auto* pen = qobject_cast<TPen*>(item->Data())) {
        const int mid = (R.Top + R.Bottom) / 2;
        Canvas->Pen()->Assign(pen);
        Canvas->Pen()->SetMode(pmCopy);
        // The sample starts further right by the pen's width, which keeps a thick line off the
        // button.
        Canvas->MoveTo(box.Right + 1 + pen->Width(), mid);
        Canvas->LineTo(box.Right + 30, mid);
        Canvas->Pen()->SetStyle(psSolid);
        Canvas->Pen()->SetWidth(1);
      }
      break;
    }
    case iiGradient: {
      mark();
      auto* g = qobject_cast<TCustomJovGradient*>(item->Data());
      // An invisible gradient is shown like a missing one, with the text for none.
      if (g && g->Visible()) {
        TJovCanvas3D canvas;
        canvas.AttachCanvas(Canvas);
        g->PaintRect(&canvas, Rect(box.Right + 2, R.Top + 2, box.Right + 40, R.Bottom - 2));
        canvas.AttachCanvas(nullptr);
      } else {
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->TextOut(box.Right + 2, textY, MsgNone);
      }
      break;
    }
    case iiFont: {
      mark();
      if (auto* f = qobject_cast<TFont*>(item->Data())) {
        // Name, style and colour are taken over but not the size, so a large font still fits the
        // row.
        Canvas->Font()->SetName(f->Name());
        Canvas->Font()->SetStyle(f->Style());
        Canvas->Font()->SetColor(f->Color());
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->TextOut(box.Right + 2, textY, f->Name());
      }
      break;
    }
    case iiImage: {
      mark();
      auto* p = qobject_cast<TPicture*>(item->Data());
      Canvas->Brush()->SetStyle(bsClear);
      Canvas->TextOut(box.Right + 2, textY, p && p->Graphic() ? MsgImage : MsgNone);
      break;
    }
    case iiBrush: {
      mark();
      if (auto* b = qobject_cast<TBrush*>(item->Data())) {
        Canvas->Brush()->Assign(b);
        Canvas->SetBackgroundColor(back);
        Canvas->FillRect(Rect(box.Right + 2, R.Top + 2, box.Right + 40, R.Bottom - 2));
      }
      break;
    }
  }
}

// ---- Mouse and keys ---------------------------------------------------------------

bool TJovInspector::OnColumnLine(int X) const { return std::abs(X - columnWidth(0)) <= 2; }

void TJovInspector::mousePressEvent(QMouseEvent* Event) {
  const QPoint p = Event->position().toPoint();
  if (Event->button() == Qt::LeftButton && OnColumnLine(p.x())) {
    // The line between the columns is dragged to size them.
    FSizingColumn = true;
    // Pending text is committed here, before the cells move. The base class does not see this
    // press, so the current cell stays.
    HideEditors();
    return;
  }
  // The base class moves the current cell first. A press on a caption thus selects the value
  // beside it but goes no further, because only value cells reach PressCell.
  QTableWidget::mousePressEvent(Event);
  const QModelIndex index = indexAt(p);
  if (!index.isValid() || !Selectable(index.column(), index.row())) return;
  const QRect cell = CellRect(index.column(), index.row());
  ShowingExceptions(this, [&] { PressCell(index.column(), index.row(), p.x() - cell.left(), Event->button()); });
}

void TJovInspector::PressCell(int ACol, int ARow, int X, Qt::MouseButton Button) {
  Q_UNUSED(ACol)
  HideEditors();
  // Looked up after HideEditors, whose commit can run handlers that rebuild the rows. The guarded
  // pointer is needed because the dialogs and setters below can free the item.
  QPointer<TInspectorItem> item = ItemOfRow(ARow);
  if (!item || !item->Enabled() || Button != Qt::LeftButton) return;
  switch (item->Style()) {
    case iiString:
    case iiInteger:
      FEditItem = item;
      FEditRow = ARow;
      FEdit->setText(item->Value().toString());
      ShowEditor(FEdit, ARow, 0);
      FEdit->setFocus(Qt::MouseFocusReason);
      FEdit->selectAll();
      break;
    case iiSelection:
      FEditItem = item;
      FEditRow = ARow;
      FillCombo(item);
      ShowEditor(FCombo, ARow, -1);
      FCombo->setFocus(Qt::MouseFocusReason);
      break;
    default:
      break;
  }
  // The editors above open from a press anywhere in the cell; the actions below need one inside
  // the box.
  if (X < 0 || X >= BoxSize) return;
  switch (item->Style()) {
    case iiBoolean:
      item->SetValue(!item->Value().toBool());
      break;
    case iiColor:
      item->SetValue(QVariant::fromValue(ShowColorDialog(this, ValueColor(item->Value()))));
      break;
    case iiPen:
      if (auto* pen = qobject_cast<TPen*>(item->Data())) ShowPenEditor(static_cast<QWidget*>(this), pen);
      break;
    case iiGradient:
      if (auto* g = qobject_cast<TJovGradient*>(item->Data())) ShowGradientEditor(static_cast<QWidget*>(this), g);
      break;
    case iiBrush:
      if (auto* b = qobject_cast<TChartBrush*>(item->Data())) ShowBrushEditor(static_cast<QWidget*>(this), b);
      break;
    case iiFont:
      // A TJovFont is edited directly. A plain TFont goes through a temporary TJovFont and is
      // changed only when ChooseFont returns true.
      if (auto* f = qobject_cast<TJovFont*>(item->Data())) {
        ShowFontEditorDialog(nullptr, f);
      } else if (auto* plain = qobject_cast<TFont*>(item->Data())) {
        TJovFont font;
        font.Assign(plain);
        if (ChooseFont(nullptr, &font)) plain->Assign(&font);
      }
      break;
    default:
      break;
  }
  // Runs after the action even if a dialog changed nothing, and it is the whole action of an
  // iiButton row. The item is tested again because it may be gone by now.
  if (item && item->OnChange) item->OnChange(item);
  viewport()->update();
}

void TJovInspector::mouseReleaseEvent(QMouseEvent* Event) {
  // The press that began the sizing was kept from the base class, so its release is kept from it
  // too.
  if (FSizingColumn) {
    FSizingColumn = false;
    return;
  }
  QTableWidget::mouseReleaseEvent(Event);
}

void TJovInspector::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint p = Event->position().toPoint();
  if (FSizingColumn) {
    // Both columns keep 8 pixels: in a viewport of 164 the line moves between 8 and 156. The inner
    // max keeps the upper limit from falling below the lower one, which std::clamp requires.
    const int w = std::clamp(p.x(), 8, std::max(8, viewport()->width() - 8));
    setColumnWidth(0, w);
    setColumnWidth(1, std::max(1, viewport()->width() - w));
    return;
  }
  QTableWidget::mouseMoveEvent(Event);
  if (OnColumnLine(p.x())) {
    viewport()->setCursor(Qt::SplitHCursor);
    return;
  }
  const QModelIndex index = indexAt(p);
  bool hand = false;
  if (index.isValid() && Selectable(index.column(), index.row())) {
    TInspectorItem* item = ItemOfRow(index.row());
    const int x = p.x() - CellRect(index.column(), index.row()).left();
    // The same range PressCell acts on. Selection rows are left out because their list opens from
    // the whole cell.
    hand = item->Enabled() && item->Style() != iiSelection && x >= 0 && x < BoxSize;
  }
  if (hand)
    viewport()->setCursor(Screen()->Cursors(crJovHand));
  else
    viewport()->unsetCursor();
}

void TJovInspector::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Space && Event->modifiers() == Qt::NoModifier) {
    const int row = currentRow();
    // Space stands for a left press at offset 4, which lies inside the box, so it both opens an
    // editor and runs a box action.
    if (ItemOfRow(row)) ShowingExceptions(this, [&] { PressCell(1, row, 4, Qt::LeftButton); });
    Event->accept();
    return;
  }
  QTableWidget::keyPressEvent(Event);
}

void TJovInspector::resizeEvent(QResizeEvent* Event) {
  QTableWidget::resizeEvent(Event);
  // The caption column keeps its width and the value column takes the rest, never less than 1
  // pixel.
  setColumnWidth(1, std::max(1, viewport()->width() - columnWidth(0)));
  FixCurrentCell();
  PlaceEditors();
}

void TJovInspector::scrollContentsBy(int DX, int DY) {
  QTableWidget::scrollContentsBy(DX, DY);
  PlaceEditors();
}

bool TJovInspector::event(QEvent* Event) {
  if (Event->type() == QEvent::ParentChange) {
    // The in-place editors live beside the grid, on its parent.
    QWidget* host = parentWidget() ? parentWidget() : this;
    // The editors have to move with the grid, because ShowEditor maps cell positions to the
    // editor's parent and mapTo works only towards an ancestor of the viewport.
    for (QWidget* w : {static_cast<QWidget*>(FCombo.data()), static_cast<QWidget*>(FEdit.data())})
      if (w && w->parentWidget() != host) {
        w->hide();
        w->setParent(host);
      }
  }
  return QTableWidget::event(Event);
}

// ---- In-place editing -------------------------------------------------------------

void TJovInspector::ShowEditor(QWidget* Editor, int ARow, int TopOffset) {
  const QRect cell = CellRect(1, ARow);
  const QPoint at = viewport()->mapTo(Editor->parentWidget(), cell.topLeft());
  // TopOffset 0 makes the editor 20 pixels high in a row of 19. With -1 it starts one pixel higher
  // and is 22 high, which gives the combo box room for its frame.
  Editor->setGeometry(at.x() + 1, at.y() + TopOffset, cell.width() + 1, cell.height() + 1 - 2 * TopOffset);
  Editor->raise();
  Editor->show();
}

// The editors are no children of the viewport, so scrolling, resizing or rebuilding rows does not
// carry them along. This lays the visible one over its cell again.
void TJovInspector::PlaceEditors() {
  if (FEditRow < 0) return;
  if (FEdit->isVisible()) ShowEditor(FEdit, FEditRow, 0);
  if (FCombo->isVisible()) ShowEditor(FCombo, FEditRow, -1);
}

void TJovInspector::HideEditors() {
  if (!FEdit || !FCombo) return;
  if (FEdit->isVisible()) {
    // Read before hiding, which takes the focus away. The grid gets the focus only if the editor
    // had it, so that a click elsewhere is not robbed of it.
    const bool hadFocus = FEdit->hasFocus();
    CommitEdit();
    FEdit->hide();
    if (hadFocus) setFocus();
  }
  if (FCombo->isVisible()) {
    const bool hadFocus = FCombo->hasFocus();
    // The combo box has nothing to commit, as ComboChosen has already stored the choice.
    FCombo->hide();
    if (hadFocus) setFocus();
  }
}

bool TJovInspector::CommitEdit() {
  TInspectorItem* item = FEditItem.data();
  if (!item) return true;
  // Integers and strings with a validator wait until the edit is left; a validator that does
  // nothing is enough for that. Other strings were already stored by EditTextChanged at each
  // keystroke.
  const bool deferred = item->Style() == iiInteger || (item->Style() == iiString && item->OnValidate);
  if (!deferred) return true;
  const QString text = FEdit->text();
  // Text that was not changed is not written, so opening and leaving an edit does not run
  // OnChange.
  if (text == item->Value().toString()) return true;
  const QVariant old = item->Value();
  // Covers more than parsing: OnChange may raise as well when a property setter refuses the value,
  // and by then the new value is already in the item.
  try {
    QVariant v;
    if (item->Style() == iiInteger) {
      v = StrToInt(text.trimmed());
    } else {
      item->OnValidate(item, text);
      v = text;
    }
    item->SetValue(v);
    if (item->OnChange) item->OnChange(item);
    return true;
  } catch (const std::exception& E) {
    // A text that is no value of the row changes nothing.
    item->SetValue(old);
    FEdit->setText(old.toString());
    FEdit->selectAll();
    Application()->ShowException(E);
    return false;
  }
}

// Stores each keystroke at once for strings without a validator; the other edited styles are left
// to CommitEdit.
void TJovInspector::EditTextChanged(const QString& Text) {
  TInspectorItem* item = FEditItem.data();
  if (!item || item->Style() != iiString || item->OnValidate) return;
  item->SetValue(Text);
  if (item->OnChange) item->OnChange(item);
}

void TJovInspector::EditKey(int Key) {
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    // Return takes the value but leaves the edit open.
    CommitEdit();
    return;
  }
  if (Key == Qt::Key_Escape) {
    // What was typed and not yet taken is dropped.
    if (TInspectorItem* item = FEditItem.data()) FEdit->setText(item->Value().toString());
    // The text now equals the item's value, so the commit inside HideEditors writes nothing.
    HideEditors();
    setFocus();
    return;
  }
  // Refused text keeps the edit open on its row instead of moving on.
  if (!CommitEdit()) return;
  HideEditors();
  setFocus();
  const int row = currentRow();
  // The move stops at the first and last item rows and only selects the new cell, without opening
  // an editor there.
  if (Key == Qt::Key_Up && row > FirstItemRow())
    setCurrentCell(row - 1, 1);
  else if (Key == Qt::Key_Down && row < rowCount() - 1)
    setCurrentCell(row + 1, 1);
}

void TJovInspector::FillCombo(TInspectorItem* Item) {
  const QSignalBlocker block(FCombo);
  FCombo->clear();
  if (Item->OnGetItems)
    Item->OnGetItems(
        Item,
        [this](const QString& Text, TObject* Object) { FCombo->addItem(Text, QVariant::fromValue(Object)); },
        this);
  int chosen = -1;
  for (int i = 0; i < FCombo->count() && chosen < 0; ++i) {
    // An item with an object is matched by that object, one without by its text among the entries
    // that carry no object. With the value "alTop" and the entries alNone and alTop, chosen
    // becomes 1. Without a match it stays -1 and the box shows no choice.
    QObject* o = FCombo->itemData(i).value<QObject*>();
    if (Item->Data() ? o == Item->Data() : (!o && FCombo->itemText(i) == Item->Value().toString())) chosen = i;
  }
  FCombo->setCurrentIndex(chosen);
}

void TJovInspector::ComboChosen(int Index) {
  TInspectorItem* item = FEditItem.data();
  if (!item || Index < 0) return;
  QPointer<TInspectorItem> guard(item);
  // Text and object are set as a pair, directly in the fields, so that OnChange sees both of them
  // new.
  item->FValue = FCombo->itemText(Index);
  item->FData = FCombo->itemData(Index).value<QObject*>();
  viewport()->update();
  if (item->OnChange) item->OnChange(item);
}

// ---- Published properties as items ------------------------------------------------

namespace {

// What a row shows of the property's current value.
QVariant PropertyItemValue(QObject* Instance, const QMetaProperty& Prop) {
  const QVariant v = Prop.read(Instance);
  if (Prop.isEnumType()) {
    // An enumeration shows its key name, or the plain number when the value has no key.
    const char* key = Prop.enumerator().valueToKey(v.toInt());
    return key ? QString::fromLatin1(key) : QString::number(v.toInt());
  }
  const int id = Prop.metaType().id();
  // Floating-point rows have the style iiString, so their value is kept as text.
  if (id == QMetaType::Double || id == QMetaType::Float) return FloatToStr(v.toDouble());
  if (id == QMetaType::Bool) return v.toBool();
  if (Prop.metaType() == QMetaType::fromType<TColor>()) return v;
  std::int64_t lo, hi;
  bool wide;
  if (FilerDetail::IntegralRange(Prop.metaType(), lo, hi, wide)) return v.toLongLong();
  return v.toString();
}

// The item's value written through the property's setter; the row then shows what the
// object holds, so that a setter that refuses or corrects a value is seen.
void WriteItemToProperty(TInspectorItem* Item, QObject* Instance, const QMetaProperty& Prop) {
  const QVariant value = Item->Value();
  QVariant v;
  const QMetaType t = Prop.metaType();
  std::int64_t lo, hi;
  bool wide;
  if (Prop.isEnumType()) {
    int k = 0;
    const QMetaEnum e = Prop.enumerator();
    bool ok = false;
    k = e.keyToValue(value.toString().toLatin1().constData(), &ok);
    if (!ok) throw EConvertError(QStringLiteral("Invalid property value"));
    v = QVariant(k);
    // The number is turned into the property's own enumeration type before it is written.
    v.convert(t);
  } else if (t.id() == QMetaType::Bool) {
    v = value.toBool();
  } else if (t.id() == QMetaType::Double || t.id() == QMetaType::Float) {
    v = StrToFloat(value.toString());
    v.convert(t);
  } else if (t == QMetaType::fromType<TColor>()) {
    v = QVariant::fromValue(ValueColor(value));
  } else if (FilerDetail::IntegralRange(t, lo, hi, wide)) {
    const std::int64_t n = value.toLongLong();
    // A value outside the type's range is refused, not wrapped: 300 for a signed 8-bit property
    // would otherwise arrive as 44.
    if (!wide && (n < lo || n > hi)) throw EConvertError(QStringLiteral("Invalid property value"));
    v = QVariant(qlonglong(n));
    v.convert(t);
  } else {
    v = value.toString();
  }
  try {
    if (!Prop.write(Instance, v)) throw EConvertError(QStringLiteral("Invalid property value"));
  } catch (...) {
    // The row goes back to what the object holds before the error travels on to the caller.
    Item->SetValue(PropertyItemValue(Instance, Prop));
    throw;
  }
  Item->SetValue(PropertyItemValue(Instance, Prop));
}

// The casts also accept derived classes. When Known comes back false the style has no meaning, and
// the caller lists the object's own properties instead.
TInspectorItemStyle ObjectRowStyle(QObject* O, bool& Known) {
  Known = true;
  if (qobject_cast<TPen*>(O)) return iiPen;
  if (qobject_cast<TBrush*>(O)) return iiBrush;
  if (qobject_cast<TCustomJovGradient*>(O)) return iiGradient;
  if (qobject_cast<TFont*>(O)) return iiFont;
  if (qobject_cast<TPicture*>(O)) return iiImage;
  Known = false;
  return iiButton;
}

// Walks the published properties and descends into nested objects, whose captions carry the path:
// Visible inside Title becomes "Title.Visible".
void AddPropertyItems(TInspectorItems* Items, QObject* Instance, const QString& Path, int Depth) {
  for (const QMetaProperty& p : PublishedProperties(Instance->metaObject())) {
    const QString caption = Path + QString::fromLatin1(p.name());
    const QMetaType t = p.metaType();
    if (t.flags().testFlag(QMetaType::PointerToQObject)) {
      // References to other components and lists are no settings of this object.
      const QMetaObject* cls = t.metaObject();
      // Decided from the declared type, before the property is read.
      if (cls && cls->inherits(&TComponent::staticMetaObject)) continue;
      QObject* o = p.read(Instance).value<QObject*>();
      // A null pointer fails the first cast and is skipped as well.
      if (!qobject_cast<TPersistent*>(o) || qobject_cast<TCollection*>(o) || qobject_cast<TStrings*>(o)) continue;
      bool known = false;
      const TInspectorItemStyle style = ObjectRowStyle(o, known);
      if (known) {
        TInspectorItem* item = Items->Add();
        item->SetCaption(caption);
        item->SetStyle(style);
        item->SetData(o);
      } else if (Depth < TReader::MaxDepth) {
        // The depth limit ends the descent when objects refer to each other in a circle.
        AddPropertyItems(Items, o, caption + QLatin1Char('.'), Depth + 1);
      }
      continue;
    }
    // Tested only after the object properties, because those are edited in place and need no
    // setter.
    if (!p.isWritable()) continue;
    TInspectorItemStyle style;
    std::int64_t lo, hi;
    bool wide;
    if (p.isEnumType()) {
      // A set of flags can combine several keys, which a list with one choice cannot express.
      if (p.enumerator().isFlag()) continue;
      style = iiSelection;
    } else if (t.id() == QMetaType::Bool) {
      style = iiBoolean;
    } else if (t == QMetaType::fromType<TColor>()) {
      style = iiColor;
    } else if (t.id() == QMetaType::Double || t.id() == QMetaType::Float || t.id() == QMetaType::QString) {
      style = iiString;
    } else if (FilerDetail::IntegralRange(t, lo, hi, wide)) {
      style = iiInteger;
    } else {
      continue;  // no text form (dates are left to the editors)
    }
    TInspectorItem* item = Items->Add();
    item->SetCaption(caption);
    item->SetStyle(style);
    item->SetValue(PropertyItemValue(Instance, p));
    // The rows may outlive the object; the handler then finds the pointer empty and does nothing.
    QPointer<QObject> instance(Instance);
    item->OnChange = [instance, p](TObject* Sender) {
      if (instance) WriteItemToProperty(static_cast<TInspectorItem*>(Sender), instance, p);
    };
    if (style == iiSelection) {
      const QMetaEnum e = p.enumerator();
      // The keys are added without an object, so FillCombo finds the current one by its text.
      item->OnGetItems = [e](TInspectorItem*, const TInspectorAddProc& Add, TJovInspector*) {
        for (int k = 0; k < e.keyCount(); ++k) Add(QString::fromLatin1(e.key(k)), nullptr);
      };
    } else if (style == iiString) {
      // A property's text counts once the edit is left: a name or a number half typed
      // is no value to write.
      if (t.id() == QMetaType::QString)
        item->OnValidate = [](TInspectorItem*, const QString&) {};
      else
        item->OnValidate = [](TInspectorItem*, const QString& Text) { StrToFloat(Text); };
    }
  }
}

}  // namespace

void InspectObject(TJovInspector* Inspector, TPersistent* Instance) {
  TInspectorItems* items = Inspector->Items();
  // Pending text is committed while the old items still exist, and so reaches the old object. Once
  // they are cleared it would be dropped.
  Inspector->HideEditors();
  // Holds back the collection's updates so that the rows are rebuilt at EndUpdate and not for each
  // added item. EndUpdate is needed on the error path too, or the grid would stop following its
  // items.
  items->BeginUpdate();
  try {
    items->Clear();
    if (Instance) AddPropertyItems(items, Instance, QString(), 0);
  } catch (...) {
    items->EndUpdate();
    throw;
  }
  items->EndUpdate();
  // The paths of nested properties are long: the property column takes the widest
  // caption, up to two thirds of the grid.
  QImage measure(1, 1, QImage::Format_RGB32);
  TCanvas canvas;
  // The one-pixel image only gives the canvas something to measure text on. The default font is
  // the one DrawCell uses for captions.
  canvas.SetTarget(&measure);
  TFont gridFont;
  canvas.Font()->Assign(&gridFont);
  int widest = 0;
  for (int i = 0; i < items->Count(); ++i) widest = std::max(widest, canvas.TextWidth(items->Items(i)->Caption()));
  canvas.SetTarget(nullptr);
  const int room = Inspector->viewport()->width();
  // In a grid 300 wide, a widest caption of 150 gives 158 and one of 400 is held at 200. For 90
  // the two thirds are only 60, and the inner max raises the limit to 82.
  const int width = std::clamp(widest + 8, 82, std::max(82, room * 2 / 3));
  Inspector->setColumnWidth(0, width);
  Inspector->setColumnWidth(1, std::max(1, room - width));
}
