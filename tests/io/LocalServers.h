// Local HTTP and FTP servers for the web-source tests (tests/data/web/serve.py on the
// loopback address), serving a temporary copy of tests/data/web that tests may add to.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "TestUtil.h"

class TLocalServers {
 public:
  TLocalServers() {
    const QStringList fixtures = QDir(TestDataPath(QStringLiteral("web"))).entryList(QDir::Files);
    for (const QString& f : fixtures) QFile::copy(TestDataPath(QStringLiteral("web/") + f), Root.filePath(f));
    // Debian's interpreter, where pyftpdlib is installed.
    const QString python =
        QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    Process.setProcessChannelMode(QProcess::SeparateChannels);
    Process.setStandardErrorFile(QProcess::nullDevice());
    Process.start(python, {TestDataPath(QStringLiteral("web/serve.py")), Root.path()});
    if (!Process.waitForStarted(10000)) return;
    QByteArray line;
    while (!line.contains('\n') && Process.waitForReadyRead(10000)) line += Process.readAllStandardOutput();
    const QRegularExpression ports(QStringLiteral("http=(\\d+) ftp=(\\d+) refused=(\\d+)"));
    const QRegularExpressionMatch m = ports.match(QString::fromLatin1(line));
    if (!m.hasMatch()) return;
    HttpPort = m.captured(1).toInt();
    FtpPort = m.captured(2).toInt();
    RefusedPort = m.captured(3).toInt();
  }
  ~TLocalServers() {
    Process.closeWriteChannel();  // the script ends when its input does
    if (!Process.waitForFinished(3000)) {
      Process.kill();
      Process.waitForFinished(3000);
    }
  }
  bool Running() const { return HttpPort > 0 && FtpPort > 0; }
  QString Http(const QString& Path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(HttpPort).arg(Path); }
  QString Ftp(const QString& Path) const { return QStringLiteral("ftp://127.0.0.1:%1/%2").arg(FtpPort).arg(Path); }
  QString Refused(const QString& Scheme = QStringLiteral("http")) const {
    return QStringLiteral("%1://127.0.0.1:%2/none.txt").arg(Scheme).arg(RefusedPort);
  }
  // Puts a file into the served folder.
  void Put(const QString& Name, const QByteArray& Bytes) const {
    QFile f(Root.filePath(Name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
  }
  QString Path(const QString& Name) const { return Root.filePath(Name); }

  int HttpPort = 0;
  int FtpPort = 0;
  int RefusedPort = 0;

 private:
  QTemporaryDir Root;
  QProcess Process;
};

// Servers shared by the tests of one suite; a suite derives from it.
class LocalServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Servers = new TLocalServers; }
  static void TearDownTestSuite() {
    delete Servers;
    Servers = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(Servers && Servers->Running()) << "the local servers did not start"; }
  static inline TLocalServers* Servers = nullptr;
};
