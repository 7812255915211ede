// Metafiles: the record writers (EMF and placeable WMF through libuemf), the paint device
// and paint engine that turn QPainter calls into records and a QPicture at once, the
// metafile picture class, its canvas, and the picture-format registration.
//
// Drawing state is tracked in Qt's terms and handed to the writers as GDI objects only
// when a primitive needs it, so a run of primitives with one pen selects it once.
// Coordinates are device pixels at 96 per inch; rectangles and ellipses follow GDI's
// exclusive right and bottom edges.
#include "Metafile.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "SysUtils.h"

extern "C" {
#include <uemf.h>
#include <uwmf.h>
}

namespace MetafileRecords {

// A GDI box: right and bottom exclusive.
struct MfBox {
  // A QRect's right() and bottom() are the last pixels inside, so turning one into a box adds 1:
  // ten pixels from 0 have right() 9 and Right 10. The width is then simply Right minus Left.
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Also the key for SendPen, which compares a new description with the last one sent; the defaulted
// comparison takes in new fields by itself.
struct MfPen {
  // Values of the pen style field.
  enum { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5, UserStyle = 7, Alternate = 8 };
  int Style = Solid;
  int Width = 1;
  QRgb Color = qRgb(0, 0, 0);
  int Cap = 0;                   // end-cap bits of the style field
  int Join = 0;                  // join bits of the style field
  std::vector<uint32_t> Dashes;  // device pixels, for UserStyle
  bool operator==(const MfPen&) const = default;
};

// Equality leaves PatternImage out and goes by PatternKey, which spares comparing pixels. It is
// written by hand, so a new field that affects the brush must be added to it, or SendBrush will
// take two different brushes for the same one.
struct MfBrush {
  enum Kind { Solid, Null, Hatched, Pattern };
  Kind Style = Solid;
  QRgb Color = qRgb(255, 255, 255);
  int Hatch = 0;
  QImage PatternImage;
  qint64 PatternKey = 0;
  bool operator==(const MfBrush& O) const {
    return Style == O.Style && Color == O.Color && Hatch == O.Hatch && PatternKey == O.PatternKey;
  }
};

struct MfFont {
  QString Face;
  int Height = -11;  // negative: character height in pixels
  int Weight = 400;
  uint8_t Italic = 0, Underline = 0, StrikeOut = 0;
  int Escapement = 0;  // tenths of a degree, counter-clockwise
  int Quality = 0;
  bool operator==(const MfFont&) const = default;
};

// One stream of device-space calls, written as records of one format.
class MfWriter {
 public:
  virtual ~MfWriter();
  virtual void SelectPen(const MfPen& P) = 0;
  virtual void SelectBrush(const MfBrush& B) = 0;
  virtual void SelectFont(const MfFont& F) = 0;
  virtual void SetTextColor(QRgb C) = 0;
  virtual void SetBkColor(QRgb C) = 0;
  virtual void SetBkMode(bool Opaque) = 0;
  virtual void SetRop2(int Rop) = 0;
  virtual void SetPolyFillMode(bool Winding) = 0;
  virtual void SetClip(const QRegion* Clip) = 0;  // nullptr: no clip
  virtual void Polyline(const QPolygon& P) = 0;
  virtual void Polygon(const QPolygon& P) = 0;
  virtual void PolyPolygon(const QList<QPolygon>& Polys) = 0;
  virtual void Rectangle(const MfBox& B) = 0;
  virtual void Ellipse(const MfBox& B) = 0;
  virtual void Pixel(const QPoint& P, QRgb C) = 0;
  // At the baseline start; Dx: advance of every UTF-16 unit.
  virtual void Text(const QPoint& P, const QString& S, const std::vector<int>& Dx, const QRect& Bounds) = 0;
  // Alpha is dropped on the way to the 24-bit DIB, so the engine passes an image already flattened
  // by OpaqueImage.
  virtual void Image(const MfBox& Dest, const QImage& Img) = 0;
  // The whole file: header, records, end record.
  virtual QByteArray Finish(const QSize& Size, const QSize& MMSize) = 0;
};

// Enhanced metafile records.
class EmfWriter : public MfWriter {
 public:
  EmfWriter();
  ~EmfWriter() override;
  void SelectPen(const MfPen& P) override;
  void SelectBrush(const MfBrush& B) override;
  void SelectFont(const MfFont& F) override;
  void SetTextColor(QRgb C) override;
  void SetBkColor(QRgb C) override;
  void SetBkMode(bool Opaque) override;
  void SetRop2(int Rop) override;
  void SetPolyFillMode(bool Winding) override;
  void SetClip(const QRegion* Clip) override;
  void Polyline(const QPolygon& P) override;
  void Polygon(const QPolygon& P) override;
  void PolyPolygon(const QList<QPolygon>& Polys) override;
  void Rectangle(const MfBox& B) override;
  void Ellipse(const MfBox& B) override;
  void Pixel(const QPoint& P, QRgb C) override;
  void Text(const QPoint& P, const QString& S, const std::vector<int>& Dx, const QRect& Bounds) override;
  void Image(const MfBox& Dest, const QImage& Img) override;
  QByteArray Finish(const QSize& Size, const QSize& MMSize) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> D;
};

// Windows metafile records behind a placeable header.
class WmfWriter : public MfWriter {
 public:
  WmfWriter();
  ~WmfWriter() override;
  void SelectPen(const MfPen& P) override;
  void SelectBrush(const MfBrush& B) override;
  void SelectFont(const MfFont& F) override;
  void SetTextColor(QRgb C) override;
  void SetBkColor(QRgb C) override;
  void SetBkMode(bool Opaque) override;
  void SetRop2(int Rop) override;
  void SetPolyFillMode(bool Winding) override;
  void SetClip(const QRegion* Clip) override;
  void Polyline(const QPolygon& P) override;
  void Polygon(const QPolygon& P) override;
  void PolyPolygon(const QList<QPolygon>& Polys) override;
  void Rectangle(const MfBox& B) override;
  void Ellipse(const MfBox& B) override;
  void Pixel(const QPoint& P, QRgb C) override;
  void Text(const QPoint& P, const QString& S, const std::vector<int>& Dx, const QRect& Bounds) override;
  void Image(const MfBox& Dest, const QImage& Img) override;
  QByteArray Finish(const QSize& Size, const QSize& MMSize) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> D;
};

}  // namespace MetafileRecords

// ---------------------------------------------------------------------------------------
// Record writers

namespace MetafileRecords {

namespace {

U_COLORREF ColorRef(QRgb C) { return colorref3_set(qRed(C), qGreen(C), qBlue(C)); }

// Keeps Qt's inclusive edges, which is what the bounds field of EMF records holds: a 10 by 5
// rectangle at the origin gives right 9 and bottom 4. Boxes to be drawn go through BoxL instead.
U_RECTL RectL(const QRect& R) {
  U_RECTL Result;
  Result.left = R.left();
  Result.top = R.top();
  Result.right = R.right();
  Result.bottom = R.bottom();
  return Result;
}

// A GDI box (exclusive right and bottom) as the records store it.
U_RECTL BoxL(const MfBox& B) {
  U_RECTL Result;
  Result.left = B.Left;
  Result.top = B.Top;
  Result.right = B.Right;
  Result.bottom = B.Bottom;
  return Result;
}

// WMF coordinates are 16 bits wide. Pinning to the limits keeps a far point on its own side: 40000
// becomes 32767, where a plain cast would give -25536.
int16_t Clamp16(int V) {
  return static_cast<int16_t>(
      std::clamp(V, int(std::numeric_limits<int16_t>::min()), int(std::numeric_limits<int16_t>::max())));
}

U_POINT16 Point16(int X, int Y) {
  U_POINT16 P;
  P.x = Clamp16(X);
  P.y = Clamp16(Y);
  return P;
}

U_RECT16 Box16(const MfBox& B) {
  U_RECT16 R;
  R.left = Clamp16(B.Left);
  R.top = Clamp16(B.Top);
  R.right = Clamp16(B.Right);
  R.bottom = Clamp16(B.Bottom);
  return R;
}

QRect BoundsOf(const QPolygon& P) { return P.boundingRect(); }

// Bottom-up rows padded to 4 bytes, 24 bits per pixel (BGR), as a DIB holds them.
QByteArray DibBits(const QImage& Image) {
  const QImage Img = Image.convertToFormat(QImage::Format_RGB888);
  const int W = Img.width(), H = Img.height();
  // Five pixels take 15 bytes and are padded to 16; four take 12 and need no padding.
  const int Stride = ((W * 3) + 3) & ~3;
  QByteArray Bits(Stride * H, '\0');
  for (int Y = 0; Y < H; ++Y) {
    const uchar* Src = Img.constScanLine(H - 1 - Y);
    uchar* Dst = reinterpret_cast<uchar*>(Bits.data()) + Y * Stride;
    for (int X = 0; X < W; ++X) {
      Dst[X * 3] = Src[X * 3 + 2];
      Dst[X * 3 + 1] = Src[X * 3 + 1];
      Dst[X * 3 + 2] = Src[X * 3];
    }
  }
  return Bits;
}

// The header of a 24-bit DIB (no colour table); freed by the caller.
U_BITMAPINFO* DibInfo(const QImage& Image, int SizeImage) {
  // The positive height marks the rows as bottom-up, matching DibBits. 3780 pixels per metre is 96
  // per inch, rounded.
  const U_BITMAPINFOHEADER Header =
      bitmapinfoheader_set(Image.width(), Image.height(), 1, 24, U_BI_RGB, SizeImage, 3780, 3780, 0, 0);
  return bitmapinfo_set(Header, nullptr);
}

// MaxChars below 0 takes the whole string. The zero at the end comes on top of the limit, so a
// limit of 31 can yield 32 units.
std::vector<uint16_t> Utf16(const QString& S, int MaxChars = -1) {
  std::vector<uint16_t> Result;
  const int N = MaxChars < 0 ? int(S.size()) : std::min(int(S.size()), MaxChars);
  Result.reserve(N + 1);
  for (int I = 0; I < N; ++I) Result.push_back(S.at(I).unicode());
  Result.push_back(0);
  return Result;
}

}  // namespace

MfWriter::~MfWriter() = default;

// ---------------------------------------------------------------------------------------
// EMF

struct EmfWriter::Impl {
  QByteArray Body;
  uint32_t Records = 0;
  EMFHANDLES* Handles = nullptr;
  // Handles of the objects now selected; 0 means none was created yet, so Select has nothing to
  // delete.
  uint32_t Pen = 0, Brush = 0, Font = 0;

  // Takes over a record allocated by libuemf: its bytes are copied by the size it states and the
  // record is freed, so callers must not use it again. A null record is neither stored nor
  // counted.
  void Append(char* Rec) {
    if (!Rec) return;
    const auto* E = reinterpret_cast<const U_EMR*>(Rec);
    Body.append(Rec, int(E->nSize));
    ++Records;
    std::free(Rec);
  }

  // Selects a new object into its slot and deletes the object it replaces.
  void Select(uint32_t& Slot, uint32_t NewHandle) {
    // The new object is selected first, because a GDI object should not be deleted while it is
    // selected. Slot is set last, as the delete call still needs the old handle through its
    // address.
    Append(selectobject_set(NewHandle, Handles));
    if (Slot) Append(deleteobject_set(&Slot, Handles));
    Slot = NewHandle;
  }
};

// The opening modes must agree with the starting FSent values of the engine, which sends a mode
// only when it differs from them. Baseline alignment is not changed later, since Text passes the
// start of the baseline.
EmfWriter::EmfWriter() : D(std::make_unique<Impl>()) {
  emf_htable_create(128, 128, &D->Handles);
  D->Append(U_EMRSETBKMODE_set(U_TRANSPARENT));
  D->Append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT | U_TA_NOUPDATECP));
  D->Append(U_EMRSETPOLYFILLMODE_set(U_ALTERNATE));
}

EmfWriter::~EmfWriter() {
  if (D->Handles) emf_htable_free(&D->Handles);
}

// Picks between two pen records: thin standard styles and the null pen fit the simple one, while
// wide, custom-dashed and alternate pens need the extended one with its cap, join and dash fields.
// A solid pen of width 1 goes the first way, one of width 3 the second.
void EmfWriter::SelectPen(const MfPen& P) {
  uint32_t H = 0;
  const bool Cosmetic = P.Width <= 1 && P.Style != MfPen::UserStyle && P.Style != MfPen::Alternate;
  if (Cosmetic || P.Style == MfPen::Null) {
    U_POINT W;
    W.x = P.Style == MfPen::Null ? 0 : 1;
    W.y = 0;
    D->Append(createpen_set(&H, D->Handles, logpen_set(uint32_t(P.Style), W, ColorRef(P.Color))));
  } else {
    uint32_t Style;
    uint32_t Width = uint32_t(std::max(1, P.Width));
    if (P.Style == MfPen::Alternate) {
      Style = U_PS_COSMETIC | U_PS_ALTERNATE;
      Width = 1;
    } else {
      Style = U_PS_GEOMETRIC | uint32_t(P.Style) | uint32_t(P.Cap) | uint32_t(P.Join);
    }
    std::vector<U_STYLEENTRY> Dashes(P.Dashes.begin(), P.Dashes.end());
    const bool User = P.Style == MfPen::UserStyle && !Dashes.empty();
    PU_EXTLOGPEN Elp = extlogpen_set(Style, Width, U_BS_SOLID, ColorRef(P.Color), 0,
                                     User ? uint32_t(Dashes.size()) : 0, User ? Dashes.data() : nullptr);
    D->Append(extcreatepen_set(&H, D->Handles, nullptr, 0, nullptr, Elp));
    std::free(Elp);
  }
  D->Select(D->Pen, H);
}

void EmfWriter::SelectBrush(const MfBrush& B) {
  uint32_t H = 0;
  // A pattern whose image is null falls through to the other branch and ends there as a null
  // brush, since it is neither solid nor hatched.
  if (B.Style == MfBrush::Pattern && !B.PatternImage.isNull()) {
    const QByteArray Bits = DibBits(B.PatternImage);
    U_BITMAPINFO* Bmi = DibInfo(B.PatternImage, int(Bits.size()));
    D->Append(createdibpatternbrushpt_set(&H, D->Handles, U_DIB_RGB_COLORS, Bmi, uint32_t(Bits.size()),
                                          Bits.constData()));
    std::free(Bmi);
  } else {
    const uint32_t Style = B.Style == MfBrush::Solid     ? U_BS_SOLID
                           : B.Style == MfBrush::Hatched ? U_BS_HATCHED
                                                         : U_BS_NULL;
    D->Append(createbrushindirect_set(&H, D->Handles, logbrush_set(Style, ColorRef(B.Color), B.Hatch)));
  }
  D->Select(D->Brush, H);
}

void EmfWriter::SelectFont(const MfFont& F) {
  // The face field of the font record holds 32 units, the last one for the zero.
  std::vector<uint16_t> Face = Utf16(F.Face, 31);
  // Width 0 leaves the character width to the font. Escapement is given twice because in the
  // compatible graphics mode used by Text the characters turn together with the line.
  const U_LOGFONT Lf = logfont_set(F.Height, 0, F.Escapement, F.Escapement, F.Weight, F.Italic, F.Underline,
                                   F.StrikeOut, U_DEFAULT_CHARSET, U_OUT_DEFAULT_PRECIS,
                                   U_CLIP_DEFAULT_PRECIS, F.Quality, U_DEFAULT_PITCH, Face.data());
  uint32_t H = 0;
  D->Append(extcreatefontindirectw_set(&H, D->Handles, reinterpret_cast<const char*>(&Lf), nullptr));
  D->Select(D->Font, H);
}

void EmfWriter::SetTextColor(QRgb C) { D->Append(U_EMRSETTEXTCOLOR_set(ColorRef(C))); }
void EmfWriter::SetBkColor(QRgb C) { D->Append(U_EMRSETBKCOLOR_set(ColorRef(C))); }
void EmfWriter::SetBkMode(bool Opaque) { D->Append(U_EMRSETBKMODE_set(Opaque ? U_OPAQUE : U_TRANSPARENT)); }
void EmfWriter::SetRop2(int Rop) { D->Append(U_EMRSETROP2_set(uint32_t(Rop))); }
void EmfWriter::SetPolyFillMode(bool Winding) {
  D->Append(U_EMRSETPOLYFILLMODE_set(Winding ? U_WINDING : U_ALTERNATE));
}

void EmfWriter::SetClip(const QRegion* Clip) {
  if (!Clip) {
    // No region data: the clip goes back to the whole device.
    U_EMREXTSELECTCLIPRGN Rec{};
    Rec.emr.iType = U_EMR_EXTSELECTCLIPRGN;
    // The size leaves out the region field that the struct declares, because a reset carries no
    // region data.
    Rec.emr.nSize = sizeof(U_EMREXTSELECTCLIPRGN) - sizeof(Rec.RgnData);
    Rec.cbRgnData = 0;
    Rec.iMode = U_RGN_COPY;
    // Rec lives on the stack and Append would free it, so the bytes and the record count are
    // handled here by hand.
    D->Body.append(reinterpret_cast<const char*>(&Rec), int(Rec.emr.nSize));
    ++D->Records;
    return;
  }
  std::vector<U_RECTL> Rects;
  for (const QRect& R : *Clip) Rects.push_back(BoxL({R.left(), R.top(), R.right() + 1, R.bottom() + 1}));
  const QRect B = Clip->boundingRect();
  // An empty region shuts out all drawing. One empty rectangle says so, whereas a reset record
  // would open the whole device.
  if (Rects.empty()) Rects.push_back(BoxL({0, 0, 0, 0}));
  const U_RGNDATAHEADER Rdh =
      rgndataheader_set(uint32_t(Rects.size()), BoxL({B.left(), B.top(), B.right() + 1, B.bottom() + 1}));
  PU_RGNDATA Rgn = rgndata_set(Rdh, Rects.data());
  D->Append(U_EMREXTSELECTCLIPRGN_set(U_RGN_COPY, Rgn));
  std::free(Rgn);
}

void EmfWriter::Polyline(const QPolygon& P) {
  std::vector<U_POINTL> Pts(P.size());
  for (int I = 0; I < P.size(); ++I) Pts[I] = point32_set(P[I].x(), P[I].y());
  D->Append(U_EMRPOLYLINE_set(RectL(BoundsOf(P)), uint32_t(Pts.size()), Pts.data()));
}

void EmfWriter::Polygon(const QPolygon& P) {
  std::vector<U_POINTL> Pts(P.size());
  for (int I = 0; I < P.size(); ++I) Pts[I] = point32_set(P[I].x(), P[I].y());
  D->Append(U_EMRPOLYGON_set(RectL(BoundsOf(P)), uint32_t(Pts.size()), Pts.data()));
}

void EmfWriter::PolyPolygon(const QList<QPolygon>& Polys) {
  // All points go into one flat list and Counts tells where each polygon ends: a closed triangle
  // of 4 points and a closed box of 5 give the counts 4 and 5 and 9 points.
  std::vector<uint32_t> Counts;
  std::vector<U_POINTL> Pts;
  QRect B;
  for (const QPolygon& P : Polys) {
    Counts.push_back(uint32_t(P.size()));
    for (const QPoint& Q : P) Pts.push_back(point32_set(Q.x(), Q.y()));
    B |= BoundsOf(P);
  }
  D->Append(U_EMRPOLYPOLYGON_set(RectL(B), uint32_t(Counts.size()), Counts.data(), uint32_t(Pts.size()),
                                 Pts.data()));
}

void EmfWriter::Rectangle(const MfBox& B) { D->Append(U_EMRRECTANGLE_set(BoxL(B))); }
void EmfWriter::Ellipse(const MfBox& B) { D->Append(U_EMRELLIPSE_set(BoxL(B))); }

void EmfWriter::Pixel(const QPoint& P, QRgb C) {
  D->Append(U_EMRSETPIXELV_set(point32_set(P.x(), P.y()), ColorRef(C)));
}

void EmfWriter::Text(const QPoint& P, const QString& S, const std::vector<int>& Dx, const QRect& Bounds) {
  if (S.isEmpty()) return;
  std::vector<uint16_t> Chars = Utf16(S);
  std::vector<uint32_t> Spacing(S.size());
  // Advances are unsigned in the record, so a negative one becomes 0, as does one missing from a
  // short Dx.
  for (int I = 0; I < int(S.size()); ++I) Spacing[I] = I < int(Dx.size()) ? uint32_t(std::max(0, Dx[I])) : 0;
  char* Txt = emrtext_set(point32_set(P.x(), P.y()), uint32_t(S.size()), 2, Chars.data(), 0, U_RCL_DEF,
                          Spacing.data());
  // Scale factors of the compatible graphics mode: 0.01 mm per device pixel at 96 per inch.
  D->Append(U_EMREXTTEXTOUTW_set(RectL(Bounds), U_GM_COMPATIBLE, 2540.0f / 96, 2540.0f / 96,
                                 reinterpret_cast<PU_EMRTEXT>(Txt)));
  std::free(Txt);
}

void EmfWriter::Image(const MfBox& Dest, const QImage& Img) {
  if (Img.isNull()) return;
  const QByteArray Bits = DibBits(Img);
  U_BITMAPINFO* Bmi = DibInfo(Img, int(Bits.size()));
  // The bounds are inclusive while the destination is given by its size: a box from 10 to 30 has
  // bounds ending at 29 and a width of 20.
  const QRect B(QPoint(Dest.Left, Dest.Top), QPoint(Dest.Right - 1, Dest.Bottom - 1));
  D->Append(U_EMRSTRETCHDIBITS_set(
      RectL(B), point32_set(Dest.Left, Dest.Top), point32_set(Dest.Right - Dest.Left, Dest.Bottom - Dest.Top),
      point32_set(0, 0), point32_set(Img.width(), Img.height()), U_DIB_RGB_COLORS, U_SRCCOPY, Bmi,
      uint32_t(Bits.size()), const_cast<char*>(Bits.constData())));
  std::free(Bmi);
}

QByteArray EmfWriter::Finish(const QSize& Size, const QSize& MMSize) {
  // The end record: no palette, then its own size repeated.
  const uint32_t Eof[5] = {U_EMR_EOF, 20, 0, 16, 20};
  QByteArray Body = D->Body;
  for (uint32_t V : Eof) {
    char B[4];
    qToLittleEndian(V, B);
    Body.append(B, 4);
  }

  const int W = std::max(1, Size.width()), H = std::max(1, Size.height());
  const QRect Bounds(0, 0, W, H);
  U_RECTL Frame;
  Frame.left = 0;
  Frame.top = 0;
  Frame.right = MMSize.width();
  Frame.bottom = MMSize.height();
  // A reference device of exactly 96 pixels per inch, so that sizes convert without loss.
  char* Head = U_EMRHEADER_set(RectL(Bounds), Frame, nullptr, 0, nullptr, sizel_set(9600, 9600),
                               sizel_set(254, 254), 0);
  auto* Hd = reinterpret_cast<U_EMRHEADER*>(Head);
  // Replaces the millimetres passed above: 9600 pixels over 2540 mm, which is 100 inches, make
  // exactly 96 per inch. The micrometres on the next line state the same length.
  Hd->szlMillimeters = sizel_set(2540, 2540);
  Hd->szlMicrometers = sizel_set(2540000, 2540000);
  QByteArray Result(Head, int(Hd->emr.nSize));
  std::free(Head);
  Result.append(Body);
  // The header is patched last, when the total is known, and through a fresh pointer, because
  // appending may have moved the data.
  auto* Out = reinterpret_cast<U_EMRHEADER*>(Result.data());
  Out->nBytes = uint32_t(Result.size());
  // The header and the end record were not counted by Append.
  Out->nRecords = D->Records + 2;
  // One more than the highest handle used, as handle 0 stands for the metafile itself; the field
  // has 16 bits.
  Out->nHandles = uint16_t(std::min<uint32_t>(D->Handles ? D->Handles->peak + 1 : 1, 0xFFFF));
  return Result;
}

// ---------------------------------------------------------------------------------------
// WMF

struct WmfWriter::Impl {
  QByteArray Body;
  uint32_t MaxRecordWords = 0;
  WMFHANDLES* Handles = nullptr;
  uint32_t Pen = 0, Brush = 0, Font = 0;
  // What a clip change must bring back after restoring the saved device state.
  MfPen CurPen;
  MfBrush CurBrush;
  MfFont CurFont;
  // Tell whether each slot was ever filled, so that Reapply selects no handle 0.
  bool HavePen = false, HaveBrush = false, HaveFont = false;
  QRgb TextColor = qRgb(0, 0, 0), BkColor = qRgb(255, 255, 255);
  bool BkOpaque = false, Winding = false;
  int Rop = U_R2_COPYPEN;
  // True while a saved device state is open in the stream; SetClip closes it before saving again,
  // so there is at most one.
  bool ClipSaved = false;

  void Append(char* Rec) {
    if (!Rec) return;
    const auto* M = reinterpret_cast<const U_METARECORD*>(Rec);
    // WMF counts a record in 16-bit words and keeps that size in two halves; 7 words make 14 bytes
    // to copy.
    const uint32_t Words = uint32_t(M->Size16_4[0]) | (uint32_t(M->Size16_4[1]) << 16);
    Body.append(Rec, int(Words * 2));
    MaxRecordWords = std::max(MaxRecordWords, Words);
    std::free(Rec);
  }

  void Select(uint32_t& Slot, uint32_t NewHandle) {
    Append(wselectobject_set(NewHandle, Handles));
    if (Slot) Append(wdeleteobject_set(&Slot, Handles));
    Slot = NewHandle;
  }

  void CreatePen(const MfPen& P) {
    uint16_t Style = uint16_t(P.Style);
    // These two styles have no WMF counterpart, so dots stand in for both.
    if (P.Style == MfPen::UserStyle || P.Style == MfPen::Alternate) Style = U_PS_DOT;
    // Cap and join matter only on lines wider than a pixel.
    if (P.Width > 1) Style |= uint16_t(P.Cap | P.Join);
    uint32_t H = 0;
    Append(wcreatepenindirect_set(
        &H, Handles, U_PEN_set(Style, uint16_t(std::clamp(P.Width, 0, 0x7FFF)), ColorRef(P.Color))));
    Select(Pen, H);
  }

  void CreateBrush(const MfBrush& B) {
    uint32_t H = 0;
    if (B.Style == MfBrush::Pattern && !B.PatternImage.isNull()) {
      const QByteArray Bits = DibBits(B.PatternImage);
      U_BITMAPINFO* Bmi = DibInfo(B.PatternImage, int(Bits.size()));
      Append(wcreatedibpatternbrush_srcdib_set(&H, Handles, U_DIB_RGB_COLORS, Bmi, uint32_t(Bits.size()),
                                               Bits.constData()));
      std::free(Bmi);
    } else {
      const uint16_t Style = B.Style == MfBrush::Solid     ? U_BS_SOLID
                             : B.Style == MfBrush::Hatched ? U_BS_HATCHED
                                                           : U_BS_NULL;
      Append(wcreatebrushindirect_set(&H, Handles,
                                      U_WLOGBRUSH_set(Style, ColorRef(B.Color), uint16_t(B.Hatch))));
    }
    Select(Brush, H);
  }

  void CreateFont(const MfFont& F) {
    // The face is single-byte here and cut to 31 bytes, leaving one for the zero.
    QByteArray Face = F.Face.toLatin1().left(31);
    U_FONT* Uf =
        U_FONT_set(Clamp16(F.Height), 0, Clamp16(F.Escapement), Clamp16(F.Escapement), Clamp16(F.Weight),
                   F.Italic, F.Underline, F.StrikeOut, U_DEFAULT_CHARSET, U_OUT_DEFAULT_PRECIS,
                   U_CLIP_DEFAULT_PRECIS, uint8_t(F.Quality), U_DEFAULT_PITCH, Face.data());
    uint32_t H = 0;
    Append(wcreatefontindirect_set(&H, Handles, Uf));
    std::free(Uf);
    Select(Font, H);
  }

  // Restoring the saved state also restored the objects and modes of that moment.
  void Reapply() {
    // The objects still exist in the handle table, since a restore changes the selection and not
    // the objects; selecting them again by handle is enough.
    if (HavePen) Append(wselectobject_set(Pen, Handles));
    if (HaveBrush) Append(wselectobject_set(Brush, Handles));
    if (HaveFont) Append(wselectobject_set(Font, Handles));
    Append(U_WMRSETTEXTCOLOR_set(ColorRef(TextColor)));
    Append(U_WMRSETBKCOLOR_set(ColorRef(BkColor)));
    Append(U_WMRSETBKMODE_set(BkOpaque ? U_OPAQUE : U_TRANSPARENT));
    Append(U_WMRSETROP2_set(uint16_t(Rop)));
    Append(U_WMRSETPOLYFILLMODE_set(Winding ? U_WINDING : U_ALTERNATE));
  }
};

// Opens with the same modes as EmfWriter, because the engine keeps one set of sent values for both
// writers.
WmfWriter::WmfWriter() : D(std::make_unique<Impl>()) {
  wmf_htable_create(128, 128, &D->Handles);
  D->Append(U_WMRSETBKMODE_set(U_TRANSPARENT));
  D->Append(U_WMRSETTEXTALIGN_set(U_TA_BASELINE | U_TA_LEFT | U_TA_NOUPDATECP));
  D->Append(U_WMRSETPOLYFILLMODE_set(U_ALTERNATE));
}

WmfWriter::~WmfWriter() {
  if (D->Handles) wmf_htable_free(&D->Handles);
}

void WmfWriter::SelectPen(const MfPen& P) {
  D->CurPen = P;
  D->HavePen = true;
  D->CreatePen(P);
}

void WmfWriter::SelectBrush(const MfBrush& B) {
  D->CurBrush = B;
  D->HaveBrush = true;
  D->CreateBrush(B);
}

void WmfWriter::SelectFont(const MfFont& F) {
  D->CurFont = F;
  D->HaveFont = true;
  D->CreateFont(F);
}

void WmfWriter::SetTextColor(QRgb C) {
  // Remembered besides being written, because a later clip change restores the saved state and
  // Reapply must then bring the current colour back. The modes below work the same way.
  D->TextColor = C;
  D->Append(U_WMRSETTEXTCOLOR_set(ColorRef(C)));
}

void WmfWriter::SetBkColor(QRgb C) {
  D->BkColor = C;
  D->Append(U_WMRSETBKCOLOR_set(ColorRef(C)));
}

void WmfWriter::SetBkMode(bool Opaque) {
  D->BkOpaque = Opaque;
  D->Append(U_WMRSETBKMODE_set(Opaque ? U_OPAQUE : U_TRANSPARENT));
}

void WmfWriter::SetRop2(int Rop) {
  D->Rop = Rop;
  D->Append(U_WMRSETROP2_set(uint16_t(Rop)));
}

void WmfWriter::SetPolyFillMode(bool Winding) {
  D->Winding = Winding;
  D->Append(U_WMRSETPOLYFILLMODE_set(Winding ? U_WINDING : U_ALTERNATE));
}

// WMF has no region selection without region objects: a saved state is restored to drop
// the old clip, and the new one is the bounding box less its holes.
void WmfWriter::SetClip(const QRegion* Clip) {
  // The state was saved while no clip was set, so restoring it drops the clip. Reapply runs before
  // the next save, so that the newly saved state starts out with the current objects and modes.
  if (D->ClipSaved) {
    D->Append(U_WMRRESTOREDC_set(-1));
    D->ClipSaved = false;
    D->Reapply();
  }
  if (!Clip) return;
  D->Append(U_WMRSAVEDC_set());
  D->ClipSaved = true;
  const QRect B = Clip->boundingRect();
  if (B.isEmpty()) {
    // An empty clip hides everything: intersecting with an empty box leaves no area.
    D->Append(U_WMRINTERSECTCLIPRECT_set(Box16({0, 0, 0, 0})));
    return;
  }
  D->Append(U_WMRINTERSECTCLIPRECT_set(Box16({B.left(), B.top(), B.right() + 1, B.bottom() + 1})));
  // Whatever lies in the bounding box but outside the region is cut out piece by piece. For two
  // 10-pixel squares side by side with a 5-pixel gap, the box is 25 wide and one strip 5 wide is
  // excluded.
  for (const QRect& R : QRegion(B) - *Clip)
    D->Append(U_WMREXCLUDECLIPRECT_set(Box16({R.left(), R.top(), R.right() + 1, R.bottom() + 1})));
}

void WmfWriter::Polyline(const QPolygon& P) {
  std::vector<U_POINT16> Pts(P.size());
  for (int I = 0; I < P.size(); ++I) Pts[I] = Point16(P[I].x(), P[I].y());
  D->Append(U_WMRPOLYLINE_set(uint16_t(std::min<size_t>(Pts.size(), 0xFFFF)), Pts.data()));
}

void WmfWriter::Polygon(const QPolygon& P) {
  std::vector<U_POINT16> Pts(P.size());
  for (int I = 0; I < P.size(); ++I) Pts[I] = Point16(P[I].x(), P[I].y());
  D->Append(U_WMRPOLYGON_set(uint16_t(std::min<size_t>(Pts.size(), 0xFFFF)), Pts.data()));
}

void WmfWriter::PolyPolygon(const QList<QPolygon>& Polys) {
  std::vector<uint16_t> Counts;
  std::vector<U_POINT16> Pts;
  for (const QPolygon& P : Polys) {
    Counts.push_back(uint16_t(std::min<qsizetype>(P.size(), 0xFFFF)));
    // Goes by the stored count, not by P.size(), so that the flat list matches Counts.
    for (int I = 0; I < Counts.back(); ++I) Pts.push_back(Point16(P[I].x(), P[I].y()));
  }
  D->Append(U_WMRPOLYPOLYGON_set(uint16_t(Counts.size()), Counts.data(), Pts.data()));
}

void WmfWriter::Rectangle(const MfBox& B) { D->Append(U_WMRRECTANGLE_set(Box16(B))); }
void WmfWriter::Ellipse(const MfBox& B) { D->Append(U_WMRELLIPSE_set(Box16(B))); }

void WmfWriter::Pixel(const QPoint& P, QRgb C) {
  D->Append(U_WMRSETPIXEL_set(ColorRef(C), Point16(P.x(), P.y())));
}

// The advances and bounds are left unnamed because this record has no place for them; the reader
// spaces the text by its own font.
void WmfWriter::Text(const QPoint& P, const QString& S, const std::vector<int>&, const QRect&) {
  if (S.isEmpty()) return;
  // The 16-bit format holds single-byte text only.
  QByteArray Bytes = S.toLatin1();
  D->Append(U_WMRTEXTOUT_set(Point16(P.x(), P.y()), Bytes.data()));
}

void WmfWriter::Image(const MfBox& Dest, const QImage& Img) {
  if (Img.isNull()) return;
  const QByteArray Bits = DibBits(Img);
  U_BITMAPINFO* Bmi = DibInfo(Img, int(Bits.size()));
  D->Append(U_WMRSTRETCHDIB_set(Point16(Dest.Left, Dest.Top),
                                Point16(Dest.Right - Dest.Left, Dest.Bottom - Dest.Top), Point16(0, 0),
                                Point16(Img.width(), Img.height()), U_DIB_RGB_COLORS, U_SRCCOPY, Bmi,
                                uint32_t(Bits.size()), Bits.constData()));
  std::free(Bmi);
}

QByteArray WmfWriter::Finish(const QSize& Size, const QSize&) {
  // A save still open is closed here, to balance the stream before its end.
  if (D->ClipSaved) {
    D->Append(U_WMRRESTOREDC_set(-1));
    D->ClipSaved = false;
  }
  const int W = std::max(1, Size.width()), H = std::max(1, Size.height());
  // The window is known only now (a metafile may take the size of its drawing).
  QByteArray Body;
  // Works like Append but fills the local body, as these records must stand before and after the
  // drawing. It also keeps the largest record size up to date, which is read only when the header
  // is put together.
  auto Add = [&Body, this](char* Rec) {
    const auto* M = reinterpret_cast<const U_METARECORD*>(Rec);
    const uint32_t Words = uint32_t(M->Size16_4[0]) | (uint32_t(M->Size16_4[1]) << 16);
    Body.append(Rec, int(Words * 2));
    D->MaxRecordWords = std::max(D->MaxRecordWords, Words);
    std::free(Rec);
  };
  // The window goes ahead of the drawing records, so that it is in force when they are played.
  Add(U_WMRSETWINDOWORG_set(Point16(0, 0)));
  Add(U_WMRSETWINDOWEXT_set(Point16(W, H)));
  Body.append(D->Body);
  Add(U_WMREOF_set());
  QByteArray Result;
  auto Put16 = [&Result](uint16_t V) {
    char B[2];
    qToLittleEndian(V, B);
    Result.append(B, 2);
  };
  auto Put32 = [&Result](uint32_t V) {
    char B[4];
    qToLittleEndian(V, B);
    Result.append(B, 4);
  };
  // Placeable header: key, handle, bounding box in logical units, units per inch, checksum.
  Put32(0x9AC6CDD7u);
  Put16(0);
  Put16(0);
  Put16(0);
  Put16(uint16_t(Clamp16(W)));
  Put16(uint16_t(Clamp16(H)));
  Put16(96);
  Put32(0);
  uint16_t Sum = 0;
  // XOR over the ten words written so far. The sum is the eleventh word and brings the placeable
  // header to 22 bytes, so all fields before it must already be in Result.
  for (int I = 0; I < 10; ++I) Sum ^= qFromLittleEndian<uint16_t>(Result.constData() + I * 2);
  Put16(Sum);
  // Metafile header: 9 words, version 3.
  const uint32_t TotalWords = 9 + uint32_t(Body.size() / 2);
  Put16(1);
  Put16(9);
  Put16(0x0300);
  Put32(TotalWords);
  Put16(uint16_t(D->Handles ? D->Handles->peak + 1 : 0));
  // The end record alone has 3 words, so no file states less.
  Put32(std::max<uint32_t>(D->MaxRecordWords, 3));
  Put16(0);
  Result.append(Body);
  return Result;
}

}  // namespace MetafileRecords

// ---------------------------------------------------------------------------------------
// The paint engine: QPainter calls to records

using namespace MetafileRecords;

namespace {

constexpr int MetafileDpi = 96;
// Drawing area of a metafile with no size set; its size comes from what was drawn.
constexpr int UnboundedExtent = 32767;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. Moving a drawing by whole
// pixels therefore does not change how it rounds.
int RoundInt(double V) { return int(std::floor(V + 0.5)); }

// Windows names for the families the platform maps them to, so that readers elsewhere
// find the fonts the chart asked for.
QString WindowsFace(const QString& Family) {
  static const QHash<QString, QString> Names = {
      {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
      {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")},
      {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")},
  };
  return Names.value(Family, Family);
}

// The pen is the source here and the picture the destination. Modes outside this list, the normal
// SourceOver among them, are recorded as a plain copy.
int Rop2Of(QPainter::CompositionMode M) {
  switch (M) {
    case QPainter::RasterOp_SourceXorDestination:
      return U_R2_XORPEN;
    case QPainter::RasterOp_NotSourceXorDestination:
      return U_R2_NOTXORPEN;
    case QPainter::RasterOp_NotSource:
      return U_R2_NOTCOPYPEN;
    case QPainter::RasterOp_SourceAndDestination:
      return U_R2_MASKPEN;
    case QPainter::RasterOp_SourceOrDestination:
      return U_R2_MERGEPEN;
    case QPainter::RasterOp_NotDestination:
      return U_R2_NOT;
    case QPainter::RasterOp_ClearDestination:
      return U_R2_BLACK;
    case QPainter::RasterOp_SetDestination:
      return U_R2_WHITE;
    case QPainter::RasterOp_NotSourceAndNotDestination:
      return U_R2_NOTMERGEPEN;
    case QPainter::RasterOp_NotSourceOrNotDestination:
      return U_R2_NOTMASKPEN;
    case QPainter::RasterOp_SourceAndNotDestination:
      return U_R2_MASKPENNOT;
    case QPainter::RasterOp_NotSourceAndDestination:
      return U_R2_MASKNOTPEN;
    case QPainter::RasterOp_NotSourceOrDestination:
      return U_R2_MERGENOTPEN;
    case QPainter::RasterOp_SourceOrNotDestination:
      return U_R2_MERGEPENNOT;
    default:
      return U_R2_COPYPEN;
  }
}

// An 8x8 two-colour pattern that is one of the six hatches, as the canvas builds them
// for hatch brushes: recorded as a hatch brush so that readers draw it natively.
std::optional<int> HatchOf(const QImage& Img, QRgb& Fore) {
  if (Img.width() != 8 || Img.height() != 8) return std::nullopt;
  const QImage I = Img.convertToFormat(QImage::Format_ARGB32);
  bool Set[8][8];
  std::optional<QRgb> Ink;
  for (int Y = 0; Y < 8; ++Y)
    for (int X = 0; X < 8; ++X) {
      const QRgb P = I.pixel(X, Y);
      // A pixel that is not fully transparent counts as ink, and all ink must have one colour; a
      // second colour makes the image an ordinary pattern.
      Set[Y][X] = qAlpha(P) != 0;
      if (!Set[Y][X]) continue;
      if (Ink && *Ink != P) return std::nullopt;
      Ink = P;
    }
  if (!Ink) return std::nullopt;
  // Compares all 64 pixels in both senses: ink where the hatch has a line and none elsewhere.
  auto Matches = [&](auto Pred) {
    for (int Y = 0; Y < 8; ++Y)
      for (int X = 0; X < 8; ++X)
        if (Set[Y][X] != Pred(X, Y)) return false;
    return true;
  };
  // May be set even when no hatch is found below; BrushDesc reads it only together with a result.
  Fore = *Ink;
  // K is the shift of the line within the cell. Only the kind of hatch is returned, so a line in
  // row 3 and one in row 7 both give the horizontal hatch.
  for (int K = 0; K < 8; ++K) {
    if (Matches([K](int, int Y) { return Y == K; })) return U_HS_HORIZONTAL;
    if (Matches([K](int X, int) { return X == K; })) return U_HS_VERTICAL;
    // X - Y is constant, modulo 8, along a line falling to the right, X + Y along one rising to
    // the right. Adding 8 keeps the remainder from going negative: X 0 and Y 7 give 1.
    if (Matches([K](int X, int Y) { return (X - Y + 8) % 8 == K; })) return U_HS_FDIAGONAL;
    if (Matches([K](int X, int Y) { return (X + Y) % 8 == K; })) return U_HS_BDIAGONAL;
  }
  for (int R = 0; R < 8; ++R)
    for (int C = 0; C < 8; ++C)
      if (Matches([R, C](int X, int Y) { return X == C || Y == R; })) return U_HS_CROSS;
  for (int A = 0; A < 8; ++A)
    for (int B = 0; B < 8; ++B)
      if (Matches([A, B](int X, int Y) { return (X - Y + 8) % 8 == A || (X + Y) % 8 == B; }))
        return U_HS_DIAGCROSS;
  return std::nullopt;
}

// An image as a DIB holds it: partly transparent pixels over white.
QImage OpaqueImage(const QImage& Img) {
  if (!Img.hasAlphaChannel()) return Img;
  QImage Out(Img.size(), QImage::Format_RGB32);
  Out.fill(Qt::white);
  QPainter P(&Out);
  P.drawImage(0, 0, Img);
  return Out;
}

}  // namespace

struct TMetafileRecorder::Impl {
  QSize Size;  // empty: unbounded
  int Dpi = MetafileDpi;
  bool WriteRecords = true;
  // Union in device pixels of what was drawn, the source of the size when none was set.
  QRect Drawn;
  QSize FinalSize;
  QByteArray Emf, Wmf;
  std::shared_ptr<QPicture> Picture;
  // Paints into Picture from construction to Finish. It is declared after Picture, so it is
  // destroyed before the recorder lets go of what it paints on.
  QPainter PicPainter;
  EmfWriter EmfOut;
  WmfWriter WmfOut;
  std::unique_ptr<TMetafileEngine> Engine;
  bool Finished = false;
};

// Receives what a QPainter does on the recorder and passes it on twice. updateState keeps the
// state in the F fields and gives it straight to PicPainter; a draw call goes to PicPainter with
// its untransformed coordinates, then is mapped by FT, rounded to pixels and sent to both writers.
// The Sync and Send methods compare the state with the FSent fields and write only what changed,
// so they must run before the primitive that depends on them.
class TMetafileEngine : public QPaintEngine {
 public:
  // Claiming all features stops QPainter from emulating transforms or gradients itself, so calls
  // arrive as they were made.
  explicit TMetafileEngine(TMetafileRecorder::Impl* R) : QPaintEngine(AllFeatures), FRec(R) {}

  bool begin(QPaintDevice* Device) override {
    FDevice = Device;
    // Every painter starts from the painter defaults; what was sent stays sent.
    FPen = QPen();
    FBrush = QBrush();
    FBgBrush = QBrush(Qt::white);
    FBgMode = Qt::TransparentMode;
    FT = QTransform();
    FComp = QPainter::CompositionMode_SourceOver;
    FClipOn = false;
    FClip = QRegion();
    // Matched by the restore in end, so that one painter's state does not leak into the next one's
    // part of the picture.
    FRec->PicPainter.save();
    FRec->PicPainter.resetTransform();
    FRec->PicPainter.setClipping(false);
    FRec->PicPainter.setPen(FPen);
    FRec->PicPainter.setBrush(FBrush);
    FRec->PicPainter.setBackgroundMode(FBgMode);
    FRec->PicPainter.setCompositionMode(FComp);
    return true;
  }

  bool end() override {
    FRec->PicPainter.restore();
    return true;
  }

  Type type() const override { return User; }

  void updateState(const QPaintEngineState& S) override {
    const DirtyFlags F = S.state();
    QPainter& Pic = FRec->PicPainter;
    // Comes first, because the clip further down is mapped through FT.
    if (F & DirtyTransform) {
      FT = S.transform();
      Pic.setTransform(FT);
    }
    if (F & DirtyPen) {
      FPen = S.pen();
      Pic.setPen(FPen);
    }
    if (F & DirtyBrush) {
      FBrush = S.brush();
      Pic.setBrush(FBrush);
    }
    // Brush origin, render hints and opacity go to the picture alone; the records hold none of
    // them.
    if (F & DirtyBrushOrigin) Pic.setBrushOrigin(S.brushOrigin());
    if (F & DirtyBackground) {
      FBgBrush = S.backgroundBrush();
      Pic.setBackground(FBgBrush);
    }
    if (F & DirtyBackgroundMode) {
      FBgMode = S.backgroundMode();
      Pic.setBackgroundMode(FBgMode);
    }
    if (F & DirtyFont) {
      FFont = S.font();
      Pic.setFont(FFont);
    }
    if (F & DirtyHints) Pic.setRenderHints(S.renderHints());
    if (F & DirtyCompositionMode) {
      FComp = S.compositionMode();
      Pic.setCompositionMode(FComp);
    }
    if (F & DirtyOpacity) Pic.setOpacity(S.opacity());
    bool ClipChanged = false;
    if (F & DirtyClipEnabled) {
      FClipOn = S.isClipEnabled();
      ClipChanged = true;
    }
    if (F & (DirtyClipRegion | DirtyClipPath)) {
      // The clip is kept in device pixels from here on, so a later change of transform leaves it
      // where it is.
      QRegion R;
      if (F & DirtyClipRegion)
        R = FT.map(S.clipRegion());
      else
        R = QRegion(FT.map(S.clipPath()).toFillPolygon().toPolygon(), S.clipPath().fillRule());
      switch (S.clipOperation()) {
        case Qt::NoClip:
          FClipOn = false;
          FClip = QRegion();
          break;
        case Qt::ReplaceClip:
          FClipOn = true;
          FClip = R;
          break;
        case Qt::IntersectClip:
          FClip = FClipOn ? (FClip & R) : R;
          FClipOn = true;
          break;
      }
      ClipChanged = true;
    }
    if (ClipChanged) {
      // FClip is already in device pixels, and the painter would map it a second time with the
      // transform still set.
      Pic.resetTransform();
      if (FClipOn)
        Pic.setClipRegion(FClip);
      else
        Pic.setClipping(false);
      Pic.setTransform(FT);
    }
  }

  void drawRects(const QRect* Rects, int Count) override {
    FRec->PicPainter.drawRects(Rects, Count);
    for (int I = 0; I < Count; ++I) Box(QRectF(Rects[I]), false);
  }

  void drawRects(const QRectF* Rects, int Count) override {
    FRec->PicPainter.drawRects(Rects, Count);
    for (int I = 0; I < Count; ++I) Box(Rects[I], false);
  }

  void drawEllipse(const QRect& R) override {
    FRec->PicPainter.drawEllipse(R);
    Box(QRectF(R), true);
  }

  void drawEllipse(const QRectF& R) override {
    FRec->PicPainter.drawEllipse(R);
    Box(R, true);
  }

  void drawLines(const QLine* Lines, int Count) override {
    FRec->PicPainter.drawLines(Lines, Count);
    // Without a visible pen the records get nothing, though the picture has had the call.
    if (!PenVisible()) return;
    SyncCommon();
    SyncPen();
    for (int I = 0; I < Count; ++I) Emit(QPolygon({Map(Lines[I].p1()), Map(Lines[I].p2())}), false);
  }

  void drawLines(const QLineF* Lines, int Count) override {
    FRec->PicPainter.drawLines(Lines, Count);
    if (!PenVisible()) return;
    SyncCommon();
    SyncPen();
    for (int I = 0; I < Count; ++I) Emit(QPolygon({Map(Lines[I].p1()), Map(Lines[I].p2())}), false);
  }

  void drawPolygon(const QPoint* Points, int Count, PolygonDrawMode Mode) override {
    QPolygonF P;
    P.reserve(Count);
    for (int I = 0; I < Count; ++I) P.append(QPointF(Points[I]));
    PicPolygon(P, Mode);
    Poly(P, Mode);
  }

  void drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) override {
    const QPolygonF P(QList<QPointF>(Points, Points + Count));
    PicPolygon(P, Mode);
    Poly(P, Mode);
  }

  void drawPoints(const QPointF* Points, int Count) override {
    FRec->PicPainter.drawPoints(Points, Count);
    if (!PenVisible()) return;
    // No pen is synced, since a pixel record carries its own colour. A point takes exactly one
    // pixel, whatever the pen's width.
    SyncCommon();
    for (int I = 0; I < Count; ++I) {
      const QPoint P = Map(Points[I]);
      Grow(QRect(P, QSize(1, 1)));
      Both([&](MfWriter& W) { W.Pixel(P, FPen.color().rgb()); });
    }
  }

  void drawPoints(const QPoint* Points, int Count) override {
    FRec->PicPainter.drawPoints(Points, Count);
    if (!PenVisible()) return;
    SyncCommon();
    for (int I = 0; I < Count; ++I) {
      const QPoint P = Map(QPointF(Points[I]));
      Grow(QRect(P, QSize(1, 1)));
      Both([&](MfWriter& W) { W.Pixel(P, FPen.color().rgb()); });
    }
  }

  void drawPath(const QPainterPath& Path) override {
    FRec->PicPainter.drawPath(Path);
    PathRecords(Path);
  }

  void drawPixmap(const QRectF& R, const QPixmap& Pm, const QRectF& Sr) override {
    FRec->PicPainter.drawPixmap(R, Pm, Sr);
    ImageRecords(R, Pm.toImage(), Sr);
  }

  void drawImage(const QRectF& R, const QImage& Img, const QRectF& Sr,
                 Qt::ImageConversionFlags Flags) override {
    FRec->PicPainter.drawImage(R, Img, Sr, Flags);
    ImageRecords(R, Img, Sr);
  }

  void drawTiledPixmap(const QRectF& R, const QPixmap& Pm, const QPointF& Offset) override {
    FRec->PicPainter.drawTiledPixmap(R, Pm, Offset);
    // A zero step would keep the loops below from ever ending.
    if (Pm.isNull() || Pm.width() <= 0 || Pm.height() <= 0) return;
    const QImage Img = Pm.toImage();
    const double W = Pm.width(), H = Pm.height();
    // With tiles 8 wide, an offset of 5 and R starting at 20, the first tile lies at 15. Cut to R
    // it covers columns 20 to 22, and moving that piece back by 15 picks the tile's own columns 5
    // to 7.
    for (double Y = R.top() - std::fmod(Offset.y(), H); Y < R.bottom(); Y += H)
      for (double X = R.left() - std::fmod(Offset.x(), W); X < R.right(); X += W) {
        const QRectF Tile = QRectF(X, Y, W, H) & R;
        if (Tile.isEmpty()) continue;
        ImageRecords(Tile, Img, Tile.translated(-X, -Y));
      }
  }

  void drawTextItem(const QPointF& P, const QTextItem& Item) override {
    const QString S = Item.text();
    QPainter& Pic = FRec->PicPainter;
    // The item's font can differ from the painter's, so it is set for this call and the current
    // font is put back after it.
    Pic.setFont(Item.font());
    Pic.drawText(P, S);
    Pic.setFont(FFont);
    if (S.isEmpty()) return;
    const MfFont F = FontDesc(Item.font());
    SyncCommon();
    SendFont(F);
    SendTextColor(FPen.color().rgb());
    // Advances measured on the font at its device size.
    QFont Measure = Item.font();
    // F.Height is negative and already scaled by the transform, so the advances come out in device
    // pixels.
    Measure.setPixelSize(std::max(1, -F.Height));
    const QFontMetricsF Fm(Measure, FDevice);
    const double Extra = Measure.letterSpacingType() == QFont::AbsoluteSpacing ? Measure.letterSpacing() : 0;
    std::vector<int> Dx(S.size());
    double Pos = 0;
    int Done = 0;
    // Rounds the running position, not the single advances, so errors do not add up. Advances of
    // 6.4 reach 6.4, 12.8 and 19.2, rounded to 6, 13 and 19, which gives 6, 7 and 6.
    for (int I = 0; I < int(S.size()); ++I) {
      const bool Pair = S.at(I).isHighSurrogate() && I + 1 < int(S.size());
      Pos += Fm.horizontalAdvance(Pair ? S.mid(I, 2) : QString(S.at(I))) + Extra;
      Dx[I] = RoundInt(Pos) - Done;
      Done += Dx[I];
      // A surrogate pair is one character of two units: the first carries the whole advance, the
      // second 0.
      if (Pair) Dx[++I] = 0;
    }
    const QPoint Org = Map(P);
    const QRect Bounds = FT.mapRect(QRectF(P.x(), P.y() - Fm.ascent(), Pos, Fm.height())).toAlignedRect();
    Grow(Bounds);
    Both([&](MfWriter& W) { W.Text(Org, S, Dx, Bounds); });
  }

 private:
  template <class Fn>
  void Both(Fn F) {
    // In picture-only mode the writers get nothing. Otherwise F runs twice, once per writer, so it
    // must not change state of its own.
    if (!FRec->WriteRecords) return;
    F(FRec->EmfOut);
    F(FRec->WmfOut);
  }

  QPoint Map(const QPointF& P) const {
    const QPointF Q = FT.map(P);
    return QPoint(RoundInt(Q.x()), RoundInt(Q.y()));
  }

  QPolygon MapPoly(const QPolygonF& P) const {
    QPolygon R;
    R.reserve(P.size());
    for (const QPointF& Q : P) R.append(Map(Q));
    return R;
  }

  // One factor for the pen width under uneven scaling: 2 across and 8 down give the square root of
  // 16, which is 4.
  double Scale() const { return std::sqrt(std::abs(FT.determinant())); }

  bool PenVisible() const {
    // Only full transparency hides the pen through its colour. Another alpha counts as visible and
    // is recorded at full strength, since the records have no alpha.
    return FPen.style() != Qt::NoPen && FPen.brush().style() != Qt::NoBrush && FPen.color().alpha() != 0;
  }

  bool BrushVisible() const { return FBrush.style() != Qt::NoBrush && FBrush.color().alpha() != 0; }

  int PenExtent() const { return PenVisible() ? std::max(1, PenDesc().Width) : 0; }

  void Grow(const QRect& R) { FRec->Drawn |= R.normalized(); }

  // A pen wider than a pixel spills half its width beyond the outline.
  void GrowStroked(const QRect& R) {
    // Whole pixels: a width of 5 adds 2 on each side, a width of 1 nothing.
    const int E = PenExtent() / 2;
    Grow(R.adjusted(-E, -E, E, E));
  }

  MfPen PenDesc() const {
    MfPen R;
    // All invisible pens get the same description, so that SendPen sees no change between two of
    // them.
    if (!PenVisible()) {
      R.Style = MfPen::Null;
      R.Width = 0;
      R.Color = 0;
      return R;
    }
    R.Color = FPen.color().rgb();
    // A cosmetic pen keeps its width under any transform; others grow with it. Width 0 is raised
    // to 1 in the next step.
    const double W = FPen.isCosmetic() ? FPen.widthF() : FPen.widthF() * Scale();
    R.Width = std::max(1, RoundInt(W));
    switch (FPen.capStyle()) {
      case Qt::FlatCap:
        R.Cap = U_PS_ENDCAP_FLAT;
        break;
      case Qt::SquareCap:
        R.Cap = U_PS_ENDCAP_SQUARE;
        break;
      default:
        R.Cap = U_PS_ENDCAP_ROUND;
        break;
    }
    switch (FPen.joinStyle()) {
      case Qt::MiterJoin:
      case Qt::SvgMiterJoin:
        R.Join = U_PS_JOIN_MITER;
        break;
      case Qt::BevelJoin:
        R.Join = U_PS_JOIN_BEVEL;
        break;
      default:
        R.Join = U_PS_JOIN_ROUND;
        break;
    }
    switch (FPen.style()) {
      case Qt::DashLine:
        R.Style = MfPen::Dash;
        break;
      case Qt::DotLine:
        R.Style = MfPen::Dot;
        break;
      case Qt::DashDotLine:
        R.Style = MfPen::DashDot;
        break;
      case Qt::DashDotDotLine:
        R.Style = MfPen::DashDotDot;
        break;
      case Qt::CustomDashLine: {
        // Qt gives dash lengths in units of the pen width. Rounding serves the comparison with the
        // fixed patterns only; the lengths stored below come from the exact values.
        const QList<qreal> Pattern = FPen.dashPattern();
        QList<int> Ints;
        for (qreal V : Pattern) Ints.append(RoundInt(V));
        // The device's own cosmetic patterns are kept as such.
        if (R.Width <= 1 && Ints == QList<int>{1, 1}) {
          R.Style = MfPen::Alternate;
        } else if (R.Width <= 1 && Ints == QList<int>{18, 6}) {
          R.Style = MfPen::Dash;
        } else if (R.Width <= 1 && Ints == QList<int>{3, 3}) {
          R.Style = MfPen::Dot;
        } else if (R.Width <= 1 && Ints == QList<int>{9, 6, 3, 6}) {
          R.Style = MfPen::DashDot;
        } else if (R.Width <= 1 && Ints == QList<int>{9, 3, 3, 3, 3, 3}) {
          R.Style = MfPen::DashDotDot;
        } else {
          R.Style = MfPen::UserStyle;
          // Back to device pixels, none shorter than 1: pattern values 3 and 1.5 with a pen 4 wide
          // give 12 and 6.
          for (qreal V : Pattern) R.Dashes.push_back(uint32_t(std::max(1, RoundInt(V * std::max(1.0, W)))));
        }
        break;
      }
      default:
        R.Style = MfPen::Solid;
        break;
    }
    return R;
  }

  MfBrush BrushDesc() const {
    MfBrush R;
    if (!BrushVisible()) {
      R.Style = MfBrush::Null;
      R.Color = 0;
      return R;
    }
    R.Color = FBrush.color().rgb();
    switch (FBrush.style()) {
      case Qt::SolidPattern:
        R.Style = MfBrush::Solid;
        break;
      case Qt::HorPattern:
        R.Style = MfBrush::Hatched;
        R.Hatch = U_HS_HORIZONTAL;
        break;
      case Qt::VerPattern:
        R.Style = MfBrush::Hatched;
        R.Hatch = U_HS_VERTICAL;
        break;
      case Qt::CrossPattern:
        R.Style = MfBrush::Hatched;
        R.Hatch = U_HS_CROSS;
        break;
      case Qt::BDiagPattern:
        R.Style = MfBrush::Hatched;
        R.Hatch = U_HS_BDIAGONAL;
        break;
      case Qt::FDiagPattern:
        R.Style = MfBrush::Hatched;
        R.Hatch = U_HS_FDIAGONAL;
        break;
      case Qt::DiagCrossPattern:
        R.Style = MfBrush::Hatched;
        R.Hatch = U_HS_DIAGCROSS;
        break;
      case Qt::TexturePattern: {
        const QImage Img = FBrush.textureImage();
        QRgb Fore = 0;
        if (const std::optional<int> H = HatchOf(Img, Fore)) {
          R.Style = MfBrush::Hatched;
          R.Hatch = *H;
          R.Color = Fore;
        } else if (!Img.isNull()) {
          R.Style = MfBrush::Pattern;
          R.PatternImage = OpaqueImage(Img);
          // The key of the source texture, not of the flattened copy: for a texture with alpha
          // OpaqueImage paints a new image each time, whose key would differ and make SendBrush
          // write the same brush again.
          R.PatternKey = Img.cacheKey();
        }
        break;
      }
      case Qt::LinearGradientPattern:
      case Qt::RadialGradientPattern:
      case Qt::ConicalGradientPattern: {
        // Records have no gradients: the first stop stands for the whole fill.
        const QGradient* G = FBrush.gradient();
        R.Style = MfBrush::Solid;
        if (G && !G->stops().isEmpty()) R.Color = G->stops().first().second.rgb();
        break;
      }
      default:
        // Dense patterns land here and are recorded as a full fill.
        R.Style = MfBrush::Solid;
        break;
    }
    return R;
  }

  MfFont FontDesc(const QFont& Font) const {
    MfFont R;
    R.Face = WindowsFace(Font.family());
    // A pixel size wins; otherwise points are converted at 96 per inch, so 9 points become 12
    // pixels.
    const double Px = Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF() * MetafileDpi / 72.0;
    // The length of a transformed vertical unit is the scale of the text, also when it is rotated.
    // 12 pixels at scale 2 give a height of -24; a length of 0 counts as scale 1.
    const double Sy = std::hypot(FT.m21(), FT.m22());
    R.Height = -std::max(1, RoundInt(Px * (Sy > 0 ? Sy : 1)));
    R.Weight = int(Font.weight());
    R.Italic = Font.italic();
    R.Underline = Font.underline();
    R.StrikeOut = Font.strikeOut();
    // Qt's angles run clockwise on a y axis that points down, GDI's counter-clockwise, hence the
    // minus. A quarter turn clockwise gives -900, which the next line brings into 0 to 3599 as
    // 2700.
    int Esc = RoundInt(-std::atan2(FT.m12(), FT.m11()) * 1800 / M_PI);
    R.Escapement = ((Esc % 3600) + 3600) % 3600;
    R.Quality = (Font.styleStrategy() & QFont::NoAntialias)       ? U_NONANTIALIASED_QUALITY
                : (Font.styleStrategy() & QFont::PreferAntialias) ? U_ANTIALIASED_QUALITY
                                                                  : U_DEFAULT_QUALITY;
    return R;
  }

  void SendPen(const MfPen& P) {
    // Nothing is written when the last pen sent was equal. The optional is empty at first, so the
    // first pen goes out in any case; the other Send methods follow the same pattern.
    if (FSentPen && *FSentPen == P) return;
    FSentPen = P;
    Both([&](MfWriter& W) { W.SelectPen(P); });
  }

  void SendBrush(const MfBrush& B) {
    if (FSentBrush && *FSentBrush == B) return;
    FSentBrush = B;
    Both([&](MfWriter& W) { W.SelectBrush(B); });
  }

  void SendFont(const MfFont& F) {
    if (FSentFont && *FSentFont == F) return;
    FSentFont = F;
    Both([&](MfWriter& W) { W.SelectFont(F); });
  }

  void SendTextColor(QRgb C) {
    if (FSentText && *FSentText == C) return;
    FSentText = C;
    Both([&](MfWriter& W) { W.SetTextColor(C); });
  }

  void SyncPen() { SendPen(PenDesc()); }
  void SyncBrush() { SendBrush(BrushDesc()); }

  // Clip, raster operation and background: what every primitive depends on.
  void SyncCommon() {
    const bool ClipOn = FClipOn;
    if (ClipOn != FSentClipOn || (ClipOn && FClip != FSentClip)) {
      FSentClipOn = ClipOn;
      FSentClip = ClipOn ? FClip : QRegion();
      Both([&](MfWriter& W) { W.SetClip(ClipOn ? &FSentClip : nullptr); });
    }
    const int Rop = Rop2Of(FComp);
    if (Rop != FSentRop) {
      FSentRop = Rop;
      Both([&](MfWriter& W) { W.SetRop2(Rop); });
    }
    const bool Opaque = FBgMode == Qt::OpaqueMode;
    if (Opaque != FSentOpaque) {
      FSentOpaque = Opaque;
      Both([&](MfWriter& W) { W.SetBkMode(Opaque); });
    }
    const QRgb Bk = FBgBrush.color().rgb();
    if (!FSentBk || *FSentBk != Bk) {
      FSentBk = Bk;
      Both([&](MfWriter& W) { W.SetBkColor(Bk); });
    }
  }

  void SetFillMode(bool Winding) {
    if (FSentWinding == Winding) return;
    FSentWinding = Winding;
    Both([&](MfWriter& W) { W.SetPolyFillMode(Winding); });
  }

  // The caller has to sync the pen, and the brush for a closed figure, beforehand. A single point
  // forms no line and is dropped.
  void Emit(const QPolygon& P, bool Closed) {
    if (P.size() < 2) return;
    GrowStroked(P.boundingRect());
    Both([&](MfWriter& W) { Closed ? W.Polygon(P) : W.Polyline(P); });
  }

  // Rectangles and ellipses: a GDI box one pixel wider than Qt's, so that the outline
  // lands on the same pixels; rotated or sheared ones become polygons.
  void Box(const QRectF& R, bool Ellipse) {
    if (!PenVisible() && !BrushVisible()) return;
    // GDI boxes are upright, so anything beyond moving and scaling goes through the path code.
    if (FT.type() > QTransform::TxScale) {
      QPainterPath Path;
      Ellipse ? Path.addEllipse(R) : Path.addRect(R);
      PathRecords(Path);
      return;
    }
    // mapRect gives a normalised rectangle even when the transform mirrors, so Left does not
    // exceed Right.
    const QRectF D = FT.mapRect(R);
    // A 10-pixel square at 0 has its Qt outline on columns 0 and 10. D.right() is 10, plus 1 makes
    // 11 the exclusive edge, and GDI draws the last column at 10 too.
    const MfBox B{RoundInt(D.left()), RoundInt(D.top()), RoundInt(D.right()) + 1, RoundInt(D.bottom()) + 1};
    SyncCommon();
    SyncPen();
    SyncBrush();
    GrowStroked(QRect(QPoint(B.Left, B.Top), QPoint(B.Right - 1, B.Bottom - 1)));
    Both([&](MfWriter& W) { Ellipse ? W.Ellipse(B) : W.Rectangle(B); });
  }

  void PicPolygon(const QPolygonF& P, PolygonDrawMode Mode) {
    QPainter& Pic = FRec->PicPainter;
    switch (Mode) {
      case PolylineMode:
        Pic.drawPolyline(P);
        break;
      case WindingMode:
        Pic.drawPolygon(P, Qt::WindingFill);
        break;
      case ConvexMode:
        Pic.drawConvexPolygon(P);
        break;
      default:
        Pic.drawPolygon(P, Qt::OddEvenFill);
        break;
    }
  }

  void Poly(const QPolygonF& P, PolygonDrawMode Mode) {
    if (P.size() < 2) return;
    if (Mode == PolylineMode) {
      if (!PenVisible()) return;
      SyncCommon();
      SyncPen();
      Emit(MapPoly(P), false);
      return;
    }
    if (!PenVisible() && !BrushVisible()) return;
    SyncCommon();
    SyncPen();
    SyncBrush();
    // A convex polygon goes out as alternate; both rules fill it alike.
    SetFillMode(Mode == WindingMode);
    Emit(MapPoly(P), true);
  }

  // Curves are flattened; closed figures go out as one polygon set (pen and brush at
  // once), open ones are filled without the pen and then stroked.
  void PathRecords(const QPainterPath& Path) {
    if (Path.isEmpty() || (!PenVisible() && !BrushVisible())) return;
    // Flattened after the transform, so the segments fit the size finally drawn.
    const QList<QPolygonF> Subs = Path.toSubpathPolygons(FT);
    QList<QPolygon> Polys;
    bool AllClosed = true;
    QRect Bounds;
    for (const QPolygonF& S : Subs) {
      QPolygon P;
      for (const QPointF& Q : S) P.append(QPoint(RoundInt(Q.x()), RoundInt(Q.y())));
      if (P.size() < 2) continue;
      // Judged on the rounded points. With a visible brush, one open figure is enough to send the
      // whole path down the split way below.
      if (P.first() != P.last()) AllClosed = false;
      Bounds |= P.boundingRect();
      Polys.append(P);
    }
    if (Polys.isEmpty()) return;
    SyncCommon();
    SetFillMode(Path.fillRule() == Qt::WindingFill);
    GrowStroked(Bounds);
    if (AllClosed || !BrushVisible()) {
      SyncPen();
      if (AllClosed) {
        // Also needed when the brush is invisible: the null brush keeps the polygon from being
        // filled with the one selected before.
        SyncBrush();
        if (Polys.size() == 1)
          Both([&](MfWriter& W) { W.Polygon(Polys.first()); });
        else
          Both([&](MfWriter& W) { W.PolyPolygon(Polys); });
      } else {
        // Without a fill the figures are simply stroked one by one; a polygon record would close
        // the open ones.
        for (const QPolygon& P : Polys) Both([&](MfWriter& W) { W.Polyline(P); });
      }
      return;
    }
    // The fill record closes each figure, and with the real pen it would also draw the closing
    // edge. A null pen avoids that; it goes through SendPen so that FSentPen stays right and the
    // SyncPen further down sends the real pen again.
    MfPen None;
    None.Style = MfPen::Null;
    None.Width = 0;
    None.Color = 0;
    SendPen(None);
    SyncBrush();
    Both([&](MfWriter& W) { W.PolyPolygon(Polys); });
    if (!PenVisible()) return;
    SyncPen();
    for (const QPolygon& P : Polys) Both([&](MfWriter& W) { W.Polyline(P); });
  }

  void ImageRecords(const QRectF& R, const QImage& Img, const QRectF& Sr) {
    if (Img.isNull() || R.isEmpty()) return;
    // A null source means the whole image; otherwise the part is widened to whole pixels and kept
    // within the image.
    const QRect Src = Sr.isNull() ? Img.rect() : Sr.toAlignedRect() & Img.rect();
    if (Src.isEmpty()) return;
    const QImage Part = OpaqueImage(Src == Img.rect() ? Img : Img.copy(Src));
    const QRectF D = FT.mapRect(R);
    // No extra pixel here, unlike in Box: an image from 0 to 10 covers ten pixels and has no
    // outline.
    const MfBox B{RoundInt(D.left()), RoundInt(D.top()), RoundInt(D.right()), RoundInt(D.bottom())};
    if (B.Right <= B.Left || B.Bottom <= B.Top) return;
    SyncCommon();
    Grow(QRect(QPoint(B.Left, B.Top), QPoint(B.Right - 1, B.Bottom - 1)));
    Both([&](MfWriter& W) { W.Image(B, Part); });
  }

  TMetafileRecorder::Impl* FRec;
  QPaintDevice* FDevice = nullptr;
  QPen FPen;
  QBrush FBrush;
  QBrush FBgBrush{Qt::white};
  Qt::BGMode FBgMode = Qt::TransparentMode;
  QFont FFont;
  QTransform FT;
  QPainter::CompositionMode FComp = QPainter::CompositionMode_SourceOver;
  bool FClipOn = false;
  QRegion FClip;
  // What the writers have (the same for both).
  std::optional<MfPen> FSentPen;
  std::optional<MfBrush> FSentBrush;
  std::optional<MfFont> FSentFont;
  std::optional<QRgb> FSentText;
  std::optional<QRgb> FSentBk;
  // These starting values match the modes written by the writers' constructors and GDI's default
  // raster operation. Changing one side alone would leave a mode unsent.
  bool FSentOpaque = false;
  int FSentRop = U_R2_COPYPEN;
  bool FSentWinding = false;
  bool FSentClipOn = false;
  QRegion FSentClip;
};

TMetafileRecorder::TMetafileRecorder(const QSize& Size, int Dpi, bool WriteRecords)
    : D(std::make_unique<Impl>()) {
  D->Size = Size;
  D->Dpi = Dpi > 0 ? Dpi : MetafileDpi;
  D->WriteRecords = WriteRecords;
  D->Picture = std::make_shared<QPicture>();
  D->Engine = std::make_unique<TMetafileEngine>(D.get());
  D->PicPainter.begin(D->Picture.get());
}

TMetafileRecorder::~TMetafileRecorder() {
  if (D->PicPainter.isActive()) D->PicPainter.end();
}

// Null once finished, so that no new painter can start on a closed recording.
QPaintEngine* TMetafileRecorder::paintEngine() const { return D->Finished ? nullptr : D->Engine.get(); }

QSize TMetafileRecorder::FinalSize() const { return D->FinalSize; }
const QByteArray& TMetafileRecorder::Emf() const { return D->Emf; }
const QByteArray& TMetafileRecorder::Wmf() const { return D->Wmf; }
std::shared_ptr<QPicture> TMetafileRecorder::Picture() const { return D->Picture; }

void TMetafileRecorder::Play(QPainter* Painter, const QPicture& Picture) {
  const QPaintDevice* Device = Painter->device();
  Painter->save();
  // The factor is the picture's resolution over the device's: 96 on a device of 192 gives 0.5. On
  // a device that reports none, no scale is applied.
  if (Device && Device->logicalDpiX() > 0 && Device->logicalDpiY() > 0)
    Painter->scale(double(Picture.logicalDpiX()) / Device->logicalDpiX(),
                   double(Picture.logicalDpiY()) / Device->logicalDpiY());
  Painter->drawPicture(0, 0, Picture);
  Painter->restore();
}

int TMetafileRecorder::metric(PaintDeviceMetric M) const {
  const int W = D->Size.isEmpty() ? UnboundedExtent : D->Size.width();
  const int H = D->Size.isEmpty() ? UnboundedExtent : D->Size.height();
  switch (M) {
    case PdmWidth:
      return W;
    case PdmHeight:
      return H;
    case PdmWidthMM:
      return RoundInt(W * 25.4 / D->Dpi);
    case PdmHeightMM:
      return RoundInt(H * 25.4 / D->Dpi);
    case PdmNumColors:
      return std::numeric_limits<int>::max();
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return D->Dpi;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(devicePixelRatioFScale());
    default:
      return 0;
  }
}

void TMetafileRecorder::Finish() {
  // A second call changes nothing, so results already handed out stay as they are.
  if (D->Finished) return;
  D->Finished = true;
  if (D->PicPainter.isActive()) D->PicPainter.end();
  if (D->Size.isEmpty()) {
    const QRect R = D->Drawn;
    // The size runs from the origin to the last pixel drawn, not just across the drawing: columns
    // 10 to 59 give a width of 60. With nothing drawn it is 1 by 1.
    D->FinalSize = R.isValid() ? QSize(std::max(1, R.right() + 1), std::max(1, R.bottom() + 1)) : QSize(1, 1);
  } else {
    D->FinalSize = D->Size;
  }
  D->Picture->setBoundingRect(QRect(QPoint(0, 0), D->FinalSize));
  // Picture-only recordings end here, with Emf and Wmf left empty.
  if (!D->WriteRecords) return;
  const QSize MM(MulDiv(D->FinalSize.width(), 2540, MetafileDpi),
                 MulDiv(D->FinalSize.height(), 2540, MetafileDpi));
  D->Emf = D->EmfOut.Finish(D->FinalSize, MM);
  D->Wmf = D->WmfOut.Finish(D->FinalSize, MM);
}

// ---------------------------------------------------------------------------------------
// TMetafile

namespace {

const QString SInvalidMetafile = QStringLiteral("Metafile is not valid");

constexpr uint32_t PlaceableKey = 0x9AC6CDD7u;
constexpr uint32_t EmfSignature = 0x464D4520u;  // " EMF"
// Enough for the EMF fields read here; the last one used ends at byte 88.
constexpr int EmfHeaderMin = 88;
constexpr int PlaceableSize = 22;
constexpr int WmfHeaderSize = 18;

// These read without a bounds check, so the header has to be in the array already. The files are
// little-endian on any host.
uint32_t Get32(const QByteArray& B, int At) { return qFromLittleEndian<uint32_t>(B.constData() + At); }
uint16_t Get16(const QByteArray& B, int At) { return qFromLittleEndian<uint16_t>(B.constData() + At); }
int32_t GetInt(const QByteArray& B, int At) { return qFromLittleEndian<int32_t>(B.constData() + At); }
int16_t GetShort(const QByteArray& B, int At) { return qFromLittleEndian<int16_t>(B.constData() + At); }

// Reads exactly Count more bytes, after checking that the stream holds them.
void ReadMore(TStream* Stream, QByteArray& Into, Int64 Count) {
  // Checked before the array grows, so a false length in a header raises instead of reserving
  // memory for it.
  if (Count < 0 || Stream->Size() - Stream->Position() < Count) throw EInvalidGraphic(SInvalidMetafile);
  const qsizetype At = Into.size();
  Into.resize(At + qsizetype(Count));
  Stream->ReadBuffer(Into.data() + At, Count);
}

}  // namespace

TMetafile::TMetafile(QObject* parent) : TGraphic(parent) {}

TMetafile::~TMetafile() = default;

void TMetafile::Assign(TPersistent* Source) {
  // A null source clears, assigning a metafile to itself is ignored, and other classes are left to
  // the base class.
  if (!Source) {
    Clear();
    return;
  }
  if (auto* M = qobject_cast<TMetafile*>(Source)) {
    if (M == this) return;
    FWidth = M->FWidth;
    FHeight = M->FHeight;
    FMMWidth = M->FMMWidth;
    FMMHeight = M->FMMHeight;
    FEnhanced = M->FEnhanced;
    FEmf = M->FEmf;
    FWmf = M->FWmf;
    FPicture = M->FPicture;  // never changed once recorded, so it can be shared
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

void TMetafile::SetWidth(int Value) {
  // Pixels and 0.01 mm are kept in step: 96 pixels set 2540. The records stay as they are.
  FWidth = std::max(0, Value);
  FMMWidth = MulDiv(FWidth, 2540, MetafileDpi);
  Changed();
}

void TMetafile::SetHeight(int Value) {
  FHeight = std::max(0, Value);
  FMMHeight = MulDiv(FHeight, 2540, MetafileDpi);
  Changed();
}

void TMetafile::SetMMWidth(int Value) {
  FMMWidth = std::max(0, Value);
  FWidth = MulDiv(FMMWidth, MetafileDpi, 2540);
  Changed();
}

void TMetafile::SetMMHeight(int Value) {
  FMMHeight = std::max(0, Value);
  FHeight = MulDiv(FMMHeight, MetafileDpi, 2540);
  Changed();
}

void TMetafile::SetEnhanced(bool Value) {
  // Only chooses which form Bytes prefers; nothing is converted.
  if (FEnhanced == Value) return;
  FEnhanced = Value;
  Changed();
}

// Goes by the stored bytes, not by the picture or the size.
bool TMetafile::Empty() const { return FEmf.isEmpty() && FWmf.isEmpty(); }

void TMetafile::Clear() {
  FEmf.clear();
  FWmf.clear();
  FPicture.reset();
  FWidth = FHeight = FMMWidth = FMMHeight = 0;
  Changed();
}

QByteArray TMetafile::Bytes() const {
  // A metafile read from a file has one form only; it is written as it came.
  const QByteArray& Wanted = FEnhanced ? FEmf : FWmf;
  return Wanted.isEmpty() ? (FEnhanced ? FWmf : FEmf) : Wanted;
}

void TMetafile::Draw(TCanvas* Canvas, const TRect& R) {
  // Needs a recorded picture and a positive size, which is also the divisor below. A negative
  // extent in R passes and mirrors the drawing.
  if (!Canvas || !FPicture || FWidth <= 0 || FHeight <= 0 || R.Width() == 0 || R.Height() == 0) return;
  QPainter* P = Canvas->BeginPaint();
  if (!P) return;
  P->save();
  P->translate(R.Left, R.Top);
  P->scale(double(R.Width()) / FWidth, double(R.Height()) / FHeight);
  TMetafileRecorder::Play(P, *FPicture);
  P->restore();
  Canvas->EndPaint();
}

QImage TMetafile::ToImage() const {
  // Without a size there is no image, and without a picture an empty transparent one.
  if (FWidth <= 0 || FHeight <= 0) return QImage();
  QImage Img(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
  Img.fill(Qt::transparent);
  if (FPicture) {
    QPainter P(&Img);
    TMetafileRecorder::Play(&P, *FPicture);
  }
  return Img;
}

void TMetafile::SaveToStream(TStream* Stream) {
  const QByteArray B = Bytes();
  if (!B.isEmpty()) Stream->WriteBuffer(B.constData(), B.size());
}

void TMetafile::LoadFromStream(TStream* Stream) {
  QByteArray Data;
  // Four bytes tell the formats apart. All that is read is added to Data from its first byte on,
  // so the offsets below count from the start of the metafile and Data can be kept as it is.
  ReadMore(Stream, Data, 4);
  bool Enhanced;
  if (Get32(Data, 0) == PlaceableKey) {
    // Both headers together have 22 + 18 = 40 bytes, of which 36 are still to come.
    ReadMore(Stream, Data, PlaceableSize + WmfHeaderSize - 4);
    const uint32_t Words =
        uint32_t(Get16(Data, PlaceableSize + 6)) | (uint32_t(Get16(Data, PlaceableSize + 8)) << 16);
    const uint16_t HeaderWords = Get16(Data, PlaceableSize + 2);
    // The units per inch at offset 14 are a divisor in SetSizeFromHeader and must be positive. 12
    // words are the least accepted: 9 of header and 3 of end record.
    if (GetShort(Data, 14) <= 0 || HeaderWords != 9 || Words < 9 + 3) throw EInvalidGraphic(SInvalidMetafile);
    // Words covers the metafile header but not the placeable part: 100 words are 200 bytes, less
    // the 18 already read. Int64 keeps the doubling from overflowing.
    ReadMore(Stream, Data, Int64(Words) * 2 - WmfHeaderSize);
    Enhanced = false;
  } else if (Get32(Data, 0) == 1) {
    // The first record of an EMF is its header, type 1; 84 more bytes complete the minimum of 88.
    ReadMore(Stream, Data, EmfHeaderMin - 4);
    const uint32_t HeaderSize = Get32(Data, 4);
    // Total must take in the header, which itself must reach the minimum, so the count still to
    // read cannot be negative.
    const uint32_t Total = Get32(Data, 48);
    if (Get32(Data, 40) != EmfSignature || HeaderSize < uint32_t(EmfHeaderMin) || Total < HeaderSize)
      throw EInvalidGraphic(SInvalidMetafile);
    ReadMore(Stream, Data, Int64(Total) - EmfHeaderMin);
    Enhanced = true;
  } else {
    throw EInvalidGraphic(SInvalidMetafile);
  }
  // The size the header gives is the size it is drawn and copied at: beyond the
  // picture limit it is refused, the metafile keeping what it had.
  const int OldWidth = FWidth, OldHeight = FHeight, OldMMWidth = FMMWidth, OldMMHeight = FMMHeight;
  // Writes the size fields directly, which is why the old values were set aside above.
  SetSizeFromHeader(Data, Enhanced);
  if (!PictureSizeAllowed(FWidth, FHeight)) {
    const QString Message = PictureTooLargeMessage(FWidth, FHeight);
    FWidth = OldWidth;
    FHeight = OldHeight;
    FMMWidth = OldMMWidth;
    FMMHeight = OldMMHeight;
    throw EInvalidGraphic(Message);
  }
  // The contents are replaced only after all checks, so a refused file leaves the old ones in
  // place.
  FEnhanced = Enhanced;
  FEmf = Enhanced ? Data : QByteArray();
  FWmf = Enhanced ? QByteArray() : Data;
  FPicture.reset();
  Changed();
}

void TMetafile::SetSizeFromHeader(const QByteArray& Data, bool Enhanced) {
  if (Enhanced) {
    // The frame (0.01 mm) through the reference device's pixels per millimetre.
    const int MMW = GetInt(Data, 32) - GetInt(Data, 24), MMH = GetInt(Data, 36) - GetInt(Data, 28);
    const int DevW = GetInt(Data, 72), DevH = GetInt(Data, 76);
    const int MmW = GetInt(Data, 80), MmH = GetInt(Data, 84);
    FMMWidth = std::max(0, MMW);
    FMMHeight = std::max(0, MMH);
    // The millimetres times 100 match the unit of the frame. A file from EmfWriter with a frame of
    // 2540 gives 2540 * 9600 / 254000 = 96 pixels. Without device millimetres, 96 per inch is
    // assumed.
    FWidth = MmW > 0 ? std::max(0, MulDiv(FMMWidth, DevW, MmW * 100)) : MulDiv(FMMWidth, MetafileDpi, 2540);
    FHeight =
        MmH > 0 ? std::max(0, MulDiv(FMMHeight, DevH, MmH * 100)) : MulDiv(FMMHeight, MetafileDpi, 2540);
  } else {
    // LoadFromStream has made sure that this is not 0.
    const int Inch = Get16(Data, 14);
    const int W = GetShort(Data, 10) - GetShort(Data, 6), H = GetShort(Data, 12) - GetShort(Data, 8);
    // 1440 units at 1440 per inch are 96 pixels and 2540 hundredths of a millimetre. A box with
    // swapped sides comes out as 0.
    FWidth = std::max(0, MulDiv(W, MetafileDpi, Inch));
    FHeight = std::max(0, MulDiv(H, MetafileDpi, Inch));
    FMMWidth = std::max(0, MulDiv(W, 2540, Inch));
    FMMHeight = std::max(0, MulDiv(H, 2540, Inch));
  }
}

void TMetafile::SetFromRecording(TMetafileRecorder& Recorder) {
  FEmf = Recorder.Emf();
  FWmf = Recorder.Wmf();
  FPicture = Recorder.Picture();
  // A size set beforehand is kept; if either side is missing, both come from the recording.
  if (FWidth <= 0 || FHeight <= 0) {
    FWidth = Recorder.FinalSize().width();
    FHeight = Recorder.FinalSize().height();
    FMMWidth = MulDiv(FWidth, 2540, MetafileDpi);
    FMMHeight = MulDiv(FHeight, 2540, MetafileDpi);
  }
  Changed();
}

// ---------------------------------------------------------------------------------------
// TMetafileCanvas

TMetafileCanvas::TMetafileCanvas(TMetafile* AMetafile, QObject* parent)
    : TCanvas(parent), FMetafile(AMetafile) {
  const QSize Size = AMetafile && AMetafile->Width() > 0 && AMetafile->Height() > 0
                         ? QSize(AMetafile->Width(), AMetafile->Height())
                         : QSize();
  // An empty size makes the recorder unbounded, which is how a metafile without width or height
  // gets its size from the drawing.
  FRecorder = std::make_unique<TMetafileRecorder>(Size);
  SetDevice(FRecorder.get());
}

TMetafileCanvas::~TMetafileCanvas() {
  // The painter must let go of the device before the records are closed.
  SetDevice(nullptr);
  // The canvas hands over its contents only here, so drawing shows in the metafile once the canvas
  // is destroyed. Finish has to come first: it produces the bytes and the final size that
  // SetFromRecording takes.
  FRecorder->Finish();
  if (FMetafile) FMetafile->SetFromRecording(*FRecorder);
}

// ---------------------------------------------------------------------------------------
// Registration

void InitializeMetafiles() {
  // Both extensions create the same class; LoadFromStream goes by the contents, so it tells the
  // two formats apart without the extension.
  TPicture::RegisterFileFormat(QStringLiteral("emf"), QStringLiteral("Enhanced Metafiles"),
                               QStringLiteral("TMetafile"), [] { return new TMetafile(); });
  TPicture::RegisterFileFormat(QStringLiteral("wmf"), QStringLiteral("Metafiles"),
                               QStringLiteral("TMetafile"), [] { return new TMetafile(); });
}

void FinalizeMetafiles() { TPicture::UnregisterFileFormat(QStringLiteral("TMetafile")); }
