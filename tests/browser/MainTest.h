// The fixture of the main window's tests: a window made for each test (no page named on
// the command line), node lookup by caption, selection as a click makes it, tabs changed
// by clicks on their tab bars, and registry values kept apart from the user's.
#pragma once

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "Main.h"

class MainForm : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = CreateForm<TJov6Form>(nullptr);
    Form->StartClassName.clear();
  }
  void TearDown() override {
    if (Form) Form->Free();
  }
  void Show() {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
  }
  QTreeWidgetItem* Find(QTreeWidget* Tree, const QString& Caption) {
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
      if ((*it)->text(0) == Caption) return *it;
    return nullptr;
  }
  void Select(QTreeWidget* Tree, QTreeWidgetItem* Node) {
    ASSERT_NE(Node, nullptr);
    Tree->setCurrentItem(Node);  // as a click does: through the change signal
  }
  bool SourceTabVisible() const {
    return Form->PageExample->isTabVisible(Form->PageExample->indexOf(Form->TabSource));
  }
  // A click on the tab of Page in its page control.
  static void ClickTab(QTabWidget* Control, QWidget* Page) {
    QTabBar* bar = Control->tabBar();
    const int index = Control->indexOf(Page);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(bar->isTabVisible(index));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    ASSERT_EQ(Control->currentWidget(), Page);
  }
  QPointer<TJov6Form> Form;
};

// The window with the user's registry values out of reach: the folder of the example
// sources is stored in a location of this test process alone (tests run side by side)
// and forgotten afterwards.
class MainFormSettings : public MainForm {
 protected:
  void SetUp() override {
    static QTemporaryDir Registry;
    ASSERT_TRUE(Registry.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Registry.path());
    QStandardPaths::setTestModeEnabled(true);
    ForgetDemoPath();
    MainForm::SetUp();
  }
  void TearDown() override {
    MainForm::TearDown();
    ForgetDemoPath();
    QStandardPaths::setTestModeEnabled(false);
  }
  static QSettings DemoKey() { return QSettings(QStringLiteral("Quorin Software"), QStringLiteral("Plotvane Qen v6 VCL")); }
  static void StoreDemoPath(const QString& Folder) { DemoKey().setValue(QStringLiteral("DemoPath"), Folder); }
  static QString StoredDemoPath() { return DemoKey().value(QStringLiteral("DemoPath")).toString(); }
  static void ForgetDemoPath() { DemoKey().remove(QStringLiteral("DemoPath")); }
};
