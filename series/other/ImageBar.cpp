// The image bar, image point and delta point series: pictures stretched or tiled over
// bars (rows from the bar's base), pictures in place of point markers, the delta
// pictures chosen per point, the pictures of the resources, and the registration.
// Drawing only reads the pictures: what a point shows is picked or copied aside.
#include "ImageBar.h"

#include <algorithm>

#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"

// Puts pictures on bars and points. Pictures made by NewSeriesPicture carry a change callback that
// repaints the series, so loading or assigning one needs no further call. For bars, PaintBar lets
// the base draw first and then covers the bar with one stretched picture or with DrawTiles. For
// points, DrawValuePointer asks the virtual PictureFor which picture to show, and the delta series
// answers by comparing neighbouring values. LoadSeriesBitmap supplies the default pictures and
// leaves the target unchanged when the resource is missing.
bool LoadSeriesBitmap(TPicture* Picture, const QString& Name) {
  TBitmap bitmap;
  if (!LoadBitmapFromModules(&bitmap, Name, QString())) return false;
  Picture->Assign(&bitmap);
  return true;
}

namespace {

// The callback is moved into the handler, so it lives as long as the picture keeps that handler.
// The sender is dropped because the callbacks already know their series.
TPicture* NewSeriesPicture(TChartSeries* Series, std::function<void()> Changed) {
  auto* picture = new TPicture(Series);
  picture->OnChange = [Changed = std::move(Changed)](TObject*) { Changed(); };
  return picture;
}

}  // namespace

// ==== TImageBarSeries ====

TImageBarSeries::TImageBarSeries(TComponent* AOwner) : TBarSeries(AOwner) {
  FImage = NewSeriesPicture(this, [this] { Repaint(); });
  LoadSeriesBitmap(FImage, QStringLiteral("JovMoney"));
}

void TImageBarSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TImageBarSeries*>(Source); s && s != this) {
    FImage->Assign(s->FImage);
    FImageTiled = s->FImageTiled;
  }
  TBarSeries::Assign(Source);
}

void TImageBarSeries::SetupForGallery(bool Colored) {
  TBarSeries::SetupForGallery(Colored);
  if (ParentChart()) ParentChart()->View3DOptions()->SetOrthogonal(true);
  FillSampleValues(2);
}

// Tiles are anchored to the bar's base, so the cut one lies at the far end. For a bar from 0 to
// 100 and a picture 30 high, upward tiles start at 70, 40, 10 and -20, and the last shows only its
// lower 10 rows.
void TImageBarSeries::DrawTiles(const TRect& R, bool Upwards) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  TGraphic* graphic = FImage->Graphic();
  const int w = FImage->Width(), h = FImage->Height();
  // A zero width or height would divide by zero below and keep the loops from advancing.
  if (w <= 0 || h <= 0 || R.Right <= R.Left || R.Bottom <= R.Top) return;
  // Filled by the first cut tile and reused by the others, so the picture is converted at most
  // once per bar.
  QImage whole;
  auto tile = [&](int X, int Y) {
    const TRect t(X, Y, X + w, Y + h);
    const TRect v(std::max(t.Left, R.Left), std::max(t.Top, R.Top), std::min(t.Right, R.Right),
                  std::min(t.Bottom, R.Bottom));
    if (v.Left == t.Left && v.Top == t.Top && v.Right == t.Right && v.Bottom == t.Bottom) {
      canvas->StretchGraphic(t, graphic);
      return;
    }
    // A tile cut at the bar's edge: only its part inside, without touching the clipping.
    if (whole.isNull()) whole = graphic->ToImage();
    TBitmap part;
    // The copied area is relative to the tile: one at Y -20 in a bar whose top is 0 starts at row
    // 20 of the picture.
    part.SetImage(whole.copy(v.Left - X, v.Top - Y, v.Right - v.Left, v.Bottom - v.Top));
    canvas->StretchGraphic(v, &part);
  };
  // Only the tiles on the panel: a bar zoomed far beyond it stays cheap.
  const TRect& panel = ParentChart()->ChartBounds();
  const TRect vis(std::max(R.Left, panel.Left), std::max(R.Top, panel.Top), std::min(R.Right, panel.Right),
                  std::min(R.Bottom, panel.Bottom));
  if (vis.Right <= vis.Left || vis.Bottom <= vis.Top) return;
  // The integer division skips whole tiles and keeps the pattern in step with the bar's edge. With
  // R.Left -1000, w 30 and the panel at 0, it skips 990 pixels and starts at -10.
  for (int x = R.Left + (vis.Left - R.Left) / w * w; x < vis.Right; x += w) {
    // The upward start skips from the bottom in the same way: bottom 1000, visible bottom 600 and
    // h 30 give 1000 - 30 - 390 = 580, a tile reaching from 580 to 610.
    if (Upwards)
      for (int y = R.Bottom - h - (R.Bottom - vis.Bottom) / h * h; y + h > vis.Top; y -= h) tile(x, y);
    else
      for (int y = R.Top + (vis.Top - R.Top) / h * h; y < vis.Bottom; y += h) tile(x, y);
  }
}

void TImageBarSeries::PaintBar(int BarIndex, int StartPos, int EndPos) {
  // The base goes first, as the picture would otherwise be hidden under the bar's fill.
  TBarSeries::PaintBar(BarIndex, StartPos, EndPos);
  TCustomAxisPanel* chart = ParentChart();
  if (FImage->Empty() || !chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  // The two positions may come in either order, so the smaller one becomes the top.
  TRect r(BarBounds().Left, std::min(StartPos, EndPos), BarBounds().Right, std::max(StartPos, EndPos));
  if (BarPen()->Visible()) {
    const int pw = BarPen()->Width();
    // Keeps the picture off the border. Pen widths 1, 2, 3 and 4 give insets of 1, 1, 3 and 3.
    const int inset = pw >= 2 && pw % 2 == 0 ? pw - 1 : pw;
    r.Left += inset;
    r.Top += inset;
    if (!is3D) {
      --r.Right;
      --r.Bottom;
    }
  }
  const bool orthogonal = !is3D || chart->View3DOptions()->Orthogonal();
  // Projected before tiling, because DrawTiles compares the rectangle with the panel's bounds on
  // screen.
  if (orthogonal) r = canvas->ProjectRect(r, StartZ());
  if (FImageTiled) {
    // Upwards bars are tiled from their base at the bottom, downwards ones from the top.
    DrawTiles(r, BarValuePos(BarIndex) <= BarOriginPos(BarIndex));
  } else if (!orthogonal) {
    // Takes the unprojected rectangle along with its depth, unlike the flat call below.
    canvas->StretchGraphicAtZ(r, FImage->Graphic(), StartZ());
  } else {
    canvas->StretchGraphic(r, FImage->Graphic());
  }
}

// ==== TCustomImagePointSeries ====

TCustomImagePointSeries::TCustomImagePointSeries(TComponent* AOwner) : TPointSeries(AOwner) {
  // The callback reads the FImagePoint member, so no picture may be loaded until this assignment
  // is done. An empty picture leaves the pointer's size as it was.
  FImagePoint = NewSeriesPicture(this, [this] {
    if (FImagePoint->Width() > 0 && FImagePoint->Height() > 0) {
      Pointer()->SetHorizSize(FImagePoint->Width());
      Pointer()->SetVertSize(FImagePoint->Height());
    }
    Repaint();
  });
  // Created without a change callback: it is refilled while points are drawn, and a repaint from
  // there would ask for another drawing each time.
  FPointPicture = new TPicture(this);
}

void TCustomImagePointSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TCustomImagePointSeries*>(Source); s && s != this) {
    FImagePoint->Assign(s->FImagePoint);
    FImageTransparent = s->FImageTransparent;
  }
  TPointSeries::Assign(Source);
}

void TCustomImagePointSeries::SetupForGallery(bool Colored) {
  TPointSeries::SetupForGallery(Colored);
  if (ParentChart()) ParentChart()->View3DOptions()->SetOrthogonal(true);
}

TPicture* TCustomImagePointSeries::PictureFor(int ValueIndex) {
  Q_UNUSED(ValueIndex)
  return FImagePoint;
}

void TCustomImagePointSeries::DrawValuePointer(int X, int Y, TColor Color, int ValueIndex) {
  TPicture* picture = PictureFor(ValueIndex);
  // Without a picture the point still shows as the ordinary pointer shape.
  if (!picture || picture->Empty()) {
    TPointSeries::DrawValuePointer(X, Y, Color, ValueIndex);
    return;
  }
  if (OnGetImage || FImageTransparent) {
    // The event and the transparency work on a copy.
    FPointPicture->Assign(picture);
    if (OnGetImage) OnGetImage(this, ValueIndex, FPointPicture);
    // An event that empties the copy hides the point; there is no fallback to the pointer shape
    // here.
    if (FPointPicture->Empty()) return;
    picture = FPointPicture;
    if (FImageTransparent) picture->Graphic()->SetTransparent(true);
  }
  // Measured after the event, so a replacement picture of another size is drawn at that size when
  // the series uses picture sizes.
  const bool own = DrawsAtPictureSize();
  DrawPicture(picture, X, Y, own ? picture->Width() : Pointer()->HorizSize(),
              own ? picture->Height() : Pointer()->VertSize());
}

void TCustomImagePointSeries::DrawPicture(TPicture* Picture, int X, int Y, int Width, int Height) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  // Right and bottom are built from left and top plus the full size, so odd sizes lose no pixel:
  // width 15 at X 100 spans 93 to 108.
  TRect r(X - Width / 2, Y - Height / 2, X - Width / 2 + Width, Y - Height / 2 + Height);
  if (chart->View3D()) r = canvas->ProjectRect(r, StartZ());
  canvas->StretchGraphic(r, Picture->Graphic());
}

TImagePointSeries::TImagePointSeries(TComponent* AOwner) : TCustomImagePointSeries(AOwner) {
  // Must match the value set next, or IsImageTransparentStored would report an untouched series as
  // changed.
  FDefaultTransparent = true;
  SetImageTransparent(true);
  LoadSeriesBitmap(ImagePoint(), QStringLiteral("JovDefaultImage"));
}

// ==== TDeltaPointSeries ====

TDeltaPointSeries::TDeltaPointSeries(TComponent* AOwner) : TCustomImagePointSeries(AOwner) {
  auto repaint = [this] { Repaint(); };
  FEqualImage = NewSeriesPicture(this, repaint);
  FGreaterImage = NewSeriesPicture(this, repaint);
  FLowerImage = NewSeriesPicture(this, repaint);
  LoadStyle();
}

void TDeltaPointSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TDeltaPointSeries*>(Source); s && s != this) {
    // The field is set directly because SetImageStyle would load the style's own pictures; the
    // three copies below also carry over custom ones.
    FImageStyle = s->FImageStyle;
    FEqualImage->Assign(s->FEqualImage);
    FGreaterImage->Assign(s->FGreaterImage);
    FLowerImage->Assign(s->FLowerImage);
  }
  TCustomImagePointSeries::Assign(Source);
}

// Builds names such as JovEqualSmile or JovLowerHand. Each picture found replaces the current one,
// custom or not.
void TDeltaPointSeries::LoadStyle() {
  const QString suffix = FImageStyle == disSmiles ? QStringLiteral("Smile") : QStringLiteral("Hand");
  LoadSeriesBitmap(FEqualImage, QStringLiteral("JovEqual") + suffix);
  LoadSeriesBitmap(FGreaterImage, QStringLiteral("JovGreater") + suffix);
  LoadSeriesBitmap(FLowerImage, QStringLiteral("JovLower") + suffix);
}

void TDeltaPointSeries::SetImageStyle(TDeltaImageStyle Value) {
  // Setting the same style again reloads nothing, so custom pictures survive it.
  if (FImageStyle == Value) return;
  FImageStyle = Value;
  LoadStyle();
}

// The first point has no predecessor and counts as equal. Values 5, 8, 8, 3 show equal, greater,
// equal, lower.
TPicture* TDeltaPointSeries::PictureFor(int ValueIndex) {
  if (ValueIndex <= 0) return FEqualImage;
  const double v = GetMainValue(ValueIndex), previous = GetMainValue(ValueIndex - 1);
  return v > previous ? FGreaterImage : v < previous ? FLowerImage : FEqualImage;
}

void InitializeImageBar() {
  const QString* page = &MsgGalleryPageOther;
  // TCustomImagePointSeries is not registered, as it serves here as the base of the two point
  // series below.
  RegisterSeriesType(&TImageBarSeries::staticMetaObject, &MsgGalleryImageBar, page, 1);
  RegisterSeriesType(&TImagePointSeries::staticMetaObject, &MsgGalleryImagePoint, page, 1);
  RegisterSeriesType(&TDeltaPointSeries::staticMetaObject, &MsgGalleryDeltaPoint, page, 1);
}

void FinalizeImageBar() {
  UnregisterSeriesTypes({&TImageBarSeries::staticMetaObject, &TImagePointSeries::staticMetaObject,
                         &TDeltaPointSeries::staticMetaObject});
}
