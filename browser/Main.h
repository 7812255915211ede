// The demo browser's main window: the banner with its animated font, the two page trees
// built from their text lines, the page control that hosts the chosen page, the status
// bar with its menu (show all, presentation, source check), and the page record each
// tree node carries.
#pragma once

#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QStringList>

#include "Forms.h"
#include "Graphics.h"

class QAction;
class QFrame;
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
class TDraw3D;
class TJovFont;
class TTimer;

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
  // pages folder installed beside the program or in the source tree; empty when none.
  QString GetDemoPath() const;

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
  void SelectNode(QTreeWidget* Tree, QTreeWidgetItem* Node);
  void UpdateSourceTab();
  void FreeCurrentForm();
  QPointer<TForm> FCurrentForm;
  TJovFont* FBannerFont = nullptr;
  TColor FTextColor = clRed;
  TColor FOutlineColor = clWhite;
  bool FCheckSource = false;
  bool FClosing = false;
};
