// The persistent mark positions page: pie marks dragged with the mouse keep their place
// in the native chart file, which the page saves and loads again.
#include <QFileDialog>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include "Base.h"
#include "JovEditZaz.h"
#include "JovStore.h"
#include "JovTools.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

class TMarksPositions : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksPositions(TComponent* AOwner);

  // The chart file replaces the series and tools: these follow the chart's first ones.
  QPointer<TPieSeries> Series1;
  QPointer<TDragMarksTool> ChartTool1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();
  // The open dialog's filter and default extension.
  static QString OpenDialogFilter() { return QStringLiteral("Plotvane files|*.jov"); }
};

namespace {
// The two glyphs: a floppy-like square for saving, an open folder for loading.
QIcon Glyph(bool Save) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  if (Save) {
    p.fillRect(1, 1, 14, 14, QColor(0, 0, 128));
    p.fillRect(4, 1, 8, 5, Qt::white);
    p.fillRect(4, 9, 8, 6, QColor(192, 192, 192));
  } else {
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 208, 64));
    p.drawRect(1, 4, 13, 10);
    p.drawRect(1, 2, 5, 2);
  }
  return QIcon(pixmap);
}
}  // namespace

TMarksPositions::TMarksPositions(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Marks dragged to a place of their own keep it: their positions are stored in the"),
      QStringLiteral("native chart file. Drag some marks with the mouse, save the chart, then load it again."),
      QStringLiteral("Example:  WriteChartToFile(Chart1, \"marks.jov\");  ReadChartFromFile(chart, \"marks.jov\");"),
  });
  SetPieView(Chart1);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  ChartTool1 = new TDragMarksTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetSeries(Series1);
  Chart1->Tools()->AddTool(ChartTool1);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Save Chart..."));
  Button1->setIcon(Glyph(true));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Load Chart..."));
  Button2->setIcon(Glyph(false));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMarksPositions::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
}

void TMarksPositions::Button1Click() { SaveChartDialog(Chart1); }

void TMarksPositions::Button2Click() {
  QFileDialog dialog(this, QStringLiteral("Open"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QStringLiteral("Plotvane files (*.jov)"));
  dialog.setDefaultSuffix(QStringLiteral("jov"));
  if (ExecuteModal(&dialog) != QDialog::Accepted) return;
  const QString name = dialog.selectedFiles().value(0);
  if (name.isEmpty()) return;
  // A file that cannot be read raises the reader's message and leaves the chart as it was.
  TCustomChart* chart = Chart1;
  ReadChartFromFile(chart, name);
  Series1 = Chart1->SeriesCount() > 0 ? qobject_cast<TPieSeries*>(Chart1->Series(0)) : nullptr;
  ChartTool1 = nullptr;
  for (int i = 0; i < Chart1->Tools()->Count(); ++i)
    if (auto* tool = qobject_cast<TDragMarksTool*>(Chart1->Tools()->Items(i))) ChartTool1 = tool;
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_Positions, Pages::TMarksPositions)

#include "Marks_Positions.moc"
