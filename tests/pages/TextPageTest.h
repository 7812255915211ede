// The fixture of the text pages' tests: a page of any form class opened from a tree, its
// memo's lines, and a stand-in for the desktop's handler of web addresses that records
// what it is asked to open (nothing is fetched).
#pragma once

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QUrl>

#include "PageTest.h"

class TUrlRecorder : public QObject {
  Q_OBJECT
 public:
  TUrlRecorder();
  ~TUrlRecorder() override;
  QList<QUrl> Urls;
 public slots:
  void Open(const QUrl& Url) { Urls << Url; }
};

class TextPageTest : public PageTest {
 protected:
  // The node at the end of Path, from a top-level node down.
  static QTreeWidgetItem* FindPath(QTreeWidget* Tree, const QStringList& Path) {
    QTreeWidgetItem* node = nullptr;
    for (const QString& caption : Path) {
      QTreeWidgetItem* next = nullptr;
      const int n = node ? node->childCount() : Tree->topLevelItemCount();
      for (int i = 0; i < n && !next; ++i) {
        QTreeWidgetItem* c = node ? node->child(i) : Tree->topLevelItem(i);
        if (c->text(0) == caption) next = c;
      }
      if (!next) return nullptr;
      node = next;
    }
    return node;
  }
  // Selects the node as a click does and answers the page it shows.
  TForm* OpenPage(const QStringList& Path, QTreeWidget* Tree) {
    QTreeWidgetItem* node = FindPath(Tree, Path);
    EXPECT_NE(node, nullptr) << Path.join(QStringLiteral(" > ")).toStdString();
    if (!node) return nullptr;
    if (Tree == Main->TreeView1) Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    else Main->PageControl1->setCurrentWidget(Main->TabSheet2);
    Tree->setCurrentItem(node);
    Form = Main->CurrentForm();
    EXPECT_NE(Form, nullptr) << Path.join(QStringLiteral(" > ")).toStdString();
    if (Form) Form->grab();
    return Form;
  }
  template <class T>
  T* Child(const char* Name) const {
    T* c = Form ? Form->findChild<T*>(QString::fromLatin1(Name)) : nullptr;
    EXPECT_NE(c, nullptr) << Name;
    return c;
  }
  static QStringList Lines(const QPlainTextEdit* Memo) {
    QStringList lines;
    for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
    return lines;
  }
  // The point of the memo's viewport in the middle of the first place Text is written.
  static QPoint PointOf(QPlainTextEdit* Memo, const QString& Text) {
    const int at = Memo->toPlainText().indexOf(Text);
    EXPECT_GE(at, 0) << Text.toStdString();
    QTextCursor c(Memo->document());
    c.setPosition(at);
    Memo->setTextCursor(c);
    Memo->ensureCursorVisible();
    const QRect a = Memo->cursorRect(c);
    c.setPosition(at + int(Text.size()));
    const QRect b = Memo->cursorRect(c);
    return QPoint((a.left() + b.left()) / 2, a.center().y());
  }
  QPointer<TForm> Form;
};
