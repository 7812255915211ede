// The text pages' memo and its clickable web addresses.
#include "TextPage.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include "Forms.h"
#include "JovAbout.h"

QPlainTextEdit* AddPageMemo(QWidget* Parent, const QString& Name, const QStringList& Lines,
                            const TPageMemoOptions& Options) {
  auto* layout = qobject_cast<QVBoxLayout*>(Parent->layout());
  if (!layout) {
    layout = new QVBoxLayout(Parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  auto* memo = new QPlainTextEdit(Parent);
  memo->setObjectName(Name);
  memo->setReadOnly(Options.ReadOnly);
  memo->setLineWrapMode(Options.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Options.BothScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  if (Options.FixedPitch) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(memo->font().pointSize() > 0 ? memo->font().pointSize() : 9);
    memo->setFont(font);
    memo->setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
  }
  memo->setPlainText(Lines.join(QLatin1Char('\n')));
  layout->addWidget(memo, 1);
  return memo;
}

namespace {

bool StartsAddress(const QString& Word) {
  return Word.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         Word.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
         Word.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

// Follows the mouse over one memo and opens the address clicked.
class TLinkFilter : public QObject {
 public:
  explicit TLinkFilter(QPlainTextEdit* Memo) : QObject(Memo), FMemo(Memo), FViewport(Memo->viewport()) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // Compared with the viewport kept at the start: while the memo is being destroyed its
    // viewport still sends events, and the memo is no scroll area any more.
    if (Watched != FViewport) return false;
    if (Event->type() == QEvent::MouseMove) {
      const QString address = WebAddressAt(FMemo, static_cast<QMouseEvent*>(Event)->position().toPoint());
      FMemo->viewport()->setCursor(address.isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    } else if (Event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(Event);
      FPressed = mouse->button() == Qt::LeftButton ? WebAddressAt(FMemo, mouse->position().toPoint()) : QString();
    } else if (Event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(Event);
      // Only a click that began and ended on the same address: a drag selects text.
      const QString address =
          mouse->button() == Qt::LeftButton ? WebAddressAt(FMemo, mouse->position().toPoint()) : QString();
      const bool open = !address.isEmpty() && address == FPressed;
      FPressed.clear();
      if (open) ShowingExceptions(FMemo, [&] { ShellOpen(FMemo, address); });
    }
    return false;
  }

 private:
  QPlainTextEdit* FMemo;
  const QObject* FViewport;
  QString FPressed;
};

}  // namespace

QString WebAddressAt(const QPlainTextEdit* Memo, const QPoint& Pos) {
  const QTextCursor cursor = Memo->cursorForPosition(Pos);
  const QTextBlock block = cursor.block();
  const QString text = block.text();
  const int at = cursor.positionInBlock();
  int start = at, end = at;
  while (start > 0 && !text.at(start - 1).isSpace()) --start;
  while (end < text.size() && !text.at(end).isSpace()) ++end;
  // Opening and closing punctuation around the address is no part of it.
  while (start < end && QStringLiteral("(<\"'").contains(text.at(start))) ++start;
  while (end > start && QStringLiteral(".,;:)>\"'!?").contains(text.at(end - 1))) --end;
  if (start >= end) return QString();
  const QString word = text.mid(start, end - start);
  if (!StartsAddress(word)) return QString();
  // cursorForPosition answers the nearest place: the point must lie on the word itself.
  QTextCursor first(block), last(block);
  first.setPosition(block.position() + start);
  last.setPosition(block.position() + end);
  const QRect a = Memo->cursorRect(first), b = Memo->cursorRect(last);
  if (Pos.x() < a.left() || Pos.x() > b.left() || Pos.y() < a.top() || Pos.y() > a.bottom()) return QString();
  return word;
}

void OpenLinksOnClick(QPlainTextEdit* Memo) {
  Memo->viewport()->setMouseTracking(true);
  Memo->viewport()->installEventFilter(new TLinkFilter(Memo));
}
