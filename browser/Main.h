// The demo browser's main window: the banner with its animated font, the two page trees
// built from their text lines, the page control that hosts the chosen page, the source
// viewer, the search over pages, the support mail, the status bar with its menu (show
// all, presentation, source check), and the page record each tree node carries.
#pragma once

#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>

#include "Forms.h"
#include "Graphics.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TChart;
class TDraw3D;
class TFindDialog;
class TJovFont;
class TTimer;
struct TSearchRun;

// The page record of a tree node.
struct TJovFormInfo {
  // The page's form class; nullptr while the class the line names is not registered.
  const QMetaObject* FormClass = nullptr;
  // The unit whose source belongs to the page; empty when the line gives none.
  QString UnitName;
  // The class name as the line gives it.
  QString ClassName;
};
Q_DECLARE_METATYPE(TJovFormInfo)

// The lines of the "What's New ?" and "All features" trees.
QStringList WhatsNewTreeLines();
QStringList AllFeaturesTreeLines();

// Page records are kept in the nodes; a folder node has none.
bool HasFormInfo(const QTreeWidgetItem* Node);
TJovFormInfo FormInfo(const QTreeWidgetItem* Node);
void SetFormInfo(QTreeWidgetItem* Node, const TJovFormInfo& Info);
// Nodes counted from the first top-level node in display order, children before the
// next sibling (-1 for nullptr).
int AbsoluteIndex(const QTreeWidgetItem* Node);
QTreeWidgetItem* NodeAt(QTreeWidget* Tree, int AbsoluteIndex);
int NodeCount(QTreeWidget* Tree);
// The node's depth: 0 for a top-level node.
int NodeLevel(const QTreeWidgetItem* Node);

// The file name of a unit's example source.
QString SourceFileName(const QString& UnitName);
// The full name of a unit's source in the folder of example sources, or, when Folder holds
// DemoProjectFile, in the folder of its branch there (up to two levels down); the browser's
// own units (Main, whose source the welcome page shows) are in the "browser" folder beside it.
QString SourceFilePath(const QString& Folder, const QString& UnitName);
// The file that marks a folder of example sources (the one that starts every page).
extern const QString DemoProjectFile;
// The folder of example sources at or above Folder: Folder itself or its "pages" folder,
// then the same for each folder above; empty when none holds DemoProjectFile.
QString FindDemoFolder(const QString& Folder);

// Whether Word is a C++ keyword (compared as written: C++ is case-sensitive).
bool IsSourceKeyword(const QString& Word);
// Gives the viewer's text its highlighting: keywords bold, comments ("//" to the end of
// the line, "/*" to "*/" or the end of the text) navy italics. String and character
// literals are passed over whole.
void HighlightSource(QTextEdit* Viewer);

// The words of a search text: cut at every space, upper-cased (two spaces in a row give
// an empty word); at most MaxSearchWords, the rest ignored.
constexpr int MaxSearchWords = 100;
QStringList SearchWords(const QString& Text);
// Whether Text, upper-cased, holds every word (All) or at least one; an empty word is in
// no text.
bool TextMatchesWords(const QString& Text, const QStringList& Words, bool All);

// The lines of the system details that the support mail adds: the program's version, the
// system and its kernel, the processor's name (empty when unknown).
QString GetVersionInfoText();
QString GetWindowsVersionText();
QString GetCPUIdentifier();
// The support desk's address and the texts of the hand-over.
extern const QString SupportAddress;
extern const QString MsgErrorSendingEmail;
extern const QString MsgEmailInOutbox;

// Plays a sound kept as a resource under Name (":/sounds/<Name>") and waits until it
// ends. Without an audio device, or when the sound cannot be loaded, nothing plays and
// it returns at once; the wait is bounded. Answers whether the sound played.
bool PlayResourceSound(const QString& Name);

class TJov6Form : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJov6Form(TComponent* AOwner);
  ~TJov6Form() override;

  QFrame* Panel2;
  TDraw3D* Draw3D1;
  QToolButton* BPrevious;
  QToolButton* BNext;
  QLabel* Label1;
  QFrame* Panel3;
  QToolButton* Button2;
  QPushButton* Button1;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSearch;
  QTreeWidget* TreeView1;
  QTreeWidget* TreeView2;
  QTreeWidget* TreeSearch;
  QSplitter* Splitter1;
  QTabWidget* PageExample;
  QWidget* TabExample;
  QWidget* TabSource;
  QWidget* TabSupport;
  QStatusBar* StatusBar1;
  QMenu* PopupMenu1;
  QAction* ShowAll1;
  QAction* Presentation1;
  QAction* Checksource1;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  // Node images: 0 closed folder, 1 open folder, 2 page of "What's New ?", 3 other page.
  QList<QIcon> Images;
  TTimer* Timer1;
  TTimer* Timer2;

  // The Source Code tab: "C&onfigure..." above the viewer, which is made on demand.
  QPushButton* ButtonConfig;
  // The Search tab.
  QFrame* Panel1;
  QComboBox* CBSearch;
  QToolButton* SearchButton;
  QCheckBox* CBFindAll;
  QCheckBox* CBSearchSource;
  // The Support tab.
  TChart* Chart1;
  QLabel* LabelTopic;
  QPlainTextEdit* MemoSupport;
  QPushButton* BSupport;

  // Where the default source folder is looked for: the program's folder and those above.
  QString ProgramFolder;

  // The page class named on the command line (its first argument); empty for none.
  QString StartClassName;

  void LoadDemoTree(QTreeWidget* Tree, QPlainTextEdit* Memo);
  void ShowDemoForm(const TJovFormInfo& Info);
  void SelectDemo(QTreeWidget* Tree);
  QTreeWidget* ActiveTree() const;
  QString CurrentUnitName() const;
  bool FindDemoByClass(QTreeWidget* Tree, const QString& UpperName);
  void TrimWorkingSet();
  // The folder of the example sources: the "DemoPath" value stored for the user, else the
  // current folder when it holds DemoProjectFile, else the one FindDemoFolder finds from
  // ProgramFolder; empty when none.
  QString GetDemoPath() const;

  // The source viewer (nullptr while none), the unit it holds and the find dialog
  // (nullptr until first asked for).
  QTextEdit* SourceViewer() const { return FViewer; }
  QString SourceUnit() const { return FSourceUnit; }
  TFindDialog* FindDialog1() const { return FFindDialog; }
  void ShowSource();
  void PageExampleChange();
  void ButtonConfigClick();
  // F3 and Ctrl+F open the find dialog; answers whether the key was one of them.
  bool SourceViewerKeyDown(QKeyEvent* Key);
  void FindDialog1Find(TObject* Sender);

  void SearchButtonClick();
  void CBSearchChange();

  void MemoSupportChange();
  void BSupportClick();
  // Hands the message to the mail program; raises MsgErrorSendingEmail when it fails.
  void SendSupportMail(const QString& Body, const QString& Topic);

  // The page shown now, or nullptr.
  TForm* CurrentForm() const { return FCurrentForm; }
  QString StatusText() const;
  TColor BannerTextColor() const { return FTextColor; }
  TColor BannerOutlineColor() const { return FOutlineColor; }
  TJovFont* BannerFont() const { return FBannerFont; }
  bool CheckingSource() const { return FCheckSource; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void TreeView1Change(QTreeWidget* Sender);
  int TreeView1GetImageIndex(QTreeWidgetItem* Node) const;
  void BNextClick();
  void BPreviousClick();
  void PageControl1Change();
  void PopupMenu1Popup();
  void ShowAll1Click();
  void Checksource1Click();
  void Presentation1Click();
  void Timer1Timer(TObject* Sender);
  void Timer2Timer(TObject* Sender);
  void Button1Click();
  void Button2Click();
  void Label1Click();
  void Draw3D1AfterDraw(TObject* Sender);

 private:
  void BuildControls();
  void BuildSourceTab();
  void BuildSearchTab();
  void BuildSupportTab();
  // A node of Tree's kind (its image from the tree), at the end of Tree's top level.
  QTreeWidgetItem* NewDemoNode(QTreeWidget* Tree);
  void FreeSourceViewer();
  void SearchTree(QTreeWidget* Tree, int Offset, TSearchRun& Run);
  bool NodeMatches(QTreeWidgetItem* Node, TSearchRun& Run);
  void SelectNode(QTreeWidget* Tree, QTreeWidgetItem* Node);
  void UpdateSourceTab();
  void FreeCurrentForm();
  QPointer<TForm> FCurrentForm;
  TJovFont* FBannerFont = nullptr;
  TColor FTextColor = clRed;
  TColor FOutlineColor = clWhite;
  bool FCheckSource = false;
  bool FClosing = false;
  QPointer<QTextEdit> FViewer;
  QString FSourceUnit;
  TFindDialog* FFindDialog = nullptr;
};
