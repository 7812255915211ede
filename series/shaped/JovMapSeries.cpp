// The map series: shapes as points of the series kept aligned with them through
// adding, deleting, clearing and exchanging, their drawing (own or shared pen and
// brush, gradient fill clipped to the shape), marks, hits, the vertices' stream,
// the sample map and the registration.
#include "JovMapSeries.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"

// ---- TPolygonSeries ----

TPolygonSeries::TPolygonSeries(TComponent* AOwner) : TChartSeries(AOwner) {
  // The vertices must stay in the order they were added; sorting them by X would change the
  // outline of the shape.
  XValues()->SetOrder(loNone);
  SetShowInLegend(false);
}

// The shape is drawn by the map, not by this series, so a change here has to repaint the map.
// FPolygon is null until the shape has set it, and again while the shape is being destroyed.
void TPolygonSeries::SetActive(bool Value) {
  TChartSeries::SetActive(Value);
  if (FPolygon && FPolygon->ParentSeries()) FPolygon->ParentSeries()->Repaint();
}

void TPolygonSeries::NotifyDependents(int Kind, int ValueIndex) {
  TChartSeries::NotifyDependents(Kind, ValueIndex);
  if (FPolygon && FPolygon->ParentSeries()) FPolygon->ParentSeries()->Repaint();
}

// The map keeps the colour of a shape as the colour of its point, so the new colour is passed on
// there. TJovPolygon::SetColor comes through here as well, while its Color reads the value back
// from the map.
void TPolygonSeries::SetSeriesColor(TColor Value) {
  TChartSeries::SetSeriesColor(Value);
  TMapSeries* map = FPolygon ? FPolygon->ParentSeries() : nullptr;
  const int index = FPolygon ? FPolygon->Index() : -1;
  if (map && index >= 0 && index < map->Count()) map->SetValueColor(index, Value);
}

void TPolygonSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  TChartSeries::SetupLegendCanvas(ValueIndex, BackColor, BrushStyle);
  TCustomAxisPanel* chart = ParentChart();
  // Only for shapes without a visible gradient; DrawLegendSymbol handles the others by painting
  // the gradient itself.
  if (FPolygon && !FPolygon->Gradient()->Visible() && chart && chart->Canvas())
    chart->Canvas()->Brush()->SetColor(FPolygon->Color());
}

void TPolygonSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  if (FPolygon && FPolygon->Gradient()->Visible() && chart && chart->Canvas())
    FPolygon->Gradient()->PaintRect(chart->Canvas(), Rect);
  else
    TChartSeries::DrawLegendSymbol(ValueIndex, Rect);
}

// ---- TJovPolygon ----

TJovPolygon::TJovPolygon(TCollection* Collection)
    : TCollectionItem(Collection),
      FPoints(new TPolygonSeries(nullptr)),
      FGradient(new TJovGradient([this](TObject*) { Changed(); })) {
  // Set only after both members exist, so nothing the new vertex series does while being built can
  // reach a half-made shape.
  FPoints->FPolygon = this;
  FPoints->SetTag(qintptr(this));
  FPoints->Pen()->OnChange = [this](TObject*) { Changed(); };
  FPoints->Brush()->OnChange = [this](TObject*) { Changed(); };
  if (TMapSeries* map = ParentSeries()) {
    // Each shape stands for one point of the map at the same index, and creating the shape is what
    // adds that point. TempValue supplies its Z, which starts at 0 until SetZ changes it.
    map->ZValues()->TempValue = 0;
    map->AddXYPoint(0, 0);
  }
}

// The index must be read here, while the item is still in its collection. The inherited Delete is
// named explicitly because the map's own Delete would try to free this same shape again.
TJovPolygon::~TJovPolygon() {
  TMapSeries* map = ParentSeries();
  const int index = Index();
  // A shape freed on its own takes its point along; the map's own deletions have
  // taken it already.
  if (map && map->FFreeingShapes == 0 && !(map->ComponentState() & csDestroying) && index >= 0 &&
      index < map->Count())
    map->TCustom3DPaletteSeries::Delete(index);
  // Cut the link before deleting, so that notifications from the dying vertex series do not reach
  // this shape or the map.
  FPoints->FPolygon = nullptr;
  delete FPoints;
  delete FGradient;
}

TMapSeries* TJovPolygon::ParentSeries() const {
  auto* list = qobject_cast<TJovPolygonList*>(Collection());
  return list ? list->Map() : nullptr;
}

// Z, text and colour live in the map's point, so they are copied through the setters and need a
// map on both sides to have an effect; the pen, brush, gradient and vertices belong to the shape
// itself.
void TJovPolygon::Assign(TPersistent* Source) {
  auto* src = qobject_cast<TJovPolygon*>(Source);
  if (!src) {
    TCollectionItem::Assign(Source);
    return;
  }
  if (src == this) return;
  SetZ(src->Z());
  SetText(src->Text());
  if (TMapSeries* map = src->ParentSeries(); map && src->Index() >= 0 && src->Index() < map->Count()) {
    const TColor own = map->StoredColor(src->Index());
    // A colour that was never set explicitly is not copied, so an automatic colour does not turn
    // into a fixed one.
    if (own != clDefault) SetColor(own);
  }
  FPoints->Pen()->Assign(src->FPoints->Pen());
  FPoints->Brush()->Assign(src->FPoints->Brush());
  FGradient->Assign(src->FGradient);
  FParentPen = src->FParentPen;
  FParentBrush = src->FParentBrush;
  FPoints->Clear();
  // The batch keeps the adding of many vertices together instead of treating each one as a
  // separate change.
  FPoints->BeginBatch();
  for (int i = 0; i < src->FPoints->Count(); ++i)
    FPoints->AddXYPoint(src->FPoints->XValues()->Value[size_t(i)], src->FPoints->YValues()->Value[size_t(i)]);
  FPoints->EndBatch();
  Changed();
}

void TJovPolygon::Changed() {
  if (TMapSeries* map = ParentSeries()) map->Repaint();
}

void TJovPolygon::AddPoint(double X, double Y) { FPoints->AddXYPoint(X, Y); }

// Converts the vertices with the map's axes, since the map is what gets drawn. The vector is
// resized to the vertex count in every case; without a map its entries are not positions on the
// screen.
void TJovPolygon::GetScreenPoints(std::vector<TPoint>& Points) const {
  const int n = FPoints->Count();
  Points.resize(size_t(n));
  TMapSeries* map = ParentSeries();
  if (!map) return;
  const double* x = FPoints->XValues()->Value.data();
  const double* y = FPoints->YValues()->Value.data();
  for (int i = 0; i < n; ++i) Points[size_t(i)] = TPoint(map->XValueToScreen(x[i]), map->YValueToScreen(y[i]));
}

TRect TJovPolygon::Bounds() const {
  std::vector<TPoint> p;
  GetScreenPoints(p);
  return p.empty() ? TRect() : PolygonBounds(p.data(), int(p.size()));
}

// The value belongs to the map's point with the same index. Outside a map, or while the point does
// not exist, the result is 0 and SetZ does nothing.
double TJovPolygon::Z() const {
  TMapSeries* map = ParentSeries();
  const int i = Index();
  return map && i >= 0 && i < map->Count() ? map->ZValues()->Value[size_t(i)] : 0;
}

void TJovPolygon::SetZ(double Value) {
  TMapSeries* map = ParentSeries();
  const int i = Index();
  if (map && i >= 0 && i < map->Count()) map->ZValues()->SetValue(i, Value);
}

QString TJovPolygon::Text() const {
  TMapSeries* map = ParentSeries();
  const int i = Index();
  return map && i >= 0 && i < map->Count() ? map->GetLabel(i) : QString();
}

void TJovPolygon::SetText(const QString& Value) {
  TMapSeries* map = ParentSeries();
  const int i = Index();
  // An unchanged text is left alone, which avoids a needless repaint.
  if (map && i >= 0 && i < map->Count() && map->GetLabel(i) != Value) {
    map->SetLabel(i, Value);
    map->Repaint();
  }
}

TColor TJovPolygon::Color() const {
  TMapSeries* map = ParentSeries();
  const int i = Index();
  return map && i >= 0 && i < map->Count() ? map->GetValueColor(i) : TColor(0xFFFFFF);
}

// Takes the route through the vertex series, whose SetSeriesColor stores the colour in the map's
// point.
void TJovPolygon::SetColor(TColor Value) { FPoints->SetSeriesColor(Value); }

bool TJovPolygon::IsColorStored() const {
  TMapSeries* map = ParentSeries();
  const int i = Index();
  return map && i >= 0 && map->StoredColor(i) != clDefault;
}

void TJovPolygon::SetParentPen(bool Value) {
  if (FParentPen == Value) return;
  FParentPen = Value;
  Changed();
}

void TJovPolygon::SetParentBrush(bool Value) {
  if (FParentBrush == Value) return;
  FParentBrush = Value;
  Changed();
}

void TJovPolygon::DefineProperties(TFiler* Filer) {
  TCollectionItem::DefineProperties(Filer);
  // The vertices are streamed as one binary block, and only when there are any, so an empty shape
  // writes nothing.
  Filer->DefineBinaryProperty(
      "Vertices", [this](TStream* S) { ReadVertices(S); }, [this](TStream* S) { WriteVertices(S); },
      FPoints->Count() > 0);
}

// Writes a 4-byte count followed by 16 bytes for each vertex, X then Y as doubles. Three vertices
// take 4 + 3 * 16 = 52 bytes. ReadVertices relies on exactly this layout.
void TJovPolygon::WriteVertices(TStream* Stream) {
  const std::int32_t n = FPoints->Count();
  QByteArray out;
  out.resize(4 + qsizetype(n) * 16);
  char* p = out.data();
  std::memcpy(p, &n, 4);
  p += 4;
  for (int i = 0; i < n; ++i) {
    const double x = FPoints->XValues()->Value[size_t(i)], y = FPoints->YValues()->Value[size_t(i)];
    std::memcpy(p, &x, 8);
    std::memcpy(p + 8, &y, 8);
    p += 16;
  }
  Stream->WriteBuffer(out.constData(), out.size());
}

// The product is computed in 64 bits so that a large count cannot overflow and pass the test. The
// old vertices are cleared only after all bytes have been read, so a failed read leaves the shape
// as it was.
void TJovPolygon::ReadVertices(TStream* Stream) {
  std::int32_t n = 0;
  Stream->ReadBuffer(&n, 4);
  // The count must fit the bytes that are there before anything is kept.
  if (n < 0 || Int64(n) * 16 > Stream->Size() - Stream->Position()) throw EReadError(QStringLiteral("Stream read error"));
  QByteArray in(qsizetype(n) * 16, Qt::Uninitialized);
  Stream->ReadBuffer(in.data(), in.size());
  FPoints->Clear();
  FPoints->BeginBatch();
  for (int i = 0; i < n; ++i) {
    double x, y;
    std::memcpy(&x, in.constData() + 16 * i, 8);
    std::memcpy(&y, in.constData() + 16 * i + 8, 8);
    FPoints->AddXYPoint(x, y);
  }
  FPoints->EndBatch();
}

// ---- TJovPolygonList ----

TJovPolygonList::TJovPolygonList(TMapSeries* AOwner)
    : TOwnedCollection(AOwner, &TJovPolygon::staticMetaObject), FMap(AOwner) {}

// The collection creates the item, and the constructor of the shape adds its point to the map, so
// callers must not add a point themselves.
TJovPolygon* TJovPolygonList::Add() {
  auto* p = static_cast<TJovPolygon*>(TCollection::Add());
  p->Points()->SetDesigning(false);
  return p;
}

// ---- TMapSeries ----

TMapSeries::TMapSeries(TComponent* AOwner) : TCustom3DPaletteSeries(AOwner), FShapes(new TJovPolygonList(this)) {
  SetUseVisibleRange(false);
  SetMainValueList(ZValues());
}

TMapSeries::~TMapSeries() {
  // With the counter above zero the destructors of the shapes leave the map's points alone; the
  // map is going away together with them.
  ++FFreeingShapes;
  delete FShapes;
  FShapes = nullptr;
}

void TMapSeries::SetShapes(TJovPolygonList* Value) {
  if (Value && Value != FShapes) FShapes->Assign(Value);
}

// The inherited call may bring points without shapes, so both are cleared before the shapes are
// copied. Each new shape then adds its own point, which keeps the two lists equally long.
void TMapSeries::Assign(TPersistent* Source) {
  TCustom3DPaletteSeries::Assign(Source);
  auto* src = qobject_cast<TMapSeries*>(Source);
  if (!src || src == this) return;
  // The shapes bring their points with them.
  BeginBatch();
  Clear();
  FShapes->Assign(src->FShapes);
  EndBatch();
}

// The points are kept out of the stream because loading the shapes creates them again; storing
// both would give two points for each shape. The two flags are put back afterwards, as they are
// the caller's settings.
void TMapSeries::DefineProperties(TFiler* Filer) {
  const bool force = ForceStoreData, dont = DontStoreData;
  ForceStoreData = false;
  DontStoreData = true;
  TCustom3DPaletteSeries::DefineProperties(Filer);
  ForceStoreData = force;
  DontStoreData = dont;
}

// Frees shapes whose points are already gone; the counter stops their destructors from deleting
// further points. It runs from the end so that the remaining indexes stay valid. With 4 shapes, a
// start of 2 and a quantity of 3, the end is cut to 4 and shapes 3 and 2 are freed.
void TMapSeries::FreeShapes(int Start, int Quantity) {
  ++FFreeingShapes;
  FShapes->BeginUpdate();
  for (int i = std::min(Start + Quantity, FShapes->Count()) - 1; i >= Start; --i) delete FShapes->Items(i);
  FShapes->EndUpdate();
  --FFreeingShapes;
}

void TMapSeries::Clear() {
  TCustom3DPaletteSeries::Clear();
  if (FShapes) FreeShapes(0, FShapes->Count());
}

// The point goes first, then the shape at the same index, so the two lists stay matched. Clear and
// DeleteRange keep the same order.
void TMapSeries::Delete(int ValueIndex) {
  TCustom3DPaletteSeries::Delete(ValueIndex);
  FreeShapes(ValueIndex, 1);
}

void TMapSeries::DeleteRange(int Start, int Quantity) {
  TCustom3DPaletteSeries::DeleteRange(Start, Quantity);
  if (Start >= 0 && Quantity > 0) FreeShapes(Start, Quantity);
}

void TMapSeries::ExchangePoints(int Index1, int Index2) {
  TCustom3DPaletteSeries::ExchangePoints(Index1, Index2);
  const int n = FShapes->Count();
  if (Index1 != Index2 && Index1 >= 0 && Index2 >= 0 && Index1 < n && Index2 < n) {
    const int a = std::min(Index1, Index2), b = std::max(Index1, Index2);
    TCollectionItem* first = FShapes->Items(a);
    TCollectionItem* second = FShapes->Items(b);
    // SetIndex moves an item and shifts the others, so a swap needs two moves, the later item
    // first. Swapping 1 and 3 in 0 1 2 3 gives 0 3 1 2 and then 0 3 2 1. The inherited call has
    // already exchanged the points.
    second->SetIndex(a);
    first->SetIndex(b);
  }
  Repaint();
}

namespace {

// Largest (Max) or smallest extent of the shapes' vertices along X or Y; 0 without
// vertices.
double ShapesExtent(const TJovPolygonList* Shapes, bool X, bool Max) {
  bool any = false;
  double result = 0;
  for (int i = 0; i < Shapes->Count(); ++i) {
    TPolygonSeries* s = Shapes->Polygon(i)->Points();
    // Shapes without vertices are skipped, as they have no extent to contribute.
    if (s->Count() == 0) continue;
    TChartValueList* list = X ? s->XValues() : s->YValues();
    const double v = Max ? list->MaxValue() : list->MinValue();
    // The first value found replaces the initial 0 instead of being compared with it; otherwise
    // shapes lying between 5 and 9 would report a minimum of 0.
    result = !any ? v : Max ? std::max(result, v) : std::min(result, v);
    any = true;
  }
  return result;
}

}  // namespace

// The limits come from the vertices of the shapes, because the map's own points are all added at
// (0, 0) and say nothing about the extent.
double TMapSeries::XMaximum() { return ShapesExtent(FShapes, true, true); }
double TMapSeries::XMinimum() { return ShapesExtent(FShapes, true, false); }
double TMapSeries::YMaximum() { return ShapesExtent(FShapes, false, true); }
double TMapSeries::YMinimum() { return ShapesExtent(FShapes, false, false); }

void TMapSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  TCustom3DPaletteSeries::GetHorizMargins(LeftMargin, RightMargin);
  // The outline reaches beyond the vertices, so room for the series' pen is added on both sides.
  // The pens of individual shapes are not considered.
  if (Pen()->Visible()) {
    LeftMargin += Pen()->Width();
    RightMargin += Pen()->Width();
  }
}

void TMapSeries::GetVertMargins(int& TopMargin, int& BottomMargin) {
  TCustom3DPaletteSeries::GetVertMargins(TopMargin, BottomMargin);
  // The bottom gets one pixel more than the top: a pen 2 wide adds 2 above and 3 below.
  ++BottomMargin;
  if (Pen()->Visible()) {
    TopMargin += Pen()->Width();
    BottomMargin += Pen()->Width();
  }
}

// Draws the shape that belongs to the point. A shape whose vertex series is inactive or empty is
// skipped, and this is how single shapes are hidden.
void TMapSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || ValueIndex < 0 || ValueIndex >= FShapes->Count()) return;
  TJovPolygon* shape = FShapes->Polygon(ValueIndex);
  if (!shape->Points()->Active() || shape->Points()->Count() == 0) return;
  TCanvas3D* canvas = chart->Canvas();
  const int z = CalcZPos(ValueIndex);
  canvas->SelectPen(shape->ParentPen() ? Pen() : shape->Pen());
  // The point's colour applies whichever brush is chosen, so a shape that shares the map's brush
  // still keeps its own colour.
  canvas->SelectBrush(shape->ParentBrush() ? Brush() : shape->Brush(), GetValueColor(ValueIndex));
  // The buffer is a member that Clicked also uses, so its contents hold only until the next use
  // and must not be kept.
  std::vector<TPoint>& points = FScreenPoints;
  shape->GetScreenPoints(points);
  const int high = int(points.size()) - 1;
  if (shape->Gradient()->Visible() && chart->CanClip()) {
    std::vector<TPoint>& projected = FProjected;
    projected.resize(points.size());
    // Clipping works on the flat reference canvas, so the outline must be projected to final
    // pixels first; the gradient then fills the bounds and shows only inside the shape.
    for (size_t i = 0; i < points.size(); ++i) projected[i] = canvas->ProjectPoint(points[i].X, points[i].Y, z);
    const TRect bounds = PolygonBounds(projected.data(), int(projected.size()));
    ClipToPolygon(canvas->ReferenceCanvas(), projected.data(), int(projected.size()));
    shape->Gradient()->PaintRect(canvas, bounds);
    canvas->RemoveClipping();
    // The polygon below now adds only the outline; with a filled brush it would paint over the
    // gradient.
    canvas->Brush()->SetStyle(bsClear);
  }
  // Expects the highest index rather than the number of points, hence the size less one.
  canvas->DrawPolygonAtZ(points.data(), high, z);
}

void TMapSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  if (ValueIndex >= 0 && ValueIndex < FShapes->Count()) {
    const TRect r = FShapes->Polygon(ValueIndex)->Bounds();
    // The bounds end one past the largest coordinates.
    const int cx = (r.Left + r.Right - 1) / 2, cy = (r.Top + r.Bottom - 1) / 2;
    // The mark is centred on the shape's bounds, and the arrow starts and ends at the same place,
    // so it has no length. Bounds from 10 to 21 give a centre of (10 + 21 - 1) / 2 = 15.
    Position.ArrowStart = TPoint(cx, cy);
    Position.ArrowEnd = Position.ArrowStart;
    Position.TopLeft = TPoint(cx - Position.Width / 2, cy - Position.Height / 2);
  }
  TCustom3DPaletteSeries::DrawPointMark(ValueIndex, Text, Position);
}

// Tests the shapes in index order and returns the first that contains the pixel, so the lowest
// index wins where shapes overlap. The result is also the index of the point.
int TMapSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  std::vector<TPoint>& points = FScreenPoints;
  for (int i = 0; i < FShapes->Count(); ++i) {
    // A fresh copy for every shape, because unprojecting changes it and each shape can lie at its
    // own depth.
    TPoint p(X, Y);
    if (chart && chart->Canvas() && i < Count()) chart->Canvas()->UnprojectPoint(p.X, p.Y, CalcZPos(i));
    FShapes->Polygon(i)->GetScreenPoints(points);
    if (!points.empty() && PointWithinPolygon(p, points.data(), int(points.size()) - 1)) return i;
  }
  return -1;
}

// ---- Gallery and samples ----

void TMapSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustom3DPaletteSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryColors);
}

void TMapSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  // This number has to match the place of the style that ListSubGalleryStyles adds after the
  // inherited ones; a change to that list must be repeated here.
  if (Index == 2) {
    Series->SetColorEachPoint(true);
    return;
  }
  TCustom3DPaletteSeries::ApplySubGalleryStyle(Series, Index);
}

void TMapSeries::SetupForGallery(bool Colored) {
  TCustom3DPaletteSeries::SetupForGallery(Colored);
  if (Colored) return;
  for (int i = 0; i < FShapes->Count(); ++i) FShapes->Polygon(i)->SetColor(clSilver);
}

// Turning 3D off acts on the chart's view directly, and without a chart it does nothing; only
// turning it on uses the inherited behaviour.
void TMapSeries::SetGallery3D(bool Is3D) {
  if (Is3D)
    TCustom3DPaletteSeries::SetGallery3D(Is3D);
  else if (ParentChart())
    ParentChart()->SetView3D(false);
}

// The requested number is ignored: the sample is a fixed map of 12 shapes, and that count is
// returned. The coordinates are flat lists of X and Y pairs.
int TMapSeries::AddSamplePoints(int NumValues) {
  Q_UNUSED(NumValues)
  struct Sample {
    const char* Text;
    TColor Color;
    std::vector<int> XY;
  };
  static const Sample samples[] = {
      {"A", clLime, {1, 7, 3, 5, 4, 5, 4, 7, 5, 8, 5, 9, 6, 10, 6, 11, 4, 11, 3, 12, 2, 12, 1, 11, 2, 10, 2, 8}},
      {"B", clRed, {5, 4, 7, 4, 8, 5, 8, 6, 7, 7, 6, 7, 5, 8, 4, 7, 4, 5}},
      {"C", clFuchsia, {9, 5, 10, 6, 11, 6, 11, 7, 12, 8, 9, 11, 8, 11, 7, 12, 6, 11, 6, 10, 5, 9, 5, 8, 6, 7, 7, 7, 8, 6, 8, 5}},
      {"D", clAqua, {12, 5, 14, 5, 15, 6, 14, 7, 13, 7, 12, 8, 11, 7, 11, 6}},
      {"E", clSilver, {4, 11, 6, 11, 7, 12, 7, 13, 6, 14, 6, 15, 5, 16, 4, 16, 3, 15, 3, 14, 2, 13}},
      {"F", clAqua, {7, 13, 8, 14, 9, 14, 11, 16, 10, 17, 8, 17, 7, 18, 6, 18, 5, 17, 5, 16, 6, 15, 6, 14}},
      {"G", clGreen, {10, 10, 12, 12, 12, 13, 14, 15, 13, 16, 11, 16, 9, 14, 8, 14, 7, 13, 7, 12, 8, 11, 9, 11}},
      {"H", clTeal, {17, 11, 19, 13, 18, 14, 18, 16, 17, 17, 15, 15, 14, 15, 13, 14, 15, 12, 16, 12}},
      {"I", clWhite, {15, 6, 16, 6, 17, 7, 16, 8, 15, 8, 14, 9, 14, 10, 13, 11, 12, 12, 11, 11, 10, 10, 11, 9, 12, 8, 13, 7, 14, 7}},
      {"J", clRed, {15, 8, 16, 8, 16, 9, 17, 10, 17, 11, 16, 12, 15, 12, 13, 14, 12, 13, 12, 12, 14, 10, 14, 9}},
      {"K", clBlue, {17, 5, 19, 5, 20, 6, 20, 8, 19, 8, 17, 10, 16, 9, 16, 8, 17, 7, 16, 6}},
      {"L", clYellow, {19, 8, 20, 8, 21, 9, 21, 11, 19, 13, 17, 11, 17, 10}},
  };
  for (const Sample& s : samples) {
    // Add also creates the point in the map, so the setters for Z, text and colour below have a
    // point to write to.
    TJovPolygon* shape = FShapes->Add();
    for (size_t k = 0; k + 1 < s.XY.size(); k += 2) shape->AddPoint(s.XY[k], s.XY[k + 1]);
    // Z falls between 0 and 0.999, which gives the palette different values to colour by.
    shape->SetZ(Random(1000) / 1000.0);
    shape->SetText(QString::fromLatin1(s.Text));
    shape->SetColor(s.Color);
  }
  return int(std::size(samples));
}

// ---- Registration ----

void InitializeJovMapSeries() {
  RegisterSeriesType(&TMapSeries::staticMetaObject, &MsgGalleryMap, &MsgGalleryPageExtended, 1);
  RegisterSubGalleryStyles<TMapSeries>();
}

void FinalizeJovMapSeries() { UnregisterSeriesTypes({&TMapSeries::staticMetaObject}); }
