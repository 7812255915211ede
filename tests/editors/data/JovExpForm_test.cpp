// The chart wizard driven with real events: sample-value charts from the gallery, a
// template from a file and from a web address, the Back and Cancel rules, its stored
// settings, the process' current folder left alone, and the look of every page; and
// the folder choice.
#include "JovExpForm.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "../io/LocalServers.h"
#include "DBChart.h"
#include "DBTables.h"
#include "JovSelectList.h"
#include "EditorTest.h"
#include "JovConst.h"
#include "JovStore.h"
#include "Series.h"

namespace {

// Tests the folder dialog and then the wizard, page by page. Modal windows are answered through
// global hooks that must be set before the click that opens the window, since that click returns
// only when the window closes; the guard here clears the dialog hook however a test ends.
// WizardTest redirects the stored settings and owns the wizards it shows, and WizardDatabaseTest
// adds a folder with real tables. Helpers drive the wizard through its own buttons from style to
// table and fields, or to a file, then gallery and preview, where tests read the resulting chart.
struct HookGuard {
  ~HookGuard() { ModalDialogHook = nullptr; }
};

TEST(SelectFolderDialogTest, AnswersTheChosenFolderOnOkAndKeepsTheOldOneOtherwise) {
  // The hook below captures locals by reference, so it must not stay installed after this test
  // returns, even through a failed ASSERT.
  HookGuard guard;
  QTemporaryDir root, chosen;
  ASSERT_TRUE(root.isValid() && chosen.isValid());
  struct Case {
    QString Root;
    bool Accept;
  } cases[] = {{root.path(), true}, {root.path(), false}, {QString(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Root.toStdString() + (c.Accept ? " OK" : " Cancel"));
    QString caption, start;
    // Starts with a mode other than Directory, so the check below fails if the hook was never
    // called.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    ModalDialogHook = [&](QDialog* Dialog) {
      auto* files = qobject_cast<QFileDialog*>(Dialog);
      // An unexpected kind of dialog is turned away; the caption then stays empty and the checks
      // after the call report it.
      if (!files) return int(QDialog::Rejected);
      caption = files->windowTitle();
      start = files->directory().absolutePath();
      mode = files->fileMode();
      // Moves the dialog to another folder in the Cancel case too, which proves that a cancelled
      // choice is dropped rather than copied out.
      files->setDirectory(chosen.path());
      return int(c.Accept ? QDialog::Accepted : QDialog::Rejected);
    };
    // A recognisable old value: Cancel must leave it as it is, and OK must replace it.
    QString folder = QStringLiteral("/before");
    EXPECT_EQ(SelectFolderDialog(QStringLiteral("Pick one"), c.Root, folder), c.Accept);
    EXPECT_EQ(caption, "Pick one");
    EXPECT_EQ(mode, QFileDialog::Directory);
    // With an empty root the caller names no starting folder, so there is nothing definite to
    // compare.
    if (!c.Root.isEmpty()) {
      EXPECT_EQ(start, QDir(c.Root).absolutePath());
    }
    EXPECT_EQ(folder, c.Accept ? QDir::cleanPath(chosen.path()) : QStringLiteral("/before"));
  }
}

// The wizard with the user's registry values in a folder of this test alone.
class WizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static, because QSettings::setPath acts on the whole process: the folder has to outlive the
    // single test that first set it.
    static QTemporaryDir Registry;
    ASSERT_TRUE(Registry.isValid());
    // Must come before ForgetSettings, which opens the store; a QSettings object made earlier
    // would still use the user's real location.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Registry.path());
    // Tests share the redirected folder, so values left by an earlier one are removed before a
    // wizard can read them.
    ForgetSettings();
    StartFolder = QDir::currentPath();
  }
  void TearDown() override {
    ModalDialogHook = nullptr;
    MessageBoxHook = nullptr;
    ForgetSettings();
    EXPECT_EQ(QDir::currentPath(), StartFolder);  // the wizard never moves it
    // Restores the folder even after the check above failed, so that one test cannot upset the
    // next.
    QDir::setCurrent(StartFolder);
  }
  static void ForgetSettings() {
    // Removing the group name removes all keys below it, whichever ones the wizard has written.
    QSettings(QStringLiteral("Quorin Software"), QStringLiteral("Plotvane Qen")).remove(QStringLiteral("Wizard"));
  }
  static QVariant Stored(const QString& Name) {
    return QSettings(QStringLiteral("Quorin Software"), QStringLiteral("Plotvane Qen"))
        .value(QStringLiteral("Wizard/") + Name);
  }

  // A shown wizard, freed at the end of the test.
  TJovDlgWizard* NewWizard() {
    auto* w = CreateForm<TJovDlgWizard>(nullptr);
    // The wizard is stored before it is shown, so it is freed even if the test stops early. The
    // vector is emptied with the fixture, after TearDown, so the wizards still exist when the
    // current folder is checked.
    Wizards.emplace_back(w);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  static void ChooseStyle(TJovDlgWizard* W, int Style) {
    // The style constants serve as the button ids in the group, so a style can be passed straight
    // to button().
    ClickOn(W->RGDatabaseButtons->button(Style));
    ASSERT_TRUE(W->RGDatabaseButtons->button(Style)->isChecked());
  }
  // A click on the middle of the gallery chart of the class.
  static void PickType(TJovDlgWizard* W, const QMetaObject* Class) {
    ASSERT_EQ(W->CurrentPage(), TJovDlgWizard::pgGallery);
    // Lets pending layout and paint events run, so that the charts are in their final places
    // before one is clicked at its middle.
    QCoreApplication::processEvents();
    // Class objects are compared for identity, so a chart of a derived series class does not
    // match. The return leaves the loop at the first match; reaching the end of the list is a
    // failure.
    for (TGalleryChart* c : W->tmpGallery->Charts())
      if (c->Series(0)->metaObject() == Class) {
        QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, c->Widget()->rect().center());
        ASSERT_EQ(W->tmpGallery->SelectedChart(), c);
        return;
      }
    FAIL() << "no gallery chart of " << Class->className();
  }

  // Lets unique_ptr release a form through its own Free instead of a plain delete.
  struct Freer {
    void operator()(TJovDlgWizard* W) const { W->Free(); }
  };
  std::vector<std::unique_ptr<TJovDlgWizard, Freer>> Wizards;
  QString StartFolder;
};

TEST_F(WizardTest, ANonDatabaseBarChartHasTwoSampleSeriesAndTheTitleTChart) {
  TJovDlgWizard* w = NewWizard();
  EXPECT_EQ(w->Caption(), "Plotvane Wizard");
  EXPECT_FALSE(w->PrevButton->isEnabled());
  ChooseStyle(w, TJovDlgWizard::stNonDatabase);
  ClickOn(w->NextButton);
  ASSERT_EQ(w->CurrentPage(), TJovDlgWizard::pgGallery);
  EXPECT_EQ(w->tmpGallery->Charts().size(), 8);
  EXPECT_TRUE(w->PrevButton->isEnabled());
  PickType(w, &TBarSeries::staticMetaObject);
  ClickOn(w->NextButton);
  ASSERT_EQ(w->CurrentPage(), TJovDlgWizard::pgPreview);
  EXPECT_EQ(w->NextButton->text(), MsgFinish);
  TCustomChart* chart = w->PreviewChart();
  ASSERT_EQ(chart->SeriesCount(), 2);
  for (int i = 0; i < 2; ++i) {
    TChartSeries* s = chart->Series(i);
    EXPECT_TRUE(qobject_cast<TBarSeries*>(s));
    EXPECT_EQ(s->Name(), QStringLiteral("Series%1").arg(i + 1));
    // The preview is filled with as many points as the series class itself asks for, so no number
    // is fixed here.
    EXPECT_EQ(s->Count(), s->DefaultSampleCount());
    EXPECT_EQ(s->Marks()->Style(), smsValue);
  }
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "TChart");

  // The options reach every series at once.
  ClickOn(w->CBShowMarksOption);
  ClickOn(w->CBColorEach);
  for (int i = 0; i < 2; ++i) {
    // Compared with the box rather than with a fixed value, so the test holds whichever state the
    // option starts in. Checking both series shows that one click is not applied to the first
    // alone.
    EXPECT_EQ(chart->Series(i)->Marks()->Visible(), w->CBShowMarksOption->isChecked());
    EXPECT_EQ(chart->Series(i)->ColorEachPoint(), w->CBColorEach->isChecked());
  }
  // The old state is read before the click because the click must invert it, whatever it was.
  const bool legend = chart->Legend()->Visible();
  ClickOn(w->CBShowLegendOption);
  EXPECT_EQ(chart->Legend()->Visible(), !legend);
  const bool view3D = chart->View3D();
  ClickOn(w->CB3DOption);
  EXPECT_EQ(chart->View3D(), !view3D);
  // Button 0 is 2D and button 1 is 3D. If the view was 3D, the click made it 2D and the checked id
  // must now be 0: the check box and the radio buttons have to agree.
  EXPECT_EQ(w->RG3DButtons->checkedId(), view3D ? 0 : 1);
}

TEST_F(WizardTest, APieIsOneSeriesAndTheGallery3DChoiceGivesTheChartsView) {
  TJovDlgWizard* w = NewWizard();
  ChooseStyle(w, TJovDlgWizard::stNonDatabase);
  ClickOn(w->NextButton);
  // Set on the gallery page, before the preview chart is asked for; the last two checks show that
  // the choice carries over to both the chart and its option box.
  ClickOn(w->RG3DButtons->button(0));  // 2D
  PickType(w, &TPieSeries::staticMetaObject);
  ClickOn(w->NextButton);
  ASSERT_EQ(w->PreviewChart()->SeriesCount(), 1);
  EXPECT_TRUE(qobject_cast<TPieSeries*>(w->PreviewChart()->Series(0)));
  EXPECT_FALSE(w->PreviewChart()->View3D());
  EXPECT_FALSE(w->CB3DOption->isChecked());
}

TEST_F(WizardTest, EnterOnTheGalleryGoesToThePreviewAndBackReturnsToTheGalleryThenTheStyle) {
  TJovDlgWizard* w = NewWizard();
  ChooseStyle(w, TJovDlgWizard::stNonDatabase);
  ClickOn(w->NextButton);
  PickType(w, &TLineSeries::staticMetaObject);
  // The key goes to the selected chart's widget, which holds the focus after a click, so this
  // checks that the gallery passes Enter on to the wizard.
  QTest::keyClick(w->tmpGallery->SelectedChart()->Widget(), Qt::Key_Return);
  ASSERT_EQ(w->CurrentPage(), TJovDlgWizard::pgPreview);
  EXPECT_TRUE(qobject_cast<TLineSeries*>(w->PreviewChart()->Series(0)));
  // Each Back undoes one page of the route taken: preview to gallery, then gallery to style, where
  // Back is switched off.
  ClickOn(w->PrevButton);
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgGallery);
  ClickOn(w->PrevButton);
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgStyle);
  EXPECT_FALSE(w->PrevButton->isEnabled());
}

// A chart file with one line series of three points, written by our writer.
QString WriteTemplate(const QString& Folder) {
  // The chart lives only in this function and the series is made with it as owner. What remains
  // afterwards is the file, so a later match must have come from reading it.
  TChart source(nullptr);
  auto* s = new TLineSeries(&source);
  s->SetName(QStringLiteral("Template1"));
  s->SetParentChart(&source);
  s->AddXY(1, 10);
  s->AddXY(2, 20);
  s->AddXY(3, 15);
  source.Title()->Text()->SetText(QStringLiteral("From a template"));
  const QString file = QDir(Folder).filePath(QStringLiteral("template.jov"));
  WriteChartToFile(&source, file);
  return file;
}

void ExpectTemplateChart(TCustomChart* Chart) {
  // An ASSERT needs a function returning void, and it guards the lines below: Series(0) and the
  // three values are read only when they exist.
  ASSERT_EQ(Chart->SeriesCount(), 1);
  TChartSeries* s = Chart->Series(0);
  ASSERT_EQ(s->Count(), 3);
  // The values rise and then fall, 10, 20, 15, so points that were sorted or reversed on loading
  // would not pass.
  EXPECT_EQ(s->YValues()->Value[0], 10);
  EXPECT_EQ(s->YValues()->Value[1], 20);
  EXPECT_EQ(s->YValues()->Value[2], 15);
  EXPECT_EQ(Chart->Title()->Text()->Text().trimmed(), "From a template");
}

TEST_F(WizardTest, ATemplateFromAFileIsThePreviewAndBackReturnsToTheFilePage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = WriteTemplate(dir.path());
  TJovDlgWizard* w = NewWizard();
  ChooseStyle(w, TJovDlgWizard::stTemplate);
  ClickOn(w->NextButton);
  ASSERT_EQ(w->CurrentPage(), TJovDlgWizard::pgFile);
  // With the stored settings forgotten, the file choice is the starting one and the web box is
  // disabled.
  EXPECT_TRUE(w->EFile->isEnabled());
  EXPECT_FALSE(w->EWeb->isEnabled());
  TypeInto(w->EFile, file);
  ClickOn(w->NextButton);
  ASSERT_EQ(w->CurrentPage(), TJovDlgWizard::pgPreview);
  ExpectTemplateChart(w->PreviewChart());
  ClickOn(w->PrevButton);
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgFile);
}

TEST_F(WizardTest, TheBrowseButtonFillsTheFileAndRemembersItsFolderWithoutMovingTheCurrentOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = WriteTemplate(dir.path());
  TJovDlgWizard* w = NewWizard();
  ChooseStyle(w, TJovDlgWizard::stTemplate);
  ClickOn(w->NextButton);
  // Installed before the click, because BBrowse runs its file dialog modally and the callback has
  // to answer it from inside that run.
  ModalAnswer answer([&](QDialog* D) { EXPECT_TRUE(ChooseFileIn(D, file)); });
  ClickOn(w->BBrowse);
  EXPECT_EQ(answer.Count, 1);
  // The box may show the path with the platform's separators, while the file name here uses
  // forward slashes.
  EXPECT_EQ(QDir::fromNativeSeparators(w->EFile->text()), file);
  EXPECT_EQ(w->LastFolder(), QDir(dir.path()).absolutePath());
  // File dialogs can change the process' current folder, so it is checked right after the dialog
  // closes; the chosen folder must be kept in LastFolder alone.
  EXPECT_EQ(QDir::currentPath(), StartFolder);
  ClickOn(w->NextButton);
  ExpectTemplateChart(w->PreviewChart());
}

TEST_F(WizardTest, ATemplateFromAWebAddressIsDownloaded) {
  // Declared before the wizard is used and kept to the end of the test, so the server still runs
  // when Next starts the download. Where no server can be started the test is skipped, not failed.
  TLocalServers servers;
  if (!servers.Running()) GTEST_SKIP() << "no local server";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile written(WriteTemplate(dir.path()));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // Serves the exact bytes of the written template, so the same expectations apply as for a local
  // file.
  servers.Put(QStringLiteral("wizard.jov"), written.readAll());
  TJovDlgWizard* w = NewWizard();
  ChooseStyle(w, TJovDlgWizard::stTemplate);
  ClickOn(w->NextButton);
  // The two choices must exclude each other, and the boxes and the browse button follow them;
  // typing into the web box needs it enabled first.
  ClickOn(w->RBWeb);
  EXPECT_TRUE(w->RBWeb->isChecked());
  EXPECT_FALSE(w->RBFile->isChecked());
  EXPECT_TRUE(w->EWeb->isEnabled());
  EXPECT_FALSE(w->EFile->isEnabled());
  EXPECT_FALSE(w->BBrowse->isEnabled());
  TypeInto(w->EWeb, servers.Http(QStringLiteral("wizard.jov")));
  ClickOn(w->NextButton);
  ASSERT_EQ(w->CurrentPage(), TJovDlgWizard::pgPreview);
  ExpectTemplateChart(w->PreviewChart());
}

TEST_F(WizardTest, AMissingTemplateFileShowsTheErrorAndStaysOnTheFilePage) {
  TJovDlgWizard* w = NewWizard();
  ChooseStyle(w, TJovDlgWizard::stTemplate);
  ClickOn(w->NextButton);
  TypeInto(w->EFile, QStringLiteral("/nonexistent/none.jov"));
  // Must exist before Next is clicked, since the error box is modal and would otherwise wait for a
  // user.
  MessageAnswer errors;
  ClickOn(w->NextButton);
  EXPECT_EQ(errors.Texts.size(), 1);
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgFile);
}

TEST_F(WizardTest, CancelClosesAtOnceOnTheFirstPageAndAsksOnLaterOnes) {
  HookGuard guard;
  struct Case {
    bool Advance;
    int Answer;
    int Questions;
    bool Closes;
  } cases[] = {{false, mrYes, 0, true}, {true, mrNo, 1, false}, {true, mrYes, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Advance) + " " + std::to_string(c.Answer));
    // The wizard runs as a real modal dialog here, because the result code of the run is part of
    // what is checked.
    auto* w = CreateDialogForm<TJovDlgWizard>(nullptr);
    // Declared before the answers, so these are destroyed first and the form is freed last in each
    // round.
    TFormFreer freer{w};
    MessageAnswer questions(c.Answer);
    bool stillOpen = false;
    // This body runs inside ShowModalForm below, once the dialog is up. It records its findings in
    // locals, since the run has ended by the time they are checked.
    ModalAnswer answer([&](QDialog* D) {
      if (c.Advance) {
        ChooseStyle(w, TJovDlgWizard::stTemplate);
        ClickOn(w->NextButton);
      }
      ClickOn(w->CancelBtn);
      // A dialog that has been closed is either hidden or has a nonzero result, so both must be
      // ruled out to call it still open.
      stillOpen = D->isVisible() && D->result() == 0;
      // After the answer No, the test has to end the run itself. It uses mrIgnore, which differs
      // from the mrCancel of a real close, so the result tells who closed the wizard.
      if (stillOpen) D->done(mrIgnore);
    });
    const int result = ShowModalForm(w, w->CancelBtn);
    EXPECT_EQ(questions.Texts.size(), c.Questions);
    if (c.Questions) {
      EXPECT_EQ(questions.Texts.value(0), MsgConfirmCloseWizard);
    }
    EXPECT_EQ(stillOpen, !c.Closes);
    EXPECT_EQ(result, c.Closes ? mrCancel : mrIgnore);
  }
}

TEST_F(WizardTest, FinishClosesWithOkAndTheSettingsAreStoredAndReadBack) {
  HookGuard guard;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = WriteTemplate(dir.path());
  {
    auto* w = CreateDialogForm<TJovDlgWizard>(nullptr);
    TFormFreer freer{w};
    // One hook answers both the wizard's run and its file dialog's.
    ModalAnswer answer([&](QDialog* D) {
      // Clicking BBrowse below starts a nested modal run that enters this same callback again.
      // ChooseFileIn then succeeds and the inner call returns; for the wizard itself it finds no
      // file dialog and the steps go on.
      if (ChooseFileIn(D, file)) return;
      ChooseStyle(w, TJovDlgWizard::stTemplate);
      ClickOn(w->NextButton);
      ClickOn(w->BBrowse);
      // The web choice is made only to enable the box and leave an address in it. RBFile is chosen
      // again before Next, so the address is stored but not fetched, and the template still comes
      // from the file.
      ClickOn(w->RBWeb);
      TypeInto(w->EWeb, QStringLiteral("http://127.0.0.1:1/x.jov"));
      ClickOn(w->RBFile);
      ClickOn(w->NextButton);
      ASSERT_EQ(w->CurrentPage(), TJovDlgWizard::pgPreview);
      ClickOn(w->NextButton);  // Finish
    });
    EXPECT_EQ(ShowModalForm(w, w->CancelBtn), mrOk);
    // The form is hidden but not yet freed, as the freer acts at the end of the block, so its
    // chart can still be read.
    ExpectTemplateChart(w->PreviewChart());
  }
  // Read after the first wizard is gone, so these values come from the store and not from a live
  // form.
  EXPECT_EQ(QDir::fromNativeSeparators(Stored(QStringLiteral("LastFile")).toString()), file);
  EXPECT_EQ(Stored(QStringLiteral("LastURL")).toString(), "http://127.0.0.1:1/x.jov");
  EXPECT_EQ(Stored(QStringLiteral("LastFolder")).toString(), QDir(dir.path()).absolutePath());
  EXPECT_EQ(QDir::currentPath(), StartFolder);

  // A second, independent wizard shows that what was written is also read back into the boxes.
  TJovDlgWizard* again = NewWizard();
  EXPECT_EQ(QDir::fromNativeSeparators(again->EFile->text()), file);
  EXPECT_EQ(again->EWeb->text(), "http://127.0.0.1:1/x.jov");
  EXPECT_EQ(again->LastFolder(), QDir(dir.path()).absolutePath());
  EXPECT_EQ(QDir::currentPath(), StartFolder);
}

TEST_F(WizardTest, LayoutOfEveryPage) {
  TJovDlgWizard* w = NewWizard();
  // Fill the pages that show results so that their look is the one users see.
  ChooseStyle(w, TJovDlgWizard::stNonDatabase);
  ClickOn(w->NextButton);
  PickType(w, &TBarSeries::staticMetaObject);
  ClickOn(w->NextButton);
  // Two steps back, preview to gallery to style, return the wizard to its first page with the
  // gallery and the preview already filled.
  ClickOn(w->PrevButton);
  ClickOn(w->PrevButton);
  CheckFormLayout(w, QStringLiteral("wizard"));
}

// ---- Database charts, on real SQLite files in a temporary folder ----

// A folder of two tables: "orders.db" and one whose file, table and field names hold
// quotes and blanks.
class WizardDatabaseTest : public WizardTest {
 protected:
  void SetUp() override {
    // The base part comes first: it clears the stored settings and notes the current folder that a
    // later test compares with the alias box.
    WizardTest::SetUp();
    ASSERT_TRUE(Folder.isValid());
    MakeTable(QStringLiteral("orders.db"), QStringLiteral("AmountPaid"),
              {{1, "UPS", 10.5}, {2, "FedEx", 20}, {3, "UPS", 7.25}, {4, "DHL", 3}});
    // The quote and the semicolon would end a name or a statement if they were put into SQL
    // unescaped.
    MakeTable(QStringLiteral("odd \"name\"; x.db"), QStringLiteral("Amount \"Paid\""),
              {{1, "A", 1}, {2, "B", 2}});
  }
  struct Row {
    int OrderNo;
    const char* ShipVia;
    double Amount;
  };
  void MakeTable(const QString& Name, const QString& AmountField, std::initializer_list<Row> Rows) {
    TTable t(nullptr);
    t.SetDatabaseName(Folder.path());
    t.SetTableName(Name);
    t.FieldDefs()->Add(QStringLiteral("OrderNo"), ftInteger);
    t.FieldDefs()->Add(QStringLiteral("ShipVia"), ftString, 20);
    t.FieldDefs()->Add(AmountField, ftFloat);
    t.FieldDefs()->Add(QStringLiteral("SaleDate"), ftDateTime);
    t.FieldDefs()->Add(QStringLiteral("Paid"), ftBoolean);
    // The field definitions must be complete before this call creates the table from them, and the
    // table must exist before it is opened for appending.
    t.CreateTable();
    t.Open();
    // Gives each record its own day: the first gets 45000, the second 45001 and so on, which the
    // date-series test relies on.
    int day = 0;
    for (const Row& r : Rows)
      t.AppendRecord({r.OrderNo, QString::fromLatin1(r.ShipVia), r.Amount, QVariant::fromValue(TDateTime(45000 + day++)), true});
  }
  // Types the folder into the alias box and enters it, as a user does.
  static void EnterAlias(TJovDlgWizard* W, const QString& Text) {
    QLineEdit* edit = W->CBAlias->lineEdit();
    edit->setFocus();
    // Selects the old text so that the typed folder replaces it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, Text);
    // Typing alone does not finish the entry; Return commits it, and the table list is read right
    // afterwards.
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Drives the wizard to the fields page of Table in the folder.
  void ToFields(TJovDlgWizard* W, const QString& Table) {
    ChooseStyle(W, TJovDlgWizard::stDatabase);
    ClickOn(W->NextButton);
    ASSERT_EQ(W->CurrentPage(), TJovDlgWizard::pgTable);
    EnterAlias(W, Folder.path());
    const int t = W->CBTables->findText(Table);
    // findText gives -1 for a missing name; stopping here with the name in the message is clearer
    // than a failed choice later.
    ASSERT_GE(t, 0) << Table.toStdString();
    ChooseItem(W->CBTables, t);
    EXPECT_TRUE(W->NextButton->isEnabled());
    ClickOn(W->NextButton);
    ASSERT_EQ(W->CurrentPage(), TJovDlgWizard::pgFields);
  }
  static QStringList Items(QListWidget* L) {
    QStringList s;
    for (int i = 0; i < L->count(); ++i) s << L->item(i)->text();
    return s;
  }
  static QStringList Items(QComboBox* C) {
    QStringList s;
    for (int i = 0; i < C->count(); ++i) s << C->itemText(i);
    return s;
  }
  // Moves the available field across with the chooser's button.
  static void ChooseField(TJovDlgWizard* W, const QString& Name) {
    QListWidget* from = W->SelectList()->FromList;
    const QList<QListWidgetItem*> found = from->findItems(Name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << Name.toStdString();
    // Leaves exactly one field selected, so that the button cannot carry along one selected
    // earlier.
    from->clearSelection();
    from->setCurrentItem(found.first());
    found.first()->setSelected(true);
    ClickOn(W->SelectList()->BRightOne);
  }
  static void ToPreview(TJovDlgWizard* W, const QMetaObject* Class) {
    ClickOn(W->NextButton);
    PickType(W, Class);
    ClickOn(W->NextButton);
    ASSERT_EQ(W->CurrentPage(), TJovDlgWizard::pgPreview);
  }
  QTemporaryDir Folder;
};

TEST_F(WizardDatabaseTest, AFieldAndALabelsFieldOfATableGiveOneBoundSeriesWithTheRecords) {
  TJovDlgWizard* w = NewWizard();
  // An ASSERT that fails inside a helper ends only the helper. The macro turns that into the end
  // of the test, so later lines never work on the wrong page.
  ASSERT_NO_FATAL_FAILURE(ToFields(w, QStringLiteral("orders.db")));
  // Numbers and dates may be charted; texts only label; a boolean is neither.
  EXPECT_EQ(Items(w->SelectList()->FromList), (QStringList{"OrderNo", "AmountPaid", "SaleDate"}));
  EXPECT_EQ(Items(w->cbLabelsFields), (QStringList{"OrderNo", "ShipVia", "AmountPaid", "SaleDate"}));
  EXPECT_FALSE(w->NextButton->isEnabled());  // no field chosen yet
  ASSERT_NO_FATAL_FAILURE(ChooseField(w, QStringLiteral("AmountPaid")));
  EXPECT_TRUE(w->NextButton->isEnabled());
  ChooseItem(w->cbLabelsFields, 1);  // ShipVia
  ASSERT_NO_FATAL_FAILURE(ToPreview(w, &TBarSeries::staticMetaObject));
  TCustomChart* chart = w->PreviewChart();
  EXPECT_TRUE(qobject_cast<TDBChart*>(chart));
  ASSERT_EQ(chart->SeriesCount(), 1);
  TChartSeries* s = chart->Series(0);
  // The series is bound to the wizard's own table instead of holding copied values, so the field
  // names are kept as sources.
  EXPECT_EQ(s->DataSource(), w->Table());
  EXPECT_EQ(s->YValues()->ValueSource(), "AmountPaid");
  EXPECT_EQ(s->XLabelsSource(), "ShipVia");
  EXPECT_EQ(s->Title(), "AmountPaid");
  // With a single field the axis can carry its name; with several it stays empty, as the next test
  // shows.
  EXPECT_EQ(s->GetVertAxis()->Title()->Caption(), "AmountPaid");
  EXPECT_EQ(s->GetHorizAxis()->Title()->Caption(), "ShipVia");
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "orders.db");
  ASSERT_EQ(s->Count(), 4);
  const double amounts[] = {10.5, 20, 7.25, 3};
  // UPS appears twice and must stay two points: records are charted one by one and are not grouped
  // by label.
  const char* labels[] = {"UPS", "FedEx", "UPS", "DHL"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(s->YValues()->Value[size_t(i)], amounts[i]);
    EXPECT_EQ(s->GetLabel(i), labels[i]);
  }
}

TEST_F(WizardDatabaseTest, ThreeFieldsGiveThreeSeriesADateFieldADateListAndAPieOnlyOne) {
  for (const QMetaObject* type : {&TLineSeries::staticMetaObject, &TPieSeries::staticMetaObject}) {
    SCOPED_TRACE(type->className());
    TJovDlgWizard* w = NewWizard();
    ASSERT_NO_FATAL_FAILURE(ToFields(w, QStringLiteral("orders.db")));
    for (const char* f : {"OrderNo", "AmountPaid", "SaleDate"})
      ASSERT_NO_FATAL_FAILURE(ChooseField(w, QString::fromLatin1(f)));
    ASSERT_NO_FATAL_FAILURE(ToPreview(w, type));
    TCustomChart* chart = w->PreviewChart();
    const bool pie = type == &TPieSeries::staticMetaObject;
    // All three chosen fields become line series, but a pie keeps just one even though the same
    // three were chosen.
    ASSERT_EQ(chart->SeriesCount(), pie ? 1 : 3);
    if (pie) continue;
    EXPECT_EQ(chart->Series(2)->YValues()->ValueSource(), "SaleDate");
    EXPECT_TRUE(chart->Series(2)->YValues()->DateTime());
    // Index 1 is the second record, whose date was made as 45000 + 1.
    EXPECT_DOUBLE_EQ(chart->Series(2)->YValues()->Value[1], 45001);
    EXPECT_EQ(chart->Series(0)->GetVertAxis()->Title()->Caption(), QString());  // more than one field
  }
}

TEST_F(WizardDatabaseTest, NamesWithQuotesAndBlanksAreReadAsNamesAndHarmNothing) {
  TJovDlgWizard* w = NewWizard();
  ASSERT_NO_FATAL_FAILURE(ToFields(w, QStringLiteral("odd \"name\"; x.db")));
  ASSERT_NO_FATAL_FAILURE(ChooseField(w, QStringLiteral("Amount \"Paid\"")));
  ASSERT_NO_FATAL_FAILURE(ToPreview(w, &TBarSeries::staticMetaObject));
  TChartSeries* s = w->PreviewChart()->Series(0);
  ASSERT_EQ(s->Count(), 2);
  EXPECT_DOUBLE_EQ(s->YValues()->Value[0], 1);
  EXPECT_DOUBLE_EQ(s->YValues()->Value[1], 2);
  // The other table is whole.
  TTable orders(nullptr);
  orders.SetDatabaseName(Folder.path());
  orders.SetTableName(QStringLiteral("orders.db"));
  orders.Open();
  EXPECT_EQ(orders.RecordCount(), 4);
}

TEST_F(WizardDatabaseTest, AnAliasThatIsNoFolderLeavesBothListsEmptyAndTheSampleAliasIsOffered) {
  TJovDlgWizard* w = NewWizard();
  ChooseStyle(w, TJovDlgWizard::stDatabase);
  ClickOn(w->NextButton);
  // Nothing is stored yet, so the box begins with the process' current folder.
  EXPECT_EQ(w->CBAlias->currentText(), StartFolder);
  EXPECT_GE(w->CBAlias->findText(QStringLiteral("DBDEMOS")), 0);
  EnterAlias(w, Folder.filePath(QStringLiteral("none")));
  EXPECT_EQ(w->CBTables->count(), 0);
  // A refused folder is cleared from the box, so the text never names a place whose tables are not
  // listed.
  EXPECT_EQ(w->CBAlias->currentText(), QString());
  EXPECT_FALSE(w->NextButton->isEnabled());
  // Back on a real folder, its tables come.
  EnterAlias(w, Folder.path());
  // The list is in name order, not in order of creation: orders.db was made first, yet "odd"
  // precedes "orders" because d comes before r.
  EXPECT_EQ(Items(w->CBTables), (QStringList{"odd \"name\"; x.db", "orders.db"}));
  ClickOn(w->PrevButton);
  ClickOn(w->PrevButton);  // already on the first page: stays
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgStyle);
}

TEST_F(WizardDatabaseTest, BackFromTheGalleryOfADatabaseChartReturnsToTheFields) {
  TJovDlgWizard* w = NewWizard();
  ASSERT_NO_FATAL_FAILURE(ToFields(w, QStringLiteral("orders.db")));
  ASSERT_NO_FATAL_FAILURE(ChooseField(w, QStringLiteral("AmountPaid")));
  ClickOn(w->NextButton);
  ASSERT_EQ(w->CurrentPage(), TJovDlgWizard::pgGallery);
  // Back from the gallery depends on the route: here it must give the fields page, whereas a chart
  // without a database returns to the style page.
  ClickOn(w->PrevButton);
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgFields);
  // The chosen field has to survive the trip to the gallery, or Next would be disabled again.
  EXPECT_TRUE(w->NextButton->isEnabled());
  ClickOn(w->PrevButton);
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgTable);
}

TEST_F(WizardDatabaseTest, LayoutOfTheDatabasePages) {
  TJovDlgWizard* w = NewWizard();
  ASSERT_NO_FATAL_FAILURE(ToFields(w, QStringLiteral("orders.db")));
  ASSERT_NO_FATAL_FAILURE(ChooseField(w, QStringLiteral("AmountPaid")));
  ChooseItem(w->cbLabelsFields, 1);
  ASSERT_NO_FATAL_FAILURE(ToPreview(w, &TBarSeries::staticMetaObject));
  CheckFormLayout(w, QStringLiteral("wizard-db"));
}

}  // namespace
