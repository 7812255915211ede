// The series page.
#include "JovEdiSeri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <new>

#include "ExtCtrls.h"
#include "Forms.h"
#include "JovChartGrid.h"
#include "JovChartListBox.h"
#include "JovConst.h"
#include "JovCustomShapeEditor.h"
#include "JovEdiPoin.h"
#include "JovGalleryPanel.h"
#include "JovNavigator.h"
#include "JovProcs.h"
#include "JovSourceEdit.h"
#include "SysUtils.h"

// Builds and runs the page that edits one series, with Format, General, Marks and Data Source
// tabs. The series combo decides what is shown: SetTheSeries selects an item, CBSeriesChange swaps
// in the editors belonging to that series, and PageSeriesChange loads the controls of the current
// tab alone. Edits travel back through Apply, which Quiet() gates, and FBusy is raised while
// controls are being loaded. The page also listens to the chart of the shown series, so
// ProcessEvent can follow series being removed, added or renamed. Embedded editors are tracked in
// FEmbedded and FDataSourceEditor and must be freed before another series' editors are created.
TSeriesEditorShowProc SeriesEditorShowHook = nullptr;
// FormShow calls this after SeriesEditorShowHook, and calls both only when a series is already
// set. The chart argument is the series' ParentChart(), which is null for a series outside a
// chart.
std::function<void(TFormJovSeries* Page, TCustomAxisPanel* Chart)> OnSeriesEditorShow;

// ---- TComboItems ----

int TComboItems::AddObject(const QString& S, TObject* AObject) {
  // The object travels as a QObject* inside the item's user data. GetObject reads it back as
  // exactly that type, so each place that stores an object here must wrap it the same way.
  FCombo->addItem(S, QVariant::fromValue<QObject*>(AObject));
  return FCombo->count() - 1;
}

void TComboItems::Clear() { FCombo->clear(); }

void TComboItems::Delete(int Index) {
  // QComboBox::removeItem silently ignores a bad index, so the range is checked first to give the
  // error a string list gives.
  if (Index < 0 || Index >= FCombo->count()) Error(QStringLiteral("List index out of bounds (%d)"), Index);
  FCombo->removeItem(Index);
}

void TComboItems::Exchange(int Index1, int Index2) {
  if (Index1 == Index2) return;
  // Both texts and both objects are read before anything is written, since the first write would
  // destroy what the second needs. With item 0 selected, Exchange(0, 2) ends with index 2
  // selected.
  const int current = FCombo->currentIndex();
  const QString t1 = FCombo->itemText(Index1), t2 = FCombo->itemText(Index2);
  const QVariant d1 = FCombo->itemData(Index1), d2 = FCombo->itemData(Index2);
  FCombo->setItemText(Index1, t2);
  FCombo->setItemData(Index1, d2);
  FCombo->setItemText(Index2, t1);
  FCombo->setItemData(Index2, d1);
  // The selection stays with its item.
  if (current == Index1)
    FCombo->setCurrentIndex(Index2);
  else if (current == Index2)
    FCombo->setCurrentIndex(Index1);
}

// The new item has no object, so GetObject answers nullptr for it until PutObject sets one.
void TComboItems::Insert(int Index, const QString& S) { FCombo->insertItem(Index, S); }

// An index out of range or an item without data yields an invalid QVariant, which converts to
// nullptr instead of failing.
TObject* TComboItems::GetObject(int Index) const { return FCombo->itemData(Index).value<QObject*>(); }

void TComboItems::PutObject(int Index, TObject* AObject) {
  FCombo->setItemData(Index, QVariant::fromValue<QObject*>(AObject));
}

// ---- TSeriesColorBox ----

TSeriesColorBox::TSeriesColorBox(QWidget* Parent) : QWidget(Parent) {
  setCursor(CreateHandCursor());
  setFixedSize(24, 24);
}

void TSeriesColorBox::paintEvent(QPaintEvent* Event) {
  Q_UNUSED(Event)
  ShowingExceptions(this, [this] {
    // The background is filled first, then the legend symbol is drawn with a margin of 2: in the
    // 24 by 24 box it gets the rectangle from 2 to 22. EndPaint finishes painting while the paint
    // event is still running, as Qt requires of painting on a widget. Without a series only the
    // background is drawn.
    TCanvas canvas;
    canvas.SetDevice(this);
    canvas.Brush()->SetColor(QColorToColor(palette().color(QPalette::Button)));
    canvas.FillRect(TRect(0, 0, width(), height()));
    if (TChartSeries* s = SeriesProc ? SeriesProc() : nullptr) PaintSeriesLegend(s, &canvas, TRect(2, 2, width() - 2, height() - 2));
    canvas.EndPaint();
  }, true);
}

void TSeriesColorBox::mouseReleaseEvent(QMouseEvent* Event) {
  // The click counts on release, and only inside the box, so dragging off before letting go
  // cancels it.
  if (Event->button() != Qt::LeftButton || !rect().contains(Event->position().toPoint())) return;
  ShowingExceptions(this, [this] {
    TChartSeries* s = SeriesProc ? SeriesProc() : nullptr;
    if (!s) return;
    // The dialog starts from the present colour and changes the local copy. The series is touched
    // only when the dialog answers true.
    TColor c = s->SeriesColor();
    if (ChangeColorByDialog(this, c)) {
      s->SetSeriesColor(c);
      update();
    }
  });
}

// ---- TFormJovSeries ----

namespace {
// Sets the object name and hands back the same pointer with its own type, so a widget can be
// created, named and assigned in one expression. Ownership stays with the parent given to the
// widget.
template <class T>
T* Named(T* W, const QString& Name) {
  W->setObjectName(Name);
  return W;
}
QGroupBox* NewGroupBox(const QString& Name, const QString& Caption, QWidget* Parent) {
  return Named(new QGroupBox(Caption, Parent), Name);
}
}  // namespace

// The order matters. Tabs are added before currentChanged is connected, because adding the first
// tab already emits it, and PageSeriesChange would then run on an unfinished page. The Build
// methods need their tab sheets, and the CBPersistent connection needs the check box BuildGeneral
// creates.
TFormJovSeries::TFormJovSeries(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovSeries"));
  SetCaption(QStringLiteral("Series"));

  // Top: the series combo, the class icon and name, the colour box at the right.
  Panel1 = Named(new QWidget(this), QStringLiteral("Panel1"));
  CBSeries = NewComboFlat(QStringLiteral("CBSeries"), {}, Panel1);
  CBSeries->setMaxVisibleItems(16);
  CBSeries->setMinimumContentsLength(16);
  // Wraps the combo as a string list, so that TChartSeries::FillSeriesList can fill it and a list
  // box can be given it as OtherItems.
  FSeriesItems = new TComboItems(CBSeries, this);
  ImageSeries = Named(new QLabel(Panel1), QStringLiteral("ImageSeries"));
  ImageSeries->setFixedSize(24, 24);
  ImageSeries->setAlignment(Qt::AlignCenter);
  LabelSeriesClass = Named(new QLabel(Panel1), QStringLiteral("LabelSeriesClass"));
  LabelSeriesClass->setTextFormat(Qt::PlainText);
  PaintBox1 = Named(new TSeriesColorBox(Panel1), QStringLiteral("PaintBox1"));
  // The box asks for the series each time it paints or is clicked, so it needs no update when
  // FSeries changes, beyond a repaint.
  PaintBox1->SeriesProc = [this] { return FSeries.data(); };
  auto* top = new QHBoxLayout(Panel1);
  top->setContentsMargins(4, 4, 4, 4);
  top->addWidget(CBSeries);
  top->addWidget(ImageSeries);
  top->addWidget(LabelSeriesClass, 1);
  top->addWidget(PaintBox1);

  PageSeries = NewPageControl(QStringLiteral("PageSeries"), this);
  TheTabSheet = AddTabSheet(PageSeries, QStringLiteral("TheTabSheet"), QStringLiteral("Format"));
  TabGeneral = AddTabSheet(PageSeries, QStringLiteral("TabGeneral"), QStringLiteral("General"));
  TabMarks = AddTabSheet(PageSeries, QStringLiteral("TabMarks"), QStringLiteral("Marks"));
  TabDataSource = AddTabSheet(PageSeries, QStringLiteral("TabDataSource"), QStringLiteral("Data Source"));
  BuildGeneral();
  BuildMarks();
  BuildDataSource();

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(Panel1);
  main->addWidget(PageSeries, 1);

  // A one-shot timer: it switches itself off on its first tick and then selects the Data Source
  // tab. RebuildDataSource starts it after embedding an editor, so the selection happens from the
  // event loop, once the running handler has returned.
  Timer1 = new TTimer(Self());
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject*) {
    Timer1->SetEnabled(false);
    PageSeries->setCurrentWidget(TabDataSource);
  };

  // QComboBox emits activated only when the user picks an item. Selecting in code does not arrive
  // here, which is why SetTheSeries calls CBSeriesChange itself.
  connect(CBSeries, &QComboBox::activated, this, GuardedSlot(this, [this] { CBSeriesChange(); }));
  connect(PageSeries, &QTabWidget::currentChanged, this, GuardedSlot(this, [this] {
            // currentChanged arrives after the tab has already changed, so a refusal has to switch
            // back. Signals are blocked for that and FLastTab is left alone, since the page never
            // really left the data source. While FBusy is set, the new tab is only remembered and
            // whoever raised the flag fills it.
            QWidget* now = PageSeries->currentWidget();
            if (FBusy || now == FLastTab) {
              FLastTab = now;
              return;
            }
            // A data-source editor that will not be left keeps its tab.
            if (FLastTab == TabDataSource && !CloseQuery()) {
              const QSignalBlocker block(PageSeries);
              PageSeries->setCurrentWidget(TabDataSource);
              return;
            }
            FLastTab = now;
            FTabChange = true;
            PageSeriesChange();
          }));
  connect(CBPersistent, &QCheckBox::toggled, this, [this](bool On) {
    // Only the persistent bit is set or cleared; the series' other style flags are kept.
    Apply([On](TChartSeries* S) { S->SetStyle(On ? S->Style() | tssIsPersistent : S->Style() & ~tssIsPersistent); });
  });

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
  // Closing the form asks the same question as leaving the Data Source tab: an open source editor
  // that refuses turns the close into caNone.
  OnClose = [this](TObject*, TCloseAction& Action) {
    if (!CloseQuery()) Action = caNone;
  };
}

TFormJovSeries::~TFormJovSeries() {
  // Set before anything is taken down, so that chart events arriving meanwhile are ignored by
  // ProcessEvent. LeaveChart can run again here after FormDestroy, because it skips a chart that
  // is already cleared.
  FDestroyingPage = true;
  // The list box outlives the page: it must not keep the combo's items.
  SetSeriesListBox(nullptr);
  LeaveChart();
}

// Creates the General tab's controls, lays them out and connects them. The connections only write
// to the series, through Apply; FillGeneral does the reading. Connecting comes last, so setting up
// the controls triggers no handler.
void TFormJovSeries::BuildGeneral() {
  QWidget* t = TabGeneral;
  CBShowInLegend = NewCheckBox(QStringLiteral("CBShowInLegend"), QStringLiteral("&Show In Legend"), t);
  CBCursor = NewComboFlat(QStringLiteral("CBCursor"), {}, t);
  LCursor = NewBuddyLabel(QStringLiteral("LCursor"), QStringLiteral("&Cursor:"), CBCursor, t);
  // The range starts at 0, so the automatic depth, stored as -1, cannot be entered here. It is
  // reached through CBDepth alone.
  UDDepth = new TJovUpDown(t, QStringLiteral("UDDepth"), QStringLiteral("EDepth"), 0, 1200);
  EDepth = UDDepth->Edit();
  LDepth = NewBuddyLabel(QStringLiteral("LDepth"), QStringLiteral("&Depth:"), UDDepth, t);
  CBDepth = NewCheckBox(QStringLiteral("CBDepth"), QStringLiteral("Auto"), t);
  CBSort = NewComboFlat(QStringLiteral("CBSort"),
                        {QStringLiteral("Ascending"), QStringLiteral("Descending"), QStringLiteral("None")}, t);
  LSort = NewBuddyLabel(QStringLiteral("LSort"), QStringLiteral("S&ort:"), CBSort, t);
  CBPersistent = NewCheckBox(QStringLiteral("CBPersistent"), QStringLiteral("Persistent"), t);
  // Hidden until CBSeriesChange decides, from ShowPersistentCheck and the series' style, whether
  // it applies.
  CBPersistent->hide();

  GBFormat = NewGroupBox(QStringLiteral("GBFormat"), QStringLiteral("Formats"), t);
  CBFormat = Named(new QComboBox(GBFormat), QStringLiteral("CBFormat"));
  CBFormat->setEditable(true);
  // A typed format takes effect through currentTextChanged but is not added to the list when Enter
  // is pressed. FillGeneral adds a missing format itself when it shows a series.
  CBFormat->setInsertPolicy(QComboBox::NoInsert);
  CBFormat->setMinimumContentsLength(12);
  LValueFormat = NewBuddyLabel(QStringLiteral("LValueFormat"), QStringLiteral("&Values:"), CBFormat, GBFormat);
  EPercentFormat = Named(new QLineEdit(GBFormat), QStringLiteral("EPercentFormat"));
  LPercentFormat = NewBuddyLabel(QStringLiteral("LPercentFormat"), QStringLiteral("&Percents:"), EPercentFormat, GBFormat);
  auto* formats = new QGridLayout(GBFormat);
  formats->setContentsMargins(4, 4, 4, 4);
  formats->setHorizontalSpacing(4);
  formats->addWidget(LValueFormat, 0, 0);
  formats->addWidget(CBFormat, 0, 1);
  formats->addWidget(LPercentFormat, 1, 0);
  formats->addWidget(EPercentFormat, 1, 1);

  // An axis box: which axes, and whether its values are dates.
  auto axisBox = [t](const QString& Name, const QString& Caption, const QString& ComboName, const QStringList& Items,
                     const QString& DateName, const QString& DateCaption, TComboFlat*& Combo, QCheckBox*& Date) {
    // Combo and Date are references to the page's members, so one call both builds the box and
    // assigns the two controls. The returned box is needed only for layout and for hiding it when
    // a series uses no axes.
    QGroupBox* box = NewGroupBox(Name, Caption, t);
    Combo = NewComboFlat(ComboName, Items, box);
    Date = NewCheckBox(DateName, DateCaption, box);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(Combo);
    column->addWidget(Date);
    return box;
  };
  GBHorizAxis = axisBox(QStringLiteral("GBHorizAxis"), QStringLiteral("Horizontal Axis"), QStringLiteral("CBHorizAxis"),
                        {QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Top and Bottom")},
                        QStringLiteral("CBXDateTime"), QStringLiteral("Dat&eTime"), CBHorizAxis, CBXDateTime);
  GBVertAxis = axisBox(QStringLiteral("GBVertAxis"), QStringLiteral("Vertical Axis"), QStringLiteral("CBVertAxis"),
                       {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Left and Right")},
                       QStringLiteral("CBYDateTime"), QStringLiteral("D&ateTime"), CBVertAxis, CBYDateTime);

  // Legend, cursor, depth and sort at the left; formats and the axes at the right, all
  // within the chart editor's width.
  auto* grid = new QGridLayout(t);
  // Columns 0 to 2 hold the left block and 3 to 4 the right one. The empty row 6 and column 5 take
  // all spare room, keeping the controls packed at the top left.
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(4);
  grid->addWidget(CBShowInLegend, 0, 0, 1, 3);
  grid->addWidget(LCursor, 1, 0);
  grid->addWidget(CBCursor, 1, 1, 1, 2);
  grid->addWidget(LDepth, 2, 0);
  grid->addWidget(UDDepth, 2, 1);
  grid->addWidget(CBDepth, 2, 2);
  grid->addWidget(LSort, 3, 0);
  grid->addWidget(CBSort, 3, 1, 1, 2);
  grid->addWidget(CBPersistent, 4, 0, 1, 3);
  grid->addWidget(GBFormat, 0, 3, 3, 2, Qt::AlignTop);
  grid->addWidget(GBHorizAxis, 3, 3, 3, 1, Qt::AlignTop);
  grid->addWidget(GBVertAxis, 3, 4, 3, 1, Qt::AlignTop);
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(5, 1);

  connect(CBShowInLegend, &QCheckBox::toggled, this, [this](bool On) {
    Apply([On](TChartSeries* S) { S->SetShowInLegend(On); });
  });
  connect(CBCursor, &QComboBox::activated, this, [this] {
    Apply([this](TChartSeries* S) { S->SetCursor(CursorFromName(TCursor(S->Cursor()), CBCursor->currentText())); });
  });
  // Entering a depth ends automatic mode, so Auto is unchecked. Its signals are blocked for that,
  // or its own handler would run and set the depth a second time.
  connect(UDDepth, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            Apply([this](TChartSeries* S) {
              S->SetDepth(UDDepth->value());
              const QSignalBlocker block(CBDepth);
              CBDepth->setChecked(false);
            });
          }));
  connect(CBDepth, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBDepth->isChecked();
            // Checked stores -1, meaning automatic; unchecked stores whatever the spin box shows.
            // With 20 in the box, clearing Auto gives a depth of 20.
            Apply([this, On](TChartSeries* S) { S->SetDepth(On ? -1 : UDDepth->value()); });
          }));
  connect(CBFormat, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
    // Formats are stored with standard separators and shown with local ones. This conversion
    // mirrors the ToLocalSeparators call in FillGeneral, and the two must stay paired or formats
    // would change merely by being shown and edited.
    Apply([Text](TChartSeries* S) { S->SetValueFormat(ToStandardSeparators(Text)); });
  });
  connect(EPercentFormat, &QLineEdit::textChanged, this, [this](const QString& Text) {
    Apply([Text](TChartSeries* S) { S->SetPercentFormat(ToStandardSeparators(Text)); });
  });
  connect(CBHorizAxis, &QComboBox::activated, this, GuardedSlot(this, [this] { AxisComboChange(true); }));
  connect(CBVertAxis, &QComboBox::activated, this, GuardedSlot(this, [this] { AxisComboChange(false); }));
  connect(CBXDateTime, &QCheckBox::toggled, this, [this](bool On) {
    Apply([On](TChartSeries* S) { S->XValues()->SetDateTime(On); });
  });
  connect(CBYDateTime, &QCheckBox::toggled, this, [this](bool On) {
    Apply([On](TChartSeries* S) { S->YValues()->SetDateTime(On); });
  });
  connect(CBSort, &QComboBox::activated, this, GuardedSlot(this, [this] { CBSortChange(); }));
}

// Builds the Style and Arrows pages inside the Marks tab. The shape pages beside them are added
// later, by the first FillMarks, because they need a series' marks to work on.
void TFormJovSeries::BuildMarks() {
  PageControlMarks = NewPageControl(QStringLiteral("PageControlMarks"), TabMarks);
  auto* outer = new QVBoxLayout(TabMarks);
  outer->setContentsMargins(2, 2, 2, 2);
  outer->addWidget(PageControlMarks);
  TabMarkStyle = AddTabSheet(PageControlMarks, QStringLiteral("TabMarkStyle"), QStringLiteral("Style"));
  TabArrows = AddTabSheet(PageControlMarks, QStringLiteral("TabArrows"), QStringLiteral("Arrows"));

  QWidget* s = TabMarkStyle;
  CBMarksVisible = NewCheckBox(QStringLiteral("CBMarksVisible"), QStringLiteral("&Visible"), s);
  CBMarkClip = NewCheckBox(QStringLiteral("CBMarkClip"), QStringLiteral("Cl&ipped"), s);
  CBMultiLine = NewCheckBox(QStringLiteral("CBMultiLine"), QStringLiteral("&Multi line"), s);
  CBAllVisible = NewCheckBox(QStringLiteral("CBAllVisible"), QStringLiteral("All Series Visi&ble"), s);
  UDMarksAngle = new TJovUpDown(s, QStringLiteral("UDMarksAngle"), QStringLiteral("SEMarksAngle"), 0, 360);
  UDMarksAngle->setSingleStep(5);
  // Stepping past either end comes round to the other: one step up from 360 gives 0, and one step
  // down from 0 gives 360.
  UDMarksAngle->setWrapping(true);
  SEMarksAngle = UDMarksAngle->Edit();
  LMarksAngle = NewBuddyLabel(QStringLiteral("LMarksAngle"), QStringLiteral("A&ngle:"), UDMarksAngle, s);
  UDEvery = new TJovUpDown(s, QStringLiteral("UDEvery"), QStringLiteral("EMarksEvery"), 1, 5000);
  EMarksEvery = UDEvery->Edit();
  LEvery = NewBuddyLabel(QStringLiteral("LEvery"), QStringLiteral("Draw &every:"), UDEvery, s);
  // The item positions are cast straight to TSeriesMarksStyle and back, so this order must match
  // the enumeration. EnableMultiLine compares the index with the same values. CBHead depends on
  // TArrowHeadStyle in the same way.
  RGMarkStyle = NewComboFlat(QStringLiteral("RGMarkStyle"),
                             {QStringLiteral("Value"), QStringLiteral("Percent"), QStringLiteral("Label"),
                              QStringLiteral("Label and Percent"), QStringLiteral("Label and Value"),
                              QStringLiteral("Legend"), QStringLiteral("Percent Total"),
                              QStringLiteral("Label and Percent Total"), QStringLiteral("X value"),
                              QStringLiteral("X and Y values")},
                             s);
  LMarkStyle = NewBuddyLabel(QStringLiteral("LMarkStyle"), QStringLiteral("St&yle:"), RGMarkStyle, s);
  auto* style = new QGridLayout(s);
  style->addWidget(CBMarksVisible, 0, 0, 1, 2);
  style->addWidget(CBMarkClip, 1, 0, 1, 2);
  style->addWidget(CBMultiLine, 2, 0, 1, 2);
  style->addWidget(CBAllVisible, 3, 0, 1, 2);
  style->addWidget(LMarkStyle, 0, 2);
  style->addWidget(RGMarkStyle, 0, 3);
  style->addWidget(LMarksAngle, 1, 2);
  style->addWidget(UDMarksAngle, 1, 3);
  style->addWidget(LEvery, 2, 2);
  style->addWidget(UDEvery, 2, 3);
  style->setRowStretch(4, 1);
  style->setColumnStretch(4, 1);

  QWidget* a = TabArrows;
  BMarkLinCol = NewPenButton(QStringLiteral("BMarkLinCol"), QStringLiteral("&Border..."), a);
  BCalloutPointer = NewButton(QStringLiteral("BCalloutPointer"), QStringLiteral("&Pointer..."), a);
  UDArrowsLength = new TJovUpDown(a, QStringLiteral("UDArrowsLength"), QStringLiteral("SEArrowLength"), -1000, 1000);
  SEArrowLength = UDArrowsLength->Edit();
  LArrowLength = NewBuddyLabel(QStringLiteral("LArrowLength"), QStringLiteral("&Length:"), UDArrowsLength, a);
  UDArrowDist = new TJovUpDown(a, QStringLiteral("UDArrowDist"), QStringLiteral("EArrowDist"), -1000, 1000);
  EArrowDist = UDArrowDist->Edit();
  LArrowDist = NewBuddyLabel(QStringLiteral("LArrowDist"), QStringLiteral("&Distance:"), UDArrowDist, a);
  CBHead = NewComboFlat(QStringLiteral("CBHead"), {QStringLiteral("None"), QStringLiteral("Line"), QStringLiteral("Solid")}, a);
  LHead = NewBuddyLabel(QStringLiteral("LHead"), QStringLiteral("&Head:"), CBHead, a);
  UDHeadSize = new TJovUpDown(a, QStringLiteral("UDHeadSize"), QStringLiteral("Edit1"), -1000, 1000);
  Edit1 = UDHeadSize->Edit();
  LHeadSize = NewBuddyLabel(QStringLiteral("LHeadSize"), QStringLiteral("Si&ze:"), UDHeadSize, a);
  auto* arrows = new QGridLayout(a);
  arrows->addWidget(BMarkLinCol, 0, 0, 1, 2);
  arrows->addWidget(BCalloutPointer, 1, 0, 1, 2);
  arrows->addWidget(LArrowLength, 0, 2);
  arrows->addWidget(UDArrowsLength, 0, 3);
  arrows->addWidget(LArrowDist, 1, 2);
  arrows->addWidget(UDArrowDist, 1, 3);
  arrows->addWidget(LHead, 2, 2);
  arrows->addWidget(CBHead, 2, 3);
  arrows->addWidget(LHeadSize, 3, 2);
  arrows->addWidget(UDHeadSize, 3, 3);
  arrows->setRowStretch(4, 1);
  arrows->setColumnStretch(4, 1);

  connect(RGMarkStyle, &QComboBox::activated, this, [this](int I) {
    Apply([I](TChartSeries* S) { S->Marks()->SetStyle(TSeriesMarksStyle(I)); });
    // Runs outside Apply, so the Multi line check follows the chosen style even when the edit
    // itself is suppressed.
    EnableMultiLine();
  });
  connect(CBMarksVisible, &QCheckBox::toggled, this, [this](bool On) {
    Apply([this, On](TChartSeries* S) {
      S->Marks()->SetVisible(On);
      // All Series Visible is worked out again after each change: with three series and one hidden
      // it becomes unchecked. Its signals are blocked, since its handler would otherwise apply
      // that state to all series of the chart. A series without a chart leaves it checked.
      bool all = true;
      if (TCustomAxisPanel* c = S->ParentChart())
        for (TChartSeries* other : *c->SeriesList()) all = all && other->Marks()->Visible();
      const QSignalBlocker block(CBAllVisible);
      CBAllVisible->setChecked(all);
    });
  });
  connect(CBAllVisible, &QCheckBox::toggled, this, [this](bool On) {
    Apply([this, On](TChartSeries* S) {
      if (TCustomAxisPanel* c = S->ParentChart())
        for (TChartSeries* other : *c->SeriesList()) other->Marks()->SetVisible(On);
      // The reverse of the CBMarksVisible handler. The single check is read back from the series
      // instead of copied from On, so it stays right when there is no chart and nothing was
      // changed.
      const QSignalBlocker block(CBMarksVisible);
      CBMarksVisible->setChecked(S->Marks()->Visible());
    });
  });
  connect(CBMarkClip, &QCheckBox::toggled, this, [this](bool On) {
    Apply([On](TChartSeries* S) { S->Marks()->SetClip(On); });
  });
  connect(CBMultiLine, &QCheckBox::toggled, this, [this](bool On) {
    Apply([On](TChartSeries* S) { S->Marks()->SetMultiLine(On); });
  });
  connect(UDMarksAngle, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDMarksAngle->value();
            Apply([V](TChartSeries* S) { S->Marks()->SetAngle(V); });
          }));
  connect(UDEvery, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDEvery->value();
            Apply([V](TChartSeries* S) { S->Marks()->SetDrawEvery(V); });
          }));
  connect(UDArrowsLength, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDArrowsLength->value();
            Apply([V](TChartSeries* S) { S->Marks()->Callout()->SetLength(V); });
          }));
  connect(UDArrowDist, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDArrowDist->value();
            Apply([V](TChartSeries* S) { S->Marks()->Callout()->SetDistance(V); });
          }));
  connect(CBHead, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBHead->currentIndex();
            Apply([I](TChartSeries* S) { S->Marks()->Callout()->SetArrowHead(TArrowHeadStyle(I)); });
          }));
  connect(UDHeadSize, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDHeadSize->value();
            Apply([V](TChartSeries* S) { S->Marks()->Callout()->SetArrowHeadSize(V); });
          }));
  connect(BCalloutPointer, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            // The callout is itself a pointer, so the general pointer dialog edits it directly.
            if (FSeries) ShowPointerEditor(Self(), FSeries->Marks()->Callout());
          }));
}

// Builds the Data Source tab: the style combo and its buttons above, and below them a panel shared
// by the grid, the sample controls and an embedded editor. The parts that depend on the style
// start hidden; RebuildDataSource shows those the chosen style needs.
void TFormJovSeries::BuildDataSource() {
  PanTop = Named(new QWidget(TabDataSource), QStringLiteral("PanTop"));
  // These three entries are fixed, at the positions dsManual, dsRandom and dsFunction.
  // RefillSourceStyles appends the other source kinds from dsFirstSource on, so adding or moving
  // an entry here means changing those constants too.
  CBDataSourcestyle = NewComboFlat(QStringLiteral("CBDataSourcestyle"),
                                   {QStringLiteral("Manual"), QStringLiteral("Random"), QStringLiteral("Function")},
                                   PanTop);
  CBDataSourcestyle->setMaxVisibleItems(12);
  CBDataSourcestyle->setMinimumContentsLength(14);
  NewDataButton = NewButton(QStringLiteral("NewDataButton"), QStringLiteral("&New..."), PanTop);
  EditDataButton = NewButton(QStringLiteral("EditDataButton"), QStringLiteral("&Edit..."), PanTop);
  DeleteDataButton = NewButton(QStringLiteral("DeleteDataButton"), QStringLiteral("&Delete"), PanTop);
  ShowControls(false, {NewDataButton, EditDataButton, DeleteDataButton});
  auto* bar = new QHBoxLayout(PanTop);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(CBDataSourcestyle);
  bar->addWidget(NewDataButton);
  bar->addWidget(EditDataButton);
  bar->addWidget(DeleteDataButton);
  bar->addStretch();

  Panel2 = Named(new QWidget(TabDataSource), QStringLiteral("Panel2"));
  ChartGrid1 = new TChartGrid(Panel2);
  ChartGrid1->setObjectName(QStringLiteral("ChartGrid1"));
  ChartGrid1->SetShowColors(true);
  ChartGridNavigator1 = new TChartGridNavigator(Panel2);
  ChartGridNavigator1->setObjectName(QStringLiteral("ChartGridNavigator1"));
  ChartGridNavigator1->SetGrid(ChartGrid1);
  ChartGridNavigator1->setFixedHeight(25);
  ShowControls(false, {ChartGrid1, ChartGridNavigator1});
  auto* grid = new QVBoxLayout(Panel2);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(ChartGridNavigator1);
  grid->addWidget(ChartGrid1, 1);

  Panel4 = Named(new QWidget(Panel2), QStringLiteral("Panel4"));
  ESamples = Named(new QLineEdit(Panel4), QStringLiteral("ESamples"));
  ESamples->setMaximumWidth(80);
  LSamples = NewBuddyLabel(QStringLiteral("LSamples"), QStringLiteral("&Number of sample values:"), ESamples, Panel4);
  CBSamplesDefault = NewCheckBox(QStringLiteral("CBSamplesDefault"), QStringLiteral("&Default"), Panel4);
  BApply = NewButton(QStringLiteral("BApply"), QStringLiteral("&Apply"), Panel4);
  BApply->setEnabled(false);
  auto* samples = new QGridLayout(Panel4);
  samples->addWidget(LSamples, 0, 0);
  samples->addWidget(ESamples, 0, 1);
  samples->addWidget(CBSamplesDefault, 0, 2);
  samples->addWidget(BApply, 1, 1);
  samples->setColumnStretch(3, 1);
  samples->setRowStretch(2, 1);
  Panel4->hide();
  grid->addWidget(Panel4, 1);

  auto* tab = new QVBoxLayout(TabDataSource);
  tab->addWidget(PanTop);
  tab->addWidget(Panel2, 1);

  connect(CBDataSourcestyle, &QComboBox::activated, this, GuardedSlot(this, [this] { CBDataSourcestyleChange(); }));
  // A typed count counts once the edit is left or Enter is pressed.
  connect(ESamples, &QLineEdit::editingFinished, this, GuardedSlot(this, [this] { ESamplesChange(); }));
  connect(CBSamplesDefault, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBSamplesDefault->isChecked();
            // Only checking does something: it writes the default count and runs the same path as
            // a typed one. SamplesDefaultRule then disables the check, so the user leaves the
            // default by typing another count.
            if (Quiet() || !On) return;
            ESamples->setText(QString::number(FSeries->DefaultSampleCount()));
            ESamplesChange();
          }));
  connect(BApply, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            TChartSeries* s = FSeries.data();
            if (!s) return;
            // Millions of points take a while: the hourglass shows, and clicks made
            // meanwhile are dropped, not run afterwards.
            TBusyScope busy;
            try {
              s->FillSampleValues(s->SampleCount());
            } catch (const std::exception& E) {
              // Only running out of memory resets the count. The exception is rethrown in every
              // case, with its original type, so the guarded slot still gets to deal with it.
              if (dynamic_cast<const EOutOfMemory*>(&E) || dynamic_cast<const std::bad_alloc*>(&E)) {
                // Refused: the points stay, and their count shows again.
                s->SetSampleCount(s->Count());
                SamplesDefaultRule();
                const QSignalBlocker block(ESamples);
                ESamples->setText(QString::number(s->SampleCount() ? s->SampleCount() : s->DefaultSampleCount()));
              }
              throw;
            }
            // The new points are drawn while the hourglass still shows.
            if (TCustomAxisPanel* chart = s->ParentChart()) chart->Repaint();
          }));
  ChartGrid1->OnSetEditText = [this](TObject*, int, int, const QString&) {
    // The grid has a series only while the style is Manual, because RebuildDataSource detaches it
    // for the others; hence the test for null.
    if (TChartSeries* s = ChartGrid1->Series()) s->NotifyDataChanged();
  };
  for (QPushButton* b : {NewDataButton, EditDataButton, DeleteDataButton})
    connect(b, &QPushButton::clicked, this, GuardedSlot(this, [this, b] {
              // The event is looked up at the time of the click, so handlers may be assigned after
              // the page is built. An unassigned one is simply skipped.
              const TNotifyEvent& handler = b == NewDataButton    ? OnNewData
                                            : b == EditDataButton ? OnEditData
                                                                  : OnDeleteData;
              if (handler) handler(Self());
            }));
}

// The single gate for edits from the controls. While Quiet() holds, for instance as a fill method
// sets the controls and their signals fire, Edit is not run, so loading a series does not write
// back to it.
void TFormJovSeries::Apply(const std::function<void(TChartSeries*)>& Edit) {
  if (!Quiet()) Edit(FSeries.data());
}

void TFormJovSeries::ShowTab(QWidget* Sheet, bool Visible) {
  // indexOf answers -1 for a sheet that is not on the page, and the call then does nothing.
  const int i = PageSeries->indexOf(Sheet);
  if (i >= 0) PageSeries->setTabVisible(i, Visible);
}

bool TFormJovSeries::TabShown(QWidget* Sheet) const {
  // Tells whether the tab can be chosen, not whether it is the current one. A sheet not on the
  // page counts as not shown.
  const int i = PageSeries->indexOf(Sheet);
  return i >= 0 && PageSeries->isTabVisible(i);
}

void TFormJovSeries::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FBusy = true;
  FTabChange = false;
  // Looked up by name, so the page needs no direct link to the function editor. If the class is
  // not registered this is null, and RebuildDataSource then embeds nothing for the Function style.
  FFunctionEditorClass = GetClass(QStringLiteral("TJovFuncEditor"));
  CBDataSourcestyle->setItemData(dsFunction, QVariant::fromValue(quintptr(FFunctionEditorClass)));
  PageSeries->setCurrentWidget(TheTabSheet);
  PageControlMarks->setCurrentWidget(TabMarkStyle);
  FLastTab = TheTabSheet;
}

void TFormJovSeries::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FBusy = false;
  ApplyTranslationHook(this);
  if (FSeries) {
    if (SeriesEditorShowHook) SeriesEditorShowHook(this, FSeries->ParentChart());
    if (OnSeriesEditorShow) OnSeriesEditorShow(this, FSeries->ParentChart());
  }
}

void TFormJovSeries::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  FDestroyingPage = true;
  FreeEmbeddedEditors();
  // FreeEmbeddedEditors leaves a source editor alone when its CloseQuery refuses. The form is
  // going away regardless, so an editor still there is freed here without asking.
  if (FDataSourceEditor) FDataSourceEditor->Free();
  LeaveChart();
}

// Undoes what CBSeriesChange set up for a chart: the listener entry and the destroyed connection.
// It may be called repeatedly and without a chart, and must run before FChart is pointed at
// another one.
void TFormJovSeries::LeaveChart() {
  if (FChart) FChart->UnregisterListener(this);
  disconnect(FChartGone);
  FChart = nullptr;
}

void TFormJovSeries::ChartGone() {
  // The chart's destructor has run: its listener list is gone already.
  FChart = nullptr;
}

void TFormJovSeries::SetSeriesListBox(TChartListBox* Value) {
  // The old list box is released only if it still serves this page's combo; if it has been given
  // other items since, those stay. Passing nullptr just detaches.
  if (FListBox && FListBox->OtherItems == FSeriesItems) FListBox->OtherItems = nullptr;
  FListBox = Value;
  if (Value) Value->OtherItems = FSeriesItems;
}

void TFormJovSeries::ListChartSeries() {
  // The shown series decides the chart; the chart listened to is the fallback when no series is
  // set. Clearing loses the selection, and Qt selects the first item added to an empty combo, so
  // both callers follow this with SelectInCombo.
  TCustomAxisPanel* chart = FSeries ? FSeries->ParentChart() : FChart.data();
  const QSignalBlocker block(CBSeries);
  FSeriesItems->Clear();
  TChartSeries::FillSeriesList(FSeriesItems, chart);
}

void TFormJovSeries::SelectInCombo(TChartSeries* Series) {
  const QSignalBlocker block(CBSeries);
  // An object that is not listed leaves -1, which clears the selection; CBSeriesChange reads that
  // as no series.
  int found = -1;
  for (int i = 0; i < CBSeries->count(); ++i)
    if (FSeriesItems->Objects(i) == Series) found = i;
  CBSeries->setCurrentIndex(found);
}

void TFormJovSeries::SetTheSeries(TChartSeries* Value) {
  // FSeries is set before ListChartSeries, which takes the chart from it. CBSeriesChange then
  // reads the series from the combo and not from here, so the item must be selected before it is
  // called.
  FSeries = Value;
  if (!Value) {
    SelectInCombo(nullptr);
    CBSeriesChange();
    return;
  }
  // Without a list box keeping the combo, the page lists the chart's series itself.
  if (FSeriesItems->IndexOfObject(Value) < 0) ListChartSeries();
  SelectInCombo(Value);
  CBSeriesChange();
}

void TFormJovSeries::RefillSourceStyles() {
  while (CBDataSourcestyle->count() > dsFirstSource) CBDataSourcestyle->removeItem(dsFirstSource);
  // The fixed styles stay and the rest are listed again for this series' chart. A temporary source
  // of each registered class is asked whether it suits the chart, and the class pointer is kept as
  // item data, so that later steps can create that kind again. A class already listed is skipped.
  TCustomAxisPanel* chart = FSeries ? FSeries->ParentChart() : nullptr;
  for (const QMetaObject* m : *SeriesSourceClasses()) {
    if (CBDataSourcestyle->findData(QVariant::fromValue(quintptr(m))) >= 0) continue;
    std::unique_ptr<TJovSeriesSource> kind = NewSeriesSourceOfClass(m);
    if (kind && kind->IsAvailableFor(chart))
      CBDataSourcestyle->addItem(kind->SourceDescription(), QVariant::fromValue(quintptr(m)));
  }
}

// Switches the whole page to the combo's current series: header, visible tabs, the series' own
// editor and the current tab. It tries to stay on a tab with the same caption as before, so
// someone stepping through series keeps looking at the same kind of settings.
void TFormJovSeries::CBSeriesChange() {
  FBusy = true;
  // Lowers FBusy on each way out, including the early returns and exceptions. A flag left raised
  // would keep the tab handler from filling any tab.
  struct TBusyEnd {
    bool& Flag;
    ~TBusyEnd() { Flag = false; }
  } busyEnd{FBusy};
  QWidget* current = PageSeries->currentWidget();
  // Tabs are remembered by caption, because inserted sheets are deleted with the old series'
  // editors and new ones are made for the next. It must be read before FreeEmbeddedEditors runs.
  QString caption = current ? PageSeries->tabText(PageSeries->indexOf(current)) : QString();
  const int item = CBSeries->currentIndex();
  auto* series = item >= 0 ? qobject_cast<TChartSeries*>(FSeriesItems->Objects(item)) : nullptr;
  if (!series) {
    ImageSeries->hide();
    LabelSeriesClass->clear();
    PageSeries->hide();
    FSeries = nullptr;
    return;
  }
  FSeries = series;
  if (FListBox) {
    // The list box is cleared first, so that it ends up with only this series selected.
    FListBox->clearSelection();
    FListBox->SelectSeries(series);
  }
  if (series == FOldSeries) return;

  // Listening moves only when the chart differs, so going between series of one chart does not
  // register twice. The old chart is left before FChart is overwritten, since LeaveChart needs it
  // to unregister.
  if (FChart != series->ParentChart()) {
    LeaveChart();
    FChart = series->ParentChart();
    if (FChart) {
      FChart->Listeners()->AddListener(this);
      FChartGone = connect(FChart.data(), &QObject::destroyed, this, [this] { ChartGone(); });
    }
  }
  RefillSourceStyles();
  TBitmap icon;
  // The series icon is tried first and the class bitmap only if that fails; when neither loads,
  // the image is cleared so the previous series' icon does not linger.
  if (LoadSeriesClassIcon(series->metaObject(), &icon) || LoadClassBitmap(series->metaObject(), &icon)) {
    icon.SetTransparent(true);
    ImageSeries->setPixmap(QPixmap::fromImage(icon.ToImage()));
  } else {
    ImageSeries->clear();
  }
  PaintBox1->setVisible(series->UsesSeriesColor());
  LabelSeriesClass->setText(GallerySeriesDescription(series) + QStringLiteral(": ") +
                            TChartSeries::SeriesTitleOrName(series));
  ImageSeries->show();
  PageSeries->show();
  ShowTab(TabGeneral, ShowTabGeneral);
  ShowTab(TabMarks, ShowTabMarks);
  // The host's AllowDataSource and the series' style must both agree: a template series, or one
  // flagged to hide its data source, never shows this tab.
  ShowTab(TabDataSource, AllowDataSource && !(series->Style() & (tssIsTemplate | tssHideDataSource)));
  const QString dataCaption = PageSeries->tabText(PageSeries->indexOf(TabDataSource));
  // If the remembered tab was Data Source and this series hides it, or there was no tab before,
  // the Format tab's caption is looked for instead.
  if ((caption == dataCaption && !TabShown(TabDataSource)) || caption.isEmpty())
    caption = PageSeries->tabText(PageSeries->indexOf(TheTabSheet));
  GBHorizAxis->setVisible(series->UsesAxes());
  GBVertAxis->setVisible(series->UsesAxes());
  CBPersistent->setVisible(ShowPersistentCheck && !(series->Style() & tssIsTemplate));
  // isHidden reports whether the check box itself was hidden. isVisible would also be false merely
  // because the General tab is not on screen, and the state would then not be loaded.
  if (!CBPersistent->isHidden()) CBPersistent->setChecked(series->Style() & tssIsPersistent);

  // The previous series' editors go before new ones are made, as both would use the same Format
  // sheet.
  FreeEmbeddedEditors();
  const QMetaObject* editorClass = GetClass(series->EditorClassName());
  // An unregistered name gives null, and a class that is not a form is refused. In both cases the
  // Format tab is hidden.
  if (editorClass && editorClass->inherits(&TForm::staticMetaObject)) {
    TheTabSheet->setMinimumSize(0, 0);
    EmbedEditor(editorClass, Self(), TheTabSheet, series);
    ShowTab(TheTabSheet, true);
  } else {
    ShowTab(TheTabSheet, false);
  }

  QWidget* target = nullptr;
  for (int i = 0; i < PageSeries->count(); ++i)
    if (PageSeries->tabText(i) == caption && PageSeries->isTabVisible(i)) target = PageSeries->widget(i);
  // The fallbacks in order are Format, General, then the first visible tab. For example, a series
  // without its own editor on a page with ShowTabGeneral off lands on Marks if that is shown.
  if (!target) target = TheTabSheet;
  if (!TabShown(target)) target = TabGeneral;
  if (!TabShown(target))
    for (int i = 0; i < PageSeries->count() && !TabShown(target); ++i) target = PageSeries->widget(i);
  PageSeries->setCurrentWidget(target);
  FLastTab = target;

  // No style has index -1, so FillDataSource is sure to see a difference and rebuild for the new
  // series, even when both series use the same style.
  CBDataSourcestyle->setCurrentIndex(-1);
  PageSeriesChange();
  PaintBox1->update();
  FOldSeries = series;
}

TForm* TFormJovSeries::EmbedEditor(const QMetaObject* EditorClass, TComponent* Owner, QWidget* Sheet,
                                   QObject* Item) {
  TForm* form = CreateForm(EditorClass, Owner);
  form->SetAlign(alClient);
  // Recorded before EmbedForm, so tabs the editor inserts while it is being embedded come later in
  // the list. FreeEmbeddedEditors walks the list backwards and relies on that order.
  FEmbedded.append({form, Sheet});
  ApplyTranslationHook(form);
  EmbedForm(form, Sheet, Item);
  return form;
}

TForm* TFormJovSeries::InsertSeriesEditorTab(TForm* SeriesForm, const QMetaObject* EditorClass, int PageIndex,
                                             const QString& Caption, QObject* Item) {
  auto* sheet = new QWidget;
  sheet->setObjectName(QStringLiteral("TabSheet%1").arg(PageSeries->count()));
  // An index beyond the ends is clamped: asking for 9 on a page with four tabs appends the sheet
  // as the fifth.
  PageSeries->insertTab(std::clamp(PageIndex, 0, PageSeries->count()), sheet, Caption);
  // With a SeriesForm the new editor is owned by it and so goes with it at the latest; otherwise
  // the page owns it.
  return EmbedEditor(EditorClass, SeriesForm ? SeriesForm->Self() : Self(), sheet, Item);
}

QList<TForm*> TFormJovSeries::EmbeddedEditors() const {
  QList<TForm*> forms;
  for (const TEmbedded& e : FEmbedded)
    if (e.Form) forms << e.Form.data();
  return forms;
}

void TFormJovSeries::FreeEmbeddedEditors() {
  // The inserted tabs go first: they may be owned by the series' own editor.
  const QList<TEmbedded> embedded = std::exchange(FEmbedded, {});
  for (auto it = embedded.crbegin(); it != embedded.crend(); ++it) {
    if (it->Form) it->Form->Free();
    if (it->Sheet && it->Sheet != TheTabSheet && !FDestroyingPage && PageSeries->indexOf(it->Sheet) > 0)
      delete it->Sheet.data();
  }
  FreeDataSourceEditor();
}

bool TFormJovSeries::FreeDataSourceEditor() {
  if (!FDataSourceEditor) return true;
  // Only a TBaseSourceEditor can refuse to go; false then means that it is still open and
  // FDataSourceEditor still points to it. Another kind of form is freed without asking.
  auto* editor = qobject_cast<TBaseSourceEditor*>(FDataSourceEditor.data());
  if (editor && !editor->CloseQuery()) return false;
  FDataSourceEditor->Free();
  FDataSourceEditor = nullptr;
  return true;
}

bool TFormJovSeries::CloseQuery() {
  // Only asks and frees nothing. No editor, or one that is not a TBaseSourceEditor, counts as
  // consent.
  auto* editor = qobject_cast<TBaseSourceEditor*>(FDataSourceEditor.data());
  return !editor || editor->CloseQuery();
}

void TFormJovSeries::PageSeriesChange() {
  QWidget* t = PageSeries->currentWidget();
  // The earlier value is restored instead of false, because CBSeriesChange calls this with FBusy
  // already raised and still needs it afterwards. Only the current tab is filled; the others are
  // loaded when the user turns to them.
  const bool oldBusy = std::exchange(FBusy, true);
  if (FSeries) {
    if (t == TabGeneral)
      FillGeneral();
    else if (t == TabMarks)
      FillMarks();
    else if (t == TabDataSource)
      FillDataSource();
  }
  FBusy = oldBusy;
  FTabChange = false;
}

void TFormJovSeries::FillGeneral() {
  TChartSeries* S = FSeries.data();
  CBShowInLegend->setChecked(S->ShowInLegend());
  // A depth of -1 shows as Auto checked and 0 in the spin box; another depth is shown as it is,
  // with Auto unchecked.
  CBDepth->setChecked(S->Depth() == -1);
  UDDepth->setValue(S->Depth() == -1 ? 0 : S->Depth());
  // The standard formats are added once and kept for later series. A series' own format that is
  // not among them is appended below, so that it can be selected.
  if (CBFormat->count() == 0) {
    QStringList formats;
    AddValueFormats(formats);
    formats.removeDuplicates();
    CBFormat->addItems(formats);
  }
  const QString valueFormat = ToLocalSeparators(S->ValueFormat());
  if (CBFormat->findText(valueFormat) < 0) CBFormat->addItem(valueFormat);
  CBFormat->setCurrentIndex(CBFormat->findText(valueFormat));
  EPercentFormat->setText(ToLocalSeparators(S->PercentFormat()));

  while (CBHorizAxis->count() > 3) CBHorizAxis->removeItem(3);
  while (CBVertAxis->count() > 3) CBVertAxis->removeItem(3);
  if (TCustomAxisPanel* chart = S->ParentChart()) {
    TChartAxes* axes = chart->Axes();
    // The custom axes are taken from index 5 on, numbered from 0: the axis at index 5 is listed
    // with 0. Each goes to the combo of its direction, after the three fixed entries, with the
    // axis as item data. Those left from the previous series were removed just before.
    for (int i = 5; i < axes->Count(); ++i) {
      TChartAxis* axis = axes->Items(i);
      // The text ends in a blank and one more is added, as the editor always showed.
      const QString text = MsgCustom + QStringLiteral(" ") + QString::number(i - 5);
      (axis->Horizontal() ? CBHorizAxis : CBVertAxis)->addItem(text, QVariant::fromValue<QObject*>(axis));
    }
  }
  // Finds the combo entry by the axis object and not by its text. An axis that is not listed gives
  // -1, so the combo shows no choice.
  auto customItem = [](QComboBox* Combo, TChartAxis* Axis) {
    for (int i = 3; i < Combo->count(); ++i)
      if (Combo->itemData(i).value<QObject*>() == Axis) return i;
    return -1;
  };
  // For the fixed choices the enumeration value is the combo index, so the item order in
  // BuildGeneral must match THorizAxis and TVertAxis. A custom axis has to be looked up instead.
  CBHorizAxis->setCurrentIndex(S->HorizAxis() == aCustomHorizAxis ? customItem(CBHorizAxis, S->CustomHorizAxis())
                                                                  : int(S->HorizAxis()));
  CBVertAxis->setCurrentIndex(S->VertAxis() == aCustomVertAxis ? customItem(CBVertAxis, S->CustomVertAxis())
                                                               : int(S->VertAxis()));
  CBXDateTime->setChecked(S->XValues()->DateTime());
  CBYDateTime->setChecked(S->YValues()->DateTime());
  // The combo lists Ascending, Descending, None, so the order is mapped case by case; CBSortChange
  // holds the reverse mapping, and the two must change together.
  switch (S->MandatoryValueList()->Order()) {
    case loNone:
      CBSort->setCurrentIndex(2);
      break;
    case loAscending:
      CBSort->setCurrentIndex(0);
      break;
    case loDescending:
      CBSort->setCurrentIndex(1);
      break;
  }
  // Depth and sort are offered only for series with fewer than three value lists: one with X and Y
  // has two and shows them, while a third list hides them.
  const bool flat = S->ValuesList()->Count() < 3;
  ShowControls(flat, {LSort, CBSort, LDepth, UDDepth, CBDepth});
  FillCursorCombo(CBCursor, TCursor(S->Cursor()));
}

void TFormJovSeries::AxisComboChange(bool Horizontal) {
  QComboBox* combo = Horizontal ? CBHorizAxis : CBVertAxis;
  const int i = combo->currentIndex();
  Apply([&](TChartSeries* S) {
    // Indices 0 to 2 are cast to the axis enumeration; later ones carry an axis object. The custom
    // axis is assigned before the series is switched to custom, so the switch finds it in place.
    // An index of -1 has no object and changes nothing.
    auto* axis = qobject_cast<TChartAxis*>(combo->itemData(i).value<QObject*>());
    if (Horizontal) {
      if (i >= 0 && i < 3) {
        S->SetHorizAxis(THorizAxis(i));
      } else if (axis) {
        S->SetCustomHorizAxis(axis);
        S->SetHorizAxis(aCustomHorizAxis);
      }
    } else {
      if (i >= 0 && i < 3) {
        S->SetVertAxis(TVertAxis(i));
      } else if (axis) {
        S->SetCustomVertAxis(axis);
        S->SetVertAxis(aCustomVertAxis);
      }
    }
  });
}

void TFormJovSeries::CBSortChange() {
  Apply([this](TChartSeries* S) {
    // The other value list is set to no order first, so that only the mandatory list governs
    // sorting. Ascending and Descending also call ApplyValueOrder to sort the points already
    // there; None only records the order.
    S->NotMandatoryValueList()->SetOrder(loNone);
    switch (CBSort->currentIndex()) {
      case 0:
        S->MandatoryValueList()->SetOrder(loAscending);
        S->ApplyValueOrder();
        break;
      case 1:
        S->MandatoryValueList()->SetOrder(loDescending);
        S->ApplyValueOrder();
        break;
      default:
        S->MandatoryValueList()->SetOrder(loNone);
        break;
    }
    S->Repaint();
  });
}

void TFormJovSeries::EnableMultiLine() {
  // Follows the combo, not the series, so it must be called after the combo is set, as both the
  // style handler and FillMarks do. Label and Value enables the check, for example, while Legend,
  // or no selection, disables it.
  switch (RGMarkStyle->currentIndex()) {
    case smsLabelPercent:
    case smsLabelValue:
    case smsPercentTotal:
    case smsLabelPercentTotal:
    case smsXY:
      CBMultiLine->setEnabled(true);
      break;
    default:
      CBMultiLine->setEnabled(false);
  }
}

void TFormJovSeries::FillMarks() {
  TSeriesMarks* M = FSeries->Marks();
  // The shape pages are inserted once and then reused for every series; RefreshControls at the end
  // points them at the present series' marks.
  if (!FMarksShape)
    FMarksShape = InsertShapeEditorTabs(PageControlMarks, M);
  PageControlMarks->setCurrentWidget(TabMarkStyle);
  RGMarkStyle->setCurrentIndex(int(M->Style()));
  UDArrowsLength->setValue(M->Callout()->Length());
  UDArrowDist->setValue(M->Callout()->Distance());
  UDMarksAngle->setValue(M->Angle());
  CBMarkClip->setChecked(M->Clip());
  UDEvery->setValue(M->DrawEvery());
  CBMultiLine->setChecked(M->MultiLine());
  CBMarksVisible->setChecked(M->Visible());
  // The button must be linked again for each series, or it would go on working with the previous
  // series' arrow pen.
  BMarkLinCol->LinkPen(M->Callout()->Arrow());
  CBHead->setCurrentIndex(int(M->Callout()->ArrowHead()));
  UDHeadSize->setValue(M->Callout()->ArrowHeadSize());
  bool all = true;
  if (TCustomAxisPanel* c = FSeries->ParentChart())
    for (TChartSeries* s : *c->SeriesList()) all = all && s->Marks()->Visible();
  CBAllVisible->setChecked(all);
  EnableMultiLine();
  FMarksShape->RefreshControls(M);
}

int TFormJovSeries::DataSourceStyleOf(TChartSeries* Series) const {
  // The order decides. A function type wins over a source, and a source that is itself a series
  // also counts as Function. Without a source, points not marked as manual count as Random, so an
  // empty series is Manual. Otherwise each listed kind is asked whether it feeds the series, and
  // Manual is the answer if none does.
  if (Series->FunctionType()) return dsFunction;
  TComponent* source = Series->DataSource();
  if (!source) return Series->Count() > 0 && !Series->ManualData() ? dsRandom : dsManual;
  if (qobject_cast<TChartSeries*>(source)) return dsFunction;
  for (int i = dsFirstSource; i < CBDataSourcestyle->count(); ++i) {
    auto* m = reinterpret_cast<const QMetaObject*>(CBDataSourcestyle->itemData(i).value<quintptr>());
    std::unique_ptr<TJovSeriesSource> kind = NewSeriesSourceOfClass(m);
    if (kind && kind->FeedsSeries(Series)) return i;
  }
  return dsManual;
}

void TFormJovSeries::FillDataSource() {
  const int style = DataSourceStyleOf(FSeries.data());
  // Coming back to the tab with the style unchanged leaves the open editor and its unsaved entries
  // alone. Setting the index does not emit activated, so the rebuild is called directly.
  if (CBDataSourcestyle->currentIndex() == style) return;
  CBDataSourcestyle->setCurrentIndex(style);
  RebuildDataSource();
}

void TFormJovSeries::SamplesDefaultRule() {
  const int n = FSeries->SampleCount();
  // A stored count of 0 stands for the default. If the default were 25, then 0 and 25 would both
  // show the check set and disabled, while 40 would show it clear and enabled. Signals are blocked
  // so that this does not run the check's own handler.
  const bool isDefault = n == 0 || n == FSeries->DefaultSampleCount();
  const QSignalBlocker block(CBSamplesDefault);
  CBSamplesDefault->setChecked(isDefault);
  CBSamplesDefault->setEnabled(!isDefault);
}

// Shows what the chosen style needs: the grid for Manual, the sample count for Random, an embedded
// editor for Function and the other sources. An open editor that refuses to close stops this
// before any control is changed.
void TFormJovSeries::RebuildDataSource() {
  if (!FreeDataSourceEditor()) return;
  ShowControls(false, {NewDataButton, EditDataButton, DeleteDataButton, ChartGrid1, ChartGridNavigator1});
  TChartSeries* S = FSeries.data();
  const int style = CBDataSourcestyle->currentIndex();
  if (style == dsManual) {
    ChartGrid1->SetSeries(S);
    ShowControls(true, {ChartGrid1, ChartGridNavigator1});
  } else {
    // Detaching the grid keeps it from holding on to a series whose points now come from
    // elsewhere.
    ChartGrid1->SetSeries(nullptr);
  }
  Panel4->hide();
  if (style == dsRandom) {
    Panel4->show();
    SamplesDefaultRule();
    const int n = S->SampleCount() ? S->SampleCount() : S->DefaultSampleCount();
    ESamples->setText(QString::number(n));
    BApply->setEnabled(true);
  }
  const QMetaObject* editorClass = nullptr;
  if (style == dsFunction) {
    editorClass = FFunctionEditorClass;
  } else if (style >= dsFirstSource) {
    auto* m = reinterpret_cast<const QMetaObject*>(CBDataSourcestyle->itemData(style).value<quintptr>());
    if (std::unique_ptr<TJovSeriesSource> kind = NewSeriesSourceOfClass(m)) {
      if (kind->CanCreateNew()) {
        // Each button appears only if its source kind can create new sources and the host has
        // assigned the matching event.
        NewDataButton->setVisible(bool(OnNewData));
        EditDataButton->setVisible(bool(OnEditData));
        DeleteDataButton->setVisible(bool(OnDeleteData));
      }
      editorClass = GetClass(kind->EditorClass());
    }
  }
  // The grid or the sample count takes the room at once, not at the next layout pass.
  Panel2->layout()->activate();
  if (editorClass && editorClass->inherits(&TForm::staticMetaObject)) {
    TForm* form = CreateForm(editorClass, Self());
    FDataSourceEditor = form;
    form->SetAlign(alClient);
    ApplyTranslationHook(form);
    EmbedForm(form, Panel2, S);
    Timer1->SetEnabled(true);
  }
}

void TFormJovSeries::CBDataSourcestyleChange() {
  if (!FSeries) return;
  // The open editor's Apply button is disabled before RebuildDataSource asks that editor whether
  // it may close.
  if (auto* editor = qobject_cast<TBaseSourceEditor*>(FDataSourceEditor.data())) editor->BApply->setEnabled(false);
  TChartSeries* S = FSeries.data();
  const int style = CBDataSourcestyle->currentIndex();
  if (style == dsManual || style == dsRandom) {
    // A source the series owns goes with the style; others are only detached.
    auto* source = qobject_cast<TJovSeriesSource*>(S->DataSource());
    if (source && source->Owner() == S) {
      source->SetSeries(nullptr);
      delete source;
    }
    S->SetFunctionType(nullptr);
    if (style == dsManual) S->SetManualData(true);
    if (S->DataSource()) S->SetDataSource(nullptr);
    if (source) S->Clear();
  }
  RebuildDataSource();
}

void TFormJovSeries::ESamplesChange() {
  if (Quiet()) return;
  // An empty text leaves n at 0, which stores the default count. Nothing is generated here: the
  // points are made when BApply is clicked.
  const QString text = ESamples->text().trimmed();
  int n = 0;
  if (!text.isEmpty() && (!TryStrToInt(text, n) || n < 0)) {
    // Refused: the count shown and stored stay.
    const int shown = FSeries->SampleCount() ? FSeries->SampleCount() : FSeries->DefaultSampleCount();
    {
      const QSignalBlocker block(ESamples);
      // The valid count goes back before the message appears. The message box takes the focus,
      // which can make the edit report that it is finished again, and that second pass must not
      // find the bad text.
      ESamples->setText(QString::number(shown));
    }
    // Parsing again tells the two failures apart: "-5" is a number and gets the range message,
    // while "abc" gets the one for invalid integers.
    const QString message = TryStrToInt(text, n)
                                ? Format(QStringLiteral("Value must be between %d and %d"), {0, 2147483647})
                                : Format(QStringLiteral("'%s' is not a valid integer value"), {QuotedInput(text)});
    Application()->ShowException(EConvertError(message));
    return;
  }
  FSeries->SetSampleCount(n);
  SamplesDefaultRule();
  BApply->setEnabled(true);
}

void TFormJovSeries::ProcessEvent(TJovEvent* Event) {
  // Events can still arrive while the page is being taken down, when its controls may no longer be
  // usable.
  if (FDestroyingPage || Destroying()) return;
  auto* e = dynamic_cast<TJovSeriesEvent*>(Event);
  if (!e) return;
  switch (e->Event) {
    case sekColor:
      PaintBox1->update();
      break;
    case sekRemoved: {
      // With a list box attached the combo's items are the list box's to maintain, so the page
      // removes the entry only when there is none. Counting down keeps the remaining indices valid
      // after each removal.
      if (!FListBox) {
        const QSignalBlocker block(CBSeries);
        for (int i = CBSeries->count() - 1; i >= 0; --i)
          if (FSeriesItems->Objects(i) == e->Series) FSeriesItems->Delete(i);
      }
      if (e->Series && e->Series == FSeries.data()) {
        // The editors of the removed series go before the pointers are cleared. FOldSeries must be
        // cleared too, or a new series created at the same address would be taken for the old one.
        // The entry is removed here even with a list box, so that CBSeriesChange cannot pick it
        // again and moves to whichever item is now current.
        FreeEmbeddedEditors();
        FSeries = nullptr;
        FOldSeries = nullptr;
        for (int i = CBSeries->count() - 1; i >= 0; --i)
          if (FSeriesItems->Objects(i) == e->Series) FSeriesItems->Delete(i);
        CBSeriesChange();
      }
      break;
    }
    case sekAdded:
    case sekChanged:
    case sekSwapped:
      // Names and order may have changed, so the list is built again, which loses the selection;
      // hence the shown series is remembered and selected again. The header is refreshed as well,
      // since its text contains the title.
      if (!FListBox && FChart) {
        TChartSeries* shown = FSeries.data();
        ListChartSeries();
        SelectInCombo(shown);
        if (shown)
          LabelSeriesClass->setText(GallerySeriesDescription(shown) + QStringLiteral(": ") +
                                    TChartSeries::SeriesTitleOrName(shown));
      }
      break;
    default:
      break;
  }
}

// Enters the page in the class registry, so that it can be found by name as GetClass finds the
// editors above. FinalizeJovEdiSeri takes it out again, so the two calls belong in pairs.
void InitializeJovEdiSeri() { RegisterClass(&TFormJovSeries::staticMetaObject); }

void FinalizeJovEdiSeri() { UnRegisterClass(&TFormJovSeries::staticMetaObject); }
