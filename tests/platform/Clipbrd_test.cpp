// The clipboard: text, bitmaps and metafiles in and out, and the formats it reports.
#include "Clipbrd.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "Metafile.h"
#include "TestUtil.h"

// Puts text, a bitmap and a metafile on the clipboard through Clipboard() and reads them back,
// through the same object and, for the graphics, through Qt's own clipboard too. The tests share
// that one clipboard, so each clears it or stores its own content before checking the formats. A
// graphic goes in with Clipboard()->Assign and comes out with its own Assign, which throws
// EConvertError when the clipboard holds nothing it can use.
TEST(Clipbrd, TextRoundTrip) {
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
  Clipboard()->SetAsText(QStringLiteral("Plotvane \u00e9t\u00e9\n2"));
  EXPECT_EQ(Clipboard()->AsText(), QStringLiteral("Plotvane \u00e9t\u00e9\n2"));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_ENHMETAFILE));
}

TEST(Clipbrd, BitmapRoundTrip) {
  TBitmap B;
  B.SetSize(7, 5);
  B.Canvas()->Brush()->SetColor(clWhite);
  B.Canvas()->FillRect(Rect(0, 0, 7, 5));
  B.Canvas()->SetPixel(1, 1, clRed);
  B.Canvas()->SetPixel(6, 4, clBlue);
  Clipboard()->Assign(&B);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_PICTURE));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_ENHMETAFILE));

  // The clipboard may hand back another pixel format; RGB32 gives each pixel alpha 255, as qRgb
  // does, so the two can be compared directly.
  const QImage Img = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Img.size(), QSize(7, 5));
  EXPECT_EQ(Img.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(Img.pixel(6, 4), qRgb(0, 0, 255));
  EXPECT_EQ(Img.pixel(0, 0), qRgb(255, 255, 255));

  TBitmap Back;
  Back.Assign(Clipboard());
  ASSERT_EQ(Back.Width(), 7);
  ASSERT_EQ(Back.Height(), 5);
  EXPECT_EQ(Back.Canvas()->Pixel(1, 1), clRed);
  EXPECT_EQ(Back.Canvas()->Pixel(6, 4), clBlue);
}

TEST(Clipbrd, MetafileGoesAsBytesAndImage) {
  TMetafile M;
  M.SetWidth(40);
  M.SetHeight(30);
  {
    // The canvas has its own block because a metafile receives its recording when its canvas is
    // destroyed, and M must be complete before Assign.
    TMetafileCanvas C(&M);
    C.Pen()->SetStyle(psClear);
    C.Brush()->SetColor(clRed);
    C.Rectangle(0, 0, 41, 31);
  }
  Clipboard()->Assign(&M);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_ENHMETAFILE));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(Data);
  EXPECT_EQ(Data->data(QStringLiteral("image/x-emf")), M.EmfBytes());
  EXPECT_EQ(Data->data(QStringLiteral("image/x-wmf")), M.WmfBytes());
  const QImage Img = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Img.size(), QSize(40, 30));
  EXPECT_EQ(Img.pixel(20, 15), qRgb(255, 0, 0));

  // Back from the clipboard: the same bytes and size.
  TMetafile Back;
  Back.Assign(Clipboard());
  EXPECT_EQ(Back.EmfBytes(), M.EmfBytes());
  EXPECT_EQ(Back.Width(), 40);
  EXPECT_EQ(Back.Height(), 30);
}

TEST(Clipbrd, NothingToAssignRaises) {
  Clipboard()->SetAsText(QStringLiteral("text only"));
  TMetafile M;
  EXPECT_THROW(M.Assign(Clipboard()), EConvertError);
  TBitmap B;
  EXPECT_THROW(B.Assign(Clipboard()), EConvertError);
}
