// The image tool's page.
#include "JovImageToolEdit.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "GraphicFilter.h"
#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovTools.h"

// Shows the picture held by an image tool and lets the user load, clear or save it. One button
// both browses and clears: RefreshImage sets its Tag and caption from whether a graphic is
// present, and BBrowseClick acts on that Tag. So RefreshImage has to run after whatever changes
// the picture, as it does after a show, a resize and a click.
TChartImageToolEditor::TChartImageToolEditor(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("ChartImageToolEditor"));
  GBImage = new QGroupBox(QStringLiteral("Image:"), this);
  GBImage->setObjectName(QStringLiteral("GBImage"));
  Image1 = NewPicturePreview(GBImage);
  BBrowse = NewButton(QStringLiteral("BBrowse"), MsgBrowse, GBImage);
  BSave = NewButton(QStringLiteral("BSave"), QStringLiteral("&Save..."), GBImage);
  // Either caption fits the button.
  BBrowse->setMinimumWidth(std::max(BBrowse->sizeHint().width(),
                                    BBrowse->fontMetrics().horizontalAdvance(QString(MsgClear).remove('&')) + 24));
  auto* grid = new QGridLayout(GBImage);
  grid->addWidget(Image1, 0, 0, 3, 1);
  grid->addWidget(BBrowse, 0, 1);
  grid->addWidget(BSave, 1, 1);
  // The empty third row takes the spare height, which keeps the two buttons together at the top
  // beside the preview.
  grid->setRowStretch(2, 1);
  AddRow(GBImage);
  connect(BBrowse, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BBrowseClick(); }));
  connect(BSave, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BSaveClick(); }));
}

TChartImageTool* TChartImageToolEditor::ImageTool() const { return qobject_cast<TChartImageTool*>(Tool()); }

void TChartImageToolEditor::FormShow(TObject* Sender) {
  TSeriesToolEditor::FormShow(Sender);
  RefreshImage();
}

// The preview is made again after the base class has handled the new size.
void TChartImageToolEditor::resizeEvent(QResizeEvent* Event) {
  TSeriesToolEditor::resizeEvent(Event);
  RefreshImage();
}

// Copes with a missing tool: the page then offers browsing, disables saving and passes a null
// picture to the preview.
void TChartImageToolEditor::RefreshImage() {
  TChartImageTool* t = ImageTool();
  const bool has = t && t->Picture()->Graphic();
  // The button's tag says what it does: 1 clears, 0 browses.
  BBrowse->setProperty("Tag", has ? 1 : 0);
  BBrowse->setText(has ? MsgClear : MsgBrowse);
  BSave->setEnabled(has);
  ShowPicturePreview(Image1, t ? t->Picture() : nullptr);
}

void TChartImageToolEditor::BBrowseClick() {
  TChartImageTool* t = ImageTool();
  if (!t) return;
  if (BBrowse->property("Tag").toInt() == 1)
    t->Picture()->SetGraphic(nullptr);
  else
    BrowseOrClearPicture(Self(), t->Picture());
  // The chart is repainted first, then the button switches between its two roles.
  t->Repaint();
  RefreshImage();
}

void TChartImageToolEditor::BSaveClick() {
  TChartImageTool* t = ImageTool();
  TGraphic* g = t ? t->Picture()->Graphic() : nullptr;
  if (!g) return;
  QFileDialog dialog(this, QStringLiteral("Save"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The file filter follows the class of the graphic, so the dialog offers types that suit what is
  // stored. An empty filter leaves the dialog's default.
  const QString filter = PictureDialogFilter(GraphicFilterOf(QString::fromLatin1(g->metaObject()->className())));
  if (!filter.isEmpty()) dialog.setNameFilter(filter);
  if (ExecuteModal(&dialog) != QDialog::Accepted) return;
  // value(0) gives an empty string for an empty list, where indexing would be out of range.
  const QString name = dialog.selectedFiles().value(0);
  if (name.isEmpty()) return;
  // A failed write is reported to the user here and the page stays open.
  try {
    g->SaveToFile(name);
  } catch (const std::exception& E) {
    Application()->ShowException(E);
  }
}

void InitializeJovImageToolEdit() { RegisterClass(&TChartImageToolEditor::staticMetaObject); }
