// GIF pictures: colour reduction (fixed palettes, median cut) with error-diffusion
// dithering, encoding and decoding through giflib, and the GIF export format.
#include "JovGIF.h"

#include <gif_lib.h>

#include <QGridLayout>
#include <QHash>
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>

#include "Clipbrd.h"
#include "JovConst.h"

// Converts true-colour images to indexed GIF data and back. ReduceColors chooses a palette,
// matches pixels through TNearest and spreads the matching error over neighbours;
// TGIFImage::Encode hands the result to EncodeGif and rebuilds the displayed image from the same
// indices. Reading goes the other way: CheckGifBlocks walks the bytes first, then giflib decodes
// them and the first image is painted onto its screen. The export format takes its settings from
// the options form, renders the panel to a bitmap and assigns that to a TGIFImage.
// InitializeJovGIF and FinalizeJovGIF share a counter and must be called in pairs.
TDitherMode GIFDefaultDitherMode = dmNearest;

namespace {

// Calls to InitializeJovGIF not yet matched by FinalizeJovGIF. Registration happens on the step
// from 0 to 1 and is undone on the step back to 0.
int InitCount = 0;

// The twenty colours the system always keeps.
const QRgb Windows20[20] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
                            0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000,
                            0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Steps must be at least 2, because the spacing divides by Steps - 1. Six steps give levels 0, 51,
// 102, 153, 204 and 255, so 216 colours.
std::vector<QRgb> Cube(int Steps) {
  std::vector<QRgb> P;
  const int D = 255 / (Steps - 1);
  for (int r = 0; r < Steps; ++r)
    for (int g = 0; g < Steps; ++g)
      for (int b = 0; b < Steps; ++b) P.push_back(qRgb(r * D, g * D, b * D));
  return P;
}

// Median cut over a histogram of 5-bit colours: boxes split at the median of their
// widest component until there are Count of them; each gives its weighted mean.
std::vector<QRgb> MedianCut(const QImage& Img, int Count) {
  // One counter per 15-bit colour, red in the top five bits and blue in the lowest. White lands in
  // (31 << 10) | (31 << 5) | 31 = 32767, the last cell.
  std::vector<quint32> Hist(32768, 0);
  for (int y = 0; y < Img.height(); ++y) {
    // Reading a row as QRgb needs a 32-bit format, which ReduceColors ensures by converting the
    // image first.
    const auto* Row = reinterpret_cast<const QRgb*>(Img.constScanLine(y));
    for (int x = 0; x < Img.width(); ++x)
      ++Hist[size_t(((qRed(Row[x]) >> 3) << 10) | ((qGreen(Row[x]) >> 3) << 5) | (qBlue(Row[x]) >> 3))];
  }
  // Holds just the cells that occur. Boxes are ranges of this vector, so sorting inside one box
  // leaves the others untouched.
  std::vector<int> Colors;
  for (int i = 0; i < 32768; ++i)
    if (Hist[size_t(i)]) Colors.push_back(i);
  // A half-open range: Begin is in the box, End is not.
  struct Box {
    int Begin, End;
  };
  // K selects red (0), green (1) or blue (2) by shifting 10, 5 or 0 bits.
  auto Comp = [](int C, int K) { return (C >> (10 - 5 * K)) & 31; };
  std::vector<Box> Boxes{{0, int(Colors.size())}};
  while (int(Boxes.size()) < Count) {
    // A range of 0 never beats the starting BestRange, so a box is picked only if its colours
    // differ in some component.
    int Best = -1, BestRange = 0, BestK = 0;
    for (int b = 0; b < int(Boxes.size()); ++b) {
      if (Boxes[size_t(b)].End - Boxes[size_t(b)].Begin < 2) continue;
      for (int K = 0; K < 3; ++K) {
        int Lo = 31, Hi = 0;
        for (int i = Boxes[size_t(b)].Begin; i < Boxes[size_t(b)].End; ++i) {
          Lo = std::min(Lo, Comp(Colors[size_t(i)], K));
          Hi = std::max(Hi, Comp(Colors[size_t(i)], K));
        }
        // The strict comparison settles ties in favour of the earlier box, and within a box red
        // before green before blue.
        if (Hi - Lo > BestRange) {
          BestRange = Hi - Lo;
          Best = b;
          BestK = K;
        }
      }
    }
    // Nothing is left to split, so an image with few colours yields fewer than Count entries.
    if (Best < 0) break;
    Box& B = Boxes[size_t(Best)];
    std::sort(Colors.begin() + B.Begin, Colors.begin() + B.End,
              [&](int a, int c) { return Comp(a, BestK) < Comp(c, BestK); });
    // The median is weighted by pixels, not by colours. With weights 1, 1, 6, 2 the total is 10;
    // the running sum 1, 2, 8 first reaches half at the third colour, so Mid is Begin + 3 and the
    // upper box gets one colour.
    quint64 Total = 0, Half = 0;
    for (int i = B.Begin; i < B.End; ++i) Total += Hist[size_t(Colors[size_t(i)])];
    int Mid = B.Begin + 1;
    // Stopping before the last colour keeps Mid below End, so both halves hold at least one colour
    // even when the last one carries most of the weight.
    for (int i = B.Begin; i < B.End - 1; ++i) {
      Half += Hist[size_t(Colors[size_t(i)])];
      Mid = i + 1;
      if (Half * 2 >= Total) break;
    }
    const Box Upper{Mid, B.End};
    // B refers into Boxes, and push_back may move the elements. The lower half is therefore
    // shortened before the upper one is added, and B is not used afterwards.
    B.End = Mid;
    Boxes.push_back(Upper);
  }
  std::vector<QRgb> P;
  for (const Box& B : Boxes) {
    quint64 N = 0, R = 0, G = 0, Bl = 0;
    for (int i = B.Begin; i < B.End; ++i) {
      const int C = Colors[size_t(i)];
      const quint64 W = Hist[size_t(C)];
      N += W;
      // Setting bit 2 takes the middle of the eight values that share a cell: component 0 becomes
      // 4 and component 31 becomes 252.
      R += W * quint64((Comp(C, 0) << 3) | 4);
      G += W * quint64((Comp(C, 1) << 3) | 4);
      Bl += W * quint64((Comp(C, 2) << 3) | 4);
    }
    // N is 0 only for the single empty box of an image without pixels.
    if (N) P.push_back(qRgb(int(R / N), int(G / N), int(Bl / N)));
  }
  // TNearest answers with index 0 when nothing better is found, so the palette needs at least one
  // entry.
  if (P.empty()) P.push_back(qRgb(0, 0, 0));
  return P;
}

// The image's own colours when there are at most 256; empty otherwise.
std::vector<QRgb> ExactColors(const QImage& Img) {
  // Serves as a set, the stored value is unused. The palette keeps the order in which colours
  // first appear.
  QHash<QRgb, int> Seen;
  std::vector<QRgb> P;
  for (int y = 0; y < Img.height(); ++y) {
    const auto* Row = reinterpret_cast<const QRgb*>(Img.constScanLine(y));
    for (int x = 0; x < Img.width(); ++x) {
      // The top byte is dropped so that pixels differing in nothing else count as one colour.
      const QRgb C = Row[x] & 0xFFFFFF;
      if (Seen.contains(C)) continue;
      // The 257th distinct colour ends the scan. The empty result makes PaletteFor fall back to
      // median cut.
      if (P.size() == 256) return {};
      Seen.insert(C, 0);
      P.push_back(C);
    }
  }
  return P;
}

// Each branch returns between 1 and 256 entries, so an index fits the uchar that TNearest returns.
// The image matters only to the quantizing branches and the default.
std::vector<QRgb> PaletteFor(const QImage& Img, TColorReduction R) {
  switch (R) {
    case rmWindows20:
      return {std::begin(Windows20), std::end(Windows20)};
    case rmWindows256: {
      std::vector<QRgb> P(std::begin(Windows20), std::end(Windows20));
      for (QRgb C : Cube(6)) P.push_back(C);
      // 20 system colours and 216 cube colours make 236; the remaining 20 are greys from 8 to 8 +
      // 19 * 12 = 236. Colours found in both the fixed list and the cube stay doubled, and the
      // first copy is the one matched.
      for (int i = 0; P.size() < 256; ++i) P.push_back(qRgb(8 + i * 12, 8 + i * 12, 8 + i * 12));
      return P;
    }
    case rmWindowsGray:
      return {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};
    case rmMonochrome:
      return {0x000000, 0xFFFFFF};
    case rmGrayScale: {
      std::vector<QRgb> P;
      for (int i = 0; i < 256; ++i) P.push_back(qRgb(i, i, i));
      return P;
    }
    case rmNetscape:
      return Cube(6);
    case rmQuantize:
      return MedianCut(Img, 256);
    case rmQuantizeWindows: {
      std::vector<QRgb> P(std::begin(Windows20), std::end(Windows20));
      // 236 chosen colours plus the 20 fixed ones fill the 256 entries exactly.
      for (QRgb C : MedianCut(Img, 236)) P.push_back(C);
      return P;
    }
    // Takes rmNone and any value outside the enumeration.
    default: {
      std::vector<QRgb> P = ExactColors(Img);
      return P.empty() ? MedianCut(Img, 256) : P;
    }
  }
}

// ReduceColors keeps four error rows and three margin columns, so DY must stay within 0 to 3 and
// DX within -3 to 3. A tap with DY 0 must point right, since pixels to the left are already
// written.
struct TKernelTap {
  int DX, DY, Weight;
};

// An empty Taps list means no dithering, and ReduceColors then takes its short path.
struct TKernel {
  std::vector<TKernelTap> Taps;
  int Divisor;
};

// In each dithering row the weights add up to the divisor (7 + 3 + 5 + 1 = 16), so a pixel away
// from the edges passes on its whole error. Values outside the enumeration are clamped to the
// nearest end of the table.
const TKernel& KernelOf(TDitherMode D) {
  // Offsets right and down from the pixel, weights and divisor; one row per line of the
  // kernel, in the order of TDitherMode.
  // clang-format off
  static const std::array<TKernel, 7> Kernels = {{
      {{}, 1},
      {{{1, 0, 7},
        {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}, 16},
      {{{1, 0, 8}, {2, 0, 4},
        {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2},
        {-2, 2, 1}, {-1, 2, 2}, {0, 2, 4}, {1, 2, 2}, {2, 2, 1}}, 42},
      {{{1, 0, 5}, {2, 0, 3},
        {-2, 1, 2}, {-1, 1, 4}, {0, 1, 5}, {1, 1, 4}, {2, 1, 2},
        {-1, 2, 2}, {0, 2, 3}, {1, 2, 2}}, 32},
      {{{1, 0, 7}, {2, 0, 5},
        {-2, 1, 3}, {-1, 1, 5}, {0, 1, 7}, {1, 1, 5}, {2, 1, 3},
        {-2, 2, 1}, {-1, 2, 3}, {0, 2, 5}, {1, 2, 3}, {2, 2, 1}}, 48},
      {{{2, 0, 32},
        {-3, 1, 12}, {-1, 1, 26}, {1, 1, 30}, {3, 1, 16},
        {-2, 2, 12}, {0, 2, 26}, {2, 2, 12},
        {-3, 3, 5}, {-1, 3, 12}, {1, 3, 12}, {3, 3, 5}}, 200},
      {{{1, 0, 8}, {2, 0, 4},
        {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}}, 32},
  }};
  // clang-format on
  return Kernels[size_t(std::clamp(int(D), 0, 6))];
}

// The palette entry nearest to a colour, remembered per colour.
class TNearest {
 public:
  // Keeps a reference, so the palette must outlive this object. It must not change either, because
  // remembered answers would then belong to the old colours.
  explicit TNearest(const std::vector<QRgb>& Palette) : FPalette(Palette) {}
  // Expects components from 0 to 255. The palette is searched once per distinct colour and later
  // calls are answered from the cache.
  uchar Find(int R, int G, int B) {
    const QRgb Key = qRgb(R, G, B);
    auto It = FCache.constFind(Key);
    if (It != FCache.constEnd()) return *It;
    int Best = 0;
    long BestD = LONG_MAX;
    for (size_t i = 0; i < FPalette.size(); ++i) {
      const long dr = qRed(FPalette[i]) - R, dg = qGreen(FPalette[i]) - G, db = qBlue(FPalette[i]) - B;
      // A weighted squared distance in which green counts most and blue least: a difference of 10
      // costs 400 in green, 300 in red and 200 in blue.
      const long D = dr * dr * 3 + dg * dg * 4 + db * db * 2;
      // Strictly smaller, so the first of several equally near entries wins.
      if (D < BestD) {
        BestD = D;
        Best = int(i);
        if (D == 0) break;
      }
    }
    FCache.insert(Key, uchar(Best));
    return uchar(Best);
  }

 private:
  const std::vector<QRgb>& FPalette;
  QHash<QRgb, uchar> FCache;
};

// The write callback for giflib. UserData is the byte array passed to EGifOpen, and returning the
// full length reports that everything was written.
int GifOutput(GifFileType* G, const GifByteType* Data, int Length) {
  static_cast<QByteArray*>(G->UserData)->append(reinterpret_cast<const char*>(Data), Length);
  return Length;
}

// The read position in a byte array it does not own; the array must stay alive while giflib reads.
struct TGifInput {
  const QByteArray* Bytes;
  qsizetype Pos;
};

// Hands out what is left when fewer bytes remain than asked for: with 4 left and 10 wanted it
// copies 4 and returns 4, then 0 on the next call. giflib treats the short count as a read error.
int GifInput(GifFileType* G, GifByteType* Data, int Length) {
  auto* In = static_cast<TGifInput*>(G->UserData);
  const int N = int(std::min<qsizetype>(Length, In->Bytes->size() - In->Pos));
  if (N > 0) std::memcpy(Data, In->Bytes->constData() + In->Pos, size_t(N));
  In->Pos += std::max(0, N);
  return std::max(0, N);
}

QString GifDamaged(const QString& What) { return QStringLiteral("GIF image is not valid: %1").arg(What); }

// Walks the blocks of the file before giflib decodes it: the screen and every image must
// be within the picture limit, and every image within its screen, so that nothing is
// allocated for a size the file only claims. A file cut short is left to giflib.
void CheckGifBlocks(const QByteArray& Bytes) {
  const auto* p = reinterpret_cast<const uchar*>(Bytes.constData());
  const qsizetype n = Bytes.size();
  // The signature and screen descriptor take 13 bytes. Anything shorter or not starting with GIF
  // is left for giflib to reject.
  if (n < 13 || std::memcmp(p, "GIF", 3) != 0) return;
  // GIF stores 16-bit numbers low byte first. The caller must have checked that both bytes exist.
  auto word = [p](qsizetype At) { return int(p[At]) | (int(p[At + 1]) << 8); };
  const int screenW = word(6), screenH = word(8);
  CheckPictureSize(screenW, screenH);
  qsizetype at = 13;
  // The top flag bit announces a global colour table, and the low three bits k give 2 << k entries
  // of three bytes: k = 7 means 256 entries, 768 bytes.
  if (p[10] & 0x80) at += 3 * (qsizetype(2) << (p[10] & 7));
  // Each sub-block begins with its length and a zero length ends the chain. The position may pass
  // the end of the data; the loops test it before reading again.
  auto skipSubBlocks = [&] {
    while (at < n && p[at] != 0) at += 1 + p[at];
    ++at;
  };
  while (at < n) {
    const uchar kind = p[at++];
    // The trailer byte ends the file, and what follows it is not looked at.
    if (kind == 0x3B) return;
    if (kind == 0x21) {
      ++at;  // the label
      skipSubBlocks();
    } else if (kind == 0x2C) {
      if (at + 9 > n) return;
      // Offsets and sizes are 16-bit values held in int, so the sums below cannot overflow. An
      // image 50 wide at left 60 reaches 110 and is refused on a screen 100 wide.
      const int left = word(at), top = word(at + 2), w = word(at + 4), h = word(at + 6);
      const uchar flags = p[at + 8];
      CheckPictureSize(w, h);
      if (w == 0 || h == 0) throw EInvalidGraphic(GifDamaged(QStringLiteral("it holds an image of no pixels")));
      if (left + w > screenW || top + h > screenH)
        throw EInvalidGraphic(GifDamaged(QStringLiteral("its image of %1 x %2 pixels at %3, %4 is larger than its "
                                                        "screen of %5 x %6 pixels")
                                             .arg(w)
                                             .arg(h)
                                             .arg(left)
                                             .arg(top)
                                             .arg(screenW)
                                             .arg(screenH)));
      at += 9;
      // A local colour table is coded like the global one and stands between the descriptor and
      // the compressed data.
      if (flags & 0x80) at += 3 * (qsizetype(2) << (flags & 7));
      ++at;  // the code size
      skipSubBlocks();
    } else {
      // An unknown block has no known length, so the walk stops here and giflib decides.
      return;
    }
  }
}

// giflib returns no text for a code it does not know; the number is shown instead.
QString GifError(int Code) {
  const char* S = GifErrorString(Code);
  return QStringLiteral("GIF error: %1").arg(S ? QString::fromLatin1(S) : QString::number(Code));
}

QByteArray EncodeGif(const TIndexedPicture& P) {
  QByteArray Out;
  int Error = 0;
  // giflib keeps the address of Out and appends to it through GifOutput until the file is closed.
  GifFileType* G = EGifOpen(&Out, GifOutput, &Error);
  if (!G) throw EInvalidGraphic(GifError(Error));
  // The smallest bit count that holds the palette, at least 1: 20 colours need 5 bits. giflib
  // accepts only powers of two, so the table has 32 entries and the 12 spare ones stay black.
  int Bits = 1;
  while ((1 << Bits) < int(P.Palette.size())) ++Bits;
  std::vector<GifColorType> Colors(size_t(1) << Bits, GifColorType{0, 0, 0});
  for (size_t i = 0; i < P.Palette.size(); ++i)
    Colors[i] = GifColorType{GifByteType(qRed(P.Palette[i])), GifByteType(qGreen(P.Palette[i])),
                             GifByteType(qBlue(P.Palette[i]))};
  ColorMapObject* Map = GifMakeMapObject(1 << Bits, Colors.data());
  // The steps run in this order and the first failure skips the rest. The image has no table of
  // its own and uses the screen's.
  bool Ok = Map && EGifPutScreenDesc(G, P.Width, P.Height, Bits, 0, Map) != GIF_ERROR &&
            EGifPutImageDesc(G, 0, 0, P.Width, P.Height, false, nullptr) != GIF_ERROR;
  for (int y = 0; Ok && y < P.Height; ++y)
    Ok = EGifPutLine(G, const_cast<GifPixelType*>(P.Pixels.data() + size_t(y) * size_t(P.Width)), P.Width) !=
         GIF_ERROR;
  // Read before closing, because EGifCloseFile frees G.
  const int Code = G->Error;
  int CloseError = 0;
  // Closing writes the end of the file, so it can fail too. It also runs after an earlier error,
  // to release giflib's memory.
  const bool Closed = EGifCloseFile(G, &CloseError) != GIF_ERROR;
  GifFreeMapObject(Map);
  // A colour map that could not be allocated leaves no code in G, hence the out-of-memory code as
  // the substitute.
  if (!Ok) throw EInvalidGraphic(GifError(Code ? Code : E_GIF_ERR_NOT_ENOUGH_MEM));
  if (!Closed) throw EInvalidGraphic(GifError(CloseError));
  return Out;
}

}  // namespace

TIndexedPicture ReduceColors(const QImage& Image, TColorReduction Reduction, TDitherMode Dither) {
  const QImage Img = Image.convertToFormat(QImage::Format_RGB32);
  TIndexedPicture P;
  P.Width = Img.width();
  P.Height = Img.height();
  P.Palette = PaletteFor(Img, Reduction);
  P.Pixels.resize(size_t(P.Width) * size_t(P.Height));
  // Refers to P.Palette, which therefore stays unchanged from here on.
  TNearest Nearest(P.Palette);
  const TKernel& K = KernelOf(Dither);
  if (K.Taps.empty()) {
    for (int y = 0; y < P.Height; ++y) {
      const auto* Row = reinterpret_cast<const QRgb*>(Img.constScanLine(y));
      uchar* Out = P.Pixels.data() + size_t(y) * size_t(P.Width);
      for (int x = 0; x < P.Width; ++x) Out[x] = Nearest.Find(qRed(Row[x]), qGreen(Row[x]), qBlue(Row[x]));
    }
    return P;
  }
  // Errors of the current row and the three below it, with three columns of margin.
  constexpr int Margin = 3;
  const int Stride = P.Width + 2 * Margin;
  // A ring of four rows with three sums per column, for red, green and blue.
  std::vector<int> Err(size_t(4) * size_t(Stride) * 3, 0);
  // The row number wraps modulo 4, so row 5 uses slot 1. X may run from -3 to Width + 2.
  auto At = [&](int Row, int X) -> int* {
    return &Err[(size_t(Row & 3) * size_t(Stride) + size_t(X + Margin)) * 3];
  };
  for (int y = 0; y < P.Height; ++y) {
    const auto* Row = reinterpret_cast<const QRgb*>(Img.constScanLine(y));
    uchar* Out = P.Pixels.data() + size_t(y) * size_t(P.Width);
    for (int x = 0; x < P.Width; ++x) {
      int* E = At(y, x);
      // Errors are stored multiplied by their weights and divided once on reading. With black and
      // white, grey 100 becomes black with error 100; Floyd-Steinberg adds 700 for the right
      // neighbour, which reads 100 + 700 / 16 = 143 and becomes white.
      const int R = std::clamp(qRed(Row[x]) + E[0] / K.Divisor, 0, 255);
      const int G = std::clamp(qGreen(Row[x]) + E[1] / K.Divisor, 0, 255);
      const int B = std::clamp(qBlue(Row[x]) + E[2] / K.Divisor, 0, 255);
      const uchar I = Nearest.Find(R, G, B);
      Out[x] = I;
      // Measured from the clamped colour, so one pixel passes on at most 255 per component and
      // errors cannot build up without bound.
      const int ER = R - qRed(P.Palette[I]), EG = G - qGreen(P.Palette[I]), EB = B - qBlue(P.Palette[I]);
      for (const TKernelTap& T : K.Taps) {
        const int X = x + T.DX;
        // Shares that fall outside the picture are dropped rather than given to other pixels.
        if (X < 0 || X >= P.Width || y + T.DY >= P.Height) continue;
        int* D = At(y + T.DY, X);
        D[0] += ER * T.Weight;
        D[1] += EG * T.Weight;
        D[2] += EB * T.Weight;
      }
    }
    // This row's errors are spent: the slot becomes the row three below.
    std::fill(Err.begin() + ptrdiff_t(size_t(y & 3) * size_t(Stride) * 3),
              Err.begin() + ptrdiff_t(size_t((y & 3) + 1) * size_t(Stride) * 3), 0);
  }
  return P;
}

// ---- TGIFImage ----

void TGIFImage::CopySettings(const TEncodedPicture* Source) {
  // The cast is unchecked: Source must be a TGIFImage.
  const auto* G = static_cast<const TGIFImage*>(Source);
  DitherMode = G->DitherMode;
  ColorReduction = G->ColorReduction;
  Compression = G->Compression;
}

void TGIFImage::Encode(const QImage& Image) {
  if (Image.isNull()) throw EInvalidGraphic(QStringLiteral("GIF error: the picture is empty"));
  const TIndexedPicture P = ReduceColors(Image, ColorReduction, DitherMode);
  // If encoding throws, FData and FImage still hold the previous picture.
  FData = EncodeGif(P);
  // Rebuilt from the palette and indices, so the picture shows the same reduced colours that were
  // encoded.
  QImage Shown(P.Width, P.Height, QImage::Format_RGB32);
  for (int y = 0; y < P.Height; ++y) {
    auto* Row = reinterpret_cast<QRgb*>(Shown.scanLine(y));
    for (int x = 0; x < P.Width; ++x)
      Row[x] = 0xFF000000u | P.Palette[P.Pixels[size_t(y) * size_t(P.Width) + size_t(x)]];
  }
  FImage = Shown;
}

void TGIFImage::LoadFromStream(TStream* Stream) {
  const QByteArray Bytes = ReadRest(Stream);
  CheckGifBlocks(Bytes);
  // Must outlive the giflib handle. Hold is declared later and so closes the handle first.
  TGifInput In{&Bytes, 0};
  int Error = 0;
  GifFileType* G = DGifOpen(&In, GifInput, &Error);
  if (!G) throw EInvalidGraphic(GifError(Error));
  // Closes the handle on each way out, including the throws below.
  std::unique_ptr<GifFileType, void (*)(GifFileType*)> Hold(G, [](GifFileType* F) {
    int E = 0;
    DGifCloseFile(F, &E);
  });
  // Multiplied in 64 bits. The limit of 2^28 pixels still admits 16384 x 16384.
  if (G->SWidth <= 0 || G->SHeight <= 0 || qint64(G->SWidth) * G->SHeight > (qint64(1) << 28))
    throw EInvalidGraphic(GifError(D_GIF_ERR_WRONG_RECORD));
  // giflib leaves no code for some refusals (an image it cannot hold).
  if (DGifSlurp(G) == GIF_ERROR)
    throw EInvalidGraphic(G->Error ? GifError(G->Error) : GifDamaged(QStringLiteral("giflib cannot read its image")));
  if (G->ImageCount < 1) throw EInvalidGraphic(GifError(D_GIF_ERR_NO_IMAG_DSCR));
  const SavedImage& S = G->SavedImages[0];
  // The image's own colour table takes precedence over the screen's.
  const ColorMapObject* Map = S.ImageDesc.ColorMap ? S.ImageDesc.ColorMap : G->SColorMap;
  if (!Map) throw EInvalidGraphic(GifError(D_GIF_ERR_NO_COLOR_MAP));
  GraphicsControlBlock Control;
  // An image without a graphic control extension keeps this value and is treated as opaque.
  Control.TransparentColor = NO_TRANSPARENT_COLOR;
  DGifSavedExtensionToGCB(G, 0, &Control);
  const bool Transparent = Control.TransparentColor != NO_TRANSPARENT_COLOR;
  QImage Img(G->SWidth, G->SHeight, Transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (Img.isNull()) throw EInvalidGraphic(GifError(D_GIF_ERR_NOT_ENOUGH_MEM));
  // The colour for screen areas the image does not cover: clear for a transparent GIF, otherwise
  // the file's background colour if its index is in the global table, else white.
  QRgb Back = Transparent ? 0 : 0xFFFFFFFFu;
  if (!Transparent && G->SColorMap && G->SBackGroundColor < G->SColorMap->ColorCount) {
    const GifColorType& C = G->SColorMap->Colors[G->SBackGroundColor];
    Back = qRgb(C.Red, C.Green, C.Blue);
  }
  Img.fill(Back);
  const GifImageDesc& D = S.ImageDesc;
  for (int y = 0; y < D.Height; ++y) {
    const int Y = D.Top + y;
    if (Y < 0 || Y >= Img.height()) continue;
    auto* Row = reinterpret_cast<QRgb*>(Img.scanLine(Y));
    for (int x = 0; x < D.Width; ++x) {
      const int X = D.Left + x;
      if (X < 0 || X >= Img.width()) continue;
      const int I = S.RasterBits[size_t(y) * size_t(D.Width) + size_t(x)];
      // Transparent pixels and indices beyond the table leave the background showing.
      if (I == Control.TransparentColor || I >= Map->ColorCount) continue;
      const GifColorType& C = Map->Colors[I];
      Row[X] = qRgb(C.Red, C.Green, C.Blue);
    }
  }
  // The members are set only after decoding has succeeded, so a failed load keeps the old picture.
  // The file's own bytes are kept instead of a new encoding.
  FData = Bytes;
  FImage = Img;
  Changed();
}

// ---- TJovGIFOptions ----

TJovGIFOptions::TJovGIFOptions(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovGIFOptions"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* Grid = new QGridLayout(this);
  RGCompression = new TOptionsRadioGroup(QStringLiteral("&Compression:"),
                                         {QStringLiteral("LZW"), QStringLiteral("RLE")}, 2, this);
  RGCompression->setObjectName(QStringLiteral("RGCompression"));
  Label1 = new QLabel(QStringLiteral("&Dither:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  CBDither = new QComboBox(this);
  CBDither->setObjectName(QStringLiteral("CBDither"));
  // The items follow the order of TDitherMode, because CreateImage casts the selected index to it.
  CBDither->addItems({QStringLiteral("Nearest"), QStringLiteral("Floyd Steinberg"), QStringLiteral("Stucki"),
                      QStringLiteral("Sierra"), QStringLiteral("JaJuNI"), QStringLiteral("Steve Arche"),
                      QStringLiteral("Burkes")});
  Label1->setBuddy(CBDither);
  Label2 = new QLabel(QStringLiteral("&Reduction:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  CBReduction = new QComboBox(this);
  CBReduction->setObjectName(QStringLiteral("CBReduction"));
  // In the order of TColorReduction for the same reason; the last item is rmQuantizeWindows.
  CBReduction->addItems({QStringLiteral("None"), QStringLiteral("Windows 20"), QStringLiteral("Windows 256"),
                         QStringLiteral("Windows Gray"), QStringLiteral("Monochrome"),
                         QStringLiteral("Gray Scale"), QStringLiteral("Netscape"), QStringLiteral("Quantize"),
                         QStringLiteral("Quantize 256")});
  Label2->setBuddy(CBReduction);
  Grid->addWidget(RGCompression, 0, 0, 1, 2);
  Grid->addWidget(Label1, 1, 0);
  Grid->addWidget(CBDither, 1, 1);
  Grid->addWidget(Label2, 2, 0);
  Grid->addWidget(CBReduction, 2, 1);
  Grid->setRowStretch(3, 1);
  Grid->setColumnStretch(2, 1);
  RGCompression->OnClick = [this] { RGCompressionClick(); };
  SetAlign(alClient);
}

void TJovGIFOptions::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CBDither->setCurrentIndex(int(GIFDefaultDitherMode));
  CBReduction->setCurrentIndex(int(rmNone));
  RGCompression->SetItemIndex(int(gcLZW));
}

// giflib writes LZW only.
void TJovGIFOptions::RGCompressionClick() { RGCompression->SetItemIndex(int(gcLZW)); }

// ---- TGIFExportFormat ----

QString TGIFExportFormat::Description() { return MsgExportAsGif; }

QString TGIFExportFormat::FileFilter() { return MsgGifFilter; }

// Puts the starting choices into the new form. Form must be a TJovGIFOptions.
void TGIFExportFormat::OptionsCreated(TForm* Form) { static_cast<TJovGIFOptions*>(Form)->FormShow(Form); }

TGIFImage* TGIFExportFormat::CreateImage() {
  auto* O = EnsureOptions<TJovGIFOptions>(true);
  CheckSize();
  auto G = std::make_unique<TGIFImage>();
  G->Compression = gcLZW;
  // An empty selection has index -1, which the clamp turns into the first item.
  G->DitherMode = TDitherMode(std::clamp(O->CBDither->currentIndex(), 0, int(dmBurkes)));
  G->ColorReduction = TColorReduction(std::clamp(O->CBReduction->currentIndex(), 0, int(rmQuantizeWindows)));
  std::unique_ptr<TBitmap> B(FPanel->RenderToBitmap(FPanel->Color(), Rect(0, 0, FWidth, FHeight), pfDevice));
  // The settings must be in place before this call, as assigning the bitmap reduces and encodes it
  // with them.
  G->Assign(B.get());
  return G.release();
}

void TGIFExportFormat::DoCopyToClipboard() {
  std::unique_ptr<TGIFImage> G(CreateImage());
  Clipboard()->Assign(G.get());
}

void TGIFExportFormat::SaveToStream(TStream* Stream) {
  std::unique_ptr<TGIFImage> G(CreateImage());
  G->SaveToStream(Stream);
}

void InitializeJovGIF() {
  if (InitCount++ > 0) return;
  AddExportFormat(&TGIFExportFormat::staticMetaObject);
  TPicture::RegisterFileFormat(QStringLiteral("gif"), QStringLiteral("GIF Image"),
                               QStringLiteral("TGIFImage"), [] { return new TGIFImage(); });
}

void FinalizeJovGIF() {
  // A surplus call does nothing, and the count does not go below zero. The last matching call
  // undoes the registrations in reverse order.
  if (InitCount == 0 || --InitCount > 0) return;
  TPicture::UnregisterFileFormat(QStringLiteral("TGIFImage"));
  RemoveExportFormat(&TGIFExportFormat::staticMetaObject);
}
