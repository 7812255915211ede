// The palette and grid page (the "Grid 3D" tab of the surface family) and the colour
// grid's page, in the series page, driven with real events.
#include "JovGrid3DEdit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "JovQenCo.h"
#include "JovSurfaceEdit.h"
#include "SeriesFormatTest.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  // The counter installs itself on the widget, and Qt drops the filter when the counter is
  // destroyed, so a local variable is enough.
  explicit PaintCounter(QWidget* W) { W->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* E) override {
    if (E->type() == QEvent::Paint) ++Count;
    // Returning false passes the event on, so the watched widget still paints itself.
    return false;
  }
  int Count = 0;
};

class Grid3DEditTest : public SeriesFormatFixture {
 protected:
  // The "Grid 3D" tab of a surface, clicked.
  TGrid3DSeriesEditor* OpenGrid(TSurfaceSeries* Surface) {
    // EXPECT is used because ASSERT cannot leave a function that returns a value. Callers check
    // the returned pointer for null before they use it.
    EXPECT_NE(Open<TSurfaceSeriesEditor>(Surface), nullptr);
    return TabEditor<TGrid3DSeriesEditor>(MsgGalleryGrid3D);
  }
  // A surface whose values come from a formula, so that the page may size its grid.
  TSurfaceSeries* FormulaSurface() {
    auto* s = NewSeries<TSurfaceSeries>();
    // The value tells the cell it belongs to: X 20 and Z 10 give 2010. A test can thus see from
    // one point whether the grid was filled by this formula at the new size.
    s->OnGetYValue = [](TChartSeries*, int X, int Z) { return double(X * 100 + Z); };
    s->CreateValues(10, 10);
    return s;
  }
  // Clicks the middle of the sheet's tab in the tab bar, so that the page changes through a real
  // mouse event and the editor reacts as it would to a user. Sheet must be a page of Tabs.
  void ClickTab(QTabWidget* Tabs, QWidget* Sheet) {
    QTest::mouseClick(Tabs->tabBar(), Qt::LeftButton, {}, Tabs->tabBar()->tabRect(Tabs->indexOf(Sheet)).center());
  }
  // A failed ASSERT leaves only this helper and marks the test as failed; the calling test runs
  // on.
  static void SavePng(const QString& Path, int Width, int Height, QColor Color) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Color);
    ASSERT_TRUE(image.save(Path));
  }
};

TEST_F(Grid3DEditTest, AGridFilledByHandShowsItsSizeDisabled) {
  auto* s = NewSeries<TSurfaceSeries>();
  s->Clear();
  // Four by three points are added one by one and no formula is set, so the page has nothing to
  // refill the grid from and must keep both size controls disabled.
  for (int x = 1; x <= 4; ++x)
    for (int z = 1; z <= 3; ++z) s->AddXYZ(x, x + z, z);
  // Set beforehand so that the box starts checked and the click below clears it.
  s->SetIrregularGrid(true);
  auto* g = OpenGrid(s);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "Grid 3D", "General", "Marks", "Data Source"}));
  EXPECT_EQ(FormTag(g), s);
  EXPECT_FALSE(g->UDXGrid->isEnabled());
  EXPECT_FALSE(g->UDZGrid->isEnabled());
  EXPECT_TRUE(g->CBIrreg->isVisible());
  EXPECT_TRUE(g->CBIrreg->isChecked());
  ClickOn(g->CBIrreg);
  EXPECT_FALSE(s->IrregularGrid());
  // Clearing the irregular flag must not drop or add points: 4 times 3 are still 12.
  EXPECT_EQ(s->Count(), 12);
}

TEST_F(Grid3DEditTest, ChangingTheGridSizeRefillsASeriesThatCanCreateValues) {
  auto* s = FormulaSurface();
  auto* g = OpenGrid(s);
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->UDXGrid->isEnabled());
  EXPECT_EQ(g->SEXGrid->text(), "10");
  // The new X size refills the grid at once: 20 by 10 gives 200 points, while the Z size keeps its
  // 10.
  TypeInto(g->SEXGrid, QStringLiteral("20"));
  EXPECT_EQ(s->NumXValues(), 20);
  EXPECT_EQ(s->NumZValues(), 10);
  EXPECT_EQ(s->Count(), 200);
  // The last point is the cell X 20, Z 10, so its value of 2010 shows that the added columns came
  // from the formula too.
  EXPECT_DOUBLE_EQ(s->YValues()->GetValue(s->Count() - 1), 20 * 100 + 10);
  TypeInto(g->SEZGrid, QStringLiteral("3"));
  EXPECT_EQ(s->Count(), 60);
  // A refused size changes nothing.
  ExpectRefused(g->SEXGrid, {"0", "x"}, {"Value must be between 1 and 1000.", "'x' is not a valid integer value."});
  EXPECT_EQ(s->Count(), 60);
}

TEST_F(Grid3DEditTest, TheTabsChooseTheColouringMode) {
  auto* s = FormulaSurface();
  // Turned on so that the click on the single colour tab has something to clear.
  s->SetColorEachPoint(true);
  auto* g = OpenGrid(s);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->PageControl1->currentWidget(), g->TabRange);
  // Choosing a tab writes the mode: the single tab clears the range, the palette and the colour
  // per point, while the other two tabs set their own flag and clear the other's.
  ClickTab(g->PageControl1, g->TabSingle);
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_FALSE(s->UsePalette());
  EXPECT_FALSE(s->ColorEachPoint());
  ClickTab(g->PageControl1, g->TabRange);
  EXPECT_TRUE(s->UseColorRange());
  EXPECT_FALSE(s->UsePalette());
  ClickTab(g->PageControl1, g->TabPalette);
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_TRUE(s->UsePalette());
  CheckLook(QStringLiteral("grid3d-palette"));
  // Shown again, the page opens on the mode the series has.
  Open(NewSeries<TSurfaceSeries>());
  // Opening another series has replaced the page, so the old pointer must not be used again; the
  // editor is fetched anew for the same series.
  g = OpenGrid(s);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->PageControl1->currentWidget(), g->TabPalette);
  EXPECT_TRUE(s->UsePalette());
}

TEST_F(Grid3DEditTest, PaletteControlsWriteTheSeries) {
  auto* s = FormulaSurface();
  // A new surface opens on the range tab, so both flags are set here to make the page start on the
  // palette tab.
  s->SetUsePalette(true);
  s->SetUseColorRange(false);
  s->SetPaletteMin(1.5);
  auto* g = OpenGrid(s);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->PageControl1->currentWidget(), g->TabPalette);
  // The edit shows the stored minimum of 1.5 even while it is disabled; only checking CBUseMin
  // lets the user change it.
  EXPECT_FALSE(g->EPaletteMin->isEnabled());
  EXPECT_EQ(g->EPaletteMin->text(), "1.5");
  ClickOn(g->CBUseMin);
  EXPECT_TRUE(s->UsePaletteMin());
  EXPECT_TRUE(g->EPaletteMin->isEnabled());
  TypeInto(g->EPaletteMin, QStringLiteral("-4.25"));
  EXPECT_DOUBLE_EQ(s->PaletteMin(), -4.25);
  // A letter keeps the current minimum, with the system's message.
  ExpectRefused(g->EPaletteMin, {"a"}, {"'a' is not a valid floating point value."});
  EXPECT_DOUBLE_EQ(s->PaletteMin(), -4.25);
  EXPECT_EQ(g->EPaletteMin->text(), "-4.25");
  TypeInto(g->EPaletteStep, QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(s->PaletteStep(), 2);
  ExpectRefused(g->EPaletteStep, {"2,x"}, {"'2,x' is not a valid floating point value."});
  EXPECT_DOUBLE_EQ(s->PaletteStep(), 2);
  TypeInto(g->SEPalette, QStringLiteral("12"));
  EXPECT_EQ(s->PaletteSteps(), 12);
  // The row chosen in the list decides the style: row 2 stands for psGrayScale.
  ChooseItem(g->CBPalStyle, 2);
  EXPECT_EQ(s->PaletteStyle(), psGrayScale);
  TypeInto(g->Edit1, QStringLiteral("3"));
  EXPECT_EQ(s->LegendEvery(), 3);
  TypeInto(g->EDepth, QStringLiteral("7"));
  EXPECT_EQ(s->TimesZOrder(), 7);
  ExpectRefused(g->EDepth, {"0"}, {"Value must be between 1 and 1000."});
  EXPECT_EQ(s->TimesZOrder(), 7);
}

TEST_F(Grid3DEditTest, NoMiddleStaysDisabledUntilAMiddleColourIsChosen) {
  auto* s = FormulaSurface();
  s->SetStartColor(TColor(0x0000FF));
  s->SetEndColor(TColor(0x00FF00));
  auto* g = OpenGrid(s);
  ASSERT_NE(g, nullptr);
  // clNone means that there is no middle colour. The box shows that state as checked and is
  // disabled, since there is nothing left to remove; choosing a colour enables it, and clicking it
  // goes back to clNone.
  EXPECT_EQ(s->MidColor(), clNone);
  EXPECT_TRUE(g->CheckBox1->isChecked());
  EXPECT_FALSE(g->CheckBox1->isEnabled());
  {
    // The answer has to exist before the click, because the modal dialog holds up the click until
    // it is closed. The block ends its life before the next dialog.
    std::unique_ptr<ModalAnswer> colour(ColorAnswer(QColor(0, 0, 255)));
    ClickOn(g->BMidColor);
    EXPECT_EQ(colour->Count, 1);
  }
  // TColor keeps blue in the high byte and red in the low one, so the chosen pure blue is
  // 0xFF0000, and the yellow chosen further down is 0x00FFFF.
  EXPECT_EQ(s->MidColor(), TColor(0xFF0000));
  EXPECT_FALSE(g->CheckBox1->isChecked());
  EXPECT_TRUE(g->CheckBox1->isEnabled());
  ClickOn(g->CheckBox1);
  EXPECT_EQ(s->MidColor(), clNone);
  EXPECT_TRUE(g->CheckBox1->isChecked());
  EXPECT_FALSE(g->CheckBox1->isEnabled());
  // This button swaps the two ends: the start takes the green 0x00FF00 and the end takes the red
  // 0x0000FF.
  ClickOn(g->Button1);
  EXPECT_EQ(s->StartColor(), TColor(0x00FF00));
  EXPECT_EQ(s->EndColor(), TColor(0x0000FF));
  {
    std::unique_ptr<ModalAnswer> colour(ColorAnswer(QColor(255, 255, 0)));
    ClickOn(g->BFromColor);
  }
  EXPECT_EQ(s->StartColor(), TColor(0x00FFFF));
  CheckLook(QStringLiteral("grid3d-range"));
}

TEST_F(Grid3DEditTest, RemoveCustomColorsResetsEveryPoint) {
  auto* s = FormulaSurface();
  // Two points leave the default in different ways, one with a real colour and one with clNone;
  // the button has to reset both.
  s->SetValueColor(3, TColor(0x123456));
  s->SetValueColor(7, clNone);
  auto* g = OpenGrid(s);
  ASSERT_NE(g, nullptr);
  ClickTab(g->PageControl1, g->TabSingle);
  EXPECT_TRUE(g->BRemove->isEnabled());
  ClickOn(g->BRemove);
  for (int i = 0; i < s->Count(); ++i) EXPECT_EQ(s->StoredColor(i), clDefault) << i;
  // With every point back at clDefault there is nothing to remove, so the button turns itself off.
  EXPECT_FALSE(g->BRemove->isEnabled());
  {
    std::unique_ptr<ModalAnswer> colour(ColorAnswer(QColor(0, 128, 0)));
    ClickOn(g->BColor);
  }
  EXPECT_EQ(s->SeriesColor(), TColor(0x008000));
  CheckLook(QStringLiteral("grid3d-single"));
}

TEST_F(Grid3DEditTest, ThePageLeavesTheChartWhenFreed) {
  auto* s = FormulaSurface();
  TGrid3DSeriesEditor* g = OpenGrid(s);
  ASSERT_NE(g, nullptr);
  // A colour changed elsewhere repaints the colour button.
  ClickTab(g->PageControl1, g->TabSingle);
  PaintCounter paints(g->BColor);
  // The tab change leaves paint events behind. They are let through and the count is set back to
  // zero, so the check after the next round of events proves that the button is at rest before the
  // colour changes.
  QTest::qWait(50);
  paints.Count = 0;
  QCoreApplication::processEvents();
  ASSERT_EQ(paints.Count, 0);
  // Setting the colour the series already has would prove nothing, so the test first makes sure
  // that the new one differs.
  ASSERT_NE(s->SeriesColor(), TColor(0x00FFFF));
  s->SetSeriesColor(TColor(0x00FFFF));
  QCoreApplication::processEvents();
  EXPECT_GE(paints.Count, 1);
  // The pointer to the listener is taken while the page lives, as converting it from a destroyed
  // object would not be allowed. After the page is gone it serves only as an address to look for
  // in the list.
  IJovEventListener* listener = g;
  EXPECT_GE(Painted.Chart->Listeners()->IndexOf(listener), 0);
  // A QPointer turns null when its object is destroyed, which is how the test sees that opening
  // another series frees the page.
  QPointer<TGrid3DSeriesEditor> alive(g);
  Open(NewSeries<TSurfaceSeries>());
  EXPECT_TRUE(alive.isNull());
  EXPECT_EQ(Painted.Chart->Listeners()->IndexOf(listener), -1);
  // A colour event after the page is gone reaches no freed form.
  s->SetSeriesColor(TColor(0x00FF00));
}

// ---- The colour grid ----

class ColorGridEditTest : public Grid3DEditTest {
 protected:
  // The base runs first, since the helpers used here rely on what it builds. A failed ASSERT in
  // SetUp keeps the test body from running, so the tests may use Grid and Editor without checking
  // them.
  void SetUp() override {
    Grid3DEditTest::SetUp();
    Grid = NewSeries<TColorGridSeries>();
    Editor = Open<TColorGridEditor>(Grid);
    ASSERT_NE(Editor, nullptr);
  }
  // Clicks "&Load..." and chooses Path; the messages shown.
  QStringList Load(const QString& Path) {
    // Both answers must be in place before the click: one picks the file in the dialog, the other
    // collects the messages that follow. An empty list therefore means that the picture was loaded
    // without complaint.
    MessageAnswer messages;
    ModalAnswer answer([&](QDialog* D) { EXPECT_TRUE(ChooseFileIn(D, Path)); });
    ClickOn(Editor->BLoad);
    EXPECT_EQ(answer.Count, 1);
    return messages.Texts;
  }
  TColorGridSeries* Grid = nullptr;
  TColorGridEditor* Editor = nullptr;
  // The directory is removed with its files when the fixture is destroyed, so the tests need not
  // delete their pictures.
  QTemporaryDir Dir;
};

TEST_F(ColorGridEditTest, ThePageHasTheGridPenAndCentringButNoDepth) {
  // There is no "Grid 3D" tab here, because this editor carries the colouring tabs on its own
  // first page.
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "General", "Marks", "Data Source"}));
  EXPECT_FALSE(Editor->UDDepth->isVisible());
  EXPECT_FALSE(Editor->LDepth->isVisible());
  EXPECT_EQ(Editor->BGrid->Pen(), Grid->Pen());
  EXPECT_FALSE(Editor->CBCentered->isChecked());
  ClickOn(Editor->CBCentered);
  EXPECT_TRUE(Grid->CenteredPoints());
  CheckLook(QStringLiteral("colorgrid"));
}

TEST_F(ColorGridEditTest, LoadingAPictureMakesAPointPerPixel) {
  const QString path = Dir.filePath("cells.png");
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(10, 20, 30));
  // One pixel of another colour, in the last column and the lower row, shows whether columns and
  // rows end up on the right axes.
  image.setPixelColor(2, 1, QColor(255, 0, 0));
  ASSERT_TRUE(image.save(path));
  EXPECT_TRUE(Load(path).isEmpty());
  EXPECT_EQ(Grid->Count(), 6);
  EXPECT_EQ(Grid->NumXValues(), 3);
  EXPECT_EQ(Grid->NumZValues(), 2);
  EXPECT_TRUE(Grid->CenteredPoints());
  EXPECT_TRUE(Editor->CBCentered->isChecked());
  bool red = false;
  // The column becomes X and the row becomes Z, both counted from 0, so pixel (2, 1) is the point
  // with X 2 and Z 1. If no such point exists, red stays false and the check fails.
  for (int i = 0; i < Grid->Count(); ++i)
    if (Grid->XValues()->GetValue(i) == 2 && Grid->ZValues()->GetValue(i) == 1) red = Grid->StoredColor(i) == TColor(0x0000FF);
  EXPECT_TRUE(red);
  Tab(Page->TheTabSheet);
  ClickTab(Editor->PageControl1, Editor->TabSingle);
  // The loaded points carry colours of their own, so there is something to remove.
  EXPECT_TRUE(Editor->BRemove->isEnabled());
}

TEST_F(ColorGridEditTest, ADamagedOrTooLargePictureIsRefusedAndTheGridKept) {
  const int before = Grid->Count();
  // The new grid must already have points, or keeping it would not show in the checks below.
  ASSERT_GT(before, 0);
  const double firstY = Grid->YValues()->GetValue(0);
  const QString damaged = Dir.filePath("damaged.png");
  {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(damaged));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(40);  // the header stays, the pixels are cut off
  }
  const QString notPicture = Dir.filePath("notes.bmp");
  {
    QFile f(notPicture);
    // The name ends in .bmp but the content is plain text, so the name alone must not be enough to
    // accept a file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture here");
  }
  // One pixel beyond the side a grid takes, either way.
  const QString wide = Dir.filePath("wide.png");
  // Each picture passes the limit on one side only, so the width and the height are checked
  // separately.
  SavePng(wide, TColorGridEditor::MaxPictureSide + 1, 1, Qt::white);
  const QString tall = Dir.filePath("tall.png");
  SavePng(tall, 2, TColorGridEditor::MaxPictureSide + 1, Qt::white);
  for (const QString& path : {damaged, notPicture, wide, tall}) {
    SCOPED_TRACE(path.toStdString());
    const QStringList texts = Load(path);
    // Each refused file gives exactly one message, and the number of points and the first Y value
    // stay as they were before any loading.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_FALSE(texts[0].isEmpty());
    EXPECT_EQ(Grid->Count(), before);
    EXPECT_DOUBLE_EQ(Grid->YValues()->GetValue(0), firstY);
  }
  // value(0) gives an empty text when no message came, so the check fails instead of reading past
  // the end of the list.
  EXPECT_TRUE(Load(wide).value(0).contains("too large")) << Load(wide).value(0).toStdString();
  EXPECT_TRUE(Load(wide).value(0).contains("4096"));
  // Exactly at the limit the picture loads.
  const QString edge = Dir.filePath("edge.png");
  // The limit itself is still allowed: a picture of that width and one row gives one point for
  // each pixel.
  SavePng(edge, TColorGridEditor::MaxPictureSide, 1, Qt::white);
  EXPECT_TRUE(Load(edge).isEmpty());
  EXPECT_EQ(Grid->Count(), TColorGridEditor::MaxPictureSide);
}

}  // namespace
