// Settings files: reading and writing sections and keys, a missing file as an empty one,
// and damaged files refused with a message that names the file and the line.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "IniFiles.h"

namespace {

// The bytes go out as given, since the file is opened without the Text flag: CRLF, NUL and control
// bytes reach the reader unchanged. Leaving the function destroys f, which flushes and closes the
// file before any TIniFile opens the path.
QString Write(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes) {
  const QString path = Dir.filePath(Name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(Bytes);
  return path;
}

}  // namespace

TEST(IniFiles, ReadsSectionsKeysAndDefaults) {
  QTemporaryDir dir;
  // One file mixes CRLF and LF endings, a comment and a blank line. The spaces in " 1 = xox "
  // belong to neither side: the key is "1" and the value "xox".
  const QString path = Write(dir, "a.ini",
                             "; a comment\r\n[Map]\r\n0=xxx\r\n 1 = xox \r\n\r\n[Options]\nZoomed=1\nView3D=0\n"
                             "Bad=yes\nzoomed=0\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Map", "0", "-"), "xxx");
  EXPECT_EQ(ini.ReadString("map", "1", "-"), "xox");
  EXPECT_EQ(ini.ReadString("Map", "2", "-"), "-");
  EXPECT_EQ(ini.ReadString("None", "0", "-"), "-");
  EXPECT_TRUE(ini.ReadBool("Options", "Zoomed", false));  // the first of two equal keys
  EXPECT_FALSE(ini.ReadBool("Options", "View3D", true));
  EXPECT_TRUE(ini.ReadBool("Options", "Bad", true));  // unreadable: the default
  EXPECT_FALSE(ini.ReadBool("Options", "Missing", false));
  EXPECT_TRUE(ini.SectionExists("OPTIONS"));
  EXPECT_EQ(ini.ReadSection("Map"), QStringList({"0", "1"}));
}

TEST(IniFiles, WritesEraseAndReadBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath("b.ini");
  {
    TIniFile missing(path);  // a missing file is an empty one
    EXPECT_FALSE(missing.SectionExists("Map"));
    // A line break inside a value would split the entry in two on disk, so it comes back as a
    // space: "xo\nx" is read as "xo x".
    missing.WriteString("Map", "0", "xo\nx");
    missing.WriteString("Map", "1", "ooo");
    missing.WriteBool("Options", "Zoomed", true);
    missing.WriteInteger("Ranking", "Me", 420);
    missing.WriteInteger("Ranking", "me", 15);  // the same name again replaces it
  }
  TIniFile again(path);
  EXPECT_EQ(again.ReadString("Map", "0", ""), "xo x");
  EXPECT_TRUE(again.ReadBool("Options", "Zoomed", false));
  EXPECT_EQ(again.ReadInteger("Ranking", "Me", 0), 15);
  EXPECT_EQ(again.ReadSection("Ranking").size(), 1);
  // again is still alive when third opens the same path, so the erase has to be in the file by
  // then and cannot wait for the destructor.
  again.EraseSection("Map");
  TIniFile third(path);
  EXPECT_FALSE(third.SectionExists("Map"));
  EXPECT_TRUE(third.SectionExists("Options"));
}

TEST(IniFiles, DamagedFilesAreRefused) {
  QTemporaryDir dir;
  // The length 15 in the first case is explicit because a QByteArray made from a plain literal
  // stops at the first NUL, which would leave only two valid lines. It counts 6 + 5 + 3 bytes and
  // the literal's own terminator.
  const struct {
    const char* Name;
    QByteArray Bytes;
    const char* Line;
  } cases[] = {
      {"nul.ini", QByteArray("[Map]\n0=xx\n\0\x01\x02", 15), "line 3"},
      {"noeq.ini", "[Map]\n0=xx\njust words\n", "line 3"},
      {"nosection.ini", "0=xx\n", "line 1"},
      {"bracket.ini", "[Map\n0=x\n", "line 1"},
      {"control.ini", "[Map]\n0=x\x07y\n", "line 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = Write(dir, c.Name, c.Bytes);
    try {
      TIniFile ini(path);
      ADD_FAILURE() << "read";
    } catch (const EIniFileError& E) {
      EXPECT_TRUE(E.Message().contains(path)) << E.Message().toStdString();
      EXPECT_TRUE(E.Message().contains(QLatin1String(c.Line))) << E.Message().toStdString();
    }
  }
  // The six bytes of the section line put the file just over MaxIniFileSize.
  const QString big = Write(dir, "big.ini", "[Map]\n" + QByteArray(MaxIniFileSize, 'x'));
  // Braces make a temporary here; with parentheses the statement would declare a variable named
  // big.
  EXPECT_THROW(TIniFile{big}, EIniFileError);
}
