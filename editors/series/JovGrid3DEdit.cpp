// The palette and grid page, and the colour grid's page built on it.
#include "JovGrid3DEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "JovBrushDlg.h"
#include "JovEdiSeri.h"
#include "JovQenCo.h"
#include "JovSeriesEditHelp.h"
#include "SysUtils.h"

namespace {

// The up-down's value within its range.
void ShowValue(QSpinBox* UpDown, double Value) {
  // Clamps before rounding, so the conversion to int stays in range. In a range of 1 to 1000, 0 is
  // shown as 1 and 5000 as 1000; the series itself keeps its own value.
  UpDown->setValue(int(std::lround(std::clamp(Value, double(UpDown->minimum()), double(UpDown->maximum())))));
}

}  // namespace

// Builds the size and depth controls on the left and the three colour tabs on the right, then
// connects them. The outer layout is kept in FGrid so that a derived page can add its own controls
// to it.
TGrid3DSeriesEditor::TGrid3DSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("Grid3DSeriesEditor"));
  SetCaption(MsgGalleryGrid3D);
  GroupBox2 = new QGroupBox(QStringLiteral("Grid size:"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  UDXGrid = new TJovUpDown(GroupBox2, QStringLiteral("UDXGrid"), QStringLiteral("SEXGrid"), 1, 1000);
  SEXGrid = UDXGrid->Edit();
  LXGrid = NewBuddyLabel(QStringLiteral("LXGrid"), QStringLiteral("&X:"), UDXGrid, GroupBox2);
  UDZGrid = new TJovUpDown(GroupBox2, QStringLiteral("UDZGrid"), QStringLiteral("SEZGrid"), 1, 1000);
  SEZGrid = UDZGrid->Edit();
  LZGrid = NewBuddyLabel(QStringLiteral("LZGrid"), QStringLiteral("&Z:"), UDZGrid, GroupBox2);
  CBIrreg = NewCheckBox(QStringLiteral("CBIrreg"), QStringLiteral("&Irregular"), GroupBox2);
  auto* gridBox = new QGridLayout(GroupBox2);
  gridBox->addWidget(LXGrid, 0, 0);
  gridBox->addWidget(UDXGrid, 0, 1);
  gridBox->addWidget(LZGrid, 1, 0);
  gridBox->addWidget(UDZGrid, 1, 1);
  gridBox->addWidget(CBIrreg, 2, 0, 1, 2);
  UDDepth = new TJovUpDown(this, QStringLiteral("UDDepth"), QStringLiteral("EDepth"), 1, 1000);
  EDepth = UDDepth->Edit();
  LDepth = NewBuddyLabel(QStringLiteral("LDepth"), QStringLiteral("&Depth:"), UDDepth, this);

  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabSingle = AddTabSheet(PageControl1, QStringLiteral("TabSingle"), QStringLiteral("Single"));
  TabRange = AddTabSheet(PageControl1, QStringLiteral("TabRange"), QStringLiteral("Range"));
  TabPalette = AddTabSheet(PageControl1, QStringLiteral("TabPalette"), QStringLiteral("Palette"));

  BColor = NewColorButton(QStringLiteral("BColor"), QStringLiteral("C&olor..."), TabSingle);
  BRemove = NewButton(QStringLiteral("BRemove"), QStringLiteral("&Remove custom colors"), TabSingle);
  auto* single = new QGridLayout(TabSingle);
  single->addWidget(BColor, 0, 0, Qt::AlignLeft);
  single->addWidget(BRemove, 1, 0, Qt::AlignLeft);
  single->setColumnStretch(1, 1);
  single->setRowStretch(2, 1);

  BFromColor = NewColorButton(QStringLiteral("BFromColor"), QStringLiteral("&Start..."), TabRange);
  BMidColor = NewColorButton(QStringLiteral("BMidColor"), QStringLiteral("&Middle..."), TabRange);
  BToColor = NewColorButton(QStringLiteral("BToColor"), QStringLiteral("&End..."), TabRange);
  CheckBox1 = NewCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&No middle"), TabRange);
  Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("S&wap"), TabRange);
  auto* range = new QGridLayout(TabRange);
  range->addWidget(BFromColor, 0, 0);
  range->addWidget(Button1, 0, 1, Qt::AlignLeft);
  range->addWidget(BMidColor, 1, 0);
  range->addWidget(CheckBox1, 1, 1);
  range->addWidget(BToColor, 2, 0);
  range->setColumnStretch(2, 1);
  range->setRowStretch(3, 1);

  UDPalette = new TJovUpDown(TabPalette, QStringLiteral("UDPalette"), QStringLiteral("SEPalette"), 1, 1000);
  SEPalette = UDPalette->Edit();
  LPalette = NewBuddyLabel(QStringLiteral("LPalette"), QStringLiteral("S&teps:"), UDPalette, TabPalette);
  CBPalStyle = NewComboFlat(QStringLiteral("CBPalStyle"),
                            {QStringLiteral("Pale"), QStringLiteral("Strong"), QStringLiteral("Gray scale")}, TabPalette);
  LPalStyle = NewBuddyLabel(QStringLiteral("LPalStyle"), QStringLiteral("St&yle:"), CBPalStyle, TabPalette);
  CBUseMin = NewCheckBox(QStringLiteral("CBUseMin"), QStringLiteral("&Use palette minimum"), TabPalette);
  EPaletteMin = new QLineEdit(TabPalette);
  EPaletteMin->setObjectName(QStringLiteral("EPaletteMin"));
  LPaletteMin = NewBuddyLabel(QStringLiteral("LPaletteMin"), QStringLiteral("&Minimum:"), EPaletteMin, TabPalette);
  EPaletteStep = new QLineEdit(TabPalette);
  EPaletteStep->setObjectName(QStringLiteral("EPaletteStep"));
  LPaletteStep = NewBuddyLabel(QStringLiteral("LPaletteStep"), QStringLiteral("&Step:"), EPaletteStep, TabPalette);
  UDLegendEvery = new TJovUpDown(TabPalette, QStringLiteral("UDLegendEvery"), QStringLiteral("Edit1"), 1, 1000);
  Edit1 = UDLegendEvery->Edit();
  LLegendEvery =
      NewBuddyLabel(QStringLiteral("LLegendEvery"), QStringLiteral("&Legend every:"), UDLegendEvery, TabPalette);
  // Limits both number edits to the width of twelve digits, so they don't stretch with their
  // column.
  for (QLineEdit* e : {EPaletteMin, EPaletteStep}) e->setMaximumWidth(e->fontMetrics().horizontalAdvance('0') * 12);
  auto* palette = new QGridLayout(TabPalette);
  palette->addWidget(LPalette, 0, 0);
  palette->addWidget(UDPalette, 0, 1);
  palette->addWidget(LPalStyle, 0, 2);
  palette->addWidget(CBPalStyle, 0, 3);
  palette->addWidget(CBUseMin, 1, 0, 1, 2);
  palette->addWidget(LLegendEvery, 1, 2);
  palette->addWidget(UDLegendEvery, 1, 3);
  palette->addWidget(LPaletteMin, 2, 0);
  palette->addWidget(EPaletteMin, 2, 1);
  palette->addWidget(LPaletteStep, 2, 2);
  palette->addWidget(EPaletteStep, 2, 3);
  palette->setColumnStretch(4, 1);
  palette->setRowStretch(3, 1);

  FGrid = new QGridLayout(this);
  auto* depth = new QHBoxLayout;
  depth->addWidget(LDepth);
  depth->addWidget(UDDepth);
  depth->addStretch(1);
  FGrid->addWidget(GroupBox2, 0, 0);
  FGrid->addLayout(depth, 1, 0);
  // The tabs span rows 0 to 4, though this page fills only rows 0 and 1 on the left.
  // TColorGridEditor puts its controls in rows 2 to 4, beside the tabs, and row 5 takes the spare
  // height.
  FGrid->addWidget(PageControl1, 0, 1, 5, 1);
  FGrid->setColumnStretch(1, 1);
  FGrid->setRowStretch(5, 1);

  auto guarded = [this](auto F) { return GuardedSlot(this, std::move(F)); };
  // Both size boxes call the same method, which reads the two values together because a grid is
  // created from the pair.
  connect(UDXGrid, &QSpinBox::valueChanged, this, guarded([this] { GridSizeChange(); }));
  connect(UDZGrid, &QSpinBox::valueChanged, this, guarded([this] { GridSizeChange(); }));
  BindUpDown(UDPalette, FSeries, &TCustom3DPaletteSeries::SetPaletteSteps);
  BindUpDown(UDDepth, FSeries, &TCustom3DPaletteSeries::SetTimesZOrder);
  BindUpDown(UDLegendEvery, FSeries, &TCustom3DPaletteSeries::SetLegendEvery);
  connect(CBIrreg, &QCheckBox::toggled, this, guarded([this] {
            if (FShowing && GridSeries()) GridSeries()->SetIrregularGrid(CBIrreg->isChecked());
          }));
  connect(CBPalStyle, &QComboBox::currentIndexChanged, this, guarded([this] {
            const int i = CBPalStyle->currentIndex();
            // The index is cast straight to the style, so the combo's items must keep the order of
            // the enumeration. The range test also rejects -1, the index of a combo with no
            // selection.
            if (FShowing && FSeries && i >= psPale && i <= psGrayScale) FSeries->SetPaletteStyle(TJovPaletteStyle(i));
          }));
  connect(PageControl1, &QTabWidget::currentChanged, this, guarded([this] { TabChange(); }));
  connect(CBUseMin, &QCheckBox::toggled, this, guarded([this] {
            // Stands before the FShowing test, so the edit also follows the check box while
            // FormShow is filling the page.
            EPaletteMin->setEnabled(CBUseMin->isChecked());
            if (FShowing && FSeries) FSeries->SetUsePaletteMin(CBUseMin->isChecked());
          }));
  // The getters and setters below use FSeries without a test of their own, so they may run only
  // while this condition holds.
  auto active = [this] { return FShowing && FSeries; };
  ConnectFloatEdit(
      EPaletteMin, this, active, [this] { return FSeries->PaletteMin(); },
      [this](double V) { FSeries->SetPaletteMin(V); });
  ConnectFloatEdit(
      EPaletteStep, this, active, [this] { return FSeries->PaletteStep(); },
      [this](double V) { FSeries->SetPaletteStep(V); });
  connect(Button1, &QPushButton::clicked, this, guarded([this] {
            if (!FSeries) return;
            // The start colour is kept aside because the next line overwrites it. Red to blue
            // becomes blue to red, and the middle colour stays as it is. The two buttons are then
            // repainted to show the new colours.
            const TColor start = FSeries->StartColor();
            FSeries->SetStartColor(FSeries->EndColor());
            FSeries->SetEndColor(start);
            BFromColor->update();
            BToColor->update();
          }));
  connect(CheckBox1, &QCheckBox::toggled, this, guarded([this] {
            // Only ticking the box has an effect. It is then disabled, and the way back is to pick
            // a middle colour with BMidColor, after which MiddleColorRule clears and enables it
            // again.
            if (!FShowing || !FSeries || !CheckBox1->isChecked()) return;
            FSeries->SetMidColor(clNone);
            BMidColor->update();
            CheckBox1->setEnabled(false);
          }));
  // The button has run its colour dialog.
  connect(BMidColor, &QPushButton::clicked, this, guarded([this] { MiddleColorRule(); }));
  connect(BRemove, &QPushButton::clicked, this, guarded([this] {
            if (!FSeries) return;
            // Points that already have the default colour are skipped, so SetValueColor is called
            // only where there is something to remove.
            for (int i = 0; i < FSeries->Count(); ++i)
              if (FSeries->StoredColor(i) != clDefault) FSeries->SetValueColor(i, clDefault);
            BRemove->setEnabled(false);
          }));
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

// Leaves the chart here as well, for a form whose FormDestroy has not run. After FormDestroy the
// call finds FChart null and does nothing.
TGrid3DSeriesEditor::~TGrid3DSeriesEditor() { LeaveChart(); }

// Clearing FChart makes a second call harmless and lets FormShow register with a chart afresh.
void TGrid3DSeriesEditor::LeaveChart() {
  if (FChart) FChart->UnregisterListener(this);
  FChart = nullptr;
}

// The flag is set before the chart is left, so ProcessEvent ignores an event that arrives during
// the teardown.
void TGrid3DSeriesEditor::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  FDestroying = true;
  LeaveChart();
}

// Repaints the colour button when a series' colour is changed elsewhere. Other events fail the
// cast or the test of the kind. The event's series isn't compared, so a change to another series
// of the chart costs one needless repaint.
void TGrid3DSeriesEditor::ProcessEvent(TJovEvent* Event) {
  if (FDestroying || Destroying()) return;
  auto* e = dynamic_cast<TJovSeriesEvent*>(Event);
  if (e && e->Event == sekColor) BColor->update();
}

// Creates the grid anew only if a size really differs: with a grid of 10 by 10, setting X to 12
// calls CreateValues(12, 10). FShowing must be false while FormShow fills the two boxes, or the
// first one would create a grid from the new X and the previous Z.
void TGrid3DSeriesEditor::GridSizeChange() {
  TCustom3DGridSeries* grid = GridSeries();
  if (!FShowing || !grid) return;
  if (UDXGrid->value() != grid->NumXValues() || UDZGrid->value() != grid->NumZValues())
    grid->CreateValues(UDXGrid->value(), UDZGrid->value());
}

// The chosen tab is itself the setting: it decides between one colour, a colour range and a
// palette. Range and Palette each switch the other off, and Single switches off both, along with
// the separate colours of the points.
void TGrid3DSeriesEditor::TabChange() {
  if (!FShowing || !FSeries) return;
  QWidget* tab = PageControl1->currentWidget();
  if (tab == TabSingle) {
    FSeries->SetColorEachPoint(false);
    FSeries->SetUseColorRange(false);
    FSeries->SetUsePalette(false);
  } else if (tab == TabRange) {
    FSeries->SetUseColorRange(true);
    FSeries->SetUsePalette(false);
  } else if (tab == TabPalette) {
    FSeries->SetUseColorRange(false);
    FSeries->SetUsePalette(true);
  }
}

// Keeps the "No middle" box in step with the series: ticked and disabled while the middle colour
// is clNone, otherwise clear and enabled. Signals are blocked so that showing the state isn't
// taken for a request by the user to remove the colour.
void TGrid3DSeriesEditor::MiddleColorRule() {
  if (!FSeries) return;
  const bool none = FSeries->MidColor() == clNone;
  const QSignalBlocker block(CheckBox1);
  CheckBox1->setChecked(none);
  CheckBox1->setEnabled(!none);
}

// Fills the page from the series in the form's tag, and stops early if the tag holds no palette
// series. Grid controls depend on a narrower type than the rest, so they are handled separately.
void TGrid3DSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TCustom3DPaletteSeries*>(FormTag(this));
  TCustom3DPaletteSeries* s = FSeries.data();
  if (!s) return;
  if (TCustom3DGridSeries* grid = GridSeries()) {
    UDXGrid->setValue(grid->NumXValues());
    UDZGrid->setValue(grid->NumZValues());
    CBIrreg->setChecked(grid->IrregularGrid());
    CBIrreg->setVisible(true);
    // A grid series that can't create values still shows its size, but the size can't be edited. A
    // palette series without a grid also has the irregular box hidden.
    SetControlsEnabled(grid->CanCreateValues(), QList<QWidget*>{LXGrid, UDXGrid, LZGrid, UDZGrid});
  } else {
    SetControlsEnabled(false, QList<QWidget*>{LXGrid, UDXGrid, LZGrid, UDZGrid});
    CBIrreg->setVisible(false);
  }
  ShowValue(UDDepth, s->TimesZOrder());
  ShowValue(UDPalette, s->PaletteSteps());
  CBPalStyle->setCurrentIndex(int(s->PaletteStyle()));
  // A colour range takes precedence over a palette if both are set, and Single is what remains
  // when neither is. TabChange writes the reverse of this mapping.
  PageControl1->setCurrentWidget(s->UseColorRange() ? TabRange : s->UsePalette() ? TabPalette : TabSingle);
  CBUseMin->setChecked(s->UsePaletteMin());
  EPaletteMin->setText(FloatToStr(s->PaletteMin()));
  // Set directly, because toggled isn't raised when the box already has the wanted state. On a new
  // page with the option off, the edit would otherwise stay enabled.
  EPaletteMin->setEnabled(s->UsePaletteMin());
  EPaletteStep->setText(FloatToStr(s->PaletteStep()));
  ShowValue(UDLegendEvery, s->LegendEvery());
  MiddleColorRule();
  BRemove->setEnabled(SeriesHasPointColors(s));
  BColor->LinkProperty(s, QStringLiteral("SeriesColor"));
  BFromColor->LinkProperty(s, QStringLiteral("StartColor"));
  BMidColor->LinkProperty(s, QStringLiteral("MidColor"));
  BToColor->LinkProperty(s, QStringLiteral("EndColor"));
  // Registers only when the chart has changed, so showing the page again for the same chart
  // doesn't add the listener twice. The former chart is left first, and a series without a chart
  // leaves the page listening to none.
  if (FChart != s->ParentChart()) {
    LeaveChart();
    FChart = s->ParentChart();
    if (FChart) FChart->Listeners()->AddListener(this);
  }
}

// ---- TColorGridEditor ----

TColorGridEditor::TColorGridEditor(TComponent* AOwner) : TGrid3DSeriesEditor(AOwner) {
  // Replaces the object name set by the base constructor, which has already built the common
  // controls and FGrid.
  setObjectName(QStringLiteral("ColorGridEditor"));
  BGrid = NewPenButton(QStringLiteral("BGrid"), QStringLiteral("&Grid..."), this);
  CBCentered = NewCheckBox(QStringLiteral("CBCentered"), QStringLiteral("&Centered"), this);
  BLoad = NewButton(QStringLiteral("BLoad"), QStringLiteral("&Load..."), this);
  FGrid->addWidget(BGrid, 2, 0, Qt::AlignLeft);
  FGrid->addWidget(CBCentered, 3, 0);
  FGrid->addWidget(BLoad, 4, 0, Qt::AlignLeft);
  connect(CBCentered, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            // The base page holds a more general series type, so the colour grid is recovered by a
            // cast at each use, and a failed cast makes the handler do nothing.
            if (auto* s = qobject_cast<TColorGridSeries*>(Series()); s && FShowing)
              s->SetCenteredPoints(CBCentered->isChecked());
          }));
  connect(BLoad, &QPushButton::clicked, this, GuardedSlot(this, [this] { LoadClick(); }));
}

// Asks for a picture file and turns the picture into the grid's points. An empty name ends the
// method with the series untouched.
void TColorGridEditor::LoadClick() {
  if (!qobject_cast<TColorGridSeries*>(Series())) return;
  QString name;
  AskPictureFileName(Self(), name);
  if (name.isEmpty()) return;
  // A damaged file, or a picture of more points than a grid can hold, is refused
  // before the series loses its points.
  TPicture picture;
  LoadPictureFile(&picture, name, MaxPictureSide, MaxPicturePixels);
  // Fetched again rather than kept from the first test, because the series may have gone while the
  // file dialog was open.
  auto* s = qobject_cast<TColorGridSeries*>(Series());
  if (!s) return;
  s->SetBitmap(picture.Bitmap());
  {
    // The box is refreshed from the series after the bitmap is set; blocking its signal keeps that
    // from being written back as a user's change.
    const QSignalBlocker block(CBCentered);
    CBCentered->setChecked(s->CenteredPoints());
  }
  // New points may bring colours of their own, so the remove button has to be judged again.
  BRemove->setEnabled(SeriesHasPointColors(s));
}

// The base must run first, since it sets the series that Series() returns here. The depth controls
// it has filled are then hidden for this page.
void TColorGridEditor::FormShow(TObject* Sender) {
  TGrid3DSeriesEditor::FormShow(Sender);
  ShowControls(false, {LDepth, UDDepth});
  auto* s = qobject_cast<TColorGridSeries*>(Series());
  if (!s) return;
  BGrid->LinkPen(s->Pen());
  CBCentered->setChecked(s->CenteredPoints());
}

// Adds the palette page as tab 1 beside Parent, for editors of other palette series. Returns null
// when Parent is null or its owner form isn't a series page, so callers must test the result.
TGrid3DSeriesEditor* AddGrid3DEditorTab(TForm* Parent, TCustom3DPaletteSeries* Series) {
  auto* page = Parent ? qobject_cast<TFormJovSeries*>(Parent->OwnerForm()) : nullptr;
  if (!page) return nullptr;
  return qobject_cast<TGrid3DSeriesEditor*>(
      page->InsertSeriesEditorTab(Parent, &TGrid3DSeriesEditor::staticMetaObject, 1, MsgGalleryGrid3D, Series));
}

// Both classes are registered together, and FinalizeJovGrid3DEdit must name the same two.
void InitializeJovGrid3DEdit() {
  RegisterClasses({&TGrid3DSeriesEditor::staticMetaObject, &TColorGridEditor::staticMetaObject});
}

void FinalizeJovGrid3DEdit() {
  UnRegisterClasses({&TGrid3DSeriesEditor::staticMetaObject, &TColorGridEditor::staticMetaObject});
}
