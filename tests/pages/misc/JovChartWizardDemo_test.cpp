// The wizard page: the chart wizard fills the page under the memo, without its cancel and
// help buttons. Where native chart files are not known to the system its "Next" keeps its
// own steps; where they are, the last step saves the preview chart to "temp.jov" in the
// temporary folder and opens it, and a missing temporary folder is said so.
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

#include "JovExpForm.h"
#include "JovGalleryPanel.h"
#include "JovStore.h"
#include "PageTest.h"

namespace Pages {
extern std::function<bool()> NativeFileTypeRegistered;
}

namespace {

// Takes the file addresses the page asks the system to open.
class TOpenedUrls : public QObject {
  Q_OBJECT
 public:
  TOpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
  ~TOpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QList<QUrl> Urls;
 public slots:
  void Open(const QUrl& Url) { Urls << Url; }
};

class WizardPageTest : public PageTest {
 protected:
  void SetUp() override {
    FOldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", Temp.path().toLocal8Bit());
    FOldCheck = Pages::NativeFileTypeRegistered;
    PageTest::SetUp();
  }
  void TearDown() override {
    PageTest::TearDown();
    Pages::NativeFileTypeRegistered = FOldCheck;
    Application()->OnException = nullptr;
    qputenv("TMPDIR", FOldTemp);
  }
  TJovDlgWizard* OpenWizard(const QString& Caption = QStringLiteral("Wizard")) {
    TForm* page = OpenForm<TForm>(Caption);
    if (!page) return nullptr;
    auto* w = page->findChild<TJovDlgWizard*>();
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Sample values, then a bar chart from the gallery: the preview.
  static void ToPreview(TJovDlgWizard* W) {
    Click(W->RGDatabaseButtons->button(TJovDlgWizard::stNonDatabase));
    Click(W->NextButton);
    ASSERT_EQ(W->CurrentPage(), TJovDlgWizard::pgGallery);
    QCoreApplication::processEvents();
    TGalleryChart* first = W->tmpGallery->Charts().front();
    QTest::mouseClick(first->Widget(), Qt::LeftButton, {}, first->Widget()->rect().center());
    Click(W->NextButton);
    ASSERT_EQ(W->CurrentPage(), TJovDlgWizard::pgPreview);
    ASSERT_EQ(W->PageControl->currentWidget(), W->TabSheet2);
  }
  QString TempFile() const { return Temp.filePath(QStringLiteral("temp.jov")); }

  QTemporaryDir Temp;

 private:
  QByteArray FOldTemp;
  std::function<bool()> FOldCheck;
};

}  // namespace

TEST_F(WizardPageTest, TheWizardFillsThePageUnderTheMemoFromBothNodes) {
  for (const QString& caption : {QStringLiteral("Wizard"), QStringLiteral("Database support in Wizard")}) {
    TJovDlgWizard* w = OpenWizard(caption);
    ASSERT_NE(w, nullptr) << caption;
    TForm* page = Form;
    EXPECT_EQ(page->metaObject()->className(), QByteArray("Pages::TChartWizardDemo"));
    EXPECT_EQ(w->parentWidget()->parentWidget(), page);
    EXPECT_FALSE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->CancelBtn->isVisible());
    EXPECT_FALSE(w->HelpButton->isVisible());
    EXPECT_TRUE(w->NextButton->isVisible());
    auto* memo = page->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("database")));
    EXPECT_EQ(memo->geometry().top(), 0);
    const QRect onPage(w->mapTo(page, QPoint(0, 0)), w->size());
    EXPECT_GT(onPage.top(), memo->geometry().bottom());
    EXPECT_EQ(onPage.left(), 0);
    EXPECT_EQ(onPage.width(), page->width());
    EXPECT_EQ(onPage.bottom(), page->rect().bottom());
    // The wizard's own buttons are on the page, not cut off below it.
    const QRect next(w->NextButton->mapTo(page, QPoint(0, 0)), w->NextButton->size());
    EXPECT_TRUE(page->rect().contains(next));
    EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgStyle);
  }
}

TEST_F(WizardPageTest, WithoutTheFileTypeNextKeepsItsOwnStepsOnThePreviewToo) {
  Pages::NativeFileTypeRegistered = [] { return false; };
  TOpenedUrls opened;
  TJovDlgWizard* w = OpenWizard();
  ASSERT_NE(w, nullptr);
  ToPreview(w);
  // Embedded in the page, the wizard's last "Next" has no dialog to close: it stays.
  Click(w->NextButton);
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgPreview);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(QFileInfo::exists(TempFile()));
  EXPECT_TRUE(opened.Urls.isEmpty());
}

TEST_F(WizardPageTest, WithTheFileTypeTheLastStepSavesThePreviewAndOpensIt) {
  Pages::NativeFileTypeRegistered = [] { return true; };
  TOpenedUrls opened;
  TJovDlgWizard* w = OpenWizard();
  ASSERT_NE(w, nullptr);
  // The earlier steps are the wizard's own.
  ToPreview(w);
  EXPECT_FALSE(QFileInfo::exists(TempFile()));
  TCustomChart* preview = w->PreviewChart();
  ASSERT_NE(preview, nullptr);
  ASSERT_GT(preview->SeriesCount(), 0);
  Click(w->NextButton);
  ASSERT_TRUE(QFileInfo::exists(TempFile()));
  ASSERT_EQ(opened.Urls.size(), 1);
  EXPECT_EQ(opened.Urls.at(0).toLocalFile(), TempFile());
  // A reader takes the chart back, in binary form, with its data.
  QFile file(TempFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.read(6).startsWith("object"));  // binary, not text
  file.close();
  TChart read(nullptr);
  TCustomChart* target = &read;
  ReadChartFromFile(target, TempFile());
  ASSERT_EQ(read.SeriesCount(), preview->SeriesCount());
  for (int i = 0; i < read.SeriesCount(); ++i) {
    EXPECT_EQ(QByteArray(read.Series(i)->metaObject()->className()), preview->Series(i)->metaObject()->className());
    EXPECT_EQ(read.Series(i)->Count(), preview->Series(i)->Count());
    if (read.Series(i)->Count() > 0)
      EXPECT_EQ(read.Series(i)->YValues()->GetValue(0), preview->Series(i)->YValues()->GetValue(0));
  }
  read.FreeAllSeries();
  EXPECT_EQ(w->CurrentPage(), TJovDlgWizard::pgPreview);

  // No temporary folder: the page says so and writes nothing.
  QStringList messages;
  Application()->OnException = [&](TObject*, const std::exception& E) { messages << QString::fromUtf8(E.what()); };
  const QString missing = Temp.filePath(QStringLiteral("gone"));
  qputenv("TMPDIR", missing.toLocal8Bit());
  Click(w->NextButton);
  EXPECT_EQ(messages, QStringList{QStringLiteral("Can not find Temp folder")});
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_EQ(opened.Urls.size(), 1);
}

#include "JovChartWizardDemo_test.moc"
