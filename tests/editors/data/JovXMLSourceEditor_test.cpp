// The XML source's editor page with real events: the file, the titles listed when the
// combo drops down, Apply filling the series from the chosen element, the Active box,
// a document that is not XML, and its layout.
#include "JovXMLSourceEditor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include "EditorTest.h"
#include "Series.h"

namespace {

class XMLEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1 = new TComponent(nullptr);
    Form1->SetName(QStringLiteral("Form1"));
    Line = new TLineSeries(Form1);
    Line->SetName(QStringLiteral("Series1"));
    Line->SetParentChart(Painted.Chart);
    Page = CreateForm<TXMLSourceEditor>(nullptr);
    SetFormTag(Page, Line);
    Page->resize(420, 200);
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  }
  void TearDown() override {
    Page->Free();
    delete Form1;
  }
  PaintedChart Painted;
  TComponent* Form1 = nullptr;
  TLineSeries* Line = nullptr;
  TXMLSourceEditor* Page = nullptr;
};

}  // namespace

TEST_F(XMLEditorTest, TheChosenElementFillsTheSeriesOnApply) {
  TJovXMLSource* source = Page->Source();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Name(), QStringLiteral("JovXMLSource1"));
  EXPECT_FALSE(Page->CBSources->isVisible());
  EXPECT_TRUE(Page->BApply->isEnabled());
  TypeInto(Page->EFile, TestDataPath(QStringLiteral("web/points.xml")));
  EXPECT_EQ(Page->CBSeries->count(), 0);
  // Dropping the list down reads the titles.
  QTest::mouseClick(Page->CBSeries, Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_EQ(Page->CBSeries->count(), 2);
  EXPECT_EQ(Page->CBSeries->itemText(1), QStringLiteral("Second"));
  Page->CBSeries->setCurrentIndex(-1);
  ChooseItem(Page->CBSeries, 1);
  ClickOn(Page->BApply);
  EXPECT_EQ(Line->DataSource(), source);
  EXPECT_EQ(source->SeriesNode(), QStringLiteral("Second"));
  EXPECT_EQ(source->ValueSource(), Page->ESource->text());  // a new source has none
  EXPECT_TRUE(source->Active());
  EXPECT_TRUE(Page->CBActive->isChecked());
  ASSERT_EQ(Line->Count(), 2);
  EXPECT_EQ(Line->YValues()->GetValue(1), 6);

  ClickOn(Page->CBActive);
  EXPECT_FALSE(source->Active());
  EXPECT_EQ(Line->Count(), 0);
  ClickOn(Page->CBActive);
  EXPECT_TRUE(source->Active());
  EXPECT_EQ(Line->Count(), 2);
}

TEST_F(XMLEditorTest, ADocumentThatIsNotXmlGivesTheMessage) {
  TypeInto(Page->EFile, TestDataPath(QStringLiteral("web/points.xml")));
  ClickOn(Page->BApply);
  ASSERT_EQ(Line->Count(), 3);
  MessageAnswer answers;
  ClickOn(Page->BApply);  // unchanged settings, read again in place
  EXPECT_EQ(Line->Count(), 3);
  TypeInto(Page->EFile, TestDataPath(QStringLiteral("web/notxml.xml")));
  QTest::mouseClick(Page->CBSeries, Qt::LeftButton);  // listing the titles fails
  if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_EQ(Page->CBSeries->count(), 0);
  ClickOn(Page->BApply);  // the new file name closed the source; opening it fails
  ASSERT_EQ(answers.Texts.size(), 2);
  for (const QString& t : answers.Texts) EXPECT_TRUE(t.startsWith(QStringLiteral("Plotvane XML: "))) << t.toStdString();
  EXPECT_FALSE(Page->Source()->Active());
  EXPECT_FALSE(Page->CBActive->isChecked());
}

TEST_F(XMLEditorTest, LooksRight) { CheckFormLayout(Page, QStringLiteral("XMLSourceEditor")); }
