// The commander tool bar.
#include "JovCommander.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "EditChar.h"
#include "JovEdiGene.h"
#include "JovEdit.h"
#include "JovEditZaz.h"
#include "JovPenDlg.h"
#include "JovQenCo.h"
#include "JovTools.h"
#include "Series.h"

namespace {
constexpr int ButtonSize = 25;
// A button of 25 and a gap of 4.
constexpr int ButtonStep = 29;
// A separator line is 2 wide and is followed by the same gap of 4.
constexpr int SeparatorStep = 6;
constexpr int StartPos = 4;
// Room for one button with a margin on both sides: 4 + 25 + 4.
constexpr int Thickness = 33;

// The mark is a property because the class would not tell: a separator is a plain QFrame, and a
// QLabel is a QFrame too.
bool IsSeparator(const QWidget* W) { return W->property("JovSeparator").toBool(); }

// The status label: it keeps its whole text but draws what fits its width, shortened
// with an ellipsis, so that a long text ends inside the bar.
class TStatusLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* Event) override {
    Q_UNUSED(Event)
    QPainter painter(this);
    const QRect r = contentsRect();
    // Only the drawn text is shortened. text() and sizeHint() still refer to the whole text, so
    // FitLabels can widen the label again when the bar grows.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    style()->drawItemText(&painter, r, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
  }
};

// Angles of the view stay within 0..360.
int WrapAngle(int Angle) {
  // Corrects by a single turn, which is enough for the small steps of a drag: -10 becomes 350 and
  // 370 becomes 10, while 360 stays 360.
  if (Angle < 0) return Angle + 360;
  if (Angle > 360) return Angle - 360;
  return Angle;
}
}  // namespace

// ---- TJovSpeedButton ----

TJovSpeedButton::TJovSpeedButton(QWidget* Parent) : QToolButton(Parent) {
  setAutoRaise(true);
  // A click on the bar leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TJovSpeedButton::SetDown(bool Value) {
  // Group 0 means a plain push button, which has no down state to set.
  if (FGroupIndex == 0) return;
  setChecked(Value);
  if (Value) ReleaseGroup();
}

// Qt calls this on a click, before it emits clicked, so click handlers already see the new state.
void TJovSpeedButton::nextCheckState() {
  if (FGroupIndex == 0) return;
  // The button that is down stays down when clicked again, so its group always keeps a choice,
  // unless all buttons may be up.
  if (isChecked() && !FAllowAllUp) return;
  setChecked(!isChecked());
  if (isChecked()) ReleaseGroup();
}

void TJovSpeedButton::ReleaseGroup() {
  if (!parentWidget()) return;
  // A group is made of direct children of the same parent with the same index. setChecked does not
  // emit clicked, so releasing a button runs no click handler.
  for (auto* b : parentWidget()->findChildren<TJovSpeedButton*>(QString(), Qt::FindDirectChildrenOnly))
    if (b != this && b->FGroupIndex == FGroupIndex) b->setChecked(false);
}

void TJovSpeedButton::SetGlyph(const QImage& Glyph, int NumGlyphs) {
  FGlyph = Glyph;
  // At least 1, because the width is divided by it below.
  FNumGlyphs = std::max(1, NumGlyphs);
  QIcon icon;
  if (!Glyph.isNull()) {
    // The pictures lie side by side in one image: 32 pixels with two glyphs gives 16 each, the
    // first for the normal and the second for the disabled state.
    const int w = Glyph.width() / FNumGlyphs;
    icon.addPixmap(QPixmap::fromImage(Glyph.copy(0, 0, w, Glyph.height())), QIcon::Normal);
    if (FNumGlyphs > 1)
      icon.addPixmap(QPixmap::fromImage(Glyph.copy(w, 0, w, Glyph.height())), QIcon::Disabled);
    setIconSize(QSize(w, Glyph.height()));
  }
  setIcon(icon);
}

QImage TJovSpeedButton::GlyphImage() const {
  if (FGlyph.isNull()) return FGlyph;
  return FNumGlyphs > 1 ? FGlyph.copy(0, 0, FGlyph.width() / FNumGlyphs, FGlyph.height()) : FGlyph;
}

// ---- TCustomJovCommander ----

TCustomJovCommander::TCustomJovCommander(QWidget* Parent) : QFrame(Parent) {
  setObjectName(QStringLiteral("JovCommander"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  resize(400, Thickness);
  setMinimumSize(Thickness, Thickness);
}

TCustomJovCommander::~TCustomJovCommander() {
  // Set first, so that SetPanel(nullptr) below unregisters from the panel without enabling or
  // disabling buttons.
  FDestroying = true;
  FreeControls();
  SetPanel(nullptr);
}

void TCustomJovCommander::SetPanel(TCustomJovPanel* Value) {
  if (FPanel == Value) return;
  if (FPanel) {
    // Both ties to the old panel are cut, the destroyed signal and the listener entry. A signal
    // left connected would later drop the new panel.
    disconnect(FPanelWatch);
    FPanel->UnregisterListener(this);
  }
  FPanel = Value;
  if (Value) {
    Value->Listeners()->AddListener(this);
    FPanelWatch = connect(Value, &QObject::destroyed, this, [this] { PanelDestroyed(); });
  }
  if (!FDestroying) EnableButtons(Value != nullptr);
}

void TCustomJovCommander::PanelDestroyed() {
  // The panel is half gone: it is forgotten without leaving its listeners.
  FPanel = nullptr;
  disconnect(FPanelWatch);
  if (!FDestroying) ShowingExceptions(this, [this] { EnableButtons(false); });
}

void TCustomJovCommander::SetVertical(bool Value) {
  if (FVertical == Value) return;
  FVertical = Value;
  // An aligned bar moves to the matching edge, left or top, even if it was at the right or bottom
  // before. An unaligned bar keeps its size limits.
  if (FAlign != alNone) SetAlign(Value ? alLeft : alTop);
  Relayout();
}

void TCustomJovCommander::SetAlign(TAlign Value) {
  FAlign = Value;
  FitAlign();
}

void TCustomJovCommander::FitAlign() {
  // Undoes the fixed height or width of the previous alignment; otherwise a bar changed from top
  // to left would stay fixed in both directions.
  setMinimumSize(Thickness, Thickness);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (FAlign == alTop || FAlign == alBottom) {
    setFixedHeight(Thickness);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  } else if (FAlign == alLeft || FAlign == alRight) {
    setFixedWidth(Thickness);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  }
}

TJovSpeedButton* TCustomJovCommander::CreateButton(int Pos, const QString& Hint, int GroupIndex,
                                                   const QString& ResourceName, std::function<void()> OnClick) {
  auto* b = new TJovSpeedButton(this);
  // Pos counts along the bar, to the right or downwards; the other coordinate is the margin.
  b->setGeometry(FVertical ? StartPos : Pos, FVertical ? Pos : StartPos, ButtonSize, ButtonSize);
  b->SetHint(Hint);
  b->SetGroupIndex(GroupIndex);
  // Only grouped buttons hold a down state.
  b->setCheckable(GroupIndex != 0);
  if (!ResourceName.isEmpty()) {
    b->setObjectName(ResourceName);
    TBitmap glyph;
    if (LoadBitmapFromModules(&glyph, ResourceName, QString()) && !glyph.Empty()) b->SetGlyph(glyph.ToImage());
  }
  // With no picture found, the first two letters of the hint keep the button recognisable. Qt
  // shows the text when the icon is null, despite the icon-only style.
  if (b->Glyph().isNull()) b->setText(Hint.left(2));
  // Lets eventFilter see the button's tooltip events.
  b->installEventFilter(this);
  if (OnClick) connect(b, &QToolButton::clicked, this, GuardedSlot(this, std::move(OnClick)));
  // Qt leaves a child hidden when it is created after its parent was shown, so it is shown
  // explicitly.
  b->show();
  // The order in FControls is the order along the bar that Relayout and Repack use.
  FControls << b;
  return b;
}

QFrame* TCustomJovCommander::CreateSeparator(int Pos) {
  auto* s = new QFrame(this);
  s->setProperty("JovSeparator", true);
  s->setFrameShape(QFrame::VLine);
  s->setFrameShadow(QFrame::Sunken);
  s->setGeometry(Pos, 2, 2, std::max(1, height() - 4));
  s->show();
  FControls << s;
  return s;
}

QLabel* TCustomJovCommander::CreateLabel(int Pos, TColor Color) {
  auto* l = new TStatusLabel(this);
  QFont f(DefaultFontName);
  f.setPointSize(DefaultFontSize);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, ColorToQColor(Color));
  l->setPalette(p);
  l->move(Pos, 12);
  l->show();
  FControls << l;
  return l;
}

void TCustomJovCommander::FreeControls() {
  while (!FControls.isEmpty()) {
    QWidget* w = FControls.last();
    // Told while the widget still exists, so that a subclass can drop its own pointers to it
    // before the delete.
    ControlRemoving(w);
    FControls.removeLast();
    delete w;
  }
}

void TCustomJovCommander::SetControlsOrder(const QList<QWidget*>& Order) {
  // Strangers and duplicates in Order are dropped, and controls it leaves out follow in their
  // present order: with A, B, C on the bar, the order C, C gives C, A, B. Only the list changes
  // here; Relayout or Repack moves the widgets.
  QList<QWidget*> order;
  for (QWidget* w : Order)
    if (FControls.contains(w) && !order.contains(w)) order << w;
  for (QWidget* w : FControls)
    if (!order.contains(w)) order << w;
  FControls = order;
}

// Places every control afresh for the current direction. Hidden ones keep their room, unlike in
// Repack.
void TCustomJovCommander::Relayout() {
  int pos = StartPos;
  for (QWidget* w : FControls) {
    if (IsSeparator(w)) {
      if (FVertical)
        w->setGeometry(StartPos, pos, std::max(1, width() - 8), 2);
      else
        w->setGeometry(pos, StartPos, 2, std::max(1, height() - 8));
      static_cast<QFrame*>(w)->setFrameShape(FVertical ? QFrame::HLine : QFrame::VLine);
      pos += SeparatorStep;
    } else {
      w->move(FVertical ? StartPos : pos, FVertical ? pos : StartPos);
      // A column has no room for a status text.
      if (FVertical && qobject_cast<QLabel*>(w)) w->hide();
      pos += ButtonStep;
    }
  }
  FitLabels();
}

// Closes the gaps of hidden controls. It starts at 0 instead of the margin and leaves the
// coordinate across the bar alone.
void TCustomJovCommander::Repack() {
  int pos = 0;
  for (QWidget* w : FControls) {
    // isHidden is true only for a control hidden by itself, so this also works before the bar is
    // on screen; isVisible would be false for all of them then.
    if (w->isHidden()) continue;
    if (FVertical)
      w->move(w->x(), pos);
    else
      w->move(pos, w->y());
    pos += IsSeparator(w) ? SeparatorStep : ButtonStep;
  }
  FitLabels();
}

void TCustomJovCommander::EnableButtons(bool Enable) {
  if (FDestroying) return;
  for (QWidget* w : FControls) w->setEnabled(Enable);
}

void TCustomJovCommander::ProcessEvent(TJovEvent* Event) {
  if (auto* m = dynamic_cast<TJovMouseEvent*>(Event)) {
    switch (m->Event) {
      case meDown:
        // Kept for the moves that follow, where DoMouseMove treats the right button differently.
        FButton = m->Button;
        StartModeDrag(m->X, m->Y);
        break;
      case meUp:
        EndModeDrag();
        break;
      case meMove:
        DoMouseMove(m->X, m->Y);
        break;
    }
    // Decided again after every mouse event, since the mode can change in between: the panel's own
    // mouse handling is cancelled while a mode button other than Normal is down.
    if (TCustomJovPanel* p = Panel()) p->SetCancelMouse(!ChartHandlesMouse());
  } else if (dynamic_cast<TJovView3DEvent*>(Event)) {
    // Goes through the virtual method, so TJovCommander also brings its 3D button in line with the
    // view.
    EnableButtons(Panel() != nullptr);
  }
}

bool TCustomJovCommander::eventFilter(QObject* Watched, QEvent* Event) {
  // Returning true swallows the event, and the hint does not appear.
  if (Event->type() == QEvent::ToolTip && !FShowHint) return true;
  return QFrame::eventFilter(Watched, Event);
}

void TCustomJovCommander::FitLabels() {
  const int right = contentsRect().right() - 1;
  for (QWidget* w : FControls)
    if (auto* l = qobject_cast<QLabel*>(w)) {
      // A label starting past the right edge gets width 0, not a negative one.
      const int room = std::max(0, right - l->x());
      l->resize(std::min(l->sizeHint().width(), room), l->sizeHint().height());
    }
}

void TCustomJovCommander::resizeEvent(QResizeEvent* Event) {
  QFrame::resizeEvent(Event);
  FitLabels();
  // Separators span the bar's thickness.
  for (QWidget* w : FControls)
    if (IsSeparator(w)) {
      if (FVertical)
        w->resize(std::max(1, width() - 8), 2);
      else
        w->resize(2, std::max(1, height() - 8));
    }
}

// ---- TJovCommander ----

TJovCommander::TJovCommander(QWidget* Parent) : TCustomJovCommander(Parent) {
  CreateControls({ckNormal, ckSeparator, ckRotate, ckMove, ckZoom, ckDepth, ck3D, ckSeparator, ckEdit, ckPrint,
                  ckCopy, ckSave, ckLabel});
  if (FButtonNormal) FButtonNormal->SetDown(true);
  // No panel is set yet, so the buttons start disabled; SetPanel enables them.
  EnableButtons(false);
}

TJovCommander::~TJovCommander() {
  // Here, so that ControlRemoving still reaches this class.
  FDestroying = true;
  FreeControls();
}

void TJovCommander::CreateControls(const QList<int>& Kinds) {
  // Also clears the button fields through ControlRemoving, so a kind missing from Kinds leaves its
  // field null.
  FreeControls();
  int pos = StartPos;
  for (int kind : Kinds) {
    auto button = [&](const QString& Hint, int Group, const char* Glyph, void (TJovCommander::*Click)()) {
      // Click is captured by value because the connection outlives this loop, while pos is taken
      // by reference and so is the current position at each call.
      return CreateButton(pos, Hint, Group, QLatin1String(Glyph), [this, Click] { (this->*Click)(); });
    };
    switch (kind) {
      case ckNormal:
        // The mode buttons share group 1, so exactly one drag mode is chosen at a time. Group 0
        // buttons just run a command.
        FButtonNormal = button(MsgCommanderNormal, 1, "JovNormal", &TJovCommander::ButtonNormalClick);
        break;
      case ckSeparator:
        CreateSeparator(pos);
        break;
      case ckRotate:
        FButtonRotate = button(MsgCommanderRotate, 1, "JovRotate", &TJovCommander::ButtonRotateClick);
        break;
      case ckMove:
        FButtonMove = button(MsgCommanderMove, 1, "JovMove", &TJovCommander::ButtonMoveClick);
        break;
      case ckZoom:
        FButtonZoom = button(MsgCommanderZoom, 1, "JovZoom", &TJovCommander::ButtonZoomClick);
        break;
      case ckDepth:
        FButtonDepth = button(MsgCommanderDepth, 1, "JovDepth", &TJovCommander::ButtonDepthClick);
        break;
      case ckEdit:
        FButtonEdit = button(MsgCommanderEdit, 0, "JovEdit", &TJovCommander::ButtonEditClick);
        break;
      case ckPrint:
        FButtonPrint = button(MsgCommanderPrint, 0, "JovPrint", &TJovCommander::ButtonPrintClick);
        break;
      case ckCopy:
        FButtonCopy = button(MsgCommanderCopy, 0, "JovCopy", &TJovCommander::ButtonCopyClick);
        break;
      case ckSave:
        FButtonSave = button(MsgCommanderSave, 0, "JovSave", &TJovCommander::ButtonSaveClick);
        break;
      case ckLabel:
        FLabel = CreateLabel(pos, clNavy);
        FLabel->setObjectName(QStringLiteral("JovCommanderLabel"));
        FLabel->setVisible(FLabelValues && !Vertical());
        break;
      case ck3D:
        FButton3D = button(MsgCommander3D, 2, "JovView3D", &TJovCommander::Button3DClick);
        // The 3D button is alone in group 2 and may come up again, which makes it an on/off switch
        // independent of the drag mode.
        FButton3D->SetAllowAllUp(true);
        break;
      default:
        continue;  // no control of that kind: no room taken
    }
    // With the constructor's kinds, Normal is at 4, the separator at 33, Rotate at 39 and the
    // label at 306.
    pos += kind == ckSeparator ? SeparatorStep : ButtonStep;
  }
  // The controls are created for a horizontal bar; Relayout turns the separators and hides the
  // label in a column.
  if (Vertical()) Relayout();
  EnableButtons(Panel() != nullptr);
}

void TJovCommander::ControlRemoving(QWidget* Control) {
  // Goes over the addresses of the fields, so that the field itself is cleared and not a copy of
  // it.
  for (TJovSpeedButton** b : {&FButtonNormal, &FButtonRotate, &FButtonMove, &FButtonZoom, &FButtonDepth,
                              &FButton3D, &FButtonEdit, &FButtonPrint, &FButtonCopy, &FButtonSave})
    if (*b == Control) *b = nullptr;
  if (FLabel == Control) FLabel = nullptr;
}

void TJovCommander::SetLabelValues(bool Value) {
  FLabelValues = Value;
  if (FLabel) FLabel->setVisible(Value && !Vertical());
}

QString TJovCommander::PanelText() const {
  return qobject_cast<TCustomAxisPanel*>(Panel()) ? MsgCommanderChart : MsgCommanderPanel;
}

// Answers the first active pie of the chart, or null when exploding is off or the panel is no
// chart. Its result decides whether a drag in Normal mode does anything.
TPieSeries* TJovCommander::ExplodingPie() const {
  if (!FEnablePieExploding) return nullptr;
  auto* chart = qobject_cast<TCustomChart*>(Panel());
  if (!chart) return nullptr;
  for (int i = 0; i < chart->SeriesCount(); ++i)
    if (auto* pie = qobject_cast<TPieSeries*>(chart->Series(i)); pie && pie->Active()) return pie;
  return nullptr;
}

bool TJovCommander::ChartHandlesMouse() {
  // A slice drag leaves the chart its clicks: a pie chart begins no zoom or scroll.
  return !IsDown(FButtonRotate) && !IsDown(FButtonMove) && !IsDown(FButtonZoom) && !IsDown(FButtonDepth);
}

void TJovCommander::EnableButtons(bool Enable) {
  if (FDestroying) return;
  for (TJovSpeedButton* b : {FButtonRotate, FButtonMove, FButtonZoom, FButtonNormal, FButtonCopy, FButtonSave,
                             FButtonPrint, FButton3D})
    if (b) b->setEnabled(Enable);
  const bool axis = Enable && qobject_cast<TCustomAxisPanel*>(Panel());
  // Runs after the general loop and overrides it: depth, editing and saving need a panel with
  // axes, so Save is on only if both passes allow it.
  for (TJovSpeedButton* b : {FButtonDepth, FButtonEdit, FButtonSave})
    if (b) b->setEnabled(axis);
  // Mirrors the panel's state. SetDown emits no clicked signal, so this does not set the panel's
  // View3D in return.
  if (FButton3D && Panel()) FButton3D->SetDown(Panel()->View3D());
}

// ---- Drags ----

void TJovCommander::StartModeDrag(int X, int Y) {
  TPieSeries* pie = ExplodingPie();
  // In Normal mode without a pie to explode, the drag is the chart's own and nothing is started
  // here.
  if (!pie && IsDown(FButtonNormal)) return;
  FDragging = true;
  FX0 = X;
  FY0 = Y;
  // The slice is fixed at the press, so it stays the same when the mouse leaves it during the
  // drag. It is -1 when no slice was hit.
  FSliceIndex = pie ? pie->Clicked(X, Y) : -1;
}

void TJovCommander::EndModeDrag() {
  FDragging = false;
  FSliceIndex = -1;
}

void TJovCommander::DoMouseMove(int X, int Y) {
  if (!FDragging || !Panel()) return;
  // Off during the step, so that a move event arriving while the step changes the panel is ignored
  // instead of nesting. It is switched on again after the step.
  FDragging = false;
  if (IsDown(FButtonNormal))
    ExplodeStep(X, Y);
  else if (FButton == mbRight)
    MoveStep(X, Y);
  else if (IsDown(FButtonRotate))
    RotateStep(X, Y);
  else if (IsDown(FButtonMove))
    MoveStep(X, Y);
  else if (IsDown(FButtonZoom))
    ZoomStep(Y);
  else if (IsDown(FButtonDepth))
    DepthStep(X, Y);
  FDragging = true;
  if (FLabelValues && !Vertical()) ShowLabel(StatusText());
}

void TJovCommander::Force3D() {
  Panel()->SetView3D(true);
  if (FButton3D) FButton3D->SetDown(true);
}

void TJovCommander::RotateStep(int X, int Y) {
  TCustomJovPanel* p = Panel();
  Force3D();
  TView3DOptions* view = p->View3DOptions();
  view->SetOrthogonal(false);
  // A panel of no size gives no angle.
  if (p->Width() <= 0 || p->Height() <= 0) return;
  // A drag across the full width turns the view by 90 degrees; 40 pixels on a panel 400 wide give
  // 9. Dragging upwards raises the elevation, hence FY0 - Y below.
  const int dX = int(Round((X - FX0) * 90.0 / p->Width()));
  const int dY = int(Round((FY0 - Y) * 90.0 / p->Height()));
  if (p->Canvas() && p->Canvas()->IsTrue3D()) {
    // A true 3D canvas can show any angle, so it is only wrapped. The other branch passes the
    // angles through the rotate tool's own calculation.
    view->SetRotation(WrapAngle(view->Rotation() + dX));
    view->SetElevation(WrapAngle(view->Elevation() + dY));
  } else {
    if (TPieSeries* pie = ExplodingPie()) {
      // For a pie the view stays fixed, and the horizontal drag turns the pie itself.
      view->SetRotation(360);
      view->SetPerspective(0);
      if (dX != 0) pie->SetRotationAngle(WrapAngle(pie->RotationAngle() + dX));
    } else {
      view->SetRotation(TRotateTool::CalcRotation(false, view->Rotation(), dX));
    }
    view->SetElevation(TRotateTool::CalcElevation(false, view->Elevation(), dY));
  }
  // The start point moves along, so the next step adds only the movement since this one.
  FX0 = X;
  FY0 = Y;
}

void TJovCommander::MoveStep(int X, int Y) {
  Force3D();
  TView3DOptions* view = Panel()->View3DOptions();
  // One pixel of mouse movement is one unit of offset, added to what is already there.
  view->SetHorizOffset(view->HorizOffset() + X - FX0);
  view->SetVertOffset(view->VertOffset() + Y - FY0);
  FX0 = X;
  FY0 = Y;
}

void TJovCommander::ZoomStep(int Y) {
  TCustomJovPanel* p = Panel();
  Force3D();
  const double size = std::hypot(double(p->ChartWidth()), double(p->ChartHeight()));
  if (size <= 0) return;  // not drawn yet
  TView3DOptions* view = p->View3DOptions();
  // FY0 is not moved on, so each move event applies a step measured from the press: the farther
  // the mouse, the faster the zoom. On a chart of 300 by 400 the diagonal is 500, and 100 pixels
  // upwards give step 2.
  const int step = int(Round((FY0 - Y) * 10 / size));
  const int delta = int(Round(step * view->Zoom() / 100.0));
  // The zoom changes by at least 1 even where delta rounds to 0: at zoom 20, step 2 gives 0.4, and
  // the zoom still becomes 21. It does not go below 5.
  view->SetZoom(std::max(5, view->Zoom() + (step > 0 ? std::max(1, delta) : std::min(-1, delta))));
}

void TJovCommander::DepthStep(int X, int Y) {
  TCustomJovPanel* p = Panel();
  Force3D();
  if (!qobject_cast<TCustomAxisPanel*>(p)) return;
  const double size = std::hypot(double(p->ChartWidth()), double(p->ChartHeight()));
  if (size <= 0) return;
  // The distance from the press sets the depth outright, whatever the direction. With a diagonal
  // of 500, 50 pixels give 20 percent and 250 pixels reach the limit of 100.
  const int amount = int(Round(std::hypot(double(FX0 - X), double(FY0 - Y)) * 200 / size));
  if (amount > 0) p->SetChart3DPercent(std::min(100, amount));
}

void TJovCommander::ExplodeStep(int X, int Y) {
  TPieSeries* pie = ExplodingPie();
  if (!pie || FSliceIndex < 0) return;
  const double radius = std::hypot(double(pie->XRadius), double(pie->YRadius));
  if (radius <= 0) return;  // a pie of no size explodes nothing
  // Also measured from the press, so going back there closes the slice again. Radii of 120 and 160
  // give 200, and a drag of 50 pixels sets 25.
  const int amount = int(Round(std::hypot(double(FX0 - X), double(FY0 - Y)) * 100 / radius));
  pie->ExplodedSlices()->SetAmount(FSliceIndex, std::min(100, amount));
}

// Reads the values back from the view after the step, so the text shows what was really applied,
// limits included.
QString TJovCommander::StatusText() const {
  TCustomJovPanel* p = Panel();
  if (!p) return QString();
  const TView3DOptions* view = p->View3DOptions();
  if (IsDown(FButtonRotate)) return Format(MsgCommanderRotationStatus, {view->Rotation(), view->Elevation()});
  if (IsDown(FButtonMove)) return Format(MsgCommanderOffsetStatus, {view->HorizOffset(), view->VertOffset()});
  if (IsDown(FButtonZoom)) return Format(MsgCommanderZoomStatus, {view->Zoom()});
  if (IsDown(FButtonDepth))
    return qobject_cast<TCustomAxisPanel*>(p) ? Format(MsgCommanderDepthStatus, {p->Chart3DPercent()}) : QString();
  if (IsDown(FButtonNormal) && FSliceIndex >= 0) {
    TPieSeries* pie = ExplodingPie();
    return pie ? Format(MsgCommanderSliceStatus, {FSliceIndex, pie->ExplodedSlices()->GetAmount(FSliceIndex)})
               : QString();
  }
  return QString();
}

void TJovCommander::ShowLabel(QString Text) {
  // The handler gets the text even when the bar has no label or hides it, so the status can be
  // shown elsewhere.
  if (OnSetLabel) OnSetLabel(this, Text);
  if (!FLabel) return;
  if (!FLabelValues || Vertical()) {
    FLabel->hide();
    return;
  }
  FLabel->setText(Text);
  // The width depends on the text, so it is fitted again after each change.
  FitLabels();
  FLabel->show();
  // Paints at once instead of waiting for the event loop, so the text keeps up with the mouse
  // during a drag.
  FLabel->repaint();
}

// ---- Clicks ----

void TJovCommander::ButtonNormalClick() {
  ShowLabel(ExplodingPie() ? MsgCommanderDragPieSlice : MsgCommanderDragZoomScroll);
}

void TJovCommander::ButtonRotateClick() { ShowLabel(Format(MsgCommanderDragRotate, {PanelText()})); }
void TJovCommander::ButtonMoveClick() { ShowLabel(Format(MsgCommanderDragMove, {PanelText()})); }
void TJovCommander::ButtonZoomClick() { ShowLabel(Format(MsgCommanderDragZoom, {PanelText()})); }
void TJovCommander::ButtonDepthClick() { ShowLabel(Format(MsgCommanderDragDepth, {PanelText()})); }

void TJovCommander::ButtonEditClick() {
  TCustomJovPanel* p = Panel();
  if (!p) return;
  auto* chart = qobject_cast<TCustomChart*>(p);
  // An assigned editor takes precedence. Without one, a panel that is no chart opens nothing.
  if (FChartEditor)
    FChartEditor->Execute();
  else if (chart)
    ShowChartEditor(OwnerFormOf(this), chart);
  // The editor may have freed the chart.
  if (!Panel()) return;
  // The handler receives null when the panel is no chart.
  if (OnEditedChart) OnEditedChart(this, chart);
  // The editor may have switched 3D on or off, and the handler may have dropped the panel, so
  // Panel() is tested again.
  if (FButton3D && Panel()) FButton3D->SetDown(Panel()->View3D());
}

void TJovCommander::ButtonPrintClick() {
  if (FPreviewer)
    FPreviewer->Execute();
  else if (TCustomJovPanel* p = Panel())
    ShowPrintPreview(OwnerFormOf(this), p);
}

void TJovCommander::Button3DClick() {
  // The click has already toggled the button, so Down() is the state the user wants.
  if (Panel() && FButton3D) Panel()->SetView3D(FButton3D->Down());
}

void TJovCommander::ButtonCopyClick() {
  if (TCustomJovPanel* p = Panel()) p->CopyToClipboardBitmap();
}

void TJovCommander::ButtonSaveClick() {
  // Only charts can be saved; for any other panel the cast gives null and nothing happens.
  if (auto* chart = qobject_cast<TCustomChart*>(Panel())) SaveChartDialog(chart);
}
