// Tests of the main window: both trees against their lines, node images, page
// selection with the status bar and the Source Code tab, previous and next, the page
// named on the command line, show all, presentation, the source check, the banner's
// colour cycle, closing, and (on an X server) a screenshot of the window.
#include "Main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <iostream>
#include <set>

#include "ExtCtrls.h"
#include "JoCanvas.h"
#include "JovDraw3D.h"
#include "MainTest.h"
#include "TestUtil.h"
#include "Welcome.h"

namespace {

// The depth and text of a line as the tree is to show it.
struct Line {
  int Depth;
  QString Caption, Class, Unit;
};
Line ParseLine(const QString& L) {
  Line r{0, {}, {}, {}};
  while (r.Depth < L.size() && L.at(r.Depth) == QLatin1Char(' ')) ++r.Depth;
  const QStringList parts = L.mid(r.Depth).split(QLatin1Char(','));
  r.Caption = parts.value(0);
  r.Class = parts.value(1);
  r.Unit = parts.mid(2).join(QLatin1Char(','));
  return r;
}

TEST_F(MainForm, TreesHoldEveryLineWithItsDepthCaptionClassAndUnit) {
  struct Case {
    QTreeWidget* Tree;
    QStringList Lines;
    int Count;
  } cases[] = {{Form->TreeView1, WhatsNewTreeLines(), 102}, {Form->TreeView2, AllFeaturesTreeLines(), 450}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tree->objectName().toStdString());
    ASSERT_EQ(NodeCount(c.Tree), c.Count);
    ASSERT_EQ(c.Lines.size(), c.Count);
    for (int i = 0; i < c.Count; ++i) {
      const Line l = ParseLine(c.Lines.at(i));
      QTreeWidgetItem* node = NodeAt(c.Tree, i);
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(AbsoluteIndex(node), i);
      EXPECT_EQ(NodeLevel(node), l.Depth) << c.Lines.at(i);
      EXPECT_EQ(node->text(0), l.Caption);
      EXPECT_EQ(HasFormInfo(node), !l.Class.isEmpty()) << c.Lines.at(i);
      EXPECT_EQ(FormInfo(node).ClassName, l.Class);
      EXPECT_EQ(FormInfo(node).UnitName, l.Unit);
    }
    EXPECT_TRUE(c.Tree->topLevelItem(0)->isExpanded());
  }
  EXPECT_TRUE(Form->TreeView1->topLevelItem(0)->child(0)->isExpanded());
}

TEST_F(MainForm, SampleLinesAndTheOmittedOnesSitWhereTheyBelong) {
  struct Case {
    int Tree;  // 1 or 2
    QString Caption;
    QString Class;
    QString Unit;
    int Depth;
    QString Parent;  // caption of the parent node, empty for a top-level node
  } cases[] = {
      {1, "Welcome !", "TWelcomeForm", "Main", 0, ""},
      {1, "Using OnGetAxisLabel", "TAxisLabelsFormat", "Axis_LabelsFormat", 5, "Labels Format"},
      {1, "PDF Export", "TPDFExportForm", "Export_PDF", 2, "New Export formats"},
      {1, "Other changes", "TMiscVersion6", "", 2, "Miscellaneous"},
      {1, "Upgrading and Ordering", "TOrderInfo", "", 0, ""},
      {2, "Aggregate fields", "TDBChartAgg", "", 2, "Database Charts"},
      {2, "Chart styles", "", "", 1, "Welcome !"},
      {2, "PDF Export", "TPDFExportForm", "Export_PDF", 3, "Chart Picture"},
      {2, "Vorlo game", "TJovVorloForm", "Game_Vorlo", 2, "Miscellaneous"},
      {2, "Database support in Wizard", "TChartWizardDemo", "JovChartWizardDemo", 4, "New Features"},
      {2, "Another example", "TSurfaceFloatOther", "Surface_XYZFloat", 5, "XYZ floating point"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption.toStdString());
    QTreeWidget* tree = c.Tree == 1 ? Form->TreeView1 : Form->TreeView2;
    QTreeWidgetItem* node = Find(tree, c.Caption);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(NodeLevel(node), c.Depth);
    EXPECT_EQ(FormInfo(node).ClassName, c.Class);
    EXPECT_EQ(FormInfo(node).UnitName, c.Unit);
    EXPECT_EQ(node->parent() ? node->parent()->text(0) : QString(), c.Parent);
  }
  // The omitted entries come first under their folders, and right after their neighbours.
  EXPECT_EQ(Find(Form->TreeView1, "New Export formats")->child(0)->text(0), "PDF Export");
  EXPECT_EQ(Find(Form->TreeView2, "Chart Picture")->child(0)->text(0), "PDF Export");
  QTreeWidgetItem* wizard = Find(Form->TreeView2, "Wizard");
  EXPECT_EQ(NodeAt(Form->TreeView2, AbsoluteIndex(wizard) + 1)->text(0), "Vorlo game");
  QTreeWidgetItem* annotation = Find(Form->TreeView2, "Annotation Tool");
  EXPECT_EQ(NodeAt(Form->TreeView2, AbsoluteIndex(annotation) + 1)->text(0), "Database support in Wizard");
  // The welcome page is registered; the line resolves its class.
  EXPECT_EQ(FormInfo(Form->TreeView1->topLevelItem(0)).FormClass, &TWelcomeForm::staticMetaObject);
}

// A few lines of our own: each node under the last node one level up, also after
// climbing back two levels at once; pages and folders alike.
TEST_F(MainForm, LinesNestUnderTheLastNodeOfTheLevelAbove) {
  Form->Memo2->setPlainText(
      "Top,TWelcomeForm,Main\n"
      " Folder A\n"
      "  Page 1,TPage1,Unit_1\n"
      "  Sub\n"
      "   Deep,TDeep,Unit_Deep\n"
      "    Deeper,TDeeper\n"
      "  Page 2,TPage2,Unit_2\n"
      " Folder B\n"
      "  Page 3,TPage3,Unit_3\n"
      "Second\n"
      " Page 4,TPage4,Unit_4\n");
  Form->LoadDemoTree(Form->TreeView2, Form->Memo2);
  struct Case {
    const char* Caption;
    const char* Parent;  // empty: a top-level node
    int Index;           // among its parent's children
  } cases[] = {{"Top", "", 0},
               {"Folder A", "Top", 0},
               {"Page 1", "Folder A", 0},
               {"Sub", "Folder A", 1},
               {"Deep", "Sub", 0},
               {"Deeper", "Deep", 0},
               {"Page 2", "Folder A", 2},
               {"Folder B", "Top", 1},
               {"Page 3", "Folder B", 0},
               {"Second", "", 1},
               {"Page 4", "Second", 0}};
  ASSERT_EQ(NodeCount(Form->TreeView2), 11);
  ASSERT_EQ(Form->TreeView2->topLevelItemCount(), 2);
  for (int i = 0; i < 11; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.Caption);
    QTreeWidgetItem* node = NodeAt(Form->TreeView2, i);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), c.Caption);
    QTreeWidgetItem* parent = node->parent();
    EXPECT_EQ(parent ? parent->text(0) : QString(), QString::fromUtf8(c.Parent));
    EXPECT_EQ(parent ? parent->indexOfChild(node) : Form->TreeView2->indexOfTopLevelItem(node), c.Index);
  }
  EXPECT_EQ(FormInfo(Find(Form->TreeView2, "Deeper")).ClassName, "TDeeper");
  EXPECT_TRUE(FormInfo(Find(Form->TreeView2, "Deeper")).UnitName.isEmpty());
  EXPECT_EQ(FormInfo(Find(Form->TreeView2, "Page 2")).UnitName, "Unit_2");
  EXPECT_FALSE(HasFormInfo(Find(Form->TreeView2, "Sub")));
}

TEST_F(MainForm, NodeImagesFollowFoldersAndTrees) {
  QTreeWidgetItem* folder = Find(Form->TreeView1, "Chart");
  folder->setExpanded(false);
  EXPECT_EQ(Form->TreeView1GetImageIndex(folder), 0);
  folder->setExpanded(true);
  EXPECT_EQ(Form->TreeView1GetImageIndex(folder), 1);
  EXPECT_EQ(folder->icon(0).cacheKey(), Form->Images.at(1).cacheKey());
  EXPECT_EQ(Form->TreeView1GetImageIndex(Find(Form->TreeView1, "Shadow")), 2);
  EXPECT_EQ(Form->TreeView1GetImageIndex(Find(Form->TreeView2, "Semi-pie")), 3);
}

// Nodes opened by code show the open folder as those opened by a click: the welcome node
// at the start, and the folders that showing a node opens.
TEST_F(MainForm, NodesOpenedByCodeShowTheOpenFolder) {
  Show();
  QTreeWidgetItem* welcome = Form->TreeView1->topLevelItem(0);
  ASSERT_TRUE(welcome->isExpanded());
  EXPECT_EQ(welcome->icon(0).cacheKey(), Form->Images.at(1).cacheKey());
  // Next walks into folders that were closed.
  int opened = 0;
  for (int i = 0; i < 6; ++i) {
    QTest::mouseClick(Form->BNext, Qt::LeftButton);
    for (QTreeWidgetItem* p = Form->TreeView1->currentItem()->parent(); p; p = p->parent()) ++opened;
  }
  EXPECT_GT(opened, 0);
  for (QTreeWidgetItemIterator it(Form->TreeView1); *it; ++it)
    if ((*it)->childCount() > 0)
      EXPECT_EQ((*it)->icon(0).cacheKey(), Form->Images.at((*it)->isExpanded() ? 1 : 0).cacheKey())
          << (*it)->text(0).toStdString();
}

// At the default size the three tabs of the left page control show whole, and every
// caption of the trees can be scrolled into view whole.
TEST_F(MainForm, TabsAndTreeCaptionsShowWhole) {
  Show();
  EXPECT_EQ(Form->size(), QSize(687, 425));
  EXPECT_EQ(Form->PageControl1->width(), 213);
  QTabBar* bar = Form->PageControl1->tabBar();
  for (int i = 0; i < bar->count(); ++i) {
    const QRect r = bar->tabRect(i);
    EXPECT_GE(r.left(), 0) << i;
    EXPECT_LE(r.right(), Form->PageControl1->width()) << i;
    EXPECT_GE(r.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
  }
  for (QTreeWidget* tree : {Form->TreeView1, Form->TreeView2}) {
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      int depth = 0;
      for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
      widest = std::max(widest, (depth + 1) * tree->indentation() + tree->iconSize().width() +
                                    tree->fontMetrics().horizontalAdvance((*it)->text(0)));
    }
    tree->expandAll();
    QTest::qWait(10);
    EXPECT_GE(tree->columnWidth(0), widest) << tree->objectName().toStdString();
    EXPECT_EQ(tree->textElideMode(), Qt::ElideNone);
  }
}

TEST_F(MainForm, StartsOnTheWelcomePage) {
  Show();
  EXPECT_EQ(Form->windowTitle(), "Plotvane Qen 6 - Superb Charting and Graphing Components");
  EXPECT_EQ(Form->PageControl1->currentWidget(), Form->TabSheet1);
  EXPECT_EQ(Form->PageExample->currentWidget(), Form->TabExample);
  EXPECT_EQ(Form->TreeView1->currentItem(), Form->TreeView1->topLevelItem(0));
  ASSERT_NE(Form->CurrentForm(), nullptr);
  EXPECT_STREQ(Form->CurrentForm()->metaObject()->className(), "TWelcomeForm");
  EXPECT_EQ(Form->CurrentForm()->parentWidget(), Form->TabExample);
  EXPECT_EQ(Form->CurrentForm()->Owner(), Form->Self());
  EXPECT_EQ(Form->CurrentForm()->geometry(), Form->TabExample->rect());
  EXPECT_EQ(Form->StatusText(), "Welcome ! (Main.cpp)");
  EXPECT_TRUE(SourceTabVisible());
  EXPECT_FALSE(Form->BPrevious->isEnabled());
  EXPECT_TRUE(Form->BNext->isEnabled());
  EXPECT_TRUE(Form->Timer2->Enabled());
  EXPECT_FALSE(Form->Timer1->Enabled());
}

TEST_F(MainForm, SelectingNodesShowsPagesStatusAndSourceTab) {
  Show();
  QPointer<TForm> welcome = Form->CurrentForm();
  struct Case {
    int Tree;
    QString Caption;
    QString Status;
    bool SourceTab;
    bool KeepsPage;
  } cases[] = {
      // A folder keeps the page and shows only its caption.
      {1, "New Features", "New Features", false, true},
      {2, "Chart styles", "Chart styles", false, true},
      // A class that is not registered opens nothing and is named; this binary links no
      // page, so every page class stands for one (the pages' own tests open them).
      {1, "Z (Depth) position", "Z (Depth) position (Axes_ZPosition.cpp) - Class TAxesZPosition not found",
       true, false},
      // A line that names no unit: the status names no file.
      {2, "Aggregate fields", "Aggregate fields - Class TDBChartAgg not found", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption.toStdString());
    Form->PageControl1->setCurrentWidget(c.Tree == 1 ? Form->TabSheet1 : Form->TabSheet2);
    QTreeWidget* tree = Form->ActiveTree();
    Select(tree, Find(tree, c.Caption));
    EXPECT_EQ(Form->StatusText(), c.Status);
    EXPECT_EQ(SourceTabVisible(), c.SourceTab);
    if (c.KeepsPage) {
      EXPECT_EQ(Form->CurrentForm(), welcome.data());
    } else {
      EXPECT_EQ(Form->CurrentForm(), nullptr);
    }
  }
  EXPECT_TRUE(welcome.isNull());  // freed when the missing page was chosen
  // Back to the welcome page: a new page is created, embedded and shown.
  Form->PageControl1->setCurrentWidget(Form->TabSheet1);
  Select(Form->TreeView1, Form->TreeView1->topLevelItem(0));
  ASSERT_NE(Form->CurrentForm(), nullptr);
  EXPECT_TRUE(Form->CurrentForm()->isVisible());
  EXPECT_EQ(Form->CurrentForm()->BorderStyle(), bsNone);
  EXPECT_EQ(Form->StatusText(), "Welcome ! (Main.cpp)");
}

TEST_F(MainForm, NextAndPreviousStepThroughTheActiveTree) {
  Show();
  QTreeWidget* tree = Form->TreeView1;
  Form->BNext->click();
  EXPECT_EQ(AbsoluteIndex(tree->currentItem()), 1);
  EXPECT_TRUE(Form->BPrevious->isEnabled());
  Form->BNextClick();
  EXPECT_EQ(AbsoluteIndex(tree->currentItem()), 2);
  Form->BPrevious->click();
  EXPECT_EQ(AbsoluteIndex(tree->currentItem()), 1);
  const int last = NodeCount(tree) - 1;
  Select(tree, NodeAt(tree, last));
  EXPECT_FALSE(Form->BNext->isEnabled());
  EXPECT_TRUE(Form->BPrevious->isEnabled());
  Form->BNextClick();  // nothing after the last node
  EXPECT_EQ(AbsoluteIndex(tree->currentItem()), last);
  Form->BPreviousClick();
  EXPECT_EQ(AbsoluteIndex(tree->currentItem()), last - 1);
  EXPECT_TRUE(Form->BNext->isEnabled());
  // In the other tree.
  Form->PageControl1->setCurrentWidget(Form->TabSheet2);
  Select(Form->TreeView2, NodeAt(Form->TreeView2, 0));
  EXPECT_FALSE(Form->BPrevious->isEnabled());
  Form->BNextClick();
  EXPECT_EQ(Form->TreeView2->currentItem()->text(0), "Basic features");
}

TEST_F(MainForm, CommandLineSelectsThePageOfAClassInAnyCase) {
  struct Case {
    QString Argument;
    int Sheet;        // 0 "What's New ?", 1 "All features"
    QString Caption;  // empty: nothing selected
    bool SourceTab;
  } cases[] = {
      {"taxeszposition", 0, "Z (Depth) position", true},
      {"TWELCOMEFORM", 0, "Welcome !", true},
      {"tDBChartAgg", 1, "Aggregate fields", false},  // found in the second tree, no unit
      {"TNoSuchPage", 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Argument.toStdString());
    if (Form) Form->Free();
    Form = CreateForm<TJov6Form>(nullptr);
    Form->StartClassName = c.Argument;
    Show();
    EXPECT_EQ(Form->PageControl1->currentIndex(), c.Sheet);
    QTreeWidgetItem* node = Form->ActiveTree()->currentItem();
    if (c.Caption.isEmpty()) {
      EXPECT_EQ(node, nullptr);
      EXPECT_EQ(Form->CurrentForm(), nullptr);
    } else {
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->text(0), c.Caption);
    }
    EXPECT_EQ(SourceTabVisible(), c.SourceTab);
  }
}

TEST_F(MainForm, ShowAllSelectsEveryNodeAndTheMenuCountsThem) {
  Show();
  Form->PopupMenu1Popup();
  EXPECT_EQ(Form->ShowAll1->text(), "Show all (102)");
  Form->PageControl1->setCurrentWidget(Form->TabSheet2);
  emit Form->PopupMenu1->aboutToShow();
  EXPECT_EQ(Form->ShowAll1->text(), "Show all (450)");
  Form->PageControl1->setCurrentWidget(Form->TabSheet1);
  Form->ShowAll1->trigger();
  EXPECT_EQ(AbsoluteIndex(Form->TreeView1->currentItem()), 101);
  EXPECT_EQ(Form->StatusText(), "Upgrading and Ordering - Class TOrderInfo not found");
}

using SourceCheck = MainFormSettings;

TEST_F(SourceCheck, StopsAtTheFirstMissingSourceFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile(folder.filePath("Main.cpp")).open(QIODevice::WriteOnly);
  StoreDemoPath(folder.path());
  EXPECT_EQ(Form->GetDemoPath(), folder.path());
  Show();
  try {
    Form->Checksource1Click();
    FAIL() << "no missing source reported";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Axes_ZPosition.cpp not found.");
  }
  EXPECT_FALSE(Form->CheckingSource());
  EXPECT_EQ(Form->TreeView1->currentItem()->text(0), "Z (Depth) position");
  // Through the menu the failure is shown, and the program goes on.
  QStringList shown;
  Application()->OnException = [&](TObject*, const std::exception& E) { shown << ExceptionMessage(E); };
  Form->Checksource1->trigger();
  Application()->OnException = nullptr;
  EXPECT_EQ(shown, QStringList{"Axes_ZPosition.cpp not found."});
  // Plain selection never checks.
  Form->TreeView1->setCurrentItem(Find(Form->TreeView1, "Shadow"));
  EXPECT_EQ(Form->TreeView1->currentItem()->text(0), "Shadow");
}

TEST_F(MainForm, PresentationStepsUntilSwitchedOffOrPastTheLastNode) {
  Show();
  Form->Timer1->SetInterval(5);
  Form->BNextClick();
  Form->Presentation1->trigger();
  EXPECT_TRUE(Form->Presentation1->isChecked());
  EXPECT_TRUE(Form->Timer1->Enabled());
  EXPECT_EQ(AbsoluteIndex(Form->TreeView1->currentItem()), 0);  // starts at the first node
  EXPECT_TRUE(QTest::qWaitFor([&] { return AbsoluteIndex(Form->TreeView1->currentItem()) >= 3; }, 5000));
  Form->Presentation1Click();
  EXPECT_FALSE(Form->Presentation1->isChecked());
  EXPECT_FALSE(Form->Timer1->Enabled());
  const int stopped = AbsoluteIndex(Form->TreeView1->currentItem());
  QTest::qWait(50);
  EXPECT_EQ(AbsoluteIndex(Form->TreeView1->currentItem()), stopped);

  // Near the end: it shows the last node, then stops with its mark cleared.
  Form->Presentation1Click();
  Form->TreeView1->setCurrentItem(NodeAt(Form->TreeView1, 100));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->Presentation1->isChecked(); }, 5000));
  EXPECT_EQ(AbsoluteIndex(Form->TreeView1->currentItem()), 101);
  EXPECT_FALSE(Form->Timer1->Enabled());
}

TEST_F(MainForm, BannerFontAndColourCycle) {
  TJovFont* font = Form->BannerFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Name(), "Arial Black");
  EXPECT_EQ(font->Size(), 26);
  EXPECT_EQ(font->Style(), TFontStyles(fsBold) | fsItalic);
  EXPECT_TRUE(font->OutLine()->Visible());
  EXPECT_EQ(font->OutLine()->Color(), clWhite);
  EXPECT_EQ(font->Shadow()->HorizSize(), 2);
  EXPECT_EQ(font->Shadow()->VertSize(), 2);
  EXPECT_EQ(font->Gradient()->Direction(), gdRightLeft);
  EXPECT_EQ(font->Gradient()->MidColor(), clNavy);
  EXPECT_EQ(Form->Timer2->Interval(), 1500);
  EXPECT_EQ(Form->Timer1->Interval(), 4000);

  struct Pair {
    TColor Text, Outline;
  } cycle[] = {
      {clYellow, clBlack}, {clBlue, clYellow}, {clGreen, clRed}, {clRed, clWhite}, {clYellow, clBlack}};
  EXPECT_EQ(Form->BannerTextColor(), clRed);
  EXPECT_EQ(Form->BannerOutlineColor(), clWhite);
  for (const Pair& p : cycle) {
    Form->Timer2Timer(Form->Timer2);
    EXPECT_EQ(Form->BannerTextColor(), p.Text);
    EXPECT_EQ(Form->BannerOutlineColor(), p.Outline);
  }
}

TEST_F(MainForm, AboutButtonOpensTheAboutBoxWithItsOwnCaption) {
  QString caption;
  ModalDialogHook = [&](QDialog* Dialog) {
    caption = Dialog->windowTitle();
    return int(QDialog::Accepted);
  };
  Form->Button2->click();
  ModalDialogHook = nullptr;
  EXPECT_EQ(caption, "About Plotvane Qen v6.0");
  EXPECT_EQ(Form->Label1->text(), "www.example.com/plotvane");
}

TEST_F(MainForm, ClosingStopsTheTimersAndFreeingDoesNotWait) {
  Show();
  Form->Presentation1Click();
  Form->Button1->click();
  EXPECT_FALSE(Form->isVisible());
  EXPECT_FALSE(Form->Timer1->Enabled());
  EXPECT_FALSE(Form->Timer2->Enabled());
  QPointer<TForm> page = Form->CurrentForm();
  ASSERT_FALSE(page.isNull());
  QElapsedTimer clock;
  clock.start();
  Form->Free();
  EXPECT_LT(clock.elapsed(), 6000);  // the closing sound is bounded, silent without a device
  EXPECT_TRUE(Form.isNull());
  EXPECT_TRUE(page.isNull());
}

TEST(MainSound, TheClosingSoundIsAWaveResource) {
  QFile f(QStringLiteral(":/sounds/THANKYOU"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray head = f.read(44);
  EXPECT_EQ(head.left(4), "RIFF");
  EXPECT_EQ(head.mid(8, 8), "WAVEfmt ");
  EXPECT_GT(f.size(), 10000);
  EXPECT_FALSE(PlayResourceSound(QStringLiteral("NOSUCHSOUND")));
}

// Lists the page classes of the trees that are not registered yet; the pages still to
// be written. Passes whatever the count.
TEST_F(MainForm, PagesStillMissing) {
  std::set<QString> missing, all;
  for (QTreeWidget* tree : {Form->TreeView1, Form->TreeView2})
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if (HasFormInfo(*it)) {
        all.insert(FormInfo(*it).ClassName);
        if (!FormInfo(*it).FormClass) missing.insert(FormInfo(*it).ClassName);
      }
  std::cout << "Page classes not registered yet: " << missing.size() << " of " << all.size() << "\n";
  for (const QString& name : missing) std::cout << "  " << name.toStdString() << "\n";
  EXPECT_FALSE(missing.count(QStringLiteral("TWelcomeForm")));
}

// On an X server: the grab of the window shows the banner text and both trees.
// The banner's arrows as the banner shows them: navy arrows of a readable size on the
// gradient, and a disabled arrow that has no navy at all.
struct ArrowSeen {
  int Navy = 0, Width = 0, Height = 0;
};
ArrowSeen ArrowOnBanner(TJov6Form* Form, QToolButton* Button) {
  const QImage img = Form->Draw3D1->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect r = Button->geometry();
  ArrowSeen seen;
  int left = r.right(), right = r.left(), top = r.bottom(), bottom = r.top();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (qBlue(c) < 90 || qRed(c) > 60 || qGreen(c) > 60) continue;
      ++seen.Navy;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  if (seen.Navy) {
    seen.Width = right - left + 1;
    seen.Height = bottom - top + 1;
  }
  return seen;
}

TEST_F(MainForm, BannerArrowsAreReadableAndShowWhenDisabled) {
  Show();
  // On the first node: Previous disabled, Next enabled.
  ASSERT_FALSE(Form->BPrevious->isEnabled());
  ASSERT_TRUE(Form->BNext->isEnabled());
  const ArrowSeen next = ArrowOnBanner(Form, Form->BNext);
  // Not the few pixels of a style's arrow: an arrow most of the button's size.
  EXPECT_GE(next.Width, 14);
  EXPECT_GE(next.Height, 12);
  EXPECT_GT(next.Navy, 80);
  EXPECT_EQ(ArrowOnBanner(Form, Form->BPrevious).Navy, 0);
  // The disabled arrow is still drawn, paler: many of its pixels stand out from the
  // gradient beside them, and its picture is not the enabled one.
  const QImage disabled = Form->BPrevious->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int standOut = 0;
  for (int y = 0; y < disabled.height(); ++y)
    for (int x = 0; x < disabled.width(); ++x) {
      const QRgb c = disabled.pixel(x, y), b = disabled.pixel(0, y);
      if (std::abs(qRed(c) - qRed(b)) + std::abs(qGreen(c) - qGreen(b)) + std::abs(qBlue(c) - qBlue(b)) > 60)
        ++standOut;
    }
  EXPECT_GT(standOut, 80);
  QTest::mouseClick(Form->BNext, Qt::LeftButton);
  ASSERT_TRUE(Form->BPrevious->isEnabled());
  const ArrowSeen previous = ArrowOnBanner(Form, Form->BPrevious);
  EXPECT_GE(previous.Width, 14);
  EXPECT_GE(previous.Height, 12);
  EXPECT_NE(Form->BPrevious->grab().toImage(), disabled);
  // The arrows point opposite ways: the tallest navy column (the base of the head) lies
  // left of the middle in Previous, right of it in Next.
  const QImage img = Form->Draw3D1->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  auto tallestColumn = [&](const QRect& R) {
    int best = R.left(), most = -1;
    for (int x = R.left(); x <= R.right(); ++x) {
      int n = 0;
      for (int y = R.top(); y <= R.bottom(); ++y) {
        const QRgb c = img.pixel(x, y);
        if (qBlue(c) >= 90 && qRed(c) <= 60 && qGreen(c) <= 60) ++n;
      }
      if (n > most) {
        most = n;
        best = x;
      }
    }
    return best;
  };
  const QRect p = Form->BPrevious->geometry(), n = Form->BNext->geometry();
  EXPECT_LT(tallestColumn(p), p.center().x());
  EXPECT_GT(tallestColumn(n), n.center().x());
}

TEST(MainWindowScreenshot, ShowsBannerTextAndBothTrees) {
  TJov6Form* form = CreateForm<TJov6Form>(nullptr);
  form->StartClassName.clear();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  QTest::qWait(100);
  const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.save(QDir::temp().filePath(QStringLiteral("MainWindowScreenshot.png")));

  // Banner text: the same strip painted without its text differs in many pixels.
  QWidget* banner = form->Draw3D1->Widget();
  const QPoint at = banner->mapTo(form, QPoint(0, 0));
  auto after = form->Draw3D1->OnAfterDraw;
  form->Draw3D1->OnAfterDraw = nullptr;
  form->Draw3D1->Invalidate();
  form->Draw3D1->Repaint();
  const QImage plain = banner->grab().toImage().convertToFormat(QImage::Format_RGB32);
  form->Draw3D1->OnAfterDraw = after;
  int textPixels = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 72; x < std::min(plain.width(), 400); ++x)
      if (shot.pixel(at.x() + x, at.y() + y) != plain.pixel(x, y)) ++textPixels;
  EXPECT_GT(textPixels, 800);

  // Each tree shows dark caption pixels on its light background.
  auto darkPixels = [](const QImage& Image) {
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
      for (int x = 0; x < Image.width(); ++x)
        if (qGray(Image.pixel(x, y)) < 100) ++n;
    return n;
  };
  const QImage tree1 = form->TreeView1->viewport()->grab().toImage();
  form->PageControl1->setCurrentWidget(form->TabSheet2);
  QTest::qWait(50);
  const QImage tree2 = form->TreeView2->viewport()->grab().toImage();
  form->grab().save(QDir::temp().filePath(QStringLiteral("MainWindowScreenshot2.png")));
  EXPECT_GT(darkPixels(tree1), 200);
  EXPECT_GT(darkPixels(tree2), 200);
  form->Free();
}

}  // namespace
