// What the text pages of the demo share: a memo that fills its page with lines of text,
// and web addresses in a memo that open through the desktop when clicked.
#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QPoint;
class QWidget;

struct TPageMemoOptions {
  bool ReadOnly = true;
  // Off for column texts: lines stay whole and a horizontal scroll bar shows.
  bool WordWrap = true;
  bool BothScrollBars = false;
  // A fixed-pitch font for columns aligned with blanks or tabs.
  bool FixedPitch = false;
};

// A memo named Name filling Parent (through a layout without margins), holding Lines.
QPlainTextEdit* AddPageMemo(QWidget* Parent, const QString& Name, const QStringList& Lines,
                            const TPageMemoOptions& Options = {});

// The web address written at Pos of the memo's viewport ("http://", "https://" or
// "www." up to the next blank, without closing punctuation); empty elsewhere.
QString WebAddressAt(const QPlainTextEdit* Memo, const QPoint& Pos);

// A click on a web address of the memo hands it to the desktop (ShellOpen); the mouse
// shows a hand over addresses. Nothing is fetched here.
void OpenLinksOnClick(QPlainTextEdit* Memo);
