// The fixture of the export pages' tests: a page opened from its tree, its save buttons
// answered with a file of a temporary folder, the written file read back by its real
// reader, and stand-ins for the desktop (opening files) and the mail client.
#pragma once

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QUrl>

#include "../../io/ExportTestUtil.h"
#include "JoExport.h"
#include "JovExport.h"
#include "PageTest.h"

// Records what the desktop is asked to open (nothing is opened).
class TOpenRecorder : public QObject {
  Q_OBJECT
 public:
  TOpenRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
  ~TOpenRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QList<QUrl> Urls;
 public slots:
  void Open(const QUrl& Url) { Urls << Url; }
};

class ExportPageTest : public PageTest {
 protected:
  void TearDown() override {
    ModalDialogHook = nullptr;
    MessageBoxHook = nullptr;
    SetMailProgram(QStringLiteral("xdg-email"));
    PageTest::TearDown();
  }

  // Clicks Button; a file dialog it runs is answered with File (cancelled when empty)
  // and the class names of the dialogs shown are kept in Dialogs.
  void ClickAnswering(QAbstractButton* Button, const QString& File) {
    ModalDialogHook = [this, File](QDialog* Dialog) {
      Dialogs << (Dialog->findChild<TJovExportForm*>() ? QStringLiteral("TJovExportForm")
                                                       : QString::fromLatin1(Dialog->metaObject()->className()));
      auto* files = qobject_cast<QFileDialog*>(Dialog);
      if (files) {
        Titles << files->windowTitle();
        Filters << files->nameFilters().join(QLatin1Char('|'));
        Suffixes << files->defaultSuffix();
        if (File.isEmpty()) return int(QDialog::Rejected);
        files->selectFile(File);
        return int(QDialog::Accepted);
      }
      return int(QDialog::Rejected);
    };
    MessageBoxHook = [this](const TMessageBoxRequest& R) {
      Messages << R.Text;
      return mrOk;
    };
    Click(Button);
    QCoreApplication::processEvents();
    ModalDialogHook = nullptr;
  }
  // The node at the end of Path, from a top-level node down.
  static QTreeWidgetItem* FindPath(QTreeWidget* Tree, const QStringList& Path) {
    QTreeWidgetItem* node = nullptr;
    for (const QString& caption : Path) {
      QTreeWidgetItem* next = nullptr;
      const int n = node ? node->childCount() : Tree->topLevelItemCount();
      for (int i = 0; i < n && !next; ++i) {
        QTreeWidgetItem* c = node ? node->child(i) : Tree->topLevelItem(i);
        if (c->text(0) == caption) next = c;
      }
      if (!next) return nullptr;
      node = next;
    }
    return node;
  }
  // Selects the node at Path of the tree ("All features" unless given) as a click does
  // and answers the page it shows, whatever its base.
  TForm* OpenAt(const QStringList& Path, QTreeWidget* Tree = nullptr) {
    if (!Tree) Tree = Main->TreeView2;
    QTreeWidgetItem* node = FindPath(Tree, Path);
    EXPECT_NE(node, nullptr) << Path.join(QStringLiteral(" > "));
    if (!node) return nullptr;
    Main->PageControl1->setCurrentWidget(Tree == Main->TreeView1 ? Main->TabSheet1 : Main->TabSheet2);
    Tree->setCurrentItem(node);
    Form = Main->CurrentForm();
    Page = qobject_cast<TBaseForm*>(Form.data());
    EXPECT_NE(Form, nullptr) << Path.join(QStringLiteral(" > "));
    if (Form) Form->grab();
    return Form;
  }
  static QStringList Exporting(const QStringList& Rest) {
    return QStringList({QStringLiteral("Welcome !"), QStringLiteral("Exporting")}) + Rest;
  }
  QString Temp(const QString& Name) const { return Folder.filePath(Name); }

  // A reader's picture of a file (netpbm output), with the reader's exit code checked.
  static QImage Read(const QString& Program, const QStringList& Args) {
    const ExportTest::TToolResult R = ExportTest::RunTool(Program, Args);
    EXPECT_EQ(R.ExitCode, 0) << Program << ": " << R.Err.toStdString();
    return ExportTest::FromPnm(R.Out);
  }
  static QImage Ghostscript(const QString& File, const QString& Out) {
    const ExportTest::TToolResult R = ExportTest::RunTool(
        QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                               QStringLiteral("-dNOPAUSE"), QStringLiteral("-dEPSCrop"), QStringLiteral("-r72"),
                               QStringLiteral("-sDEVICE=ppmraw"), QStringLiteral("-dTextAlphaBits=1"),
                               QStringLiteral("-dGraphicsAlphaBits=1"), QStringLiteral("-sOutputFile=") + Out, File});
    EXPECT_EQ(R.ExitCode, 0) << R.Err.toStdString();
    return ExportTest::FromPnm(ExportTest::FileBytes(Out));
  }
  static QImage Poppler(const QString& File, const QString& Root) {
    const ExportTest::TToolResult R = ExportTest::RunTool(
        QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"),
                                     QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                     QStringLiteral("no"), File, Root});
    EXPECT_EQ(R.ExitCode, 0) << R.Err.toStdString();
    return ExportTest::FromPnm(ExportTest::FileBytes(Root + QStringLiteral(".ppm")));
  }

  // The chart as the screen shows it, drawn into a bitmap of its size.
  static QImage ScreenPicture(TCustomJovPanel* Chart) {
    return ExportTest::ChartPixels(Chart, Chart->Width(), Chart->Height());
  }
  static bool Near(QRgb P, TColor C, int Tolerance) {
    const TColor rgb = ColorToRGB(C);
    return std::abs(qRed(P) - int(GetRValue(rgb))) <= Tolerance &&
           std::abs(qGreen(P) - int(GetGValue(rgb))) <= Tolerance &&
           std::abs(qBlue(P) - int(GetBValue(rgb))) <= Tolerance;
  }
  // Points inside a blob of the colour on the screen's picture: the pixel and its eight
  // neighbours are all of the colour. At most Max of them, spread over the picture.
  static QList<QPoint> WhereColour(const QImage& Screen, TColor C, int Max = 20) {
    QList<QPoint> all;
    for (int y = 1; y + 1 < Screen.height(); ++y)
      for (int x = 1; x + 1 < Screen.width(); ++x) {
        bool inside = true;
        for (int dy = -1; dy <= 1 && inside; ++dy)
          for (int dx = -1; dx <= 1 && inside; ++dx) inside = Near(Screen.pixel(x + dx, y + dy), C, 0);
        if (inside) all << QPoint(x, y);
      }
    QList<QPoint> some;
    const qsizetype step = std::max<qsizetype>(1, all.size() / Max);
    for (qsizetype i = 0; i < all.size(); i += step) some << all.at(i);
    return some;
  }
  // How many of the points show the colour in Picture, within Radius pixels.
  static int ShownAt(const QImage& Picture, const QList<QPoint>& Points, TColor C, int Tolerance, int Radius = 1) {
    int n = 0;
    for (const QPoint& p : Points) {
      bool found = false;
      for (int dy = -Radius; dy <= Radius && !found; ++dy)
        for (int dx = -Radius; dx <= Radius && !found; ++dx) {
          const QPoint q = p + QPoint(dx, dy);
          found = Picture.rect().contains(q) && Near(Picture.pixel(q), C, Tolerance);
        }
      if (found) ++n;
    }
    return n;
  }
  // The written picture holds the chart: its size, and the series colour where the
  // screen shows the series.
  void ExpectHoldsChart(const QImage& Picture, TColor SeriesColor, int Tolerance, int Radius = 1) {
    TCustomJovPanel* chart = Page->Chart1;
    ASSERT_FALSE(Picture.isNull());
    EXPECT_EQ(Picture.width(), chart->Width());
    EXPECT_EQ(Picture.height(), chart->Height());
    const QList<QPoint> where = WhereColour(ScreenPicture(chart), SeriesColor);
    ASSERT_GE(where.size(), 3) << "the screen shows no series of that colour";
    EXPECT_GE(ShownAt(Picture, where, SeriesColor, Tolerance, Radius), where.size() * 8 / 10);
  }
  // The save button writes the file (asking once, with the format's filter), which the
  // export dialog button does not.
  void ExpectExportDialogButton(const char* Name, const QString& Caption = QStringLiteral("Show &Export dialog...")) {
    auto* button = Control<QPushButton>(Name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), Caption);
    Dialogs.clear();
    ClickAnswering(button, QString());
    EXPECT_EQ(Dialogs, QStringList({QStringLiteral("TJovExportForm")}));
  }

  QTemporaryDir Folder;
  QStringList Dialogs;
  QStringList Titles;
  QStringList Filters;
  QStringList Suffixes;
  QStringList Messages;
};
