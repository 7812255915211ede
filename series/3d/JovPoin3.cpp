// The 3D point series: markers at each point's depth and a 3D line through them.
#include "JovPoin3.h"

#include <algorithm>

#include "Chart.h"
#include "JovConst.h"
#include "JovQenCo.h"

TPoint3DSeries::TPoint3DSeries(TComponent* AOwner) : TCustom3DSeries(AOwner) {
  FPointer = new TSeriesPointer(this, this);
}

// A source of another class skips the block and goes to the base class alone; assigning the series
// to itself copies none of these fields.
void TPoint3DSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TPoint3DSeries*>(Source); s && s != this) {
    FPointer->Assign(s->FPointer);
    FDepthSize = s->FDepthSize;
  }
  TCustom3DSeries::Assign(Source);
}

void TPoint3DSeries::SetParentChart(TCustomAxisPanel* Value) {
  TCustom3DSeries::SetParentChart(Value);
  if (Value) FPointer->SetParentPanel(Value);
}

void TPoint3DSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  TCustom3DSeries::GetHorizMargins(LeftMargin, RightMargin);
  FPointer->AddHorizMargins(LeftMargin, RightMargin);
}

void TPoint3DSeries::GetVertMargins(int& TopMargin, int& BottomMargin) {
  TCustom3DSeries::GetVertMargins(TopMargin, BottomMargin);
  FPointer->AddVertMargins(TopMargin, BottomMargin);
}

// Converts DepthSize from depth axis units to pixels and spreads it evenly around the point's own
// depth. Each side gets at least one pixel, so the default DepthSize of 0 still gives a marker
// some thickness. A size of 9 pixels around Middle = 100 gives Front = 96 and Back = 104.
void TPoint3DSeries::CalcDepths(int ValueIndex, int& Front, int& Middle, int& Back) const {
  Middle = CalcZPos(ValueIndex);
  const TCustomAxisPanel* chart = ParentChart();
  const int size = chart && chart->DepthAxis() ? chart->DepthAxis()->SizeInPixels(FDepthSize) : 0;
  const int half = std::max(1, std::abs(size) / 2);
  Front = Middle - half;
  Back = Middle + half;
}

void TPoint3DSeries::DoBeforeDrawValues() {
  TCustom3DSeries::DoBeforeDrawValues();
  // The first point of the drawing order draws no line to a previous one (also when the
  // chart draws series that share a depth point by point).
  FFirstDrawn = DrawsForward() ? FirstVisibleIndex() : LastVisibleIndex();
}

// Draws the marker, then the line back to the point drawn before it, whose place is carried over
// in FOldX, FOldY and FOldZ. This works only if the points come in the order from which
// DoBeforeDrawValues took FFirstDrawn.
void TPoint3DSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  int front, middle, back;
  CalcDepths(ValueIndex, front, middle, back);
  const int x = XScreenPos(ValueIndex), y = YScreenPos(ValueIndex);
  if (FPointer->Visible()) {
    const TColor c = GetValueColor(ValueIndex);
    FPointer->PrepareCanvas(canvas, c);
    const TSeriesPointerStyle style = OnGetPointerStyle ? OnGetPointerStyle(this, ValueIndex) : FPointer->Style();
    // The marker spans the point's own depth.
    const int oldStart = StartZ(), oldMiddle = MiddleZ(), oldEnd = EndZ();
    // DrawPointer is given no depth, so the series' own Z positions are changed for the call and
    // put back afterwards.
    SetZPositions(front, middle, back);
    FPointer->DrawPointer(canvas, chart->View3D(), x, y, FPointer->HorizSize(), FPointer->VertSize(), c, style);
    SetZPositions(oldStart, oldMiddle, oldEnd);
  }
  if (ValueIndex != FFirstDrawn && LinePen()->Visible()) {
    canvas->SelectPen(LinePen());
    canvas->SetBackgroundMode(cbmTransparent);
    canvas->MovePenTo3D(FOldX, FOldY, FOldZ);
    canvas->DrawLineTo3D(x, y, middle);
  }
  // Stored even when the marker or the line is hidden, since the next point starts its line here.
  FOldX = x;
  FOldY = y;
  FOldZ = middle;
}

void TPoint3DSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  if (!FPointer->Visible()) {
    TCustom3DSeries::DrawLegendSymbol(ValueIndex, Rect);
    return;
  }
  // Index -1 asks for the symbol of the series as a whole, not of one point.
  const TColor c = ValueIndex == -1 ? SeriesColor() : GetValueColor(ValueIndex);
  TCustomAxisPanel* chart = ParentChart();
  if (LinePen()->Visible() && chart && chart->Canvas()) {
    chart->Canvas()->SelectPen(LinePen());
    chart->Canvas()->DrawHorizLine(Rect.Left, Rect.Right, (Rect.Top + Rect.Bottom) / 2);
  }
  TCustomSeries::DrawPointerLegendSymbol(FPointer, c, Rect, LinePen()->Visible());
}

void TPoint3DSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  // Position must be moved first, because the base call draws the mark.
  Marks()->OffsetByCallout(Position);
  TCustom3DSeries::DrawPointMark(ValueIndex, Text, Position);
}

// The base class is asked first. Otherwise the markers are tested in index order and the first hit
// wins, whichever of two overlapping markers is in front. The limits are exclusive: with HorizSize
// 4, a click up to 3 pixels aside counts.
int TPoint3DSeries::Clicked(int X, int Y) {
  const int inherited = TCustom3DSeries::Clicked(X, Y);
  TCustomAxisPanel* chart = ParentChart();
  if (inherited != -1 || !FPointer->Visible() || !chart || !chart->Canvas()) return inherited;
  for (int i = 0; i < Count(); ++i) {
    // UnprojectPoint changes its arguments, and the result depends on the depth of the point
    // tested, so each point starts again from the mouse position.
    int px = X, py = Y;
    chart->Canvas()->UnprojectPoint(px, py, CalcZPos(i));
    if (std::abs(px - XScreenPos(i)) < FPointer->HorizSize() && std::abs(py - YScreenPos(i)) < FPointer->VertSize()) {
      if (OnClickPointer) OnClickPointer(this, i, X, Y);
      return i;
    }
  }
  return -1;
}

void TPoint3DSeries::SetupForGallery(bool Colored) {
  TCustom3DSeries::SetupForGallery(Colored);
  LinePen()->SetColor(clNavy);
  if (ParentChart()) ParentChart()->View3DOptions()->SetZoom(60);
}

int TPoint3DSeries::AddSamplePoints(int NumValues) {
  InBatch([&] {
    for (int i = 0; i < NumValues; ++i) {
      const double x = Random(100), y = Random(100), z = Random(100);
      AddXYZ(x, y, z);
    }
  });
  return NumValues;
}

void TPoint3DSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  for (const QString* s : {&MsgSubGalleryNormal, &MsgSubGalleryNoPoint, &MsgSubGalleryNoLine, &MsgSubGalleryColors,
                           &MsgSubGalleryMarks, &MsgSubGalleryHollow, &MsgSubGalleryNoBorder, &MsgSubGalleryPoint2D,
                           &MsgSubGalleryTriangle, &MsgSubGalleryStar, &MsgSubGalleryCircle, &MsgSubGalleryDownTri,
                           &MsgSubGalleryCross, &MsgSubGalleryDiamond})
    Proc(*s);
}

// Index is the place of the style in the list of ListSubGalleryStyles, so both must change
// together. Index 10, for instance, takes styles[2], psCircle, which matches the eleventh name.
// Index 0 is left to the base class. The changes go to the series passed in, not to this one.
void TPoint3DSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TPoint3DSeries*>(Series);
  if (!s) return;
  TSeriesPointer* p = s->Pointer();
  static const TSeriesPointerStyle styles[] = {psTriangle, psStar, psCircle, psDownTriangle, psCross, psDiamond};
  switch (Index) {
    case 1:
      p->SetVisible(false);
      break;
    case 2:
      s->LinePen()->SetVisible(false);
      break;
    case 3:
      s->SetColorEachPoint(true);
      break;
    case 4:
      s->Marks()->SetVisible(true);
      break;
    case 5:
      p->Brush()->SetStyle(bsClear);
      break;
    case 6:
      p->Pen()->SetVisible(false);
      break;
    case 7:
      p->SetDraw3D(false);
      break;
    default:
      if (Index >= 8 && Index <= 13)
        p->SetStyle(styles[Index - 8]);
      else
        TCustom3DSeries::ApplySubGalleryStyle(Series, Index);
  }
}

void InitializeJovPoin3() {
  RegisterSeriesType(&TPoint3DSeries::staticMetaObject, &MsgGalleryPoint3D, &MsgGalleryPage3D, 1);
  RegisterSubGalleryStyles<TPoint3DSeries>();
}

void FinalizeJovPoin3() { UnregisterSeriesTypes({&TPoint3DSeries::staticMetaObject}); }
