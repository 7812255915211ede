// Grabs the page (the "Example" tab) of every node of both trees in the main window at its default size and
// tiles the pictures into sheets (Columns x Rows tiles, the node caption under each).
//   build/contact_sheet OUT_FOLDER [COLUMNS ROWS]    (scripts/contact_sheet.sh runs it)
// Writes OUT_FOLDER/whatsnew_NN.png and OUT_FOLDER/allfeatures_NN.png, and prints one line
// per node: sheet, tile, caption, and "no page" for a node whose class is missing.
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <QTextStream>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "BrowserInit.h"
#include "EditorsInit.h"
#include "Forms.h"
#include "IoInit.h"
#include "JoEngineInit.h"
#include "Main.h"
#include "PagesInit.h"
#include "PlatformInit.h"
#include "SeriesInit.h"
#include "TranslationsInit.h"

namespace {

constexpr int TileWidth = 320;
constexpr int CaptionHeight = 30;
constexpr int Gap = 6;

// Lets the page settle: timers, layouts and first paints run for Ms milliseconds.
void Settle(int Ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < Ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct TTile {
  QImage Picture;
  QString Caption;
};

class TSheetWriter {
 public:
  TSheetWriter(QString Folder, QString Prefix, int Columns, int Rows)
      : FFolder(std::move(Folder)), FPrefix(std::move(Prefix)), FColumns(Columns), FRows(Rows) {}
  ~TSheetWriter() { Flush(); }
  bool Failed = false;

  // Answers the sheet file and tile number the picture goes to.
  QString Add(const QImage& Picture, const QString& Caption, int& TileNo) {
    FTiles.append({Picture, Caption});
    TileNo = int(FTiles.size());
    const QString name = SheetName();
    if (FTiles.size() == FColumns * FRows) Flush();
    return name;
  }

  void Flush() {
    if (FTiles.isEmpty()) return;
    const QSize first = FTiles.first().Picture.size();
    const int tileH = first.width() > 0 ? TileWidth * first.height() / first.width() : TileWidth * 3 / 4;
    const int cellW = TileWidth + Gap, cellH = tileH + CaptionHeight + Gap;
    QImage sheet(FColumns * cellW + Gap, FRows * cellH + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 96));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    for (int i = 0; i < FTiles.size(); ++i) {
      const int x = Gap + (i % FColumns) * cellW, y = Gap + (i / FColumns) * cellH;
      const QRect pic(x, y, TileWidth, tileH);
      if (FTiles[i].Picture.isNull()) {
        p.fillRect(pic, Qt::black);
      } else {
        p.drawImage(pic, FTiles[i].Picture);
      }
      const QRect cap(x, y + tileH, TileWidth, CaptionHeight);
      p.fillRect(cap, Qt::white);
      p.setPen(Qt::black);
      p.drawText(cap.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                 QStringLiteral("%1. %2").arg(FSheetNo * FColumns * FRows + i + 1).arg(FTiles[i].Caption));
    }
    p.end();
    const QString file = QDir(FFolder).filePath(SheetName());
    if (!sheet.save(file)) {
      QTextStream(stderr) << "cannot write " << file << "\n";
      Failed = true;
    }
    FTiles.clear();
    ++FSheetNo;
  }

 private:
  QString SheetName() const { return QStringLiteral("%1_%2.png").arg(FPrefix).arg(FSheetNo + 1, 2, 10, QLatin1Char('0')); }
  QString FFolder, FPrefix;
  int FColumns, FRows;
  int FSheetNo = 0;
  QList<TTile> FTiles;
};

// The node's caption with the captions of the folders above it.
QString NodePath(const QTreeWidgetItem* Node) {
  QStringList parts;
  for (const QTreeWidgetItem* n = Node; n; n = n->parent()) parts.prepend(n->text(0).trimmed());
  return parts.join(QStringLiteral(" / "));
}

int Walk(TJov6Form* Form, QTreeWidget* Tree, QWidget* Tab, const QString& Folder, const QString& Prefix,
         int Columns, int Rows, QTextStream& Out) {
  QPointer<TJov6Form> alive(Form);
  Form->PageControl1->setCurrentWidget(Tab);
  TSheetWriter writer(Folder, Prefix, Columns, Rows);
  int missing = 0;
  QList<QTreeWidgetItem*> nodes;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it)
    if (HasFormInfo(*it)) nodes.append(*it);
  for (QTreeWidgetItem* node : nodes) {
    // Folder nodes have no page; every page node is grabbed as the user sees it.
    Tree->setCurrentItem(node);
    Settle(250);
    if (!alive) return missing;
    const bool page = FormInfo(node).FormClass != nullptr;
    if (!page) ++missing;
    int tile = 0;
    const QString sheet = writer.Add(Form->TabExample->grab().toImage(), NodePath(node), tile);
    Out << sheet << "\t" << tile << "\t" << NodePath(node) << (page ? "" : "\tno page") << "\n";
    Out.flush();
  }
  writer.Flush();
  return missing + (writer.Failed ? 1 : 0);
}

}  // namespace

int main(int argc, char* argv[]) {
  TQtApplication app(argc, argv);
  QTextStream out(stdout), err(stderr);
  if (argc < 2) {
    err << "usage: contact_sheet OUT_FOLDER [COLUMNS ROWS]\n";
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  int columns = argc > 3 ? atoi(argv[2]) : 6, rows = argc > 3 ? atoi(argv[3]) : 5;
  if (columns < 1 || rows < 1 || columns > 20 || rows > 20) {
    err << "COLUMNS and ROWS must be between 1 and 20\n";
    return 2;
  }
  if (!QDir().mkpath(folder)) {
    err << "cannot create " << folder << "\n";
    return 2;
  }
  InitializePlatform();
  InitializeEngine();
  InitializeSeriesLayer();
  InitializeIo();
  InitializeEditors();
  InitializeTranslations();
  InitializeBrowser();
  InitializePages();
  Application()->SetTitle(QStringLiteral("Plotvane Qen 6 - What's New !"));
  // Dialogs and message boxes a page opens while it is shown are answered at once.
  ModalDialogHook = [](QDialog*) { return int(QDialog::Rejected); };
  MessageBoxHook = [&err](const TMessageBoxRequest& R) {
    err << "message: " << R.Text << "\n";
    return int(mrOk);
  };
  int missing = 0;
  {
    QPointer<TJov6Form> form = CreateForm<TJov6Form>(nullptr);
    form->show();
    Settle(1500);
    if (form) missing += Walk(form, form->TreeView1, form->TabSheet1, folder, QStringLiteral("whatsnew"), columns, rows, out);
    if (form) missing += Walk(form, form->TreeView2, form->TabSheet2, folder, QStringLiteral("allfeatures"), columns, rows, out);
    if (form) form->Free();
  }
  ModalDialogHook = nullptr;
  MessageBoxHook = nullptr;
  FinalizePages();
  FinalizeBrowser();
  FinalizeTranslations();
  FinalizeEditors();
  FinalizeIo();
  FinalizeSeriesLayer();
  FinalizeEngine();
  FinalizePlatform();
  return missing ? 1 : 0;
}
