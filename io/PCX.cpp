// The PCX writer: a 128-byte header, the run-length encoded lines top first, then byte 12
// and the 256-entry palette. Runs are at most 63 long and never cross the end of a plane
// line; a lone byte below 0x80 or from 0xC0 on is written as a run of one (0xC1, byte).
#include "PCX.h"

#include <QtEndian>
#include <vector>

namespace {

struct TPcxLayout {
  int Bits;
  int Planes;
  int BytesPerLine;
};

TPcxLayout LayoutOf(int Kind, int Width) {
  switch (Kind) {
    case 1:
      return {1, 1, (Width + 7) / 8};
    case 2:
      return {1, 4, (Width + 7) / 8};
    case 3:
      return {8, 1, Width};
    default:
      return {8, 3, Width};
  }
}

// Appends the encoded plane lines of Line (Planes x BytesPerLine bytes) to Out.
void EncodeBlock(const uchar* Line, int BytesPerLine, int Planes, std::vector<uchar>& Out) {
  for (int p = 0; p < Planes; ++p) {
    const uchar* Plane = Line + size_t(p) * size_t(BytesPerLine);
    int i = 0;
    while (i < BytesPerLine) {
      const uchar B = Plane[i];
      int Run = 1;
      while (i + Run < BytesPerLine && Plane[i + Run] == B && Run < 63) ++Run;
      if (Run == 1 && B >= 0x80 && B < 0xC0) {
        Out.push_back(B);
      } else {
        Out.push_back(uchar(0xC0 | Run));
        Out.push_back(B);
      }
      i += Run;
    }
  }
}

}  // namespace

void WritePCX(TStream* Stream, TBitmap* Bitmap, int Kind) {
  if (Kind < 1 || Kind > 4) Kind = 4;
  const QImage& Source = Bitmap->Image();
  const int W = Source.width() & 0xFFFF, H = Source.height() & 0xFFFF;
  const TPixelFormat F = Bitmap->PixelFormat();
  const bool Indexed = F == pf1bit || F == pf4bit || F == pf8bit;
  // The working palette in 0..63 per component; zeros where the bitmap has no entry.
  uchar Palette[256][3] = {};
  if (Indexed) {
    const QVector<QRgb> T = Source.colorTable();
    for (int i = 0; i < T.size() && i < 256; ++i) {
      Palette[i][0] = uchar(qRed(T[i]) / 4);
      Palette[i][1] = uchar(qGreen(T[i]) / 4);
      Palette[i][2] = uchar(qBlue(T[i]) / 4);
    }
  }
  const QImage Img = Indexed ? Source.convertToFormat(QImage::Format_Indexed8)
                             : Source.convertToFormat(QImage::Format_BGR888);
  const TPcxLayout L = LayoutOf(Kind, W);

  uchar Header[128] = {};
  Header[0] = 10;
  Header[1] = 5;
  Header[2] = 1;
  Header[3] = uchar(L.Bits);
  qToLittleEndian<quint16>(quint16(W - 1), Header + 8);
  qToLittleEndian<quint16>(quint16(H - 1), Header + 10);
  qToLittleEndian<quint16>(quint16(W), Header + 12);
  qToLittleEndian<quint16>(quint16(H), Header + 14);
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) Header[16 + i * 3 + c] = uchar(Palette[i][c] * 255 / 63);
  Header[65] = uchar(L.Planes);
  qToLittleEndian<quint16>(quint16(L.BytesPerLine), Header + 66);
  qToLittleEndian<quint16>(1, Header + 68);
  Stream->SetPosition(0);
  Stream->WriteBuffer(Header, 128);

  std::vector<uchar> Planes(size_t(L.Planes) * size_t(std::max(1, L.BytesPerLine)) + 8);
  std::vector<uchar> Out;
  Out.reserve(size_t(W) * 8 + 16);
  for (int y = 0; y < H; ++y) {
    const uchar* Row = Img.constScanLine(y);
    std::fill(Planes.begin(), Planes.end(), uchar(0));
    if (Kind == 4) {
      for (int x = 0; x < W; ++x) {
        uchar R, G, B;
        if (Indexed) {
          R = uchar(Palette[Row[x]][0] * 4);
          G = uchar(Palette[Row[x]][1] * 4);
          B = uchar(Palette[Row[x]][2] * 4);
        } else {
          B = Row[3 * x];
          G = Row[3 * x + 1];
          R = Row[3 * x + 2];
        }
        Planes[size_t(x)] = R;
        Planes[size_t(W + x)] = G;
        Planes[size_t(2 * W + x)] = B;
      }
    } else {
      // One byte per pixel: the palette index, or the first colour byte of a true-colour pixel.
      const int Step = Indexed ? 1 : 3;
      for (int x = 0; x < W; ++x) {
        const uchar V = Row[x * Step];
        if (Kind == 3) {
          Planes[size_t(x)] = V;
        } else {
          const uchar Bit = uchar(0x80 >> (x & 7));
          for (int p = 0; p < L.Planes; ++p)
            if ((V >> p) & 1) Planes[size_t(p * L.BytesPerLine + x / 8)] |= Bit;
        }
      }
    }
    Out.clear();
    EncodeBlock(Planes.data(), L.BytesPerLine, L.Planes, Out);
    Stream->WriteBuffer(Out.data(), Int64(Out.size()));
  }

  uchar Tail[769];
  Tail[0] = 12;
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 3; ++c) Tail[1 + i * 3 + c] = uchar(Palette[i][c] * 255 / 63);
  Stream->WriteBuffer(Tail, 769);
}
