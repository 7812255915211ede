// The statistical series' editors.
#include "JovStatEditors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiFont.h"
#include "JovEdiPoin.h"
#include "JovSeriesEditHelp.h"

// ---- Histogram ----

THistogramSeriesEditor::THistogramSeriesEditor(TComponent* AOwner) : TForm(AOwner) {
  // The histogram page. Its handlers write straight to the series, and FCreating holds the value
  // handlers back while FormShow loads the controls.
  setObjectName(QStringLiteral("HistogramSeriesEditor"));
  SetCaption(QStringLiteral("Histogram"));
  GroupBox1 = new QGroupBox(QStringLiteral("Color:"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color &Each"), GroupBox1);
  BAreaColor = NewColorButton(QStringLiteral("BAreaColor"), QStringLiteral("&Color..."), GroupBox1);
  auto* colours = new QVBoxLayout(GroupBox1);
  colours->addWidget(CBColorEach);
  colours->addWidget(BAreaColor);
  BAreaLinesPen = NewPenButton(QStringLiteral("BAreaLinesPen"), QStringLiteral("&Lines..."), this);
  BAreaLinePen = NewPenButton(QStringLiteral("BAreaLinePen"), QStringLiteral("&Border..."), this);
  Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("&Pattern..."), this);
  // This call also creates Label1, handed back through the reference, and the edit named Edit1. It
  // must come before both are used below.
  UDTransp = NewTransparencyUpDown(this, QStringLiteral("UDTransp"), QStringLiteral("Edit1"), Label1);
  Edit1 = UDTransp->Edit();
  auto* grid = new QGridLayout(this);
  grid->addWidget(GroupBox1, 0, 0, 3, 1);
  grid->addWidget(BAreaLinesPen, 0, 1);
  grid->addWidget(BAreaLinePen, 1, 1);
  grid->addWidget(Button1, 2, 1);
  grid->addWidget(Label1, 3, 0);
  grid->addWidget(UDTransp, 3, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(4, 1);
  // setChecked fires this signal as well, so FCreating stops loading from writing back to the
  // series.
  connect(CBColorEach, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (FCreating || !FSeries) return;
            FSeries->SetColorEachPoint(CBColorEach->isChecked());
            // One colour for the series has no use while each point has its own, so the button is
            // switched off. The state is read back from the series, not from the check box.
            BAreaColor->setEnabled(!FSeries->ColorEachPoint());
          }));
  // A click comes from the user and not from loading, so a series is all that is needed here.
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->Brush());
          }));
  // setValue fires valueChanged when the number differs, hence the same FCreating test.
  connect(UDTransp, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            if (!FCreating && FSeries) FSeries->SetTransparency(UDTransp->value());
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Loads the controls from the series in the form's tag. If the tag holds no histogram, it returns
// with FCreating still true, and the check box and transparency handlers stay idle.
void THistogramSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FCreating = true;
  FSeries = qobject_cast<THistogramSeries*>(FormTag(this));
  if (!FSeries) return;
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  // The two names differ by one letter: BAreaLinesPen edits LinesPen, and BAreaLinePen, the
  // "Border" button, edits the series' own Pen.
  BAreaLinesPen->LinkPen(FSeries->LinesPen());
  BAreaLinePen->LinkPen(FSeries->Pen());
  UDTransp->setValue(FSeries->Transparency());
  BAreaColor->LinkProperty(FSeries, QStringLiteral("SeriesColor"));
  // The check box handler does nothing during loading, so the colour button's state must be set
  // here as well.
  BAreaColor->setEnabled(!FSeries->ColorEachPoint());
  ApplyTranslationHook(this);
  FCreating = false;
}

// ---- Error and error bar ----

TErrorSeriesEditor::TErrorSeriesEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("ErrorSeriesEditor"));
  SetCaption(QStringLiteral("Error"));
  UDBarWidth = new TJovUpDown(this, QStringLiteral("UDBarWidth"), QStringLiteral("SEBarwidth"), 0, 32767);
  SEBarwidth = UDBarWidth->Edit();
  LBarWidth = NewBuddyLabel(QStringLiteral("LBarWidth"), QStringLiteral("Error &Width:"), UDBarWidth, this);
  // Button 0 is percent and button 1 is pixels; the click handler and FormShow both rely on this
  // order.
  RGWidthUnit = NewRadioGroup(QStringLiteral("RGWidthUnit"), QStringLiteral("Width Units:"),
                              {QStringLiteral("P&ercent"), QStringLiteral("P&ixels")}, this, RGWidthUnitButtons);
  // The order of the captions is that of TErrorSeriesStyle from essLeft to essTopBottom, because
  // the id is cast to the enum and back.
  RGStyle = NewRadioGroup(QStringLiteral("RGStyle"), QStringLiteral("Style:"),
                          {QStringLiteral("&Left"), QStringLiteral("&Right"), QStringLiteral("Left &and Right"),
                           QStringLiteral("&Top"), QStringLiteral("&Bottom"), QStringLiteral("T&op and Bottom")},
                          this, RGStyleButtons);
  // Six buttons in two columns give (6 + 2 - 1) / 2 = 3 rows, filled downwards. The left column
  // holds the horizontal styles and the right one the vertical: "Bottom", index 4, lands in row 4
  // % 3 = 1, column 4 / 3 = 1.
  ArrangeRadioGroup(RGStyle, RGStyleButtons, 2);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("&Color Each"), this);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Border..."), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LBarWidth, 0, 0);
  grid->addWidget(UDBarWidth, 0, 1);
  grid->addWidget(RGWidthUnit, 1, 0, 1, 2);
  grid->addWidget(CBColorEach, 2, 0);
  grid->addWidget(BPen, 2, 1);
  grid->addWidget(RGStyle, 0, 2, 3, 1);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(3, 1);
  connect(UDBarWidth, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetErrorWidth(UDBarWidth->value());
          }));
  connect(RGWidthUnitButtons, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            const int i = RGWidthUnitButtons->checkedId();
            if (FShowing && FSeries && i >= 0) FSeries->SetErrorWidthUnits(i == 0 ? ewuPercent : ewuPixels);
          }));
  connect(RGStyleButtons, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            const int i = RGStyleButtons->checkedId();
            // The range test keeps the cast within the enum, and also drops the -1 that
            // checkedId() gives when no button is checked.
            if (FShowing && FSeries && i >= int(essLeft) && i <= int(essTopBottom))
              FSeries->SetErrorStyle(TErrorSeriesStyle(i));
          }));
  connect(CBColorEach, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetColorEachPoint(CBColorEach->isChecked());
          }));
  // After the pen dialog: the whiskers alone show the series' colour.
  connect(BPen, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            // For a TErrorSeries the pen's colour becomes the series' colour. Other error series
            // keep theirs, whatever pen is chosen.
            if (FSeries && qobject_cast<TErrorSeries*>(FSeries.data()))
              FSeries->SetSeriesColor(FSeries->ErrorPen()->Color());
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Serves both TErrorSeries and the other kinds of TCustomErrorSeries. The form adapts here, once
// the kind is known: the style group is for the first, the borrowed bar tab for the rest.
void TErrorSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  FSeries = qobject_cast<TCustomErrorSeries*>(FormTag(this));
  if (!FSeries) return;
  UDBarWidth->setValue(FSeries->ErrorWidth());
  // Any unit other than pixels is shown as percent.
  RGWidthUnitButtons->button(FSeries->ErrorWidthUnits() == ewuPixels ? 1 : 0)->setChecked(true);
  const bool whiskers = qobject_cast<TErrorSeries*>(FSeries.data()) != nullptr;
  // The group is hidden rather than removed, so the same form can show it again for a
  // TErrorSeries.
  RGStyle->setVisible(whiskers);
  // button() answers null for a style that has no button; the group is then left as it was.
  if (QAbstractButton* b = RGStyleButtons->button(int(FSeries->ErrorStyle()))) b->setChecked(true);
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  BPen->LinkPen(FSeries->ErrorPen());
  // The bar editor is borrowed by class name and added when this form sits inside another widget.
  // FBar remembers the tab, so a second show doesn't add another. If no tab could be made, FBar
  // stays null and the next show tries again.
  if (!whiskers && parentWidget() && !FBar)
    FBar = InsertSeriesEditorTabByName(this, QStringLiteral("TBarSeriesEditor"), 1, MsgGalleryBar, FSeries);
  ApplyTranslationHook(this);
  FShowing = true;
}

// ---- High-low ----

THighLowEditor::THighLowEditor(TComponent* AOwner) : TForm(AOwner) {
  // The high-low page keeps two matching sets, one for the high line and one for the low, and
  // stores changes under the FShowing gate.
  setObjectName(QStringLiteral("HighLowEditor"));
  SetCaption(QStringLiteral("High-Low"));
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Colo&r Each"), this);
  BLowPen = NewPenButton(QStringLiteral("BLowPen"), QStringLiteral("L&ow..."), this);
  BHighPen = NewPenButton(QStringLiteral("BHighPen"), QStringLiteral("&High..."), this);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Lines..."), this);
  // BBrush is the high pattern and BLowBrush the low one; the captions are both "Pattern...", with
  // different shortcut keys.
  BBrush = NewButton(QStringLiteral("BBrush"), QStringLiteral("&Pattern..."), this);
  BLowBrush = NewButton(QStringLiteral("BLowBrush"), QStringLiteral("P&attern..."), this);
  BColor = NewColorButton(QStringLiteral("BColor"), QStringLiteral("&Color..."), this);
  UDTransp = NewTransparencyUpDown(this, QStringLiteral("UDTransp"), QStringLiteral("Edit1"), Label1);
  Edit1 = UDTransp->Edit();
  auto* grid = new QGridLayout(this);
  // Each line's pen button shares a row with its own pattern button, which is what tells the two
  // "Pattern..." buttons apart.
  grid->addWidget(BHighPen, 0, 0);
  grid->addWidget(BBrush, 0, 1);
  grid->addWidget(BLowPen, 1, 0);
  grid->addWidget(BLowBrush, 1, 1);
  grid->addWidget(BPen, 2, 0);
  grid->addWidget(CBColorEach, 3, 0);
  grid->addWidget(BColor, 3, 1);
  grid->addWidget(Label1, 4, 0);
  grid->addWidget(UDTransp, 4, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(5, 1);
  connect(CBColorEach, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetColorEachPoint(CBColorEach->isChecked());
          }));
  connect(BBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->HighBrush());
          }));
  connect(BLowBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowBrushEditor(Self(), FSeries->LowBrush());
          }));
  connect(UDTransp, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetTransparency(UDTransp->value());
          }));
  // Filling the host needs no series, so it is done once on creation rather than at each show.
  OnCreate = [this](TObject*) { SetAlign(alClient); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Loads under a closed gate: FShowing is false from the start and turns true after the last
// control is set. With no high-low series it stays false.
void THighLowEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  FSeries = qobject_cast<THighLowSeries*>(FormTag(this));
  if (!FSeries) return;
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  BLowPen->LinkPen(FSeries->LowPen());
  BHighPen->LinkPen(FSeries->HighPen());
  // BPen takes the series' own Pen, apart from the high and low pens linked above.
  BPen->LinkPen(FSeries->Pen());
  UDTransp->setValue(FSeries->Transparency());
  BColor->LinkProperty(FSeries, QStringLiteral("SeriesColor"));
  ApplyTranslationHook(this);
  FShowing = true;
}

// ---- Box plot ----

TBoxSeriesEditor::TBoxSeriesEditor(TComponent* AOwner) : TForm(AOwner) {
  // The box plot page edits the box's position and whisker length itself, and leaves its three
  // kinds of point to tabs that FormShow adds.
  setObjectName(QStringLiteral("BoxSeriesEditor"));
  SetCaption(QStringLiteral("Box Plot"));
  BMedian = NewPenButton(QStringLiteral("BMedian"), QStringLiteral("&Median..."), this);
  BWhisker = NewPenButton(QStringLiteral("BWhisker"), QStringLiteral("&Whisker..."), this);
  EPos = new QLineEdit(this);
  EPos->setObjectName(QStringLiteral("EPos"));
  LPos = NewBuddyLabel(QStringLiteral("LPos"), QStringLiteral("&Position:"), EPos, this);
  ELength = new QLineEdit(this);
  ELength->setObjectName(QStringLiteral("ELength"));
  LLength = NewBuddyLabel(QStringLiteral("LLength"), QStringLiteral("&Length:"), ELength, this);
  for (QLineEdit* e : {EPos, ELength}) e->setMaximumWidth(90);
  auto* grid = new QGridLayout(this);
  grid->addWidget(BMedian, 0, 0);
  grid->addWidget(BWhisker, 1, 0);
  grid->addWidget(LPos, 0, 1);
  grid->addWidget(EPos, 0, 2);
  grid->addWidget(LLength, 1, 1);
  grid->addWidget(ELength, 1, 2);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(2, 1);
  // Passed by value to both edits below. It asks for a series and a loaded form, with no condition
  // on the number of points.
  auto active = [this] { return FShowing && FSeries; };
  ConnectFloatEdit(
      EPos, this, active, [this] { return FSeries->Position(); }, [this](double V) { FSeries->SetPosition(V); });
  // A length is stored at each keystroke that leaves a valid number. Leaving the edit with a text
  // that is no number puts back the length from before the typing; an empty text changes nothing.
  ConnectFloatEdit(
      ELength, this, active, [this] { return FSeries->WhiskerLength(); },
      [this](double V) { FSeries->SetWhiskerLength(V); });
  OnCreate = [this](TObject*) { SetAlign(alClient); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Answers the pointer forms that still exist, in the order of the tabs. The guarded pointers turn
// null when a form is destroyed, and such entries are skipped, so the list can be shorter than
// three and positions in it can shift.
QList<TForm*> TBoxSeriesEditor::PointerEditors() const {
  QList<TForm*> forms;
  for (const QPointer<TForm>& f : FPointers)
    if (f) forms << f.data();
  return forms;
}

void TBoxSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  FSeries = qobject_cast<TCustomBoxSeries*>(FormTag(this));
  if (!FSeries) return;
  BMedian->LinkPen(FSeries->MedianPen());
  BWhisker->LinkPen(FSeries->WhiskerPen());
  ELength->setText(FloatToStr(FSeries->WhiskerLength()));
  EPos->setText(FloatToStr(FSeries->Position()));
  // The tabs are added at the first show inside a host. The list is not empty after that, even if
  // an entry is null, so later shows leave the tabs alone.
  if (parentWidget() && FPointers.isEmpty()) {
    // Each goes in at index 1: the last added comes first.
    FPointers << AddPointerEditorTab(this, FSeries->MildOut(), QStringLiteral("MildOut"));
    FPointers << AddPointerEditorTab(this, FSeries->ExtrOut(), QStringLiteral("ExtrOut"));
    FPointers << AddPointerEditorTab(this, FSeries->Pointer(), QStringLiteral("Box"));
    // The tabs stand as Box, ExtrOut, MildOut, but the list was filled as MildOut, ExtrOut, Box.
    // Reversing it makes index 0 the Box editor, as on screen.
    std::reverse(FPointers.begin(), FPointers.end());
  }
  ApplyTranslationHook(this);
  FShowing = true;
}

// ---- Smith ----

TSmithSeriesEdit::TSmithSeriesEdit(TComponent* AOwner) : TForm(AOwner) {
  // The Smith page handles two parallel sets, C and R, each with a label switch, a pen and a font,
  // and borrows its "Circled" and "Point" tabs.
  setObjectName(QStringLiteral("SmithSeriesEdit"));
  SetCaption(QStringLiteral("Smith"));
  CBC = NewCheckBox(QStringLiteral("CBC"), QStringLiteral("&C Labels"), this);
  CBR = NewCheckBox(QStringLiteral("CBR"), QStringLiteral("&R Labels"), this);
  BCPen = NewPenButton(QStringLiteral("BCPen"), QStringLiteral("C &Pen..."), this);
  BRPen = NewPenButton(QStringLiteral("BRPen"), QStringLiteral("R P&en..."), this);
  BCircle = NewPenButton(QStringLiteral("BCircle"), QStringLiteral("&Circle..."), this);
  BBorder = NewPenButton(QStringLiteral("BBorder"), QStringLiteral("&Border..."), this);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("C&olor Each"), this);
  BCFont = NewButton(QStringLiteral("BCFont"), QStringLiteral("&Font..."), this);
  BRFont = NewButton(QStringLiteral("BRFont"), QStringLiteral("Fo&nt..."), this);
  EImag = new QLineEdit(this);
  EImag->setObjectName(QStringLiteral("EImag"));
  EImag->setMaximumWidth(90);
  LImag = NewBuddyLabel(QStringLiteral("LImag"), QStringLiteral("&Imag. Symbol:"), EImag, this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(CBC, 0, 0);
  grid->addWidget(BCPen, 0, 1);
  grid->addWidget(BCFont, 0, 2);
  grid->addWidget(CBR, 1, 0);
  grid->addWidget(BRPen, 1, 1);
  grid->addWidget(BRFont, 1, 2);
  grid->addWidget(BCircle, 2, 1);
  grid->addWidget(BBorder, 2, 2);
  grid->addWidget(CBColorEach, 3, 0);
  grid->addWidget(LImag, 4, 0);
  grid->addWidget(EImag, 4, 1);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(5, 1);
  // Connects a check box to a setter of the series with the usual gate. The inner lambda copies
  // Box and Set, because the slot runs long after this call has returned and Set's reference has
  // ended.
  auto bindCheck = [this](QCheckBox* Box, const std::function<void(TSmithSeries*, bool)>& Set) {
    connect(Box, &QCheckBox::toggled, this, GuardedSlot(this, [this, Box, Set] {
              if (FShowing && FSeries) Set(FSeries.data(), Box->isChecked());
            }));
  };
  bindCheck(CBC, [](TSmithSeries* S, bool On) { S->SetCLabels(On); });
  bindCheck(CBR, [](TSmithSeries* S, bool On) { S->SetRLabels(On); });
  bindCheck(CBColorEach, [](TSmithSeries* S, bool On) { S->SetColorEachPoint(On); });
  connect(BCFont, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ChooseFont(Self(), FSeries->CLabelsFont());
          }));
  connect(BRFont, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ChooseFont(Self(), FSeries->RLabelsFont());
          }));
  // textChanged fires for setText as well as for typing, so the gate is needed. Any text is stored
  // as it stands, the empty one included.
  connect(EImag, &QLineEdit::textChanged, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetImagSymbol(EImag->text());
          }));
  OnCreate = [this](TObject*) { SetAlign(alClient); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TSmithSeriesEdit::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  FSeries = qobject_cast<TSmithSeries*>(FormTag(this));
  if (!FSeries) return;
  CBC->setChecked(FSeries->CLabels());
  CBR->setChecked(FSeries->RLabels());
  // C and R have their own circle pens. BCircle edits CirclePen and BBorder the series' Pen, so
  // four distinct pens are linked here.
  BCPen->LinkPen(FSeries->CCirclePen());
  BRPen->LinkPen(FSeries->RCirclePen());
  BCircle->LinkPen(FSeries->CirclePen());
  BBorder->LinkPen(FSeries->Pen());
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  EImag->setText(FSeries->ImagSymbol());
  // Both must be null before tabs are added, so having either one is enough to prevent duplicates
  // at a later show.
  if (parentWidget() && !FCircled && !FPointer) {
    // The point tab goes in first. The circled tab is then inserted at index 1 and pushes it
    // along, so "Circled" comes before "Point".
    FPointer = AddPointerEditorTab(this, FSeries, MsgGalleryPoint);
    FCircled = InsertSeriesEditorTabByName(this, QStringLiteral("TCircledSeriesEditor"), 1, MsgCircled, FSeries);
  }
  ApplyTranslationHook(this);
  FShowing = true;
}

// Makes the five forms available by class name. It must run before a series page looks one of them
// up, since an unregistered name gives no editor.
void InitializeJovStatEditors() {
  RegisterClass(&THistogramSeriesEditor::staticMetaObject);
  RegisterClass(&TErrorSeriesEditor::staticMetaObject);
  RegisterClass(&THighLowEditor::staticMetaObject);
  RegisterClass(&TBoxSeriesEditor::staticMetaObject);
  RegisterClass(&TSmithSeriesEdit::staticMetaObject);
}

// Undoes the registrations in reverse order. A form added above needs its line here too, or the
// registry keeps its entry.
void FinalizeJovStatEditors() {
  UnRegisterClass(&TSmithSeriesEdit::staticMetaObject);
  UnRegisterClass(&TBoxSeriesEditor::staticMetaObject);
  UnRegisterClass(&THighLowEditor::staticMetaObject);
  UnRegisterClass(&TErrorSeriesEditor::staticMetaObject);
  UnRegisterClass(&THistogramSeriesEditor::staticMetaObject);
}
