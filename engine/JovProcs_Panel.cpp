// The base chart panel: construction and properties, the paint pipeline (a clean
// buffer is copied, else DrawToCanvas runs DrawContents), margins and the chart
// rectangle, border and bevels, the rounded window region, the mouse relay to the
// listeners, Assign and the legacy stream properties.
#include <QMetaType>
#include <QVarLengthArray>

#include "JovConst.h"
#include "JovProcs.h"

// ---- TCustomPanelNoCaption ----

TCustomPanelNoCaption::TCustomPanelNoCaption(TComponent* AOwner) : TCustomPanel(AOwner) {
  // Without csSetCaption the control's Name is not copied into its caption.
  SetControlStyle(ControlStyle() & ~TControlStyle(csSetCaption));
}

// ---- TZoomPanning ----

void TZoomPanning::BeginDragAt(int X, int Y) {
  // Both corners start on the same point, so a drag that has not moved yet has no size.
  X0 = X1 = X;
  Y0 = Y1 = Y;
  Active = true;
}

void TZoomPanning::SortCorners() {
  // Each axis is sorted alone: a drag from (90, 40) to (30, 70) becomes (30, 40) to (90, 70).
  if (X1 < X0) std::swap(X0, X1);
  if (Y1 < Y0) std::swap(Y0, Y1);
}

// ---- TJovBorderPen ----

TJovBorderPen::TJovBorderPen(TNotifyEvent OnChangeEvent, QObject* parent)
    : TChartHiddenPen(std::move(OnChangeEvent), parent) {
  FEndStyle = FDefaultEndStyle = esFlat;
}

// ---- TCustomJovPanel ----

TCustomJovPanel::TCustomJovPanel(TComponent* AOwner) : TCustomPanelNoCaption(AOwner) {
  // Border and shadow share this callback, so a change in either ends in Invalidate.
  const TNotifyEvent Changed = [this](TObject* Sender) { SubObjectChanged(Sender); };
  FBorder = new TJovBorderPen(Changed, this);
  FShadow = new TJovShadow(Changed, this);
  FView3DOptions = new TView3DOptions(this, this);
  FPanning = new TZoomPanning(this);
  FListeners = new TJovEventListeners;
  FCanvas = new TJovCanvas3D;
  FCanvas->AttachCanvas(WindowCanvas());
  SetBounds(Left(), Top(), 400, 250);
  FOriginalCursor = Cursor();
  // Set last, when the objects that a repaint uses exist.
  FAutoRepaint = true;
}

TCustomJovPanel::~TCustomJovPanel() {
  // csDestroying silences NotifyListeners and the next line silences Invalidate, so freeing the
  // parts cannot start an event or a repaint in a half-destroyed panel.
  IncludeState(csDestroying);
  FAutoRepaint = false;
  delete FCanvas;
  FCanvas = nullptr;
  delete FBorder;
  delete FShadow;
  delete FView3DOptions;
  delete FPanning;
  delete FListeners;
  FListeners = nullptr;
}

void TCustomJovPanel::SetChart3DPercent(int Value) {
  constexpr int MinPercent = 1, MaxPercent = 100;
  // Both ends are allowed: 1 and 100 pass, 0 and 101 throw before the field is touched.
  if (Value < MinPercent || Value > MaxPercent)
    throw Exception(Format(Msg3DPercentRange, {MinPercent, MaxPercent}));
  UpdateIntegerField(FChart3DPercent, Value);
}

void TCustomJovPanel::SetBorderRound(int Value) {
  if (FBorderRound == Value) return;
  UpdateIntegerField(FBorderRound, Value);
  // While loading, the region is left to Loaded, which builds it once with the final size.
  if (!(ComponentState() & csLoading)) UpdateWindowRegion();
}

// This setting and Monochrome live in the canvas, not in the panel: without a canvas the getters
// answer false and the setters do nothing.
bool TCustomJovPanel::BufferedDisplay() const { return FCanvas && FCanvas->GetBufferedDisplay(); }

void TCustomJovPanel::SetBufferedDisplay(bool Value) {
  if (!FCanvas || FCanvas->GetBufferedDisplay() == Value) return;
  FCanvas->SetBufferedDisplay(Value);
  Invalidate();
}

bool TCustomJovPanel::Monochrome() const { return FCanvas && FCanvas->GetMonochrome(); }

void TCustomJovPanel::SetMonochrome(bool Value) {
  if (!FCanvas || FCanvas->GetMonochrome() == Value) return;
  FCanvas->SetMonochrome(Value);
  Invalidate();
}

// Only the reading of FMargins changes, the numbers are not converted: a margin of 10 pixels
// becomes 10 percent.
void TCustomJovPanel::SetMarginUnits(TJovUnits Value) {
  if (FMarginUnits == Value) return;
  FMarginUnits = Value;
  Invalidate();
}

void TCustomJovPanel::SetPrintMargins(const TRect& Value) { FPrintMargins = Value; }

void TCustomJovPanel::SetView3D(bool Value) {
  if (FView3D == Value) return;
  UpdateBooleanField(FView3D, Value);
  // Sent after the field is set, so listeners already see the new value. An unchanged value sends
  // no event.
  TJovView3DEvent Event;
  NotifyListeners(&Event);
}

// The panel takes ownership of NewCanvas: it frees the old canvas here and this one in its
// destructor. Null, or the canvas already in use, is ignored.
void TCustomJovPanel::SetCanvas(TCanvas3D* NewCanvas) {
  if (!NewCanvas || NewCanvas == FCanvas) return;
  NewCanvas->AttachCanvas(WindowCanvas());
  if (FCanvas) {
    const bool Old = FAutoRepaint;
    // Repaints are held off while the settings are copied, because FCanvas still points to the
    // canvas about to be freed.
    FAutoRepaint = false;
    NewCanvas->AssignSettings(FCanvas);
    FAutoRepaint = Old;
    delete FCanvas;
  }
  FCanvas = NewCanvas;
  if (FAutoRepaint) Invalidate();
}

// ---- Change helpers ----

void TCustomJovPanel::UpdateStringField(QString& Field, const QString& Value) {
  // Like the other Update helpers, an equal value costs no repaint.
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomJovPanel::UpdateDoubleField(double& Field, double Value) {
  // The comparison is exact: the smallest difference counts as a change, and NaN never equals NaN.
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomJovPanel::UpdateColorField(TColor& Field, TColor Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomJovPanel::UpdateBooleanField(bool& Field, bool Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomJovPanel::UpdateIntegerField(int& Field, int Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

// ---- Painting ----

void TCustomJovPanel::Invalidate() {
  // A request made while FAutoRepaint is off is dropped, not remembered here.
  if (!FAutoRepaint) return;
  // The buffer must be marked stale as well, or Paint would copy the old picture back to the
  // window.
  if (FCanvas) FCanvas->InvalidateBuffer();
  TCustomPanelNoCaption::Invalidate();
}

void TCustomJovPanel::SubObjectChanged(TObject* Sender) {
  Q_UNUSED(Sender)
  Invalidate();
}

void TCustomJovPanel::Paint() {
  // While printing, the canvas and the layout fields serve the printed picture, so a window paint
  // must not disturb them.
  if (FPrinting || !FCanvas) return;
  // True means the stored picture was copied, and DrawContents need not run.
  if (FCanvas->RepaintFromBuffer()) return;
  DrawOnControl();
}

void TCustomJovPanel::DrawOnControl() { DrawToCanvas(WindowCanvas(), ClientRect()); }

void TCustomJovPanel::DrawToCanvas(TCanvas* UserCanvas, const TRect& UserRect) {
  if (!FCanvas) return;
  // A picture drawn for somewhere else (a bitmap, an export) needs no off-screen copy,
  // and the buffer keeps the window's own picture.
  const bool Outside = UserCanvas && UserCanvas != WindowCanvas();
  if (Outside) FCanvas->SetBufferSuspended(true);
  bool Shown = false;
  // Runs on a normal return and on an exception. Only the exception finds Shown still false, as it
  // is set in the last step.
  TScopeExit Resume([&] {
    if (Outside) FCanvas->SetBufferSuspended(false);
    // A drawing cut short must not leave the caller's canvas attached: the caller frees
    // it (a bitmap drawn for a picture), and appended points would still draw on it.
    if (!Shown) {
      FCanvas->InvalidateBuffer();
      FCanvas->AttachCanvas(WindowCanvas());
    }
  });
  FChartBounds = FCanvas->SetupWindow(UserCanvas, FView3DOptions, Color(), FView3D, UserRect);

  // Adds up everything drawn around the chart: BorderWidth 2, two bevels of width 1 and a visible
  // border of width 3 give 7 pixels on each side.
  int Frame = BorderWidth();
  if (BevelInner() != bvNone) Frame += BevelWidth();
  if (BevelOuter() != bvNone) Frame += BevelWidth();
  if (FBorder->Visible()) Frame += FBorder->Width();

  const int W = FChartBounds.Width(), H = FChartBounds.Height();
  auto Pixels = [this](int Index, int Size) {
    // The order is left, top, right, bottom. Percentages of left and right refer to the width,
    // those of top and bottom to the height: 4 percent of 400 is 16 pixels.
    return FMarginUnits == muPixels ? FMargins[Index] : FMargins[Index] * Size / 100;
  };
  // With bounds from 0 to 400, margins of 16 and a Frame of 7, the rectangle runs from 23 to 377.
  FChartRect = TRect(FChartBounds.Left + Pixels(0, W) + Frame, FChartBounds.Top + Pixels(1, H) + Frame,
                     FChartBounds.Right - Pixels(2, W) - Frame, FChartBounds.Bottom - Pixels(3, H) - Frame);
  // Must come before DrawContents, as it also sets the width, height and center fields.
  NormalizeChartRect();
  DrawContents(FChartBounds);
  FCanvas->ShowBuffer(UserCanvas, WindowCanvas(), UserRect);
  Shown = true;
}

TRect TCustomJovPanel::GetPanelRect() {
  // Without a parent window there is no client area to ask for, so the control's own size is used,
  // starting at 0, 0.
  return HasParentWindow() ? ClientRect() : Rect(0, 0, Width(), Height());
}

void TCustomJovPanel::NormalizeChartRect() {
  TRect& R = FChartRect;
  // Only the left and top edges are held inside the bounds. Right and bottom are just compared
  // with their opposite edge.
  if (R.Left < FChartBounds.Left) R.Left = FChartBounds.Left;
  if (R.Top < FChartBounds.Top) R.Top = FChartBounds.Top;
  // Margins too large for the panel make the edges cross: Left 50 and Right 40 give Right 51, one
  // pixel wide. Equal edges get the panel's full width instead, so 50 and 50 become 50 and 450 in
  // a panel 400 wide.
  if (R.Right < R.Left)
    R.Right = R.Left + 1;
  else if (R.Right == R.Left)
    R.Right = R.Left + Width();
  if (R.Bottom < R.Top)
    R.Bottom = R.Top + 1;
  else if (R.Bottom == R.Top)
    R.Bottom = R.Top + Height();
  FChartWidth = R.Right - R.Left;
  FChartHeight = R.Bottom - R.Top;
  FChartXCenter = (R.Left + R.Right) / 2;
  FChartYCenter = (R.Top + R.Bottom) / 2;
}

void DrawBevelCut(TCanvas3D* Canvas, TBevelCut Bevel, TRect& Rect, int RoundSize, int Width) {
  // A missing bevel takes no room: Rect stays as it is.
  if (Bevel == bvNone) return;
  // Starts with the raised look, light from the top left. bvLowered swaps the colors and bvSpace
  // uses the light one on both sides.
  TColor TopLeft = clBtnHighlight, BottomRight = clBtnShadow;
  if (Bevel == bvLowered)
    std::swap(TopLeft, BottomRight);
  else if (Bevel == bvSpace)
    BottomRight = clBtnHighlight;
  // A rounded bevel is a single outline in the TopLeft color, and BottomRight plays no part.
  if (RoundSize < 1) {
    Canvas->DrawBevelFrame(Rect, TopLeft, BottomRight, Width);
  } else {
    Canvas->Pen()->SetColor(TopLeft);
    Canvas->DrawRoundRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, RoundSize, RoundSize);
  }
  // Rect is handed back smaller for whatever is drawn next inside: 0, 0, 400, 250 with Width 2
  // becomes 2, 2, 398, 248.
  Rect = TRect(Rect.Left + Width, Rect.Top + Width, Rect.Right - Width, Rect.Bottom - Width);
}

// Draws from the outside in: border pen, outer bevel, the BorderWidth band, inner bevel. Each step
// shrinks Rect for the next, so the order decides where each one lands.
void TCustomJovPanel::DrawBorderAndBevels(const TRect& ARect) {
  TRect Rect = ARect;
  // With a clear brush the rectangles are outlines only and do not fill over the panel.
  FCanvas->Brush()->SetStyle(bsClear);
  if (FBorder->Visible()) {
    FCanvas->SelectPen(FBorder);
    TRect R = Rect;
    int Inset;
    if (FBorder->SmallDots()) {
      Inset = 1;
    } else {
      const int W = FBorder->Width();
      Inset = W - 1;
      // A wide pen spreads to both sides of its path, so the path moves inwards. Width 5 moves all
      // edges by 2; width 4 moves left and top by 2, right and bottom by 1.
      if (W >= 2) {
        const int B = (W - 1) / 2;
        R.Left += B + (W - 1) % 2;
        R.Top += B + (W - 1) % 2;
        R.Right -= B;
        R.Bottom -= B;
        Inset = B;
      }
    }
    if (FBorderRound <= 0) {
      FCanvas->DrawRectangleFromRect(R);
      if (!FBorder->SmallDots()) ++Inset;
    } else {
      --R.Right;
      --R.Bottom;
      FCanvas->DrawRoundRectFromRect(R, FBorderRound, FBorderRound);
    }
    Rect = TRect(Rect.Left + Inset, Rect.Top + Inset, Rect.Right - Inset, Rect.Bottom - Inset);
  }
  // A print without background still gets the border drawn above, but no bevels.
  if (FPrinting && !PrintBackground) return;

  TPen* Pen = FCanvas->Pen();
  // The border pen selected above may be dashed or wide, and the bevels need a plain one-pixel
  // line.
  Pen->SetStyle(psSolid);
  Pen->SetWidth(1);
  Pen->SetMode(pmCopy);
  DrawBevelCut(FCanvas, BevelOuter(), Rect, FBorderRound, BevelWidth());
  if (BorderWidth() > 0) {
    // The band is drawn in the panel's own color, so it looks like a gap between the bevels.
    FCanvas->DrawBevelFrame(Rect, Color(), Color(), BorderWidth());
    const int B = BorderWidth();
    Rect = TRect(Rect.Left + B, Rect.Top + B, Rect.Right - B, Rect.Bottom - B);
  }
  DrawBevelCut(FCanvas, BevelInner(), Rect, FBorderRound, BevelWidth());
}

bool TCustomJovPanel::CanClip() {
  if (!FCanvas || FCanvas->IsTrue3D()) return false;
  // Printing is asked first because PrintOntoCanvas draws through a metafile: both states are on
  // then, and ClipWhilePrinting decides.
  if (FPrinting) return ClipWhilePrinting;
  if (FCanvas->Metafiling()) return ClipWhileMetafiling;
  return true;
}

void TCustomJovPanel::SetCanvasBrush(TColor AColor, TChartBrush* Brush, TColor BackColor) {
  // A pattern in the color of its background would not show, so it turns white on black and black
  // on any other color.
  if (Brush->Style() != bsSolid && AColor == BackColor) AColor = BackColor == clBlack ? clWhite : clBlack;
  FCanvas->SelectBrushColors(Brush, AColor, BackColor);
}

void TCustomJovPanel::AdjustPrinterPenWidth(TPen* Pen) {
  // Width 0 asks for the thinnest line. Only non-solid pens of width 1 are changed, and only while
  // printing.
  if (FPrinting && ThinPrinterPens && Pen->Style() != psSolid && Pen->Width() == 1) Pen->SetWidth(0);
}

TPoint TCustomJovPanel::GetMouseClientPos() const { return ScreenToClient(Mouse()->CursorPos()); }

// ---- Window region ----

void TCustomJovPanel::UpdateWindowRegion() {
  // The guard stops a second entry, should setting the region lead back here through Resize.
  if (!HasParentWindow() || FRegionGuard) return;
  FRegionGuard = true;
  if (FBorderRound > 0)
    SetWindowRegion(TRegion::FromRoundRect(Rect(0, 0, Width(), Height()), FBorderRound, FBorderRound));
  else
    SetWindowRegion(TRegion());
  FRegionGuard = false;
}

void TCustomJovPanel::Resize() {
  TCustomPanelNoCaption::Resize();
  // The buffer holds the old size: the next paint draws anew.
  Invalidate();
  // The rounded region has a fixed size and must follow the panel. A square panel needs none.
  if (FBorderRound > 0 && !(ComponentState() & csLoading)) UpdateWindowRegion();
}

void TCustomJovPanel::Loaded() {
  TCustomPanelNoCaption::Loaded();
  // Loading may have changed the cursor noted in the constructor, and MouseLeave goes back to this
  // one.
  FOriginalCursor = Cursor();
  UpdateWindowRegion();
}

void TCustomJovPanel::CreateParams(TCreateParams& Params) {
  TCustomPanelNoCaption::CreateParams(Params);
  // A panel without a color lets what lies behind show through: this style has the window painted
  // after the siblings beneath it.
  if (Color() == clNone) Params.ExStyle |= WS_EX_TRANSPARENT;
}

void TCustomJovPanel::WMEraseBkgnd(TCanvas* ACanvas) {
  if (EraseBackground) TCustomPanelNoCaption::WMEraseBkgnd(ACanvas);
}

void TCustomJovPanel::SysColorChange() {
  TCustomPanelNoCaption::SysColorChange();
  // The buffered picture still contains the old system colors, such as those of the bevels.
  Invalidate();
}

// ---- Mouse relay ----

void TCustomJovPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Cleared before the inherited call, so a handler run there can set it again. The flag is tested
  // after each listener, so the first one is called even then.
  FCancelMouse = false;
  TCustomPanelNoCaption::MouseDown(Button, Shift, X, Y);
  NotifyMouseEvent(meDown, Button, Shift, X, Y);
}

void TCustomJovPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomPanelNoCaption::MouseUp(Button, Shift, X, Y);
  NotifyMouseEvent(meUp, Button, Shift, X, Y);
}

void TCustomJovPanel::MouseMove(TShiftState Shift, int X, int Y) {
  FCancelMouse = false;
  TCustomPanelNoCaption::MouseMove(Shift, X, Y);
  // A move has no button of its own: mbLeft only fills the field, and the buttons held are in
  // Shift.
  if (FListeners->Count() > 0 && !(ComponentState() & csDesigning))
    NotifyMouseEvent(meMove, mbLeft, Shift, X, Y);
}

void TCustomJovPanel::MouseLeave() {
  SetCursor(FOriginalCursor);
  // A drag does not outlive the pointer leaving the panel.
  FPanning->Active = false;
  TCustomPanelNoCaption::MouseLeave();
}

void TCustomJovPanel::NotifyMouseEvent(TJovMouseEventKind Kind, TMouseButton Button, TShiftState Shift, int X,
                                       int Y) {
  if (!FListeners || FListeners->Count() == 0) return;
  // The event lives on the stack, so listeners must not keep its address after ProcessEvent.
  TJovMouseEvent Event;
  Event.Event = Kind;
  Event.Button = Button;
  Event.Shift = Shift;
  Event.X = X;
  Event.Y = Y;
  NotifyListeners(&Event);
}

TJovEvent* TCustomJovPanel::NotifyListeners(TJovEvent* Event) {
  if ((ComponentState() & csDestroying) || !FListeners) return Event;
  Event->Sender = this;
  // Only mouse events can be stopped by FCancelMouse.
  const bool IsMouse = dynamic_cast<TJovMouseEvent*>(Event) != nullptr;
  // A listener may leave the list, or free another one, while it is called: each one
  // listed when the event started is called only while it is still listed.
  const int Count = FListeners->Count();
  // Listeners added during the event are not in this copy and first hear the next one. Up to 16
  // fit without a heap allocation.
  QVarLengthArray<IJovEventListener*, 16> Listening;
  for (int i = 0; i < Count; ++i) Listening.append(FListeners->GetListener(i));
  for (IJovEventListener* Listener : Listening) {
    if (!FListeners || FListeners->IndexOf(Listener) < 0) continue;
    Listener->ProcessEvent(Event);
    if (IsMouse && FCancelMouse) break;
  }
  return Event;
}

// ---- Assign and streaming ----

void TCustomJovPanel::Assign(TPersistent* Source) {
  auto* S = qobject_cast<TCustomJovPanel*>(Source);
  if (!S) {
    TCustomPanelNoCaption::Assign(Source);
    return;
  }
  // Sub-objects are copied by content, so each panel goes on owning its own.
  FBorder->Assign(S->FBorder);
  SetBorderRound(S->FBorderRound);
  SetBufferedDisplay(S->BufferedDisplay());
  FPrintMargins = S->FPrintMargins;
  FPrintProportional = S->FPrintProportional;
  FPrintResolution = S->FPrintResolution;
  for (int i = 0; i < 4; ++i) SetMargin(i, S->FMargins[i]);
  SetMonochrome(S->Monochrome());
  FShadow->Assign(S->FShadow);
  // The setters are used where a change has effects: this one tells the listeners of the receiving
  // panel.
  SetView3D(S->FView3D);
  FView3DOptions->Assign(S->FView3DOptions);
  SetChart3DPercent(S->FChart3DPercent);
  SetColor(S->Color());
}

void TCustomJovPanel::AssignTo(TPersistent* Dest) {
  auto* Picture = qobject_cast<TPicture*>(Dest);
  auto* Graphic = qobject_cast<TGraphic*>(Dest);
  if (!Picture && !Graphic) {
    TCustomPanelNoCaption::AssignTo(Dest);
    return;
  }
  // The bitmap is freed when this method ends, also on an exception.
  std::unique_ptr<TBitmap> B(RenderToBitmap(Color(), GetPanelRect()));
  if (Picture)
    Picture->SetGraphic(B.get());
  else
    Graphic->Assign(B.get());
}

void TCustomJovPanel::BorderStyleRead(TReader* Reader) {
  FBorder->SetVisible(Reader->ReadIdent() == QLatin1String("bsSingle"));
}

void TCustomJovPanel::ReadPrintMargins(TReader* Reader) {
  Reader->ReadListBegin();
  // Values left out keep 15 and those after the fourth are read and dropped: the list 10, 20 gives
  // 10, 20, 15, 15.
  int V[4] = {15, 15, 15, 15};
  for (int i = 0; !Reader->EndOfList(); ++i) {
    const int Value = Reader->ReadInteger();
    if (i < 4) V[i] = Value;
  }
  Reader->ReadListEnd();
  FPrintMargins = TRect(V[0], V[1], V[2], V[3]);
}

void TCustomJovPanel::WritePrintMargins(TWriter* Writer) {
  Writer->WriteListBegin();
  Writer->WriteInteger(FPrintMargins.Left);
  Writer->WriteInteger(FPrintMargins.Top);
  Writer->WriteInteger(FPrintMargins.Right);
  Writer->WriteInteger(FPrintMargins.Bottom);
  Writer->WriteListEnd();
}

void TCustomJovPanel::DefineProperties(TFiler* Filer) {
  TCustomPanelNoCaption::DefineProperties(Filer);
  // There is a reader but no writer: the property is accepted from old streams and not written
  // again.
  Filer->DefineProperty(
      "BorderStyle", [this](TReader* R) { BorderStyleRead(R); }, nullptr, false);
  const TRect& M = FPrintMargins;
  // Stored only when one side differs from 15, the value ReadPrintMargins also starts from.
  const bool Custom = M.Left != 15 || M.Top != 15 || M.Right != 15 || M.Bottom != 15;
  Filer->DefineProperty(
      "PrintMargins", [this](TReader* R) { ReadPrintMargins(R); },
      [this](TWriter* W) { WritePrintMargins(W); }, Custom);
}
