// The draw-line tool with its lines in axis units, and the annotation tool with its
// callout.
#include <algorithm>

#include "JovConst.h"
#include "JovQenCo.h"
#include "JovTools.h"

// ==== Draw line =====================================================================

TDrawLine::TDrawLine(TCollection* Collection) : TCollectionItem(Collection) {}

// A line can be deleted while it is selected or being dragged. The tool would then keep a dangling
// FSelected, so the selection and the drag end here.
TDrawLine::~TDrawLine() {
  if (TDrawLineTool* t = Tool())
    if (t->FSelected == this) {
      t->FSelected = nullptr;
      t->FDragPart = 0;
    }
}

// Writes the fields directly, so the tool repaints once and not for each coordinate. The pen is
// not copied because it belongs to the tool, not to the line.
void TDrawLine::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TDrawLine*>(Source)) {
    FX0 = src->FX0;
    FY0 = src->FY0;
    FX1 = src->FX1;
    FY1 = src->FY1;
    FStyle = src->FStyle;
    if (TDrawLineTool* t = Tool()) t->Repaint();
    return;
  }
  TCollectionItem::Assign(Source);
}

TDrawLineTool* TDrawLine::Tool() const {
  // Not while the collection is being destroyed: it frees its items as a plain collection.
  auto* lines = qobject_cast<TDrawLines*>(Collection());
  return lines ? lines->Tool() : nullptr;
}

TChartPen* TDrawLine::Pen() const { return Tool() ? Tool()->Pen() : nullptr; }

// Field refers to one of the line's own coordinates. An equal value costs no repaint.
void TDrawLine::SetCoord(double& Field, double Value) {
  if (Field == Value) return;
  Field = Value;
  if (TDrawLineTool* t = Tool()) t->Repaint();
}

void TDrawLine::SetStyle(TDrawLineStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  if (TDrawLineTool* t = Tool()) t->Repaint();
}

// Handles are worked out from the axis values on each call, so they follow scrolling and zooming.
// A line without a tool has both at (0, 0).
TPoint TDrawLine::StartHandle() const { return Tool() ? Tool()->AxisPoint(FX0, FY0) : TPoint(); }
TPoint TDrawLine::EndHandle() const { return Tool() ? Tool()->AxisPoint(FX1, FY1) : TPoint(); }

// Reaches 3 pixels to each side: a handle at (100, 50) gives the rectangle from (97, 47) to (103,
// 53). Drawing and hit testing both use it, so what is seen is what can be grabbed.
TRect TDrawLine::StartHandleRect() const {
  const TPoint p = StartHandle();
  return TRect(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
}

TRect TDrawLine::EndHandleRect() const {
  const TPoint p = EndHandle();
  return TRect(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
}

// Leaves the canvas with a solid brush and no pen, so callers draw the handles after the lines.
// Silver replaces black on a black panel, where the handles would not show.
void TDrawLine::DrawHandles() {
  TDrawLineTool* t = Tool();
  TCustomAxisPanel* chart = t ? t->ParentChart() : nullptr;
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* C = chart->Canvas();
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(chart->Color() == clBlack ? clSilver : clBlack);
  C->Pen()->SetStyle(psClear);
  C->DrawRectangleAtZ(StartHandleRect(), 0);
  C->DrawRectangleAtZ(EndHandleRect(), 0);
}

// The meta-object makes TDrawLine the item class of the collection, which the cast after Add in
// the tool relies on.
TDrawLines::TDrawLines(TDrawLineTool* Tool) : TOwnedCollection(Tool, &TDrawLine::staticMetaObject), FTool(Tool) {}

TDrawLineTool::TDrawLineTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner), FLines(new TDrawLines(this)) {}

// The tool owns the collection. The selected line dies with it, so the pointer to that line is
// cleared first.
TDrawLineTool::~TDrawLineTool() {
  FSelected = nullptr;
  delete FLines;
  FLines = nullptr;
}

QString TDrawLineTool::ToolDescription() { return MsgToolDrawLine; }

// Turns axis values into pixels; ScreenToValues is the way back. Going there and back rounds to
// whole pixels. A missing axis gives 0 for its coordinate in both.
TPoint TDrawLineTool::AxisPoint(double X, double Y) const {
  TChartAxis* h = GetHorizAxis();
  TChartAxis* v = GetVertAxis();
  return TPoint(h ? h->ValueToPixel(X) : 0, v ? v->ValueToPixel(Y) : 0);
}

void TDrawLineTool::ScreenToValues(const TPoint& P, double& X, double& Y) const {
  TChartAxis* h = GetHorizAxis();
  TChartAxis* v = GetVertAxis();
  X = h ? h->PixelToValue(P.X) : 0;
  Y = v ? v->PixelToValue(P.Y) : 0;
}

// Switching selection off drops the selected line and repaints to remove its handles. Switching it
// on changes nothing on screen until a line is pressed.
void TDrawLineTool::SetEnableSelect(bool Value) {
  if (FEnableSelect == Value) return;
  FEnableSelect = Value;
  if (!Value) {
    FSelected = nullptr;
    Repaint();
  }
}

// Ends any drawing or drag first, since both could still refer to the line. FSelected is cleared
// before the delete so that the tool never holds a pointer to a line being destroyed.
void TDrawLineTool::DeleteSelected() {
  if (!FSelected) return;
  FDrawing = false;
  FDragPart = 0;
  TDrawLine* line = FSelected;
  FSelected = nullptr;
  delete line;
  Repaint();
}

// With a series the lines are cut to the area of its two axes, which may be smaller than the chart
// rectangle when several axes share the chart. Axes at 50 to 450 across and 20 to 300 down give
// the rectangle (50, 20, 450, 300).
void TDrawLineTool::ClipDrawingRegion() {
  if (!FParentChart || !FParentChart->Canvas()) return;
  TRect r;
  if (Series()) {
    TChartAxis* h = GetHorizAxis();
    TChartAxis* v = GetVertAxis();
    r = TRect(h->StartPixel, v->StartPixel, h->EndPixel, v->EndPixel);
  } else {
    r = FParentChart->ChartRect();
  }
  if (FParentChart->CanClip()) FParentChart->Canvas()->ClipToCube(r, 0, FParentChart->ProjectionDepth());
}

// Expects the pen to be set, as it draws both finished lines and the outline of a drag. The
// parallel styles take the points as opposite corners: from (10, 20) to (110, 80) dlHorizParallel
// draws at heights 20 and 80, dlVertParallel at 10 and 110 across.
void TDrawLineTool::DrawLineBetween(const TPoint& From, const TPoint& To, TDrawLineStyle Style) {
  TCanvas3D* C = FParentChart->Canvas();
  if (FParentChart->View3D()) {
    switch (Style) {
      case dlLine:
        C->MovePenTo3D(From.X, From.Y, 0);
        C->DrawLineTo3D(To.X, To.Y, 0);
        break;
      case dlHorizParallel:
        C->HorizLine3D(From.X, To.X, From.Y, 0);
        C->HorizLine3D(From.X, To.X, To.Y, 0);
        break;
      case dlVertParallel:
        C->VertLine3D(From.X, From.Y, To.Y, 0);
        C->VertLine3D(To.X, From.Y, To.Y, 0);
        break;
    }
  } else {
    switch (Style) {
      case dlLine:
        C->DrawLine(From.X, From.Y, To.X, To.Y);
        break;
      case dlHorizParallel:
        C->DrawHorizLine(From.X, To.X, From.Y);
        C->DrawHorizLine(From.X, To.X, To.Y);
        break;
      case dlVertParallel:
        C->DrawVertLine(From.X, From.Y, To.Y);
        C->DrawVertLine(To.X, From.Y, To.Y);
        break;
    }
  }
}

void TDrawLineTool::ChartEvent(TToolDrawStage Stage) {
  if (Stage != tdsAfterDraw || !FParentChart || !FParentChart->Canvas() || FLines->Count() == 0) return;
  TCanvas3D* C = FParentChart->Canvas();
  C->SetBackgroundMode(cbmTransparent);
  ClipDrawingRegion();
  for (int i = 0; i < FLines->Count(); ++i) {
    TDrawLine* line = FLines->Items(i);
    C->SelectPen(Pen());
    DrawLineBetween(line->StartHandle(), line->EndHandle(), line->Style());
  }
  // Comes after the loop because the handles change pen and brush, and before RemoveClipping so
  // that they are cut to the same area as the lines.
  if (FSelected) FSelected->DrawHandles();
  C->RemoveClipping();
}

// Draws the line being made or dragged from FFromPoint to FToPoint by inversion, so that the same
// call again removes it. A new line is always shown as dlLine, because the press that starts it
// clears FSelected.
void TDrawLineTool::DrawOutline() {
  if (!FParentChart || !FParentChart->Canvas()) return;
  TCanvas3D* C = FParentChart->Canvas();
  const unsigned back = ColorToRGB(FParentChart->GetEffectiveBackColor()).Value & 0xFFFFFF;
  // Chosen so that the inverting mode yields the pen's own colour over the background. For a pen
  // of 0x0000FF on black the value is 0xFFFF00, and the mode, which inverts the XOR of pen and
  // screen, turns that into 0x0000FF. On white the pen colour is used unchanged.
  const TColor color(((ColorToRGB(Pen()->Color()).Value & 0xFFFFFF) ^ (0xFFFFFF - back)) & 0xFFFFFF);
  C->SelectPenColor(Pen(), color);
  C->Pen()->SetMode(pmNotXor);
  C->Brush()->SetStyle(bsClear);
  DrawLineBetween(FFromPoint, FToPoint, FSelected ? FSelected->Style() : dlLine);
  C->Pen()->SetMode(pmCopy);
}

void TDrawLineTool::ToggleOutline() {
  DrawToolFeedback(FParentChart, [this] { DrawOutline(); });
}

namespace {
// P within Tolerance pixels of the segment from A to B: beside it as well as past its
// ends. The line test of the engine only reaches about one pixel across a segment.
bool NearDrawnSegment(const TPoint& P, int X0, int Y0, int X1, int Y1, int Tolerance) {
  if (PointNearSegment(P, X0, Y0, X1, Y1, Tolerance)) return true;
  const double dx = double(X1) - X0, dy = double(Y1) - Y0;
  const double length2 = dx * dx + dy * dy;
  // Also keeps the division below from dividing by zero. For such a line only PointNearSegment
  // decides.
  if (length2 == 0) return false;  // no segment
  // Finds the nearest point of the segment, with t held between its ends. For a segment from (0,
  // 0) to (100, 0) and P at (103, 2), t is cut from 1.03 to 1; the distance squared is 9 + 4 = 13,
  // within the 16 of a tolerance of 4.
  const double t = std::clamp(((double(P.X) - X0) * dx + (double(P.Y) - Y0) * dy) / length2, 0.0, 1.0);
  const double ex = X0 + t * dx - P.X, ey = Y0 + t * dy - P.Y;
  return ex * ex + ey * ey <= double(Tolerance) * Tolerance;
}
}  // namespace

// Part 1 is the start handle, 2 the end handle and any other value the line itself. In 3D the
// mouse position is first taken back to the plane at depth 0, where lines and handles are drawn. X
// and Y are copies, so the caller's position stays as it was.
bool TDrawLineTool::LineHit(TDrawLine* Line, int X, int Y, int Part) {
  if (FParentChart && FParentChart->Canvas() && FParentChart->View3D())
    FParentChart->Canvas()->UnprojectPoint(X, Y, 0);
  if (Part == 1) return PointInsideRect(Line->StartHandleRect(), X, Y);
  if (Part == 2) return PointInsideRect(Line->EndHandleRect(), X, Y);
  const TPoint p(X, Y), a = Line->StartHandle(), b = Line->EndHandle();
  // Tests the same segments that DrawLineBetween draws for each style, so a new style needs a case
  // in both.
  switch (Line->Style()) {
    case dlLine:
      return NearDrawnSegment(p, a.X, a.Y, b.X, b.Y, 4);
    case dlHorizParallel:
      return NearDrawnSegment(p, a.X, a.Y, b.X, a.Y, 4) || NearDrawnSegment(p, a.X, b.Y, b.X, b.Y, 4);
    case dlVertParallel:
      return NearDrawnSegment(p, a.X, a.Y, a.X, b.Y, 4) || NearDrawnSegment(p, b.X, a.Y, b.X, b.Y, 4);
  }
  return false;
}

// The selected line is asked first, so where lines overlap it keeps the mouse and can be dragged.
// The others follow in the order of the collection.
TDrawLine* TDrawLineTool::LineAt(int X, int Y, int Part) {
  if (FSelected && LineHit(FSelected, X, Y, Part)) return FSelected;
  for (int i = 0; i < FLines->Count(); ++i)
    if (LineHit(FLines->Items(i), X, Y, Part)) return FLines->Items(i);
  return nullptr;
}

// Tries the bodies of all the lines before any handle, so a line under the mouse wins over a
// handle of another line that merely reaches there.
TDrawLine* TDrawLineTool::ClickedLine(int X, int Y) {
  for (int part = 0; part <= 2; ++part)
    if (TDrawLine* line = LineAt(X, Y, part)) return line;
  return nullptr;
}

// A press starts either a new line (FDrawing) or a drag, where FDragPart is 1 for the start, 2 for
// the end and 3 for the whole line. Until the release only the pixel points FFromPoint and
// FToPoint move; the axis values of the line are written at the end.
void TDrawLineTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton AButton, TShiftState, int X, int Y) {
  if (!FParentChart) return;
  switch (Kind) {
    case cmkDown: {
      if (AButton != FButton) return;
      TDrawLine* line = FEnableSelect ? ClickedLine(X, Y) : nullptr;
      if (line) {
        FFromPoint = line->StartHandle();
        FToPoint = line->EndHandle();
        FLastPos = TPoint(X, Y);
        if (line == FSelected) {
          // Handles work only on a line that was already selected. If both are under the mouse, as
          // on a very short line, the start wins.
          FDragPart = LineAt(X, Y, 1) == line ? 1 : LineAt(X, Y, 2) == line ? 2 : 3;
        } else {
          bool allow = true;
          if (OnSelecting) OnSelecting(this, line, allow);
          if (allow) {
            const bool hadSelection = FSelected != nullptr;
            FSelected = line;
            // An earlier selection needs a full repaint to remove its handles. Without one it is
            // enough to draw the new handles over the chart.
            if (hadSelection)
              Repaint();
            else
              DrawToolFeedback(FParentChart, [line] { line->DrawHandles(); });
            if (OnSelect) OnSelect(this);
            // The press that selects a line can go on to drag it as a whole. A refused selection
            // leaves this at 0, so nothing moves.
            FDragPart = 3;
          }
        }
        FParentChart->SetCancelMouse(true);
      } else {
        FSelected = nullptr;
        if (!FEnableDraw) return;
        FDrawing = true;
        FFromPoint = FToPoint = TPoint(X, Y);
        // Puts up the first outline, of no length yet, so that the first move has one to remove.
        ToggleOutline();
        FParentChart->SetCancelMouse(true);
      }
      break;
    }
    case cmkMove:
      if (FDrawing || FDragPart != 0) {
        // Removes the outline at the old points before they change. A drag has none on its first
        // move: the stroke then falls on the painted line and, with the colour from DrawOutline,
        // turns its pixels to the background.
        ToggleOutline();
        if (FDrawing || FDragPart == 2) {
          FToPoint = TPoint(X, Y);
        } else if (FDragPart == 1) {
          FFromPoint = TPoint(X, Y);
        } else {
          // Both points shift by the distance since the last event, which keeps length and slope.
          // A move from (100, 100) to (105, 98) adds 5 across and -2 down.
          const int dx = X - FLastPos.X, dy = Y - FLastPos.Y;
          FFromPoint = TPoint(FFromPoint.X + dx, FFromPoint.Y + dy);
          FToPoint = TPoint(FToPoint.X + dx, FToPoint.Y + dy);
          FLastPos = TPoint(X, Y);
        }
        ToggleOutline();
        FParentChart->SetCancelMouse(true);
        if (OnDragLine) OnDragLine(this);
      } else if (FEnableSelect) {
        bool over = false;
        if (FSelected && (LineHit(FSelected, X, Y, 1) || LineHit(FSelected, X, Y, 2))) {
          FParentChart->SetCursor(crCross);
          over = true;
        } else if (ClickedLine(X, Y)) {
          FParentChart->SetCursor(crHandPoint);
          over = true;
        }
        // Passing false when no line is under the mouse leaves the move to the rest of the chart.
        FParentChart->SetCancelMouse(over);
      }
      break;
    case cmkUp:
      if (AButton != FButton) return;
      if (FDragPart != 0) {
        // The selection can vanish during a drag, as when SetEnableSelect(false) is called. The
        // drag then ends without writing to a line.
        if (FSelected) {
          double x, y;
          // Only the ends that were dragged are converted, so the other keeps its exact value and
          // is not rounded to a pixel. The fields are set directly and one repaint follows.
          if (FDragPart == 1 || FDragPart == 3) {
            ScreenToValues(FFromPoint, x, y);
            FSelected->FX0 = x;
            FSelected->FY0 = y;
          }
          if (FDragPart == 2 || FDragPart == 3) {
            ScreenToValues(FToPoint, x, y);
            FSelected->FX1 = x;
            FSelected->FY1 = y;
          }
        }
        FDragPart = 0;
        Repaint();
        if (OnDraggedLine) OnDraggedLine(this);
      } else if (FDrawing) {
        FDrawing = false;
        // A press and release at the same point adds no line. Moving away and back counts as the
        // same.
        if (FFromPoint.X != FToPoint.X || FFromPoint.Y != FToPoint.Y) {
          auto* line = static_cast<TDrawLine*>(FLines->Add());
          ScreenToValues(FFromPoint, line->FX0, line->FY0);
          ScreenToValues(FToPoint, line->FX1, line->FY1);
          Repaint();
          if (OnNewLine) OnNewLine(this);
        } else {
          // Nothing added: the outline of the press goes away.
          ToggleOutline();
        }
      }
      break;
  }
}

// ==== Annotation ====================================================================

TAnnotationCallout::TAnnotationCallout(QObject* parent) : TCallout(nullptr, parent) {
  FArrow->SetVisible(false);
  FVisible = false;
  FDefaultVisible = false;
}

void TAnnotationCallout::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TAnnotationCallout*>(Source)) {
    FXPosition = src->FXPosition;
    FYPosition = src->FYPosition;
    FZPosition = src->FZPosition;
  }
  TCallout::Assign(Source);
}

void TAnnotationCallout::SetPosition(int& Field, int Value) {
  if (Field == Value) return;
  Field = Value;
  Repaint();
}

TAnnotationTool::TAnnotationTool(TComponent* AOwner)
    : TJovCustomTool(AOwner), FCallout(new TAnnotationCallout(this)), FShape(new TJovShapePosition(nullptr, this)) {}

TAnnotationTool::~TAnnotationTool() {
  delete FCallout;
  FCallout = nullptr;
  delete FShape;
  FShape = nullptr;
}

QString TAnnotationTool::ToolDescription() { return MsgToolAnnotation; }

void TAnnotationTool::SetParentChart(TCustomAxisPanel* Value) {
  TJovCustomTool::SetParentChart(Value);
  // The destructor sets FShape to null, and a call that arrives during destruction must not reach
  // the shape or the callout.
  if (!FShape || (ComponentState() & csDestroying)) return;
  FShape->SetParentPanel(Value);
  FCallout->SetParentPanel(Value);
  if (Value) Repaint();
}

// Choosing a corner gives up a custom position. There is no test for an equal value, because the
// same corner may still move the text when it was placed freely before.
void TAnnotationTool::SetPosition(TAnnotationPosition Value) {
  FShape->SetCustomPosition(false);
  FPosition = Value;
  Repaint();
}

void TAnnotationTool::SetTextAlignment(TAlignment Value) {
  if (FTextAlignment == Value) return;
  FTextAlignment = Value;
  Repaint();
}

void TAnnotationTool::GetAnnotationText(QString& Text) { Text = FText; }

// Uses the rectangle stored by the last DrawAnnotation, so the area follows the text as it was
// last painted.
bool TAnnotationTool::Clicked(int X, int Y) const { return PointInsideRect(FShape->ShapeRect(), X, Y); }

void TAnnotationTool::DrawAnnotation() {
  TCustomAxisPanel* chart = FParentChart;
  TCanvas3D* C = chart->Canvas();
  QString text;
  GetAnnotationText(text);
  // Empty text is measured and drawn as one space, so the box keeps a width and can still be seen
  // and clicked.
  if (text.isEmpty()) text = QStringLiteral(" ");
  C->SelectFont(FShape->Font());
  int lines = 1;
  const int width = chart->MultiLineTextWidth(text, lines);
  const int h = C->GetFontHeight();
  const int height = h * lines;
  int x, y;
  // The offsets match the margins taken off for r below, so the box itself starts at the custom
  // position: Left 50 gives x 54 and r.Left 50 again.
  if (FShape->CustomPosition()) {
    x = FShape->Left() + 4;
    y = FShape->Top() + 2;
  } else {
    const int W = chart->Width(), H = chart->Height();
    switch (FPosition) {
      case ppLeftTop:
        x = 10;
        y = 10;
        break;
      case ppLeftBottom:
        x = 10;
        y = H - height - 8;
        break;
      case ppRightTop:
        x = W - width - 8;
        y = 10;
        break;
      default:
        // Leaves room for the box margin of 2 and 6 more pixels to the edge: on a chart 400 wide,
        // text of 60 starts at 332 and its box ends at 394.
        x = W - width - 8;
        y = H - height - 8;
        break;
    }
  }
  const TRect r(x - 4, y - 2, x + width + 2, y + height + 2);
  FShape->SetShapeRect(r);
  if (FShape->Visible()) FShape->DrawInBounds();
  C->SelectFont(FShape->Font());
  C->SetBackgroundMode(cbmTransparent);
  switch (FTextAlignment) {
    case taCenter:
      C->SetTextAlignment(TA_CENTER);
      // With centred or right-aligned output x is the middle or right end of each piece, not its
      // left. For x 10 and width 60 the box runs from 6 to 72, so the middle is 41 and the right
      // end 70.
      x = (r.Left + r.Right) / 2 + 2;
      break;
    case taRightJustify:
      C->SetTextAlignment(TA_RIGHT);
      x = r.Right - 2;
      break;
    default:
      C->SetTextAlignment(TA_LEFT);
      break;
  }
  const QStringList pieces = text.split(JovLineSeparator);
  for (int i = 0; i < int(pieces.size()); ++i) C->OutputText(x, y + i * h, pieces[i]);
  C->SetTextAlignment(TA_LEFT);

  if (FCallout->Visible() || FCallout->Arrow()->Visible()) {
    TPoint P(FCallout->XPosition(), FCallout->YPosition());
    TPoint F;
    // The callout leaves from the side of the box facing its target, or from the middle if the
    // target lies within that span. For a box from 6 to 72 a target at 200 gives 72 and one at 30
    // gives 39.
    F.X = P.X > r.Right ? r.Right : P.X < r.Left ? r.Left : (r.Left + r.Right) / 2;
    F.Y = P.Y > r.Bottom ? r.Bottom : P.Y < r.Top ? r.Top : (r.Top + r.Bottom) / 2;
    if (FCallout->Distance() != 0) P = PointAlongLine(F, P, FCallout->Distance());
    // The arrow starts white, the colour of a chart's panel: drawn in the colour of the
    // back it would vanish into, it is drawn in a contrasting one.
    const bool checked = CheckArrowColor;
    CheckArrowColor = true;
    try {
      FCallout->DrawCallout(clNone, P, F, FCallout->ZPosition());
    } catch (...) {
      // The flag outlives this call, so it is put back also when the drawing throws; otherwise
      // later arrows would be drawn with the wrong setting.
      CheckArrowColor = checked;
      throw;
    }
    CheckArrowColor = checked;
  }
}

void TAnnotationTool::ChartEvent(TToolDrawStage Stage) {
  TJovCustomTool::ChartEvent(Stage);
  if (Stage == tdsAfterDraw && FParentChart && FParentChart->Canvas()) DrawAnnotation();
}

void TAnnotationTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X,
                                      int Y) {
  TJovCustomTool::ChartMouseEvent(Kind, Button, Shift, X, Y);
  if (!FParentChart) return;
  // A move is taken only when a cursor of its own is set. A press fires OnClick without cancelling
  // the mouse, so the chart still handles it.
  if (Kind == cmkMove && FCursor != crDefault && Clicked(X, Y)) {
    FParentChart->SetCursor(FCursor);
    FParentChart->SetCancelMouse(true);
  } else if (Kind == cmkDown && OnClick && Clicked(X, Y)) {
    OnClick(this, Button, Shift, X, Y);
  }
}
