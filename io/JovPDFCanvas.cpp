// The PDF canvas and export format.
#include "JovPDFCanvas.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <charconv>
#include <cstring>
#include <mutex>
#include <cmath>
#include <vector>

#include "Clipbrd.h"
#include "JovConst.h"
#include <zlib.h>

namespace {
// Turns the chart's drawing calls into PDF operators and builds a one-page document around them.
// SetupWindow resets the state and writes the header, the drawing methods append to FContent, and
// ShowBuffer writes that content, the fonts, the page objects and the cross-reference table. The
// general document methods reduce 3D lines, polygons and gradients to a few primitives that the
// PDF canvas writes. These share the remembered pen, the remembered fill and a possibly open
// stroke, so a primitive closes the stroke before it writes anything else. For an export the
// canvas is lent to the panel and taken back afterwards.
int InitCount = 0;

// Codes 128..159 of the Windows code page (0: unassigned).
constexpr char16_t Cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Codes no text of the code page uses, lent to the characters it lacks.
std::vector<int> SpareCodes() {
  std::vector<int> c;
  // Code 0 is left out because 0 means "no code" to Encode and UnicodeOfCode. The list holds 31 +
  // 1 + 5 = 37 codes, which is how many characters outside the code page one font can take.
  for (int i = 1; i < 32; ++i) c.push_back(i);
  c.push_back(127);
  for (int i = 0; i < 32; ++i)
    if (!Cp1252High[i]) c.push_back(128 + i);
  return c;
}

const std::vector<int>& Spares() {
  static const std::vector<int> S = SpareCodes();
  return S;
}

// The reverse of Encode for one font: the code page's high codes first, then the lent codes, then
// the codes equal to their character. Extra is keyed by character, so a code is found by scanning
// it. The result is 0 for a code that stands for nothing, and its width is then written as 0.
char16_t UnicodeOfCode(const TPDFFontEntry& E, int Code) {
  if (Code >= 128 && Code < 160 && Cp1252High[Code - 128]) return Cp1252High[Code - 128];
  for (auto i = E.Extra.cbegin(); i != E.Extra.cend(); ++i)
    if (i.value() == Code) return i.key();
  return (Code >= 32 && Code != 127 && !(Code >= 128 && Code < 160)) ? char16_t(Code) : 0;
}

// The number after the brackets is the phase, the distance into the pattern at which a line
// starts: a psDot line begins with 1 unit of dash, then a gap of 2 and a dash of 2. Styles not
// listed are drawn solid.
const char* DashOf(TPenStyle S) {
  switch (S) {
    case psDash:
      return "[3 3] 0 d";
    case psDot:
      return "[2] 1 d";
    case psDashDot:
      return "[3 2] 2 d";
    default:
      return "[ ] 0 d";
  }
}

}  // namespace

namespace {
// Writes V with Decimals digits at P and returns the end (at most 40 bytes). Whole values,
// which every pixel coordinate is, skip the general conversion.
char* PutFixed(char* P, double V, int Decimals) {
  // Far past any page: kept short enough for the buffer.
  V = std::isfinite(V) ? std::clamp(V, -1e15, 1e15) : 0;
  // With V held within 1e15 the longest text is a sign, 16 digits, the point and 17 decimals, 35
  // characters in all, which fits the 40 bytes callers allow for.
  Decimals = std::clamp(Decimals, 0, 17);
  // The clamp above also keeps V inside the range of long long, so the cast is defined. With three
  // decimals 12 becomes 12.000.
  if (V == std::trunc(V)) {
    // Zero, negative zero included, is written plainly.
    P = std::to_chars(P, P + 20, static_cast<long long>(V)).ptr;
    if (Decimals > 0) {
      *P++ = '.';
      for (int i = 0; i < Decimals; ++i) *P++ = '0';
    }
    return P;
  }
  char* const start = P;
  char* end = std::to_chars(P, P + 40, V, std::chars_format::fixed, Decimals).ptr;
  // "-0.000" reads as zero everywhere, but is written plainly.
  if (*start == '-') {
    bool zero = true;
    for (char* q = start + 1; q < end; ++q)
      if (*q >= '1' && *q <= '9') zero = false;
    if (zero) {
      // Shifts the digits left over the sign: -0.0002 with three decimals was written as -0.000
      // and becomes 0.000.
      std::memmove(start, start + 1, size_t(end - start - 1));
      --end;
    }
  }
  return end;
}
}  // namespace

void AppendFixed(QByteArray& To, double V, int Decimals) {
  char buf[48];
  To.append(buf, PutFixed(buf, V, Decimals) - buf);
}

// Writes the inside of a PDF literal string. Parentheses and the backslash would otherwise end or
// alter the string. Other bytes outside 32..126 become three octal digits, so that a digit
// following in the text cannot be read as part of the code: 233 gives \351.
void AppendEscapedString(QByteArray& To, const QByteArray& Text) {
  for (char ch : Text) {
    const unsigned char u = ch;
    if (ch == '\\' || ch == '(' || ch == ')') {
      To += '\\';
      To += ch;
    } else if (u < 32 || u > 126) {
      To += '\\';
      To += char('0' + (u >> 6));
      To += char('0' + ((u >> 3) & 7));
      To += char('0' + (u & 7));
    } else {
      To += ch;
    }
  }
}

// Red is the low byte of the colour, so 0x0000FF gives "1.00 0.00 0.00". The callers compare this
// text to see whether the colour changed, so two colours that round to the same hundredths count
// as one.
QByteArray ColorComponents(TColor C) {
  const TColor c = ColorToRGB(C);
  QByteArray s;
  AppendFixed(s, (c & 0xFF) / 255.0, 2);
  s += ' ';
  AppendFixed(s, ((c >> 8) & 0xFF) / 255.0, 2);
  s += ' ';
  AppendFixed(s, ((c >> 16) & 0xFF) / 255.0, 2);
  return s;
}

namespace {

// A zlib stream of the bytes. On page content level 4 takes a third of level 6's time for
// a stream some 8% larger.
QByteArray Deflated(const QByteArray& Bytes) {
  z_stream z{};
  // qCompress puts a four-byte length before the zlib stream, which PDF readers do not expect, so
  // mid(4) drops it.
  if (deflateInit(&z, 4) != Z_OK) return qCompress(Bytes, 6).mid(4);
  // Room for the worst case lets a single deflate call with Z_FINISH write the whole stream; the
  // array is cut to the written length afterwards.
  QByteArray out(qsizetype(deflateBound(&z, uLong(Bytes.size()))), Qt::Uninitialized);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bytes.constData()));
  z.avail_in = uInt(Bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  const int r = deflate(&z, Z_FINISH);
  const uLong written = z.total_out;
  deflateEnd(&z);
  // The bound always holds the whole stream; Qt's deflate stays as the fallback.
  if (r != Z_STREAM_END) return qCompress(Bytes, 6).mid(4);
  out.truncate(qsizetype(written));
  return out;
}

// A character's advance in a face at 1000 pixels. Every document declares a width table of
// 224 codes or more per face, and measuring a glyph that large is slow: the widths are kept.
double Advance1000(const QFont& Font, const QFontMetricsF& Metrics, char16_t C) {
  // Shared by all canvases in the process, hence the lock. Metrics must belong to Font, as only
  // the font's key and the character identify a stored width.
  static std::mutex lock;
  static QHash<QString, QHash<char16_t, double>> widths;
  const QString key = Font.key();
  {
    const std::lock_guard<std::mutex> hold(lock);
    const auto face = widths.constFind(key);
    if (face != widths.cend()) {
      const auto w = face->constFind(C);
      if (w != face->cend()) return *w;
    }
  }
  // Measured without holding the lock, so a slow glyph does not hold up other threads. Two threads
  // may measure the same glyph at once; they then store the same width twice.
  const double w = Metrics.horizontalAdvance(QChar(C));
  const std::lock_guard<std::mutex> hold(lock);
  widths[key][C] = w;
  return w;
}

// Cross-reference entries have a fixed width, so an offset is padded to ten digits: 17 becomes
// 0000000017.
QByteArray Offset10(int V) { return QByteArray::number(V).rightJustified(10, '0'); }

// T runs from 0 (all A) to 1 (all B) and must stay in that range, or a channel could spill into
// its neighbour. A channel going from 0 to 255 at T = 0.5 gives 127.5, rounded to 128.
TColor MixColor(TColor A, TColor B, double T) {
  const TColor a = ColorToRGB(A), b = ColorToRGB(B);
  auto ch = [&](int s) {
    const int x = (a >> s) & 0xFF, y = (b >> s) & 0xFF;
    return int(std::lround(x + (y - x) * T)) << s;
  };
  return TColor(ch(0) | ch(8) | ch(16));
}
}  // namespace

// Gives the code page's byte for a character, or 0 when it has none, which also covers control
// characters. ASCII and 160..255 keep their number; the euro sign, U+20AC, is found in the first
// table slot and gives 128.
unsigned char WindowsCodeOf(char16_t C) {
  if (C < 128 || (C >= 160 && C < 256)) return (C >= 32 && C != 127) || C >= 160 ? (unsigned char)C : 0;
  for (int i = 0; i < 32; ++i)
    if (Cp1252High[i] == C) return (unsigned char)(128 + i);
  return 0;
}

// ---- Writing ----

void TPDFCanvas::Num(double V) { AppendFixed(FContent, V, 3); }

// Panel y runs down and PDF y runs up, so y is taken from the page height: on a page 300 high, y =
// 40 is written as 260.000. Callers pass panel coordinates and must not flip them first.
void TPDFCanvas::Point(double X, double Y) {
  char buf[96];
  char* p = PutFixed(buf, X, 3);
  *p++ = ' ';
  p = PutFixed(p, FPageHeight - Y, 3);
  FContent.append(buf, p - buf);
}

void TPDFCanvas::Line(const char* Text) {
  FContent += Text;
  FContent += "\r\n";
}

// DrawLineTo leaves its path unpainted so that the next segment can join it. PDF allows no colour,
// text or state operator between building a path and painting it, so this must run before any of
// those is written.
void TPDFCanvas::CloseStroke() {
  if (!FStrokeOpen) return;
  FStrokeOpen = false;
  Line("S");
}

namespace {
// The pen operators of a pen: colour, width and dash.
QByteArray PenText(const TPen* Pen) {
  QByteArray p = ColorComponents(Pen->Color());
  p += " RG ";
  // Width 0 in PDF means the thinnest line the device can draw, which nearly vanishes in print, so
  // the width is at least 1.
  p += QByteArray::number(std::max(Pen->Width(), 1));
  p += " w ";
  p += DashOf(Pen->Style());
  return p;
}
}  // namespace

// Writes the pen only when its text differs from the last one written. The memory holds just as
// long as the graphics state does, so the clipping methods and SetupWindow clear it. No path may
// be open here.
void TPDFCanvas::PenOperators() {
  const QByteArray p = PenText(FPen);
  if (p == FLastPen) return;
  FLastPen = p;
  FContent += p;
  FContent += "\r\n";
}

// Brush fills, gradient bands and text share the one PDF fill colour, so they all go through here
// and keep FLastFill true.
void TPDFCanvas::FillColor(TColor Color) {
  QByteArray f = ColorComponents(Color) + " rg";
  if (f == FLastFill) return;
  FLastFill = f;
  FContent += f;
  FContent += "\r\n";
}

void TPDFCanvas::BrushOperator() { FillColor(FBrush->Color()); }

// Writes nothing: the position is used only when a line is drawn from it.
void TDocumentCanvas::MovePenTo(int X, int Y) {
  FPenX = X;
  FPenY = Y;
}

void TPDFCanvas::DrawLineTo(int X, int Y) {
  // A clear pen draws nothing but still moves the position below, so the next visible segment
  // starts in the right place.
  if (FPen->Style() != psClear) {
    // A run of segments, each from the end of the last with the same pen, is one path.
    if (!(FStrokeOpen && FStrokeX == FPenX && FStrokeY == FPenY && PenText(FPen) == FLastPen)) {
      CloseStroke();
      PenOperators();
      Point(FPenX, FPenY);
      Line(" m");
    }
    Point(X, Y);
    Line(" l");
    // The path stays open for a following segment. Lines from (0,0) to (10,0) and on to (10,5)
    // with one pen give one "m", two "l" and, from CloseStroke, one "S". A jump or a changed pen
    // starts a new path.
    FStrokeOpen = true;
    FStrokeX = X;
    FStrokeY = Y;
  }
  FPenX = X;
  FPenY = Y;
}

void TDocumentCanvas::DrawLine(int X0, int Y0, int X1, int Y1) {
  MovePenTo(X0, Y0);
  DrawLineTo(X1, Y1);
}

void TDocumentCanvas::DrawHorizLine(int X0, int X1, int Y) { DrawLine(X0, Y, X1, Y); }

void TDocumentCanvas::DrawVertLine(int X, int Y0, int Y1) { DrawLine(X, Y0, X, Y1); }

void TDocumentCanvas::MovePenTo3D(int X, int Y, int Z) {
  const TPoint p = ProjectPoint(X, Y, Z);
  MovePenTo(p.X, p.Y);
}

void TDocumentCanvas::DrawLineTo3D(int X, int Y, int Z) {
  const TPoint p = ProjectPoint(X, Y, Z);
  DrawLineTo(p.X, p.Y);
}

void TDocumentCanvas::DrawLineAtZ(int X0, int Y0, int X1, int Y1, int Z) {
  MovePenTo3D(X0, Y0, Z);
  DrawLineTo3D(X1, Y1, Z);
}

void TDocumentCanvas::HorizLine3D(int X0, int X1, int Y, int Z) { DrawLineAtZ(X0, Y, X1, Y, Z); }

void TDocumentCanvas::VertLine3D(int X, int Y0, int Y1, int Z) { DrawLineAtZ(X, Y0, X, Y1, Z); }

void TDocumentCanvas::DepthLine3D(int X, int Y, int Z0, int Z1) {
  MovePenTo3D(X, Y, Z0);
  DrawLineTo3D(X, Y, Z1);
}

void TDocumentCanvas::SetPixelColor(int X, int Y, TColor Color) {
  if (FPen->Style() == psClear) return;
  FPen->SetColor(Color);
  DrawLine(X, Y, X, Y);
}

void TDocumentCanvas::SetPixelColor3D(int X, int Y, int Z, TColor Color) {
  const TPoint p = ProjectPoint(X, Y, Z);
  SetPixelColor(p.X, p.Y, Color);
}

void TPDFCanvas::WriteRect(const TRect& R, bool Outline) {
  const bool clearBrush = FBrush->Style() == bsClear, clearPen = FPen->Style() == psClear;
  // Past this line there is something to fill or to stroke, which the choice of the painting
  // operator below relies on.
  if (clearBrush && (!Outline || clearPen)) return;
  CloseStroke();
  if (Outline && !clearPen) PenOperators();
  if (!clearBrush) BrushOperator();
  // "re" takes the lower left corner and the size. On a page 300 high the rectangle 10,20..110,70
  // is written as 10, 230, 100, 50.
  Num(R.Left);
  FContent += ' ';
  Num(FPageHeight - R.Bottom);
  FContent += ' ';
  Num(R.Right - R.Left);
  FContent += ' ';
  Num(R.Bottom - R.Top);
  Line(" re");
  // "f" fills, "S" strokes and "B" does both, so the interior and the outline need just one path.
  Line(!Outline ? "f" : clearBrush ? "S" : clearPen ? "f" : "B");
}

void TDocumentCanvas::DrawBevelFrame(const TRect& R, TColor TopLeftColor, TColor BottomRightColor, int Width) {
  // The two bevel colours each draw their edges, as on the screen.
  const TPenStyle oldStyle = FPen->Style();
  FPen->SetStyle(psSolid);
  FPen->SetWidth(1);
  // Right and Bottom lie just outside the rectangle, so the frame runs one pixel inside them. For
  // 0,0..100,50 and Width 2 the rings are 0,0..99,49 and 1,1..98,48.
  TRect r(R.Left, R.Top, R.Right - 1, R.Bottom - 1);
  for (int i = 0; i < Width; ++i) {
    FPen->SetColor(TopLeftColor);
    const TPoint a[3] = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}};
    DrawPolyline(a, 2);
    FPen->SetColor(BottomRightColor);
    const TPoint b[3] = {{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}};
    DrawPolyline(b, 2);
    ++r.Left;
    ++r.Top;
    --r.Right;
    --r.Bottom;
  }
  FPen->SetStyle(oldStyle);
}

// Shortens a dense line without changing the ground it covers. Of neighbouring points with the
// same X it keeps the first, the lowest, the highest and the last, in their original order: Y
// values 5, 6, 9, 2, 4, 7 become 5, 9, 2, 7. The line thus still enters and leaves the column
// where it did.
std::vector<TPoint> TDocumentCanvas::ThinPolyline(const TPoint* Points, int Count) {
  std::vector<TPoint> out;
  if (Count <= 0) return out;
  out.reserve(std::min(Count, 4096));
  out.push_back(Points[0]);
  int i = 1;
  while (i < Count) {
    const int x = Points[i].X;
    int j = i, lo = i, hi = i;
    while (j + 1 < Count && Points[j + 1].X == x) {
      ++j;
      if (Points[j].Y < Points[lo].Y) lo = j;
      if (Points[j].Y > Points[hi].Y) hi = j;
    }
    const int keep[4] = {i, std::min(lo, hi), std::max(lo, hi), j};
    // The four indexes are in ascending order but can coincide, so one that was already written is
    // skipped. A run of a single point adds that point once.
    int written = -1;
    for (int k : keep)
      if (k > written) {
        out.push_back(Points[k]);
        written = k;
      }
    i = j + 1;
  }
  return out;
}

void TPDFCanvas::WritePath(const TPoint* Points, int Count, bool Closed) {
  // An open path is never filled: it is treated as if the brush were clear, and with a clear pen
  // as well nothing is written.
  const bool clearBrush = FBrush->Style() == bsClear || !Closed, clearPen = FPen->Style() == psClear;
  if (Count <= 0 || (clearBrush && clearPen)) return;
  CloseStroke();
  if (!clearPen) PenOperators();
  if (!clearBrush) BrushOperator();
  Point(Points[0].X, Points[0].Y);
  Line(" m");
  // Each vertex is one line built in place: a dense line has thousands.
  char buf[96];
  for (int i = 1; i < Count; ++i) {
    char* p = PutFixed(buf, Points[i].X, 3);
    *p++ = ' ';
    p = PutFixed(p, FPageHeight - Points[i].Y, 3);
    // Copies exactly four bytes, without a terminator. Two numbers of at most 40 bytes, the blank
    // and these four come to 85, within the 96 of the buffer.
    std::memcpy(p, " l\r\n", 4);
    FContent.append(buf, p + 4 - buf);
  }
  if (Closed) Line("h");
  Line(clearBrush ? "S" : clearPen ? "f" : "B");
}

// HighIndex is the index of the last point, not the count, so the count is one more.
void TDocumentCanvas::DrawPolygon(const TPoint* Points, int HighIndex) { WritePath(Points, HighIndex + 1, true); }

void TDocumentCanvas::DrawPolyline(const TPoint* Points, int HighIndex) {
  const std::vector<TPoint> p = ThinPolyline(Points, HighIndex + 1);
  WritePath(p.data(), int(p.size()), false);
}

void TDocumentCanvas::DrawPolygonAtZ(const TPoint* Points, int HighIndex, int Z) {
  if (HighIndex < 0) return;
  std::vector<TPoint> p(HighIndex + 1);
  for (int i = 0; i <= HighIndex; ++i) p[i] = ProjectPoint(Points[i].X, Points[i].Y, Z);
  DrawPolygon(p.data(), HighIndex);
}

void TDocumentCanvas::DrawPolylineAtZ(const TPoint* Points, int HighIndex, int Z) {
  if (HighIndex < 0) return;
  std::vector<TPoint> p(HighIndex + 1);
  // Projecting comes before thinning, so the points merged in DrawPolyline are those that share an
  // X on the page, not in the chart.
  for (int i = 0; i <= HighIndex; ++i) p[i] = ProjectPoint(Points[i].X, Points[i].Y, Z);
  DrawPolyline(p.data(), HighIndex);
}

void TDocumentCanvas::DrawTriangleAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, int Z) {
  const TPoint p[3] = {ProjectPoint(P1.X, P1.Y, Z), ProjectPoint(P2.X, P2.Y, Z), ProjectPoint(P3.X, P3.Y, Z)};
  DrawPolygon(p, 2);
}

void TDocumentCanvas::DrawTriangle3D(const TPoint3D (&P)[3], const TColor (&Colors)[3]) {
  // The triangle is filled flat in the first corner's colour, and the brush keeps that colour
  // afterwards. A clear brush is left alone, so only the outline is drawn.
  if (FBrush->Style() != bsClear) FBrush->SetColor(Colors[0]);
  const TPoint p[3] = {ProjectPoint(P[0].X, P[0].Y, P[0].Z), ProjectPoint(P[1].X, P[1].Y, P[1].Z),
                       ProjectPoint(P[2].X, P[2].Y, P[2].Z)};
  DrawPolygon(p, 2);
}

void TPDFCanvas::EllipsePath(double cx, double cy, double rx, double ry) {
  // Four cubic curves, one per quarter. A control point 0.552 of the radius away from the end of
  // its quarter makes the curve follow the ellipse closely: 55.2 for a radius of 100. The path is
  // only built here, and the caller writes the painting operator.
  const double kx = 0.552 * rx, ky = 0.552 * ry;
  // In panel coordinates (y down); Point flips.
  const double pts[4][6] = {{cx + rx, cy - ky, cx + kx, cy - ry, cx, cy - ry},
                            {cx - kx, cy - ry, cx - rx, cy - ky, cx - rx, cy},
                            {cx - rx, cy + ky, cx - kx, cy + ry, cx, cy + ry},
                            {cx + kx, cy + ry, cx + rx, cy + ky, cx + rx, cy}};
  Point(cx + rx, cy);
  Line(" m");
  for (const auto& p : pts) {
    Point(p[0], p[1]);
    FContent += ' ';
    Point(p[2], p[3]);
    FContent += ' ';
    Point(p[4], p[5]);
    Line(" c");
  }
}

void TPDFCanvas::DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) {
  const bool clearBrush = FBrush->Style() == bsClear, clearPen = FPen->Style() == psClear;
  if (clearBrush && clearPen) return;
  CloseStroke();
  // Only the two corners of the box are projected, so the ellipse stays upright on the page
  // whatever the view.
  const TPoint a = ProjectPoint(X0, Y0, Z), b = ProjectPoint(X1, Y1, Z);
  if (!clearBrush) BrushOperator();
  if (!clearPen) PenOperators();
  EllipsePath((a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, (b.X - a.X) / 2.0, (b.Y - a.Y) / 2.0);
  Line(clearBrush ? "S" : clearPen ? "f" : "B");
}

void TPDFCanvas::ArcPath(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4, bool Pie) {
  const bool clearBrush = FBrush->Style() == bsClear, clearPen = FPen->Style() == psClear;
  if ((clearBrush || !Pie) && clearPen) return;
  CloseStroke();
  if (!clearPen) PenOperators();
  if (Pie && !clearBrush) BrushOperator();
  const double cx = (X1 + X2) / 2.0, cyPanel = (Y1 + Y2) / 2.0, rx = (X2 - X1) / 2.0, ry = (Y2 - Y1) / 2.0;
  // Panel y is subtracted from the centre's, so angles grow counter-clockwise as on the page. The
  // start is brought into 0 up to a full turn and the end above 0 up to and including it, so an
  // arc starting and ending on the right-hand axis is a whole ellipse and not an empty one.
  double start = std::atan2(cyPanel - Y3, X3 - cx);
  if (start < 0) start += 2 * M_PI;
  double end = std::atan2(cyPanel - Y4, X4 - cx);
  if (end <= 0) end += 2 * M_PI;
  // A pie begins at its centre; the line to the first arc point is one radius, and closing the
  // path at the end draws the other. A plain arc has neither and is only stroked.
  if (Pie) {
    Point(cx, cyPanel);
    Line(" m");
  }
  // From here on y runs up the page, so the points are written with Num; Point would flip them a
  // second time.
  const double cy = FPageHeight - cyPanel;
  const double sweep = end - start, sigma = end >= start ? 1 : -1;
  // The arc is cut into equal pieces of at most a quarter turn, since one cubic curve follows a
  // longer arc poorly. A full turn gives 4, and the small tolerance keeps rounding from making it
  // 5.
  int n = 1;
  while (std::fabs(sweep) / n > M_PI / 2 + 1e-12) ++n;
  const double step = sweep / n, half = step / 2, theta = std::fabs(half);
  const double c = std::cos(theta), s = std::sin(theta);
  // The control points of one piece on the unit circle, centred on the x axis. For a quarter turn
  // c and s are 0.7071 and the second point is about (1.098, -0.317). An arc without sweep has s =
  // 0 and must not be divided by it.
  const double p1y = s == 0 ? 0 : sigma * (1 - c) * (c - 3) / (3 * s);
  const double ux[4] = {c, (4 - c) / 3, (4 - c) / 3, c}, uy[4] = {-sigma * s, p1y, -p1y, sigma * s};
  for (int k = 0; k < n; ++k) {
    // The piece is turned to its middle angle, then stretched by the radii and moved to the
    // centre. Of four pieces starting at angle 0, the first has its middle at 45 degrees.
    const double phi = start + half + k * step, cp = std::cos(phi), sp = std::sin(phi);
    auto put = [&](int i) {
      Num(cx + rx * (ux[i] * cp - uy[i] * sp));
      FContent += ' ';
      Num(cy + ry * (ux[i] * sp + uy[i] * cp));
    };
    if (k == 0) {
      put(0);
      Line(Pie ? " l" : " m");
    }
    put(1);
    FContent += ' ';
    put(2);
    FContent += ' ';
    put(3);
    Line(" c");
  }
  if (!Pie)
    Line("S");
  else if (clearBrush)
    Line("s");
  else
    Line(clearPen ? "h f" : "h B");
}

void TPDFCanvas::DrawArc(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  ArcPath(X0, Y0, X1, Y1, X2, Y2, X3, Y3, false);
}

void TPDFCanvas::DrawPie(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  ArcPath(X0, Y0, X1, Y1, X2, Y2, X3, Y3, true);
}

void TDocumentCanvas::DrawDonutSlice(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle,
                                double EndAngle, double DonutPercent) {
  // The outline the screen canvas fills, as one polygon.
  const double ix = XRadius * DonutPercent * 0.01, iy = YRadius * DonutPercent * 0.01;
  // One step for every 2 degrees begun, and at least two: a slice of 45 degrees takes 23 steps, so
  // 24 points on the outer arc.
  const int steps = std::max(2, int(std::ceil(std::fabs(EndAngle - StartAngle) / (2 * M_PI / 180))));
  std::vector<TPoint> pts;
  auto at = [&](double rx, double ry, double a) {
    return TPoint(XCenter + int(Round(rx * std::cos(a))), YCenter - int(Round(ry * std::sin(a))));
  };
  for (int i = 0; i <= steps; ++i) pts.push_back(at(XRadius, YRadius, StartAngle + (EndAngle - StartAngle) * i / steps));
  // The inner arc runs backwards, so that the outline goes round the slice without crossing
  // itself. Without a hole its points would all be the centre, so one is enough and the slice is a
  // pie.
  for (int i = steps; i >= 0; --i) {
    pts.push_back(at(ix, iy, StartAngle + (EndAngle - StartAngle) * i / steps));
    if (ix == 0 && iy == 0) break;
  }
  DrawPolygon(pts.data(), int(pts.size()) - 1);
}

void TDocumentCanvas::FillGradient(const TRect& ARect, TColor StartColor, TColor EndColor,
                                   TGradientDirection Direction, int Balance) {
  // Bands of solid colour, at most one per pixel and 256 in all.
  const TRect R = NormalizedRect(ARect);
  const int W = R.Width(), H = R.Height();
  if (W <= 0 || H <= 0) return;
  const double b = std::clamp(Balance, 1, 99) / 100.0;
  // Balance is the percentage of the way at which the colours are mixed half and half. With 25, f
  // = 0.25 gives 0.5 and f = 0.625 gives 0.75. The clamp to 1..99 keeps both divisors above zero.
  auto t = [&](double f) { return f < b ? f / b * 0.5 : 0.5 + (f - b) / (1 - b) * 0.5; };
  switch (Direction) {
    case gdFromCenter:
    case gdRadial: {
      // Rings from the edge inwards, the end colour outside.
      const int n = std::max(1, std::min(std::max(W, H) / 2, 128));
      // Each ring is a full shape painted over the one before, so the order from the outside in
      // matters. As f stays below 1, the innermost shape still has an area.
      for (int i = 0; i < n; ++i) {
        const double f = double(i) / n, dx = W / 2.0 * f, dy = H / 2.0 * f;
        const TColor c = MixColor(EndColor, StartColor, t(f));
        // The first radial step is a rectangle, so that the corners outside the ovals are covered
        // as well.
        if (Direction == gdRadial && i > 0)
          FillOval(R.Left + dx, R.Top + dy, R.Right - dx, R.Bottom - dy, c);
        else
          FillBand(R.Left + dx, R.Top + dy, R.Right - dx, R.Bottom - dy, c);
      }
      break;
    }
    case gdTopBottom:
    case gdBottomTop:
    case gdFromBottomLeft: {
      const int n = std::min(H, 256);
      for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 gives the first and last bands the exact end colours. A single band
        // takes f = 0, as n - 1 would be zero.
        const double f = n > 1 ? double(i) / (n - 1) : 0;
        const TColor c = Direction == gdTopBottom ? MixColor(StartColor, EndColor, t(f))
                                                  : MixColor(EndColor, StartColor, t(f));
        // Band edges are fractions of a pixel: a height of 1000 in 256 bands gives 3.90625 each. A
        // band's lower edge comes from the same formula as the next one's upper edge, so they meet
        // without a gap.
        FillBand(R.Left, R.Top + double(H) * i / n, R.Right, R.Top + double(H) * (i + 1) / n, c);
      }
      break;
    }
    // Directions not named above are drawn in upright bands, and only gdLeftRight has the start
    // colour on the left.
    default: {
      const int n = std::min(W, 256);
      for (int i = 0; i < n; ++i) {
        const double f = n > 1 ? double(i) / (n - 1) : 0;
        const TColor c = Direction == gdLeftRight ? MixColor(StartColor, EndColor, t(f))
                                                  : MixColor(EndColor, StartColor, t(f));
        FillBand(R.Left + double(W) * i / n, R.Top, R.Left + double(W) * (i + 1) / n, R.Bottom, c);
      }
      break;
    }
  }
}

// Takes fractional panel coordinates, which WriteRect cannot, and leaves the chart's brush and pen
// untouched.
void TPDFCanvas::FillBand(double L, double T, double R, double B, TColor C) {
  CloseStroke();
  FillColor(C);
  Num(L);
  FContent += ' ';
  Num(FPageHeight - B);
  FContent += ' ';
  Num(R - L);
  FContent += ' ';
  Num(B - T);
  Line(" re f");
}

void TPDFCanvas::FillOval(double L, double T, double R, double B, TColor C) {
  CloseStroke();
  FillColor(C);
  EllipsePath((L + R) / 2, (T + B) / 2, (R - L) / 2, (B - T) / 2);
  Line("f");
}

// ---- Clipping: every "q" has its "Q" ----

void TPDFCanvas::ClipToRect(const TRect& R) {
  // The waiting segments belong under the old clip, and "q" and "Q" may not stand inside a path.
  CloseStroke();
  // A new clip replaces the last one rather than nesting inside it.
  if (FClipped) Line("Q");
  FClipped = true;
  Line("q");
  // The "Q" above may have brought back an older pen and fill, so both are forgotten and written
  // afresh when next needed.
  FLastPen.clear();
  FLastFill.clear();
  AppendFixed(FContent, R.Left, 2);
  FContent += ' ';
  AppendFixed(FContent, FPageHeight - R.Bottom, 2);
  FContent += ' ';
  AppendFixed(FContent, R.Right - R.Left, 2);
  FContent += ' ';
  AppendFixed(FContent, R.Bottom - R.Top, 2);
  // "W" makes the rectangle the clip and "n" ends the path without painting it.
  Line(" re W n");
}

void TPDFCanvas::RemoveClipping() {
  if (!FClipped) return;
  // The waiting stroke must be painted before "Q", or it would appear without the clip.
  CloseStroke();
  Line("Q");
  FClipped = false;
  // The state returns to before the "q".
  FLastPen.clear();
  FLastFill.clear();
}

// ---- Text ----

int TPDFCanvas::FontIndex() {
  // A font is identified by its escaped name and its bold and italic marks; "Courier New" in bold
  // becomes Courier#20New,Bold. Size and colour play no part, as each text sets its own, so one
  // entry serves all sizes.
  QByteArray name = FFont->Name().toLatin1();
  QByteArray base;
  for (char ch : name) {
    // Name tokens end at blanks and delimiters: those are written as #hh.
    if (ch <= ' ' || ch == '#' || ch == '/' || ch == '(' || ch == ')' || ch == '<' || ch == '>' || ch == '[' ||
        ch == ']' || ch == '{' || ch == '}' || ch == '%' || (unsigned char)ch > 126)
      base += '#' + QByteArray::number((unsigned char)ch, 16).toUpper().rightJustified(2, '0');
    else
      base += ch;
  }
  if (FFont->Style() & fsBold) base += ",Bold";
  if (FFont->Style() & fsItalic) base += ",Italic";
  for (int i = 0; i < FFonts.size(); ++i)
    if (FFonts[i].BaseName == base) return i;
  TPDFFontEntry e;
  e.BaseName = base;
  e.ResourceName = "F" + QByteArray::number(FFonts.size() + 1);
  e.Font = FFont->ToQFont();
  // At 1000 pixels the measured widths are already in thousandths of the font size, the unit of a
  // PDF width table.
  e.Font.setPixelSize(1000);
  FFonts.append(e);
  return int(FFonts.size()) - 1;
}

QByteArray TPDFCanvas::Encode(const QString& Text, int Index) {
  // A reference is needed: codes lent below must stay in the font's entry, where later texts reuse
  // them and WriteFontObjects declares them.
  TPDFFontEntry& e = FFonts[Index];
  QByteArray codes;
  for (QChar q : Text) {
    const char16_t u = q.unicode();
    // A character with no code borrows the next spare one, the first getting code 1, and keeps it
    // for the whole document. Once all 37 are lent, further new characters are written as a
    // question mark.
    int code = WindowsCodeOf(u);
    if (!code) {
      auto f = e.Extra.constFind(u);
      if (f != e.Extra.cend())
        code = f.value();
      else if (e.Extra.size() < int(Spares().size()))
        code = e.Extra[u] = Spares()[e.Extra.size()];
      else
        code = '?';
    }
    codes += char(code);
  }
  return codes;
}

void TPDFCanvas::TextPass(double X, double Y, const QByteArray& Codes, int Index, double Size, int Angle,
                          int Spacing, double Ascent, double Width) {
  const double a = Angle * 0.01745329, c = std::cos(a), s = std::sin(a);
  FillColor(FFont->Color());
  Line("BT");
  // Character spacing outlasts a text object, so it is written each time, zero included.
  FContent += QByteArray::number(Spacing) + " Tc /" + FFonts[Index].ResourceName + ' ';
  AppendFixed(FContent, Size, 3);
  Line(" Tf");
  const double py = FPageHeight - Y;
  // Steps back from the anchor by Width along the text and by Ascent at right angles to it, to
  // reach the start of the baseline. At angle 0 that is (X - Width, py - Ascent); at 90 degrees it
  // is (X + Ascent, py - Width).
  const double tx = X - (Width * c - Ascent * s), ty = py - (Width * s + Ascent * c);
  for (double v : {c, s, -s, c}) {
    AppendFixed(FContent, v, 3);
    FContent += ' ';
  }
  Num(tx);
  FContent += ' ';
  Num(ty);
  Line(" Tm");
  FContent += '(';
  AppendEscapedString(FContent, Codes);
  Line(") Tj");
  Line("ET");
}

TDocumentCanvas::TTextPlace TDocumentCanvas::PlaceText(const QString& Text, const QFont& Font1000) {
  TTextPlace r;
  const QFont qf = FFont->ToQFont();
  // A font given in points is converted at 96 pixels to the inch: 9 points are 12 pixels.
  r.Size = qf.pixelSize() > 0 ? qf.pixelSize() : qf.pointSizeF() * 96 / 72;
  // Under zoom the size is rounded to whole points first and is at least one: 10 points at a zoom
  // of 1.26 give 13 points, or 17.33 pixels.
  if (F3D && FZoomText && FZoomFactor != 1)
    r.Size = std::max(1.0, std::round(FFont->Size() * FZoomFactor)) * 96 / 72;
  // Widths from the em-sized face, so that alignment matches what the document declares.
  const QFontMetricsF em(Font1000);
  double w = em.horizontalAdvance(Text) / 1000 * r.Size;
  // The spacing is counted once per character, the last included, as the "Tc" operator applies it.
  if (CurrentFont()) w += CurrentFont()->InterCharSize() * Text.size();
  // Width becomes the distance to step back from the anchor, not the text's full width. TA_CENTER
  // contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the combined values are
  // compared whole and tested first.
  const int align = GetTextAlignment();
  if ((align & TA_CENTER) == TA_CENTER)
    r.Width = w / 2;
  else if (align & TA_RIGHT)
    r.Width = w;
  // The distance from the anchor down to the baseline: the ascent for text hanging from its top,
  // zero on the baseline, and negative for text standing on its bottom edge.
  r.Ascent = em.ascent() / 1000 * r.Size;
  if ((align & TA_BASELINE) == TA_BASELINE)
    r.Ascent = 0;
  else if (align & TA_BOTTOM)
    r.Ascent = -em.descent() / 1000 * r.Size;
  return r;
}

void TDocumentCanvas::TextPasses(const TPoint& P, const std::function<void(double X, double Y)>& Pass) {
  TJovFont* f = CurrentFont();
  double tx = P.X, ty = P.Y;
  // The shadow is drawn first so that the text covers it. A negative offset moves the text instead
  // of the shadow: with -3 across, the shadow stays at P and the text goes 3 to the right. The
  // text is moved even when the shadow's colour is clNone and no shadow is drawn.
  if (f && f->HasShadow() && (f->Shadow()->HorizSize() != 0 || f->Shadow()->VertSize() != 0)) {
    const int hs = f->Shadow()->HorizSize(), vs = f->Shadow()->VertSize();
    double sx = P.X, sy = P.Y;
    if (hs >= 0)
      sx += hs;
    else
      tx -= hs;
    if (vs >= 0)
      sy += vs;
    else
      ty -= vs;
    if (f->Shadow()->Color() != clNone) {
      const TColor old = FFont->Color();
      // The pass takes its colour from the font, so the shadow's colour is lent to it and then put
      // back.
      FFont->SetColor(f->Shadow()->Color());
      Pass(sx, sy);
      FFont->SetColor(old);
    }
  }
  Pass(tx, ty);
}

void TPDFCanvas::OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) {
  if (!FFont || Text.isEmpty()) return;
  CloseStroke();
  const int index = FontIndex();
  const QByteArray codes = Encode(Text, index);
  const TTextPlace t = PlaceText(Text, FFonts[index].Font);
  const int spacing = CurrentFont() ? CurrentFont()->InterCharSize() : 0;
  // Only the anchor is projected; the text itself stays flat on the page. The codes and the
  // placement are worked out once and serve both the shadow and the text.
  TextPasses(ProjectPoint(X, Y, Z), [&](double PX, double PY) {
    TextPass(PX, PY, codes, index, t.Size, Angle, spacing, t.Ascent, t.Width);
  });
}

// ---- The document ----

void TPDFCanvas::BeginObject(QByteArray& To) {
  // Numbers are handed out in writing order and To is overwritten, so one buffer serves many
  // objects, but each must be ended before the next begins.
  ++FObjectCount;
  To = QByteArray::number(FObjectCount) + " 0 obj\r\n";
}

void TPDFCanvas::EndObject(QByteArray& Object) {
  FOutput->append(Object);
  // Where one object ends the next one starts. With the offset SetupWindow stores after the
  // header, entry i is the start of object i + 1, and the last entry is where the cross-reference
  // table begins.
  FOffsets.append(int(FOutput->size()));
}

TRect TPDFCanvas::SetupWindow(TCanvas* Canvas, TView3DOptions* Options, TColor BackColor, bool Is3D,
                              const TRect& Bounds) {
  const TRect r = TJovCanvas3D::SetupWindow(Canvas, Options, BackColor, Is3D, Bounds);
  // Everything left from an earlier frame is dropped, so the canvas can produce a new document.
  // Fonts and object numbers start again together, since the font entries hold object numbers.
  FClipped = false;
  FStrokeOpen = false;
  FLastPen.clear();
  FLastFill.clear();
  FPageWidth = Bounds.Right - Bounds.Left;
  FPageHeight = Bounds.Bottom - Bounds.Top;
  FObjectCount = 0;
  FOffsets.clear();
  FFonts.clear();
  FContent.clear();
  FContent.reserve(1 << 17);
  FOutput->clear();
  FOutput->append("%PDF-1.4\r\n");
  // The header is 10 bytes long, so object 1 starts at offset 10.
  FOffsets.append(int(FOutput->size()));
  QByteArray o;
  // This has to be object 1, because the trailer names it as the document information by that
  // number.
  BeginObject(o);
  o += "<<\r\n/Creator (Plotvane Qen v6.0)\r\n/Producer (Plotvane Qen v6.0)\r\n/CreationDate (D:" +
       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
       ")\r\n/ModDate ()\r\n/Keywords ()\r\n/Title (TChart Export)\r\n>>\r\nendobj\r\n";
  EndObject(o);
  return r;
}

void TPDFCanvas::WriteFontObjects() {
  for (TPDFFontEntry& e : FFonts) {
    const QFontMetricsF fm(e.Font);
    auto sc = [](double v) { return QByteArray::number(qint64(std::nearbyint(v))); };
    // Lent codes begin at 1, so the width table must then start there: 255 widths instead of 224.
    const int first = e.Extra.isEmpty() ? 32 : 1, last = 255;
    QByteArray o;
    BeginObject(o);
    e.ObjectNumber = FObjectCount;
    // Each font takes three objects in a row: the font, its descriptor and its widths. The first
    // refers to the others as n + 1 and n + 2 before they exist, so their order must not change.
    const int n = FObjectCount;
    o += "<< /Type /Font\r\n/Subtype /TrueType\r\n/BaseFont /" + e.BaseName + "\r\n/FirstChar " +
         QByteArray::number(first) + "\r\n/LastChar " + QByteArray::number(last) + "\r\n/FontDescriptor " +
         QByteArray::number(n + 1) + " 0 R\r\n/Widths " + QByteArray::number(n + 2) + " 0 R\r\n";
    if (e.Extra.isEmpty()) {
      o += "/Encoding /WinAnsiEncoding\r\n";
    } else {
      // The characters the code page lacks, by their Unicode glyph names.
      o += "/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [";
      QList<int> codes = e.Extra.values();
      // The hash gives the codes in no fixed order, so they are sorted. A Greek capital omega lent
      // code 1 is declared as "1 /uni03A9".
      std::sort(codes.begin(), codes.end());
      for (int code : codes) {
        o += ' ' + QByteArray::number(code) + " /uni" +
             QByteArray::number(int(UnicodeOfCode(e, code)), 16).toUpper().rightJustified(4, '0');
      }
      o += " ] >>\r\n";
    }
    o += ">>\r\nendobj\r\n";
    EndObject(o);
    BeginObject(o);
    // Qt gives the descent as a positive distance and PDF wants it below zero, so it is negated
    // wherever it is written.
    const double asc = fm.ascent(), desc = fm.descent();
    o += "<< /Type /FontDescriptor\r\n/FontName /" + e.BaseName + "\r\n/Flags 32\r\n/FontBBox [0 " + sc(-desc) + ' ' +
         sc(fm.maxWidth()) + ' ' + sc(asc) + "]\r\n/CapHeight " + sc(fm.capHeight()) + "\r\n/Ascent " + sc(asc) +
         "\r\n/Descent " + sc(-desc) + "\r\n/Leading " + sc(fm.leading()) + "\r\n/MaxWidth " + sc(fm.maxWidth()) +
         "\r\n/AvgWidth " + sc(fm.averageCharWidth()) + "\r\n/StemV 80\r\n/ItalicAngle " +
         QByteArray(e.Font.italic() ? "-12" : "0") + "\r\n>>\r\nendobj\r\n";
    EndObject(o);
    BeginObject(o);
    o += "[\r\n";
    for (int code = first; code <= last; ++code) {
      const char16_t u = UnicodeOfCode(e, code);
      o += sc(u ? Advance1000(e.Font, fm, u) : 0) + ' ';
      if (code % 15 == 14) o += "\r\n";
    }
    o += "\r\n]\r\nendobj\r\n";
    EndObject(o);
  }
}

void TPDFCanvas::ShowBuffer(TCanvas*, TCanvas* Next, const TRect&) {
  // The last stroke must be painted and the clip's "q" matched before the content is taken as
  // finished.
  CloseStroke();
  if (FClipped) RemoveClipping();
  QByteArray o;
  // The content is object 2 and its length object 3. Both numbers are written out as text here and
  // in the page object, so nothing may be begun between the information object and these two.
  BeginObject(o);
  const QByteArray data = FCompressed ? Deflated(FContent) : FContent;
  o += FCompressed ? "<< /Length 3 0 R /Filter /FlateDecode >>\r\nstream\r\n" : "<< /Length 3 0 R >>\r\nstream\r\n";
  o += data;
  o += FCompressed ? "\r\nendstream\r\nendobj\r\n" : "endstream\r\nendobj\r\n";
  EndObject(o);
  BeginObject(o);
  o += QByteArray::number(data.size()) + "\r\nendobj\r\n";
  EndObject(o);
  WriteFontObjects();
  // Numbers are worked out ahead because the objects refer to each other in both directions. With
  // two fonts, 9 objects exist and these are 10 to 14; the blocks below must be written in this
  // same order.
  const int outlines = FObjectCount + 1, pages = outlines + 1, resources = pages + 1, page = resources + 1,
            catalog = page + 1;
  BeginObject(o);
  o += "<< /Type /Outlines\r\n/Count 0\r\n>>\r\nendobj\r\n";
  EndObject(o);
  BeginObject(o);
  o += "<< /Type /Pages\r\n/Kids [" + QByteArray::number(page) + " 0 R]\r\n/Count 1\r\n>>\r\nendobj\r\n";
  EndObject(o);
  BeginObject(o);
  o += "<< /ProcSet [/PDF /Text /ImageC]\r\n/Font << \r\n";
  for (const TPDFFontEntry& e : FFonts)
    o += "/" + e.ResourceName + ' ' + QByteArray::number(e.ObjectNumber) + " 0 R \r\n";
  o += ">>\r\n>>\r\nendobj\r\n";
  EndObject(o);
  BeginObject(o);
  // One chart pixel is one PDF unit, so the content needs no scaling.
  o += "<< /Type /Page\r\n/Parent " + QByteArray::number(pages) + " 0 R\r\n/MediaBox [ 0 0 " +
       QByteArray::number(FPageWidth) + ' ' + QByteArray::number(FPageHeight) +
       "]\r\n/Contents 2 0 R\r\n/Resources " + QByteArray::number(resources) + " 0 R\r\n>>\r\nendobj\r\n";
  EndObject(o);
  BeginObject(o);
  o += "<< /Type /Catalog\r\n/Pages " + QByteArray::number(pages) + " 0 R\r\n/Outlines " +
       QByteArray::number(outlines) + " 0 R\r\n>>\r\nendobj\r\n";
  EndObject(o);
  // Entry 0, the head of the free list, is counted too: 14 objects give 15 entries.
  const int n = FObjectCount + 1;
  QByteArray x = "xref\r\n0 " + QByteArray::number(n) + "\r\n0000000000 65535 f\r\n";
  // Readers find an entry by its position, so each must be exactly 20 bytes: ten digits, a blank,
  // five digits, a blank, a letter and the line end.
  for (int i = 0; i < n - 1; ++i) x += Offset10(FOffsets[i]) + " 00000 n\r\n";
  x += "trailer\r\n<< /Size " + QByteArray::number(n) + "\r\n/Root " + QByteArray::number(catalog) +
       " 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n" + Offset10(FOffsets[n - 1]) + "\r\n%%EOF\r\n";
  FOutput->append(x);
  AttachCanvas(Next);
}

// ---- The export format ----

void DrawPanelOnCanvas(TCustomJovPanel* Panel, TCanvas3D* Canvas, int Width, int Height) {
  // Texts are measured on a canvas of their own, whether or not the panel has a window.
  QImage reference(1, 1, QImage::Format_RGB32);
  TCanvas ref;
  ref.SetTarget(&reference);
  const bool oldRepaint = Panel->AutoRepaint();
  Panel->SetAutoRepaint(false);
  // The panel's own canvas is kept alive here while the export canvas takes its place.
  std::unique_ptr<TCanvas3D> own(Panel->TakeCanvas());
  Panel->SetCanvas(Canvas);
  // Puts things back on every way out, an exception included. The export canvas is taken out first
  // because it belongs to the caller. Being declared after own, this is destroyed before it, while
  // the canvas is still there to return.
  struct TRestore {
    TCustomJovPanel* P;
    std::unique_ptr<TCanvas3D>& Own;
    bool Repaint;
    ~TRestore() {
      P->TakeCanvas();
      P->SetCanvas(Own.release());
      P->SetAutoRepaint(Repaint);
    }
  } restore{Panel, own, oldRepaint};
  Panel->DrawToCanvas(&ref, Rect(0, 0, Width, Height));
}

QByteArray TPDFExportFormat::RenderPDF(bool Compressed) {
  CheckSize();
  QByteArray doc;
  auto* canvas = new TPDFCanvas(&doc);
  // Owns the canvas throughout; DrawPanelOnCanvas only lends it to the panel. The canvas writes
  // into doc through a pointer, so doc is declared first and outlives it.
  std::unique_ptr<TPDFCanvas> keep(canvas);
  canvas->SetCompressed(Compressed);
  DrawPanelOnCanvas(FPanel, canvas, FWidth, FHeight);
  return doc;
}

QString TPDFExportFormat::Description() { return MsgExportAsPdf; }

QString TPDFExportFormat::FileFilter() { return MsgPdfFilter; }

// Latin-1 turns each byte into the character of the same number, so the string holds the document
// byte for byte.
void TPDFExportFormat::DoCopyToClipboard() { Clipboard()->SetAsText(QString::fromLatin1(RenderPDF())); }

void TPDFExportFormat::SaveToStream(TStream* Stream) {
  const QByteArray doc = RenderPDF(true);
  Stream->WriteBuffer(doc.constData(), doc.size());
}

void InitializeJovPDFCanvas() {
  // Calls are counted, so repeated initialisation adds the format once, and it stays until the
  // matching last finalize.
  if (InitCount++ == 0) AddExportFormat(&TPDFExportFormat::staticMetaObject);
}

void FinalizeJovPDFCanvas() {
  if (InitCount == 0 || --InitCount > 0) return;
  RemoveExportFormat(&TPDFExportFormat::staticMetaObject);
}
