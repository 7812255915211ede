// Reading and writing pictures through streams and files: bitmaps as BMP, decoded and
// encoded by Qt's BMP reader and writer, keeping the pixel format of the file.
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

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
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::ReadOnly);
  QImageReader Reader(&Buffer, "BMP");
  QImage Img = Reader.read();
  if (Img.isNull()) throw EInvalidGraphic(InvalidBitmap);
  const quint32 InfoSize = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(Bytes.constData()) + 14);
  const int BitsAt = InfoSize == 12 ? 24 : 28;
  const int Bits = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(Bytes.constData()) + BitsAt);
  SetImage(Img);
  const TPixelFormat F = FormatOfBitCount(Bits, Img);
  if (F != pfDevice && F != FPixelFormat) SetPixelFormat(F);
}

void TBitmap::SaveToStream(TStream* Stream) {
  if (!Stream) return;
  Sync();
  QImage Img = FImage;
  if (Img.isNull()) Img = QImage(qMax(1, FWidth), qMax(1, FHeight), QImage::Format_RGB32);
  if (Img.format() == QImage::Format_BGR888) Img = Img.convertToFormat(QImage::Format_RGB888);
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  QImageWriter Writer(&Buffer, "BMP");
  if (!Writer.write(Img)) throw EInvalidGraphicOperation(Writer.errorString());
  Stream->WriteBuffer(Bytes.constData(), Bytes.size());
}

void TGraphic::LoadFromFile(const QString& FileName) {
  TFileStream S(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&S);
}

void TGraphic::SaveToFile(const QString& FileName) {
  TFileStream S(FileName, fmCreate);
  SaveToStream(&S);
}
