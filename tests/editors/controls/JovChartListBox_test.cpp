// The series list box: rows that follow the chart, reordering by dragging, the Active
// check box, double clicks, deleting with the question, renaming, adding and changing
// types through the gallery hooks, and the rows' drawing.
#include "JovChartListBox.h"

#include <QInputDialog>
#include <QLineEdit>

#include "EditorTest.h"
#include "JovConst.h"
#include "JovGalleryPanel.h"
#include "JovGally.h"
#include "Series.h"

namespace {

// Drives a shown list box with real mouse and key events and checks the outcome both in the chart
// and in the list. The fixture fills one chart with four line series and keeps their pointers in
// S, so a test can follow each series by identity after rows have moved. The gallery hooks are
// globals shared by the whole program: a test may replace them, and the fixture puts them back
// afterwards. Once a series has changed type or been deleted, its entry in S is stale, and such
// tests read the series from the chart again.
class ChartListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      auto* s = new TLineSeries(&Chart);
      s->SetName(QStringLiteral("Series%1").arg(i + 1));
      s->SetParentChart(&Chart);
      S[i] = s;
    }
    List = new TChartListBox(&Host);
    List->SetChart(&Chart);
    List->resize(300, 140);
    Host.resize(300, 140);
    Host.show();
    // Row rectangles and mouse positions need a laid out window. A failure here skips the test
    // body, but TearDown still runs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
  }
  void TearDown() override {
    GalleryCreateSeriesHook = SavedCreate;
    GalleryChangeTypeHook = SavedChange;
  }
  // Gives the middle of a section in a row, in viewport coordinates. It is worked out at each
  // call, so it stays right after rows have moved or been added.
  QPoint At(int Row, TChartListBox::TListBoxSection Section) const {
    const QRect r = List->visualItemRect(List->item(Row));
    return QPoint(List->SectionLeft(Section) + List->SectionWidth(Section) / 2, r.center().y());
  }
  QWidget* VP() const { return List->viewport(); }
  // Reads the order from the chart and not from the rows, so a list that only repainted itself
  // would not pass.
  QList<TChartSeries*> Order() const {
    QList<TChartSeries*> o;
    for (int i = 0; i < Chart.SeriesCount(); ++i) o << Chart.Series(i);
    return o;
  }

  // Initialised when the fixture is built, before a test body can replace the hook.
  TGalleryCreateSeriesProc SavedCreate = GalleryCreateSeriesHook;
  TGalleryChangeTypeProc SavedChange = GalleryChangeTypeHook;
  TChart Chart{nullptr};
  TChartSeries* S[4] = {};
  // Declared after Chart and so destroyed before it: the list box goes with its host while the
  // chart still exists.
  QWidget Host;
  TChartListBox* List = nullptr;
};

TEST_F(ChartListBoxTest, DraggingTheFirstSeriesOntoTheThirdExchangesThemInTheChart) {
  ASSERT_EQ(List->count(), 4);
  int orders = 0;
  List->OnChangeOrder = [&](TObject*, TChartSeries* A, TChartSeries* B) {
    ++orders;
    EXPECT_EQ(A, S[0]);
    EXPECT_EQ(B, S[2]);
  };
  QTest::mousePress(VP(), Qt::LeftButton, {}, At(0, TChartListBox::lbsTitle));
  QTest::mouseMove(VP(), At(1, TChartListBox::lbsTitle));
  QTest::mouseMove(VP(), At(2, TChartListBox::lbsTitle));
  QTest::mouseRelease(VP(), Qt::LeftButton, {}, At(2, TChartListBox::lbsTitle));
  // The two ends are exchanged, and row 1, passed on the way, keeps its place. Swapping at each
  // row crossed would give S[1], S[2], S[0], S[3] and more than one event.
  EXPECT_EQ(Order(), (QList<TChartSeries*>{S[2], S[1], S[0], S[3]}));
  EXPECT_EQ(List->SeriesAt(0), S[2]);
  EXPECT_EQ(List->SeriesAt(2), S[0]);
  EXPECT_EQ(List->CurrentSeries(), S[0]);
  EXPECT_EQ(orders, 1);
  // A click without moving reorders nothing.
  QTest::mouseClick(VP(), Qt::LeftButton, {}, At(3, TChartListBox::lbsTitle));
  EXPECT_EQ(Order(), (QList<TChartSeries*>{S[2], S[1], S[0], S[3]}));
}

TEST_F(ChartListBoxTest, TheCheckBoxTogglesActiveWithoutSelectingAnything) {
  // Row 0 is made current first, so that a selection moved by the click on row 2 would show.
  List->setCurrentRow(0);
  QTest::mouseClick(VP(), Qt::LeftButton, {}, At(2, TChartListBox::lbsCheck));
  EXPECT_FALSE(S[2]->Active());
  EXPECT_EQ(List->currentRow(), 0);
  EXPECT_FALSE(List->item(2)->isSelected());
  QTest::mouseClick(VP(), Qt::LeftButton, {}, At(2, TChartListBox::lbsCheck));
  EXPECT_TRUE(S[2]->Active());
}

TEST_F(ChartListBoxTest, ADoubleClickOnTheTitleRaisesItsEventAndStartsNoDrag) {
  int clicked = -1;
  List->OnDblClickSeries = [&](TObject*, int Index) { clicked = Index; };
  QTest::mouseDClick(VP(), Qt::LeftButton, {}, At(1, TChartListBox::lbsTitle));
  EXPECT_EQ(clicked, 1);
  // Had the double click begun a drag, this move and release would complete it from row 1 to row 3
  // and change the order.
  QTest::mouseMove(VP(), At(3, TChartListBox::lbsTitle));
  QTest::mouseRelease(VP(), Qt::LeftButton, {}, At(3, TChartListBox::lbsTitle));
  EXPECT_EQ(Order(), (QList<TChartSeries*>{S[0], S[1], S[2], S[3]}));
}

TEST_F(ChartListBoxTest, DeletingTwoSelectedSeriesAsksAboutTheSelectedSeries) {
  QTest::mouseClick(VP(), Qt::LeftButton, {}, At(1, TChartListBox::lbsTitle));
  // Control adds row 3 to the selection, so one key press has to handle rows 1 and 3 together.
  QTest::mouseClick(VP(), Qt::LeftButton, Qt::ControlModifier, At(3, TChartListBox::lbsTitle));
  {
    // The braces end this answer before the one that says yes is created.
    MessageAnswer no(mrNo);
    QTest::keyClick(List, Qt::Key_Delete);
    ASSERT_EQ(no.Texts.size(), 1);
    EXPECT_EQ(no.Texts[0], QString(MsgDeleteQuery).replace(QStringLiteral("%s"), MsgSelectedSeries));
    EXPECT_EQ(Chart.SeriesCount(), 4);
  }
  MessageAnswer yes(mrYes);
  QTest::keyClick(List, Qt::Key_Delete);
  EXPECT_EQ(Order(), (QList<TChartSeries*>{S[0], S[2]}));
  EXPECT_EQ(List->count(), 2);
  EXPECT_EQ(List->SeriesAt(1), S[2]);
  EXPECT_EQ(List->currentRow(), 0);
}

TEST_F(ChartListBoxTest, RenamingToTheComponentNameClearsTheTitle) {
  S[0]->SetTitle(QStringLiteral("Sales"));
  EXPECT_EQ(List->item(0)->text(), QStringLiteral("Sales"));  // the changed event renames the row
  List->setCurrentRow(0);
  auto answer = [](const QString& Text) {
    // Text is captured by value, because the returned function runs after the outer lambda's
    // parameter has gone.
    return [Text](QDialog* D) {
      auto* input = qobject_cast<QInputDialog*>(D);
      ASSERT_NE(input, nullptr);
      EXPECT_EQ(input->windowTitle(), MsgChangeSeriesTitle);
      QLineEdit* edit = input->findChild<QLineEdit*>();
      // Selecting everything first makes the typed text replace the old title instead of joining
      // it.
      edit->selectAll();
      QTest::keyClicks(edit, Text);
      QTest::keyClick(edit, Qt::Key_Return);
    };
  };
  {
    // Series1 is the component name of S[0], so no title is stored and the row falls back to that
    // name. Costs, below, differs from it and is kept as the title.
    ModalAnswer rename(answer(QStringLiteral("Series1")));
    EXPECT_TRUE(List->RenameSeries());
  }
  EXPECT_EQ(S[0]->Title(), QString());
  EXPECT_EQ(List->item(0)->text(), QStringLiteral("Series1"));
  ModalAnswer rename(answer(QStringLiteral("Costs")));
  EXPECT_TRUE(List->RenameSeries());
  EXPECT_EQ(S[0]->Title(), QStringLiteral("Costs"));
}

TEST_F(ChartListBoxTest, InsertAddsThroughTheCreateHookAndTheNewSeriesIsTheOnlySelection) {
  // Static, so that the lambda can read it without a capture.
  static TChart* target = nullptr;
  target = &Chart;
  GalleryCreateSeriesHook = [](TComponent*, TCustomAxisPanel* Panel, TChartSeries*) -> TChartSeries* {
    EXPECT_EQ(Panel, target);
    return NewChartSeries(Panel->Owner(), Panel, &TBarSeries::staticMetaObject);
  };
  List->setCurrentRow(1);
  QTest::keyClick(List, Qt::Key_Insert);
  ASSERT_EQ(Chart.SeriesCount(), 5);
  EXPECT_EQ(List->count(), 5);
  EXPECT_EQ(List->CurrentSeries(), Chart.Series(4));
  EXPECT_EQ(List->selectedItems().size(), 1);
  // With no hook there is nothing to create a series, and the call returns null. TearDown restores
  // the saved hook.
  GalleryCreateSeriesHook = nullptr;
  EXPECT_EQ(List->AddSeriesFromGallery(), nullptr);
}

TEST_F(ChartListBoxTest, ADoubleClickOnTheIconChangesTheTypeOfEverySelectedSeries) {
  // Series is a reference to the pointer, so after the conversion it leads to the new object,
  // whose class is returned.
  GalleryChangeTypeHook = [](TComponent*, TChartSeries*& Series) -> const QMetaObject* {
    ConvertSeriesClass(Series, &TBarSeries::staticMetaObject);
    return Series->metaObject();
  };
  QTest::mouseClick(VP(), Qt::LeftButton, {}, At(0, TChartListBox::lbsTitle));
  QTest::mouseClick(VP(), Qt::LeftButton, Qt::ControlModifier, At(2, TChartListBox::lbsTitle));
  // Control is held here too, so that rows 0 and 2 both stay selected. Row 1 was never selected
  // and must remain a line.
  QTest::mouseDClick(VP(), Qt::LeftButton, Qt::ControlModifier, At(2, TChartListBox::lbsIcon));
  ASSERT_EQ(Chart.SeriesCount(), 4);
  EXPECT_STREQ(Chart.Series(0)->metaObject()->className(), "TBarSeries");
  EXPECT_STREQ(Chart.Series(1)->metaObject()->className(), "TLineSeries");
  EXPECT_STREQ(Chart.Series(2)->metaObject()->className(), "TBarSeries");
  EXPECT_TRUE(List->item(0)->isSelected());
  EXPECT_TRUE(List->item(2)->isSelected());
}

TEST_F(ChartListBoxTest, EachRowShowsThePictureOfItsSeriesType) {
  auto* pie = new TPieSeries(&Chart);
  pie->SetParentChart(&Chart);
  // Draws one unselected row into an image of its own and cuts out the icon square, so neither the
  // screen nor the selection colour affects the comparison.
  auto iconOfRow = [&](int Row) {
    QImage img(300, TChartListBox::RowHeight, QImage::Format_RGB32);
    TCanvas c;
    c.SetTarget(&img);
    List->DrawItem(Row, &c, 300, false);
    c.SetTarget(nullptr);
    return img.copy(List->SectionLeft(TChartListBox::lbsIcon), 0, SeriesIconSize, SeriesIconSize);
  };
  auto inked = [](const QImage& I) {
    // Counts the pixels darker than grey 200; a white background adds nothing.
    int n = 0;
    for (int y = 0; y < I.height(); ++y)
      for (int x = 0; x < I.width(); ++x) n += qGray(I.pixel(x, y)) < 200;
    return n;
  };
  const QImage line = iconOfRow(0), pieIcon = iconOfRow(4);
  EXPECT_GT(inked(line), 20);
  EXPECT_GT(inked(pieIcon), 20);
  EXPECT_NE(line, pieIcon);
  // The row draws the class' picture.
  TBitmap own;
  ASSERT_TRUE(LoadSeriesClassIcon(&TPieSeries::staticMetaObject, &own));
  own.SetTransparent(true);
  QImage expected(SeriesIconSize, SeriesIconSize, QImage::Format_RGB32);
  // The icon is transparent, so it needs the same background as an unselected row for the exact
  // comparison to hold.
  expected.fill(ColorToQColor(clWindow));
  {
    TCanvas c;
    c.SetTarget(&expected);
    c.Draw(0, 0, &own);
    c.SetTarget(nullptr);
  }
  EXPECT_EQ(pieIcon, expected);
}

// The icon's double click runs the gallery (the real one, as the editors start it): the
// chosen type replaces the series in its place.
TEST_F(ChartListBoxTest, ADoubleClickOnTheIconOpensTheGalleryAndTheChosenTypeReplacesTheSeries) {
  ASSERT_NE(GalleryChangeTypeHook, nullptr);
  S[1]->SetTitle(QStringLiteral("Sales"));
  // The title and the six points are there to show that they survive the change of type.
  S[1]->FillSampleValues(6);
  QStringList shown;
  ModalAnswer answer([&](QDialog* D) {
    auto* g = D->findChild<TJovGallery*>();
    ASSERT_NE(g, nullptr);
    shown << g->objectName();
    TGalleryChart* bar = nullptr;
    for (TGalleryChart* c : g->ChartGalleryPanel1->Charts())
      if (c->SeriesCount() > 0 && c->Series(0)->metaObject() == &TBarSeries::staticMetaObject) bar = c;
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
    ClickOn(g->BOk);
  });
  QTest::mouseClick(VP(), Qt::LeftButton, {}, At(1, TChartListBox::lbsTitle));
  QTest::mouseDClick(VP(), Qt::LeftButton, {}, At(1, TChartListBox::lbsIcon));
  EXPECT_EQ(shown, QStringList{QStringLiteral("JovGallery")});
  ASSERT_EQ(Chart.SeriesCount(), 4);
  EXPECT_STREQ(Chart.Series(1)->metaObject()->className(), "TBarSeries");
  EXPECT_EQ(Chart.Series(1)->Title(), QStringLiteral("Sales"));
  EXPECT_EQ(Chart.Series(1)->Count(), 6);
  // Compared with the chart's present series and not with S[1], which the conversion replaced.
  EXPECT_EQ(List->CurrentSeries(), Chart.Series(1));
  EXPECT_STREQ(Chart.Series(0)->metaObject()->className(), "TLineSeries");
}

TEST_F(ChartListBoxTest, RowsFollowTheChartAndForgetItWhenItGoes) {
  auto* extra = new TBarSeries(&Chart);
  extra->SetParentChart(&Chart);
  EXPECT_EQ(List->count(), 5);
  int removed = 0;
  List->OnRemovedSeries = [&](TObject*, TChartSeries*) { ++removed; };
  delete extra;
  EXPECT_EQ(List->count(), 4);
  EXPECT_EQ(removed, 1);
  // Made on the heap so that it can be deleted while the list still shows it.
  auto* other = new TChart(nullptr);
  auto* s = new TLineSeries(other);
  s->SetParentChart(other);
  List->SetChart(other);
  EXPECT_EQ(List->count(), 1);
  delete other;
  EXPECT_EQ(List->Chart(), nullptr);
  EXPECT_EQ(List->count(), 0);
}

TEST_F(ChartListBoxTest, APieRowShowsNoColourBoxWhileALineRowShowsItsColour) {
  auto* pie = new TPieSeries(&Chart);
  pie->SetParentChart(&Chart);
  S[0]->SetSeriesColor(clRed);
  const int w = 300;
  auto colourBox = [&](int Row) {
    QImage img(w, TChartListBox::RowHeight, QImage::Format_RGB32);
    TCanvas c;
    c.SetTarget(&img);
    List->DrawItem(Row, &c, w, false);
    c.SetTarget(nullptr);
    // Eight pixels into the colour section and halfway down the row lies inside the box when one
    // is drawn; otherwise the window colour shows there.
    const int x = List->SectionLeft(TChartListBox::lbsColor) + 8;
    return img.pixelColor(x, TChartListBox::RowHeight / 2);
  };
  EXPECT_EQ(colourBox(0), ColorToQColor(clRed));
  EXPECT_EQ(colourBox(4), ColorToQColor(clWindow));
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  // The picture is saved only when the variable names a folder, so a normal run writes no file.
  if (!dir.isEmpty()) List->grab().save(QDir(dir).filePath(QStringLiteral("chart-list-box.png")));
}

}  // namespace
