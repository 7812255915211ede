// The navigators.
#include "JovNavigator.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "JovConst.h"

namespace {
// All three nine-entry tables here run in the order of TJovNavigateBtn, so one button index picks
// the glyph name, the fallback text and the hint. A new button needs an entry at the same place in
// each.
const char* const GlyphNames[9] = {"FIRST", "PRIOR", "NEXT", "LAST", "INSERT", "DELETE", "EDIT", "POST", "CANCEL"};
// Shown when the glyph bitmap is not there.
const char* const GlyphTexts[9] = {"|<", "<", ">", ">|", "+", "-", "^", "ok", "x"};
QString DefaultHint(int Index) {
  // Holds addresses rather than copies, so a message text changed at run time is picked up the
  // next time ApplyHints runs.
  const QString* hints[9] = {&MsgNavigatorHintFirst,  &MsgNavigatorHintPrior,  &MsgNavigatorHintNext,
                             &MsgNavigatorHintLast,   &MsgNavigatorHintInsert, &MsgNavigatorHintDelete,
                             &MsgNavigatorHintEdit,   &MsgNavigatorHintPost,   &MsgNavigatorHintCancel};
  return *hints[Index];
}
}  // namespace

// ---- TJovNavButton ----

TJovNavButton::TJovNavButton(TCustomJovNavigator* Navigator, int Index)
    : QToolButton(Navigator), FNavigator(Navigator), FIndex(Index) {
  // The object name is also the resource name the glyph is looked up by below, so it has to be set
  // first.
  setObjectName(QStringLiteral("JovNav_") + QLatin1String(GlyphNames[Index]));
  setAutoRaise(true);
  // The buttons leave the keyboard to the navigator, which keeps the focus itself and remembers
  // the marked button in FFocusIndex.
  setFocusPolicy(Qt::NoFocus);
  // Stays off until an override of EnableButtons turns it on; the base class version does nothing.
  setEnabled(false);
  TBitmap glyph;
  if (LoadBitmapFromModules(&glyph, objectName(), QString()) && !glyph.Empty())
    setIcon(QIcon(QPixmap::fromImage(glyph.ToImage())));
  else
    setText(QLatin1String(GlyphTexts[Index]));
  connect(this, &QToolButton::clicked, this, GuardedSlot(this, [this] { FNavigator->BtnClick(FIndex); }));
}

// Starts the auto-repeat: a first wait of 400 ms, then a tick every 100 ms. The press itself does
// not act; the release does, through clicked. Held for 650 ms, the button acts at 400, 500 and 600
// ms and once more on release.
void TJovNavButton::mousePressEvent(QMouseEvent* Event) {
  FNavigator->ButtonPressed(FIndex);
  QToolButton::mousePressEvent(Event);
  if (!FTimer) {
    FTimer = new QTimer(this);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerExpired(); });
  }
  // Also puts the interval back to 400 after an earlier hold has shortened it to 100.
  FTimer->start(400);
}

void TJovNavButton::mouseReleaseEvent(QMouseEvent* Event) {
  if (FTimer) FTimer->stop();
  QToolButton::mouseReleaseEvent(Event);
}

// While the pointer is dragged off the button isDown() is false, so the ticks pass without acting
// and resume when it comes back. A button that its own action has disabled, such as Next on the
// last row, stops acting the same way.
void TJovNavButton::TimerExpired() {
  FTimer->setInterval(100);
  if (!isDown() || !isEnabled()) return;
  // This slot is not wrapped in GuardedSlot as the click is, and an exception must not travel
  // through Qt's event loop.
  try {
    FNavigator->BtnClick(FIndex);
  } catch (...) {
    // A failing action stops the repeat and is shown as any other.
    FTimer->stop();
    HandleCaughtException(this, std::current_exception());
  }
}

void TJovNavButton::paintEvent(QPaintEvent* Event) {
  QToolButton::paintEvent(Event);
  if (!FNavigator->hasFocus() || FNavigator->FocusIndex() != FIndex) return;
  QStylePainter p(this);
  QStyleOptionFocusRect o;
  o.initFrom(this);
  // The frame moves by one pixel with the contents of a pressed button.
  o.rect = rect().adjusted(3, 3, -3, -3).translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
  p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
}

// ---- TCustomJovNavigator ----

TCustomJovNavigator::TCustomJovNavigator(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("JovNavigator"));
  setFocusPolicy(Qt::StrongFocus);
  for (int i = 0; i < 9; ++i) {
    Buttons[i] = new TJovNavButton(this, i);
    Buttons[i]->setGeometry(i * MinButtonWidth, 0, MinButtonWidth, MinButtonHeight);
  }
  // The plain navigator shows just First to Last; TChartGridNavigator shows the rest again.
  for (int i = nbInsert; i <= nbCancel; ++i) Buttons[i]->hide();
  ApplyHints();
  resize(241, 25);
}

// Leaves the panel's listener list, which would otherwise keep a pointer to the destroyed
// navigator.
TCustomJovNavigator::~TCustomJovNavigator() { SetPanel(nullptr); }

void TCustomJovNavigator::SetHints(const QStringList& Value) {
  FHints = Value;
  ApplyHints();
}

void TCustomJovNavigator::ApplyHints() {
  for (int i = 0; i < 9; ++i)
    Buttons[i]->setToolTip(i < FHints.size() && !FHints[i].isEmpty() ? FHints[i] : DefaultHint(i));
}

void TCustomJovNavigator::SetPanel(TCustomJovPanel* Value) {
  if (FPanel == Value) return;
  if (FPanel) FPanel->UnregisterListener(this);
  FPanel = Value;
  if (Value) Value->Listeners()->AddListener(this);
  EnableButtons();
}

// The states are refreshed before the handler runs, so it sees the buttons as they stand after the
// action. Overrides do their work first and then call this.
void TCustomJovNavigator::BtnClick(int Index) {
  EnableButtons();
  if (OnButtonClicked) OnButtonClicked(nullptr, Index);
}

void TCustomJovNavigator::ButtonPressed(int Index) {
  const int old = FFocusIndex;
  // Set before setFocus, because focusInEvent repaints the button at FFocusIndex. With the focus
  // already here no such event comes, so the old and the new button are repainted by hand.
  FFocusIndex = Index;
  if (focusPolicy() != Qt::NoFocus && !hasFocus())
    setFocus(Qt::MouseFocusReason);
  else if (old != Index) {
    Buttons[old]->update();
    Buttons[Index]->update();
  }
}

// Shares the width among the visible buttons. Nine buttons in 241 pixels get 26 each; unaligned,
// the navigator shrinks to 234, while an aligned one keeps 241 and spreads the 7 spare pixels.
void TCustomJovNavigator::LayoutButtons() {
  if (!Buttons[8]) return;  // still creating them
  int count = 0;
  // isVisibleTo, unlike isVisible, also counts the buttons while the navigator itself is not yet
  // shown.
  for (TJovNavButton* b : Buttons) count += b->isVisibleTo(this) ? 1 : 0;
  count = std::max(1, count);
  int w = std::max(width(), count * MinButtonWidth);
  const int h = std::max(height(), MinButtonHeight);
  FButtonWidth = w / count;
  const int used = Aligned ? w : count * FButtonWidth;
  // This may come back here through resizeEvent. The nested run finds a size that already fits, so
  // it does not resize again.
  if (used != width() || h != height()) resize(used, h);
  w = used;
  const int remainder = w - count * FButtonWidth;
  int counter = count / 2;
  int x = 0;
  for (TJovNavButton* b : Buttons) {
    if (!b->isVisibleTo(this)) {
      // Hidden buttons are parked past the right edge but keep the common size.
      b->setGeometry(width() + 1, 0, FButtonWidth, h);
      continue;
    }
    int bw = FButtonWidth;
    // Spreads the spare pixels evenly instead of giving them to the first buttons. With 9 buttons
    // and 7 spare, counter starts at 4 and goes 6, 8, 1, 3, 5, 7, 0, 2, 4; the third and seventh
    // button stay at 26 and the others get 27.
    counter -= remainder;
    if (counter < 0) {
      counter += count;
      ++bw;
    }
    b->setGeometry(x, 0, bw, h);
    x += bw;
  }
}

void TCustomJovNavigator::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  LayoutButtons();
}

bool TCustomJovNavigator::event(QEvent* Event) {
  // Showing or hiding a button lays the row out again.
  if (Event->type() == QEvent::LayoutRequest) LayoutButtons();
  return QWidget::event(Event);
}

// Left and Right skip hidden buttons but stop on disabled ones, and stay put at either end. Space
// goes through click(), so it takes the same guarded path as the mouse; on a disabled button it is
// swallowed.
void TCustomJovNavigator::keyPressEvent(QKeyEvent* Event) {
  const int old = FFocusIndex;
  switch (Event->key()) {
    case Qt::Key_Space:
      if (Buttons[FFocusIndex]->isEnabled()) Buttons[FFocusIndex]->click();
      return;
    case Qt::Key_Left:
      for (int i = FFocusIndex - 1; i >= 0; --i)
        if (Buttons[i]->isVisibleTo(this)) {
          FFocusIndex = i;
          break;
        }
      break;
    case Qt::Key_Right:
      for (int i = FFocusIndex + 1; i <= 8; ++i)
        if (Buttons[i]->isVisibleTo(this)) {
          FFocusIndex = i;
          break;
        }
      break;
    default:
      QWidget::keyPressEvent(Event);
      return;
  }
  Buttons[old]->update();
  Buttons[FFocusIndex]->update();
}

void TCustomJovNavigator::focusInEvent(QFocusEvent* Event) {
  QWidget::focusInEvent(Event);
  Buttons[FFocusIndex]->update();
}

void TCustomJovNavigator::focusOutEvent(QFocusEvent* Event) {
  QWidget::focusOutEvent(Event);
  Buttons[FFocusIndex]->update();
}

void TCustomJovNavigator::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::EnabledChange) EnableButtons();
}

// ---- TChartGridNavigator ----

TChartGridNavigator::TChartGridNavigator(QWidget* Parent) : TCustomJovNavigator(Parent) {
  setObjectName(QStringLiteral("ChartGridNavigator"));
  for (int i = nbInsert; i <= nbCancel; ++i) Buttons[i]->show();
  // Needed here because a widget that is not shown yet gets no resize event for the buttons just
  // made visible.
  LayoutButtons();
}

// The grid's callback captures this navigator, so it must go first. FGrid is null when the grid
// was destroyed earlier.
TChartGridNavigator::~TChartGridNavigator() {
  if (FGrid) FGrid->OnStateChange = nullptr;
}

void TChartGridNavigator::SetGrid(TChartGrid* Value) {
  if (FGrid) FGrid->OnStateChange = nullptr;
  FGrid = Value;
  if (Value) Value->OnStateChange = [this] { EnableButtons(); };
  EnableButtons();
}

// Data rows run from FixedRows to RowCount - 1. With 1 fixed row of 5, row 1 allows only Next and
// Last, row 4 only First and Prior, and the rows between allow all four.
void TChartGridNavigator::EnableButtons() {
  TChartGrid* g = FGrid.data();
  if (!g) {
    for (TJovNavButton* b : Buttons) b->setEnabled(false);
    return;
  }
  const int row = g->Row();
  const bool below = row > g->FixedRows();
  const bool above = row < g->RowCount() - 1;
  Buttons[nbFirst]->setEnabled(below);
  Buttons[nbPrior]->setEnabled(below);
  Buttons[nbNext]->setEnabled(above);
  Buttons[nbLast]->setEnabled(above);
  const bool insert = g->CanEdit();
  Buttons[nbInsert]->setEnabled(insert);
  // The last data row cannot be deleted: with 2 rows of which 1 is fixed, 1 > 1 fails.
  Buttons[nbDelete]->setEnabled(insert && g->RowCount() - g->FixedRows() > 1 && g->HasPoints());
  Buttons[nbEdit]->setEnabled(insert);
  Buttons[nbPost]->setEnabled(g->EditorOpen());
  Buttons[nbCancel]->setEnabled(g->EditorOpen());
}

// Repeats the row limits of EnableButtons, since a call need not come from an enabled button.
// Without a grid the base class still tells the handler.
void TChartGridNavigator::BtnClick(int Index) {
  if (TChartGrid* g = FGrid.data()) {
    const int row = g->Row();
    switch (Index) {
      case nbFirst:
        if (row > g->FixedRows()) g->SetCurrent(g->Col(), g->FixedRows());
        break;
      case nbPrior:
        if (row > g->FixedRows()) g->SetCurrent(g->Col(), row - 1);
        break;
      case nbNext:
        if (row < g->RowCount() - 1) g->SetCurrent(g->Col(), row + 1);
        break;
      case nbLast:
        if (row < g->RowCount() - 1) g->SetCurrent(g->Col(), g->RowCount() - 1);
        break;
      case nbInsert:
        g->InsertRow();
        break;
      case nbDelete:
        g->DeleteRow();
        break;
      case nbEdit:
        g->setFocus();
        g->StartEditing();
        break;
      case nbPost:
        g->StopEditing(false);
        break;
      case nbCancel:
        g->StopEditing(true);
        break;
      default:
        break;
    }
  }
  TCustomJovNavigator::BtnClick(Index);
}
