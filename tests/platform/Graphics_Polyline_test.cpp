// Thin polylines written straight into the image: random polylines of every kind (steep,
// shallow, straight, diagonal, zero-length segments, lines doubling back, closed ones,
// ends far outside or at the integer limits, clips, translations, capped pens) drawn by
// the painter and by the direct path must leave the same bits; wherever the direct path
// does not apply it must refuse and leave the image alone.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>
#include <climits>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#include "Graphics.h"

namespace {

struct TLineCase {
  std::vector<TPoint> Points;
  bool HasClip = false;
  QRect Clip;
  double DX = 0, DY = 0;
  Qt::PenCapStyle Cap = Qt::FlatCap;
  QRgb Color = 0xFF2060C0;
};

std::string Describe(const TLineCase& C) {
  std::ostringstream s;
  s << "points";
  for (const TPoint& p : C.Points) s << " (" << p.X << "," << p.Y << ")";
  if (C.HasClip) s << " clip " << C.Clip.x() << "," << C.Clip.y() << " " << C.Clip.width() << "x" << C.Clip.height();
  s << " offset " << C.DX << "," << C.DY << " cap " << int(C.Cap);
  return s.str();
}

// Noise behind the line, so that a pixel written with a wrong value shows as well as a
// pixel set or missed.
QImage Ground(int W, int H, QImage::Format Format, std::mt19937& Rng) {
  QImage img(W, H, Format);
  for (int y = 0; y < H; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < W; ++x) row[x] = 0xFF000000u | (Rng() & 0x00FFFFFFu);
  }
  return img;
}

void Arm(QPainter& P, const TLineCase& C) {
  if (C.HasClip) P.setClipRect(C.Clip);
  if (C.DX != 0 || C.DY != 0) P.translate(C.DX, C.DY);
  QPen pen{QColor::fromRgba(C.Color)};
  pen.setWidth(1);
  pen.setCosmetic(true);
  pen.setCapStyle(C.Cap);
  P.setPen(pen);
}

QImage ByPainter(const QImage& Background, const TLineCase& C) {
  QImage img = Background.copy();
  QPainter p(&img);
  Arm(p, C);
  std::vector<QPoint> q;
  for (const TPoint& t : C.Points) q.emplace_back(t.X, t.Y);
  p.drawPolyline(q.data(), int(q.size()));
  return img;
}

QImage Direct(const QImage& Background, const TLineCase& C) {
  QImage img = Background.copy();
  QPainter p(&img);
  Arm(p, C);
  const QRegion clip(C.Clip);
  EXPECT_TRUE(DrawThinPolyline(&p, &img, C.HasClip ? &clip : nullptr, C.Points.data(), int(C.Points.size())))
      << Describe(C);
  return img;
}

// The first pixel where the two differ, or an empty text.
std::string FirstDifference(const QImage& Want, const QImage& Got) {
  for (int y = 0; y < Want.height(); ++y)
    for (int x = 0; x < Want.width(); ++x)
      if (Want.pixel(x, y) != Got.pixel(x, y)) {
        std::ostringstream s;
        s << "first difference at " << x << "," << y << ": painter " << std::hex << Want.pixel(x, y) << ", direct "
          << Got.pixel(x, y);
        return s.str();
      }
  return {};
}

// Random polylines of one kind within a W x H image.
class TLineMaker {
 public:
  TLineMaker(int W, int H, unsigned Seed) : FW(W), FH(H), FRng(Seed) {}
  std::mt19937& Rng() { return FRng; }
  int Int(int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(FRng); }

  TLineCase Make(int Kind) {
    TLineCase c;
    const int n = Int(2, 24);
    TPoint p(Int(-4, FW + 4), Int(-4, FH + 4));
    c.Points.push_back(p);
    for (int i = 1; i < n; ++i) {
      switch (Kind) {
        case 0:  // short steps of every slope, zero-length and straight ones among them
          p.X += Int(-6, 6) * (Int(0, 3) == 0 ? 0 : 1);
          p.Y += Int(-6, 6) * (Int(0, 3) == 0 ? 0 : 1);
          break;
        case 1:  // one-pixel column steps with long vertical runs, as a dense line gives
          p.X += Int(0, 1);
          p.Y = Int(-3, FH + 3);
          break;
        case 2: {  // diagonals and near-diagonals (where the major axis changes)
          const int d = Int(1, 12), e = Int(-1, 1);
          p.X += (Int(0, 1) ? d : -d) + (Int(0, 1) ? e : 0);
          p.Y += (Int(0, 1) ? d : -d) + (Int(0, 1) ? 0 : e);
          break;
        }
        case 3:  // long segments far outside, negative ones included
          p = TPoint(Int(-100000, 100000), Int(-100000, 100000));
          break;
        case 4: {  // ends at the limits of the integers
          const int far[] = {INT_MIN, INT_MIN + 1, -1000000000, -1, 0, 1, FW / 2, 1000000000, INT_MAX - 1, INT_MAX};
          p = TPoint(Int(0, 1) ? far[Int(0, 9)] : Int(-2, FW + 2), Int(0, 1) ? far[Int(0, 9)] : Int(-2, FH + 2));
          break;
        }
        case 5:  // back and forth along one line, doubling back on itself
          if (Int(0, 1))
            p.X = Int(-2, FW + 2);
          else
            p.Y = Int(-2, FH + 2);
          break;
        default:  // anywhere in and around the image
          p = TPoint(Int(-FW / 2, FW + FW / 2), Int(-FH / 2, FH + FH / 2));
          break;
      }
      c.Points.push_back(p);
    }
    if (Int(0, 5) == 0) c.Points.push_back(c.Points.front());  // closed
    if (Int(0, 2) == 0) {
      c.HasClip = true;
      c.Clip = QRect(Int(-10, FW), Int(-10, FH), Int(0, FW + 10), Int(0, FH + 10));
    }
    switch (Int(0, 7)) {
      case 0:
        c.DX = Int(-20, 20), c.DY = Int(-20, 20);
        break;
      case 1:
        c.DX = Int(-80, 80) / 8.0, c.DY = Int(-80, 80) / 8.0;
        break;
      case 2:
        c.DX = std::uniform_real_distribution<double>(-3, 3)(FRng);
        c.DY = std::uniform_real_distribution<double>(-3, 3)(FRng);
        break;
      default:
        break;
    }
    const Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::FlatCap, Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
    c.Cap = caps[Int(0, 4)];
    c.Color = 0xFF000000u | (FRng() & 0x00FFFFFFu);
    return c;
  }

 private:
  int FW, FH;
  std::mt19937 FRng;
};

}  // namespace

TEST(ThinPolyline, RandomPolylinesSetThePaintersPixels) {
  struct {
    int W, H;
    QImage::Format Format;
    unsigned Seed;
  } const images[] = {{48, 32, QImage::Format_RGB32, 1},
                      {48, 32, QImage::Format_ARGB32_Premultiplied, 2},
                      {1, 1, QImage::Format_RGB32, 3},
                      {7, 300, QImage::Format_RGB32, 4},
                      {301, 9, QImage::Format_ARGB32_Premultiplied, 5},
                      {257, 190, QImage::Format_RGB32, 6}};
  for (const auto& im : images) {
    TLineMaker make(im.W, im.H, im.Seed);
    const QImage background = Ground(im.W, im.H, im.Format, make.Rng());
    for (int i = 0; i < 700; ++i) {
      const TLineCase c = make.Make(i % 7);
      const std::string diff = FirstDifference(ByPainter(background, c), Direct(background, c));
      ASSERT_EQ(diff, "") << im.W << "x" << im.H << " case " << i << ": " << Describe(c);
    }
  }
}

// Cases found by hand: joints where the stroker leaves out or adds a pixel.
TEST(ThinPolyline, JointsAndEndsSetThePaintersPixels) {
  const std::vector<std::vector<TPoint>> lines = {
      {{5, 5}, {5, 5}},                               // one point only
      {{5, 5}, {5, 5}, {5, 5}},                       // closed on one point
      {{2, 2}, {20, 2}, {2, 2}},                      // back along itself
      {{2, 10}, {2, 2}, {2, 20}, {2, 1}},             // up and down a column
      {{1, 1}, {10, 10}, {19, 1}, {1, 1}},            // a closed triangle
      {{0, 0}, {10, 1}, {20, 0}, {30, 1}},            // shallow zigzag
      {{3, 3}, {4, 20}, {5, 3}, {6, 20}},             // steep zigzag
      {{10, 10}, {11, 10}, {11, 11}, {10, 11}, {10, 10}},  // a one-pixel square
      {{-1, 5}, {47, 5}, {47, 31}, {-1, 31}},         // along and past the edges
      {{47, -1}, {-1, 31}},                           // corner to corner, beyond
      {{20, 10}, {21, 10}, {21, 30}, {22, 3}, {23, 28}},  // dense line columns
  };
  std::mt19937 rng(7);
  const QImage background = Ground(48, 32, QImage::Format_RGB32, rng);
  for (const auto& pts : lines)
    for (Qt::PenCapStyle cap : {Qt::FlatCap, Qt::SquareCap}) {
      TLineCase c;
      c.Points = pts;
      c.Cap = cap;
      const std::string diff = FirstDifference(ByPainter(background, c), Direct(background, c));
      EXPECT_EQ(diff, "") << Describe(c);
    }
}

// Any state the direct path does not model is refused and leaves the image as it was.
TEST(ThinPolyline, OtherPenAndPainterStatesAreLeftToThePainter) {
  const TPoint pts[] = {{1, 1}, {30, 20}, {5, 25}};
  struct TState {
    const char* Name;
    QImage::Format Format;
    std::function<void(QPainter&)> Set;
    bool Region = false;  // a clip of two rectangles
  };
  const TState states[] = {
      {"two pixel pen", QImage::Format_RGB32, [](QPainter& p) { p.setPen(QPen(Qt::red, 2)); }},
      {"half pixel pen", QImage::Format_RGB32, [](QPainter& p) { p.setPen(QPen(Qt::red, 0.5)); }},
      {"dashed pen", QImage::Format_RGB32, [](QPainter& p) { p.setPen(QPen(Qt::red, 1, Qt::DashLine)); }},
      {"no pen", QImage::Format_RGB32, [](QPainter& p) { p.setPen(Qt::NoPen); }},
      {"see-through pen", QImage::Format_RGB32, [](QPainter& p) { p.setPen(QColor(255, 0, 0, 128)); }},
      {"gradient pen", QImage::Format_RGB32,
       [](QPainter& p) { p.setPen(QPen(QBrush(QLinearGradient(0, 0, 30, 30)), 1)); }},
      {"anti-aliased", QImage::Format_RGB32, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }},
      {"xor", QImage::Format_RGB32,
       [](QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); }},
      {"multiply", QImage::Format_RGB32,
       [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
      {"half opacity", QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }},
      {"scaled", QImage::Format_RGB32, [](QPainter& p) { p.scale(2, 2); }},
      {"rotated", QImage::Format_RGB32, [](QPainter& p) { p.rotate(10); }},
      {"ARGB32", QImage::Format_ARGB32, [](QPainter&) {}},
      {"RGB16", QImage::Format_RGB16, [](QPainter&) {}},
      {"region clip", QImage::Format_RGB32, [](QPainter&) {}, true},
  };
  for (const TState& s : states) {
    QImage img(40, 30, s.Format);
    img.fill(Qt::white);
    const QImage before = img.copy();
    QPainter p(&img);
    p.setPen(QPen(Qt::red, 1));
    s.Set(p);
    const QRegion region = QRegion(0, 0, 10, 10) + QRegion(20, 20, 10, 10);
    if (s.Region) p.setClipRegion(region);
    EXPECT_FALSE(DrawThinPolyline(&p, &img, s.Region ? &region : nullptr, pts, 3)) << s.Name;
    p.end();
    EXPECT_EQ(img, before) << s.Name;
  }
  // A painter on another device, and a clipped painter whose clip the caller does not give.
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPicture picture;
  QPainter onPicture(&picture);
  onPicture.setPen(QPen(Qt::red, 1));
  EXPECT_FALSE(DrawThinPolyline(&onPicture, &img, nullptr, pts, 3));
  onPicture.end();
  QPainter clipped(&img);
  clipped.setPen(QPen(Qt::red, 1));
  clipped.setClipRect(2, 2, 10, 10);
  EXPECT_FALSE(DrawThinPolyline(&clipped, &img, nullptr, pts, 3));
  clipped.end();
  QImage white(40, 30, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(img, white);
}

// The canvas' polylines take the direct path, with its clip, and keep the painter's pixels.
TEST(ThinPolyline, CanvasPolylinesSetThePaintersPixels) {
  TLineMaker make(64, 48, 11);
  const QImage background = Ground(64, 48, QImage::Format_RGB32, make.Rng());
  for (int i = 0; i < 300; ++i) {
    TLineCase c = make.Make(i % 7);
    c.DX = c.DY = 0;
    c.Cap = Qt::FlatCap;
    QImage got = background.copy();
    {
      TCanvas canvas;
      canvas.SetTarget(&got);
      canvas.Pen()->SetColor(TColor(int(qRed(c.Color) | (qGreen(c.Color) << 8) | (qBlue(c.Color) << 16))));
      if (c.HasClip) canvas.SetClipRegion(TRegion(QRegion(c.Clip)));
      canvas.Polyline(c.Points);
      canvas.EndPaint();
    }
    ASSERT_EQ(FirstDifference(ByPainter(background, c), got), "") << "case " << i << ": " << Describe(c);
  }
}
