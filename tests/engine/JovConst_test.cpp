/*
 * Checks the translatable texts, which are global QString variables listed with their names in two
 * tables. The tests read and overwrite those variables through the tables, then call
 * SetEnglishLanguage or the engine's finalize and initialize pair and compare name-to-text
 * snapshots. Because the variables are shared by the whole process, the fixture initializes the
 * engine before a test and puts the English texts back after it. A test that shuts the engine down
 * has to start it again itself, including the standard series.
 */
#include "JovConst.h"

#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "JoEngineInit.h"
#include "JovQenCo.h"
#include "Series.h"
#include "SysUtils.h"
#include "TestUtil.h"

namespace {

// Both text units, in load order.
std::vector<std::pair<const char*, QString*>> AllTexts() {
  // The first table is copied, so appending the second leaves the original alone. JovQenCoTexts()
  // is called twice and must give the same container both times, or the two iterators would not
  // form a range.
  auto All = JovConstTexts();
  All.insert(All.end(), JovQenCoTexts().begin(), JovQenCoTexts().end());
  return All;
}

// Copies the text values, not the pointers, so a snapshot keeps the old texts when the variables
// change later.
std::map<QString, QString> Snapshot() {
  std::map<QString, QString> Values;
  for (const auto& [Name, Var] : AllTexts()) Values[QString::fromLatin1(Name)] = *Var;
  return Values;
}

// Stands in for a language unit's setter: every text replaced, a table active, the flags flipped.
int FakeTableMarker;
void SetFakeLanguage() {
  // A text becomes "xx " plus its variable's name, which makes it differ from its English value
  // and from the other texts.
  for (const auto& [Name, Var] : AllTexts()) *Var = QStringLiteral("xx ") + QString::fromLatin1(Name);
  // The int's address serves purely as a non-null value. No TStringList lives there, so nothing
  // may read through the pointer before SetEnglishLanguage resets it.
  LanguageTable = reinterpret_cast<TStringList*>(&FakeTableMarker);
  LanguageHotKeyAtEnd = true;
  LanguageCanUpperCase = false;
}

// TearDown also runs after a failed ASSERT, so a test that stops half way does not pass its
// foreign texts on to the next one.
class JovConstTest : public ::testing::Test {
 protected:
  void SetUp() override { InitializeEngine(); }
  void TearDown() override { SetEnglishLanguage(); }
};

}  // namespace

TEST_F(JovConstTest, TablesHoldEachVariableOnceUnderItsName) {
  EXPECT_EQ(JovConstTexts().size(), 264u);
  EXPECT_EQ(JovQenCoTexts().size(), 200u);
  // Sets drop duplicates: 264 + 200 entries give 464 names and 464 addresses only if no name and
  // no variable is listed twice.
  QSet<QString> Names;
  QSet<QString*> Vars;
  for (const auto& [Name, Var] : AllTexts()) {
    Names.insert(QString::fromLatin1(Name));
    Vars.insert(Var);
  }
  EXPECT_EQ(Names.size(), 464);
  EXPECT_EQ(Vars.size(), 464);
  EXPECT_EQ(JovConstTexts().front().second, &MsgLegalNotice);
  EXPECT_EQ(JovConstTexts().back().second, &MsgConnection);
  EXPECT_EQ(JovQenCoTexts().front().second, &MsgGalleryPolar);
  EXPECT_EQ(JovQenCoTexts().back().second, &MsgToolPieSlices);
}

TEST_F(JovConstTest, EnglishTextsExactlyAsDefined) {
  // Several entries have a leading or trailing space, a carriage return or a format placeholder,
  // which are easily lost when a text is retyped.
  const std::vector<std::pair<QString*, QString>> Cases = {
      {&MsgTest, QStringLiteral("Test...")},
      {&MsgPercentOfTotalTwoLines, QStringLiteral("%s") + QChar(13) + QStringLiteral("of %s")},
      {&MsgGalleryHorizontalBar, QStringLiteral("Horizontal\rBar")},
      {&MsgFunctionBollinger, QStringLiteral("Bollinger\rbands")},
      {&MsgDefault, QStringLiteral("Default: ")},
      {&MsgCustom, QStringLiteral("Custom ")},
      {&MsgFunnelSegment, QStringLiteral("Segment ")},
      {&MsgFunnelWithinQuota, QStringLiteral(" within quota")},
      {&MsgFunnelBelowQuota, QStringLiteral(" or more below quota")},
      {&MsgMetafileFilter, QStringLiteral("Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf")},
      {&MsgChartFilesFilter, QStringLiteral("Plotvane files (*.jov)|*.jov")},
      {&MsgNoValidDataSource, QStringLiteral("No valid DataSource: %s")},
      {&MsgSeriesDeleteOutOfBounds, QStringLiteral("Series Delete: ValueIndex %d out of bounds (0 to %d).")},
      {&MsgDownloadChartError, QStringLiteral("Error code: %d downloading Chart from URL: %s")},
      {&MsgCommanderZoomStatus, QStringLiteral("Zoom: %d %%")},
      {&MsgCommanderRotationStatus, QString::fromUtf8("Rotation: %d\u00B0 Elevation: %d\u00B0")},
      {&MsgDefaultExpFormat, QStringLiteral("#.0 \"x10\" E+0")},
      {&MsgDefaultValueFormat, QStringLiteral("#,##0.###")},
      {&MsgDefaultPercentFormat, QStringLiteral("##0.## %")},
      {&MsgEditChart, QStringLiteral("E&dit Chart...")},
      {&MsgGalleryPointFigure, QStringLiteral("Point & Figure")},
      {&MsgFunctionCustom, QStringLiteral("y = f(x)")},
      {&MsgEditorDialogWidth, QStringLiteral("414")},
      {&MsgChartFilesDescription, QStringLiteral("Plotvane Qen files")},
      {&MsgTextFieldIndexInvalid, QStringLiteral("SeriesText: Field index should be greater than zero.")},
  };
  for (const auto& [Var, Expected] : Cases) EXPECT_EQ(*Var, Expected);
  // Counting the sign as one QChar shows that it was decoded as a single character and not as two
  // bytes.
  EXPECT_EQ(MsgCommanderRotationStatus.count(QChar(0x00B0)), 2);

  for (const auto& [Name, Var] : AllTexts()) EXPECT_FALSE(Var->isEmpty()) << Name;
  EXPECT_TRUE(MsgDemoChartUrl.startsWith(QStringLiteral("https://"))) << MsgDemoChartUrl;
}

TEST_F(JovConstTest, SetEnglishLanguageRestoresEveryTextAndTheLanguageState) {
  const auto English = Snapshot();
  EXPECT_EQ(LanguageTable, nullptr);
  EXPECT_EQ(EnglishLanguageTable, nullptr);
  EXPECT_FALSE(LanguageHotKeyAtEnd);
  EXPECT_TRUE(LanguageCanUpperCase);

  SetFakeLanguage();
  // Proves that the fake language reached each variable; otherwise the comparison after
  // SetEnglishLanguage could pass without anything having been restored.
  for (const auto& [Name, Var] : AllTexts()) ASSERT_NE(*Var, English.at(QString::fromLatin1(Name))) << Name;

  SetEnglishLanguage();
  EXPECT_EQ(Snapshot(), English);
  EXPECT_EQ(LanguageTable, nullptr);
  EXPECT_FALSE(LanguageHotKeyAtEnd);
  EXPECT_TRUE(LanguageCanUpperCase);
}

TEST_F(JovConstTest, FinalizeEmptiesEveryTextAndInitializeFillsThemAgain) {
  const auto English = Snapshot();
  FinalizeEngine();
  for (const auto& [Name, Var] : AllTexts()) EXPECT_TRUE(Var->isEmpty()) << Name;
  InitializeEngine();
  RegisterStandardSeries();  // as the runner started it, for the tests after this one
  EXPECT_EQ(Snapshot(), English);
}

TEST_F(JovConstTest, MessageTakesTheTextActiveWhenItIsBuilt) {
  // An Exception keeps its own copy of the text, so neither a new assignment to the variable nor
  // the return to English changes a message already built.
  const Exception Before(MsgNoSeriesSelected);
  MsgNoSeriesSelected = QStringLiteral("Ninguna serie seleccionada");
  const Exception After(MsgNoSeriesSelected);
  EXPECT_EQ(Before.Message(), QStringLiteral("No Series selected"));
  EXPECT_EQ(After.Message(), QStringLiteral("Ninguna serie seleccionada"));
  SetEnglishLanguage();
  EXPECT_EQ(Before.Message(), QStringLiteral("No Series selected"));
  EXPECT_EQ(After.Message(), QStringLiteral("Ninguna serie seleccionada"));
}
