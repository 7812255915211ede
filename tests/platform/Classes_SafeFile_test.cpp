// Saves that fail half way keep the file they were to replace.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Classes.h"
#include "Graphics.h"
#include "Metafile.h"
#include "SizeLimit.h"
#include "TestUtil.h"

namespace {

// What a 71-byte picture file stood for in the fault: a small file already there.
const QByteArray OldBytes(71, 'o');

// A file that cannot be opened gives "<missing>" and not an empty array, so a lost file shows up
// as such when compared with OldBytes.
QByteArray ReadAll(const QString& Path) {
  QFile F(Path);
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<missing>");
}

// One way of saving to a path. The same callable runs in both SafeSave tests, once under the size
// limit and once without it.
struct TSaveCase {
  const char* Name;
  std::function<void(const QString& Path)> Save;  // writes well over 64 bytes
};

const TSaveCase SaveCases[] = {
    {"Strings",
     [](const QString& Path) {
       TStringList L;
       // The 200 numbered lines come to 1690 characters with their line breaks, far past the
       // 64-byte limit set below.
       for (int I = 0; I < 200; ++I) L.Add(QStringLiteral("line %1").arg(I));
       L.SaveToFile(Path);
     }},
    {"MemoryStream",
     [](const QString& Path) {
       TMemoryStream M;
       const QByteArray Bytes(4096, 'x');
       M.WriteBuffer(Bytes.constData(), Bytes.size());
       M.SaveToFile(Path);
     }},
    {"Bitmap",
     [](const QString& Path) {
       TBitmap B;
       B.SetSize(64, 64);
       B.SaveToFile(Path);
     }},
    {"Metafile",
     [](const QString& Path) {
       TMetafile M;
       M.SetWidth(100);
       M.SetHeight(100);
       {
         // The inner block destroys the canvas before the save, so the drawing is finished when M
         // is written.
         TMetafileCanvas C(&M);
         C.Rectangle(10, 10, 90, 90);
       }
       M.SaveToFile(Path);
     }},
};

class SafeSave : public ::testing::TestWithParam<TSaveCase> {};

}  // namespace

TEST_P(SafeSave, AFileSizeLimitKeepsTheOldFile) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("old.dat"));
  ASSERT_TRUE(WriteTestFile(Path, OldBytes));
  // The old file of 71 bytes is written before the limit applies. The limit of 64 then stops the
  // save itself part of the way through.
  const TLimitedSave R = SaveWithFileSizeLimit(64, [&] { GetParam().Save(Path); });
  // Raised and Message tell something about the save only if it ran at all, hence the assert.
  ASSERT_TRUE(R.Ran);
  EXPECT_TRUE(R.Raised) << "the failure is reported";
  // The message must name the path the caller gave, not that of some temporary file.
  EXPECT_TRUE(R.Message.startsWith(QStringLiteral("Cannot create file \"") + Path)) << R.Message;
  EXPECT_TRUE(R.Message.contains(QStringLiteral("large"), Qt::CaseInsensitive)) << R.Message;
  EXPECT_EQ(ReadAll(Path), OldBytes);
  // Hidden files are listed too, so a leftover whose name starts with a dot also fails the test.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.dat"})
      << "the part written is removed";
}

TEST_P(SafeSave, WithoutALimitReplacesTheFile) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("old.dat"));
  ASSERT_TRUE(WriteTestFile(Path, OldBytes));
  GetParam().Save(Path);
  EXPECT_GT(ReadAll(Path).size(), 64);
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.dat"});
}

// The case names become part of the test names, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Classes, SafeSave, ::testing::ValuesIn(SaveCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SaveFileSafely, AWriterThatFailsKeepsTheOldFileAndItsError) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("old.dat"));
  ASSERT_TRUE(WriteTestFile(Path, OldBytes));
  try {
    // Three bytes are already written when the writer throws. Its exception must come out with its
    // own type and text, not turned into a file error.
    SaveFileSafely(Path, [](TStream* S) {
      S->WriteBuffer("new", 3);
      throw EConvertError(QStringLiteral("half way"));
    });
    FAIL() << "no exception";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), QStringLiteral("half way"));
  }
  EXPECT_EQ(ReadAll(Path), OldBytes);
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.dat"});
}

TEST(SaveFileSafely, AFolderThatIsNotThereIsReported) {
  QTemporaryDir Dir;
  // The folder "none" is never made, so the failure comes from creating the file and not from
  // writing to it.
  const QString Path = Dir.filePath(QStringLiteral("none/new.dat"));
  EXPECT_THROW(SaveFileSafely(Path, [](TStream* S) { S->WriteBuffer("x", 1); }), EFCreateError);
  EXPECT_FALSE(QFile::exists(Path));
}
