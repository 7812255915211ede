// The panel's painting (bevels, border band, face and caption) and the timer.
#include "ExtCtrls.h"

#include <QTimer>

#include "Forms.h"

// Draws panels as nested frames and runs a timer that follows its properties. Frame3D paints
// one-pixel rings and shrinks the caller's rectangle, so Paint can pass the same rectangle from
// outer bevel to border to inner bevel and fill what is left. AdjustClientRect computes the same
// inset for child controls and must stay in step with Paint. The timer's setters and Loaded all go
// through UpdateTimer, which alone decides whether it runs.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
  TBrush* brush = Canvas->Brush();
  const TColor oldColor = brush->Color();
  const TBrushStyle oldStyle = brush->Style();
  // Stops early once the rectangle is used up, so a Width too large for it is harmless.
  for (; Width > 0 && !Rect.IsEmpty(); --Width) {
    // Right and Bottom lie just outside the rectangle, so R and B are its last pixels: for (0, 0,
    // 10, 6) they are 9 and 5.
    const int L = Rect.Left, T = Rect.Top, R = Rect.Right - 1, B = Rect.Bottom - 1;
    brush->SetColor(TopColor);
    Canvas->FillRect(TRect(L, T, R, T + 1));  // top edge without its right end
    Canvas->FillRect(TRect(L, T, L + 1, B));  // left edge without its bottom end
    brush->SetColor(BottomColor);
    Canvas->FillRect(TRect(R, T, R + 1, B + 1));  // right edge, both corners
    Canvas->FillRect(TRect(L, B, R + 1, B + 1));  // bottom edge
    Rect = TRect(Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1);
  }
  brush->SetColor(oldColor);
  brush->SetStyle(oldStyle);
}

namespace {
// bvSpace matches neither test and gets the highlight on all four sides. Callers skip bvNone
// beforehand.
void BevelColors(TBevelCut Bevel, TColor& TopColor, TColor& BottomColor) {
  TopColor = Bevel == bvLowered ? clBtnShadow : clBtnHighlight;
  BottomColor = Bevel == bvRaised ? clBtnShadow : clBtnHighlight;
}
}  // namespace

// ---- TCustomPanel -----------------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

// Only the caption moves, so a repaint is enough; the bevel and border setters also realign,
// because they change the children's area.
void TCustomPanel::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int Value) {
  // Clamped before the comparison, so setting 0 on a width of 1 counts as no change.
  Value = std::max(Value, 1);
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int Value) {
  Value = std::max(Value, 0);
  if (FBorderWidth == Value) return;
  FBorderWidth = Value;
  Realign();
  Invalidate();
}

// With a border of 2, a bevel width of 1 and both bevels present, each side moves in by 4; with
// the outer bevel alone, by 3.
void TCustomPanel::AdjustClientRect(TRect& Rect) const {
  int w = FBorderWidth;
  if (FBevelOuter != bvNone) w += FBevelWidth;
  if (FBevelInner != bvNone) w += FBevelWidth;
  Rect = TRect(Rect.Left + w, Rect.Top + w, Rect.Right - w, Rect.Bottom - w);
}

void TCustomPanel::Paint() {
  TCanvas* C = Canvas();
  TRect R = ClientRect();
  TColor top, bottom;
  if (FBevelOuter != bvNone) {
    BevelColors(FBevelOuter, top, bottom);
    Frame3D(C, R, top, bottom, FBevelWidth);
  }
  Frame3D(C, R, Color(), Color(), FBorderWidth);
  if (FBevelInner != bvNone) {
    BevelColors(FBevelInner, top, bottom);
    Frame3D(C, R, top, bottom, FBevelWidth);
  }
  C->Brush()->SetColor(Color());
  C->Brush()->SetStyle(bsSolid);
  if (!R.IsEmpty()) C->FillRect(R);
  if (Caption().isEmpty()) return;
  C->SetFont(Font());
  // The face is already painted; a clear brush and transparent background keep the text from
  // filling a box over it.
  C->Brush()->SetStyle(bsClear);
  C->SetBackgroundMode(TRANSPARENT);
  C->SetTextAlign(TA_LEFT | TA_TOP);
  const int h = C->TextHeight(QStringLiteral("W"));
  const int w = C->TextWidth(Caption());
  // A default 185 by 41 panel leaves R from 1 to 40 vertically, so a text 13 high starts at (41 -
  // 13) / 2 = 14.
  const int y = (R.Top + R.Bottom - h) / 2;
  int x = R.Left;
  if (FAlignment == taRightJustify)
    x = R.Right - w;
  else if (FAlignment == taCenter)
    x = (R.Left + R.Right - w) / 2;
  C->TextRect(R, x, y, Caption());
}

// ---- TTimer -----------------------------------------------------------------------

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FTimer(new QTimer(this)) {
  FTimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(FTimer, &QTimer::timeout, this, [this] {
    if (OnTimer) ShowingExceptions(this, [&] { OnTimer(this); });
  });
  // Enabled starts true with 1000 ms, so a timer created outside stream loading runs at once.
  UpdateTimer();
}

// The QTimer is a child and is destroyed only after this destructor, so it is stopped first.
TTimer::~TTimer() { FTimer->stop(); }

void TTimer::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  UpdateTimer();
}

void TTimer::SetInterval(int Value) {
  if (FInterval == Value) return;
  FInterval = Value;
  UpdateTimer();
}

bool TTimer::Active() const { return FTimer->isActive(); }

// The base call comes first to end the loading state, which would make UpdateTimer refuse to
// start.
void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

// Stopping first means a change of Interval begins a full new wait. Zero or negative intervals
// leave the timer stopped.
void TTimer::UpdateTimer() {
  FTimer->stop();
  // A stream being read sets Interval and Enabled one after the other; start once it is done.
  if (!FEnabled || FInterval <= 0 || ComponentState().testFlag(csLoading)) return;
  FTimer->start(FInterval);
}
