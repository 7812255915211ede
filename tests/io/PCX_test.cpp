// The PCX writer: header fields, the run-length encoding's limits and lone bytes, the
// closing palette.
#include "PCX.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

QByteArray Write(const QImage& Img) {
  TBitmap B;
  B.SetImage(Img.convertToFormat(QImage::Format_BGR888));
  B.SetPixelFormat(pf24bit);
  TMemoryStream S;
  WritePCX(&S, &B, 4);
  return QByteArray(static_cast<const char*>(S.Memory()), qsizetype(S.Size()));
}

int Word16At(const QByteArray& B, int At) { return qFromLittleEndian<quint16>(B.constData() + At); }

// A one-line picture whose three colour planes are the bytes of Row (as red; green and
// blue 0), so that the red plane is what is checked.
QByteArray RedPlane(const QList<int>& Row) {
  QImage I(int(Row.size()), 1, QImage::Format_RGB32);
  for (int x = 0; x < Row.size(); ++x) I.setPixel(x, 0, qRgb(Row[x], 0, 0));
  const QByteArray B = Write(I);
  // The red plane's bytes come first after the header.
  return B.mid(128);
}

}  // namespace

TEST(PCXWriter, ThreeRedPixels) {
  QImage I(3, 1, QImage::Format_RGB32);
  I.fill(qRgb(255, 0, 0));
  const QByteArray B = Write(I);
  ASSERT_EQ(B.size(), 128 + 6 + 769);
  EXPECT_EQ(quint8(B[0]), 10);
  EXPECT_EQ(quint8(B[1]), 5);
  EXPECT_EQ(quint8(B[2]), 1);
  EXPECT_EQ(quint8(B[3]), 8);
  EXPECT_EQ(Word16At(B, 8), 2);
  EXPECT_EQ(Word16At(B, 10), 0);
  EXPECT_EQ(Word16At(B, 12), 3);  // the picture's width and height in the resolution fields
  EXPECT_EQ(Word16At(B, 14), 1);
  EXPECT_EQ(quint8(B[65]), 3);
  EXPECT_EQ(Word16At(B, 66), 3);
  EXPECT_EQ(Word16At(B, 68), 1);
  EXPECT_EQ(B.mid(128, 6), QByteArray::fromHex("c3ffc300c300"));
  EXPECT_EQ(quint8(B[134]), 12);
  EXPECT_EQ(B.mid(135), QByteArray(768, '\0'));
}

TEST(PCXWriter, RunsAndLoneBytes) {
  struct Case {
    QList<int> Row;
    QByteArray Red;  // the encoded red plane
  };
  QList<int> Hundred;
  for (int i = 0; i < 100; ++i) Hundred << 7;
  for (const Case& C :
       {Case{Hundred, QByteArray::fromHex("ff07e507")}, Case{{0x41}, QByteArray::fromHex("c141")},
        Case{{0x90}, QByteArray::fromHex("90")}, Case{{0xC5}, QByteArray::fromHex("c1c5")},
        Case{{1, 1, 2}, QByteArray::fromHex("c201c102")}}) {
    EXPECT_EQ(RedPlane(C.Row).left(C.Red.size()), C.Red);
  }
  QImage Five(5, 2, QImage::Format_RGB32);
  Five.fill(Qt::white);
  EXPECT_EQ(Word16At(Write(Five), 66), 5);  // odd, not rounded up
}
