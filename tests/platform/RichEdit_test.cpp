// The rich-text drawing: the subset's formats, the groups that hold no text, escapes,
// and the drawing into a rectangle given in twips.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "Graphics.h"
#include "RichEdit.h"

namespace {

// The character format at a position of the plain text.
QTextCharFormat FormatAt(const TRichEdit& E, int Position) {
  QTextCursor c(const_cast<QTextDocument*>(E.Document()));
  c.setPosition(Position + 1);
  return c.charFormat();
}

}  // namespace

TEST(RichEdit, FormatsOfTheSubset) {
  TRichEdit e;
  e.SetText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                           "\\pard\\f0\\fs20 Normal\\par\\b Bold \\ul\\b0 Under\\ulnone  \\i It\\par}"));
  EXPECT_EQ(e.PlainText(), "Normal\nBold Under It\n");
  EXPECT_EQ(FormatAt(e, 0).fontWeight(), QFont::Normal);
  EXPECT_DOUBLE_EQ(FormatAt(e, 0).fontPointSize(), 10);
  EXPECT_EQ(FormatAt(e, 0).fontFamilies().toStringList(), QStringList({"Arial"}));
  EXPECT_EQ(FormatAt(e, 7).fontWeight(), QFont::Bold);       // "Bold"
  EXPECT_FALSE(FormatAt(e, 7).fontUnderline());
  EXPECT_TRUE(FormatAt(e, 12).fontUnderline());              // "Under"
  EXPECT_EQ(FormatAt(e, 12).fontWeight(), QFont::Normal);
  EXPECT_TRUE(FormatAt(e, 19).fontItalic());                 // "It"
  EXPECT_FALSE(FormatAt(e, 19).fontUnderline());
}

TEST(RichEdit, ScriptsGroupsAndEscapes) {
  TRichEdit e;
  e.SetText(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}{A}{\\super 2} {b}{\\sub 3}\\'e9\\{\\}{\\*\\x hidden}z}"));
  EXPECT_EQ(e.PlainText(), QStringLiteral("A2 b3\u00e9{}z"));
  EXPECT_EQ(FormatAt(e, 1).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatAt(e, 2).verticalAlignment(), QTextCharFormat::AlignNormal);
  EXPECT_EQ(FormatAt(e, 4).verticalAlignment(), QTextCharFormat::AlignSubScript);
  // Text without the header is plain text; unbalanced groups end without fault.
  e.SetText(QStringLiteral("plain {text"));
  EXPECT_EQ(e.PlainText(), "plain {text");
  e.SetText(QStringLiteral("{\\rtf1 a}}}{\\b"));
  EXPECT_EQ(e.PlainText(), "a");
  e.SetText(QStringLiteral("{\\rtf1\\fs99999999999 big\\fs-4 x}"));
  EXPECT_EQ(e.PlainText(), "bigx");
}

// The rectangle in twips, 15 a pixel: filled with the control's colour, the text inside,
// nothing outside.
TEST(RichEdit, DrawsIntoTheRectangleOnly) {
  TBitmap bmp;
  bmp.SetSize(200, 100);
  bmp.Canvas()->Brush()->SetColor(clWhite);
  bmp.Canvas()->FillRect(TRect(0, 0, 200, 100));
  TRichEdit e;
  e.SetText(QStringLiteral("{\\rtf1\\b WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\\par WWW\\par WWW\\par WWW}"));
  e.SetColor(QColor(255, 255, 0));
  e.FormatRange(bmp.Canvas(), TRect(20 * 15, 10 * 15, 120 * 15, 40 * 15));
  const QImage img = bmp.ToImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(img.pixel(20, 10), qRgb(255, 255, 0));
  EXPECT_EQ(img.pixel(119, 39), qRgb(255, 255, 0));
  int dark = 0, outside = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const QRgb c = img.pixel(x, y);
      const bool in = x >= 20 && x < 120 && y >= 10 && y < 40;
      if (qRed(c) < 100) ++(in ? dark : outside);
      if (!in && c != qRgb(255, 255, 255)) ++outside;
    }
  EXPECT_GT(dark, 30);
  EXPECT_EQ(outside, 0);
  e.FormatRange(nullptr, TRect(0, 0, 15, 15));  // no canvas: nothing
}
