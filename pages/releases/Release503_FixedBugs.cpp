// The defects corrected in release 5.03, one row each: the area and the correction.
// Double-clicking it copies the list to the clipboard.
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Clipbrd.h"
#include "Forms.h"

namespace Pages {

class TRelease503Fixed : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRelease503Fixed(TComponent* AOwner);

  // The header is the grid's one fixed row; RowCount counts it.
  QTableWidget* StringGrid1;
  int RowCount() const { return StringGrid1->rowCount() + 1; }

  void FormCreate(TObject* Sender);
  void StringGrid1DblClick();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

namespace {

// The grid as lines "-" + area + tab + correction, the header first, put on the
// clipboard as one text.
void CopyGridToClipboard(QTableWidget* Grid) {
  QStringList list;
  for (int row = 0; row < Grid->rowCount() + 1; ++row) {
    const QString area = row == 0 ? Grid->horizontalHeaderItem(0)->text() : Grid->item(row - 1, 0)->text();
    const QString text = row == 0 ? Grid->horizontalHeaderItem(1)->text() : Grid->item(row - 1, 1)->text();
    list << QLatin1Char('-') + area + QLatin1Char('\t') + text;
  }
  Clipboard()->SetAsText(list.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

}  // namespace

TRelease503Fixed::TRelease503Fixed(TComponent* AOwner) : TForm(AOwner) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  StringGrid1 = new QTableWidget(0, 2, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setFrameShape(QFrame::NoFrame);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->verticalHeader()->setDefaultSectionSize(18);
  StringGrid1->horizontalHeader()->setFixedHeight(18);
  StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StringGrid1->horizontalHeader()->setHighlightSections(false);
  StringGrid1->setColumnWidth(0, 102);
  StringGrid1->setColumnWidth(1, 412);
  StringGrid1->setShowGrid(true);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setWordWrap(false);
  layout->addWidget(StringGrid1);
  // Any double click on the grid, as on its cells.
  StringGrid1->viewport()->installEventFilter(this);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TRelease503Fixed::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  static const struct {
    QString Area, Text;
  } Rows[] = {
      {QStringLiteral("TFastLineSeries"), QStringLiteral("Points added after DeleteRange were drawn from the old first point.")},
      {QStringLiteral("TAreaSeries"), QStringLiteral("A stacked area with a gradient painted over the area below it.")},
      {QStringLiteral("TChartGrid"), QStringLiteral("The grid did not show points added while it was scrolled.")},
      {QStringLiteral("TDrawLineTool"), QStringLiteral("Dragging a line with the right button moved the chart as well.")},
      {QStringLiteral("TGanttSeries"), QStringLiteral("A bar dragged past the axis end could not be dragged back.")},
      {QStringLiteral("Chart editor"), QStringLiteral("The series list lost its selection after a series was cloned.")},
      {QStringLiteral("Exporting"), QStringLiteral("A PostScript export of a rotated text placed it one line too low.")},
      {QStringLiteral("TJovFont"), QStringLiteral("A font with an outline and a shadow drew the shadow on top.")},
      {QStringLiteral("TAnnotationTool"), QStringLiteral("A click on an annotation under a series was given to the series.")},
  };
  StringGrid1->setRowCount(10 - 1);
  StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Fixed bugs"), QStringLiteral("Plotvane 5.03")});
  int row = 0;
  for (const auto& r : Rows) {
    StringGrid1->setItem(row, 0, new QTableWidgetItem(r.Area));
    StringGrid1->setItem(row, 1, new QTableWidgetItem(r.Text));
    ++row;
  }
}

bool TRelease503Fixed::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == StringGrid1->viewport() && Event->type() == QEvent::MouseButtonDblClick)
    ShowingExceptions(this, [this] { StringGrid1DblClick(); });
  return TForm::eventFilter(Watched, Event);
}

void TRelease503Fixed::StringGrid1DblClick() { CopyGridToClipboard(StringGrid1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release503_FixedBugs, Pages::TRelease503Fixed)

#include "Release503_FixedBugs.moc"
