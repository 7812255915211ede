/*
 * Turns a subset of RTF into a QTextDocument and paints that document into a rectangle of a
 * canvas. SetText reads the font table first, then walks the source once with a current character
 * state and a stack of the outer groups' states. Text gathers in a run, which enters the document
 * in one format before the state changes. FormatRange lays out what SetText last stored, anew for
 * each rectangle.
 */
#include "RichEdit.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include "Graphics.h"

namespace {

// The character state of one group; a group inherits its outer group's.
struct TRtfState {
  bool Bold = false, Italic = false, Underline = false;
  int Script = 0;        // -1 subscript, 0 normal, 1 superscript
  int HalfPoints = 24;   // \fs: 12 points
  int Font = 0;
  bool Skip = false;     // a destination that holds no text (font table, \*)
};

QTextCharFormat FormatOf(const TRtfState& S, const QStringList& Fonts) {
  QTextCharFormat f;
  f.setFontWeight(S.Bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(S.Italic);
  f.setFontUnderline(S.Underline);
  f.setVerticalAlignment(S.Script > 0   ? QTextCharFormat::AlignSuperScript
                         : S.Script < 0 ? QTextCharFormat::AlignSubScript
                                        : QTextCharFormat::AlignNormal);
  f.setFontPointSize(S.HalfPoints / 2.0);
  // A number outside the table, or one whose entry is an empty gap, leaves the family unset, so
  // the document's default font applies.
  if (S.Font >= 0 && S.Font < Fonts.size() && !Fonts.at(S.Font).isEmpty())
    f.setFontFamilies({Fonts.at(S.Font)});
  return f;
}

// Reads the font table's names: "{\f1\fmodern ... Courier New;}" gives font 1.
QStringList FontTable(const QString& Rtf) {
  QStringList fonts;
  const int at = Rtf.indexOf(QLatin1String("{\\fonttbl"));
  if (at < 0) return fonts;
  // Depth counts braces from the table's own, which makes 1; names are gathered from 2 on, inside
  // a font's group, and the return to 0 ends the table.
  int depth = 0, i = at;
  int current = -1;
  QString name;
  for (; i < Rtf.size(); ++i) {
    const QChar c = Rtf.at(i);
    if (c == QLatin1Char('{')) {
      ++depth;
      name.clear();
    } else if (c == QLatin1Char('}')) {
      if (--depth == 0) break;
    } else if (c == QLatin1Char('\\')) {
      int j = i + 1;
      QString word;
      while (j < Rtf.size() && Rtf.at(j).isLetter()) word += Rtf.at(j++);
      QString num;
      while (j < Rtf.size() && (Rtf.at(j).isDigit() || Rtf.at(j) == QLatin1Char('-'))) num += Rtf.at(j++);
      if (j < Rtf.size() && Rtf.at(j) == QLatin1Char(' ')) ++j;
      if (word == QLatin1String("f")) current = num.toInt();
      i = j - 1;
    } else if (c == QLatin1Char(';')) {
      // The bound keeps a huge font number from growing the list. Numbers passed over get empty
      // names: a table with only \f2 gives three entries.
      if (current >= 0 && current < 1000) {
        while (fonts.size() <= current) fonts << QString();
        fonts[current] = name.trimmed();
      }
      name.clear();
    } else if (depth >= 2) {
      name += c;
    }
  }
  return fonts;
}

}  // namespace

TRichEdit::TRichEdit() : FDocument(new QTextDocument) { FDocument->setDocumentMargin(0); }

TRichEdit::~TRichEdit() { delete FDocument; }

void TRichEdit::SetText(const QString& Rtf) {
  FDocument->clear();
  QTextCursor cursor(FDocument);
  if (!Rtf.startsWith(QLatin1String("{\\rtf"))) {
    cursor.insertText(Rtf);
    return;
  }
  const QStringList fonts = FontTable(Rtf);
  QList<TRtfState> stack;
  TRtfState state;
  QString run;
  // Uses the state at the time of the call, so it must run before a formatting change; called
  // after it, bold would reach back over text already read.
  auto flush = [&] {
    if (!run.isEmpty()) cursor.insertText(run, FormatOf(state, fonts));
    run.clear();
  };
  for (int i = 0; i < Rtf.size(); ++i) {
    const QChar c = Rtf.at(i);
    if (c == QLatin1Char('{')) {
      flush();
      stack << state;
    } else if (c == QLatin1Char('}')) {
      flush();
      // Leaving a group undoes all it set, Skip included. A closing brace too many finds the stack
      // empty and keeps the state.
      if (!stack.isEmpty()) state = stack.takeLast();
    } else if (c == QLatin1Char('\\') && i + 1 < Rtf.size()) {
      const QChar n = Rtf.at(i + 1);
      if (!n.isLetter()) {
        ++i;
        if (n == QLatin1Char('*')) {
          state.Skip = true;
        } else if (n == QLatin1Char('\'') && i + 2 < Rtf.size()) {
          bool ok = false;
          // For \'e9, i stands on the quote: the two digits give 233, é, used directly as the
          // character code, and adding 2 leaves i on the last digit.
          const int code = Rtf.mid(i + 1, 2).toInt(&ok, 16);
          if (ok && !state.Skip) run += QChar(code);
          i += 2;
        } else if (!state.Skip && (n == QLatin1Char('\\') || n == QLatin1Char('{') || n == QLatin1Char('}'))) {
          run += n;
        }
        continue;
      }
      int j = i + 1;
      QString word;
      while (j < Rtf.size() && Rtf.at(j).isLetter()) word += Rtf.at(j++);
      QString num;
      if (j < Rtf.size() && Rtf.at(j) == QLatin1Char('-')) num += Rtf.at(j++);
      while (j < Rtf.size() && Rtf.at(j).isDigit()) num += Rtf.at(j++);
      if (j < Rtf.size() && Rtf.at(j) == QLatin1Char(' ')) ++j;
      i = j - 1;
      bool hasNum = false;
      int value = num.toInt(&hasNum);  // a number beyond the integers counts as none
      // A bare \b means on, as \b1 does; \b0 turns it off.
      if (!hasNum) value = 1;
      flush();
      if (word == QLatin1String("fonttbl") || word == QLatin1String("colortbl") ||
          word == QLatin1String("stylesheet") || word == QLatin1String("info")) {
        state.Skip = true;
      } else if (word == QLatin1String("b")) {
        state.Bold = value != 0;
      } else if (word == QLatin1String("i")) {
        state.Italic = value != 0;
      } else if (word == QLatin1String("ul")) {
        state.Underline = value != 0;
      } else if (word == QLatin1String("ulnone")) {
        state.Underline = false;
      } else if (word == QLatin1String("super")) {
        state.Script = 1;
      } else if (word == QLatin1String("sub")) {
        state.Script = -1;
      } else if (word == QLatin1String("nosupersub")) {
        state.Script = 0;
      } else if (word == QLatin1String("plain")) {
        // Skip outlives the reset, or the rest of a font table or \* group would show up as text.
        const bool skip = state.Skip;
        state = TRtfState();
        state.Skip = skip;
      } else if (word == QLatin1String("fs")) {
        // \fs25 gives 12.5 points; the largest value taken, 3200, gives 1600. A missing or
        // out-of-range number keeps the size.
        if (hasNum && value > 0 && value <= 3200) state.HalfPoints = value;
      } else if (word == QLatin1String("f")) {
        state.Font = value;
      } else if (word == QLatin1String("par") || word == QLatin1String("line")) {
        if (!state.Skip) {
          cursor.insertBlock();
        }
      } else if (word == QLatin1String("tab")) {
        if (!state.Skip) run += QLatin1Char('\t');
      }
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      // Line ends of the source are no text.
    } else if (!state.Skip) {
      run += c;
    }
  }
  // Text after the last brace or control word is still waiting in the run.
  flush();
}

QString TRichEdit::PlainText() const { return FDocument->toPlainText(); }

void TRichEdit::FormatRange(TCanvas* Canvas, const TRect& RectInTwips) {
  if (!Canvas) return;
  const TRect r(int(std::lround(RectInTwips.Left / double(TwipsPerPixel))),
                int(std::lround(RectInTwips.Top / double(TwipsPerPixel))),
                int(std::lround(RectInTwips.Right / double(TwipsPerPixel))),
                int(std::lround(RectInTwips.Bottom / double(TwipsPerPixel))));
  if (r.IsEmpty()) return;
  QPainter* p = Canvas->BeginPaint();
  if (!p) return;
  p->save();
  const QRect q = r.ToQRect();
  // The clip is set in canvas coordinates, before the translation moves the document's origin to
  // the rectangle's corner. Text wraps at the rectangle's width, and lines below its bottom are
  // cut off.
  p->setClipRect(q);
  if (FColor.isValid()) p->fillRect(q, FColor);
  p->translate(q.topLeft());
  FDocument->setTextWidth(q.width());
  FDocument->drawContents(p, QRectF(0, 0, q.width(), q.height()));
  p->restore();
  Canvas->EndPaint();
}
