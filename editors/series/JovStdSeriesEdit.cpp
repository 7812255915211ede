// The format pages of the standard series.
#include "JovStdSeriesEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiGrad.h"
#include "JovEdiLege.h"
#include "JovEdiPoin.h"
#include "JovEdiSeri.h"
#include "JovProcs.h"
#include "JovSeriesEditHelp.h"
#include "JovShadowEditor.h"

namespace {

QGroupBox* NewGroup(const QString& Name, const QString& Caption, QWidget* Parent) {
  auto* box = new QGroupBox(Caption, Parent);
  box->setObjectName(Name);
  return box;
}

// A radio group whose buttons stand in a column (the long lists do not fit a row).
QGroupBox* NewRadioColumn(const QString& Name, const QString& Caption, const QStringList& Items, QWidget* Parent,
                          QButtonGroup*& Buttons) {
  QGroupBox* box = NewRadioGroup(Name, Caption, Items, Parent, Buttons);
  // A widget holds one layout at a time, so the group's first layout has to go before the column
  // can be installed. Deleting a layout leaves its widgets alone: the buttons stay children of the
  // box and enter the column in the order in which the button group lists them.
  delete box->layout();
  auto* column = new QVBoxLayout(box);
  for (QAbstractButton* b : Buttons->buttons()) column->addWidget(b);
  return box;
}

// Blocks the button's own signals while its state is set, so that filling a page does not run the
// toggled handlers. Those handlers also enable or grey other controls, and that part is skipped
// too, which is why the FormShow methods set the dependent controls themselves.
void CheckQuietly(QAbstractButton* Button, bool On) {
  const QSignalBlocker block(Button);
  Button->setChecked(On);
}

// Keeps valueChanged from firing, so showing a value does not write it back. A spin box limits
// what it is given to its range: 150 in a box of 0 to 100 shows as 100, while the series keeps 150
// until the user changes the box.
void SetQuietly(QSpinBox* UpDown, int Value) {
  const QSignalBlocker block(UpDown);
  UpDown->setValue(Value);
}

// An id without a button leaves the choice as it was. The blocker covers the button, but the
// button group is an object with signals of its own, so handlers on a group must still test
// FShowing to ignore what happens while the page is being filled.
void CheckRadio(QButtonGroup* Buttons, int Id) {
  if (QAbstractButton* b = Buttons->button(Id)) CheckQuietly(b, true);
}

// A radio button chosen by the user (the button that was switched on, not off).
template <class F>
void OnRadioChosen(QButtonGroup* Buttons, QObject* Context, F Handler) {
  // In an exclusive group one choice gives two signals: going from id 0 to id 2 reports 0 as off
  // and 2 as on. Dropping the first makes Handler run once, with the new id. Context ends the
  // connection when it is destroyed.
  QObject::connect(Buttons, &QButtonGroup::idToggled, Context, [Handler](int Id, bool On) {
    if (On) Handler(Id);
  });
}

}  // namespace

// Reads a finite real number from Text, ignoring blanks at both ends, so " 7 " is read as "7". On
// failure the user sees the error and the result is false. Value is written on success alone, so a
// caller may keep its old number there.
bool ParseRealOrRefuse(const QString& Text, double& Value) {
  const QString text = Text.trimmed();
  double v = 0;
  if (!TryStrToFiniteFloat(text, v)) {
    Application()->ShowException(NotAFloatError(text));
    return false;
  }
  Value = v;
  return true;
}

// ---- TSeriesFormatEditor ----

TSeriesFormatEditor::TSeriesFormatEditor(TComponent* AOwner) : TForm(AOwner) {
  OnCreate = [this](TObject*) { SetAlign(alClient); };
  // The common show sequence of the pages derived from this class. FShowing is false while
  // FormShow fills the controls, and handlers that test it then leave the series alone; it turns
  // true at the end, and from then on a change in a control reaches the series. The flag is
  // cleared first because a form can be shown again, with FShowing still true from the last time.
  OnShow = [this](TObject* Sender) {
    FShowing = false;
    FormShow(Sender);
    ApplyTranslationHook(this);
    FShowing = true;
  };
}

// Null when the page is owned by some other form. Pages that add tabs of their own test this first
// and do without the tabs if there is no series page.
TFormJovSeries* TSeriesFormatEditor::SeriesPage() const { return qobject_cast<TFormJovSeries*>(OwnerForm()); }

// ---- TCustomSeriesEditor ----

TCustomSeriesEditor::TCustomSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("CustomSeriesEditor"));
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color &Each"), this);
  BLineBorder = NewPenButton(QStringLiteral("BLineBorder"), QStringLiteral("&Border..."), this);
  // The index of an item is cast straight to TCustomSeriesStack and back, so the order of the
  // texts must follow the order of the enum. Inserting an item in the middle would shift the
  // meaning of those after it.
  CBStack = NewComboFlat(QStringLiteral("CBStack"),
                         {QStringLiteral("None"), QStringLiteral("Overlap"), QStringLiteral("Stack"),
                          QStringLiteral("Stack 100%")},
                         this);
  LStack = NewBuddyLabel(QStringLiteral("LStack"), QStringLiteral("S&tack:"), CBStack, this);
  CBClickable = NewCheckBox(QStringLiteral("CBClickable"), QStringLiteral("Clic&kable"), this);
  CBColorEachLine = NewCheckBox(QStringLiteral("CBColorEachLine"), QStringLiteral("Color Each line"), this);
  BLineColor = NewColorButton(QStringLiteral("BLineColor"), QStringLiteral("&Color..."), this);
  GBLineMode = NewGroup(QStringLiteral("GBLineMode"), QStringLiteral("Line Mode:"), this);
  CBStairs = NewCheckBox(QStringLiteral("CBStairs"), QStringLiteral("&Stairs"), GBLineMode);
  CBInvStairs = NewCheckBox(QStringLiteral("CBInvStairs"), QStringLiteral("&Inverted"), GBLineMode);
  auto* mode = new QVBoxLayout(GBLineMode);
  mode->addWidget(CBStairs);
  mode->addWidget(CBInvStairs);
  CBDark3D = NewCheckBox(QStringLiteral("CBDark3D"), QStringLiteral("&Dark 3D"), this);
  UDLineHeight = new TJovUpDown(this, QStringLiteral("UDLineHeight"), QStringLiteral("ELineHeight"), 0, 100);
  LHeight = NewBuddyLabel(QStringLiteral("LHeight"), QStringLiteral("&Height 3D:"), UDLineHeight, this);
  BOutLine = NewPenButton(QStringLiteral("BOutLine"), QStringLiteral("&Outline..."), this);
  BLinePattern = NewButton(QStringLiteral("BLinePattern"), QStringLiteral("&Pattern..."), this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(BLineBorder, 0, 0);
  grid->addWidget(BLineColor, 1, 0);
  grid->addWidget(BLinePattern, 2, 0);
  grid->addWidget(BOutLine, 3, 0);
  grid->addWidget(CBColorEach, 0, 1);
  grid->addWidget(CBColorEachLine, 1, 1);
  grid->addWidget(CBClickable, 2, 1);
  grid->addWidget(CBDark3D, 3, 1);
  auto* stack = new QHBoxLayout;
  stack->addWidget(LStack);
  stack->addWidget(CBStack);
  grid->addLayout(stack, 0, 2);
  auto* height = new QHBoxLayout;
  height->addWidget(LHeight);
  height->addWidget(UDLineHeight);
  grid->addLayout(height, 1, 2);
  grid->addWidget(GBLineMode, 2, 2, 2, 1, Qt::AlignTop);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(4, 1);

  BindCheck(CBColorEach, FSeries, &TCustomSeries::SetColorEachPoint);
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so FormShow
  // can set the combo without a blocker. FSeries is tested when the signal arrives: it is empty
  // during construction and turns null if the series is destroyed while the page is open.
  connect(CBStack, &QComboBox::activated, this, [this](int I) {
    if (FShowing && FSeries && I >= 0) FSeries->SetStacked(TCustomSeriesStack(I));
  });
  BindCheck(CBClickable, FSeries, &TCustomSeries::SetClickableLine);
  BindCheck(CBColorEachLine, FSeries, &TCustomSeries::SetColorEachLine);
  connect(CBStairs, &QCheckBox::toggled, this, [this](bool On) {
    // Enabling stands outside the guard because it concerns the page alone; the write to the
    // series on the next line needs both a filled page and a line series.
    CBInvStairs->setEnabled(On);
    if (FShowing && Line()) Line()->SetStairs(On);
  });
  connect(CBInvStairs, &QCheckBox::toggled, this, [this](bool On) {
    if (FShowing && Line()) Line()->SetInvertedStairs(On);
  });
  connect(CBDark3D, &QCheckBox::toggled, this, [this](bool On) {
    if (FShowing && Line()) Line()->SetDark3D(On);
  });
  connect(UDLineHeight, &QSpinBox::valueChanged, this, [this](int V) {
    if (FShowing && Line()) Line()->SetLineHeight(V);
  });
  // The pen button has run its dialog already: in 2D the line's colour is the series'.
  connect(BLineBorder, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            TCustomAxisPanel* chart = FSeries ? FSeries->ParentChart() : nullptr;
            // In 3D, or without a chart, the pen's colour stays separate from the colour of the
            // series. In 2D it is copied over, and the colour button is repainted because nothing
            // else here tells it that the colour has changed.
            if (chart && !chart->View3D()) {
              FSeries->SetSeriesColor(FSeries->LinePen()->Color());
              BLineColor->update();
            }
          }));
  // Only a repaint, so that the pen button does not go on showing an outdated colour after a new
  // one was chosen.
  connect(BLineColor, &QPushButton::clicked, this, [this] { BLineBorder->update(); });
  connect(BLinePattern, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->Brush());
          }));
}

// Fills the page from the series in the form's Tag. The controls that apply to a line are shown or
// hidden as a group and filled only if Line() gives a series, so one page serves both lines and
// other custom series.
void TCustomSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TCustomSeries*>(FormTag(this));
  // A missing Tag, or one of another class, leaves FSeries null. The controls then stay as they
  // are, and the handlers above do nothing to a series.
  if (!FSeries) return;
  TCustomSeries* S = FSeries.data();
  CheckQuietly(CBColorEach, S->ColorEachPoint());
  BLineBorder->LinkPen(S->LinePen());
  CBStack->setCurrentIndex(int(S->Stacked()));
  CheckQuietly(CBClickable, S->ClickableLine());
  CheckQuietly(CBColorEachLine, S->ColorEachLine());
  BLineColor->LinkProperty(S, QStringLiteral("SeriesColor"));
  TLineSeries* line = Line();
  // Called in both cases, with true or false, so that showing the form again for another kind of
  // series brings the controls back or takes them away.
  ShowControls(line != nullptr, {BLinePattern, BOutLine, GBLineMode, CBDark3D, LHeight, UDLineHeight});
  if (line) {
    CheckQuietly(CBStairs, line->Stairs());
    CheckQuietly(CBInvStairs, line->InvertedStairs());
    // CheckQuietly kept the toggled handler of CBStairs from running, so the state of CBInvStairs
    // has to be set here.
    CBInvStairs->setEnabled(line->Stairs());
    CheckQuietly(CBDark3D, line->Dark3D());
    SetQuietly(UDLineHeight, line->LineHeight());
    BOutLine->LinkPen(line->OutLine());
  }
  // FormShow may run more than once; the test keeps a second pointer tab from being added while
  // the first one exists.
  if (!FPointerTab) FPointerTab = AddPointerEditorTab(this, S, MsgGalleryPoint);
}

// ---- TAreaSeriesEditor ----

TAreaSeriesEditor::TAreaSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("AreaSeriesEditor"));
  // The button ids are cast to TMultiArea when chosen and looked up by the same value in FormShow,
  // so the order of these texts is tied to the enum.
  RGMultiArea = NewRadioColumn(QStringLiteral("RGMultiArea"), QStringLiteral("&Multiple Areas:"),
                               {QStringLiteral("None"), QStringLiteral("Stacked"), QStringLiteral("Stacked 100%")},
                               this, MultiAreaButtons);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color &Each"), this);
  CBStairs = NewCheckBox(QStringLiteral("CBStairs"), QStringLiteral("&Stairs"), this);
  CBInvStairs = NewCheckBox(QStringLiteral("CBInvStairs"), QStringLiteral("Inverted"), this);
  CBUseOrigin = NewCheckBox(QStringLiteral("CBUseOrigin"), QStringLiteral("&Use Origin"), this);
  // A spin box for whole numbers within these limits. The origin in the series is a real number,
  // so FormShow has to round and limit it for display.
  UDOrigin = new TJovUpDown(this, QStringLiteral("UDOrigin"), QStringLiteral("EOrigin"), -30000, 30000);
  LOrigin = NewBuddyLabel(QStringLiteral("LOrigin"), QStringLiteral("&Origin:"), UDOrigin, this);
  BAreaLinesPen = NewPenButton(QStringLiteral("BAreaLinesPen"), QStringLiteral("Area &Lines..."), this);
  BAreaLinePen = NewPenButton(QStringLiteral("BAreaLinePen"), QStringLiteral("&Border..."), this);
  BAreaBrush = NewButton(QStringLiteral("BAreaBrush"), QStringLiteral("&Pattern..."), this);
  BTopBrush = NewButton(QStringLiteral("BTopBrush"), QStringLiteral("&Top..."), this);
  BAreaColor = NewColorButton(QStringLiteral("BAreaColor"), QStringLiteral("&Color..."), this);
  // The area's own colour while it has one.
  BAreaColor->GetColorProc = [this] {
    // Asked for the colour to paint, the button gets clNone without a series, the colour of the
    // series while the area colour is clDefault, and the area colour otherwise. FSeries is read at
    // each call, so the lambda may be installed before there is a series.
    if (!FSeries) return clNone;
    return FSeries->AreaColor() == clDefault ? FSeries->SeriesColor() : FSeries->AreaColor();
  };

  auto* grid = new QGridLayout(this);
  grid->addWidget(RGMultiArea, 0, 0, 4, 1, Qt::AlignTop);
  grid->addWidget(CBColorEach, 0, 1);
  grid->addWidget(CBStairs, 1, 1);
  grid->addWidget(CBInvStairs, 2, 1);
  grid->addWidget(CBUseOrigin, 3, 1);
  auto* origin = new QHBoxLayout;
  origin->addWidget(LOrigin);
  origin->addWidget(UDOrigin);
  grid->addLayout(origin, 4, 1);
  grid->addWidget(BAreaColor, 0, 2);
  grid->addWidget(BAreaBrush, 1, 2);
  grid->addWidget(BTopBrush, 2, 2);
  grid->addWidget(BAreaLinePen, 3, 2);
  grid->addWidget(BAreaLinesPen, 4, 2);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(5, 1);

  OnRadioChosen(MultiAreaButtons, this, [this](int Id) {
    if (FShowing && FSeries) FSeries->SetMultiArea(TMultiArea(Id));
  });
  connect(CBColorEach, &QCheckBox::toggled, this, [this](bool On) {
    if (FShowing && FSeries) FSeries->SetColorEachPoint(On);
    // Runs whether or not the series was written, so the enabled state follows the box in every
    // case. The handlers of CBStairs and CBUseOrigin do the same.
    EnablingRules();
  });
  connect(CBStairs, &QCheckBox::toggled, this, [this](bool On) {
    if (FShowing && FSeries) FSeries->SetStairs(On);
    EnablingRules();
  });
  BindCheck(CBInvStairs, FSeries, &TAreaSeries::SetInvertedStairs);
  connect(CBUseOrigin, &QCheckBox::toggled, this, [this](bool On) {
    if (FShowing && FSeries) FSeries->SetUseYOrigin(On);
    EnablingRules();
  });
  BindUpDown(UDOrigin, FSeries, &TAreaSeries::SetYOrigin);
  connect(BAreaBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->AreaChartBrush());
          }));
  connect(BTopBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->Brush());
          }));
}

// Derives the enabled states from the check boxes and not from the series, so it must run after
// the boxes have their values. Single colour and Color Each exclude each other, Inverted needs
// Stairs, and the origin controls need Use Origin.
void TAreaSeriesEditor::EnablingRules() {
  BAreaColor->setEnabled(!CBColorEach->isChecked());
  CBInvStairs->setEnabled(CBStairs->isChecked());
  LOrigin->setEnabled(CBUseOrigin->isChecked());
  UDOrigin->setEnabled(CBUseOrigin->isChecked());
}

// Fills the page, then applies the enabling rules, and on the first show inside a series page adds
// the pointer and gradient tabs.
void TAreaSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TAreaSeries*>(FormTag(this));
  if (!FSeries) return;
  TAreaSeries* S = FSeries.data();
  CheckRadio(MultiAreaButtons, int(S->MultiArea()));
  CheckQuietly(CBColorEach, S->ColorEachPoint());
  CheckQuietly(CBStairs, S->Stairs());
  CheckQuietly(CBInvStairs, S->InvertedStairs());
  CheckQuietly(CBUseOrigin, S->UseYOrigin());
  // Rounds to the nearest whole number and limits the result before the cast, since casting a
  // double beyond the range of int is undefined. 12.5 shows as 13 and 45000 as 30000. SetQuietly
  // sends no signal, so the series keeps its exact origin until the user changes the box.
  SetQuietly(UDOrigin, int(std::clamp(std::round(S->YOrigin()), -30000.0, 30000.0)));
  BAreaLinesPen->LinkPen(S->AreaLinesPen());
  BAreaLinePen->LinkPen(S->LinePen());
  BAreaColor->LinkProperty(S, QStringLiteral("SeriesColor"));
  // Needed here because the quiet setters above did not run the handlers that would call it.
  EnablingRules();
  TFormJovSeries* page = SeriesPage();
  // FPointerTab stands for both tabs: once it is set, neither the pointer tab nor the gradient tab
  // is added again.
  if (page && !FPointerTab) {
    FPointerTab = AddPointerEditorTab(this, S, MsgGalleryPoint);
    TForm* gradient = page->InsertSeriesEditorTab(this, &TJovGradientEditor::staticMetaObject, 2,
                                                  MsgSubGalleryGradient, S->Gradient());
    // The gradient editor works as a tab here and not as a dialog, so its buttons for closing are
    // hidden. The cast gives null if no such form was made, and then there is nothing to hide.
    if (auto* g = qobject_cast<TJovGradientEditor*>(gradient)) ShowControls(false, {g->BOk, g->BCancel});
  }
}

// ---- TBarSeriesEditor ----

TBarSeriesEditor::TBarSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("BarSeriesEditor"));
  // Nine styles whose positions are used as TBarStyle values, both when one is chosen and in
  // StyleRules. Keep the order equal to the enum.
  CBBarStyle = NewComboFlat(QStringLiteral("CBBarStyle"),
                            {QStringLiteral("Rectangle"), QStringLiteral("Pyramid"), QStringLiteral("Invert. Pyramid"),
                             QStringLiteral("Cylinder"), QStringLiteral("Ellipse"), QStringLiteral("Arrow"),
                             QStringLiteral("Rect. Gradient"), QStringLiteral("Cone"), QStringLiteral("Bevel")},
                            this);
  // As many rows as there are styles, so the open list needs no scrolling. Raise it when a style
  // is added.
  CBBarStyle->setMaxVisibleItems(9);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("St&yle:"), CBBarStyle, this);
  UDBarWidth = new TJovUpDown(this, QStringLiteral("UDBarWidth"), QStringLiteral("SEBarWidth"), 1, 100);
  // The step applies to the arrows alone: 70 goes to 75, but 72 can still be typed. At the ends
  // the range wins, so 98 goes to 100.
  UDBarWidth->setSingleStep(5);
  LBarWidth = NewBuddyLabel(QStringLiteral("LBarWidth"), QStringLiteral("&Width %:"), UDBarWidth, this);
  UDBarOffset = new TJovUpDown(this, QStringLiteral("UDBarOffset"), QStringLiteral("SEBarOffset"), -100, 100);
  UDBarOffset->setSingleStep(5);
  LBarOffset = NewBuddyLabel(QStringLiteral("LBarOffset"), QStringLiteral("O&ffset %:"), UDBarOffset, this);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color &Each"), this);
  CBMarksAutoPosition =
      NewCheckBox(QStringLiteral("CBMarksAutoPosition"), QStringLiteral("&Auto Mark Position"), this);
  CBDarkBar = NewCheckBox(QStringLiteral("CBDarkBar"), QStringLiteral("&Dark Bar 3D Sides"), this);
  CBBarSideMargins = NewCheckBox(QStringLiteral("CBBarSideMargins"), QStringLiteral("Bar S&ide Margins"), this);
  BBarPen = NewPenButton(QStringLiteral("BBarPen"), QStringLiteral("&Border..."), this);
  BBarBrush = NewButton(QStringLiteral("BBarBrush"), QStringLiteral("&Pattern..."), this);
  BBarColor = NewColorButton(QStringLiteral("BBarColor"), QStringLiteral("&Color..."), this);
  BGradient = NewButton(QStringLiteral("BGradient"), QStringLiteral("&Gradient..."), this);
  UDBevel = new TJovUpDown(this, QStringLiteral("UDBevel"), QStringLiteral("EBevel"), 0, 100);
  // The edit belongs to UDBevel; the pointer is kept so that StyleRules can enable and disable it
  // together with the spin box.
  EBevel = UDBevel->Edit();
  LBevel = NewBuddyLabel(QStringLiteral("LBevel"), QStringLiteral("Be&vel:"), UDBevel, this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(LStyle, 0, 0);
  grid->addWidget(CBBarStyle, 0, 1);
  grid->addWidget(LBarWidth, 1, 0);
  grid->addWidget(UDBarWidth, 1, 1);
  grid->addWidget(LBarOffset, 2, 0);
  grid->addWidget(UDBarOffset, 2, 1);
  grid->addWidget(LBevel, 3, 0);
  grid->addWidget(UDBevel, 3, 1);
  grid->addWidget(CBColorEach, 0, 2);
  grid->addWidget(CBMarksAutoPosition, 1, 2);
  grid->addWidget(CBDarkBar, 2, 2);
  grid->addWidget(CBBarSideMargins, 3, 2);
  grid->addWidget(BBarColor, 0, 3);
  grid->addWidget(BBarPen, 1, 3);
  grid->addWidget(BBarBrush, 2, 3);
  grid->addWidget(BGradient, 3, 3);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(4, 1);

  connect(CBBarStyle, &QComboBox::activated, this, [this](int I) {
    // Leaves before anything is written while the page is being filled, when the series is gone,
    // or when no item is selected, since -1 is not a style.
    if (!FShowing || !FSeries || I < 0) return;
    FSeries->SetBarStyle(TBarStyle(I));
    StyleRules();
  });
  BindUpDown(UDBarWidth, FSeries, &TCustomBarSeries::SetBarWidthPercent);
  BindUpDown(UDBarOffset, FSeries, &TCustomBarSeries::SetOffsetPercent);
  BindUpDown(UDBevel, FSeries, &TCustomBarSeries::SetBevelSize);
  connect(CBColorEach, &QCheckBox::toggled, this, [this](bool On) {
    // Unlike the area page, this handler does nothing at all while the page is being filled, so
    // FormShow sets the state of the colour button on its own.
    if (!FShowing || !FSeries) return;
    FSeries->SetColorEachPoint(On);
    BBarColor->setEnabled(!On);
    if (!On) BBarColor->update();
  });
  BindCheck(CBMarksAutoPosition, FSeries, &TCustomBarSeries::SetAutoMarkPosition);
  BindCheck(CBDarkBar, FSeries, &TCustomBarSeries::SetDark3D);
  BindCheck(CBBarSideMargins, FSeries, &TCustomBarSeries::SetSideMargins);
  connect(BBarBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->BarBrush());
          }));
  // The gradient dialog edits a copy (its editor takes full gradients); its end colour
  // is the bar's own, so End, Swap and Visible are hidden.
  connect(BGradient, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FSeries) return;
            TJovGradient copy;
            copy.Assign(FSeries->Gradient());
            // Set on the copy alone, so the dialog works with a visible gradient even if the bar's
            // own is switched off.
            copy.SetVisible(true);
            // If the dialog is cancelled, the copy is dropped and the series stays untouched.
            // FSeries is tested a second time because the dialog runs an event loop, in which the
            // series may be destroyed; the QPointer is null then.
            if (ShowGradientEditorEx(Self(), &copy, true, true) && FSeries) {
              // The flag is read before Assign and put back after it, so the true forced on the
              // copy does not switch on a gradient that was off. With Visible false before, the
              // new colours are stored and the gradient stays off.
              const bool visible = FSeries->Gradient()->Visible();
              FSeries->Gradient()->Assign(&copy);
              FSeries->Gradient()->SetVisible(visible);
            }
          }));
}

// Enables what belongs to the style shown in the combo: the gradient button for bsRectGradient,
// the bevel controls for bsBevel. It reads the combo and not the series, so the combo has to be
// set before the call.
void TBarSeriesEditor::StyleRules() {
  const int style = CBBarStyle->currentIndex();
  BGradient->setEnabled(style == bsRectGradient);
  const bool bevel = style == bsBevel;
  LBevel->setEnabled(bevel);
  EBevel->setEnabled(bevel);
  UDBevel->setEnabled(bevel);
}

// Fills the page from the bar series. The style combo comes before StyleRules, which depends on
// it, and the stack tab is added last, once.
void TBarSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TCustomBarSeries*>(FormTag(this));
  if (!FSeries) return;
  TCustomBarSeries* S = FSeries.data();
  CBBarStyle->setCurrentIndex(int(S->BarStyle()));
  SetQuietly(UDBarWidth, S->BarWidthPercent());
  SetQuietly(UDBarOffset, S->OffsetPercent());
  CheckQuietly(CBColorEach, S->ColorEachPoint());
  CheckQuietly(CBMarksAutoPosition, S->AutoMarkPosition());
  CheckQuietly(CBDarkBar, S->Dark3D());
  CheckQuietly(CBBarSideMargins, S->SideMargins());
  BBarPen->LinkPen(S->BarPen());
  SetQuietly(UDBevel, S->BevelSize());
  StyleRules();
  BBarColor->LinkProperty(S, QStringLiteral("SeriesColor"));
  // The quiet setter for CBColorEach skipped the handler that does this when the user clicks the
  // box.
  BBarColor->setEnabled(!S->ColorEachPoint());
  BBarColor->update();
  TFormJovSeries* page = SeriesPage();
  // Needs a series page as host and adds the tab a single time, however often the form is shown.
  // The same series is handed to the new page, so both pages edit one object.
  if (page && !FStackTab)
    FStackTab = page->InsertSeriesEditorTab(this, &TStackBarSeriesEditor::staticMetaObject, 1, MsgSubGalleryStack, S);
}

// ---- TStackBarSeriesEditor ----

TStackBarSeriesEditor::TStackBarSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("StackBarSeriesEditor"));
  CBYOrigin = NewCheckBox(QStringLiteral("CBYOrigin"), QStringLiteral("Use &Origin:"), this);
  // A line edit and not a spin box, because the origin may have a fraction, which a spin box for
  // whole numbers would lose.
  EYOrigin = new QLineEdit(this);
  EYOrigin->setObjectName(QStringLiteral("EYOrigin"));
  // Positions in this list serve as TMultiBar values in both directions, in the handler and in
  // FormShow.
  RGMultiBar = NewRadioColumn(QStringLiteral("RGMultiBar"), QStringLiteral("&Multiple Bar:"),
                              {QStringLiteral("None"), QStringLiteral("Side"), QStringLiteral("Stacked"),
                               QStringLiteral("Stacked 100%"), QStringLiteral("Side All"), QStringLiteral("Self Stack")},
                              this, MultiBarButtons);
  UDStackGroup = new TJovUpDown(this, QStringLiteral("UDStackGroup"), QStringLiteral("EStackGroup"), 0, 100);
  LStackGroup = NewBuddyLabel(QStringLiteral("LStackGroup"), QStringLiteral("&Stack Group:"), UDStackGroup, this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(RGMultiBar, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(CBYOrigin, 0, 1);
  grid->addWidget(EYOrigin, 0, 2);
  grid->addWidget(LStackGroup, 1, 1);
  grid->addWidget(UDStackGroup, 1, 2);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(2, 1);

  // The clicked signal comes from the user and not from setChecked. The handler also moves the
  // focus, which must not happen while the page is being filled.
  connect(CBYOrigin, &QCheckBox::clicked, this, [this](bool On) {
    if (!FShowing || !FSeries) return;
    FSeries->SetUseYOrigin(On);
    // Before setFocus, since a disabled widget does not take the focus.
    EYOrigin->setEnabled(On);
    if (On) EYOrigin->setFocus();
  });
  // Fires on Enter and when the field loses the focus, so the number is checked when it is
  // complete and not at each key. It can fire without any edit, which EYOriginDone allows for.
  connect(EYOrigin, &QLineEdit::editingFinished, this, GuardedSlot(this, [this] { EYOriginDone(); }));
  OnRadioChosen(MultiBarButtons, this, [this](int Id) {
    if (!FShowing || !FSeries) return;
    FSeries->SetMultiBar(TMultiBar(Id));
    StackGroupRule();
  });
  BindUpDown(UDStackGroup, FSeries, &TCustomBarSeries::SetStackGroup);
}

// Takes the typed origin over into the series if it is a number and differs from the text of the
// present one. A refused text is replaced by the origin in force.
void TStackBarSeriesEditor::EYOriginDone() {
  if (!FShowing || !FSeries) return;
  double v = 0;
  const QString text = EYOrigin->text();
  // Compares as text, because the field may show the origin rounded. Passing through the field
  // without a change then does not write the shorter number back over the exact one. It also makes
  // a second signal after Enter harmless, as the text already matches.
  if (FloatToStr(FSeries->YOrigin()) == text.trimmed()) return;
  if (!ParseRealOrRefuse(text, v)) {
    // The origin stays as it was, and shows again.
    const QSignalBlocker block(EYOrigin);
    EYOrigin->setText(FloatToStr(FSeries->YOrigin()));
    return;
  }
  FSeries->SetYOrigin(v);
}

// The stack group can be edited for the two stacked modes, mbStacked and mbStacked100, and is
// greyed for the others. With no button checked the id is -1, which greys it too. It reads the
// buttons, so they have to be set first.
void TStackBarSeriesEditor::StackGroupRule() {
  const int id = MultiBarButtons->checkedId();
  const bool on = id == mbStacked || id == mbStacked100;
  LStackGroup->setEnabled(on);
  UDStackGroup->setEnabled(on);
}

void TStackBarSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TCustomBarSeries*>(FormTag(this));
  if (!FSeries) return;
  TCustomBarSeries* S = FSeries.data();
  CheckQuietly(CBYOrigin, S->UseYOrigin());
  // Text set by code does not cause editingFinished, so no blocker is needed here.
  EYOrigin->setText(FloatToStr(S->YOrigin()));
  EYOrigin->setEnabled(S->UseYOrigin());
  CheckRadio(MultiBarButtons, int(S->MultiBar()));
  SetQuietly(UDStackGroup, S->StackGroup());
  StackGroupRule();
}

// ---- TCircledSeriesEditor ----

TCircledSeriesEditor::TCircledSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("CircledSeriesEditor"));
  CBCircled = NewCheckBox(QStringLiteral("CBCircled"), QStringLiteral("&Circled"), this);
  CB3D = NewCheckBox(QStringLiteral("CB3D"), QStringLiteral("&3 Dimensions"), this);
  UDRotation = new TJovUpDown(this, QStringLiteral("UDRotation"), QStringLiteral("ERotation"), 0, 360);
  UDRotation->setSingleStep(5);
  // Makes the angle run round: a step up from 360 goes to 0, and a step down from 0 goes to 360.
  UDRotation->setWrapping(true);
  LRotation = NewBuddyLabel(QStringLiteral("LRotation"), QStringLiteral("&Rotation:"), UDRotation, this);
  GBRadius = NewGroup(QStringLiteral("GBRadius"), QStringLiteral("Radius:"), this);
  // The lower limit must stay 0, because a radius of 0 stands for automatic in RadiusChange and in
  // the Auto boxes.
  UDXRadius = new TJovUpDown(GBRadius, QStringLiteral("UDXRadius"), QStringLiteral("EXRadius"), 0, 2000);
  UDXRadius->setSingleStep(5);
  LXRadius = NewBuddyLabel(QStringLiteral("LXRadius"), QStringLiteral("&Horizontal:"), UDXRadius, GBRadius);
  CBAutoXR = NewCheckBox(QStringLiteral("CBAutoXR"), QStringLiteral("&Auto"), GBRadius);
  UDYRadius = new TJovUpDown(GBRadius, QStringLiteral("UDYRadius"), QStringLiteral("EYRadius"), 0, 2000);
  UDYRadius->setSingleStep(5);
  LYRadius = NewBuddyLabel(QStringLiteral("LYRadius"), QStringLiteral("&Vertical:"), UDYRadius, GBRadius);
  CBAutoYR = NewCheckBox(QStringLiteral("CBAutoYR"), QStringLiteral("A&uto"), GBRadius);
  auto* radius = new QGridLayout(GBRadius);
  radius->addWidget(LXRadius, 0, 0);
  radius->addWidget(UDXRadius, 0, 1);
  radius->addWidget(CBAutoXR, 0, 2);
  radius->addWidget(LYRadius, 1, 0);
  radius->addWidget(UDYRadius, 1, 1);
  radius->addWidget(CBAutoYR, 1, 2);
  BCircleColor = NewColorButton(QStringLiteral("BCircleColor"), QStringLiteral("C&olor..."), this);
  CBTransparent = NewCheckBox(QStringLiteral("CBTransparent"), QStringLiteral("&Transparent"), this);
  BCircleGradient = NewButton(QStringLiteral("BCircleGradient"), QStringLiteral("&Gradient..."), this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(CBCircled, 0, 0, 1, 2);
  grid->addWidget(CB3D, 1, 0, 1, 2);
  grid->addWidget(LRotation, 2, 0);
  grid->addWidget(UDRotation, 2, 1);
  grid->addWidget(GBRadius, 0, 2, 3, 1, Qt::AlignTop);
  grid->addWidget(BCircleColor, 0, 3);
  grid->addWidget(CBTransparent, 1, 3);
  grid->addWidget(BCircleGradient, 2, 3);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(3, 1);

  BindCheck(CBCircled, FSeries, &TCircledSeries::SetCircled);
  connect(CB3D, &QCheckBox::toggled, this, [this](bool On) {
    // View3D belongs to the chart, so this box changes the whole chart and not just this series. A
    // series without a chart is left alone, and FormShow greys the box for it.
    if (FShowing && FSeries && FSeries->ParentChart()) FSeries->ParentChart()->SetView3D(On);
  });
  BindUpDown(UDRotation, FSeries, &TCircledSeries::SetRotationAngle);
  connect(UDXRadius, &QSpinBox::valueChanged, this, [this](int V) { RadiusChange(true, V); });
  connect(UDYRadius, &QSpinBox::valueChanged, this, [this](int V) { RadiusChange(false, V); });
  connect(CBAutoXR, &QCheckBox::toggled, this, [this](bool On) {
    // Ticking Auto does not write to the series itself. It sets the spin box to 0, whose
    // valueChanged signal calls RadiusChange, and that stores the 0. If the box shows 0 already,
    // there is no signal and nothing to store.
    if (On && FShowing) UDXRadius->setValue(0);
  });
  connect(CBAutoYR, &QCheckBox::toggled, this, [this](bool On) {
    if (On && FShowing) UDYRadius->setValue(0);
  });
  connect(CBTransparent, &QCheckBox::toggled, this, [this](bool On) {
    // Just the ticking acts. TransparentRule disables the box while the background is transparent,
    // so the way back leads through the colour or the gradient button.
    if (!FShowing || !FSeries || !On) return;
    // Both steps are needed, since a back colour or a visible gradient alone is enough for
    // TransparentRule to call the background not transparent.
    FSeries->SetCircleBackColor(clDefault);
    FSeries->CircleGradient()->SetVisible(false);
    TransparentRule();
  });
  // The colour button has run its dialog already.
  connect(BCircleColor, &QPushButton::clicked, this, [this] { TransparentRule(); });
  connect(BCircleGradient, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FSeries) return;
            ShowGradientEditor(Self(), FSeries->CircleGradient());
            // The dialog may have switched the gradient on or off, which decides whether the
            // background counts as transparent.
            TransparentRule();
          }));
}

// Both radius boxes lead here. 150 is stored as a fixed radius and clears the Auto box beside it;
// 0 is stored as automatic and ticks it.
void TCircledSeriesEditor::RadiusChange(bool Horizontal, int Value) {
  if (!FShowing || !FSeries) return;
  if (Horizontal)
    FSeries->SetCustomXRadius(Value);
  else
    FSeries->SetCustomYRadius(Value);
  // Set quietly, because the toggled handler of the Auto box would set the spin box again from
  // within its own change.
  CheckQuietly(Horizontal ? CBAutoXR : CBAutoYR, Value == 0);
}

// Transparent means that the series has no back colour and its circle gradient is not visible. The
// box then shows ticked and is disabled; as soon as one of the two is present, it is cleared and
// can be ticked again.
void TCircledSeriesEditor::TransparentRule() {
  if (!FSeries) return;
  const bool transparent = !FSeries->HasBackColor() && !FSeries->CircleGradient()->Visible();
  CheckQuietly(CBTransparent, transparent);
  CBTransparent->setEnabled(!transparent);
}

// Also called by the pie page for the circled tab it adds, so it must work without help from this
// page's own FormShow.
void TCircledSeriesEditor::HideBackControls() { ShowControls(false, {BCircleColor, CBTransparent, BCircleGradient}); }

void TCircledSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TCircledSeries*>(FormTag(this));
  if (!FSeries) return;
  TCircledSeries* S = FSeries.data();
  CheckQuietly(CBCircled, S->Circled());
  CheckQuietly(CB3D, S->ParentChart() && S->ParentChart()->View3D());
  CB3D->setEnabled(S->ParentChart() != nullptr);
  // The remainder in C++ keeps the sign, so 360 is added and the remainder taken again. -90 gives
  // -90, then 270, and stays 270; 450 gives 90, then 450, then 90. A full turn of 360 shows as 0.
  // The angle in the series is not changed by this.
  SetQuietly(UDRotation, ((S->RotationAngle() % 360) + 360) % 360);
  SetQuietly(UDXRadius, S->CustomXRadius());
  SetQuietly(UDYRadius, S->CustomYRadius());
  // Zero is the automatic radius, as in RadiusChange, which the quiet setters above did not call.
  CheckQuietly(CBAutoXR, S->CustomXRadius() == 0);
  CheckQuietly(CBAutoYR, S->CustomYRadius() == 0);
  // Only series that publish a back colour have one to edit.
  const bool back = S->metaObject()->indexOfProperty("CircleBackColor") >= 0;
  // The name is looked up in the meta object, where a missing property gives -1. LinkProperty
  // needs the property under this very name, so the string in the test and the one in the link
  // must stay equal.
  if (back) {
    BCircleColor->LinkProperty(S, QStringLiteral("CircleBackColor"));
    TransparentRule();
  } else {
    HideBackControls();
  }
}

// ---- TPieSeriesEditor ----

TPieSeriesEditor::TPieSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("PieSeriesEditor"));
  UDExplodeBiggest = new TJovUpDown(this, QStringLiteral("UDExplodeBiggest"), QStringLiteral("EExplodeBiggest"), 0, 100);
  UDExplodeBiggest->setSingleStep(5);
  LExplode = NewBuddyLabel(QStringLiteral("LExplode"), QStringLiteral("&Explode biggest:"), UDExplodeBiggest, this);
  CBDark3D = NewCheckBox(QStringLiteral("CBDark3D"), QStringLiteral("&Dark 3D"), this);
  CBPatterns = NewCheckBox(QStringLiteral("CBPatterns"), QStringLiteral("Pa&tterns"), this);
  GBOther = NewGroup(QStringLiteral("GBOther"), QStringLiteral("Group slices:"), this);
  // The item index is used as TPieOtherStyle, and OtherRule counts on None standing first, at
  // index 0.
  CBOther = NewComboFlat(QStringLiteral("CBOther"),
                         {QStringLiteral("None"), QStringLiteral("Below %"), QStringLiteral("Below Value")}, GBOther);
  LOtherStyle = NewBuddyLabel(QStringLiteral("LOtherStyle"), QStringLiteral("&Style:"), CBOther, GBOther);
  EOtherValue = new QLineEdit(GBOther);
  EOtherValue->setObjectName(QStringLiteral("EOtherValue"));
  LOtherValue = NewBuddyLabel(QStringLiteral("LOtherValue"), QStringLiteral("&Value:"), EOtherValue, GBOther);
  EOtherLabel = new QLineEdit(GBOther);
  EOtherLabel->setObjectName(QStringLiteral("EOtherLabel"));
  LOtherLabel = NewBuddyLabel(QStringLiteral("LOtherLabel"), QStringLiteral("&Label:"), EOtherLabel, GBOther);
  BOtherLegend = NewButton(QStringLiteral("BOtherLegend"), QStringLiteral("Le&gend..."), GBOther);
  auto* other = new QGridLayout(GBOther);
  other->addWidget(LOtherStyle, 0, 0);
  other->addWidget(CBOther, 0, 1);
  other->addWidget(LOtherValue, 1, 0);
  other->addWidget(EOtherValue, 1, 1);
  other->addWidget(LOtherLabel, 2, 0);
  other->addWidget(EOtherLabel, 2, 1);
  other->addWidget(BOtherLegend, 3, 1);
  // The range starts at 1, so the pie cannot be given an angle of nothing from here.
  UDAngleSize = new TJovUpDown(this, QStringLiteral("UDAngleSize"), QStringLiteral("EAngleSize"), 1, 360);
  UDAngleSize->setSingleStep(5);
  LAngleSize = NewBuddyLabel(QStringLiteral("LAngleSize"), QStringLiteral("Total angle:"), UDAngleSize, this);
  CBAutoMarkPosition = NewCheckBox(QStringLiteral("CBAutoMarkPosition"), QStringLiteral("&Auto Mark Position"), this);
  BPiePen = NewPenButton(QStringLiteral("BPiePen"), QStringLiteral("&Border..."), this);
  CBDarkPen = NewCheckBox(QStringLiteral("CBDarkPen"), QStringLiteral("Dark B&order"), this);
  BShadow = NewButton(QStringLiteral("BShadow"), QStringLiteral("S&hadow..."), this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(LExplode, 0, 0);
  grid->addWidget(UDExplodeBiggest, 0, 1);
  grid->addWidget(LAngleSize, 1, 0);
  grid->addWidget(UDAngleSize, 1, 1);
  grid->addWidget(CBDark3D, 2, 0, 1, 2);
  grid->addWidget(CBPatterns, 3, 0, 1, 2);
  grid->addWidget(CBAutoMarkPosition, 4, 0, 1, 2);
  grid->addWidget(GBOther, 0, 2, 5, 1, Qt::AlignTop);
  grid->addWidget(BPiePen, 0, 3);
  grid->addWidget(CBDarkPen, 1, 3);
  grid->addWidget(BShadow, 2, 3);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(5, 1);

  BindUpDown(UDExplodeBiggest, FSeries, &TPieSeries::SetExplodeBiggest);
  BindUpDown(UDAngleSize, FSeries, &TPieSeries::SetAngleSize);
  BindCheck(CBDark3D, FSeries, &TPieSeries::SetDark3D);
  BindCheck(CBPatterns, FSeries, &TPieSeries::SetUsePatterns);
  BindCheck(CBAutoMarkPosition, FSeries, &TPieSeries::SetAutoMarkPosition);
  BindCheck(CBDarkPen, FSeries, &TPieSeries::SetDarkPen);
  connect(CBOther, &QComboBox::activated, this, [this](int I) {
    // The -1 of an empty selection must not be cast to a style. After the write, OtherRule adapts
    // the fields to the new choice.
    if (!FShowing || !FSeries || I < 0) return;
    FSeries->OtherSlice()->SetStyle(TPieOtherStyle(I));
    OtherRule();
  });
  connect(EOtherValue, &QLineEdit::editingFinished, this, GuardedSlot(this, [this] { EOtherValueDone(); }));
  // textEdited reports typing by the user and not setText, so FormShow can fill the field freely.
  // The label is stored at each key, unlike the value, which waits until editing is finished
  // because a half-typed number may not parse.
  connect(EOtherLabel, &QLineEdit::textEdited, this, [this](const QString& Text) {
    if (FShowing && FSeries) FSeries->OtherSlice()->SetText(Text);
  });
  connect(BOtherLegend, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FSeries) return;
            auto* page = qobject_cast<TFormJovLegend*>(CreateDialogForm(&TFormJovLegend::staticMetaObject, Self()));
            TFormFreer freer{page};
            // Handed over before ShowModalForm, which runs the dialog to its end; the legend
            // edited is that of the grouped slice, not the one of the chart.
            page->SetLegend(FSeries->OtherSlice()->Legend());
            ShowModalForm(page);
          }));
  connect(BShadow, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowShadowEditor(Self(), FSeries->Shadow());
          }));
}

// Stores the limit for the grouped slices when the field is left or Enter is pressed. Text that is
// not a number brings up the error, and then the field goes back to the value in force.
void TPieSeriesEditor::EOtherValueDone() {
  if (!FShowing || !FSeries) return;
  const QString text = EOtherValue->text().trimmed();
  // An empty field counts as no change and gives no error. Equal text is skipped as well, so a
  // value shown rounded is not written back merely because the user passed through the field.
  if (text.isEmpty() || text == FloatToStr(FSeries->OtherSlice()->Value())) return;
  double v = 0;
  if (!ParseRealOrRefuse(text, v)) {
    const QSignalBlocker block(EOtherValue);
    EOtherValue->setText(FloatToStr(FSeries->OtherSlice()->Value()));
    return;
  }
  FSeries->OtherSlice()->SetValue(v);
}

// Index 0 is None, and -1 means nothing selected; both grey the value and the label with their
// captions. The style combo stays usable, or grouping could not be switched on again.
void TPieSeriesEditor::OtherRule() {
  const bool on = CBOther->currentIndex() > 0;
  SetControlsEnabled(on, QList<QWidget*>{LOtherValue, EOtherValue, LOtherLabel, EOtherLabel});
}

// The tab is kept as a general form, so it is cast here. The result is null before the tab is made
// and after it is destroyed.
TCircledSeriesEditor* TPieSeriesEditor::CircledEditor() const {
  return qobject_cast<TCircledSeriesEditor*>(FCircledTab.data());
}

// Fills the page from the pie series and adds the circled tab on the first show within a series
// page. OtherRule reads the combo and therefore comes after it is set.
void TPieSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TPieSeries*>(FormTag(this));
  if (!FSeries) return;
  TPieSeries* S = FSeries.data();
  SetQuietly(UDExplodeBiggest, S->ExplodeBiggest());
  CheckQuietly(CBDark3D, S->Dark3D());
  // Dark 3D has a use in a 3D chart alone. The state is taken when the form is shown; without a
  // chart the box is greyed.
  CBDark3D->setEnabled(S->ParentChart() && S->ParentChart()->View3D());
  CheckQuietly(CBPatterns, S->UsePatterns());
  CBOther->setCurrentIndex(int(S->OtherSlice()->Style()));
  EOtherValue->setText(FloatToStr(S->OtherSlice()->Value()));
  EOtherLabel->setText(S->OtherSlice()->Text());
  OtherRule();
  // Limits the number to what the spin box accepts: 400 shows as 360 and 0 as 1. The series keeps
  // its own angle until the user changes the box.
  SetQuietly(UDAngleSize, std::clamp(S->AngleSize(), 1, 360));
  CheckQuietly(CBAutoMarkPosition, S->AutoMarkPosition());
  BPiePen->LinkPen(S->PiePen());
  CheckQuietly(CBDarkPen, S->DarkPen());
  TFormJovSeries* page = SeriesPage();
  if (page && !FCircledTab) {
    FCircledTab = page->InsertSeriesEditorTab(this, &TCircledSeriesEditor::staticMetaObject, 1, MsgCircled, S);
    // The pie page offers no back colour, so these controls are hidden in its circled tab whatever
    // that page finds in the series.
    if (TCircledSeriesEditor* c = CircledEditor()) c->HideBackControls();
  }
}

// ---- TFastLineSeriesEditor ----

TFastLineSeriesEditor::TFastLineSeriesEditor(TComponent* AOwner) : TPenDialog(AOwner) {
  setObjectName(QStringLiteral("FastLineSeriesEditor"));
  // This page is a pen dialog used as a tab, where changes take effect at once, so the buttons
  // that end a dialog are hidden.
  ShowControls(false, {BOk, BCancel});
  CBDrawAll = NewCheckBox(QStringLiteral("CBDrawAll"), QStringLiteral("Draw &All"), this);
  GBLineMode = NewGroup(QStringLiteral("GBLineMode"), QStringLiteral("Line Mode:"), this);
  CBStairs = NewCheckBox(QStringLiteral("CBStairs"), QStringLiteral("&Stairs"), GBLineMode);
  CBInvStairs = NewCheckBox(QStringLiteral("CBInvStairs"), QStringLiteral("&Inverted"), GBLineMode);
  auto* mode = new QVBoxLayout(GBLineMode);
  mode->addWidget(CBStairs);
  mode->addWidget(CBInvStairs);
  CBIgnoreNulls = NewCheckBox(QStringLiteral("CBIgnoreNulls"), QStringLiteral("&Ignore Nulls"), this);
  // The line settings stand right of the pen's.
  auto* column = new QVBoxLayout;
  column->addWidget(CBDrawAll);
  column->addWidget(CBIgnoreNulls);
  column->addWidget(GBLineMode);
  column->addStretch();
  // The pen rows are the first item of the dialog's main layout, so index 1 puts the new column
  // right beside them, and the stretch at the end takes the spare width. If the layout were not a
  // box layout, the cast would give null and the column would not be placed.
  if (auto* main = qobject_cast<QBoxLayout*>(layout())) {
    main->insertLayout(1, column);
    main->addStretch();
    // Embedded in a tall tab, the pen's rows stay together at the top.
    if (auto* pen = qobject_cast<QGridLayout*>(main->itemAt(0)->layout())) pen->setRowStretch(pen->rowCount(), 1);
  }

  connect(CBDrawAll, &QCheckBox::toggled, this, [this](bool On) {
    // This class derives from TPenDialog and not from TSeriesFormatEditor, so it uses FFilling in
    // place of FShowing, with the opposite sense: true means that the controls are being filled
    // and nothing may be written.
    if (!FFilling && FSeries) FSeries->SetDrawAllPoints(On);
  });
  connect(CBStairs, &QCheckBox::toggled, this, [this](bool On) {
    CBInvStairs->setEnabled(On);
    if (!FFilling && FSeries) FSeries->SetStairs(On);
  });
  connect(CBInvStairs, &QCheckBox::toggled, this, [this](bool On) {
    if (!FFilling && FSeries) FSeries->SetInvertedStairs(On);
  });
  connect(CBIgnoreNulls, &QCheckBox::toggled, this, [this](bool On) {
    if (!FFilling && FSeries) FSeries->SetIgnoreNulls(On);
  });
  // The colour button has run its dialog: the series takes the line's colour.
  connect(BColor, &QPushButton::clicked, this, [this] {
    // The choice changed the pen; copying its colour keeps series and line alike. The style combo
    // is repainted, as it may draw its samples with the pen.
    if (FSeries) FSeries->SetSeriesColor(FSeries->LinePen()->Color());
    CBStyle->update();
  });
  OnCreate = [this](TObject*) { SetAlign(alClient); };
  // ShowSeries goes first because it puts the series' pen into ThePen, so that the pen dialog's
  // own FormShow finds the right pen.
  OnShow = [this](TObject* Sender) {
    ShowSeries();
    TPenDialog::FormShow(Sender);
    ApplyTranslationHook(this);
  };
}

// Takes the series from the Tag, hands its pen to the inherited dialog and fills the line
// settings.
void TFastLineSeriesEditor::ShowSeries() {
  FSeries = qobject_cast<TFastLineSeries*>(FormTag(this));
  if (!FSeries) return;
  ThePen = FSeries->LinePen();
  // The setters below are not blocked, so their toggled handlers do run; this flag keeps them from
  // writing half-filled settings back. It must be cleared at the end, or later changes by the user
  // would be ignored.
  FFilling = true;
  CBDrawAll->setChecked(FSeries->DrawAllPoints());
  CBStairs->setChecked(FSeries->Stairs());
  CBInvStairs->setChecked(FSeries->InvertedStairs());
  // Set directly because toggled fires only when the state changes: a box that was already in the
  // right state would leave the old enabling in place.
  CBInvStairs->setEnabled(FSeries->Stairs());
  CBIgnoreNulls->setChecked(FSeries->IgnoreNulls());
  FFilling = false;
}

// Registers the seven page classes of the standard series by their meta objects. A new page
// belongs in this list and in that of FinalizeJovStdSeriesEdit.
void InitializeJovStdSeriesEdit() {
  RegisterClasses({&TCustomSeriesEditor::staticMetaObject, &TAreaSeriesEditor::staticMetaObject,
                   &TBarSeriesEditor::staticMetaObject, &TStackBarSeriesEditor::staticMetaObject,
                   &TCircledSeriesEditor::staticMetaObject, &TPieSeriesEditor::staticMetaObject,
                   &TFastLineSeriesEditor::staticMetaObject});
}

// Takes back what InitializeJovStdSeriesEdit registered, so both lists must name the same classes.
void FinalizeJovStdSeriesEdit() {
  UnRegisterClasses({&TCustomSeriesEditor::staticMetaObject, &TAreaSeriesEditor::staticMetaObject,
                     &TBarSeriesEditor::staticMetaObject, &TStackBarSeriesEditor::staticMetaObject,
                     &TCircledSeriesEditor::staticMetaObject, &TPieSeriesEditor::staticMetaObject,
                     &TFastLineSeriesEditor::staticMetaObject});
}
