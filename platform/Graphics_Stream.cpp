// Reading and writing pictures through streams and files: bitmaps as BMP, decoded by
// Qt's BMP reader and written in the bitmap's own depth by our writer.
#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>
#include <cstring>

#include "Graphics.h"

namespace {

const QString InvalidBitmap = QStringLiteral("Bitmap image is not valid");

TPixelFormat FormatOfBitCount(int Bits, const QImage& Img) {
  switch (Bits) {
    case 1:
      return pf1bit;
    case 4:
      return pf4bit;
    case 8:
      return pf8bit;
    case 16:
      return Img.format() == QImage::Format_RGB16 ? pf16bit : pf15bit;
    case 24:
      return pf24bit;
    case 32:
      return pf32bit;
    default:
      return pfDevice;
  }
}

// Refuses, before anything is decoded, a bitmap larger than the picture limit. Gives the
// bytes an uncompressed bitmap's pixels end at (0 when unknown), so that one whose file
// ends before them is refused: the decoder would fill the missing rows with nothing.
Int64 CheckBitmapHeader(const QByteArray& Bytes) {
  const auto* p = reinterpret_cast<const uchar*>(Bytes.constData());
  if (Bytes.size() < 14 + 12) throw EInvalidGraphic(InvalidBitmap);
  const quint32 InfoSize = qFromLittleEndian<quint32>(p + 14);
  Int64 Width, Height;
  int Bits, Compression = 0;
  if (InfoSize == 12) {
    Width = qFromLittleEndian<quint16>(p + 18);
    Height = qFromLittleEndian<quint16>(p + 20);
    Bits = qFromLittleEndian<quint16>(p + 24);
  } else {
    if (InfoSize < 40 || Bytes.size() < 14 + 40) return 0;  // the decoder tells the damage
    Width = std::abs(Int64(qFromLittleEndian<qint32>(p + 18)));
    Height = std::abs(Int64(qFromLittleEndian<qint32>(p + 22)));
    Bits = qFromLittleEndian<quint16>(p + 28);
    Compression = int(qFromLittleEndian<quint32>(p + 30));
  }
  CheckPictureSize(Width, Height);
  // Run-length and embedded pictures have no size to check here.
  if (Compression != 0 && Compression != 3 && Compression != 6) return 0;
  if (Bits != 1 && Bits != 4 && Bits != 8 && Bits != 16 && Bits != 24 && Bits != 32) return 0;
  const Int64 Offset = qFromLittleEndian<quint32>(p + 10);
  if (Offset < 14 + Int64(InfoSize)) return 0;
  const Int64 RowBytes = ((Width * Bits + 31) / 32) * 4;
  return Offset + RowBytes * Height;
}

}  // namespace

void TBitmap::LoadFromStream(TStream* Stream) {
  if (!Stream) throw EInvalidGraphic(InvalidBitmap);
  // The file header gives the size, so that a bitmap inside a longer stream is read alone.
  uchar Header[14];
  if (Stream->Read(Header, 14) != 14 || Header[0] != 'B' || Header[1] != 'M')
    throw EInvalidGraphic(InvalidBitmap);
  const Int64 Rest = Stream->Size() - Stream->Position();
  Int64 Count = Int64(qFromLittleEndian<quint32>(Header + 2)) - 14;
  if (Count < 12 || Count > Rest) Count = Rest;
  QByteArray Bytes(reinterpret_cast<const char*>(Header), 14);
  Bytes.resize(14 + Count);
  Stream->ReadBuffer(Bytes.data() + 14, Count);
  const Int64 Needed = CheckBitmapHeader(Bytes);
  if (Needed > Bytes.size()) {
    // A file size in the header too small for the pixels: the stream may hold them.
    const Int64 More = std::min(Needed - Int64(Bytes.size()), Stream->Size() - Stream->Position());
    const qsizetype At = Bytes.size();
    if (More > 0) {
      Bytes.resize(At + qsizetype(More));
      Stream->ReadBuffer(Bytes.data() + At, More);
    }
    if (Needed > Bytes.size())
      throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid: the file ends after %1 of its %2 bytes")
                                .arg(Bytes.size())
                                .arg(Needed));
  }
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::ReadOnly);
  QImageReader Reader(&Buffer, "BMP");
  QImage Img = Reader.read();
  if (Img.isNull()) throw EInvalidGraphic(InvalidBitmap);
  const quint32 InfoSize = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(Bytes.constData()) + 14);
  const int BitsAt = InfoSize == 12 ? 24 : 28;
  const int Bits = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(Bytes.constData()) + BitsAt);
  SetImage(Img);
  TPixelFormat F = FormatOfBitCount(Bits, Img);
  // 16 bits with a six-bit green field are 5-6-5.
  const auto* Info = reinterpret_cast<const uchar*>(Bytes.constData()) + 14;
  if (Bits == 16 && InfoSize >= 40 && Bytes.size() >= 14 + 52 && qFromLittleEndian<quint32>(Info + 16) == 3 &&
      qFromLittleEndian<quint32>(Info + 44) == 0x07E0)
    F = pf16bit;
  if (F != pfDevice && F != FPixelFormat) SetPixelFormat(F);
}

namespace {

void PutLE16(QByteArray& B, int At, quint16 V) { qToLittleEndian<quint16>(V, reinterpret_cast<uchar*>(B.data()) + At); }
void PutLE32(QByteArray& B, int At, quint32 V) { qToLittleEndian<quint32>(V, reinterpret_cast<uchar*>(B.data()) + At); }

// The bits per pixel a bitmap of the pixel format is written with; the device's format
// and custom ones are written as 24-bit.
int BitCountOf(TPixelFormat F) {
  switch (F) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf32bit: return 32;
    default: return 24;
  }
}

}  // namespace

// A device-independent bitmap in the bitmap's own depth: 1, 4 and 8 bits with their
// palette, 15 bits as 5-5-5, 16 bits as 5-6-5 with its bit fields, 24 and 32 bits; rows
// bottom-up, each padded to four bytes.
void TBitmap::SaveToStream(TStream* Stream) {
  if (!Stream) return;
  Sync();
  QImage Img = FImage;
  if (Img.isNull()) {
    Img = QImage(qMax(1, FWidth), qMax(1, FHeight), QImage::Format_RGB32);
    Img.fill(Qt::white);
  }
  const int Bits = BitCountOf(FPixelFormat);
  switch (Bits) {
    case 1: Img = Img.convertToFormat(QImage::Format_Mono); break;
    case 4:
    case 8:
      // The bitmap keeps indexed pixels already; only an empty one comes here unindexed.
      if (Img.format() != QImage::Format_Indexed8) Img = Img.convertToFormat(QImage::Format_Indexed8);
      break;
    case 16:
      Img = Img.convertToFormat(FPixelFormat == pf16bit ? QImage::Format_RGB16 : QImage::Format_RGB555);
      break;
    case 32:
      if (Img.format() != QImage::Format_ARGB32) Img = Img.convertToFormat(QImage::Format_RGB32);
      break;
    default: Img = Img.convertToFormat(QImage::Format_BGR888); break;
  }
  const int W = Img.width(), H = Img.height();
  const bool BitFields = FPixelFormat == pf16bit;
  QVector<QRgb> Palette;
  if (Bits <= 8) {
    Palette = Img.colorTable();
    Palette.resize(std::min<qsizetype>(Palette.size(), qsizetype(1) << Bits));
  }
  const int RowBytes = ((W * Bits + 31) / 32) * 4;
  // Bit fields go in a version 4 header, which every reader takes them from.
  const int InfoSize = BitFields ? 108 : 40;
  const int HeaderSize = 14 + InfoSize + int(Palette.size()) * 4;
  QByteArray Out(HeaderSize + qsizetype(RowBytes) * H, '\0');
  Out[0] = 'B';
  Out[1] = 'M';
  PutLE32(Out, 2, quint32(Out.size()));
  PutLE32(Out, 10, quint32(HeaderSize));
  PutLE32(Out, 14, quint32(InfoSize));
  PutLE32(Out, 18, quint32(W));
  PutLE32(Out, 22, quint32(H));
  PutLE16(Out, 26, 1);
  PutLE16(Out, 28, quint16(Bits));
  PutLE32(Out, 30, BitFields ? 3 : 0);
  PutLE32(Out, 34, quint32(RowBytes) * quint32(H));
  PutLE32(Out, 38, 3780);  // 96 pixels per inch
  PutLE32(Out, 42, 3780);
  PutLE32(Out, 46, quint32(Palette.size()));
  if (BitFields) {
    PutLE32(Out, 54, 0xF800);
    PutLE32(Out, 58, 0x07E0);
    PutLE32(Out, 62, 0x001F);
    PutLE32(Out, 70, 0x73524742);  // sRGB
  }
  int At = 14 + InfoSize;
  for (QRgb C : Palette) {
    Out[At] = char(qBlue(C));
    Out[At + 1] = char(qGreen(C));
    Out[At + 2] = char(qRed(C));
    At += 4;
  }
  for (int y = 0; y < H; ++y) {
    const uchar* Src = Img.constScanLine(H - 1 - y);
    auto* Dst = reinterpret_cast<uchar*>(Out.data()) + HeaderSize + qsizetype(y) * RowBytes;
    if (Bits == 4) {
      for (int x = 0; x < W; ++x) Dst[x / 2] |= uchar((Src[x] & 0x0F) << ((x & 1) ? 0 : 4));
    } else {
      // The other depths store their rows as the file does (16 and 32 bits little-endian).
      std::memcpy(Dst, Src, size_t((W * Bits + 7) / 8));
    }
  }
  Stream->WriteBuffer(Out.constData(), Out.size());
}

void TGraphic::LoadFromFile(const QString& FileName) {
  TFileStream S(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&S);
}

void TGraphic::SaveToFile(const QString& FileName) {
  SaveFileSafely(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}
