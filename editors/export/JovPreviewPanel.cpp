// The preview panel.
#include "JovPreviewPanel.h"

#include <memory>

#include "Forms.h"
#include "JovTools.h"
#include "Printers.h"

// Shows chart panels on a sheet of paper shaped like the printed page, lets the mouse change their
// print margins, and prints them. Each paint works out FPaperRect first and FImageRect from it,
// and the mouse methods then read both, so hit testing and dragging rely on an earlier paint. A
// drag edits FImageRect, turns it into percentages and stores them in the first panel, from which
// the next paint derives the rectangle again. Panels are held by weak pointers, so the list is
// packed before it is walked.
bool PrinterInstalled() {
  TPrinter* p = Printer();
  return !p->OutputFileName().isEmpty() || p->Printers()->Count() > 0;
}

TPreviewChartPen::TPreviewChartPen(TNotifyEvent OnChangeEvent, QObject* parent) : TChartPen(OnChangeEvent, parent) {
  SetStyle(psDot);
  SetSmallDots(true);
}

// ---- TJovPanelsList ----

int TJovPanelsList::IndexOf(const TCustomJovPanel* Panel) const {
  // Entries of freed panels hold null until Pack runs, so searching for null would find one of
  // them.
  for (int i = 0; i < FItems.size(); ++i)
    if (FItems[i].data() == Panel) return i;
  return -1;
}

void TJovPanelsList::Pack() {
  // Removal closes the gap: when the first panel has been freed, the next live one becomes item 0
  // and so the preview's Panel.
  FItems.removeIf([](const QPointer<TCustomJovPanel>& P) { return P.isNull(); });
}

// ---- TJovPreviewPanel ----

TJovPreviewPanel::TJovPreviewPanel(TComponent* AOwner) : TCustomJovPanelExtended(AOwner) {
  // The callback repaints the preview when the pen reports a change, so SetMargins needs no
  // Invalidate of its own; the shadow below works the same way.
  FMargins = new TPreviewChartPen([this](TObject*) { Invalidate(); }, this);
  FPaperShadow = new TJovShadow([this](TObject*) { Invalidate(); }, this);
  FPaperShadow->SetDefaultColor(clGray);
  FPaperShadow->SetColor(clGray);
  FPaperShadow->SetDefaultSize(4);
  FPaperShadow->SetBothSizes(4);
  SetView3D(false);
  SetBounds(0, 0, 432, 312);
}

TJovPreviewPanel::~TJovPreviewPanel() = default;

void TJovPreviewPanel::SetAsBitmap(bool Value) {
  // This choice lasts until SetPanel next changes the panels, because that recomputes the flag
  // from the first panel's canvas.
  FAsBitmap = Value;
  Invalidate();
}

void TJovPreviewPanel::SetOrientation(TJovPreviewPanelOrientation Value) {
  if (FOrientation == Value) return;
  FOrientation = Value;
  // The printer is not touched here. The repaint reaches CalcPaperRect, which applies the
  // orientation before it reads the page size.
  Invalidate();
}

void TJovPreviewPanel::SetPaperColor(TColor Value) {
  FPaperColor = Value;
  Invalidate();
}

void TJovPreviewPanel::SetShowImage(bool Value) {
  FShowImage = Value;
  Invalidate();
}

TCustomJovPanel* TJovPreviewPanel::Panel() {
  FPanels.Pack();
  // Items uses QList::value, so an empty list gives null instead of failing.
  return FPanels.Items(0);
}

void TJovPreviewPanel::SetPanel(TCustomJovPanel* Value) {
  // The preview must not show itself, or painting would recurse. Null on an empty list also ends
  // here, since Panel() is then null too.
  if (Value == this || Value == Panel()) return;
  if (!Value) {
    if (FPanels.Count() > 0) FPanels.Delete(0);
  } else if (FPanels.IndexOf(Value) < 0) {
    // New panels go to the end. With A shown, setting B keeps A as Panel(); setting null then
    // removes A and makes B the first.
    FPanels.Add(Value);
    // A freed panel leaves the preview.
    connect(Value, &QObject::destroyed, this, [this] {
      // Qt clears QPointers before it emits destroyed, so the entry is already null here and Pack
      // can drop it.
      FPanels.Pack();
      Invalidate();
    });
  }
  TCustomJovPanel* first = Panel();
  // A true 3D canvas can be previewed only as a bitmap.
  FAsBitmap = first && first->Canvas() && first->Canvas()->IsTrue3D();
  Invalidate();
}

void TJovPreviewPanel::ApplyOrientation() {
  if (FOrientation == ppoDefault || !PrinterInstalled()) return;
  Printer()->SetOrientation(FOrientation == ppoLandscape ? poLandscape : poPortrait);
}

TRect TJovPreviewPanel::CalcPaperRect() {
  // The orientation has to be applied before the page size is read, as turning the page swaps its
  // width and height. Working out the paper therefore also changes the shared printer's setting.
  ApplyOrientation();
  int pw = 0, ph = 0;
  bool fromPrinter = PrinterInstalled();
  if (fromPrinter) {
    try {
      pw = Printer()->PageWidth();
      ph = Printer()->PageHeight();
    } catch (const EPrinter&) {
      // A printer that cannot report its page is treated like a missing one, and the screen's
      // proportions are used.
      fromPrinter = false;
    }
  }
  if (!fromPrinter) {
    pw = Screen()->Width();
    ph = Screen()->Height();
  }
  const TRect client = GetPanelRect();
  const int cw = client.Width(), ch = client.Height();
  TRect r;
  // Compares the proportions by cross-multiplying, in 64 bits so that large page sizes cannot
  // overflow. A 2100 by 2970 page in a 432 by 312 client gives 655200 < 1283040, so height is the
  // limit: top 31, height 312 - 62 = 250, width 177, left 127.
  if (Int64(pw) * ch < Int64(ph) * cw) {
    r.Top = int(Round(ch / 10.0));
    const int h = ch - int(Round(ch / 5.0));
    const int w = ph > 0 ? MulDiv(h, pw, ph) : cw;
    r.Left = (cw - w) / 2;
    r.Right = r.Left + w;
    r.Bottom = r.Top + h;
  } else {
    r.Left = int(Round(cw / 10.0));
    const int w = cw - int(Round(cw / 5.0));
    // A page size of 0 by 0 ends up in this branch and takes the full client height, which avoids
    // a zero divisor.
    const int h = pw > 0 ? MulDiv(w, ph, pw) : ch;
    r.Top = (ch - h) / 2;
    r.Right = r.Left + w;
    r.Bottom = r.Top + h;
  }
  return r;
}

TRect TJovPreviewPanel::CalcImagePrintRect(TCustomJovPanel* APanel) {
  TRect m(15, 15, 15, 15);
  if (APanel) {
    if (APanel->PrintProportional() && PrinterInstalled()) {
      TRect p;
      APanel->GetProportionalPrintMargins(p);
      // The proportional margins are written back, so merely painting replaces the panel's own
      // PrintMargins while PrintProportional is on.
      APanel->SetPrintMargins(p);
    }
    m = APanel->PrintMargins();
  }
  const TRect& paper = FPaperRect;
  const int w = paper.Width(), h = paper.Height();
  // Margins are percentages of the paper. On a paper 200 wide and 300 high, margins of 15 take 30
  // from each side and 45 from top and bottom, leaving 140 by 210.
  return TRect(paper.Left + MulDiv(m.Left, w, 100), paper.Top + MulDiv(m.Top, h, 100),
               paper.Right - MulDiv(m.Right, w, 100), paper.Bottom - MulDiv(m.Bottom, h, 100));
}

TRect TJovPreviewPanel::PrintResolutionRect(TCustomJovPanel* APanel, const TRect& R) {
  // Laid out as printing lays it out: the panel's size less its print resolution.
  const TRect p = APanel->GetPanelRect();
  const int pw = p.Width() > 0 ? p.Width() : R.Width();
  const int ph = p.Height() > 0 ? p.Height() : R.Height();
  const int res = APanel->PrintResolution();
  // A negative resolution enlarges the layout: 400 by 250 at -50 becomes 600 by 375. At 100
  // nothing is left, which is why callers test for an empty size.
  return TRect(0, 0, pw - MulDiv(pw, res, 100), ph - MulDiv(ph, res, 100));
}

void TJovPreviewPanel::DrawPanelImage(TCustomJovPanel* APanel, const TRect& Picture) {
  TCanvas3D* c = Canvas();
  APanel->SetPrinting(true);
  // Undoes the clipping and the printing mark on every way out, including the early returns below
  // and exceptions.
  struct Unmark {
    TCustomJovPanel* P;
    TCanvas3D* C;
    ~Unmark() {
      C->RemoveClipping();
      P->SetPrinting(false);
    }
  } unmark{APanel, c};
  // A panel that cannot be clipped to its picture is still kept within the paper.
  c->ClipToRect(APanel->CanClip() ? Picture : FPaperRect);
  if (!FShowImage || Picture.Width() <= 0 || Picture.Height() <= 0) return;
  if (FAsBitmap) {
    const TRect size = PrintResolutionRect(APanel, Picture);
    if (size.Width() <= 0 || size.Height() <= 0) return;
    std::unique_ptr<TBitmap> b(APanel->RenderToBitmap(FPaperColor, size));
    c->StretchGraphic(Picture, b.get());
  } else if (TCanvas* device = c->ReferenceCanvas()) {
    // Recorded as a picture at the print resolution and played scaled into the rectangle.
    APanel->PrintOntoCanvas(device, Picture);
    APanel->SetPrinting(true);
  }
}

void TJovPreviewPanel::DrawMarginLines() {
  if (!FMargins->Visible()) return;
  TCanvas3D* c = Canvas();
  c->SelectPen(FMargins);
  // In this mode a second drawing of the same lines restores the pixels, which lets a drag move
  // them without repainting the picture.
  c->Pen()->SetMode(pmNotXor);
  c->Brush()->SetStyle(bsClear);
  const TRect& p = FPaperRect;
  const TRect& r = FImageRect;
  // The left and top lines are shifted one pixel outward to stay off the picture; Right and Bottom
  // already lie just past it.
  c->DrawLine(r.Left - 1, p.Top + 1, r.Left - 1, p.Bottom);
  c->DrawLine(r.Right, p.Top + 1, r.Right, p.Bottom);
  c->DrawLine(p.Left + 1, r.Top - 1, p.Right, r.Top - 1);
  c->DrawLine(p.Left + 1, r.Bottom, p.Right, r.Bottom);
  c->Pen()->SetMode(pmCopy);
}

void TJovPreviewPanel::ToggleMarginLines() { DrawToolFeedback(this, [this] { DrawMarginLines(); }); }

void TJovPreviewPanel::DrawContents(const TRect& Rect) {
  DrawBackground(Rect);
  TCanvas3D* c = Canvas();
  c->ResetToDefaults();
  FPaperRect = CalcPaperRect();
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FPaperColor);
  c->DrawRectangleFromRect(FPaperRect);
  FPaperShadow->DrawRectShadow(c, FPaperRect);
  FPanels.Pack();
  // With no panel this uses the default margins, so the margin lines still appear on the empty
  // paper.
  FImageRect = CalcImagePrintRect(Panel());
  // Later panels are drawn over earlier ones. Only the first decides FImageRect, so the mouse
  // works on that picture alone.
  for (int i = 0; i < FPanels.Count(); ++i) {
    TCustomJovPanel* p = FPanels.Items(i);
    DrawPanelImage(p, i == 0 ? FImageRect : CalcImagePrintRect(p));
  }
  c->ResetToDefaults();
  DrawMarginLines();
  c->ResetToDefaults();
  if (OnAfterDraw) OnAfterDraw(this);
}

int TJovPreviewPanel::HitTest(int X, int Y) const {
  const TRect& r = FImageRect;
  auto nearX = [X](int V) { return std::abs(X - V) <= 4; };
  auto nearY = [Y](int V) { return std::abs(Y - V) <= 4; };
  int part = dpNone;
  // Corners are tested before edges, since a point near a corner is also near two edges. The edge
  // tests use a single coordinate, so a margin line can be grabbed along its whole length, also
  // beyond the picture.
  if (nearX(r.Left) && nearY(r.Top))
    part = dpTopLeft;
  else if (nearX(r.Left) && nearY(r.Bottom))
    part = dpBottomLeft;
  else if (nearX(r.Right) && nearY(r.Top))
    part = dpTopRight;
  else if (nearX(r.Right) && nearY(r.Bottom))
    part = dpBottomRight;
  else if (nearX(r.Left))
    part = dpLeft;
  else if (nearX(r.Right))
    part = dpRight;
  else if (nearY(r.Top))
    part = dpTop;
  else if (nearY(r.Bottom))
    part = dpBottom;
  else
    return FAllowMove && PointInsideRect(r, X, Y) ? dpMove : dpNone;
  // With resizing off, a point within 4 pixels of an edge gives dpNone even inside the picture; it
  // does not turn into a move.
  return FAllowResize ? part : dpNone;
}

TCursor TJovPreviewPanel::DragPartCursor(int Part) {
  switch (Part) {
    case dpLeft:
    case dpRight:
      return crSizeWE;
    case dpTop:
    case dpBottom:
      return crSizeNS;
    case dpMove:
      return crJovHand;
    case dpTopLeft:
    case dpBottomRight:
      return crSizeNWSE;
    case dpTopRight:
    case dpBottomLeft:
      return crSizeNESW;
    default:
      return crDefault;
  }
}

void TJovPreviewPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomJovPanelExtended::MouseDown(Button, Shift, X, Y);
  FDragPart = HitTest(X, Y);
  // A move is measured from the press point and the rectangle at that moment, so clamping in one
  // step does not add up over later ones. An edge drag simply follows the mouse and needs no
  // start.
  if (FDragPart == dpMove) {
    FDragStart = TPoint(X, Y);
    FDragStartRect = FImageRect;
  }
}

void TJovPreviewPanel::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomJovPanelExtended::MouseMove(Shift, X, Y);
  const TRect& p = FPaperRect;
  // Outside the paper the drag pauses but stays active, and it goes on when the mouse returns.
  if (!PointInsideRect(p, X, Y)) return;
  if (FDragPart == dpNone) {
    SetCursor(DragPartCursor(HitTest(X, Y)));
    return;
  }
  // An empty paper has no margins to give.
  const int w = p.Width(), h = p.Height();
  if (w <= 0 || h <= 0) return;
  // Takes away the lines at the old position, so it must come before FImageRect changes; the call
  // at the end draws them at the new one.
  if (!FDragImage) ToggleMarginLines();
  TRect& r = FImageRect;
  // These helpers ignore a position off the paper or past the opposite edge, so the picture keeps
  // at least one pixel in each direction.
  auto left = [&] {
    if (X >= p.Left && X < r.Right) r.Left = X;
  };
  auto top = [&] {
    if (Y >= p.Top && Y < r.Bottom) r.Top = Y;
  };
  auto right = [&] {
    if (X <= p.Right && X > r.Left) r.Right = X;
  };
  auto bottom = [&] {
    if (Y <= p.Bottom && Y > r.Top) r.Bottom = Y;
  };
  switch (FDragPart) {
    case dpLeft:
      left();
      break;
    case dpTop:
      top();
      break;
    case dpRight:
      right();
      break;
    case dpBottom:
      bottom();
      break;
    case dpTopLeft:
      left();
      top();
      break;
    case dpTopRight:
      right();
      top();
      break;
    case dpBottomLeft:
      left();
      bottom();
      break;
    case dpBottomRight:
      right();
      bottom();
      break;
    case dpMove: {
      // On a paper from 10 to 210, a picture from 40 to 180 may shift by -30 to 30, so a pull of
      // 50 ends at 70 to 210. Including 0 in both limits keeps the lower one from exceeding the
      // upper, as std::clamp requires.
      const TRect& s = FDragStartRect;
      // Kept on the paper: the move stops at its edges.
      const int dx = std::clamp(X - FDragStart.X, std::min(0, p.Left - s.Left), std::max(0, p.Right - s.Right));
      const int dy = std::clamp(Y - FDragStart.Y, std::min(0, p.Top - s.Top), std::max(0, p.Bottom - s.Bottom));
      const TRect moved(s.Left + dx, s.Top + dy, s.Right + dx, s.Bottom + dy);
      // A picture that began partly off the paper, or larger than it, can still be outside after
      // clamping; such a move is dropped.
      if (PointInsideRect(p, moved.Left, moved.Top) && moved.Right <= p.Right && moved.Bottom <= p.Bottom)
        r = moved;
      break;
    }
    default:
      break;
  }
  // Margins are whole percentages, so the next paint may shift the edge slightly: 31 pixels of a
  // 200 pixel paper become 16 percent, which is 32 pixels.
  const TRect margins(MulDiv(r.Left - p.Left, 100, w), MulDiv(r.Top - p.Top, 100, h), MulDiv(p.Right - r.Right, 100, w),
                      MulDiv(p.Bottom - r.Bottom, 100, h));
  if (TCustomJovPanel* first = Panel()) {
    // Without this the next paint would overwrite the dragged margins with proportional ones in
    // CalcImagePrintRect.
    first->SetPrintProportional(false);
    first->SetPrintMargins(margins);
  }
  if (OnChangeMargins) OnChangeMargins(this, true, margins);
  if (FDragImage)
    Invalidate();
  else
    ToggleMarginLines();
}

void TJovPreviewPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  SetCancelMouse(false);
  TCustomJovPanelExtended::MouseUp(Button, Shift, X, Y);
  const bool dragged = FDragPart != dpNone;
  FDragPart = dpNone;
  // Without DragImage only the lines followed the mouse, so the picture is redrawn in its new
  // place now.
  if (dragged && !FDragImage) Invalidate();
}

void TJovPreviewPanel::Print() {
  FPanels.Pack();
  if (FPanels.Count() == 0) return;
  const TCursor oldCursor = Screen()->Cursor();
  Screen()->SetCursor(crHourGlass);
  // Puts the cursor back also when printing fails, as the handler below rethrows.
  struct RestoreCursor {
    TCursor C;
    ~RestoreCursor() { Screen()->SetCursor(C); }
  } restore{oldCursor};
  ApplyOrientation();
  TPrinter* printer = Printer();
  QString title = FTitle;
  if (title.isEmpty() && !Panel()->Name().isEmpty()) title = Panel()->Name();
  printer->SetTitle(title);
  // Stands outside the try block: if the job cannot start, there is nothing to abort.
  printer->BeginDoc();
  try {
    // The loop starts no new page between panels; each goes to its own rectangle.
    for (int i = 0; i < FPanels.Count(); ++i) {
      TCustomJovPanel* p = FPanels.Items(i);
      TRect r;
      p->GetPrintPageRect(r);
      if (FAsBitmap) {
        const TRect size = PrintResolutionRect(p, r);
        if (size.Width() <= 0 || size.Height() <= 0) continue;
        std::unique_ptr<TBitmap> b(p->RenderToBitmap(FPaperColor, size));
        printer->Canvas()->StretchDraw(r, b.get());
      } else {
        p->PrintInRect(r);
      }
    }
    // Runs before EndDoc, while the job is still open, so a handler can add to the printed page.
    if (OnAfterDraw) OnAfterDraw(this);
    printer->EndDoc();
  } catch (...) {
    // The job may already be over when the exception arrives, so it is aborted only while still
    // printing.
    if (printer->Printing()) printer->Abort();
    throw;
  }
}

void InitializeJovPreviewPanel() { RegisterClass(&TJovPreviewPanel::staticMetaObject); }

void FinalizeJovPreviewPanel() { UnRegisterClass(&TJovPreviewPanel::staticMetaObject); }
