// The main window's Source Code tab: the folder of the example sources (stored for the
// user, else found from the program's location), the read-only viewer with its C++
// highlighting, and the find dialog.
#include "Main.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QSet>

#include "Dialogs.h"
#include "JovExpForm.h"

const QString DemoProjectFile = QStringLiteral("PagesInit.cpp");

namespace {

const QString DemoKeyOrganization = QStringLiteral("Quorin Software");
const QString DemoKeyApplication = QStringLiteral("Plotvane Qen v6 VCL");
const QString DemoPathValue = QStringLiteral("DemoPath");
// How many folders above the program's the default source folder is looked for in
// (the program lies in the build folder, the tests one level further down).
constexpr int DemoFolderLevels = 4;

// The viewer: F3 and Ctrl+F go to the main window, every other key to the text.
class TSourceViewer : public QTextEdit {
 public:
  TSourceViewer(QWidget* Parent, TJov6Form* Form) : QTextEdit(Parent), FForm(Form) {}

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    bool handled = false;
    ShowingExceptions(FForm, [&] { handled = FForm->SourceViewerKeyDown(Event); });
    if (handled)
      Event->accept();
    else
      QTextEdit::keyPressEvent(Event);
  }

 private:
  TJov6Form* FForm;
};

// The C++20 keywords, and "final" and "override", which mark declarations.
const QSet<QString>& Keywords() {
  static const QSet<QString> Words = [] {
    QSet<QString> w;
    for (const char* k :
         {"alignas",   "alignof",      "and",        "and_eq",      "asm",           "auto",        "bitand",
          "bitor",     "bool",         "break",      "case",        "catch",         "char",        "char16_t",
          "char32_t",  "char8_t",      "class",      "co_await",    "co_return",     "co_yield",    "compl",
          "concept",   "const",        "const_cast", "consteval",   "constexpr",     "constinit",   "continue",
          "decltype",  "default",      "delete",     "do",          "double",        "dynamic_cast", "else",
          "enum",      "explicit",     "export",     "extern",      "false",         "final",       "float",
          "for",       "friend",       "goto",       "if",          "inline",        "int",         "long",
          "mutable",   "namespace",    "new",        "noexcept",    "not",           "not_eq",      "nullptr",
          "operator",  "or",           "or_eq",      "override",    "private",       "protected",   "public",
          "register",  "reinterpret_cast", "requires", "return",    "short",         "signed",      "sizeof",
          "static",    "static_assert", "static_cast", "struct",    "switch",        "template",    "this",
          "thread_local", "throw",     "true",       "try",         "typedef",       "typeid",      "typename",
          "union",     "unsigned",     "using",      "virtual",     "void",          "volatile",    "wchar_t",
          "while",     "xor",          "xor_eq"})
      w.insert(QString::fromLatin1(k));
    return w;
  }();
  return Words;
}

bool IsWordStart(QChar C) { return (C >= QLatin1Char('a') && C <= QLatin1Char('z')) ||
                                   (C >= QLatin1Char('A') && C <= QLatin1Char('Z')) || C == QLatin1Char('_'); }
bool IsWordChar(QChar C) { return IsWordStart(C) || (C >= QLatin1Char('0') && C <= QLatin1Char('9')); }
bool IsLineEnd(QChar C) { return C == QLatin1Char('\n') || C == QLatin1Char('\r') || C == QChar::ParagraphSeparator; }

enum class TRunKind { Keyword, Comment };
struct TRun {
  int Start, Length;
  TRunKind Kind;
};

// The end of the literal that starts at I (a quote, or the R of a raw string).
int LiteralEnd(const QString& Text, int I) {
  const int n = int(Text.size());
  if (Text.at(I) == QLatin1Char('R')) {
    // R"delim( ... )delim"
    const int open = int(Text.indexOf(QLatin1Char('('), I + 2));
    if (open < 0) return n;
    const QString close = QLatin1Char(')') + Text.mid(I + 2, open - I - 2) + QLatin1Char('"');
    const int end = int(Text.indexOf(close, open + 1));
    return end < 0 ? n : end + int(close.size());
  }
  const QChar quote = Text.at(I);
  for (int j = I + 1; j < n; ++j) {
    const QChar c = Text.at(j);
    if (c == QLatin1Char('\\')) {
      ++j;
    } else if (c == quote) {
      return j + 1;
    } else if (IsLineEnd(c)) {
      return j;  // an unclosed literal ends with its line
    }
  }
  return n;
}

// The keyword and comment runs of a C++ text, in order.
QList<TRun> SourceRuns(const QString& Text) {
  QList<TRun> runs;
  const int n = int(Text.size());
  int i = 0;
  while (i < n) {
    const QChar c = Text.at(i);
    const QChar next = i + 1 < n ? Text.at(i + 1) : QChar();
    if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
      int end = i + 2;
      while (end < n && !IsLineEnd(Text.at(end))) ++end;
      runs.append({i, end - i, TRunKind::Comment});
      i = end;
    } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
      const int close = int(Text.indexOf(QLatin1String("*/"), i + 2));
      const int end = close < 0 ? n : close + 2;
      runs.append({i, end - i, TRunKind::Comment});
      i = end;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      i = LiteralEnd(Text, i);
    } else if (c == QLatin1Char('R') && next == QLatin1Char('"') && (i == 0 || !IsWordChar(Text.at(i - 1)))) {
      i = LiteralEnd(Text, i);
    } else if (IsWordStart(c)) {
      int end = i + 1;
      while (end < n && IsWordChar(Text.at(end))) ++end;
      if (IsSourceKeyword(Text.mid(i, end - i))) runs.append({i, end - i, TRunKind::Keyword});
      i = end;
    } else if (c.isDigit()) {
      // A number with its suffixes and digit separators (0x1Fu, 1'000, 2.5e-3f).
      int end = i + 1;
      while (end < n && (IsWordChar(Text.at(end)) || Text.at(end) == QLatin1Char('.') ||
                         (Text.at(end) == QLatin1Char('\'') && end + 1 < n && IsWordChar(Text.at(end + 1)))))
        ++end;
      i = end;
    } else {
      ++i;
    }
  }
  return runs;
}

}  // namespace

QString FindDemoFolder(const QString& Folder) {
  if (Folder.isEmpty()) return QString();
  QDir dir(Folder);
  for (int level = 0; level <= DemoFolderLevels; ++level) {
    if (dir.exists(DemoProjectFile)) return QDir::cleanPath(dir.absolutePath());
    if (dir.exists(QStringLiteral("pages/") + DemoProjectFile))
      return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("pages")));
    if (!dir.cdUp()) break;
  }
  return QString();
}

// A page unit stands in the folder of its branch of the tree, at most two folders down.
static QString FindInPageFolders(const QDir& Dir, const QString& FileName, int Levels) {
  for (const QString& sub : Dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir dir(Dir.absoluteFilePath(sub));
    const QString path = dir.absoluteFilePath(FileName);
    if (QFileInfo(path).isFile()) return QDir::cleanPath(path);
    if (Levels > 1) {
      const QString found = FindInPageFolders(dir, FileName, Levels - 1);
      if (!found.isEmpty()) return found;
    }
  }
  return QString();
}

QString SourceFilePath(const QString& Folder, const QString& UnitName) {
  const QDir dir(Folder);
  const QString path = dir.absoluteFilePath(SourceFileName(UnitName));
  if (QFileInfo::exists(path)) return path;
  // Only a folder of example sources is walked, never just any folder the user stored.
  const bool pages = !Folder.isEmpty() && dir.exists(DemoProjectFile);
  const QString page = pages ? FindInPageFolders(dir, SourceFileName(UnitName), 2) : QString();
  if (!page.isEmpty()) return page;
  const QString own = dir.absoluteFilePath(QStringLiteral("../browser/") + SourceFileName(UnitName));
  return QFileInfo(own).isFile() ? QDir::cleanPath(own) : path;
}

bool IsSourceKeyword(const QString& Word) { return Keywords().contains(Word); }

void HighlightSource(QTextEdit* Viewer) {
  // Repainting waits until every run has its format, also on failure.
  Viewer->setUpdatesEnabled(false);
  struct Unlock {
    QTextEdit* Viewer;
    ~Unlock() { Viewer->setUpdatesEnabled(true); }
  } unlock{Viewer};
  QTextDocument* doc = Viewer->document();
  const QList<TRun> runs = SourceRuns(doc->toPlainText());
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextCharFormat comment;
  comment.setFontItalic(true);
  comment.setForeground(QColor(0, 0, 128));
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  for (const TRun& run : runs) {
    cursor.setPosition(run.Start);
    cursor.setPosition(run.Start + run.Length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(run.Kind == TRunKind::Keyword ? bold : comment);
  }
  cursor.endEditBlock();
  // No selection left; the text starts at its top.
  QTextCursor start(doc);
  Viewer->setTextCursor(start);
}

// ---- The tab ----------------------------------------------------------------------

void TJov6Form::BuildSourceTab() {
  auto* layout = static_cast<QVBoxLayout*>(TabSource->layout());
  // The button's strip goes with it, so that the viewer starts at the tab's top.
  auto* strip = new QWidget(TabSource);
  strip->setObjectName(QStringLiteral("ConfigStrip"));
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(6, 6, 6, 6);
  ButtonConfig = new QPushButton(QStringLiteral("C&onfigure..."), strip);
  ButtonConfig->setObjectName(QStringLiteral("ButtonConfig"));
  row->addWidget(ButtonConfig);
  row->addStretch(1);
  layout->addWidget(strip);
  // The viewer's place, empty while there is none.
  auto* holder = new QWidget(TabSource);
  holder->setObjectName(QStringLiteral("SourceHolder"));
  auto* holderLayout = new QVBoxLayout(holder);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(holder, 1);
  connect(ButtonConfig, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonConfigClick(); }));
}

void TJov6Form::FreeSourceViewer() {
  delete FViewer.data();
  FSourceUnit.clear();
}

void TJov6Form::ShowSource() {
  QString folder = GetDemoPath();
  if (!folder.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(DemoProjectFile))) {
    // A stored folder that holds no example sources is forgotten.
    QSettings(DemoKeyOrganization, DemoKeyApplication).remove(DemoPathValue);
    folder = GetDemoPath();
    if (!folder.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(DemoProjectFile))) folder.clear();
  }
  // The user picks a folder only while none is found (stored or found by the lookup).
  ButtonConfig->parentWidget()->setVisible(folder.isEmpty());
  ButtonConfig->setVisible(folder.isEmpty());
  const QString unit = CurrentUnitName();
  if (folder.isEmpty() || unit.isEmpty()) {
    FreeSourceViewer();
    return;
  }
  if (FViewer && FSourceUnit == unit) return;
  FreeSourceViewer();
  auto* holder = TabSource->findChild<QWidget*>(QStringLiteral("SourceHolder"));
  auto* viewer = new TSourceViewer(holder, this);
  viewer->setObjectName(QStringLiteral("SourceViewer"));
  viewer->setReadOnly(true);
  viewer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  viewer->setAcceptRichText(false);
  viewer->setLineWrapMode(QTextEdit::NoWrap);
  viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(MapFontFamily(QStringLiteral("Courier New")));
  font.setPointSize(9);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  viewer->document()->setDefaultFont(font);
  viewer->setFont(font);
  holder->layout()->addWidget(viewer);
  viewer->show();
  FViewer = viewer;
  // A file that cannot be read leaves the viewer empty and its error reaches the user.
  const QString path = SourceFilePath(folder, unit);
  QByteArray bytes;
  {
    TFileStream file(path, fmOpenRead | fmShareDenyWrite);
    bytes.resize(file.Size());
    bytes.resize(file.Read(bytes.data(), bytes.size()));
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  viewer->setPlainText(QString::fromUtf8(bytes));
  StatusBar1->showMessage(QDir::toNativeSeparators(path));
  HighlightSource(viewer);
  viewer->setFocus();
  FSourceUnit = unit;
}

void TJov6Form::PageExampleChange() {
  QWidget* page = PageExample->currentWidget();
  if (page == TabSource) {
    ShowSource();
  } else if (page == TabSupport) {
    LabelTopic->setText(CurrentUnitName());
    MemoSupport->clear();
    MemoSupport->setFocus();
  }
}

void TJov6Form::ButtonConfigClick() {
  QString folder;
  if (!SelectFolderDialog(QStringLiteral("Folder with Plotvane Qen v6 Demo Sources"), QString(), folder)) return;
  QSettings(DemoKeyOrganization, DemoKeyApplication).setValue(DemoPathValue, folder);
  FreeSourceViewer();  // the unit shown may be the same, from the folder before
  PageExampleChange();
}

// ---- Find -------------------------------------------------------------------------

bool TJov6Form::SourceViewerKeyDown(QKeyEvent* Key) {
  const bool find = Key->key() == Qt::Key_F3 ||
                    (Key->key() == Qt::Key_F && (Key->modifiers() & Qt::ControlModifier));
  if (!find || !FViewer) return false;
  if (!FFindDialog) {
    FFindDialog = new TFindDialog(Self());
    FFindDialog->SetName(QStringLiteral("FindDialog1"));
    FFindDialog->SetOptions(FFindDialog->Options() | frHideUpDown);
    FFindDialog->OnFind = [this](TObject* Sender) { FindDialog1Find(Sender); };
  }
  const QPoint corner = FViewer->mapToGlobal(QPoint(0, 0));
  FFindDialog->SetPosition(TPoint(corner.x(), corner.y()));
  FFindDialog->Execute(this);
  return true;
}

void TJov6Form::FindDialog1Find(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FViewer || !FFindDialog || FFindDialog->FindText().isEmpty()) return;
  QTextDocument::FindFlags flags;
  if (FFindDialog->Options() & frMatchCase) flags |= QTextDocument::FindCaseSensitively;
  if (FFindDialog->Options() & frWholeWord) flags |= QTextDocument::FindWholeWords;
  // From the end of the selection (or the caret) to the end of the text.
  QTextCursor from = FViewer->textCursor();
  from.setPosition(from.selectionEnd());
  const QTextCursor hit = FViewer->document()->find(FFindDialog->FindText(), from, flags);
  if (hit.isNull()) return;
  FViewer->setTextCursor(hit);
  FViewer->ensureCursorVisible();
  FViewer->setFocus();
}
