/*
 * Replaces the captions, list entries and hints of a widget tree with their translations from the
 * active LanguageTable. A walk hands each text to a visitor and writes it back when the visitor
 * returns true; the translating visitor reduces the text to an upper-case key, looks it up and
 * puts hot key, dots and colon back. One string of used hot keys lives for a whole walk, so the
 * order of the visits decides which letter a control gets. The walk is reached through
 * TranslationHook, which is set at start-up and does nothing while no table is active.
 */
#include "JovTranslate.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

#include "Classes.h"
#include "JovConst.h"
#include "JovProcs.h"

namespace {

// Counts control characters such as tab and line feed as blank too, but not a no-break space.
bool IsBlank(QChar C) { return C.unicode() <= ' '; }

QString TrimBlanks(const QString& S) {
  qsizetype b = 0, e = S.size();
  while (b < e && IsBlank(S[b])) ++b;
  while (e > b && IsBlank(S[e - 1])) --e;
  return S.mid(b, e - b);
}

// Letters outside ASCII pass unchanged, so a table key must spell them in the same case as the
// caption.
QString UpperAscii(QString S) {
  for (QChar& c : S)
    if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
  return S;
}

bool IsAsciiAlnum(QChar C) {
  return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

// The character after the last single "&"; empty when there is none.
QString HotKeyChar(const QString& S) {
  QString result;
  for (qsizetype i = 0; i < S.size(); ++i) {
    if (S[i] != '&') continue;
    if (i + 1 < S.size() && S[i + 1] == '&') {
      ++i;  // "&&" is a literal ampersand
      continue;
    }
    if (i + 1 < S.size()) result = S[i + 1];
  }
  return result;
}

// Strips the colon and dots as the key rule does and says which went.
QString KeyOf(const QString& Stripped, bool& HadColon, bool& HadDots) {
  // The colon goes first because it stands outside the dots: "Save...:" loses both and gives SAVE,
  // while "Save:..." would lose only its dots and give "SAVE:".
  QString key = UpperAscii(Stripped);
  HadColon = key.endsWith(':');
  if (HadColon) key.chop(1);
  HadDots = key.endsWith(QLatin1String("..."));
  if (HadDots) key.chop(3);
  return key;
}

// Hands one text to the visitor through a getter and a setter; true when it changed it.
template <typename Get, typename Set>
bool VisitText(const TTextVisitor& Visit, Get get, Set set) {
  QString s = get();
  if (!Visit(s)) return false;
  set(s);
  return true;
}

void VisitItems(QComboBox* Box, const TTextVisitor& Visit) {
  // Keeps handlers connected to the box from reacting to the renaming as if the user had changed
  // something.
  const QSignalBlocker blocker(Box);
  const int index = Box->currentIndex();
  for (int i = 0; i < Box->count(); ++i)
    VisitText(Visit, [&] { return Box->itemText(i); }, [&](const QString& t) { Box->setItemText(i, t); });
  if (Box->currentIndex() != index) Box->setCurrentIndex(index);
}

void VisitItems(QListWidget* List, const TTextVisitor& Visit) {
  const QSignalBlocker blocker(List);
  const int index = List->currentRow();
  for (int i = 0; i < List->count(); ++i) {
    QListWidgetItem* item = List->item(i);
    VisitText(Visit, [&] { return item->text(); }, [&](const QString& t) { item->setText(t); });
  }
  if (List->currentRow() != index) List->setCurrentRow(index);
}

void VisitTabs(QTabBar* Bar, const TTextVisitor& Visit) {
  for (int i = 0; i < Bar->count(); ++i)
    VisitText(Visit, [&] { return Bar->tabText(i); }, [&](const QString& t) { Bar->setTabText(i, t); });
}

void VisitActions(QWidget* W, const TTextVisitor& Visit) {
  for (QAction* a : W->actions()) {
    if (a->isSeparator()) continue;
    VisitText(Visit, [&] { return a->text(); }, [&](const QString& t) { a->setText(t); });
  }
}

// The branch of one control by its kind. Data-entry controls (edits, spin boxes, text
// views) hold the user's values, not captions, and are left alone; so does a menu bar,
// whose entries are its menus' titles.
void VisitOwnText(QWidget* W, const TTextVisitor& Visit) {
  // The first matching kind wins, so a control is handled by one branch only. Labels set to rich
  // text are skipped, as their text is markup and not a plain caption.
  if (auto* label = qobject_cast<QLabel*>(W)) {
    // A label grows with its text.
    if (label->textFormat() != Qt::RichText &&
        VisitText(Visit, [&] { return label->text(); }, [&](const QString& t) { label->setText(t); }))
      label->adjustSize();
  } else if (auto* combo = qobject_cast<QComboBox*>(W)) {
    VisitItems(combo, Visit);
  } else if (auto* list = qobject_cast<QListWidget*>(W)) {
    VisitItems(list, Visit);
  } else if (auto* group = qobject_cast<QGroupBox*>(W)) {
    VisitText(Visit, [&] { return group->title(); }, [&](const QString& t) { group->setTitle(t); });
  } else if (auto* tabs = qobject_cast<QTabWidget*>(W)) {
    for (int i = 0; i < tabs->count(); ++i)
      VisitText(Visit, [&] { return tabs->tabText(i); }, [&](const QString& t) { tabs->setTabText(i, t); });
  } else if (auto* bar = qobject_cast<QTabBar*>(W)) {
    // The bar of a tab widget is done through its widget.
    if (!qobject_cast<QTabWidget*>(bar->parentWidget())) VisitTabs(bar, Visit);
  } else if (auto* menu = qobject_cast<QMenu*>(W)) {
    VisitText(Visit, [&] { return menu->title(); }, [&](const QString& t) { menu->setTitle(t); });
    VisitActions(menu, Visit);
  } else if (auto* button = qobject_cast<QAbstractButton*>(W)) {
    VisitText(Visit, [&] { return button->text(); }, [&](const QString& t) { button->setText(t); });
  }
}

}  // namespace

// Drops single markers and turns each "&&" into one "&". In "R&&&D" the first two give "&" and the
// third is dropped, leaving "R&D".
QString StripHotKey(const QString& S) {
  QString result;
  result.reserve(S.size());
  for (qsizetype i = 0; i < S.size(); ++i) {
    if (S[i] == '&') {
      if (i + 1 < S.size() && S[i + 1] == '&') {
        result += '&';
        ++i;
      }
      continue;
    }
    result += S[i];
  }
  return result;
}

// The three one-character texts are compared before trimming, so "?" has no key but " ? " gives
// the key "?".
QString TranslationKey(const QString& S) {
  if (S == QLatin1String("?") || S == QLatin1String("%") || S == QLatin1String("0")) return {};
  bool colon = false, dots = false;
  return KeyOf(StripHotKey(TrimBlanks(S)), colon, dots);
}

// An empty Result stands both for a missing key and for an empty translation. The search is linear
// and case-sensitive, so Key must already be in upper case.
void TranslateLookup(const QString& Key, QString& Result) {
  Result.clear();
  if (!LanguageTable) return;
  const int n = LanguageTable->Count();
  for (int i = 0; i < n; ++i) {
    const QString line = LanguageTable->Strings(i);
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) continue;
    if (QStringView(line).left(eq) == Key) {
      Result = line.mid(eq + 1);
      return;
    }
  }
}

// On success S holds the finished caption and UsedHotKeys may have gained one letter. On failure S
// can still differ from what was passed in, since it is trimmed before the lookup.
bool TranslateCaption(QString& S, QString& UsedHotKeys) {
  if (S == QLatin1String("?") || S == QLatin1String("%") || S == QLatin1String("0")) return false;
  S = TrimBlanks(S);
  if (S.isEmpty()) return false;
  const QString stripped = StripHotKey(S);
  const bool hadHotKey = stripped != S;
  QString hotKey;
  // Read from S now, because S is overwritten by the translation below.
  if (LanguageHotKeyAtEnd && hadHotKey) hotKey = HotKeyChar(S);
  bool hadColon = false, hadDots = false;
  const QString key = KeyOf(stripped, hadColon, hadDots);
  QString t;
  TranslateLookup(key, t);
  if (t.isEmpty()) return false;
  S = t;
  if (hadHotKey) {
    if (LanguageHotKeyAtEnd) {
      S += QLatin1String("(&") + UpperAscii(hotKey) + QLatin1Char(')');
    } else {
      // Marks the first ASCII letter or digit not yet used in this walk. For "E&xport..." the
      // translation "Exportar" becomes "&Exportar", or "E&xportar" once E is taken; when every
      // candidate is used, the caption stays without a marker.
      for (qsizetype i = 0; i < S.size(); ++i) {
        const QChar c = S[i];
        if (IsAsciiAlnum(c) && !UsedHotKeys.contains(c, Qt::CaseSensitive)) {
          S.insert(i, QLatin1Char('&'));
          UsedHotKeys += c;
          break;
        }
      }
    }
  }
  // Added after the hot key so that an appended "(&X)" stands before the dots, and dots before
  // colon to restore the order KeyOf removed them from.
  if (hadDots) S += QLatin1String("...");
  if (hadColon) S += QLatin1Char(':');
  return true;
}

// A window or TForm offers its title and another control its own text; the root's hint is not
// visited in either case. The actions attached to the root come last, so they choose from the hot
// keys the controls left over.
void VisitFormTexts(QWidget* Control, const TTextVisitor& Visit) {
  if (!Control) return;
  if (Control->isWindow() || Control->inherits("TForm"))
    VisitText(Visit, [&] { return Control->windowTitle(); }, [&](const QString& t) { Control->setWindowTitle(t); });
  else
    VisitOwnText(Control, Visit);  // its own hint stays
  // Every control placed on it, in creation order: its text, then its hint.
  for (QWidget* w : Control->findChildren<QWidget*>()) {
    VisitOwnText(w, Visit);
    const QString hint = w->toolTip();
    if (!TrimBlanks(hint).isEmpty())
      VisitText(Visit, [&] { return hint; }, [&](const QString& t) { w->setToolTip(t); });
  }
  VisitActions(Control, Visit);
}

void TranslateComponents(QWidget* Control) {
  if (!LanguageTable) return;
  QString used;
  bool changed = false;
  VisitFormTexts(Control, [&](QString& S) { return changed |= TranslateCaption(S, used); });
  if (!changed) return;
  // A form embedded at a fixed place (an options page) keeps the size its English texts
  // gave it: it grows to its longer texts, within its parent.
  for (QWidget* w : Control->findChildren<QWidget*>()) {
    if (!w->inherits("TForm") || w->isWindow() || !w->parentWidget()) continue;
    QWidget* parent = w->parentWidget();
    // A parent layout that manages the form sets its geometry itself, so resizing here would be
    // undone.
    if (parent->layout() && parent->layout()->indexOf(w) >= 0) continue;
    QSize want = w->size().expandedTo(w->sizeHint());
    // The limit is the room right of x, but at least the present width, so a form is not made
    // smaller. With width 80, hint 350, x 10 and a parent 300 wide, the limit is 290 and the form
    // becomes 290 wide.
    want.setWidth(std::min(want.width(), std::max(w->width(), parent->width() - w->x())));
    want.setHeight(std::min(want.height(), std::max(w->height(), parent->height() - w->y())));
    if (want != w->size()) w->resize(want);
  }
}

void InitializeJovTranslate() { TranslationHook = &TranslateComponents; }

// Clears the hook only while it still points here, so another function installed since then stays
// in place.
void FinalizeJovTranslate() {
  if (TranslationHook == &TranslateComponents) TranslationHook = nullptr;
}
