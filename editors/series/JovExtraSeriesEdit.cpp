// The format pages of the additional series.
#include "JovExtraSeriesEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "Donut.h"
#include "Funnel.h"
#include "ImageBar.h"
#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiSeri.h"
#include "JovQenCo.h"
#include "MyPoint.h"
#include "Pyramid.h"

// ---- TDonutSeriesEditor ----

TDonutSeriesEditor::TDonutSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("DonutSeriesEditor"));
  UDHole = new TJovUpDown(this, QStringLiteral("UDHole"), QStringLiteral("EHole"), 0, 100);
  UDHole->setSingleStep(5);
  // With wrapping on, a step up from 100 goes on at 0 and a step down from 0 goes on at 100.
  UDHole->setWrapping(true);
  LHole = NewBuddyLabel(QStringLiteral("LHole"), QStringLiteral("&Hole %: "), UDHole, this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LHole, 0, 0);
  grid->addWidget(UDHole, 0, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(1, 1);
  // FSeries gets its value in FormShow, so this binding is set up before there is a series to
  // edit.
  BindUpDown(UDHole, FSeries, &TDonutSeries::SetDonutPercent);
}

// Takes the series from the form's tag and stops when the tag holds no donut series, leaving the
// controls as they were. The pie settings come from a second editor form placed in its own tab, so
// this form only handles the hole.
void TDonutSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TDonutSeries*>(FormTag(this));
  if (!FSeries) return;
  // The pie tab is inserted once: FPieTab is set by the first show, and later shows skip the
  // insertion, which would otherwise add a duplicate tab each time. Without a series page the form
  // still works, just without that tab. Index 1 puts it right after the first tab.
  TFormJovSeries* page = SeriesPage();
  if (page && !FPieTab)
    FPieTab = page->InsertSeriesEditorTab(this, &TPieSeriesEditor::staticMetaObject, 1, MsgGalleryDonut, FSeries);
  UDHole->setValue(FSeries->DonutPercent());
}

// ---- TImageBarSeriesEditor ----

TImageBarSeriesEditor::TImageBarSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("ImageBarSeriesEditor"));
  GBImage = new QGroupBox(QStringLiteral("Image:"), this);
  GBImage->setObjectName(QStringLiteral("GBImage"));
  Image1 = NewPicturePreview(GBImage);
  BBrowse = NewButton(QStringLiteral("BBrowse"), MsgBrowse, GBImage);
  // Either caption fits the button.
  BBrowse->setMinimumWidth(std::max(BBrowse->sizeHint().width(),
                                    BBrowse->fontMetrics().horizontalAdvance(QString(MsgClear).remove('&')) + 24));
  CBTiled = NewCheckBox(QStringLiteral("CBTiled"), QStringLiteral("&Tiled"), GBImage);
  auto* box = new QGridLayout(GBImage);
  box->addWidget(Image1, 0, 0, 3, 1);
  box->addWidget(BBrowse, 0, 1);
  box->addWidget(CBTiled, 1, 1);
  auto* grid = new QGridLayout(this);
  grid->addWidget(GBImage, 0, 0);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);
  BindCheck(CBTiled, FSeries, &TImageBarSeries::SetImageTiled);
  // One button serves both actions: it loads a picture when the series has none and clears the one
  // it has, matching the caption that ShowPicture sets.
  connect(BBrowse, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FSeries) return;
            BrowseOrClearPicture(Self(), FSeries->Image());
            // FSeries is tested again because the call above may let other events run, and the
            // series can be gone when it returns.
            if (FSeries) {
              FSeries->Repaint();
              ShowPicture();
            }
          }));
}

// Brings the preview, the button caption and the Tiled box in line with the series' current
// picture. It runs on each show and after each browse or clear. With no series or no graphic, the
// caption offers Browse and Tiled is disabled, as there is nothing to tile.
void TImageBarSeriesEditor::ShowPicture() {
  TGraphic* g = FSeries ? FSeries->Image()->Graphic() : nullptr;
  ShowPicturePreview(Image1, FSeries ? FSeries->Image() : nullptr);
  BBrowse->setText(g ? MsgClear : MsgBrowse);
  CBTiled->setEnabled(g != nullptr);
}

void TImageBarSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TImageBarSeries*>(FormTag(this));
  if (!FSeries) return;
  TFormJovSeries* page = SeriesPage();
  // The bar tab is added on the first show only. Its bar style label and combo are hidden right
  // after creation, so the rest of the bar settings remain available for an image bar.
  if (page && !FBarTab) {
    FBarTab = page->InsertSeriesEditorTab(this, &TBarSeriesEditor::staticMetaObject, 1, MsgGalleryBar, FSeries);
    if (TBarSeriesEditor* bar = BarEditor()) ShowControls(false, {bar->LStyle, bar->CBBarStyle});
  }
  {
    // Blocking the signals keeps this fill from reaching the series through the check box binding.
    // The block ends with the scope, before ShowPicture runs.
    const QSignalBlocker block(CBTiled);
    CBTiled->setChecked(FSeries->ImageTiled());
  }
  ShowPicture();
}

// ---- TBarJoinEditor ----

TBarJoinEditor::TBarJoinEditor(TComponent* AOwner) : TBarSeriesEditor(AOwner) {
  setObjectName(QStringLiteral("BarJoinEditor"));
  BJoinPen = NewPenButton(QStringLiteral("BJoinPen"), QStringLiteral("&Join..."), this);
  // The button joins the grid built by the base class constructor, at row 4, column 3, so a change
  // to that grid's rows or columns must leave this cell free.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->addWidget(BJoinPen, 4, 3);
}

// The base class fills the bar controls first, then the join pen is linked. The tag is cast again
// here because the pen belongs to TBarJoinSeries; for another series the button stays unlinked.
void TBarJoinEditor::FormShow(TObject* Sender) {
  TBarSeriesEditor::FormShow(Sender);
  if (auto* s = qobject_cast<TBarJoinSeries*>(FormTag(this))) BJoinPen->LinkPen(s->JoinPen());
}

// ---- TLinePointEditor ----

TLinePointEditor::TLinePointEditor(TComponent* AOwner) : TSeriesPointerEditor(AOwner) {
  setObjectName(QStringLiteral("LinePointEditor"));
  BLinesPen = NewPenButton(QStringLiteral("BLinesPen"), QStringLiteral("&Lines..."), this);
  // Index 2 places the button after the first two items of the base class's box layout, so the
  // position depends on the order in which that layout is filled.
  if (auto* main = qobject_cast<QBoxLayout*>(layout())) main->insertWidget(2, BLinesPen, 0, Qt::AlignLeft);
  // Assigning OnShow replaces any handler set before it, so the base FormShow is called by its
  // qualified name to fill the pointer controls before the lines pen is linked.
  OnShow = [this](TObject* Sender) {
    TSeriesPointerEditor::FormShow(Sender);
    if (auto* s = qobject_cast<TMyPointSeries*>(FormTag(this))) BLinesPen->LinkPen(s->LinesPen());
  };
}

// ---- TPyramidSeriesEditor ----

TPyramidSeriesEditor::TPyramidSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("PyramidSeriesEditor"));
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Border..."), this);
  UDSize = new TJovUpDown(this, QStringLiteral("UDSize"), QStringLiteral("ESize"), 0, 100);
  UDSize->setSingleStep(5);
  LSize = NewBuddyLabel(QStringLiteral("LSize"), QStringLiteral("&Size %:"), UDSize, this);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color &Each"), this);
  BColor = NewColorButton(QStringLiteral("BColor"), QStringLiteral("&Color..."), this);
  BBrush = NewButton(QStringLiteral("BBrush"), QStringLiteral("&Pattern..."), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LSize, 0, 0);
  grid->addWidget(UDSize, 0, 1);
  grid->addWidget(CBColorEach, 1, 0, 1, 2);
  grid->addWidget(BPen, 0, 2);
  grid->addWidget(BColor, 1, 2);
  grid->addWidget(BBrush, 2, 2);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(3, 1);
  BindUpDown(UDSize, FSeries, &TPyramidSeries::SetSizePercent);
  // The single colour has no use while each point has its own, so the button follows the box on
  // every toggle, even one caused by filling the form. The series itself is written only while
  // FShowing is set.
  connect(CBColorEach, &QCheckBox::toggled, this, [this](bool On) {
    BColor->setEnabled(!On);
    if (FShowing && FSeries) FSeries->SetColorEachPoint(On);
  });
  connect(BBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->Brush());
          }));
}

// Links the buttons to the current series and loads its values on each show, so the same form can
// be shown again after the tag changes to another pyramid.
void TPyramidSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TPyramidSeries*>(FormTag(this));
  if (!FSeries) return;
  BPen->LinkPen(FSeries->Pen());
  UDSize->setValue(FSeries->SizePercent());
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  // Needed besides the toggled handler, because setChecked emits nothing when the state is
  // unchanged: a box already unchecked, given a series with ColorEachPoint false, would leave the
  // button as it was.
  BColor->setEnabled(!FSeries->ColorEachPoint());
  BColor->LinkProperty(FSeries, QStringLiteral("SeriesColor"));
}

// ---- TFunnelSeriesEditor ----

TFunnelSeriesEditor::TFunnelSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("FunnelSeriesEditor"));
  BLinesPen = NewPenButton(QStringLiteral("BLinesPen"), QStringLiteral("&Lines..."), this);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Border..."), this);
  BBrush = NewButton(QStringLiteral("BBrush"), QStringLiteral("&Pattern..."), this);
  BAboveColor = NewColorButton(QStringLiteral("BAboveColor"), QStringLiteral("&Above..."), this);
  BWithinColor = NewColorButton(QStringLiteral("BWithinColor"), QStringLiteral("&Within..."), this);
  BBelowColor = NewColorButton(QStringLiteral("BBelowColor"), QStringLiteral("B&elow..."), this);
  UDDifLimit = new TJovUpDown(this, QStringLiteral("UDDifLimit"), QStringLiteral("EDifLimit"), 1, 50);
  LDifLimit = NewBuddyLabel(QStringLiteral("LDifLimit"), QStringLiteral("&Dif. Limit:"), UDDifLimit, this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(BLinesPen, 0, 0);
  grid->addWidget(BPen, 1, 0);
  grid->addWidget(BBrush, 2, 0);
  grid->addWidget(BAboveColor, 0, 1);
  grid->addWidget(BWithinColor, 1, 1);
  grid->addWidget(BBelowColor, 2, 1);
  grid->addWidget(LDifLimit, 3, 0);
  grid->addWidget(UDDifLimit, 3, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(4, 1);
  BindUpDown(UDDifLimit, FSeries, &TFunnelSeries::SetDifferenceLimit);
  connect(BBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->Brush());
          }));
}

void TFunnelSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TFunnelSeries*>(FormTag(this));
  if (!FSeries) return;
  BLinesPen->LinkPen(FSeries->LinesPen());
  BPen->LinkPen(FSeries->Pen());
  // The three colours are bound by property name, so these strings must match the property names
  // of TFunnelSeries exactly; a misspelt one is not caught at compile time.
  BAboveColor->LinkProperty(FSeries, QStringLiteral("AboveColor"));
  BWithinColor->LinkProperty(FSeries, QStringLiteral("WithinColor"));
  BBelowColor->LinkProperty(FSeries, QStringLiteral("BelowColor"));
  // The limit is a floating point value but the box holds whole numbers from 1 to 50, so it is
  // clamped first and then rounded: 0.3 shows as 1, 12.5 as 13 and 80 as 50.
  UDDifLimit->setValue(int(std::lround(std::clamp(FSeries->DifferenceLimit(), 1.0, 50.0))));
}

// Makes the editors available to lookup by class name, so it has to run before the series page
// needs one of them. The pie and bar editors used as extra tabs are not listed, since those tabs
// pass their meta-objects directly.
void InitializeJovExtraSeriesEdit() {
  RegisterClasses({&TDonutSeriesEditor::staticMetaObject, &TImageBarSeriesEditor::staticMetaObject,
                   &TBarJoinEditor::staticMetaObject, &TLinePointEditor::staticMetaObject,
                   &TPyramidSeriesEditor::staticMetaObject, &TFunnelSeriesEditor::staticMetaObject});
}

// Must list the same classes as InitializeJovExtraSeriesEdit, so an editor added there belongs
// here too.
void FinalizeJovExtraSeriesEdit() {
  UnRegisterClasses({&TDonutSeriesEditor::staticMetaObject, &TImageBarSeriesEditor::staticMetaObject,
                     &TBarJoinEditor::staticMetaObject, &TLinePointEditor::staticMetaObject,
                     &TPyramidSeriesEditor::staticMetaObject, &TFunnelSeriesEditor::staticMetaObject});
}
