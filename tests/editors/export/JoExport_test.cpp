// The export dialog driven with real clicks and keys through the modal-dialog hook: the
// format list and its options, proportional sizing, which buttons each tab allows, the
// saved pictures, chart files and data read back by real readers, and the mail hand-over
// through a stand-in xdg-email first on PATH.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "../io/ExportTestUtil.h"
#include "Clipbrd.h"
#include "EditorTest.h"
#include "JoExport.h"
#include "JovConst.h"
#include "JovExport.h"
#include "JovStore.h"
#include "Series.h"

using namespace ExportTest;

namespace {

// The answer of a file dialog: the entry to choose (0-based, -1 keeps the preselected
// one) and the name; an empty name cancels.
struct FileAnswer {
  QString Name;
  int Filter = -1;
};

// Gives each test a 400 by 250 chart with a bar and a line series and a temporary folder for its
// output. A test sets Answer if a file dialog will come up, then calls RunDialog; afterwards
// Filters, Preselected and DefaultSuffix tell what the last file dialog offered.
class ExportDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a folder no file could be written; the assertion skips the test body.
    ASSERT_TRUE(Dir.isValid());
    Chart = std::make_unique<TChart>(nullptr);
    Chart->SetName(QStringLiteral("SalesChart"));
    // The ratio of 1.6 is what the sizes expected in the tests are worked out from.
    Chart->SetBounds(0, 0, 400, 250);
    Chart->SetView3D(false);
    // The chart is passed as owner, so the fixture keeps plain pointers to the series and does not
    // delete them.
    Bars = new TBarSeries(Chart.get());
    Bars->SetName(QStringLiteral("Bars"));
    Bars->SetTitle(QStringLiteral("Bars"));
    Bars->SetParentChart(Chart.get());
    // The labels and values differ between the series, so finding north or 9 in an export tells
    // which series was written.
    Bars->Add(3, QStringLiteral("north"));
    Bars->Add(5, QStringLiteral("south"));
    Line = new TLineSeries(Chart.get());
    Line->SetName(QStringLiteral("Line"));
    Line->SetTitle(QStringLiteral("Line"));
    Line->SetParentChart(Chart.get());
    Line->Add(7);
    Line->Add(9);
  }
  void TearDown() override {
    // The hooks are global and the dialog hook holds a pointer to this fixture, so neither may
    // outlast the test, even when it ends early.
    ModalDialogHook = nullptr;
    MessageBoxHook = nullptr;
  }

  // Runs the dialog on Panel: Drive works the form while it is on screen, each file
  // dialog is answered by Answer (which sees the dialog's filters), and Close ends it.
  void RunDialog(TCustomJovPanel* Panel, const std::function<void(TJovExportFormBase*)>& Drive, bool Base = false) {
    // The same hook answers the export dialog and any file dialog a click inside Drive opens, so
    // it is re-entered while the outer call is still running. Drive is copied into it.
    ModalDialogHook = [this, Drive](QDialog* D) {
      if (auto* FD = qobject_cast<QFileDialog*>(D)) {
        Filters = FD->nameFilters();
        // The position in the filter list counts from 0 and is -1 if the selected filter is not in
        // it.
        Preselected = int(Filters.indexOf(FD->selectedNameFilter()));
        DefaultSuffix = FD->defaultSuffix();
        if (Answer.Name.isEmpty()) return int(QDialog::Rejected);
        if (Answer.Filter >= 0) FD->selectNameFilter(Filters.value(Answer.Filter));
        FD->selectFile(Answer.Name);
        return int(QDialog::Accepted);
      }
      D->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
      // Typed text counts when the edit is left: the window needs the keyboard focus.
      D->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(D));
      auto* Form = D->findChild<TJovExportFormBase*>();
      EXPECT_NE(Form, nullptr);
      if (Form) {
        Drive(Form);
        // Drive may have closed the dialog itself, for example with Escape; a click on a button of
        // a hidden window is then left out.
        if (D->isVisible()) ClickOn(Form->BClose);
      }
      const int Result = D->result();
      D->hide();
      return Result;
    };
    if (Base) {
      // A host that hands the panel over in the form's Tag.
      auto* Form = CreateDialogForm<TJovExportFormBase>(nullptr);
      TFormFreer Freer{Form};
      // The tag has to be set before the form is shown, as it is the form's sole link to the
      // panel.
      SetFormTag(Form, Panel);
      ShowModalForm(Form, Form->BClose);
    } else {
      ShowExportDialog(nullptr, Panel);
    }
    // Drive often refers to local variables of the calling test, so the hook is dropped as soon as
    // the dialog is over.
    ModalDialogHook = nullptr;
  }

  static void ChooseFormat(TJovExportFormBase* F, const QString& Caption) {
    // A part of the caption is enough, and the first match is taken.
    const QList<QListWidgetItem*> Items = F->LBFormat->findItems(Caption, Qt::MatchContains);
    ASSERT_FALSE(Items.isEmpty()) << Caption.toStdString();
    QListWidget* L = F->LBFormat;
    // The item's rectangle is in viewport coordinates, so the row has to be scrolled into view
    // before its centre can be clicked.
    L->scrollToItem(Items.first());
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, L->visualItemRect(Items.first()).center());
  }
  // Clicking the tab itself goes through the same path as a user would, and serves both the outer
  // pages and the option pages.
  static void ChooseTab(QTabWidget* Tabs, QWidget* Page) {
    QTabBar* Bar = Tabs->tabBar();
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->tabRect(Tabs->indexOf(Page)).center());
  }

  QTemporaryDir Dir;
  std::unique_ptr<TChart> Chart;
  TBarSeries* Bars = nullptr;
  TLineSeries* Line = nullptr;
  FileAnswer Answer;
  QStringList Filters;
  int Preselected = -1;
  QString DefaultSuffix;
};

TEST_F(ExportDialog, LayoutOfEveryTabAndFormatOptions) {
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    EXPECT_EQ(F->Caption(), QStringLiteral("Export Dialog"));
    for (int i = 0; i < F->LBFormat->count(); ++i) {
      // Selecting a row brings up that format's options, so every options form gets its layout
      // checked under a name with its index.
      F->LBFormat->setCurrentRow(i);
      SCOPED_TRACE(F->LBFormat->item(i)->text().toStdString());
      CheckFormLayout(F, QStringLiteral("ExportDialog-%1").arg(i));
    }
  });
}

TEST_F(ExportDialog, ListsTheRegisteredFormatsInOrderWithTheFirstSelected) {
  QStringList Expected;
  for (int i = 0; i < JovExportFormats->Count(); ++i) {
    std::unique_ptr<TJovExportFormat> F(CreateExportFormat(JovExportFormats->GetFormat(i)));
    // The list shows descriptions without the ampersand that marks an accelerator, so it is
    // removed here before comparing.
    Expected << F->Description().remove(QLatin1Char('&'));
  }
  // Without a minimum, an empty registry and an empty list would match and prove nothing.
  ASSERT_GE(Expected.size(), 5);
  RunDialog(Chart.get(), [&](TJovExportFormBase* F) {
    QStringList Shown;
    for (int i = 0; i < F->LBFormat->count(); ++i) Shown << F->LBFormat->item(i)->text();
    EXPECT_EQ(Shown, Expected);
    EXPECT_EQ(F->LBFormat->currentRow(), 0);
    EXPECT_EQ(F->PageControl1->currentWidget(), F->TabPicture);
    // Every format's options form shows in the Options tab when chosen, and keeps its
    // settings when the user comes back to it.
    ChooseFormat(F, QStringLiteral("JPEG"));
    const int Options = F->PageOptions->indexOf(F->TabOptions);
    EXPECT_TRUE(F->PageOptions->isTabVisible(Options));
    EXPECT_EQ(F->PageOptions->currentWidget(), F->TabOptions);
    ASSERT_NE(F->SelectedFormat(), nullptr);
    // The check box is the first one in the options form that the format already made. The same
    // pointer is used after switching to PCX and back, so the form has to be hidden and shown
    // again, not rebuilt.
    auto* Gray = F->SelectedFormat()->Options(false)->findChild<QCheckBox*>();
    ASSERT_NE(Gray, nullptr);
    ASSERT_TRUE(Gray->isVisible());
    const bool Was = Gray->isChecked();
    ClickOn(Gray);
    ChooseFormat(F, QStringLiteral("PCX"));
    EXPECT_FALSE(Gray->isVisible());
    ChooseFormat(F, QStringLiteral("JPEG"));
    EXPECT_TRUE(Gray->isVisible());
    EXPECT_NE(Gray->isChecked(), Was);
    // Escape is the Close button.
    QWidget* Window = F->window();
    // The key is sent to the list and must find its way up to the window. RunDialog then sees a
    // hidden dialog and skips the Close button.
    QTest::keyClick(F->LBFormat, Qt::Key_Escape);
    EXPECT_FALSE(Window->isVisible());
  });
}

TEST_F(ExportDialog, KeepAspectRatioFollowsTypedSizes) {
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    F->PageOptions->setCurrentWidget(F->TabSize);
    EXPECT_EQ(F->UDWidth->value(), 400);
    EXPECT_EQ(F->UDHeight->value(), 250);
    // Typing the width already there must not disturb the height through rounding.
    TypeInto(F->EWidth, QStringLiteral("400"));
    EXPECT_EQ(F->UDHeight->value(), 250);
    // 800 / 1.6 = 500, and in the other direction 125 * 1.6 = 200 for the width.
    TypeInto(F->EWidth, QStringLiteral("800"));
    EXPECT_EQ(F->UDHeight->value(), 500);
    TypeInto(F->EHeight, QStringLiteral("125"));
    EXPECT_EQ(F->UDWidth->value(), 200);
    // 201 / 1.6 = 125.625: rounded to the nearest.
    TypeInto(F->EWidth, QStringLiteral("201"));
    EXPECT_EQ(F->UDHeight->value(), 126);
    // With the ratio released, a width of 300 leaves the height at 126 instead of bringing it near
    // 187.5.
    ClickOn(F->CBAspect);
    TypeInto(F->EWidth, QStringLiteral("300"));
    EXPECT_EQ(F->UDHeight->value(), 126);
  });
}

TEST_F(ExportDialog, ButtonsEachTabAllows) {
  // Send needs a mail program that can be run, and this one exists without mailing anything.
  SetMailProgram(QStringLiteral("/bin/true"));
  RunDialog(Chart.get(), [this](TJovExportFormBase* F) {
    // Packs the three buttons into one text, Copy, Save and Send in that order, with a dash for a
    // disabled one: "-SE" means that only copying is off.
    auto State = [F] {
      return QString::fromLatin1("%1%2%3")
          .arg(F->BCopy->isEnabled() ? 'C' : '-')
          .arg(F->BSave->isEnabled() ? 'S' : '-')
          .arg(F->BSend->isEnabled() ? 'E' : '-');
    };
    EXPECT_EQ(State(), "CSE");
    ChooseTab(F->PageControl1, F->TabNative);
    EXPECT_EQ(State(), "-SE") << "binary chart files are not copied";
    // Item 1 is the text form of the chart file, which the clipboard can take.
    ChooseItem(F->CBNativeFormat, 1);
    EXPECT_EQ(State(), "CSE");
    ChooseTab(F->PageControl1, F->TabData);
    EXPECT_EQ(State(), "CSE");
    ClickOn(F->RGText->Button(3));
    EXPECT_EQ(State(), "-SE") << "spreadsheet records are not copied";
    // A delimiter has meaning for plain text alone, so it is locked for spreadsheet records and
    // released again by the first button.
    EXPECT_FALSE(F->CBDelim->isEnabled());
    ClickOn(F->RGText->Button(0));
    EXPECT_TRUE(F->CBDelim->isEnabled());
    Q_UNUSED(this)
  });
  // No series: nothing to export on the Data tab.
  Chart->FreeAllSeries();
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    ChooseTab(F->PageControl1, F->TabData);
    EXPECT_FALSE(F->BCopy->isEnabled());
    EXPECT_FALSE(F->BSave->isEnabled());
    EXPECT_FALSE(F->BSend->isEnabled());
  });
  // No mail program: Send is off everywhere.
  SetMailProgram(Dir.filePath(QStringLiteral("no-mailer")));
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    for (QWidget* Tab : {F->TabPicture, F->TabNative, F->TabData}) {
      ChooseTab(F->PageControl1, Tab);
      EXPECT_FALSE(F->BSend->isEnabled());
    }
    ChooseTab(F->PageControl1, F->TabPicture);
    EXPECT_TRUE(F->BSave->isEnabled());
  });
  // The mail program is a setting shared by all forms, so the usual one is put back for the tests
  // that follow.
  SetMailProgram(QStringLiteral("xdg-email"));
}

// Each picture format saved at a proportional size, read by its real reader.
TEST_F(ExportDialog, SavesPicturesAtTheChosenSize) {
  struct Case {
    const char* Format;
    const char* Ext;
    std::function<QSize(const QString&)> Read;
  };
  // Builds a reader that has an external program convert the file to a PNM image and returns its
  // size. A failing program gives an invalid size, which matches no expected one.
  auto ViaPnm = [](const QString& Program, QStringList Args) {
    return [Program, Args](const QString& File) mutable {
      // The arguments are the reader's own copy and grow with each call, so a reader is good for
      // one file; each case below uses its reader once.
      Args << File;
      const TToolResult R = RunTool(Program, Args);
      QImage I;
      I.loadFromData(R.Out);
      return R.ExitCode == 0 ? I.size() : QSize();
    };
  };
  const std::vector<Case> Cases = {
      {"Bitmap", "bmp", ViaPnm(QStringLiteral("bmptopnm"), {})},
      {"JPEG", "jpg", ViaPnm(QStringLiteral("djpeg"), {QStringLiteral("-pnm")})},
      {"PCX", "pcx", ViaPnm(QStringLiteral("pcxtoppm"), {})},
      {"GIF", "gif", ViaPnm(QStringLiteral("giftopnm"), {})},
      {"PNG", "png",
       [](const QString& File) {
         // The checker tests the structure of the file, which loading the image alone would not
         // prove; the size is then taken from Qt.
         const TToolResult R = RunTool(QStringLiteral("pngcheck"), {File});
         EXPECT_EQ(R.ExitCode, 0) << R.Out.toStdString();
         return QImage(File).size();
       }},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Format);
    // The name has no extension, only a hyphen, so the dialog's default suffix must complete it:
    // picture-bmp is saved as picture-bmp.bmp.
    Answer = {Dir.filePath(QStringLiteral("picture-%1").arg(QLatin1String(C.Ext))), -1};
    bool Listed = true;
    RunDialog(Chart.get(), [&](TJovExportFormBase* F) {
      // A missing format is recorded in a variable because returning from the lambda ends just the
      // driving, not the loop pass.
      if (F->LBFormat->findItems(QLatin1String(C.Format), Qt::MatchContains).isEmpty()) {
        Listed = false;  // PNG only where libpng is found
        EXPECT_EQ(QLatin1String(C.Format), QLatin1String("PNG"));
        return;
      }
      ChooseFormat(F, QLatin1String(C.Format));
      ChooseTab(F->PageOptions, F->TabSize);
      // 200 / 1.6 gives the height of 125 checked on the saved file.
      TypeInto(F->EWidth, QStringLiteral("200"));
      ClickOn(F->BSave);
    });
    if (!Listed) continue;
    EXPECT_EQ(DefaultSuffix.toLower(), QLatin1String(C.Ext));
    // The entry preselected in the file dialog has to match the format chosen in the list,
    // whichever position it has.
    EXPECT_TRUE(Filters.value(Preselected).contains(QLatin1String(C.Ext), Qt::CaseInsensitive))
        << Filters.value(Preselected).toStdString();
    const QString File = Answer.Name + QLatin1Char('.') + DefaultSuffix;
    ASSERT_TRUE(QFile::exists(File));
    EXPECT_EQ(C.Read(File), QSize(200, 125));
  }
}

TEST_F(ExportDialog, SavesChartFilesAsBinaryOrTextWithOrWithoutData) {
  for (bool Text : {false, true})
    for (bool Data : {true, false}) {
      SCOPED_TRACE(testing::Message() << "text " << Text << " data " << Data);
      // The flags become digits: binary with data is chart-0-1.txt, which must be saved as
      // chart-0-1.jov.
      const QString Name = Dir.filePath(QStringLiteral("chart-%1-%2.txt").arg(Text).arg(Data));
      Answer = {Name, -1};
      QString Shown;
      RunDialog(Chart.get(), [&](TJovExportFormBase* F) {
        ChooseTab(F->PageControl1, F->TabNative);
        if (Text) ChooseItem(F->CBNativeFormat, 1);
        // The data box starts checked, so a click is what leaves the data out.
        if (!Data) ClickOn(F->CBNativeData);
        ClickOn(F->CBFileSize);
        // The size is read before saving, so it is the dialog's own forecast, and it has to equal
        // the bytes later found on disk.
        Shown = F->LabelSize->text();
        ClickOn(F->BSave);
      });
      // The chosen name's extension becomes the chart file's.
      const QString File = Dir.filePath(QStringLiteral("chart-%1-%2.jov").arg(Text).arg(Data));
      const QByteArray Bytes = FileBytes(File);
      ASSERT_FALSE(Bytes.isEmpty());
      EXPECT_FALSE(QFile::exists(Name));
      EXPECT_EQ(Shown, QStringLiteral("%1 bytes").arg(Bytes.size()));
      // The text form begins with the word object and the binary one does not, which shows that
      // the chosen format was really used.
      EXPECT_EQ(Bytes.startsWith("object"), Text);
      TChart Back(nullptr);
      TCustomChart* B = &Back;
      ReadChartFromFile(B, File);
      ASSERT_EQ(Back.SeriesCount(), 2);
      // Leaving out the data drops the points and not the series: both are still there, with 0
      // points each.
      EXPECT_EQ(Back.Series(0)->Count(), Data ? 2 : 0);
      if (Data) EXPECT_EQ(Back.Series(1)->GetYValue(1), 9);
    }
}

TEST_F(ExportDialog, SavesDataInTheKindOfTheChosenEntry) {
  // The Comma entry chosen while the delimiter is Tab: still tab-delimited text.
  Answer = {Dir.filePath(QStringLiteral("comma.csv")), 2};
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    ChooseTab(F->PageControl1, F->TabData);
    EXPECT_EQ(F->CBDelim->currentText(), QStringLiteral("Tab"));
    ClickOn(F->BSave);
  });
  // The preselected entry follows the delimiter in the form, even though the answer then picks the
  // next one.
  EXPECT_EQ(Preselected, 1) << "Tab delimited entry";
  const QString Text = QString::fromUtf8(FileBytes(Answer.Name));
  EXPECT_TRUE(Text.contains(QStringLiteral("north\t3"))) << Text.toStdString();
  EXPECT_FALSE(Text.contains(QLatin1Char(',')));

  // The XML entry switches to XML; one series chosen exports that series alone.
  Answer = {Dir.filePath(QStringLiteral("one.xml")), 4};
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    ChooseTab(F->PageControl1, F->TabData);
    // The combo holds the entry for all series followed by the two series, so item 2 is Line.
    ASSERT_EQ(F->CBSeries->count(), 3);
    EXPECT_EQ(F->CBSeries->currentText(), QStringLiteral("(all)"));
    ChooseItem(F->CBSeries, 2);
    ClickOn(F->BSave);
    // The entry picked in the file dialog wins over the form, which starts on text, and the form
    // has to show the change.
    EXPECT_EQ(F->RGText->ItemIndex(), 1);
  });
  // Counting the elements with an XPath query proves both that the file is well-formed XML and
  // that a single series is in it.
  const TToolResult X = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("count(//series)"),
                                                     Answer.Name});
  EXPECT_EQ(X.ExitCode, 0) << X.Err.toStdString();
  EXPECT_EQ(X.Out.trimmed(), "1");
  EXPECT_TRUE(FileBytes(Answer.Name).contains("Line"));
  // The label belongs to Bars, so its absence confirms that the other series was left out.
  EXPECT_FALSE(FileBytes(Answer.Name).contains("north"));

  // The spreadsheet entry: records read by xlrd, every series.
  Answer = {Dir.filePath(QStringLiteral("all.xls")), 6};
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    ChooseTab(F->PageControl1, F->TabData);
    ClickOn(F->BSave);
    // Entry 6 of the file dialog, counted from 0, stands for the last of the form's four kinds.
    EXPECT_EQ(F->RGText->ItemIndex(), 3);
  });
  // Prints the number of rows and all cells below the first row. The reader's own messages go to
  // the null device, so they cannot mix with the output examined here.
  const QString Script = QStringLiteral(
      "import os, sys, xlrd\n"
      "s = xlrd.open_workbook(sys.argv[1], logfile=open(os.devnull, 'w')).sheet_by_index(0)\n"
      "print(s.nrows, [s.cell_value(r, c) for r in range(1, s.nrows) for c in range(s.ncols)])\n");
  const TToolResult R = RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), Script, Answer.Name});
  ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  EXPECT_TRUE(R.Out.contains("north")) << R.Out.toStdString();
  // 9 is the last value of Line while north comes from Bars, so together they show that both
  // series were written.
  EXPECT_TRUE(R.Out.contains("9.0")) << R.Out.toStdString();
}

TEST_F(ExportDialog, CopiesDataChartTextAndPictures) {
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    ChooseTab(F->PageControl1, F->TabData);
    ClickOn(F->BCopy);
    EXPECT_TRUE(Clipboard()->AsText().contains(QStringLiteral("north\t3"))) << Clipboard()->AsText().toStdString();
    ChooseTab(F->PageControl1, F->TabNative);
    // The binary form cannot be copied, so the text form is chosen before Copy is used.
    ChooseItem(F->CBNativeFormat, 1);
    ClickOn(F->BCopy);
    EXPECT_TRUE(Clipboard()->AsText().startsWith(QStringLiteral("object"))) << Clipboard()->AsText().toStdString();
    ChooseTab(F->PageControl1, F->TabPicture);
    ChooseFormat(F, QStringLiteral("Bitmap"));
    // The ratio is kept for copies as well: 80 / 1.6 = 50.
    TypeInto(F->EWidth, QStringLiteral("80"));
    ClickOn(F->BCopy);
    // Read straight from Qt's clipboard, so what is checked is the image other programs would be
    // given.
    const QImage I = QGuiApplication::clipboard()->image();
    EXPECT_EQ(I.size(), QSize(80, 50));
  });
}

// The base form knows pictures and the panel's own component stream only.
TEST_F(ExportDialog, BaseFormSavesThePanelAsOneComponent) {
  // The extension given here is replaced on saving, which is why panel.jov is read at the end.
  Answer = {Dir.filePath(QStringLiteral("panel.bin")), -1};
  RunDialog(
      Chart.get(),
      [](TJovExportFormBase* F) {
        // Series data means nothing to the base form, so its tab is hidden, as is the box for
        // including data in the chart file.
        EXPECT_FALSE(F->PageControl1->isTabVisible(F->PageControl1->indexOf(F->TabData)));
        EXPECT_EQ(F->UDWidth->value(), 400);
        ChooseTab(F->PageControl1, F->TabNative);
        EXPECT_FALSE(F->CBNativeData->isVisible());
        ClickOn(F->BSave);
      },
      true);
  // These four bytes open a binary component stream.
  EXPECT_TRUE(FileBytes(Dir.filePath(QStringLiteral("panel.jov"))).startsWith("TPF0"));
}

// Custom delimiter: the custom delimited entry is preselected (not XML) and the file is
// text with the typed delimiter.
TEST_F(ExportDialog, CustomDelimiterPreselectsTheCustomTextEntry) {
  Answer = {Dir.filePath(QStringLiteral("custom.txt")), -1};
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    ChooseTab(F->PageControl1, F->TabData);
    // The edit for a custom delimiter opens up when item 4 is chosen, and not before.
    EXPECT_FALSE(F->ECustom->isEnabled());
    ChooseItem(F->CBDelim, 4);
    EXPECT_TRUE(F->ECustom->isEnabled());
    // Two characters are typed and one is kept, since a delimiter is a single character.
    QTest::keyClicks(F->ECustom, QStringLiteral("#!"));
    EXPECT_EQ(F->ECustom->text(), QStringLiteral("#"));
    // This index counts from 1, unlike Preselected, so 4 here is the entry at position 3 in
    // Filters.
    EXPECT_EQ(F->DataFilterIndex(), 4);
    ClickOn(F->BSave);
    EXPECT_EQ(F->RGText->ItemIndex(), 0);
  });
  EXPECT_TRUE(Filters.value(Preselected).startsWith(QStringLiteral("Custom delimited"))) << Preselected;
  EXPECT_TRUE(FileBytes(Answer.Name).contains("north#3")) << FileBytes(Answer.Name).toStdString();
}

TEST(ExportDialogDelimiters, EachItemGivesItsCharacterAndFilterEntry) {
  // The form needs neither a panel nor to be shown for these two functions; they work from the
  // state of the controls.
  std::unique_ptr<TJovExportForm> F(new TJovExportForm(nullptr));
  struct Case {
    int Item;
    QString Custom;
    QChar Delim;
    int Entry;
  };
  // Items 0 to 3 have a fixed character, and item 4 takes the one typed. The semicolon has no
  // entry of its own and shares entry 4 with custom text. An empty custom field falls back to a
  // space but stays with entry 4.
  for (const Case& C : std::vector<Case>{{0, "", ' ', 1},
                                         {1, "", '\t', 2},
                                         {2, "", ',', 3},
                                         {3, "", ';', 4},
                                         {4, "|", '|', 4},
                                         {4, "", ' ', 4}}) {
    F->CBDelim->setCurrentIndex(C.Item);
    F->ECustom->setText(C.Custom);
    EXPECT_EQ(F->SelectedDelimiter(), C.Delim) << C.Item;
    EXPECT_EQ(F->DataFilterIndex(), C.Entry) << C.Item;
  }
  // For the kinds other than text the delimiter no longer matters: kinds 1, 2 and 3 give entries
  // 5, 6 and 7.
  for (int Kind : {1, 2, 3}) {
    F->RGText->SetItemIndex(Kind);
    EXPECT_EQ(F->DataFilterIndex(), Kind + 4);
  }
}

// The mail hand-over through a stand-in xdg-email first on PATH.
class ExportDialogMail : public ExportDialog {
 protected:
  void SetUp() override {
    ExportDialog::SetUp();
    // Kept so that TearDown can put the process's environment back for later tests.
    OldPath = qgetenv("PATH");
    Log = Dir.filePath(QStringLiteral("mail.log"));
    Kept = Dir.filePath(QStringLiteral("kept"));
    // The folder goes in front so that the script is found first, and the old path stays behind it
    // because the script itself calls cp, stat and dirname.
    qputenv("PATH", (Dir.path() + QLatin1Char(':')).toUtf8() + OldPath);
  }
  void TearDown() override {
    // The path is restored before the mail program is set again, so the name is looked up without
    // the test folder.
    qputenv("PATH", OldPath);
    SetMailProgram(QStringLiteral("xdg-email"));
    ExportDialog::TearDown();
  }
  // Records its arguments, whether the attachment exists, its folder's mode, and a copy.
  void InstallMailer(int Code) {
    const QString Script = Dir.filePath(QStringLiteral("xdg-email"));
    // The second loop leaves the last argument, the attachment, in f. Both texts are filled in by
    // one arg call and the exit code by the next; the %s and %a of the shell commands are
    // untouched, as arg replaces numbered places alone.
    ASSERT_TRUE(WriteTestFile(Script, QStringLiteral("#!/bin/sh\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n"
                           "for a in \"$@\"; do f=\"$a\"; done\n"
                           "if [ -f \"$f\" ]; then echo exists >> '%1'; cp \"$f\" '%2'; fi\n"
                           "stat -c %a \"$(dirname \"$f\")\" >> '%1'\n"
                           "exit %3\n")
                .arg(Log, Kept)
                .arg(Code)
                .toUtf8()));
    // The file is written without the right to execute, and the script could not be run as a
    // program without it.
    QFile::setPermissions(Script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SetMailProgram(QStringLiteral("xdg-email"));  // found again on the new PATH
  }
  QStringList LogLines() const {
    // The log ends with a line break, whose empty last part would otherwise count as a line.
    return QString::fromUtf8(FileBytes(Log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  QByteArray OldPath;
  QString Log, Kept;
};

TEST_F(ExportDialogMail, PictureGoesFromAPrivateFolderAndIsDeletedAfterwards) {
  InstallMailer(0);
  RunDialog(Chart.get(), [](TJovExportFormBase* F) {
    ChooseFormat(F, QStringLiteral("Bitmap"));
    ASSERT_TRUE(F->BSend->isEnabled());
    ClickOn(F->BSend);
  });
  const QStringList L = LogLines();
  // Five arguments, then one line for the attachment's existence and one for the mode of its
  // folder.
  ASSERT_EQ(L.size(), 7) << L.join('\n').toStdString();
  EXPECT_EQ(L.mid(0, 4), (QStringList{"--utf8", "--subject", "Plotvane", "--attach"}));
  const QFileInfo File(L.at(4));
  EXPECT_EQ(File.fileName(), QStringLiteral("Plotvane.bmp"));
  EXPECT_NE(File.absolutePath(), QDir::tempPath()) << "a folder of its own";
  // The folder lies directly under the temporary path and is not that path itself, so the
  // attachment does not share a folder with other programs' files.
  EXPECT_EQ(QFileInfo(File.absolutePath()).absolutePath(), QDir::tempPath());
  EXPECT_EQ(L.at(5), QStringLiteral("exists"));
  // Only the owner may enter or list the folder.
  EXPECT_EQ(L.at(6), QStringLiteral("700"));
  EXPECT_FALSE(File.exists());
  // The folder has to go along with the file, or each mail would leave an empty one behind.
  EXPECT_FALSE(QFileInfo::exists(File.absolutePath()));
  // The original is gone by now, so the copy the script made while it ran is examined instead. The
  // picture has the chart's own size because no other was typed.
  const TToolResult R = RunTool(QStringLiteral("bmptopnm"), {Kept});
  EXPECT_EQ(R.ExitCode, 0);
  QImage I;
  I.loadFromData(R.Out);
  EXPECT_EQ(I.size(), QSize(400, 250));
}

TEST_F(ExportDialogMail, EachTabMailsItsKindWithItsExtension) {
  InstallMailer(0);
  struct Case {
    int Delim;  // -1: the chart file
    const char* Name;
  };
  for (const Case& C : std::vector<Case>{{-1, "Plotvane.jov"}, {2, "Plotvane.csv"}, {4, "Plotvane.txt"}}) {
    // The script appends to its log, so a log left from the case before would add to the seven
    // lines expected.
    QFile::remove(Log);
    RunDialog(Chart.get(), [&](TJovExportFormBase* F) {
      if (C.Delim < 0) {
        ChooseTab(F->PageControl1, F->TabNative);
      } else {
        ChooseTab(F->PageControl1, F->TabData);
        ChooseItem(F->CBDelim, C.Delim);
        // The custom item has no character until one is typed.
        if (C.Delim == 4) QTest::keyClicks(F->ECustom, QStringLiteral("#"));
      }
      ClickOn(F->BSend);
    });
    const QStringList L = LogLines();
    ASSERT_EQ(L.size(), 7) << C.Name;
    EXPECT_EQ(QFileInfo(L.at(4)).fileName(), QLatin1String(C.Name));
    EXPECT_EQ(L.at(5), QStringLiteral("exists"));
    // The file must be gone after a successful hand-over for every kind, not just for pictures.
    EXPECT_FALSE(QFileInfo::exists(L.at(4)));
  }
  // The last one: custom-delimited text.
  EXPECT_TRUE(FileBytes(Kept).contains("north#3")) << FileBytes(Kept).toStdString();
}

TEST_F(ExportDialogMail, AFailedHandOverKeepsTheFileAndSaysWhy) {
  // The script still logs and copies, but then exits with 3, the number that has to turn up in the
  // message.
  InstallMailer(3);
  MessageAnswer Messages;
  RunDialog(Chart.get(), [](TJovExportFormBase* F) { ClickOn(F->BSend); });
  EXPECT_EQ(Messages.Texts, QStringList{QStringLiteral("Can not email Plotvane. Mapi Error: 3.")})
      << Messages.Texts.join('\n').toStdString();
  const QStringList L = LogLines();
  ASSERT_GE(L.size(), 5);
  EXPECT_TRUE(QFileInfo::exists(L.at(4)));
  // The kept attachment lies outside the fixture's folder and is not removed with it, so the test
  // clears it away, file first because rmdir removes empty folders only.
  QFile::remove(L.at(4));
  QDir().rmdir(QFileInfo(L.at(4)).absolutePath());
}

}  // namespace

namespace {

TEST_F(ExportDialogMail, NoTemporaryFolderMailsNothing) {
  InstallMailer(0);
  // A null array means the variable was not set at all, as opposed to set but empty; the
  // difference decides below whether it is removed or written back.
  const QByteArray OldTmp = qgetenv("TMPDIR");
  // Qt takes its temporary path from this variable on Unix. The fixture's own folder was made
  // earlier and is not affected.
  qputenv("TMPDIR", Dir.filePath(QStringLiteral("no-such-folder")).toUtf8());
  MessageAnswer Messages;
  RunDialog(Chart.get(), [](TJovExportFormBase* F) { ClickOn(F->BSend); });
  if (OldTmp.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", OldTmp);
  EXPECT_EQ(Messages.Texts, QStringList{QStringLiteral("Can not find Temp folder.")});
  // The script writes its arguments to the log as its first step, so a missing log means that it
  // did not start.
  EXPECT_FALSE(QFile::exists(Log)) << "the mail program was not run";
}

}  // namespace
