// The series list box.
#include "JovChartListBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "JovConst.h"
#include "JovGalleryPanel.h"

namespace {
// Rows of fixed height, drawn by the list box through a canvas.
class TChartListBoxDelegate : public QStyledItemDelegate {
 public:
  // The list is also the delegate's QObject parent, so it frees the delegate, and FList stays
  // valid for as long as the delegate lives.
  explicit TChartListBoxDelegate(TChartListBox* List) : QStyledItemDelegate(List), FList(List) {}
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override {
    // The height is the same for every row, which setUniformItemSizes(true) in the list's
    // constructor relies on.
    return QSize(Option.rect.width(), TChartListBox::RowHeight);
  }
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const QRect r = Option.rect;
    if (r.width() <= 0 || r.height() <= 0) return;
    // Each row is drawn into an image of its own, so DrawItem can count from 0,0 wherever the row
    // lies in the viewport. The new image holds undefined pixels, so DrawItem has to fill the
    // whole row before anything else.
    QImage row(r.size(), QImage::Format_RGB32);
    TCanvas canvas;
    canvas.SetTarget(&row);
    FList->DrawItem(Index.row(), &canvas, r.width(), Option.state & QStyle::State_Selected);
    canvas.SetTarget(nullptr);
    Painter->drawImage(r.topLeft(), row);
  }

 private:
  TChartListBox* FList;
};

TChartSeries* SeriesOfItem(const QListWidgetItem* Item) {
  // The item holds a plain QObject pointer that does not notice the death of its series, so a row
  // has to go when its series does; ProcessEvent sees to that on sekRemoved. A null item, or data
  // that is no series, gives null.
  return Item ? qobject_cast<TChartSeries*>(Item->data(Qt::UserRole).value<QObject*>()) : nullptr;
}
}  // namespace

TChartListBox::TChartListBox(QWidget* Parent) : QListWidget(Parent) {
  setObjectName(QStringLiteral("ChartListBox"));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Rows stay in the order in which RefillSeries adds them. Sorting would break the pairing by
  // index with OtherItems.
  setSortingEnabled(false);
  setUniformItemSizes(true);
  // Move events are needed with no button held too, because UpdateCursor picks the cursor from
  // them.
  setMouseTracking(true);
  setItemDelegate(new TChartListBoxDelegate(this));
  connect(this, &QListWidget::itemClicked, this, GuardedSlot(this, [this] { Refresh(); }));
}

TChartListBox::~TChartListBox() {
  // Set before anything is torn down: ClearItems and ProcessEvent do nothing once it is true.
  FDestroying = true;
  if (FChart) FChart->UnregisterListener(this);
}

void TChartListBox::SetChart(TCustomChart* Value) {
  if (FChart == Value) return;
  if (FChart) {
    FChart->UnregisterListener(this);
    // Without this, the later death of the old chart would run ChartDestroyed and make the list
    // forget its new chart.
    disconnect(FChartGone);
  }
  FChart = Value;
  if (!Value) {
    ClearItems();
    return;
  }
  Value->Listeners()->AddListener(this);
  FChartGone = connect(Value, &QObject::destroyed, this, [this] { ChartDestroyed(); });
  // Null matches no series row, so the first row becomes the current one.
  RefillSeries(nullptr);
}

void TChartListBox::ChartDestroyed() {
  // The chart's destructor has run: its listener list is gone already.
  FChart = nullptr;
  ClearItems();
}

void TChartListBox::SetShow(TListBoxSection Section, bool Value) {
  // Section positions are worked out from FShow at each paint and each mouse event, so a repaint
  // is enough to close or open the gap.
  FShow[Section] = Value;
  viewport()->update();
}

// With all sections visible the left edges are 0, 26, 42 and 68. With the check box hidden the
// colour moves to 26 and the title to 52.
int TChartListBox::SectionLeft(TListBoxSection Section) const {
  int left = 0;
  for (int s = 0; s < Section; ++s)
    if (FShow[s]) left += FWidths[s];
  return left;
}

int TChartListBox::SectionAt(int X) const {
  for (int s = lbsIcon; s <= lbsTitle; ++s) {
    const auto section = TListBoxSection(s);
    if (!FShow[s]) continue;
    const int left = SectionLeft(section);
    // The right edge belongs to the next section: with everything visible, x 25 is the icon and x
    // 26 the check box. From x 284 (68 + 216) on, and for negative x, the answer is -1.
    if (X >= left && X < left + FWidths[s]) return s;
  }
  return -1;
}

TChartSeries* TChartListBox::SeriesAt(int Index) const {
  // Any index outside the rows gives null, so callers can pass currentRow() or indexAt().row()
  // directly, which are -1 when there is no row.
  return Index >= 0 && Index < count() ? SeriesOfItem(item(Index)) : nullptr;
}

void TChartListBox::CopyToOtherItems() {
  if (!OtherItems) return;
  // Rebuilt in row order, so that index i means the same series in both lists. ExchangeItems and
  // the sekRemoved case depend on this when they change OtherItems by index.
  OtherItems->Clear();
  for (int i = 0; i < count(); ++i) OtherItems->AddObject(item(i)->text(), SeriesAt(i));
}

void TChartListBox::RefillSeries(TChartSeries* Series) {
  // Clearing and reselecting would otherwise emit a run of selection signals about a half-filled
  // list. Listeners are told once at the end, through OnOtherItemsChange and Refresh.
  const QSignalBlocker blocker(this);
  clear();
  if (FChart) {
    TStringList names;
    TChartSeries::FillSeriesList(&names, FChart.data());
    for (int i = 0; i < names.Count(); ++i) {
      auto* it = new QListWidgetItem(names.Strings(i));
      it->setData(Qt::UserRole, QVariant::fromValue(names.Objects(i)));
      addItem(it);
    }
  }
  CopyToOtherItems();
  int row = -1;
  for (int i = 0; i < count(); ++i)
    if (SeriesAt(i) == Series) row = i;
  // A series that is not in the list falls back to the first row; an empty list keeps no current
  // row. Series is only compared, never dereferenced.
  if (row < 0 && count() > 0) row = 0;
  if (row >= 0) setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  if (OnOtherItemsChange) OnOtherItemsChange(nullptr);
  Refresh();
  viewport()->update();
}

void TChartListBox::SelectSeries(TChartSeries* Series) {
  for (int i = 0; i < count(); ++i)
    if (SeriesAt(i) == Series) {
      // Adds to the selection instead of replacing it, so calls for several series build up a
      // multiple selection. A caller that wants only these clears the selection first, as
      // ChangeSelectedSeriesType does.
      setCurrentRow(i, QItemSelectionModel::Select);
      return;
    }
}

void TChartListBox::ExchangeItems(int A, int B) {
  if (A < 0 || B < 0 || A >= count() || B >= count() || A == B) return;
  // Both series are noted before the swap, because afterwards the rows A and B answer the other
  // one.
  TChartSeries* sa = SeriesAt(A);
  TChartSeries* sb = SeriesAt(B);
  {
    // Only text and data change places, the items themselves stay put. Signals are held back while
    // both rows briefly show the same series.
    const QSignalBlocker blocker(this);
    QListWidgetItem* a = item(A);
    QListWidgetItem* b = item(B);
    const QString text = a->text();
    const QVariant data = a->data(Qt::UserRole);
    a->setText(b->text());
    a->setData(Qt::UserRole, b->data(Qt::UserRole));
    b->setText(text);
    b->setData(Qt::UserRole, data);
    if (OtherItems && A < OtherItems->Count() && B < OtherItems->Count()) OtherItems->Exchange(A, B);
  }
  // The positions in the chart are looked up by series instead of being taken from A and B, so row
  // numbers need not equal the chart's series indexes.
  if (FChart && sa && sb) {
    // Refilling on the swap event keeps the list as it is now.
    FChart->ExchangeSeries(FChart->SeriesList()->IndexOf(sa), FChart->SeriesList()->IndexOf(sb));
    if (OnChangeOrder) OnChangeOrder(nullptr, sa, sb);
  }
  if (auto* form = qobject_cast<TForm*>(window())) form->SetActiveControl(this);
  setFocus();
  // The swap event may have rebuilt the rows, so the series that came from row A is searched for
  // again. B stays as passed if it is not found.
  for (int i = 0; i < count(); ++i)
    if (SeriesAt(i) == sa) B = i;
  setCurrentRow(B, QItemSelectionModel::ClearAndSelect);
  Refresh();
}

void TChartListBox::MoveSelectedUp() {
  const int i = currentRow();
  // Leaves out the top row as well as -1, the value when no row is current.
  if (i > 0) ExchangeItems(i, i - 1);
}

void TChartListBox::MoveSelectedDown() {
  const int i = currentRow();
  if (i >= 0 && i < count() - 1) ExchangeItems(i, i + 1);
}

QList<TChartSeries*> TChartListBox::SelectedSeries() const {
  QList<TChartSeries*> list;
  for (int i = 0; i < count(); ++i)
    if (item(i)->isSelected())
      if (TChartSeries* s = SeriesAt(i)) list << s;
  // With nothing selected the current series stands in, so the result is empty only when there is
  // no current series either.
  if (list.isEmpty())
    if (TChartSeries* s = CurrentSeries()) list << s;
  return list;
}

bool TChartListBox::DeleteSelectedSeries() {
  // This is a separate list of pointers, so rows vanishing during the deletes below do not disturb
  // the loop.
  const QList<TChartSeries*> selected = SelectedSeries();
  if (selected.isEmpty()) return false;
  if (AskDelete) {
    // The question names a single series by its title, and several by one common text.
    const QString name = selected.size() > 1 ? MsgSelectedSeries : TChartSeries::SeriesTitleOrName(selected.first());
    if (!AskDeleteConfirmation(name, this)) return false;
  }
  // Each freed series takes its row away through the chart's "removed" event.
  for (TChartSeries* s : selected) delete s;
  if (count() > 0) setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  Refresh();
  return true;
}

void TChartListBox::CloneSelectedSeries() {
  // Works on the current series only, even when several are selected. It adds no row itself; that
  // is left to the chart's sekAdded event.
  if (TChartSeries* s = CurrentSeries()) DuplicateSeries(s);
}

bool TChartListBox::RenameSeries() {
  const int row = currentRow();
  TChartSeries* s = SeriesAt(row);
  if (!s) return false;
  const QString old = TChartSeries::SeriesTitleOrName(s);
  QInputDialog input(this);
  input.setWindowTitle(MsgChangeSeriesTitle);
  input.setLabelText(MsgNewSeriesTitle);
  input.setTextValue(old);
  bool changed = false;
  if (ExecuteModal(&input) == QDialog::Accepted) {
    const QString answer = input.textValue();
    if (!answer.isEmpty()) {
      // An answer equal to the series' own name is stored as an empty title, not as a copy of the
      // name. An empty answer changes nothing.
      s->SetTitle(answer == s->Name() ? QString() : answer);
      // Compares the shown texts, so confirming the dialog with the old text returns false.
      changed = TChartSeries::SeriesTitleOrName(s) != old;
    }
  }
  // The row is searched for again because events can rebuild the list while the dialog is open.
  // This also runs after a cancel, and then just reselects the row.
  for (int i = 0; i < count(); ++i)
    if (SeriesAt(i) == s) {
      item(i)->setText(TChartSeries::SeriesTitleOrName(s));
      setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
    }
  return changed;
}

TChartSeries* TChartListBox::AddSeriesFromGallery() {
  if (!GalleryCreateSeriesHook || !FChart) return nullptr;
  TChartSeries* s = GalleryCreateSeriesHook(OwnerFormOf(this), FChart.data(), CurrentSeries());
  if (s) {
    clearSelection();
    // A refill on sekAdded keeps the previously current series selected, so the selection has to
    // be moved to the new series here.
    for (int i = 0; i < count(); ++i)
      if (SeriesAt(i) == s) setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
    Refresh();
  }
  return s;
}

void TChartListBox::ChangeSelectedSeriesType() {
  QList<TChartSeries*> selected = SelectedSeries();
  if (selected.isEmpty() || !FChart || !GalleryChangeTypeHook) return;
  TChartSeries* first = selected.first();
  // The series object can be replaced by the change of type, which is why first is written back
  // into the list afterwards. A null class leaves the other series unconverted.
  const QMetaObject* cls = GalleryChangeTypeHook(OwnerFormOf(this), first);
  selected[0] = first;
  // Cancelling answers the first series' own class: the others stay as they are then.
  for (int i = 1; i < selected.size() && cls; ++i)
    if (selected[i]->metaObject() != cls) ConvertSeriesClass(selected[i], cls);
  clearSelection();
  for (TChartSeries* s : selected) SelectSeries(s);
  Refresh();
}

void TChartListBox::SelectAll() {
  if (selectionMode() == QAbstractItemView::ExtendedSelection) selectAll();
}

void TChartListBox::ClearItems() {
  if (FDestroying) return;
  const QSignalBlocker blocker(this);
  clear();
  if (OtherItems) OtherItems->Clear();
}

void TChartListBox::ProcessEvent(TJovEvent* Event) {
  auto* e = dynamic_cast<TJovSeriesEvent*>(Event);
  if (!e || FDestroying) return;
  switch (e->Event) {
    case sekAdded:
    case sekSwapped:
      // CurrentSeries() is evaluated before RefillSeries clears the rows, so the current series
      // stays current across the rebuild.
      RefillSeries(CurrentSeries());
      break;
    case sekRemoved:
      // Runs backwards, so that taking a row out does not shift rows still to be checked.
      for (int i = count() - 1; i >= 0; --i)
        if (SeriesAt(i) == e->Series) {
          // takeItem hands the item over to the caller, so it must be deleted here.
          delete takeItem(i);
          if (OtherItems && i < OtherItems->Count()) OtherItems->Delete(i);
          if (OnRemovedSeries) OnRemovedSeries(nullptr, e->Series);
        }
      break;
    case sekChanged:
      for (int i = 0; i < count(); ++i)
        if (SeriesAt(i) == e->Series) item(i)->setText(TChartSeries::SeriesTitleOrName(e->Series));
      break;
    case sekColor:
    case sekActive:
      // Colour and Active are read from the series while painting; nothing is stored in the row,
      // so a repaint is enough.
      viewport()->update();
      break;
    case sekValues:
      break;
  }
}

void TChartListBox::DrawItem(int Index, TCanvas* Canvas, int Width, bool Selected) {
  TChartSeries* s = SeriesAt(Index);
  const int titleLeft = SectionLeft(lbsTitle);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(Selected ? clHighlight : clWindow);
  Canvas->FillRect(TRect(0, 0, Width, RowHeight));
  Canvas->Brush()->SetColor(clWindow);
  // Paints the part left of the title back to the window colour, so only the title shows the
  // highlight. With all sections visible that part ends at x 66 (68 - 2).
  Canvas->FillRect(TRect(0, 0, titleLeft - 2, RowHeight));
  // A row without a series gets its background and nothing more.
  if (!s) return;
  if (FShow[lbsIcon]) {
    TBitmap icon;
    // The class icon comes first and the class bitmap is the second choice. If neither loads, the
    // section stays blank.
    if (LoadSeriesClassIcon(s->metaObject(), &icon) || LoadClassBitmap(s->metaObject(), &icon)) {
      icon.SetTransparent(true);
      Canvas->Draw(SectionLeft(lbsIcon), 0, &icon);
    }
  }
  if (FShow[lbsColor] && s->UsesSeriesColor()) {
    const int left = SectionLeft(lbsColor) - 2;
    // With all sections visible left is 40, so the colour box runs from x 44 to 62 and from y 4 to
    // 20 in the row of 24.
    TRect r(left + 4, 4, left + FWidths[lbsColor] - 4, RowHeight - 4);
    PaintSeriesLegend(s, Canvas, r);
  }
  if (FShow[lbsCheck]) JovDrawCheckBox(SectionLeft(lbsCheck) + 2, 6, Canvas, s->Active());
  if (FShow[lbsTitle]) {
    Canvas->Font()->SetName(font().family());
    Canvas->Font()->SetColor(Selected ? clHighlightText : clWindowText);
    Canvas->SetBackgroundMode(TRANSPARENT);
    Canvas->SetTextAlign(0);
    // The height of one fixed letter is used for every row, so titles line up whatever letters
    // they hold. A height of 16 puts the text at y 4.
    const int h = Canvas->TextHeight(QStringLiteral("W"));
    Canvas->TextOut(titleLeft + 1, (RowHeight - h) / 2, item(Index)->text());
  }
}

void TChartListBox::mousePressEvent(QMouseEvent* Event) {
  ShowingExceptions(this, [&] {
    const QPoint p = Event->position().toPoint();
    const int row = indexAt(p).row();
    TChartSeries* s = SeriesAt(row);
    // Forgets a drag left over from an earlier press before this one decides whether to arm a new
    // one.
    FDragRow = -1;
    FDragging = false;
    if (s && SectionAt(p.x()) == lbsCheck) {
      // Toggles without selecting or dragging anything.
      s->SetActive(!s->Active());
      // For a series in a chart the sekActive event repaints the list; a series without a chart
      // has to be repainted here.
      if (!s->ParentChart()) viewport()->update();
    } else {
      QListWidget::mousePressEvent(Event);
      // Shift and Ctrl are left to the extended selection, and the press after a double click arms
      // no drag either.
      if (s && EnableDragSeries && SectionAt(p.x()) == lbsTitle && !FDblClicked &&
          !(Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) && Event->button() == Qt::LeftButton) {
        FDragRow = row;
        FDragStart = p;
      }
    }
    FDblClicked = false;
    if (OnOtherItemsChange) OnOtherItemsChange(nullptr);
  });
}

void TChartListBox::UpdateCursor(const QPoint& Pos) {
  const int section = SectionAt(Pos.x());
  const bool hand = SeriesAt(indexAt(Pos).row()) &&
                    ((section == lbsIcon && EnableChangeType) || (section == lbsColor && EnableChangeColor));
  if (hand)
    viewport()->setCursor(Screen()->Cursors(crJovHand));
  else
    viewport()->unsetCursor();
}

void TChartListBox::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint p = Event->position().toPoint();
  UpdateCursor(p);
  if (FDragRow >= 0 && (Event->buttons() & Qt::LeftButton)) {
    // The distance is horizontal plus vertical: with a threshold of 10, a move of 6 across and 4
    // down starts the drag. It stays started even if the mouse comes back.
    if ((p - FDragStart).manhattanLength() >= QApplication::startDragDistance()) FDragging = true;
    return;  // a row drag does not extend the selection
  }
  QListWidget::mouseMoveEvent(Event);
}

void TChartListBox::mouseReleaseEvent(QMouseEvent* Event) {
  ShowingExceptions(this, [&] {
    // The drag state is copied and cleared first, so the base class and the exchange below run
    // with no drag pending.
    const int from = FDragRow;
    const bool dropped = FDragging;
    FDragRow = -1;
    FDragging = false;
    QListWidget::mouseReleaseEvent(Event);
    if (!dropped || !EnableDragSeries) return;
    const int target = indexAt(Event->position().toPoint()).row();
    // The two rows trade places and the rows between them stay: dropping row 0 on row 3 brings the
    // series of row 3 to the top. A drop below the last row gives target -1 and does nothing.
    if (from >= 0 && target >= 0 && target != from) ExchangeItems(from, target);
  });
}

void TChartListBox::mouseDoubleClickEvent(QMouseEvent* Event) {
  // Kept until the next press, which then arms no row drag and clears it.
  FDblClicked = true;
  ShowingExceptions(this, [&] {
    const QPoint p = Event->position().toPoint();
    const int row = indexAt(p).row();
    TChartSeries* s = SeriesAt(row);
    if (!s) return;
    // Qt may deliver the double click before the press that selects the row.
    if (!item(row)->isSelected())
      setCurrentRow(row, (Event->modifiers() & Qt::ControlModifier) ? QItemSelectionModel::Select
                                                                     : QItemSelectionModel::ClearAndSelect);
    switch (SectionAt(p.x())) {
      case lbsIcon:
        if (EnableChangeType) ChangeSelectedSeriesType();
        break;
      case lbsColor:
        if (EnableChangeColor && s->UsesSeriesColor()) {
          TColor color = s->SeriesColor();
          if (ChangeColorByDialog(this, color)) {
            s->SetSeriesColor(color);
            // Colouring by point is switched off, so that the chosen colour applies to the series
            // as a whole.
            s->SetColorEachPoint(false);
            if (OnChangeColor) OnChangeColor(nullptr, s);
          }
        }
        break;
      case lbsTitle:
        if (OnDblClickSeries) OnDblClickSeries(nullptr, row);
        break;
      default:
        break;
    }
  });
}

void TChartListBox::keyPressEvent(QKeyEvent* Event) {
  // Insert and Delete act on release.
  if (Event->key() == Qt::Key_Insert || Event->key() == Qt::Key_Delete) return;
  QListWidget::keyPressEvent(Event);
}

void TChartListBox::keyReleaseEvent(QKeyEvent* Event) {
  ShowingExceptions(this, [&] {
    if (Event->key() == Qt::Key_Insert && AllowAddSeries)
      AddSeriesFromGallery();
    else if (Event->key() == Qt::Key_Delete && AllowDeleteSeries)
      DeleteSelectedSeries();
  });
  QListWidget::keyReleaseEvent(Event);
}
