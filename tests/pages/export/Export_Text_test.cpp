// The text data page: three lines' points saved through the page's button as comma-
// delimited text, with or without the point index, whatever delimiter the export dialog
// was left with; the file is then handed to the desktop to open.
#include "ExportPageTest.h"
#include "Series.h"

namespace {

// Saves the page's points and compares the text, field by field, with the values the chart holds.
// SavedLines runs one save and returns the file's rows, and ExpectRows checks them against the
// live series, so the chart must not change between the two calls. The tests vary what could alter
// the format: the index check box and the delimiter chosen in the export dialog.
class ExportTextPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Data"), QStringLiteral("Text")})));
    ASSERT_NE(Page, nullptr);
  }
  // Accepts both CRLF and LF line ends. Skipping empty parts drops the piece after the last line
  // break, so ten rows give ten lines, and an empty file gives an empty list.
  QStringList SavedLines(const QString& Name) {
    const QString file = Temp(Name);
    ClickAnswering(Control<QPushButton>("Button1"), file);
    return QString::fromUtf8(ExportTest::FileBytes(file)).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
  }
  // Each of the ten rows: the index when asked, then the three lines' values.
  void ExpectRows(const QStringList& Lines, bool WithIndex) {
    // A fatal check here leaves only this helper; the calling test goes on.
    ASSERT_EQ(Lines.size(), 10);
    for (int i = 0; i < 10; ++i) {
      const QStringList fields = Lines.at(i).split(QLatin1Char(','));
      ASSERT_GE(fields.size(), 3 + (WithIndex ? 1 : 0)) << Lines.at(i);
      if (WithIndex) EXPECT_EQ(fields.first(), QString::number(i));
      // Values are counted from the end of the row, so the same sum serves both layouts: with the
      // index there are 4 fields and the first value is at 4 - 3 + 0 = 1, without it at 0.
      for (int s = 0; s < 3; ++s)
        EXPECT_DOUBLE_EQ(fields.at(fields.size() - 3 + s).toDouble(), Page->Chart1->Series(s)->GetYValue(i))
            << Lines.at(i);
    }
  }
};

TEST_F(ExportTextPage, ShowsThreeLinesOfTenPoints) {
  const TColor colors[] = {clRed, clGreen, clYellow};
  ASSERT_EQ(Page->Chart1->SeriesCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* s = qobject_cast<TLineSeries*>(Page->Chart1->Series(i));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_FALSE(s->Pointer()->Visible());
    EXPECT_EQ(s->Count(), 10);
  }
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(Control<QCheckBox>("CheckBox1")->text(), "&Point Index");
}

TEST_F(ExportTextPage, SavesCommaDelimitedPointsWithOrWithoutTheIndexAndOpensThem) {
  // Must exist before the click, since the save itself hands the file to the desktop.
  TOpenRecorder desktop;
  const QStringList lines = SavedLines(QStringLiteral("points.txt"));
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Filters.value(0).startsWith(QStringLiteral("Text files (*.txt)"))) << Filters.value(0);
  EXPECT_EQ(Suffixes.value(0), QStringLiteral("txt"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  ExpectRows(lines, true);
  ASSERT_EQ(desktop.Urls.size(), 1);
  EXPECT_EQ(desktop.Urls.at(0).toLocalFile(), Temp(QStringLiteral("points.txt")));

  // The box starts checked, so one click turns the index off. The second save uses another name,
  // so the first file cannot be read by mistake.
  Click(Control<QCheckBox>("CheckBox1"));
  ExpectRows(SavedLines(QStringLiteral("plain.txt")), false);
}

TEST_F(ExportTextPage, WritesCommasWhateverDelimiterTheExportDialogWasLeftWith) {
  // Stands in for the user: picks the last delimiter in the list, then leaves the dialog without
  // exporting.
  ModalDialogHook = [](QDialog* Dialog) {
    if (auto* e = Dialog->findChild<TJovExportForm*>()) e->CBDelim->setCurrentIndex(e->CBDelim->count() - 1);
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button2"));
  ModalDialogHook = nullptr;
  const QStringList lines = SavedLines(QStringLiteral("points.txt"));
  ExpectRows(lines, true);
  // value(0) copes with an empty list, which can reach this line because a failed ExpectRows does
  // not end the test.
  EXPECT_FALSE(lines.value(0).contains(QLatin1Char('\t')));
}

TEST_F(ExportTextPage, CancellingWritesAndOpensNothing) {
  TOpenRecorder desktop;
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
  EXPECT_TRUE(desktop.Urls.isEmpty());
}

TEST_F(ExportTextPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
