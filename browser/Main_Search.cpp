// The main window's Search tab: the words typed, matched against the captions, the
// explanations and the sources of the pages of both trees; each page found is listed
// once in the search tree, from which it is shown like from the others.
#include "Main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <memory>

#include "Base.h"

// The state of one search.
struct TSearchRun {
  // Must hold upper-cased words, as SearchWords makes them: TextMatchesWords upper-cases only the
  // text, so a lower-case letter in a word would never match.
  QStringList Words;
  bool All = true;
  bool InSource = false;
  // Stays empty when sources are not searched or GetDemoPath finds no folder; NodeMatches then
  // skips the source step.
  QString Folder;
  // Upper-cased class names of the pages looked at already.
  QSet<QString> Visited;
  // Borrowed from SearchButtonClick, which owns the bar. SearchTree uses it unchecked, so it must
  // be set before the first tree is walked.
  QProgressBar* Progress = nullptr;
};

namespace {

// Enter in the search box runs the search; the key goes no further (the combo box would
// hand it back to its edit, which would report it twice).
class TEnterFilter : public QObject {
 public:
  TEnterFilter(QObject* Parent, TJov6Form* Form) : QObject(Parent), FForm(Form) {}
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(Event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter works even while the button is disabled: with an empty box SearchButtonClick just
        // clears the old results and returns.
        ShowingExceptions(FForm, [this] { FForm->SearchButtonClick(); });
        return true;
      }
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  TJov6Form* FForm;
};

QIcon MagnifierIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 128), 2));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(QRectF(2, 2, 8, 8));
  p.setPen(QPen(QColor(96, 64, 0), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
  return QIcon(pm);
}

// Each line is tested by itself, so with "Find all words" the words must stand together in one
// line: RED in one line and PEN in the next do not match.
bool LinesMatch(const QStringList& Lines, const TSearchRun& Run) {
  for (const QString& line : Lines)
    if (TextMatchesWords(line, Run.Words, Run.All)) return true;
  return false;
}

// One entry per text block, that is per paragraph, so the way the memo wraps on screen does not
// influence a match.
QStringList MemoLines(const QPlainTextEdit* Memo) {
  QStringList lines;
  for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
  return lines;
}

QStringList MemoLines(const QTextEdit* Memo) {
  QStringList lines;
  for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
  return lines;
}

// The page's explanation (the memo of the base pages), else every memo it holds.
bool PageMatches(TForm* Page, const TSearchRun& Run) {
  if (auto* base = qobject_cast<TBaseForm*>(Page)) return LinesMatch(MemoLines(base->Memo1), Run);
  // Tested by class name through the meta-object. Without a Memo1 the page falls through to the
  // loops over all its memos.
  if (Page->inherits("TBaseDBChart"))
    if (auto* memo = Page->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
      return LinesMatch(MemoLines(memo), Run);
  for (const QPlainTextEdit* memo : Page->findChildren<QPlainTextEdit*>())
    if (LinesMatch(MemoLines(memo), Run)) return true;
  for (const QTextEdit* memo : Page->findChildren<QTextEdit*>())
    if (LinesMatch(MemoLines(memo), Run)) return true;
  return false;
}

}  // namespace

QStringList SearchWords(const QString& Text) {
  // Empty parts are kept: "red  pen" with two spaces gives RED, an empty word and PEN. With "Find
  // all words" that empty word makes every text fail; otherwise it is simply passed over.
  QStringList words = Text.toUpper().split(QLatin1Char(' '));
  if (words.size() > MaxSearchWords) words.resize(MaxSearchWords);
  return words;
}

bool TextMatchesWords(const QString& Text, const QStringList& Words, bool All) {
  // Without this test an empty list with All set would skip the loop and match every text.
  if (Words.isEmpty()) return false;
  const QString upper = Text.toUpper();
  for (const QString& word : Words) {
    // QString::contains answers true for an empty string, hence the separate test for an empty
    // word.
    const bool found = !word.isEmpty() && upper.contains(word);
    if (found && !All) return true;
    if (!found && All) return false;
  }
  // Getting here means that no word was missing (All) or that none was found (not All), so All is
  // itself the answer. For "Line Series" and the words LINE and PIE, All returns false at PIE,
  // while the other mode returns true at LINE.
  return All;
}

// ---- The tab ----------------------------------------------------------------------

void TJov6Form::BuildSearchTab() {
  Panel1 = new QFrame(TabSearch);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  auto* grid = new QGridLayout(Panel1);
  grid->setContentsMargins(6, 4, 4, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  auto* label = new QLabel(QStringLiteral("&Enter words to search:"), Panel1);
  label->setObjectName(QStringLiteral("Label2"));
  CBSearch = new QComboBox(Panel1);
  CBSearch->setObjectName(QStringLiteral("CBSearch"));
  // Must come before lineEdit() is used below, which is null for a combo box that is not editable.
  CBSearch->setEditable(true);
  CBSearch->setInsertPolicy(QComboBox::NoInsert);  // the search adds what it looked for
  CBSearch->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CBSearch->setMinimumContentsLength(8);
  label->setBuddy(CBSearch);
  SearchButton = new QToolButton(Panel1);
  SearchButton->setObjectName(QStringLiteral("SearchButton"));
  SearchButton->setAutoRaise(true);
  SearchButton->setToolTip(QStringLiteral("Start Search !"));
  SearchButton->setIcon(MagnifierIcon());
  SearchButton->setEnabled(false);
  auto* options = new QLabel(QStringLiteral("Search options:"), Panel1);
  options->setObjectName(QStringLiteral("Label3"));
  CBFindAll = new QCheckBox(QStringLiteral("Find all words (AND)"), Panel1);
  CBFindAll->setObjectName(QStringLiteral("CBFindAll"));
  CBFindAll->setChecked(true);
  CBSearchSource = new QCheckBox(QStringLiteral("&Look in source code"), Panel1);
  CBSearchSource->setObjectName(QStringLiteral("CBSearchSource"));
  CBSearchSource->setChecked(true);
  grid->addWidget(label, 0, 0, 1, 2);
  grid->addWidget(CBSearch, 1, 0);
  grid->addWidget(SearchButton, 1, 1);
  grid->addWidget(options, 2, 0, 1, 2);
  grid->addWidget(CBFindAll, 3, 0, 1, 2);
  grid->addWidget(CBSearchSource, 4, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  // Goes in above whatever the tab already holds. The tab's layout must exist by now and be a
  // QVBoxLayout, since the cast is unchecked.
  static_cast<QVBoxLayout*>(TabSearch->layout())->insertWidget(0, Panel1);

  connect(CBSearch, &QComboBox::editTextChanged, this, GuardedSlot(this, [this] { CBSearchChange(); }));
  // The key reaches the combo box (which passes it on to its edit past any filter) or,
  // sent to it directly, the edit.
  auto* enter = new TEnterFilter(CBSearch, this);
  CBSearch->installEventFilter(enter);
  CBSearch->lineEdit()->installEventFilter(enter);
  connect(SearchButton, &QToolButton::clicked, this, GuardedSlot(this, [this] { SearchButtonClick(); }));
}

void TJov6Form::CBSearchChange() { SearchButton->setEnabled(!CBSearch->currentText().isEmpty()); }

// ---- Searching --------------------------------------------------------------------

void TJov6Form::SearchButtonClick() {
  THourGlass busy;
  TreeSearch->setUpdatesEnabled(false);
  struct Unlock {
    QTreeWidget* Tree;
    // Runs on every way out, including the early return for an empty text and an exception from a
    // page.
    ~Unlock() { Tree->setUpdatesEnabled(true); }
  } unlock{TreeSearch};
  {
    const QSignalBlocker quiet(TreeSearch);
    TreeSearch->clear();
  }
  FreeCurrentForm();
  // The right side shows the empty Example tab; no page, no source path.
  {
    const QSignalBlocker quiet(PageExample);
    PageExample->setCurrentWidget(TabExample);
  }
  StatusBar1->clearMessage();
  UpdateSourceTab();
  const QString text = CBSearch->currentText();
  if (text.isEmpty()) return;
  // Case counts here although the search ignores it, so "Pie" and "pie" become two entries, while
  // the same text is never added twice.
  if (CBSearch->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
    const QSignalBlocker quiet(CBSearch);
    CBSearch->addItem(text);
    CBSearch->setEditText(text);
  }
  // One run serves both trees, so a class found in TreeView1 is not examined again in TreeView2.
  TSearchRun run;
  run.Words = SearchWords(text);
  run.All = CBFindAll->isChecked();
  run.InSource = CBSearchSource->isChecked();
  if (run.InSource) run.Folder = GetDemoPath();
  // Owned here, so the bar leaves the status bar when the search ends, also through an exception.
  const std::unique_ptr<QProgressBar> progress(new QProgressBar(StatusBar1));
  progress->setObjectName(QStringLiteral("SearchProgress"));
  progress->setRange(0, 100);
  progress->setValue(0);
  progress->setTextVisible(false);
  progress->setGeometry(0, 3, std::min(PageControl1->width(), 200), std::max(StatusBar1->height() - 5, 8));
  progress->show();
  run.Progress = progress.get();
  SearchTree(TreeView1, 0, run);
  SearchTree(TreeView2, 50, run);
  progress->setValue(100);
}

void TJov6Form::SearchTree(QTreeWidget* Tree, int Offset, TSearchRun& Run) {
  const int count = NodeCount(Tree);
  int index = 0;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it, ++index) {
    // Each tree takes half of the bar: node 20 of 40 in the second tree gives 50 + 20 * 50 / 40 =
    // 75. An empty tree never enters the loop, so count is not zero here.
    const int position = Offset + int(Round(index * 50.0 / count));
    if (Run.Progress->value() != position) Run.Progress->setValue(position);
    if (!NodeMatches(*it, Run)) continue;
    QTreeWidgetItem* found = NewDemoNode(TreeSearch);
    found->setText(0, (*it)->text(0));
    // The copied record lets the new node stand for the same page; the results form a flat list
    // without the folders.
    SetFormInfo(found, FormInfo(*it));
  }
}

bool TJov6Form::NodeMatches(QTreeWidgetItem* Node, TSearchRun& Run) {
  // Folders are never listed, even when their caption holds the words.
  if (!HasFormInfo(Node)) return false;
  const TJovFormInfo info = FormInfo(Node);
  const QString key = (info.FormClass ? ClassNameOf(info.FormClass) : info.ClassName).toUpper();
  if (Run.Visited.contains(key)) return false;
  // Marked before any test, so a page that fails is not tried again. A second node of the same
  // class is skipped even if its caption differs and would match.
  Run.Visited.insert(key);
  // The caption first: a page whose caption matches is never created.
  if (TextMatchesWords(Node->text(0), Run.Words, Run.All)) return true;
  if (info.FormClass) {
    // The page is built only to read its memos and is created without an owner, so both paths
    // below must free it.
    TForm* page = CreateForm(info.FormClass, nullptr);
    bool matches = false;
    try {
      matches = PageMatches(page, Run);
    } catch (...) {
      page->Free();
      // The exception ends the whole search; the nodes found so far stay in the list.
      throw;
    }
    page->Free();
    if (matches) return true;
  }
  // Also reached when the class is not registered, so such a page can still be found by its
  // source.
  if (Run.InSource && !Run.Folder.isEmpty() && !info.UnitName.isEmpty()) {
    const QString file = SourceFilePath(Run.Folder, info.UnitName);
    // SourceFilePath returns a path even when it finds no such file, so this test is needed before
    // loading.
    if (QFileInfo(file).isFile()) {
      TStringList lines;
      lines.LoadFromFile(file);
      for (int i = 0; i < lines.Count(); ++i)
        if (TextMatchesWords(lines.Strings(i), Run.Words, Run.All)) return true;
    }
  }
  return false;
}
