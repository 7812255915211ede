// Series marks: the marks' settings and per-point formats, the stored (and possibly
// user-placed) positions of the marks, the drawing of one mark with its callout,
// rotated text and 3D placement, the hit test, the anti-overlap push used by bar and
// pie series, and the "Items" stream of the per-point formats.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "JoEngine.h"
#include "JovConst.h"

namespace {

// Values and defaults are set to the same grey and size 1. TMarksItem and TSeriesMarks both start
// from here, so per-point formats and the marks begin with equal shadows.
void SetMarkShadowDefaults(TJovShadow* Shadow) {
  Shadow->SetColor(clGray);
  Shadow->SetBothSizes(1);
  Shadow->SetDefaultColor(clGray);
  Shadow->SetDefaultSize(1);
}

// The comparisons are strict, so boxes that only share an edge do not intersect: one ending at 20
// and one starting at 20 are apart. AntiOverlap relies on this when it pushes a mark flush against
// another.
bool Intersect(const TRect& A, const TRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

[[noreturn]] void ListIndexError(int Index) {
  throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

}  // namespace

// ---- TSeriesMarksGradient, TMarksItem ----

TSeriesMarksGradient::TSeriesMarksGradient(TNotifyEvent OnChangeEvent, QObject* parent)
    : TJovGradient(std::move(OnChangeEvent), parent) {
  FDirection = gdRightLeft;
  FStartColor = clSilver;
  FEndColor = clWhite;
}

// A new item starts from the same fill and shadow defaults as TSeriesMarks, not from the current
// settings of the marks that hold it.
TMarksItem::TMarksItem(TCustomJovPanel* Panel, QObject* parent) : TJovCustomShape(Panel, parent) {
  FColor = clInfoBk;
  SetMarkShadowDefaults(FShadow);
}

// ---- TMarksItems ----

TMarksItem* TMarksItems::GetItem(int Index) {
  // Only a negative index is an error. One past the end grows the list, and the slots in between
  // stay null until they are asked for.
  if (Index < 0) ListIndexError(Index);
  if (Index >= Count()) FItems.resize(size_t(Index) + 1, nullptr);
  TMarksItem*& item = FItems[size_t(Index)];
  if (!item) {
    // The panel stays null while the series is in no chart; DrawMarkText hands the item its panel
    // again before drawing.
    TCustomJovPanel* panel = nullptr;
    if (FMarks && FMarks->ParentSeries()) panel = FMarks->ParentSeries()->ParentChart();
    item = new TMarksItem(panel);
  }
  return item;
}

void TMarksItems::Clear() {
  for (TMarksItem* item : FItems) delete item;
  FItems.clear();
}

void TMarksItems::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return;
  delete FItems[size_t(Index)];
  // Later formats move down by one, as the points do when one is deleted.
  FItems.erase(FItems.begin() + Index);
}

// ---- TSeriesMarkPosition, TSeriesMarksPositions ----

void TSeriesMarkPosition::MoveTo(const TPoint& NewTopLeft) {
  // The end of the arrow travels with the box while its start stays at the point. Both shifts are
  // taken before TopLeft is overwritten: from 10 to 25 in X, ArrowEnd.X grows by 15.
  ArrowEnd.X += NewTopLeft.X - TopLeft.X;
  ArrowEnd.Y += NewTopLeft.Y - TopLeft.Y;
  TopLeft = NewTopLeft;
}

namespace {

// Writes the lowest byte first whatever the machine's byte order, and moves P on by four: 258
// becomes 2, 1, 0, 0. The unsigned copy keeps the shifts well defined for negative values.
void PutInt(Byte*& P, int V) {
  const auto u = std::uint32_t(V);
  for (int i = 0; i < 4; ++i) *P++ = Byte(u >> (8 * i));
}

int GetInt(const Byte*& P) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= std::uint32_t(*P++) << (8 * i);
  return int(std::int32_t(u));
}

}  // namespace

// The record is eight 4-byte integers and two flag bytes, 34 bytes in all. The fields are packed
// one by one, so the struct's padding and member order do not matter. ReadMarkPositionRecord must
// take them in this same order.
void WriteMarkPositionRecord(TStream* Stream, const TSeriesMarkPosition& Position) {
  Byte buf[MarkPositionRecordSize];
  Byte* p = buf;
  PutInt(p, Position.ArrowStart.X);
  PutInt(p, Position.ArrowStart.Y);
  *p++ = Position.ArrowStartFixed ? 1 : 0;
  PutInt(p, Position.ArrowEnd.X);
  PutInt(p, Position.ArrowEnd.Y);
  *p++ = Position.Custom ? 1 : 0;
  PutInt(p, Position.Height);
  PutInt(p, Position.TopLeft.X);
  PutInt(p, Position.TopLeft.Y);
  PutInt(p, Position.Width);
  Stream->WriteBuffer(buf, MarkPositionRecordSize);
}

TSeriesMarkPosition ReadMarkPositionRecord(TStream* Stream) {
  Byte buf[MarkPositionRecordSize];
  Stream->ReadBuffer(buf, MarkPositionRecordSize);
  const Byte* p = buf;
  TSeriesMarkPosition r;
  r.ArrowStart.X = GetInt(p);
  r.ArrowStart.Y = GetInt(p);
  // Any byte other than 0 reads as true, though the writer stores just 0 or 1.
  r.ArrowStartFixed = *p++ != 0;
  r.ArrowEnd.X = GetInt(p);
  r.ArrowEnd.Y = GetInt(p);
  r.Custom = *p++ != 0;
  r.Height = GetInt(p);
  r.TopLeft.X = GetInt(p);
  r.TopLeft.Y = GetInt(p);
  r.Width = GetInt(p);
  return r;
}

// Positions are held by pointer, so the returned one stays valid when the list grows later, until
// its entry is removed.
TSeriesMarkPosition* TSeriesMarksPositions::EnsurePosition(int Index) {
  if (Index < 0) ListIndexError(Index);
  if (Index >= Count()) FItems.resize(size_t(Index) + 1);
  auto& p = FItems[size_t(Index)];
  if (!p) p = std::make_unique<TSeriesMarkPosition>();
  return p.get();
}

void TSeriesMarksPositions::Add(const TSeriesMarkPosition& Position) {
  FItems.push_back(std::make_unique<TSeriesMarkPosition>(Position));
}

void TSeriesMarksPositions::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return;
  FItems.erase(FItems.begin() + Index);
}

// Slots without a position count as not user-placed.
bool TSeriesMarksPositions::HasCustom() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const auto& p) { return p && p->Custom; });
}

// The coordinates stay and only the flag goes; the next StorePosition then overwrites them with
// computed ones.
void TSeriesMarksPositions::Automatic() {
  for (auto& p : FItems)
    if (p) p->Custom = false;
}

// ---- TSeriesMarks ----

TSeriesMarks::TSeriesMarks(TChartSeries* ASeries)
    : TJovCustomShape(nullptr, nullptr),
      FSeries(ASeries),
      FCallout(new TMarksCallout(ASeries)),
      FItems(new TMarksItems(this)),
      FPositions(new TSeriesMarksPositions) {
  // The fields are set directly, not through SetVisible, so that construction asks for no repaint.
  FVisible = false;
  FColor = clInfoBk;
  SetMarkShadowDefaults(FShadow);
}

TSeriesMarks::~TSeriesMarks() {
  delete FPositions;
  delete FItems;
  delete FCallout;
}

void TSeriesMarks::SeriesRepaint() {
  if (FSeries)
    FSeries->Repaint();
  else
    Repaint();
}

// Positions are not copied, only settings and per-point formats. Indexes without a format in the
// source stay without one here. Fields are written directly, leaving a single repaint for the end.
void TSeriesMarks::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TSeriesMarks*>(Source)) {
    FAngle = s->FAngle;
    FCallout->Assign(s->FCallout);
    FClip = s->FClip;
    FDrawEvery = s->FDrawEvery;
    FStyle = s->FStyle;
    FMultiLine = s->FMultiLine;
    FItems->Clear();
    for (int i = 0; i < s->FItems->Count(); ++i)
      if (TMarksItem* item = s->FItems->Item(i)) GetItem(i)->Assign(item);
  }
  TJovCustomShape::Assign(Source);
  SeriesRepaint();
}

// The angle is kept as given, also when negative or above 360; DrawMarkText brings it into range.
void TSeriesMarks::SetAngle(int Value) {
  if (FAngle == Value) return;
  FAngle = Value;
  SeriesRepaint();
}

void TSeriesMarks::SetClip(bool Value) {
  if (FClip == Value) return;
  FClip = Value;
  SeriesRepaint();
}

void TSeriesMarks::SetDrawEvery(int Value) {
  if (FDrawEvery == Value) return;
  FDrawEvery = Value;
  SeriesRepaint();
}

void TSeriesMarks::SetMultiLine(bool Value) {
  if (FMultiLine == Value) return;
  FMultiLine = Value;
  SeriesRepaint();
}

void TSeriesMarks::SetStyle(TSeriesMarksStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  SeriesRepaint();
}

void TSeriesMarks::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  SeriesRepaint();
}

TMarksItem* TSeriesMarks::GetItem(int Index) { return FItems->GetItem(Index); }

// Gives the point's own format when there is one, else the marks themselves as the shared format.
// Unlike GetItem it creates nothing, so drawing and measuring do not fill the list.
TJovCustomShape* TSeriesMarks::MarkFormat(int Index) const {
  if (TMarksItem* item = FItems->Item(Index)) return item;
  return const_cast<TSeriesMarks*>(this);
}

void TSeriesMarks::ClearCustomPositions() {
  FPositions->Automatic();
  SeriesRepaint();
}

void TSeriesMarks::Clear() {
  FPositions->Clear();
  // Reading a series clears it after its marks' formats were read: those must stay.
  // Any other Clear drops them, so that new points do not inherit stale formats.
  if (FItems->Loaded() && FSeries && FSeries->ComponentState().testFlag(TComponent::csLoading)) return;
  FItems->Clear();
  FItems->SetLoaded(false);
}

// Both lists are indexed by point, so they must shrink together or later marks would take their
// neighbours' places and formats.
void TSeriesMarks::DeletePoint(int Index) {
  FPositions->Delete(Index);
  FItems->Delete(Index);
}

// Works in two directions. An automatic mark has its computed Position saved, for Clicked and
// AntiOverlap to read later; a user-placed one has Position replaced by the stored values, so the
// caller draws it where the user left it.
void TSeriesMarks::StorePosition(int Index, TSeriesMarkPosition& Position) {
  if (Index < 0) return;
  TSeriesMarkPosition* stored = FPositions->EnsurePosition(Index);
  if (!stored->Custom) {
    stored->ArrowStart = Position.ArrowStart;
    stored->ArrowEnd = Position.ArrowEnd;
    stored->TopLeft = Position.TopLeft;
    stored->Width = Position.Width;
    stored->Height = Position.Height;
    return;
  }
  // Kept before the overwrite, because a fixed arrow start must follow the point even when the box
  // was moved by hand.
  const TPoint computedStart = Position.ArrowStart;
  Position.ArrowStart = stored->ArrowStart;
  Position.ArrowEnd = stored->ArrowEnd;
  Position.TopLeft = stored->TopLeft;
  Position.Width = stored->Width;
  Position.Height = stored->Height;
  if (Position.ArrowStartFixed) Position.ArrowStart = computedStart;
}

// With Length 10 and Distance 2 the box and the arrow's end rise by 12 and its start by 2, which
// leaves a gap of 2 at the point and makes the arrow 10 longer.
void TSeriesMarks::OffsetByCallout(TSeriesMarkPosition& Position) const {
  const int up = FCallout->Length() + FCallout->Distance();
  Position.TopLeft.Y -= up;
  Position.ArrowEnd.Y -= up;
  Position.ArrowStart.Y -= FCallout->Distance();
}

// Also refreshes FParent from the series. ChartIs3D reads that field, so the methods here call
// ChartCanvas first.
TCanvas3D* TSeriesMarks::ChartCanvas() {
  TCustomJovPanel* chart = FSeries ? FSeries->ParentChart() : FParent;
  FParent = chart;
  return chart ? chart->Canvas() : nullptr;
}

bool TSeriesMarks::ChartIs3D() { return FParent && FParent->View3D(); }

// The shift that a flat drawn mark needs to appear at its depth: the projected end of the arrow
// minus the plain one. The whole box moves by it and keeps its size. It is zero in 2D and when the
// canvas places 3D text itself.
TPoint TSeriesMarks::Offset3D(const TSeriesMarkPosition& P) {
  TCanvas3D* C = ChartCanvas();
  if (!C || !ChartIs3D() || C->Supports3DText()) return TPoint(0, 0);
  const TPoint q = C->ProjectPoint(P.ArrowEnd.X, P.ArrowEnd.Y, FZPosition);
  return TPoint(q.X - P.ArrowEnd.X, q.Y - P.ArrowEnd.Y);
}

TRect TSeriesMarks::ExtendedBounds(const TSeriesMarkPosition& P, const TJovCustomShape* Format) {
  TRect R = P.Bounds();
  if (Format->Pen()->Visible()) {
    R.Right += Format->Pen()->Width();
    R.Bottom += Format->Pen()->Width();
  }
  // Shadows up or to the left do not widen the box: they fall under its neighbours.
  if (Format->Shadow()->HorizSize() > 0) R.Right += Format->Shadow()->HorizSize();
  if (Format->Shadow()->VertSize() > 0) R.Bottom += Format->Shadow()->VertSize();
  const TPoint d = Offset3D(P);
  return TRect(R.Left + d.X, R.Top + d.Y, R.Right + d.X, R.Bottom + d.Y);
}

// Compares the mark with those from FromIndex up to the one before it, and moves just this mark,
// vertically.
void TSeriesMarks::AntiOverlap(int FromIndex, int Index, TSeriesMarkPosition& Position) {
  const TRect R = ExtendedBounds(Position, MarkFormat(Index));
  for (int j = std::max(0, FromIndex); j < Index; ++j) {
    const TSeriesMarkPosition* other = FPositions->GetPosition(j);
    if (!other) continue;
    const TRect O = ExtendedBounds(*other, MarkFormat(j));
    if (!Intersect(R, O)) continue;
    // A mark starting higher goes up, otherwise down. Against a box from 20 to 40, one from 10 to
    // 30 gets -10 and ends at 20; one starting at 25 gets 15 and starts at 40.
    const int dy = R.Top < O.Top ? -(R.Bottom - O.Top) : O.Bottom - R.Top;
    Position.TopLeft.Y += dy;
    Position.ArrowEnd.Y += dy;
  }
}

int TSeriesMarks::Clicked(int X, int Y) {
  TCanvas3D* C = ChartCanvas();
  // The stored bounds are unprojected, so the point is brought back to the plane of the marks
  // before comparing.
  if (C && ChartIs3D()) C->UnprojectPoint(X, Y, FZPosition);
  // Steps like the drawing interval; a value below 1 would otherwise keep the loop from advancing.
  const int every = std::max(1, FDrawEvery);
  for (int i = 0; i < FPositions->Count(); i += every)
    if (const TSeriesMarkPosition* p = FPositions->GetPosition(i))
      if (PointInsideRect(p->Bounds(), X, Y)) return i;
  return -1;
}

// The widest line counts. No font is selected here, so the canvas must already hold the one to
// measure with.
int TSeriesMarks::MarkTextWidth(int Index) {
  TCanvas3D* C = ChartCanvas();
  if (!C || !FSeries) return 0;
  int result = 0;
  for (const QString& line : FSeries->GetMarkText(Index).split(JovLineSeparator))
    result = std::max(result, C->MeasureTextWidth(line));
  return result;
}

void TSeriesMarks::DrawMarkText(int Index, TColor Color, TSeriesMarkPosition& Position, const QString& Text) {
  // This comes first because it may replace Position with the user's placement, which everything
  // below draws from.
  StorePosition(Index, Position);
  TJovCustomShape* F = MarkFormat(Index);
  TCanvas3D* C = ChartCanvas();
  if (!C) return;
  F->SetParentPanel(FParent);
  const bool is3D = ChartIs3D();
  const bool text3D = is3D && C->Supports3DText();

  if (FCallout->Visible() || FCallout->Arrow()->Visible())
    FCallout->DrawCallout(Color, Position.ArrowStart, Position.ArrowEnd, FZPosition);

  if (F->Transparent()) {
    C->Brush()->SetStyle(bsClear);
    C->SetBackgroundMode(cbmTransparent);
  } else {
    C->SelectBrush(F->Brush(), F->Color());
  }
  C->SelectPen(F->Pen());

  TRect R = Position.Bounds();
  const TPoint d = Offset3D(Position);
  R = TRect(R.Left + d.X, R.Top + d.Y, R.Right + d.X, R.Bottom + d.Y);

  // The remainder keeps the sign of FAngle, so -90 becomes 270 after the addition, and 450 becomes
  // 90.
  int angle = FAngle % 360;
  if (angle < 0) angle += 360;
  F->DrawRectRotated(R, angle, FZPosition + 1);

  C->SelectFont(F->Font());
  // The frame may have left a solid brush, which would paint a background behind each line of
  // text.
  C->Brush()->SetStyle(bsClear);
  C->SetBackgroundMode(cbmTransparent);
  C->SetTextAlignment(TA_CENTER);
  // Done after the frame is drawn, so only the text centre moves, by one pixel: from 10 to 50 it
  // is 31, not 30.
  R.Left += 2;
  const int fh = C->GetFontHeight();
  const int cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
  const int frame = F->Pen()->Visible() ? F->Pen()->Width() : 0;
  const QStringList lines = Text.split(JovLineSeparator);
  for (int n = 0; n < lines.size(); ++n) {
    if (angle == 0) {
      const int y = R.Top + n * fh + frame;
      if (text3D)
        C->OutputText3D(cx, y, FZPosition, lines[n]);
      else
        C->OutputText(cx, y, lines[n]);
    } else {
      const double a = angle * std::numbers::pi / 180.0;
      // The line's distance from the box centre before rotation, turned into X and Y by sine and
      // cosine. In a box 40 high with a font height of 13, the second line has 13 - 20 = -7; at 90
      // degrees that moves it 7 left, less the 2 added back, and not vertically.
      const int dd = n * fh + (cy - R.Bottom);
      const int x = cx + int(Round(std::sin(a) * dd)) + (angle == 90 ? 2 : 0);
      const int y = cy + int(Round(std::cos(a) * dd));
      if (text3D)
        C->OutputRotatedText3D(x, y, FZPosition, lines[n], angle);
      else
        C->OutputRotatedText(x, y, lines[n], angle);
    }
  }
}

// ---- "Items" stream ----

void TSeriesMarks::DefineProperties(TFiler* Filer) {
  TJovCustomShape::DefineProperties(Filer);
  Filer->DefineBinaryProperty(
      "Items", [this](TStream* S) { ReadItems(S); }, [this](TStream* S) { WriteItems(S); },
      FItems->Count() > 0);
}

// Stores the count, then one property list per index. A point without a format gets an empty list,
// which keeps the later ones at their indexes.
void TSeriesMarks::WriteItems(TStream* Stream) {
  const std::int32_t count = FItems->Count();
  Byte head[4];
  Byte* p = head;
  PutInt(p, count);
  Stream->WriteBuffer(head, 4);
  TWriter W(Stream);
  for (int i = 0; i < count; ++i) {
    W.WriteListBegin();
    if (TMarksItem* item = FItems->Item(i)) W.WriteProperties(item);
    W.WriteListEnd();
  }
}

void TSeriesMarks::ReadItems(TStream* Stream) {
  Byte head[4];
  Stream->ReadBuffer(head, 4);
  const Byte* p = head;
  const int count = GetInt(p);
  // Each entry takes at least its two list markers.
  if (count < 0 || Int64(count) * 2 > Stream->Size() - Stream->Position())
    throw EReadError(QStringLiteral("Stream read error"));
  FItems->Clear();
  // Tells Clear to keep these formats while the series is still loading.
  FItems->SetLoaded(count > 0);
  TReader R(Stream);
  for (int i = 0; i < count; ++i) {
    R.ReadListBegin();
    // An empty list creates no item, so MarkFormat goes on answering with the marks' shared format
    // for that point.
    if (!R.EndOfList()) {
      TMarksItem* item = GetItem(i);
      while (!R.EndOfList()) R.ReadProperty(item);
    }
    R.ReadListEnd();
  }
}
