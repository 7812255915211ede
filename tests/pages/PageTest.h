// The fixture of the page tests: the main window on screen, a page opened from one of
// its trees as a user opens it, and the page's controls and components found by name.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Base.h"
#include "JovChartListBox.h"
#include "JovEditCha.h"
#include "Main.h"
#include "TestUtil.h"

class PageTest : public ::testing::Test {
 public:
  static void Click(QAbstractButton* Button) { QTest::mouseClick(Button, Qt::LeftButton); }
  // Picks an item with the keyboard, which runs the change handler as a user's choice does.
  static void Choose(QComboBox* Combo, int Index) {
    Combo->setFocus();
    while (Combo->currentIndex() > Index) QTest::keyClick(Combo, Qt::Key_Up);
    while (Combo->currentIndex() < Index) QTest::keyClick(Combo, Qt::Key_Down);
  }

 protected:
  void SetUp() override {
    RandSeed = 1;
    Main = CreateForm<TJov6Form>(nullptr);
    Main->StartClassName.clear();
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main));
  }
  void TearDown() override {
    if (Main) Main->Free();
  }

  static QTreeWidgetItem* Find(QTreeWidget* Tree, const QString& Caption) {
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
      if ((*it)->text(0) == Caption) return *it;
    return nullptr;
  }
  // Selects the node as a click does and answers the page it shows (laid out once).
  TBaseForm* Open(const QString& Caption, QTreeWidget* Tree = nullptr) {
    if (!Tree) Tree = Main->TreeView2;
    QTreeWidgetItem* node = Find(Tree, Caption);
    EXPECT_NE(node, nullptr) << Caption;
    if (!node) return nullptr;
    Tree->setCurrentItem(node);
    Page = qobject_cast<TBaseForm*>(Main->CurrentForm());
    Form = Main->CurrentForm();
    EXPECT_NE(Page, nullptr) << Caption;
    if (Page) Page->Chart1->Widget()->grab();
    return Page;
  }
  // The same for a page that lays out its own components on a plain form.
  template <class T>
  T* OpenForm(const QString& Caption, QTreeWidget* Tree = nullptr) {
    if (!Tree) Tree = Main->TreeView2;
    QTreeWidgetItem* node = Find(Tree, Caption);
    EXPECT_NE(node, nullptr) << Caption;
    if (!node) return nullptr;
    Tree->setCurrentItem(node);
    Form = Main->CurrentForm();
    T* form = qobject_cast<T*>(Form.data());
    EXPECT_NE(form, nullptr) << Caption;
    if (form) form->grab();
    return form;
  }
  // The page opened last, whichever way it was opened (fixtures may set Page alone).
  TForm* Shown() const { return Page ? static_cast<TForm*>(Page.data()) : Form.data(); }
  template <class T>
  T* Control(const char* Name) const {
    T* c = Shown()->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(c, nullptr) << Name;
    return c;
  }
  template <class T>
  T* Component(const char* Name) const {
    T* c = qobject_cast<T*>(Shown()->FindComponent(QString::fromLatin1(Name)));
    EXPECT_NE(c, nullptr) << Name;
    return c;
  }

  // What the chart editor showed when Action opened it (closed at once with Close).
  struct TEditorSeen {
    int Count = 0;
    TCustomChart* Chart = nullptr;
    QString MainTab;
    TChartSeries* Series = nullptr;
  };
  static TEditorSeen EditorOpenedBy(const std::function<void()>& Action) {
    TEditorSeen seen;
    ModalDialogHook = [&seen](QDialog* Dialog) {
      ++seen.Count;
      if (auto* e = Dialog->findChild<TChartEditForm*>()) {
        Dialog->show();
        seen.Chart = e->Chart();
        seen.MainTab = e->MainPage->currentWidget()->objectName();
        seen.Series = e->LBSeries->CurrentSeries();
        Click(e->BClose);
      }
      const int result = Dialog->result();
      Dialog->hide();
      return result;
    };
    Action();
    ModalDialogHook = nullptr;
    return seen;
  }

  // The page's "&Edit..." button opens the series editor on the series.
  void ExpectEditButtonOpensSeriesEditor(const char* ButtonName, TChartSeries* Series) {
    auto* button = Control<QPushButton>(ButtonName);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "&Edit...");
    const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
    EXPECT_EQ(seen.Count, 1);
    EXPECT_EQ(seen.Chart, Page->Chart1);
    EXPECT_EQ(seen.MainTab, "TabSeries");
    EXPECT_EQ(seen.Series, Series);
  }

  QPointer<TJov6Form> Main;
  QPointer<TBaseForm> Page;
  // The page shown, whatever its base.
  QPointer<TForm> Form;
};
