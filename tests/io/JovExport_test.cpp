// The export-format registry and base class: registration order, filter numbering,
// saving at the panel's or a given size, a failed save that leaves the old file, saving
// through the save dialog, and the mail hand-over run as a program with an argument list.
#include "JovExport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include "Clipbrd.h"
#include "ExportTestUtil.h"
#include "JovBmpOptions.h"
#include "JovConst.h"
#include "JovEmfOptions.h"
#include "JovGIF.h"
#include "JovJPEG.h"
#include "JovPCX.h"
#include "JovPNG.h"

using namespace ExportTest;

namespace {

// Writes a few bytes, then fails as a full disk would.
class TFailingFormat : public TJovExportFormat {
 public:
  void DoCopyToClipboard() override {}
  QString Description() override { return QStringLiteral("as &Failure"); }
  QString FileExtension() override { return QStringLiteral("bad"); }
  QString FileFilter() override { return QStringLiteral("Bad (*.bad)|*.bad"); }
  void SaveToStream(TStream* Stream) override {
    // These 7 bytes are written before the error, so a save that went straight into the target
    // file would leave "partial" there.
    Stream->WriteBuffer("partial", 7);
    throw EWriteError(QStringLiteral("Stream write error"));
  }
};

// The names come from the registered classes themselves, in registry order, so no format has to be
// created.
QStringList FormatClassNames() {
  QStringList L;
  for (int i = 0; i < JovExportFormats->Count(); ++i)
    L << QLatin1String(JovExportFormats->GetFormat(i)->className());
  return L;
}

}  // namespace

TEST(ExportFormats, RegisteredInUnitOrder) {
  ASSERT_NE(JovExportFormats, nullptr);
  // The parentheses around the list keep the macro from splitting it at its commas. This order
  // also fixes the order of the dialog's entries, on which the numbers in the next test rest.
  EXPECT_EQ(FormatClassNames(), (QStringList{"TEMFExportFormat", "TBMPExportFormat", "TJPEGExportFormat",
                                             "TPNGExportFormat", "TGIFExportFormat", "TPCXExportFormat",
                                             "TPDFExportFormat", "TEPSExportFormat", "TVMLExportFormat"}));
}

TEST(ExportFormats, FiltersNumberedAfterAnExistingEntry) {
  struct Case {
    QString Existing;
    QList<int> Numbers;  // FilterIndex of each format in registry order
  };
  // With no filter before them, the metafile format takes entries 1 and 2, so the bitmap is 3 and
  // the ninth format is 10. One existing entry moves every number up by one.
  for (const Case& C :
       {Case{QString(), {1, 3, 4, 5, 6, 7, 8, 9, 10}},
        Case{QStringLiteral("All files|*.*"), {2, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
    TSaveDialog Dialog(nullptr);
    Dialog.SetFilter(C.Existing);
    TStringList Formats;
    auto Chart = MakeChart();
    AddExportFormatFilters(&Dialog, Chart.get(), &Formats);
    ASSERT_EQ(Formats.Count(), 9);
    QList<int> Got;
    for (int i = 0; i < Formats.Count(); ++i) {
      // The list stores each format as the object beside its description, so the cast relies on
      // AddExportFormatFilters putting nothing else there.
      auto* F = static_cast<TJovExportFormat*>(Formats.Objects(i));
      EXPECT_EQ(F->Panel(), Chart.get());
      Got << F->FilterIndex();
    }
    EXPECT_EQ(Got, C.Numbers) << C.Existing;
    EXPECT_EQ(Formats.Strings(0), QStringLiteral("as Metafile"));
    EXPECT_EQ(Formats.Strings(1), QStringLiteral("as Bitmap"));
    EXPECT_EQ(Formats.Strings(5), QStringLiteral("as PCX"));
    // Every entry is a caption and a mask: counted, they give the numbers above.
    const QStringList Parts = Dialog.Filter().split(QLatin1Char('|'));
    // The last number is also the count of entries: 10 entries give 20 parts, 11 give 22.
    EXPECT_EQ(Parts.size(), 2 * (C.Numbers.last()));
    // Numbers[3] belongs to PNG. In the first case it is 5, so its mask is part 2 * (5 - 1) + 1 =
    // 9; in the second it is 6, which gives part 11.
    EXPECT_EQ(Parts.value(2 * (C.Numbers[3] - 1) + 1), QStringLiteral("*.png"));
    // The formats belong to the caller and the list does not free them, so they are deleted here,
    // while the chart they point to still exists.
    for (int i = 0; i < Formats.Count(); ++i) delete Formats.Objects(i);
  }
}

TEST(ExportFormats, NoPanelRaisesAndWritesNothing) {
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("x.bmp"));
  TBMPExportFormat F;
  try {
    F.SaveToFile(Name);
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), QStringLiteral("Panel property is not set in Export format"));
  }
  // The missing panel must be noticed without leaving an empty file behind.
  EXPECT_FALSE(QFile::exists(Name));
  EXPECT_THROW(F.CopyToClipboard(), Exception);
}

TEST(ExportFormats, SizeZeroIsThePanelsAndOtherSizesAreExact) {
  auto Chart = MakeChart(90, 60);
  QTemporaryDir Dir;
  // The file is read back under exactly this name, so the upper-case extension has to count as
  // present, with no second one added.
  const QString Name = Dir.filePath(QStringLiteral("x.PNG"));
  // Both passes use one name, so the second save also replaces an existing file. 0 x 0 must give
  // the panel's 90 x 60, and 33 x 21 must come out as asked.
  for (QSize Want : {QSize(0, 0), QSize(33, 21)}) {
    TPNGExportFormat F;
    F.SetPanel(Chart.get());
    F.SetWidth(Want.width());
    F.SetHeight(Want.height());
    F.SaveToFile(Name);
    const QImage I(Name);
    EXPECT_EQ(I.size(), Want.isNull() ? QSize(90, 60) : Want);
  }
}

TEST(ExportFormats, FailedSaveKeepsTheFileItWasToReplace) {
  auto Chart = MakeChart();
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("chart.bad"));
  ASSERT_TRUE(WriteTestFile(Name, "old contents"));
  TFailingFormat F;
  F.SetPanel(Chart.get());
  EXPECT_THROW(F.SaveToFile(Name), EWriteError);
  EXPECT_EQ(FileBytes(Name), QByteArray("old contents"));
  // The folder is listed as well, because a temporary file left beside the target would not show
  // in the target's contents.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("chart.bad")});
  // A folder that does not exist: the system's reason, no file anywhere.
  const QString Missing = Dir.filePath(QStringLiteral("no/such/folder/x.bmp"));
  TBMPExportFormat B;
  B.SetPanel(Chart.get());
  try {
    B.SaveToFile(Missing);
    FAIL() << "no error";
  } catch (const EFCreateError& E) {
    // Only the start is compared, since the rest of the message depends on the system.
    EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Cannot create file"))) << E.Message();
  }
}

TEST(ExportFormats, SaveWithFormatDialogWritesTheFormatChosenByClass) {
  auto Chart = MakeChart();
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("picked"));  // no extension: the format's is added
  QStringList Filters;
  // The hook refers to this test's local variables, so it is cleared as soon as the call returns.
  ModalDialogHook = [&](QDialog* D) {
    auto* FD = qobject_cast<QFileDialog*>(D);
    if (!FD) return int(QDialog::Rejected);
    Filters = FD->nameFilters();
    FD->selectFile(Name);
    return int(QDialog::Accepted);
  };
  // The format is named by its meta-object, and the dialog then offers that format's filter alone.
  SaveChartWithFormatDialog(&TPCXExportFormat::staticMetaObject, Chart.get());
  ModalDialogHook = nullptr;
  EXPECT_EQ(Filters, QStringList{QStringLiteral("PCX files (*.pcx)")});
  const QByteArray B = FileBytes(Name + QStringLiteral(".pcx"));
  // A PCX file begins with a 128-byte header whose first byte is 10; a shorter file is stopped
  // here before B[0] is read.
  ASSERT_GE(B.size(), 128);
  EXPECT_EQ(quint8(B[0]), 10);
}

// These tests put a shell script in place of the mail program, so no real mail client starts and
// the arguments it received can be read from Log. SetMailProgram changes a setting that lasts
// beyond one test, which is why TearDown puts the usual program back.
class MailHandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Log = Dir.filePath(QStringLiteral("args.txt"));
  }
  void TearDown() override { SetMailProgram(QStringLiteral("xdg-email")); }
  // A mail program that logs its arguments one a line and ends with Code.
  QString FakeMailer(int Code) {
    const QString Script = Dir.filePath(QStringLiteral("mailer.sh"));
    QFile F(Script);
    EXPECT_TRUE(F.open(QIODevice::WriteOnly));
    // The first arg() fills %1 with the log path and the second fills %2 with the exit code; the
    // %s for printf is left alone because arg() replaces numbered markers only. Quoting "$@" keeps
    // an argument with spaces on one line.
    F.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\nexit %2\n")
                .arg(Log)
                .arg(Code)
                .toUtf8());
    // Closing writes out the buffered text before the script is run; the execute permission is
    // then set because a newly created file has none.
    F.close();
    F.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return Script;
  }
  QTemporaryDir Dir;
  QString Log;
};

TEST_F(MailHandOver, AttachmentAndSubjectReachTheMailProgramAsTheyAre) {
  SetMailProgram(FakeMailer(0));
  EXPECT_TRUE(MapiAvailable());
  const QString Pwned = Dir.filePath(QStringLiteral("pwned"));
  // The subject is full of shell syntax. Passed as one element of an argument list it arrives
  // unchanged; expanded by a shell, it would create the Pwned file.
  const QString Subject = QStringLiteral("Plotvane $(touch %1) \"q\" ; `x`").arg(Pwned);
  const QString File = Dir.filePath(QStringLiteral("Plotvane; rm -rf x.jpg"));
  // The attachment is never created: the script only logs its name, so the test is about how the
  // name is passed.
  SendFileByMail(File, Subject);
  // Each argument takes one line of the log, so five entries also show that neither the subject
  // nor the file name was split at its spaces.
  EXPECT_EQ(QString::fromUtf8(FileBytes(Log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), Subject,
                         QStringLiteral("--attach"), File}));
  EXPECT_FALSE(QFile::exists(Pwned));
  // Asked once per run: the answer stays when the program goes.
  QFile::remove(MailProgram());
  EXPECT_TRUE(MapiAvailable());
}

TEST_F(MailHandOver, FailureAndMissingMailClientRaiseTheMapiMessage) {
  SetMailProgram(FakeMailer(4));
  try {
    MapiSendFile(QStringLiteral("/tmp/x.jpg"), QStringLiteral("Plotvane"));
    FAIL() << "no error";
  } catch (const Exception& E) {
    // The number in the message is the exit code of the mail program, here 4.
    EXPECT_EQ(E.Message(), QStringLiteral("Can not email Plotvane. Mapi Error: 4"));
  }
  SetMailProgram(Dir.filePath(QStringLiteral("no-such-mailer")));
  // Run after the test above, which left the answer at true, this holds only if SetMailProgram
  // makes the question be asked again.
  EXPECT_FALSE(MapiAvailable());
  try {
    MapiSendFile(QStringLiteral("/tmp/x.jpg"), QStringLiteral("Plotvane"));
    FAIL() << "no error";
  } catch (const Exception& E) {
    // A program that cannot be started has no exit code; this case is reported as error 2.
    EXPECT_EQ(E.Message(), QStringLiteral("Can not email Plotvane. Mapi Error: 2"));
  }
}

TEST(ExportFormats, PanelStreamIsOneComponent) {
  auto Chart = MakeChart();
  // The chart is hidden first so that the check after the save can show that SavePanelToFile
  // leaves the setting as it was.
  Chart->SetVisible(false);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("panel.bin"));
  SavePanelToFile(Chart.get(), Name);
  EXPECT_FALSE(Chart->Visible());
  // A binary component stream begins with this signature.
  EXPECT_TRUE(FileBytes(Name).startsWith("TPF0"));
  EXPECT_TRUE(FindHelpFile(QStringLiteral("plotvane.hlp")).isEmpty());
}

TEST(ExportFormats, OptionsFormsLookRightAtTheDialogsSize) {
  for (int i = 0; i < JovExportFormats->Count(); ++i) {
    // The caller owns the created format. Its options form is reached through it, so the form is
    // used only while F is alive.
    std::unique_ptr<TJovExportFormat> F(CreateExportFormat(JovExportFormats->GetFormat(i)));
    TForm* O = F->Options(true);
    // The document formats have no options form.
    if (F->FileExtension() == QLatin1String("pdf") || F->FileExtension() == QLatin1String("eps") ||
        F->FileExtension() == QLatin1String("HTM")) {
      EXPECT_EQ(O, nullptr);
      continue;
    }
    ASSERT_NE(O, nullptr);
    O->resize(220, 150);
    // The form has to be shown before the loop below: children of a form that was never shown are
    // not visible, and the loop would skip them all.
    O->show();
    const QImage Shot = O->grab().toImage();
    ASSERT_FALSE(Shot.isNull());
    // The picture is kept in the temporary folder for a person to look at; no check depends on it.
    Shot.save(QDir::temp().filePath(QStringLiteral("plotvane-options-%1.png").arg(F->FileExtension())));
    // Every control lies inside the form: nothing clipped at this size.
    for (QWidget* W : O->findChildren<QWidget*>())
      if (W->isVisible()) EXPECT_TRUE(O->rect().contains(W->geometry())) << W->objectName().toStdString();
  }
}

TEST(ExportFormats, CopiesGoToTheClipboardAtThePanelsSize) {
  auto Chart = MakeChart(70, 50);
  for (TJovExportFormatClass C : {&TBMPExportFormat::staticMetaObject, &TPNGExportFormat::staticMetaObject,
                                  &TJPEGExportFormat::staticMetaObject, &TGIFExportFormat::staticMetaObject,
                                  &TPCXExportFormat::staticMetaObject}) {
    // Emptied for each format, so a bitmap left by the one before cannot satisfy the check.
    Clipboard()->Clear();
    std::unique_ptr<TJovExportFormat> F(CreateExportFormat(C));
    F->SetPanel(Chart.get());
    F->CopyToClipboard();
    EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP)) << C->className();
    TBitmap B;
    // The bitmap is read back from the clipboard itself. No width or height was set on the format,
    // so the panel's 70 x 50 is expected.
    B.Assign(Clipboard());
    EXPECT_EQ(B.Width(), 70) << C->className();
    EXPECT_EQ(B.Height(), 50) << C->className();
  }
  TEMFExportFormat M;
  M.SetPanel(Chart.get());
  M.CopyToClipboard();
  // The metafile format has its own clipboard type, so it is checked apart from the bitmap
  // formats.
  EXPECT_TRUE(Clipboard()->HasFormat(CF_ENHMETAFILE));
}
