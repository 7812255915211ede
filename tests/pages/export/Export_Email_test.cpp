// The e-mail page: "e-Mail..." writes the chart as a JPEG into a folder of its own under
// the temporary folder and hands it to the mail client as xdg-email takes it (a
// stand-in records the call and keeps a copy of the attachment, which djpeg reads); the
// file is removed after a hand-over that worked and kept after one that failed.
#include "ExportPageTest.h"
#include "ImageBar.h"

namespace {

class ExportEmailPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Welcome !"), QStringLiteral("Exporting"), QStringLiteral("Email")}));
    ASSERT_NE(Page, nullptr);
  }
  // A stand-in mail client named as the real one: writes its arguments one a line, copies
  // the file after "--attach" and ends with Code.
  void StandInMailer(int Code) {
    const QString script = Temp(QStringLiteral("xdg-email"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n"
                           "while [ $# -gt 0 ]; do if [ \"$1\" = --attach ]; then cp \"$2\" '%2'; fi; shift; done\n"
                           "exit %3\n")
                .arg(Temp(QStringLiteral("call.txt")), Temp(QStringLiteral("sent.jpg")))
                .arg(Code)
                .toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SetMailProgram(script);
  }
  QStringList Call() const {
    return QString::fromUtf8(ExportTest::FileBytes(Temp(QStringLiteral("call.txt")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
};

TEST_F(ExportEmailPage, ShowsDeltaPointsWithHandsAndMarksOnEveryThirdPoint) {
  auto* s = Component<TDeltaPointSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_EQ(s->ImageStyle(), disHands);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->Marks()->DrawEvery(), 3);
}

TEST_F(ExportEmailPage, MailsTheChartAsAJPEGAndRemovesTheFileAfterwards) {
  StandInMailer(0);
  auto* button = Control<QPushButton>("Button2");
  EXPECT_EQ(button->text(), "e-&Mail...");
  ClickAnswering(button, QString());
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  const QStringList call = Call();
  ASSERT_EQ(call.size(), 5) << call.join(QLatin1Char(' '));
  EXPECT_EQ(call.mid(0, 4), QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                         QStringLiteral("Plotvane attached!"), QStringLiteral("--attach")}));
  const QFileInfo attached(call.at(4));
  EXPECT_EQ(attached.fileName(), QStringLiteral("Plotvane.jpg"));
  EXPECT_TRUE(attached.absolutePath().startsWith(QDir::tempPath())) << attached.absolutePath();
  EXPECT_FALSE(attached.exists());
  EXPECT_FALSE(QFileInfo::exists(attached.absolutePath()));
  const QImage picture = Read(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), Temp(QStringLiteral("sent.jpg"))});
  EXPECT_EQ(picture.size(), QSize(Page->Chart1->Width(), Page->Chart1->Height()));
}

TEST_F(ExportEmailPage, AFailedHandOverShowsTheMessageAndKeepsTheFile) {
  StandInMailer(3);
  ClickAnswering(Control<QPushButton>("Button2"), QString());
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_TRUE(Messages.at(0).contains(QLatin1Char('3'))) << Messages.at(0);
  const QStringList call = Call();
  ASSERT_EQ(call.size(), 5);
  const QFileInfo kept(call.at(4));
  EXPECT_TRUE(kept.exists());
  EXPECT_EQ(ExportTest::RunTool(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), kept.absoluteFilePath()}).ExitCode, 0);
  QDir(kept.absolutePath()).removeRecursively();
}

TEST_F(ExportEmailPage, ExportButtonOpensTheExportDialog) {
  ExpectExportDialogButton("Button1", QStringLiteral("&Export..."));
}

}  // namespace
