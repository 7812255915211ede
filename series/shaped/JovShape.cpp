// The shape series: the corner rectangle, the figures in 2D and 3D, the gradient,
// the text block, hit tests per figure, the gallery variants and the registration.
#include "JovShape.h"

#include <algorithm>

#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"

// The series is built with its two corner points in place, because DrawPoint and Clicked do
// nothing unless Count() is exactly 2.
TChartShape::TChartShape(TComponent* AOwner) : TChartSeries(AOwner) {
  // The corners keep their order: (X1, Y1) may lie left of or above (X0, Y0).
  XValues()->SetOrder(loNone);
  YValues()->SetOrder(loNone);
  // SetFont and SetGradient only copy into these objects, so the callbacks given here are what
  // bring a changed font or gradient to the screen.
  FFont = new TJovFont([this](TObject*) { Repaint(); });
  FFont->setParent(this);
  FGradient = new TJovGradient([this](TObject*) { Repaint(); }, this);
  auto* text = new TStringList(this);
  // Lines edited directly through Text() repaint as well, not just a list passed to SetText.
  text->OnChange = [this](TObject*) { Repaint(); };
  FText = text;
  Brush()->SetColor(clWhite);
  AddXYPoint(0, 0);
  AddXYPoint(100, 100);
}

// Font, gradient and text list have this series as their parent, which frees them.
TChartShape::~TChartShape() = default;

// The shape's own settings come only from another shape; for any other source just the base class
// copies. The fields are written directly, and font, gradient and text are copied by content, so
// the two shapes never share an object.
void TChartShape::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TChartShape*>(Source); s && s != this) {
    FAlignment = s->FAlignment;
    FFont->Assign(s->FFont);
    FGradient->Assign(s->FGradient);
    FRoundRectangle = s->FRoundRectangle;
    FStyle = s->FStyle;
    FText->Assign(s->FText);
    FTransparent = s->FTransparent;
    FVertAlign = s->FVertAlign;
    FXYStyle = s->FXYStyle;
  }
  TChartSeries::Assign(Source);
}

// Like the other setters here, this one returns early on an unchanged value to spare a repaint.
void TChartShape::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Repaint();
}

void TChartShape::SetFont(TJovFont* Value) { FFont->Assign(Value); }

void TChartShape::SetStyle(TChartShapeStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Repaint();
}

void TChartShape::SetVertAlign(TJovVertAlign Value) {
  if (FVertAlign == Value) return;
  FVertAlign = Value;
  Repaint();
}

// The four stored numbers are not converted, only read differently: an X1 of 100 axis units
// becomes pixel 100 under xysPixels, or a width of 100 pixels under xysAxisOrigin.
void TChartShape::SetXYStyle(TChartShapeXYStyle Value) {
  if (FXYStyle == Value) return;
  FXYStyle = Value;
  Repaint();
}

void TChartShape::SetText(TStrings* Value) {
  FText->Assign(Value);
  Repaint();
}

// An index past the end is ignored, so setting a corner of an emptied series adds no point.
// Writing X0 = 150 while X1 is 100 leaves the corners reversed; ShapeBounds puts them in order
// when needed.
void TChartShape::SetCoord(TChartValueList* List, int Index, double Value) {
  if (Index >= List->Count || List->Value[size_t(Index)] == Value) return;
  List->Value[size_t(Index)] = Value;
  // The value was written past the list's own methods, so the list has to be marked as changed by
  // hand.
  List->Modified = true;
  Repaint();
}

void TChartShape::SetSeriesColor(TColor Value) {
  TChartSeries::SetSeriesColor(Value);
  // DrawShape fills with the brush's colour as well as the series colour, so the two are kept
  // equal. The colour is read back after the base call, to take what the base class really holds.
  Brush()->SetColor(SeriesColor());
}

// A shape placed in pixels uses no axes and so takes no place in the depth order.
void TChartShape::AssignZOrder() {
  if (UsesAxes()) TChartSeries::AssignZOrder();
}

void TChartShape::GetShapeRectangle(TRect& R) const {
  switch (FXYStyle) {
    case xysPixels:
      // The cast drops the fraction: 10.9 becomes pixel 10.
      R = TRect(int(X0()), int(Y0()), int(X1()), int(Y1()));
      break;
    case xysAxis:
      R = TRect(XScreenPos(0), YScreenPos(0), XScreenPos(1), YScreenPos(1));
      break;
    case xysAxisOrigin:
      R.Left = XScreenPos(0);
      R.Top = YScreenPos(0);
      // X1 and Y1 are a signed size here. With the first corner at pixel (40, 200), X1 = 30 and Y1
      // = -20, the rectangle runs from (40, 200) to (70, 180).
      R.Right = R.Left + int(X1());
      R.Bottom = R.Top + int(Y1());
      break;
  }
}

TRect TChartShape::ShapeBounds() const {
  TRect r;
  GetShapeRectangle(r);
  r = NormalizedRect(r);
  // Two corners on the same pixel column, say 50 and 50, become 50 to 51, so that a flat shape
  // still has an area to draw in and to hit.
  if (r.Right == r.Left) ++r.Right;
  if (r.Bottom == r.Top) ++r.Bottom;
  return r;
}

// DrawShape calls this after choosing its brush and before drawing the figure, so the outline ends
// up on top of the gradient.
void TChartShape::DrawGradient(bool Is3D, const TRect& R) {
  if (FTransparent || !FGradient->Visible()) return;
  TCanvas3D* canvas = ParentChart()->Canvas();
  // The gradient is painted in screen coordinates, so in 3D the rectangle has to be projected
  // first.
  const TRect target = Is3D ? canvas->ProjectRect(R, MiddleZ()) : R;
  if (FStyle == chasCircle) ClipToEllipse(canvas->ReferenceCanvas(), target);
  FGradient->PaintRect(canvas, target);
  // The clip region has to go before the outline is drawn, or the outline and whatever follows
  // would be cut to the ellipse.
  if (FStyle == chasCircle) canvas->RemoveClipping();
  // The figure drawn next must be hollow, or its fill would cover the gradient. When the gradient
  // is skipped, the brush chosen by DrawShape stays in force.
  canvas->Brush()->SetStyle(bsClear);
}

// R may be reversed for chasLine, which needs its direction; DrawPoint passes ordered bounds for
// the other styles.
void TChartShape::DrawShape(bool Is3D, const TRect& R) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  const int L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
  const int cx = (L + Rt) / 2, cy = (T + B) / 2, z = MiddleZ();
  canvas->SelectPen(Pen());
  // A pattern is drawn on the brush's colour, which is the series' colour too: there
  // its lines turn black, as bars do, instead of vanishing into a solid figure.
  if (FTransparent)
    canvas->Brush()->SetStyle(bsClear);
  else
    ParentChart()->SetCanvasBrush(SeriesColor(), Brush(), Brush()->Color());
  // With no brush colour, the gaps of a pattern let the background show through instead of being
  // filled.
  canvas->SetBackgroundMode(Brush()->Color() == clNone ? cbmTransparent : cbmOpaque);
  // DrawPolygon takes the index of the last point, not the count: a triangle passes 2.
  auto polygon = [&](std::initializer_list<TPoint> P) {
    const std::vector<TPoint> pts(P);
    canvas->DrawPolygon(pts.data(), int(pts.size()) - 1);
  };
  auto cross3D = [&] {
    canvas->VertLine3D(cx, T, B, z);
    canvas->HorizLine3D(L, Rt, cy, z);
  };
  auto diag3D = [&] {
    canvas->DrawLineAtZ(L, T, Rt, B, z);
    canvas->DrawLineAtZ(L, B, Rt, T, z);
  };
  auto cross2D = [&] {
    canvas->DrawVertLine(cx, T, B + 1);
    canvas->DrawHorizLine(L, Rt + 1, cy);
  };
  auto diag2D = [&] {
    canvas->DrawLine(L, T, Rt + 1, B + 1);
    canvas->DrawLine(L, B, Rt + 1, T - 1);
  };
  switch (FStyle) {
    case chasRectangle:
      // 3D is tested first, so RoundRectangle matters only for a flat rectangle, and the rounded
      // form is drawn without the gradient.
      if (Is3D) {
        DrawGradient(true, R);
        canvas->DrawRectangleAtZ(R, z);
      } else if (FRoundRectangle) {
        canvas->DrawRoundRect(L, T, Rt, B, 12, 12);
      } else {
        DrawGradient(false, R);
        canvas->DrawRectangle(L, T, Rt + 1, B + 1);
      }
      break;
    case chasCircle:
      DrawGradient(Is3D, R);
      if (Is3D)
        canvas->DrawEllipseAtZ(L, T, Rt, B, z);
      else
        canvas->DrawEllipse(L, T, Rt, B);
      break;
    case chasVertLine:
      if (Is3D)
        canvas->VertLine3D(cx, T, B, z);
      else
        canvas->DrawVertLine(cx, T, B);
      break;
    case chasHorizLine:
      if (Is3D)
        canvas->HorizLine3D(L, Rt, cy, z);
      else
        canvas->DrawHorizLine(L, Rt + 1, cy);
      break;
    case chasPyramid:
      if (Is3D) {
        canvas->DrawPyramid(true, L, T, Rt, B, StartZ(), EndZ(), !FTransparent);
        break;
      }
      // Seen flat, a pyramid is just its front triangle, so the 2D case shares the code below.
      [[fallthrough]];
    case chasTriangle:
      if (Is3D)
        canvas->DrawTriangleAtZ(TPoint(L, B), TPoint(cx, T), TPoint(Rt, B), z);
      else
        polygon({TPoint(L, B), TPoint(cx, T), TPoint(Rt, B)});
      break;
    case chasInvertPyramid:
      if (Is3D) {
        // Top and bottom are swapped to turn the same pyramid upside down.
        canvas->DrawPyramid(true, L, B, Rt, T, StartZ(), EndZ(), !FTransparent);
        break;
      }
      [[fallthrough]];
    case chasInvertTriangle:
      if (Is3D)
        canvas->DrawTriangleAtZ(TPoint(L, T), TPoint(cx, B), TPoint(Rt, T), z);
      else
        polygon({TPoint(L, T), TPoint(cx, B), TPoint(Rt, T)});
      break;
    case chasLine:
      if (Is3D)
        canvas->DrawLineAtZ(L, T, Rt, B, z);
      else
        canvas->DrawLine(L, T, Rt, B);
      break;
    case chasDiamond:
      if (Is3D)
        canvas->DrawQuadAtZ(TPoint(L, cy), TPoint(cx, T), TPoint(Rt, cy), TPoint(cx, B), z);
      else
        polygon({TPoint(L, cy), TPoint(cx, T), TPoint(Rt, cy), TPoint(cx, B)});
      break;
    case chasCube:
      if (Is3D)
        canvas->DrawCubeRect(R, StartZ(), EndZ(), !FTransparent);
      else
        canvas->DrawRectangle(L, T, Rt, B);
      break;
    case chasCross:
      Is3D ? cross3D() : cross2D();
      break;
    case chasDiagCross:
      Is3D ? diag3D() : diag2D();
      break;
    // A star is the upright cross and the diagonal cross drawn over each other.
    case chasStar:
      if (Is3D) {
        cross3D();
        diag3D();
      } else {
        cross2D();
        diag2D();
      }
      break;
  }
}

// Has to run after DrawShape, since it looks at the brush left on the canvas to judge whether the
// text would be readable.
void TChartShape::DrawText(bool Is3D, const TRect& R) {
  if (FText->Count() == 0) return;
  TCanvas3D* canvas = ParentChart()->Canvas();
  canvas->SelectFont(FFont);
  // Text never vanishes into a fill of its own colour; a pattern's fill is the colour
  // between its lines.
  const bool pattern = !FTransparent && Brush()->Style() != bsSolid && !Brush()->HasNonEmptyImage();
  const TColor fill = pattern ? Brush()->Color() : canvas->Brush()->Color();
  // White text on a white fill turns black, and black on black turns white. Only the canvas font
  // is changed, so FFont keeps the chosen colour.
  if (fill == FFont->Color())
    canvas->Font()->SetColor(FFont->Color() == clBlack ? clWhite : clBlack);
  const int h = canvas->GetFontHeight();
  const int lines = FText->Count();
  const int cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
  // Places the whole block, not one line. With 3 lines of height 10 and cy = 100, centred text
  // starts at 100 - 15 = 85, and bottom text at R.Bottom - 30. A block taller than the shape runs
  // over its edges.
  int y = FVertAlign == vaTop ? R.Top : FVertAlign == vaCenter ? cy - int(Round(h * lines / 2.0)) : R.Bottom - h * lines;
  canvas->SetBackgroundMode(cbmTransparent);
  canvas->SetTextAlignment(TA_LEFT | TA_TOP);
  const int penWidth = Pen()->Visible() ? Pen()->Width() : 0;
  for (int i = 0; i < lines; ++i) {
    const QString line = FText->Strings(i);
    const int w = canvas->MeasureTextWidth(line);
    int x = cx - w / 2;
    // Side alignment keeps clear of the border by the pen width plus 4 pixels: Left 20 and pen 2
    // give x = 26. On the right, Right 120 and a text width of 40 give 120 - 2 - 40 - 4 = 74.
    if (FAlignment == taLeftJustify) x = R.Left + penWidth + 4;
    if (FAlignment == taRightJustify) x = R.Right - penWidth - w - 4;
    // Text of an axis-placed shape takes the 3D route even in a flat view; only pixel placement
    // without Is3D writes straight to the canvas.
    if (Is3D || FXYStyle != xysPixels)
      canvas->OutputText3D(x, y, StartZ(), line);
    else
      canvas->OutputText(x, y, line);
    y += h;
  }
}

void TChartShape::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  // The two points make one figure, drawn with the first; the call for point 1 has nothing left to
  // do.
  if (!chart || !chart->Canvas() || Count() != 2 || ValueIndex != 0) return;
  const TRect bounds = ShapeBounds();
  const TRect& area = chart->ChartRect();
  // A shape wholly outside the chart rectangle is skipped, while one that just touches its edge is
  // still drawn.
  if (bounds.Right < area.Left || bounds.Left > area.Right || bounds.Bottom < area.Top || bounds.Top > area.Bottom)
    return;
  const bool is3D = chart->View3D() && FXYStyle != xysPixels;
  if (FStyle == chasLine) {
    TRect r;
    GetShapeRectangle(r);  // the line keeps its direction
    DrawShape(is3D, r);
  } else {
    DrawShape(is3D, bounds);
  }
  DrawText(is3D, bounds);
}

// The symbol is the figure itself, always flat and without its text.
void TChartShape::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  Q_UNUSED(ValueIndex)
  if (ParentChart() && ParentChart()->Canvas()) DrawShape(false, Rect);
}

// The figure counts as one item, so a hit returns 0 whichever corner is nearer, and a miss returns
// -1.
int TChartShape::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  if (Count() != 2) return -1;
  // The tests below work in unrotated coordinates, so a click in a 3D view is first taken back to
  // them at depth StartZ.
  if (chart && chart->Canvas() && chart->View3D() && FXYStyle != xysPixels)
    chart->Canvas()->UnprojectPoint(X, Y, StartZ());
  // The figure as drawn: in order, but for the line, which keeps its direction.
  TRect r = ShapeBounds();
  if (FStyle == chasLine) GetShapeRectangle(r);
  const int L = r.Left, T = r.Top, Rt = r.Right, B = r.Bottom;
  const int cx = (L + Rt) / 2, cy = (T + B) / 2;
  const TPoint p(X, Y);
  bool hit = false;
  switch (FStyle) {
    case chasCircle:
      hit = PointWithinEllipse(p, r);
      break;
    case chasVertLine:
      hit = PointOnSegment(p, cx, T, cx, B);
      break;
    case chasHorizLine:
      hit = PointOnSegment(p, L, cy, Rt, cy);
      break;
    case chasTriangle:
    case chasPyramid: {
      const TPoint t[3] = {TPoint(L, B), TPoint(cx, T), TPoint(Rt, B)};
      // As in drawing, the last argument is the index of the last corner. Pyramids are tested by
      // their flat triangle.
      hit = PointWithinPolygon(p, t, 2);
      break;
    }
    case chasInvertTriangle:
    case chasInvertPyramid: {
      const TPoint t[3] = {TPoint(L, T), TPoint(cx, B), TPoint(Rt, T)};
      hit = PointWithinPolygon(p, t, 2);
      break;
    }
    case chasLine:
      hit = PointOnSegment(p, L, T, Rt, B);
      break;
    case chasDiamond: {
      const TPoint d[4] = {TPoint(cx, T), TPoint(Rt, cy), TPoint(cx, B), TPoint(L, cy)};
      hit = PointWithinPolygon(p, d, 3);
      break;
    }
    // Rectangle, cube, crosses and star count as hit anywhere in their bounds, even between the
    // arms of a cross.
    default:
      hit = PointInsideRect(r, X, Y);
      break;
  }
  return hit ? 0 : -1;
}

// Expects an empty series: two more points on top of existing ones would make the count differ
// from 2, and nothing would be drawn.
int TChartShape::AddSamplePoints(int NumValues) {
  Q_UNUSED(NumValues)
  TSampleRange r;
  GetSampleRange(1, r);
  if (r.StepX == 0) {
    AddXYPoint(0, 0);
    AddXYPoint(100, 100);
  } else {
    // Leaves an eighth of the step free on each side: StartX 0 and StepX 80 give corners at 10 and
    // 70. The max with 1 keeps the argument of Random positive when RangeY is tiny.
    AddXYPoint(r.StartX + r.StepX / 8, r.StartY / 2);
    AddXYPoint(r.StartX + r.StepX - r.StepX / 8, r.StartY + Random(std::max(1, int(Round(r.RangeY)))));
  }
  return 2;
}

void TChartShape::SetupForGallery(bool Colored) {
  TChartSeries::SetupForGallery(Colored);
  FFont->SetColor(clWhite);
  FFont->SetSize(12);
  // Cleared first, so that a second call does not pile up sample lines.
  FText->Clear();
  TCustomAxisPanel* chart = ParentChart();
  // The second series of a gallery chart becomes a circle and any other a triangle, so that two
  // samples side by side differ. The count is checked before Series(1) is read.
  if (chart && chart->SeriesCount() > 1 && chart->Series(1) == this) {
    SetStyle(chasCircle);
    FText->Add(MsgSampleTextAbc);
    SetSeriesColor(Colored ? clBlue : clSilver);
  } else {
    SetStyle(chasTriangle);
    FText->Add(MsgSampleText123);
    SetSeriesColor(Colored ? clRed : clSilver);
  }
}

// The order of these names is tied to the indexes in ApplySubGalleryStyle; a name added or moved
// here needs the same change there.
void TChartShape::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TChartSeries::ListSubGalleryStyles(Proc);
  for (const QString* name :
       {&MsgSubGalleryRectangle, &MsgSubGalleryVertLine, &MsgSubGalleryHorizLine, &MsgSubGalleryEllipse,
        &MsgSubGalleryDownTri, &MsgSubGalleryLine, &MsgSubGalleryDiamond, &MsgSubGalleryCube, &MsgSubGalleryCross,
        &MsgSubGalleryDiagCross, &MsgSubGalleryStar, &MsgSubGalleryPyramid, &MsgSubGalleryInvPyramid,
        &MsgSubGalleryHollow})
    Proc(*name);
}

void TChartShape::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TChartShape*>(Series);
  if (!s) return;
  // Entry Index - 1 belongs to the name at position Index, as index 0 is the base entry and
  // changes nothing here. Index 5, for example, gives chasInvertTriangle. The plain triangle has
  // no entry.
  static const TChartShapeStyle styles[] = {chasRectangle, chasVertLine,  chasHorizLine, chasCircle,  chasInvertTriangle,
                                            chasLine,      chasDiamond,   chasCube,      chasCross,   chasDiagCross,
                                            chasStar,      chasPyramid,   chasInvertPyramid};
  if (Index >= 1 && Index <= 13)
    s->SetStyle(styles[Index - 1]);
  else if (Index == 14)
    s->SetTransparent(!s->Transparent());
}

void InitializeJovShape() {
  RegisterSeriesType(&TChartShape::staticMetaObject, &MsgGalleryShape, &MsgGalleryPageStandard, 2);
  RegisterSubGalleryStyles<TChartShape>();
}

// Takes back the series registration made by InitializeJovShape.
void FinalizeJovShape() { UnregisterSeriesTypes({&TChartShape::staticMetaObject}); }
