// The rich-text control's drawing side: a document in the rich text format (a subset:
// font table, bold, italic, underline, superscript, subscript, font size, paragraphs,
// escaped and hexadecimal characters) drawn into a rectangle of a canvas, as the
// platform's format-range message draws it.
#pragma once

#include <QColor>
#include <QString>

#include "Types.h"

class QTextDocument;
class TCanvas;

// The rectangle of the format-range record is in twips: 1440 per inch, 15 per pixel on
// a screen of 96 pixels per inch.
constexpr int TwipsPerPixel = 15;

class TRichEdit {
 public:
  TRichEdit();
  ~TRichEdit();
  TRichEdit(const TRichEdit&) = delete;
  TRichEdit& operator=(const TRichEdit&) = delete;

  // The document as rich text; plain text without the "{\rtf" header is taken as it is.
  void SetText(const QString& Rtf);
  // The text without its formatting, paragraphs as line ends.
  QString PlainText() const;
  // The control's colour behind the text; an invalid colour leaves the canvas as it is.
  void SetColor(const QColor& Color) { FColor = Color; }
  // Draws the whole text into the rectangle given in twips, clipped to it (the render
  // flag of the format-range message set).
  void FormatRange(TCanvas* Canvas, const TRect& RectInTwips);
  // The document drawn (for the tests: its character formats).
  const QTextDocument* Document() const { return FDocument; }

 private:
  QTextDocument* FDocument;
  QColor FColor;
};
