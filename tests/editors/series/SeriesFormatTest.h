// A series page on a painted chart for the tests of the series' format pages: Open
// adds a series, shows it in the page and its Format tab, and answers the page embedded
// there.
#pragma once

#include <QColorDialog>
#include <QTabBar>
#include <QTabWidget>

#include "EditorTest.h"
#include "JovEdiSeri.h"

class SeriesFormatFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Page = CreateForm<TFormJovSeries>(nullptr);
    Page->resize(Page->minimumSizeHint().expandedTo(QSize(620, 420)));
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
  }
  void TearDown() override {
    if (Page) Page->Free();
    qDeleteAll(Owned);
  }
  template <class S>
  S* NewSeries(int Count = 5) {
    auto* s = new S(nullptr);
    Owned << s;
    s->SetParentChart(Painted.Chart);
    s->FillSampleValues(Count);
    return s;
  }
  // Shows the series in the page and clicks its Format tab.
  template <class E = TForm>
  E* Open(TChartSeries* Series) {
    Page->SetTheSeries(Series);
    Tab(Page->TheTabSheet);
    const QList<TForm*> forms = Page->EmbeddedEditors();
    EXPECT_FALSE(forms.isEmpty());
    auto* e = forms.isEmpty() ? nullptr : qobject_cast<E*>(forms[0]);
    EXPECT_NE(e, nullptr);
    return e;
  }
  void Tab(QWidget* Sheet) { ClickTab(Page->PageSeries, Sheet); }
  // Clicks the tab of Sheet in Tabs (a page's own tab widgets too).
  static void ClickTab(QTabWidget* Tabs, QWidget* Sheet) {
    QTest::mouseClick(Tabs->tabBar(), Qt::LeftButton, {}, Tabs->tabBar()->tabRect(Tabs->indexOf(Sheet)).center());
  }
  // The sheet of the visible tab captioned Caption.
  QWidget* Sheet(const QString& Caption) const {
    for (int i = 0; i < Page->PageSeries->count(); ++i)
      if (Page->PageSeries->isTabVisible(i) && Page->PageSeries->tabText(i) == Caption)
        return Page->PageSeries->widget(i);
    return nullptr;
  }
  // The editor embedded in the tab captioned Caption, after clicking the tab.
  template <class E>
  E* TabEditor(const QString& Caption) {
    QWidget* sheet = Sheet(Caption);
    EXPECT_NE(sheet, nullptr) << Caption.toStdString();
    if (!sheet) return nullptr;
    Tab(sheet);
    E* e = sheet->findChild<E*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_NE(e, nullptr) << Caption.toStdString();
    return e;
  }
  QStringList TabCaptions() const {
    QStringList captions;
    for (int i = 0; i < Page->PageSeries->count(); ++i)
      if (Page->PageSeries->isTabVisible(i)) captions << Page->PageSeries->tabText(i);
    return captions;
  }
  // Types each text into the edit, which refuses it: the messages shown are Messages.
  static void ExpectRefused(QLineEdit* Edit, const QStringList& Texts, const QStringList& Messages) {
    MessageAnswer messages;
    for (const QString& t : Texts) TypeInto(Edit, t);
    EXPECT_EQ(messages.Texts, Messages);
  }
  // Saves a grab of the page when PLOTVANE_SHOT_DIR names a folder, and checks its layout.
  void CheckLook(const QString& Name) {
    ExpectNothingClippedOrOverlapping(Page->PageSeries->currentWidget());
    const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
    if (!dir.isEmpty()) Page->grab().save(QDir(dir).filePath(Name + QStringLiteral(".png")));
  }
  PaintedChart Painted;
  TFormJovSeries* Page = nullptr;
  QList<TChartSeries*> Owned;
};

// Answers a pen dialog with a new colour and OK.
inline ModalAnswer* PenAnswer(TColor Color) {
  return new ModalAnswer([Color](QDialog* D) {
    auto* p = D->findChild<TPenDialog*>();
    ASSERT_NE(p, nullptr);
    p->ThePen->SetColor(Color);
    ClickOn(p->BOk);
  });
}

// Answers the colour dialog with Color.
inline ModalAnswer* ColorAnswer(QColor Color) {
  return new ModalAnswer([Color](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(Color);
    c->accept();
  });
}
