// The format pages of the surface family, the tower, vector, 3D point and triangle
// surface series.
#include "JovSurfaceEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiPoin.h"
#include "JovPoin3.h"
#include "JovSeriesEditHelp.h"
#include "JovTriSurface.h"
#include "SysUtils.h"

namespace {

// The "Grid 3D" tab, added once while the form sits in a series page.
void AddGrid3DTabOnce(TForm* Editor, QPointer<TGrid3DSeriesEditor>& Tab, TCustom3DPaletteSeries* Series) {
  // Tab is a QPointer, so it turns null by itself when the tab form is destroyed, and the next
  // show then adds a new one. While it is set, repeated shows leave the page's tabs alone instead
  // of adding a duplicate.
  if (!Tab) Tab = AddGrid3DEditorTab(Editor, Series);
}

// A brush button that runs the brush dialog on the brush Get answers.
void ConnectBrushButton(QPushButton* Button, TForm* Form, std::function<TChartBrush*()> Get) {
  // Get runs at the click, not here: the constructors connect their buttons before FormShow has
  // read a series. Form is the context object, so the connection ends with it and the captured
  // pointer is not used after its destruction.
  QObject::connect(Button, &QPushButton::clicked, Form, GuardedSlot(Form, [Form, Get] {
                     // Get answers nullptr while the page has no series, and the click then opens
                     // nothing.
                     if (TChartBrush* b = Get()) ShowBrushEditor(Form->Self(), b);
                   }));
}

}  // namespace

// ---- TSurfaceSeriesEditor ----

TSurfaceSeriesEditor::TSurfaceSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("SurfaceSeriesEditor"));
  // The order of the captions matters: Solid, WireFrame and DotFrame are the ids 0, 1 and 2 that
  // the click handler switches on and that FormShow passes to button().
  RadioGroup1 = NewRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("&Drawing Mode:"),
                              {QStringLiteral("Solid"), QStringLiteral("WireFrame"), QStringLiteral("DotFrame")}, this,
                              RadioGroup1Buttons);
  CBSmooth = NewCheckBox(QStringLiteral("CBSmooth"), QStringLiteral("&Smooth palette"), this);
  Button2 = NewPenButton(QStringLiteral("Button2"), QStringLiteral("&Pen..."), this);
  Button3 = NewButton(QStringLiteral("Button3"), QStringLiteral("&Brush..."), this);
  Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("S&ide Brush..."), this);
  BSideLines = NewPenButton(QStringLiteral("BSideLines"), QStringLiteral("Side &Lines..."), this);
  // This call also fills LTransp, so it has to come before the label is put in the row below.
  UDTransp = NewTransparencyUpDown(this, QStringLiteral("UDTransp"), QStringLiteral("Edit1"), LTransp);
  Edit1 = UDTransp->Edit();
  auto* transp = new QHBoxLayout;
  transp->addWidget(LTransp);
  transp->addWidget(UDTransp);
  transp->addStretch(1);
  // The grid is a member because TWaterFallEditor adds its own button to it. Row 4 of column 2
  // stays free for that, and the stretch goes to row 5 below it.
  FGrid = new QGridLayout(this);
  FGrid->addWidget(RadioGroup1, 0, 0, 1, 2);
  FGrid->addWidget(CBSmooth, 1, 0, 1, 2);
  FGrid->addLayout(transp, 2, 0, 1, 2);
  FGrid->addWidget(Button2, 0, 2);
  FGrid->addWidget(Button3, 1, 2);
  FGrid->addWidget(Button1, 2, 2);
  FGrid->addWidget(BSideLines, 3, 2);
  FGrid->setColumnStretch(3, 1);
  FGrid->setRowStretch(5, 1);
  // idClicked comes from a user's click and not from setChecked, so choosing the button in
  // FormShow does not come through here.
  connect(RadioGroup1Buttons, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            if (!FShowing || !FSeries) return;
            switch (RadioGroup1Buttons->checkedId()) {
              // Solid has no flag of its own: it is the state with both frames off, so both are
              // cleared. The other two cases switch on just their own flag.
              case 0:
                FSeries->SetDotFrame(false);
                FSeries->SetWireFrame(false);
                break;
              case 1:
                FSeries->SetWireFrame(true);
                break;
              case 2:
                FSeries->SetDotFrame(true);
                break;
              default:
                break;
            }
          }));
  // BindCheck and BindUpDown keep a reference to the FSeries member, not its present value. That
  // is why they can be called here while it is still null: the handlers look at whatever series
  // FormShow has stored by the time a control changes.
  BindCheck(CBSmooth, FSeries, &TSurfaceSeries::SetSmoothPalette);
  BindUpDown(UDTransp, FSeries, &TSurfaceSeries::SetTransparency);
  ConnectBrushButton(Button3, this, [this] { return FSeries ? FSeries->Brush() : nullptr; });
  ConnectBrushButton(Button1, this, [this] { return FSeries ? FSeries->SideBrush() : nullptr; });
}

// Reads the series from the Tag again at every show, then copies its settings into the controls.
// Setting a box or up-down emits the same signals as a user's change, so the handlers depend on
// FShowing being false during the fill to keep from writing back.
void TSurfaceSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TSurfaceSeries*>(FormTag(this));
  // A Tag that holds no surface series leaves FSeries null. The controls then keep what they
  // showed before, and the handlers, which test FSeries, write nothing.
  if (!FSeries) return;
  // Wire frame is asked first, so a series with both flags set shows as 1, WireFrame. With neither
  // set it is 0, Solid.
  const int mode = FSeries->WireFrame() ? 1 : FSeries->DotFrame() ? 2 : 0;
  RadioGroup1Buttons->button(mode)->setChecked(true);
  CBSmooth->setChecked(FSeries->SmoothPalette());
  Button2->LinkPen(FSeries->Pen());
  BSideLines->LinkPen(FSeries->SideLines());
  UDTransp->setValue(FSeries->Transparency());
  AddGrid3DTabOnce(this, FGrid3D, FSeries);
}

// ---- TWaterFallEditor ----

TWaterFallEditor::TWaterFallEditor(TComponent* AOwner) : TSurfaceSeriesEditor(AOwner) {
  // The base constructor has already run, so this replaces the object name it gave, and FGrid
  // exists for the button below.
  setObjectName(QStringLiteral("WaterFallEditor"));
  BLines = NewPenButton(QStringLiteral("BLines"), QStringLiteral("&Lines..."), this);
  FGrid->addWidget(BLines, 4, 2);
}

void TWaterFallEditor::FormShow(TObject* Sender) {
  // The base must go first, since it is what stores FSeries. It returns early without a series and
  // does not report that, hence the test on the next line.
  TSurfaceSeriesEditor::FormShow(Sender);
  if (FSeries) BLines->LinkPen(FSeries->WaterLines());
}

// ---- TTowerSeriesEditor ----

TTowerSeriesEditor::TTowerSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("TowerSeriesEditor"));
  // An item's position is cast to TTowerStyle when chosen, and the style is cast back to a
  // position in FormShow. The list must therefore keep the order of the enum, from tsCube to
  // tsPyramid.
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("Cube"), QStringLiteral("Rectangle"), QStringLiteral("Cover"),
                          QStringLiteral("Cylinder"), QStringLiteral("Arrow"), QStringLiteral("Cone"),
                          QStringLiteral("Pyramid")},
                         this);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("&Style:"), CBStyle, this);
  ButtonPen1 = NewPenButton(QStringLiteral("ButtonPen1"), QStringLiteral("&Border..."), this);
  Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("&Pattern..."), this);
  CBDark3D = NewCheckBox(QStringLiteral("CBDark3D"), QStringLiteral("&Dark 3D"), this);
  GBOrigin = new QGroupBox(QStringLiteral("Origin:"), this);
  GBOrigin->setObjectName(QStringLiteral("GBOrigin"));
  CBOrigin = NewCheckBox(QStringLiteral("CBOrigin"), QStringLiteral("&Use Origin"), GBOrigin);
  EOrigin = new QLineEdit(GBOrigin);
  EOrigin->setObjectName(QStringLiteral("EOrigin"));
  // Caps the box at the width of twelve zeros in its own font: with digits 7 pixels wide that is
  // 84 pixels.
  EOrigin->setMaximumWidth(EOrigin->fontMetrics().horizontalAdvance('0') * 12);
  auto* origin = new QGridLayout(GBOrigin);
  origin->addWidget(CBOrigin, 0, 0);
  origin->addWidget(EOrigin, 1, 0);
  GBPercent = new QGroupBox(QStringLiteral("&Percent:"), this);
  GBPercent->setObjectName(QStringLiteral("GBPercent"));
  UDDepth = new TJovUpDown(GBPercent, QStringLiteral("UDDepth"), QStringLiteral("Edit1"), 0, 100);
  // One press of an arrow moves five percent, from 40 to 45 for instance, and stops at the limits
  // of 0 and 100.
  UDDepth->setSingleStep(5);
  Edit1 = UDDepth->Edit();
  LDepth = NewBuddyLabel(QStringLiteral("LDepth"), QStringLiteral("&Depth:"), UDDepth, GBPercent);
  UDWidth = new TJovUpDown(GBPercent, QStringLiteral("UDWidth"), QStringLiteral("Edit2"), 0, 100);
  UDWidth->setSingleStep(5);
  Edit2 = UDWidth->Edit();
  LWidth = NewBuddyLabel(QStringLiteral("LWidth"), QStringLiteral("&Width:"), UDWidth, GBPercent);
  auto* percent = new QGridLayout(GBPercent);
  percent->addWidget(LDepth, 0, 0);
  percent->addWidget(UDDepth, 0, 1);
  percent->addWidget(LWidth, 1, 0);
  percent->addWidget(UDWidth, 1, 1);
  UDTransp = NewTransparencyUpDown(this, QStringLiteral("UDTransp"), QStringLiteral("Edit3"), LTransp);
  Edit3 = UDTransp->Edit();
  auto* grid = new QGridLayout(this);
  grid->addWidget(LStyle, 0, 0);
  grid->addWidget(CBStyle, 0, 1);
  grid->addWidget(CBDark3D, 1, 0, 1, 2);
  grid->addWidget(LTransp, 2, 0);
  grid->addWidget(UDTransp, 2, 1);
  grid->addWidget(ButtonPen1, 3, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(Button1, 4, 0, 1, 2, Qt::AlignLeft);
  // The two group boxes share column 2 beside the five rows on the left: the origin spans rows 0
  // and 1, the percentages rows 2 to 4.
  grid->addWidget(GBOrigin, 0, 2, 2, 1);
  grid->addWidget(GBPercent, 2, 2, 3, 1);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(5, 1);
  // The combo box answers -1 when nothing is selected, so the index is checked against the enum's
  // bounds before the cast. FormShow's setCurrentIndex raises this signal too, and FShowing keeps
  // it from writing.
  connect(CBStyle, &QComboBox::currentIndexChanged, this, GuardedSlot(this, [this] {
            const int i = CBStyle->currentIndex();
            if (FShowing && FSeries && i >= tsCube && i <= tsPyramid) FSeries->SetTowerStyle(TTowerStyle(i));
          }));
  BindCheck(CBDark3D, FSeries, &TTowerSeries::SetDark3D);
  BindCheck(CBOrigin, FSeries, &TTowerSeries::SetUseOrigin);
  BindUpDown(UDDepth, FSeries, &TTowerSeries::SetPercentDepth);
  BindUpDown(UDWidth, FSeries, &TTowerSeries::SetPercentWidth);
  BindUpDown(UDTransp, FSeries, &TTowerSeries::SetTransparency);
  // The first function tells whether the edit may act. The other two use FSeries without a test of
  // their own, so they may be called only after the first has answered true.
  ConnectFloatEdit(
      EOrigin, this, [this] { return FShowing && FSeries; }, [this] { return FSeries->Origin(); },
      [this](double V) { FSeries->SetOrigin(V); });
  ConnectBrushButton(Button1, this, [this] { return FSeries ? FSeries->Brush() : nullptr; });
}

// Fills the page from the tower series in the Tag. The early return also protects the calls below,
// which use FSeries unchecked, and leaves the "Grid 3D" tab unadded when there is no series.
void TTowerSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TTowerSeries*>(FormTag(this));
  if (!FSeries) return;
  CBStyle->setCurrentIndex(int(FSeries->TowerStyle()));
  ButtonPen1->LinkPen(FSeries->Pen());
  CBDark3D->setChecked(FSeries->Dark3D());
  CBOrigin->setChecked(FSeries->UseOrigin());
  EOrigin->setText(FloatToStr(FSeries->Origin()));
  UDDepth->setValue(FSeries->PercentDepth());
  UDWidth->setValue(FSeries->PercentWidth());
  UDTransp->setValue(FSeries->Transparency());
  AddGrid3DTabOnce(this, FGrid3D, FSeries);
}

// ---- TVectorSeriesEditor ----

TVectorSeriesEditor::TVectorSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("VectorSeriesEditor"));
  // The spin box holds values to 1 through 1000. A series with a width of 1500 shows 1000 here but
  // keeps its 1500 until the user changes the box, because filling does not write.
  UDWidth = new TJovUpDown(this, QStringLiteral("UDWidth"), QStringLiteral("Edit1"), 1, 1000);
  Edit1 = UDWidth->Edit();
  LWidth = NewBuddyLabel(QStringLiteral("LWidth"), QStringLiteral("Arrow &Width:"), UDWidth, this);
  UDHeight = new TJovUpDown(this, QStringLiteral("UDHeight"), QStringLiteral("Edit2"), 1, 1000);
  Edit2 = UDHeight->Edit();
  LHeight = NewBuddyLabel(QStringLiteral("LHeight"), QStringLiteral("Arrow &Height:"), UDHeight, this);
  BStart = NewPenButton(QStringLiteral("BStart"), QStringLiteral("&Start..."), this);
  BEnd = NewPenButton(QStringLiteral("BEnd"), QStringLiteral("&End..."), this);
  CBStart = NewCheckBox(QStringLiteral("CBStart"), QStringLiteral("Default color"), this);
  CBEnd = NewCheckBox(QStringLiteral("CBEnd"), QStringLiteral("Default color"), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LWidth, 0, 0);
  grid->addWidget(UDWidth, 0, 1);
  grid->addWidget(LHeight, 1, 0);
  grid->addWidget(UDHeight, 1, 1);
  grid->addWidget(BStart, 0, 2);
  grid->addWidget(CBStart, 0, 3);
  grid->addWidget(BEnd, 1, 2);
  grid->addWidget(CBEnd, 1, 3);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(2, 1);
  BindUpDown(UDWidth, FSeries, &TVector3DSeries::SetArrowWidth);
  BindUpDown(UDHeight, FSeries, &TVector3DSeries::SetArrowHeight);
  // Checked, the arrow takes each point's colour; unchecked, a black pen of its own.
  auto defaultColor = [this](QCheckBox* Box, TButtonPen* Button, auto Arrow) {
    // Box, Button and Arrow are copied into the slot, because the parameters of defaultColor are
    // gone when the box is toggled. Arrow is a pointer to the getter, so the pen is fetched from
    // the series shown at that moment.
    connect(Box, &QCheckBox::toggled, this, GuardedSlot(this, [this, Box, Button, Arrow] {
              if (!FShowing || !FSeries) return;
              (FSeries->*Arrow)()->SetColor(Box->isChecked() ? clDefault : clBlack);
              // The colour is set on the pen directly and not through the button, so the button
              // has to be told to repaint.
              Button->update();
            }));
  };
  defaultColor(CBStart, BStart, &TVector3DSeries::StartArrow);
  defaultColor(CBEnd, BEnd, &TVector3DSeries::EndArrow);
}

void TVectorSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TVector3DSeries*>(FormTag(this));
  if (!FSeries) return;
  UDWidth->setValue(FSeries->ArrowWidth());
  UDHeight->setValue(FSeries->ArrowHeight());
  BStart->LinkPen(FSeries->StartArrow());
  BEnd->LinkPen(FSeries->EndArrow());
  // The box is checked only for clDefault. A red arrow shows unchecked and stays red, since
  // filling writes nothing, but checking and unchecking the box afterwards leaves it black.
  CBStart->setChecked(FSeries->StartArrow()->Color() == clDefault);
  CBEnd->setChecked(FSeries->EndArrow()->Color() == clDefault);
  AddGrid3DTabOnce(this, FGrid3D, FSeries);
}

// ---- TPoint3DSeriesEditor ----

TPoint3DSeriesEditor::TPoint3DSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("Point3DSeriesEditor"));
  UDPointDepth = new TJovUpDown(this, QStringLiteral("UDPointDepth"), QStringLiteral("SEPointDepth"), 0, 1000);
  SEPointDepth = UDPointDepth->Edit();
  LPointDepth = NewBuddyLabel(QStringLiteral("LPointDepth"), QStringLiteral("Depth:"), UDPointDepth, this);
  Button1 = NewPenButton(QStringLiteral("Button1"), QStringLiteral("&Line..."), this);
  BColor = NewColorButton(QStringLiteral("BColor"), QStringLiteral("&Color..."), this);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color &Each"), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LPointDepth, 0, 0);
  grid->addWidget(UDPointDepth, 0, 1);
  grid->addWidget(CBColorEach, 1, 0, 1, 2);
  grid->addWidget(Button1, 0, 2);
  grid->addWidget(BColor, 1, 2);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(2, 1);
  BindUpDown(UDPointDepth, FSeries, &TPoint3DSeries::SetDepthSize);
  // The colour button is switched before the FShowing test, so it follows the box during the fill
  // as well. Only the write to the series waits for the page to be showing.
  connect(CBColorEach, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            BColor->setEnabled(!CBColorEach->isChecked());
            if (FShowing && FSeries) FSeries->SetColorEachPoint(CBColorEach->isChecked());
          }));
}

void TPoint3DSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TPoint3DSeries*>(FormTag(this));
  if (!FSeries) return;
  // DepthSize is a real number while the box takes integers. Clamping first keeps the rounded
  // value within the box's range: 12.5 becomes 13, and 2500.0 becomes 1000.
  UDPointDepth->setValue(int(std::lround(std::clamp(FSeries->DepthSize(), 0.0, 1000.0))));
  Button1->LinkPen(FSeries->LinePen());
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  // Set here as well as in the toggled handler, because setChecked emits no signal when the box
  // already has that state, and the button would then keep its old one.
  BColor->setEnabled(!FSeries->ColorEachPoint());
  BColor->LinkProperty(FSeries, QStringLiteral("SeriesColor"));
  // The pointer tab is created on the first show that finds none. Later shows keep it, so
  // reopening the page does not add another.
  if (!FPointer) FPointer = AddPointerEditorTab(this, FSeries, MsgGalleryPoint);
}

// ---- TTriSurfaceSeriesEditor ----

TTriSurfaceSeriesEditor::TTriSurfaceSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("TriSurfaceSeriesEditor"));
  Button2 = NewPenButton(QStringLiteral("Button2"), QStringLiteral("&Pen..."), this);
  Button1 = NewPenButton(QStringLiteral("Button1"), QStringLiteral("&Outline..."), this);
  Button3 = NewButton(QStringLiteral("Button3"), QStringLiteral("&Brush..."), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(Button2, 0, 0);
  grid->addWidget(Button1, 1, 0);
  grid->addWidget(Button3, 2, 0);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);
  // The pen and outline buttons need no connection here, as FormShow links them to their pens. The
  // brush button is a plain one and gets its dialog this way.
  ConnectBrushButton(Button3, this, [this] { return FSeries ? FSeries->Brush() : nullptr; });
}

// The cast is to TCustomTriSurfaceSeries, so series of classes derived from it are accepted too.
// Without such a series, neither pen is linked and no tab is added.
void TTriSurfaceSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TCustomTriSurfaceSeries*>(FormTag(this));
  if (!FSeries) return;
  Button2->LinkPen(FSeries->Pen());
  Button1->LinkPen(FSeries->Border());
  AddGrid3DTabOnce(this, FGrid3D, FSeries);
}

// Makes the six pages known to the class registry, so that a series page can find them by class
// name. It has to run before a series asks for its editor, and a new page class must be added to
// this list and to the one in FinalizeJovSurfaceEdit.
void InitializeJovSurfaceEdit() {
  RegisterClasses({&TSurfaceSeriesEditor::staticMetaObject, &TWaterFallEditor::staticMetaObject,
                   &TTowerSeriesEditor::staticMetaObject, &TVectorSeriesEditor::staticMetaObject,
                   &TPoint3DSeriesEditor::staticMetaObject, &TTriSurfaceSeriesEditor::staticMetaObject});
}

// Takes back the same six classes that InitializeJovSurfaceEdit registered; the two lists must
// stay equal, or a class would remain registered after the shutdown.
void FinalizeJovSurfaceEdit() {
  UnRegisterClasses({&TSurfaceSeriesEditor::staticMetaObject, &TWaterFallEditor::staticMetaObject,
                     &TTowerSeriesEditor::staticMetaObject, &TVectorSeriesEditor::staticMetaObject,
                     &TPoint3DSeriesEditor::staticMetaObject, &TTriSurfaceSeriesEditor::staticMetaObject});
}
