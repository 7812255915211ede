// The axis page.
#include "JovEdiAxis.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "Chart.h"
#include "JovAxMaxMin.h"
#include "JovAxisIncr.h"
#include "JovConst.h"
#include "JovEdiFont.h"
#include "JovProcs.h"
#include "SysUtils.h"

// ---- The axis list ----

void FillAxisList(TCustomAxisPanel* Chart, QStringList& Items, bool WithDepth) {
  // The order of these names is a contract with AxisOfListItem, which turns a row number back into
  // an axis. Names are appended, so a caller that refills a list must clear it first.
  Items << MsgLeftAxis << MsgRightAxis << MsgTopAxis << MsgBottomAxis;
  // Row numbers match AxisOfListItem beyond row 3 only when the depth axis is listed, because row
  // 4 stands for it there. Without it the first custom axis would take row 4.
  if (WithDepth) Items << MsgDepthAxis;
  if (!Chart) return;
  // Indexes 0 to 4 of the collection are the standard axes already listed. With 7 axes, indexes 5
  // and 6 add the custom names numbered 0 and 1.
  for (int i = 5; i < Chart->Axes()->Count(); ++i) Items << MsgCustom + IntToStr(i - 5);
}

// Builds the names through the other overload, so both kinds of list keep the same order and
// numbering.
void FillAxisList(TCustomAxisPanel* Chart, TStrings* Items, bool WithDepth) {
  QStringList items;
  FillAxisList(Chart, items, WithDepth);
  for (const QString& s : items) Items->Add(s);
}

// Rows 0 to 4 go through the chart's named axes and don't depend on the order of the collection;
// from 5 on the row is the collection index. A null chart, a negative row (no selection) or a row
// past the end gives null, which callers must test.
TChartAxis* AxisOfListItem(TCustomAxisPanel* Chart, int Item) {
  if (!Chart || Item < 0) return nullptr;
  switch (Item) {
    case 0: return Chart->LeftAxis();
    case 1: return Chart->RightAxis();
    case 2: return Chart->TopAxis();
    case 3: return Chart->BottomAxis();
    case 4: return Chart->DepthAxis();
    default: return Item < Chart->Axes()->Count() ? Chart->Axes()->Items(Item) : nullptr;
  }
}

// Searches with AxisOfListItem rather than keeping a second mapping, so the two can't disagree. At
// least the five standard rows are tried, whatever the collection's count. The result is -1 for a
// null or unknown axis, which QListWidget takes as no current row.
int ListItemOfAxis(TCustomAxisPanel* Chart, TChartAxis* Axis) {
  if (!Chart || !Axis) return -1;
  for (int i = 0; i < std::max(5, Chart->Axes()->Count()); ++i)
    if (AxisOfListItem(Chart, i) == Axis) return i;
  return -1;
}

// ---- The page ----

namespace {

// The default step of 1 suits lengths and counts; angles pass 90 and the label separation 10. The
// step affects the arrows, not what can be typed.
TJovUpDown* NewUpDown(QWidget* Parent, const QString& UpDown, const QString& Edit, int Min, int Max, int Step = 1) {
  auto* u = new TJovUpDown(Parent, UpDown, Edit, Min, Max);
  u->setSingleStep(Step);
  return u;
}

// The tolerance lets e written with 15 digits still count as e: 2.71828182845905 differs from it
// by about 5e-15. A shorter 2.71828 is off by about 2e-6 and remains an ordinary base.
bool IsE(double Value) { return std::abs(Value - std::exp(1.0)) < 1e-13; }

// Shows a value of the axis rounded, within the up-down's range.
void ShowRounded(QSpinBox* UpDown, double Value) {
  // Clamping comes before the cast, since converting a double too large for an int is undefined.
  // NaN is handled apart because clamping would let it through. In a range of 0 to 100, 150 shows
  // as 100 and NaN as 0.
  const double v = std::isnan(Value) ? 0 : std::clamp(Value, double(UpDown->minimum()), double(UpDown->maximum()));
  UpDown->setValue(int(Round(v)));
}

// A label and its control side by side in a grid row.
void AddRow(QGridLayout* Grid, int Row, QWidget* Label, QWidget* Control, int Column = 0) {
  // Takes two neighbouring columns, Column and Column + 1, so a second pair in the same row has to
  // start at least two further on.
  Grid->addWidget(Label, Row, Column);
  Grid->addWidget(Control, Row, Column + 1);
}

}  // namespace

// Creates the widgets tab by tab and connects them, without needing an axis. FormShow later
// chooses the axis and PageAxisChange loads the visible tab from it. The handlers look FAxis up
// when they run, so choosing another axis needs no new connections.
TFormJovAxis::TFormJovAxis(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovAxis"));
  SetCaption(QStringLiteral("Axis"));

  // Left panel: the chart's switches, the axis list and the add and delete buttons.
  PanelLeft = new QWidget;
  PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
  CBShow = NewCheckBox(QStringLiteral("CBShow"), QStringLiteral("Visible"), PanelLeft);
  CBAxisBeh = NewCheckBox(QStringLiteral("CBAxisBeh"), QStringLiteral("&Behind"), PanelLeft);
  LBAxes = new QListWidget(PanelLeft);
  LBAxes->setObjectName(QStringLiteral("LBAxes"));
  LAxes = NewBuddyLabel(QStringLiteral("LAxes"), QStringLiteral("A&xes:"), LBAxes, PanelLeft);
  BAdd = new QToolButton(PanelLeft);
  BAdd->setObjectName(QStringLiteral("BAdd"));
  BAdd->setText(QStringLiteral("+"));
  BAdd->setAutoRaise(true);
  BDelete = new QToolButton(PanelLeft);
  BDelete->setObjectName(QStringLiteral("BDelete"));
  BDelete->setText(QStringLiteral("-"));
  BDelete->setAutoRaise(true);
  // Stays off until PageAxisChange finds a custom axis selected.
  BDelete->setEnabled(false);
  auto* left = new QVBoxLayout(PanelLeft);
  left->setContentsMargins(2, 2, 2, 2);
  left->addWidget(CBShow);
  left->addWidget(CBAxisBeh);
  left->addWidget(LAxes);
  left->addWidget(LBAxes, 1);
  auto* addDelete = new QHBoxLayout;
  addDelete->addWidget(BAdd);
  addDelete->addWidget(BDelete);
  addDelete->addStretch();
  left->addLayout(addDelete);
  // Measured from the bottom axis name, with 24 pixels to spare, so the translated or longer text
  // sets the width of the list.
  LBAxes->setMinimumWidth(fontMetrics().horizontalAdvance(MsgBottomAxis) + 24);

  PageAxis = NewPageControl(QStringLiteral("PageAxis"), nullptr);
  TabScales = AddTabSheet(PageAxis, QStringLiteral("TabScales"), QStringLiteral("Scales"));
  TabTitle = AddTabSheet(PageAxis, QStringLiteral("TabTitle"), QStringLiteral("Title"));
  TabLabels = AddTabSheet(PageAxis, QStringLiteral("TabLabels"), QStringLiteral("Labels"));
  TabTicks = AddTabSheet(PageAxis, QStringLiteral("TabTicks"), QStringLiteral("Ticks"));
  TabMinorTicks = AddTabSheet(PageAxis, QStringLiteral("TabMinorTicks"), QStringLiteral("Minor"));
  TabPositions = AddTabSheet(PageAxis, QStringLiteral("TabPositions"), QStringLiteral("Position"));

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  // PanelLeft and PageAxis were created without a parent; adding them to the splitter gives them
  // one, and with it an owner that deletes them.
  Splitter1->addWidget(PanelLeft);
  Splitter1->addWidget(PageAxis);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setChildrenCollapsible(false);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(Splitter1);

  // ---- Scales: the switches and the increment at the top, the logarithmic scale, then
  // the minimum and maximum tabs.
  CBAutomatic = NewCheckBox(QStringLiteral("CBAutomatic"), QStringLiteral("&Automatic"), TabScales);
  CBVisible = NewCheckBox(QStringLiteral("CBVisible"), QStringLiteral("&Visible"), TabScales);
  CBInverted = NewCheckBox(QStringLiteral("CBInverted"), QStringLiteral("&Inverted"), TabScales);
  BIncre = NewButton(QStringLiteral("BIncre"), QStringLiteral("&Change..."), TabScales);
  LDesiredIncre = NewBuddyLabel(QStringLiteral("LDesiredIncre"), QStringLiteral("Desired Increment:"), BIncre, TabScales);
  LAxisIncre = NewBuddyLabel(QStringLiteral("LAxisIncre"), QString(), nullptr, TabScales);
  CBLogarithmic = NewCheckBox(QStringLiteral("CBLogarithmic"), QStringLiteral("Logarith&mic"), TabScales);
  ELogBase = new QLineEdit(QStringLiteral("10"), TabScales);
  ELogBase->setObjectName(QStringLiteral("ELogBase"));
  // Wide enough for e with 15 digits, the text that the e box puts here.
  ELogBase->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("2.71828182845905")) + 12);
  LLogBase = NewBuddyLabel(QStringLiteral("LLogBase"), QStringLiteral("L&og Base:"), ELogBase, TabScales);
  LogE = NewCheckBox(QStringLiteral("LogE"), QStringLiteral("e"), TabScales);
  PageScales = NewPageControl(QStringLiteral("PageScales"), TabScales);
  TabMinimum = AddTabSheet(PageScales, QStringLiteral("TabMinimum"), QStringLiteral("Minimum"));
  TabMaximum = AddTabSheet(PageScales, QStringLiteral("TabMaximum"), QStringLiteral("Maximum"));
  // Builds the minimum and maximum tabs from one pattern. The pointer parameters are references to
  // the form's members, so the controls made here are stored there directly. Object names come
  // from the suffix: Min gives CBAutoMin, BAxisMin, LAxisMin, UDMinOff, EMinOff and LMinOff.
  auto limitTab = [](QWidget* Tab, const QString& Suffix, const QString& AutoCaption,
                         const QString& ChangeCaption, QCheckBox*& Auto, QPushButton*& Button, QLabel*& Value,
                         QLabel*& LOffset, TJovUpDown*& UpDown, QLineEdit*& Edit) {
    Auto = NewCheckBox(QStringLiteral("CBAuto") + Suffix, AutoCaption, Tab);
    Button = NewButton(QStringLiteral("BAxis") + Suffix, ChangeCaption, Tab);
    Value = NewBuddyLabel(QStringLiteral("LAxis") + Suffix, QString(), nullptr, Tab);
    UpDown = NewUpDown(Tab, QStringLiteral("UD") + Suffix + QStringLiteral("Off"),
                       QStringLiteral("E") + Suffix + QStringLiteral("Off"), -10000, 10000);
    Edit = UpDown->Edit();
    LOffset = NewBuddyLabel(QStringLiteral("L") + Suffix + QStringLiteral("Off"), QStringLiteral("Offset:"), UpDown, Tab);
    auto* g = new QGridLayout(Tab);
    g->addWidget(Auto, 0, 0);
    g->addWidget(Button, 0, 1);
    g->addWidget(Value, 0, 2);
    g->addWidget(LOffset, 1, 0);
    g->addWidget(UpDown, 1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(2, 1);
  };
  limitTab(TabMinimum, QStringLiteral("Min"), QStringLiteral("Aut&o"), QStringLiteral("Cha&nge..."), CBAutoMin,
           BAxisMin, LAxisMin, LMinOff, UDMinOff, EMinOff);
  limitTab(TabMaximum, QStringLiteral("Max"), QStringLiteral("A&uto"), QStringLiteral("C&hange..."), CBAutoMax,
           BAxisMax, LAxisMax, LMaxOff, UDMaxOff, EMaxOff);
  {
    auto* g = new QGridLayout(TabScales);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(4);
    g->addWidget(CBAutomatic, 0, 0);
    g->addWidget(LDesiredIncre, 0, 1);
    g->addWidget(LAxisIncre, 0, 2, 1, 2);
    g->addWidget(CBVisible, 1, 0);
    g->addWidget(BIncre, 1, 1);
    g->addWidget(CBInverted, 2, 0);
    g->addWidget(CBLogarithmic, 2, 1);
    auto* log = new QHBoxLayout;
    log->addWidget(LLogBase);
    log->addWidget(ELogBase);
    log->addWidget(LogE);
    log->addStretch();
    g->addLayout(log, 2, 2, 1, 2);
    g->addWidget(PageScales, 3, 0, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(3, 1);
  }

  // ---- Title: style and text tabs.
  PageTitle = NewPageControl(QStringLiteral("PageTitle"), TabTitle);
  TabTitleStyle = AddTabSheet(PageTitle, QStringLiteral("TabTitleStyle"), QStringLiteral("Style"));
  TabTitleText = AddTabSheet(PageTitle, QStringLiteral("TabTitleText"), QStringLiteral("Text"));
  ETitle = new QLineEdit(TabTitleStyle);
  ETitle->setObjectName(QStringLiteral("ETitle"));
  ETitle->setMinimumWidth(160);
  LTitle = NewBuddyLabel(QStringLiteral("LTitle"), QStringLiteral("T&itle:"), ETitle, TabTitleStyle);
  // The arrows turn the title by quarter turns, from 0 through 90 up to 360; other whole angles
  // can be typed.
  UDTitleAngle = NewUpDown(TabTitleStyle, QStringLiteral("UDTitleAngle"), QStringLiteral("SETitleAngle"), 0, 360, 90);
  SETitleAngle = UDTitleAngle->Edit();
  LTitleAngle = NewBuddyLabel(QStringLiteral("LTitleAngle"), QStringLiteral("&Angle:"), UDTitleAngle, TabTitleStyle);
  UDTitleSize = NewUpDown(TabTitleStyle, QStringLiteral("UDTitleSize"), QStringLiteral("SETitleSize"), 0, 1000);
  SETitleSize = UDTitleSize->Edit();
  LTitleSize = NewBuddyLabel(QStringLiteral("LTitleSize"), QStringLiteral("Si&ze:"), UDTitleSize, TabTitleStyle);
  CBTitleVisible = NewCheckBox(QStringLiteral("CBTitleVisible"), QStringLiteral("&Visible"), TabTitleStyle);
  {
    auto* g = new QGridLayout(TabTitleStyle);
    AddRow(g, 0, LTitle, ETitle);
    g->addWidget(CBTitleVisible, 0, 2);
    AddRow(g, 1, LTitleAngle, UDTitleAngle);
    AddRow(g, 2, LTitleSize, UDTitleSize);
    g->setColumnStretch(3, 1);
    g->setRowStretch(3, 1);
    auto* t = new QVBoxLayout(TabTitle);
    t->setContentsMargins(2, 2, 2, 2);
    t->addWidget(PageTitle);
  }

  // ---- Labels: style, format and text tabs.
  PageLabels = NewPageControl(QStringLiteral("PageLabels"), TabLabels);
  TabLabelsStyle = AddTabSheet(PageLabels, QStringLiteral("TabLabelsStyle"), QStringLiteral("Style"));
  TabLabelsFormat = AddTabSheet(PageLabels, QStringLiteral("TabLabelsFormat"), QStringLiteral("Format"));
  TabLabelsText = AddTabSheet(PageLabels, QStringLiteral("TabLabelsText"), QStringLiteral("Text"));
  CBLabels = NewCheckBox(QStringLiteral("CBLabels"), QStringLiteral("V&isible"), TabLabelsStyle);
  CBMultiline = NewCheckBox(QStringLiteral("CBMultiline"), QStringLiteral("Multi-lin&e"), TabLabelsStyle);
  CBRoundFirst = NewCheckBox(QStringLiteral("CBRoundFirst"), QStringLiteral("Ro&und First"), TabLabelsStyle);
  CBOnAxis = NewCheckBox(QStringLiteral("CBOnAxis"), QStringLiteral("Label On A&xis"), TabLabelsStyle);
  UDLabelsSize = NewUpDown(TabLabelsStyle, QStringLiteral("UDLabelsSize"), QStringLiteral("SELabelsSize"), 0, 1000);
  SELabelsSize = UDLabelsSize->Edit();
  LLabelsSize = NewBuddyLabel(QStringLiteral("LLabelsSize"), QStringLiteral("Si&ze:"), UDLabelsSize, TabLabelsStyle);
  UDLabelsAngle = NewUpDown(TabLabelsStyle, QStringLiteral("UDLabelsAngle"), QStringLiteral("SELabelsAngle"), 0, 360, 90);
  SELabelsAngle = UDLabelsAngle->Edit();
  LLabelsAngle = NewBuddyLabel(QStringLiteral("LLabelsAngle"), QStringLiteral("An&gle:"), UDLabelsAngle, TabLabelsStyle);
  UDSepar = NewUpDown(TabLabelsStyle, QStringLiteral("UDSepar"), QStringLiteral("SESepar"), 0, 1000, 10);
  SESepar = UDSepar->Edit();
  LSepar = NewBuddyLabel(QStringLiteral("LSepar"), QStringLiteral("Min. Se&paration %:"), UDSepar, TabLabelsStyle);
  RGLabelStyle = new QGroupBox(QStringLiteral("St&yle:"), TabLabelsStyle);
  RGLabelStyle->setObjectName(QStringLiteral("RGLabelStyle"));
  RGLabelStyleItems = new QButtonGroup(this);
  {
    auto* g = new QGridLayout(RGLabelStyle);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(0);
    // The position in this list is the button id, and the handler and RefreshLabels cast that id
    // to and from TAxisLabelStyle. The order must therefore follow the values of that type;
    // inserting a caption in the middle would make later buttons set the wrong style.
    const QStringList styles = {QStringLiteral("Auto"), QStringLiteral("None"), QStringLiteral("Value"),
                                QStringLiteral("Mark"), QStringLiteral("Text")};
    // Three columns, filled column by column.
    for (int i = 0; i < styles.size(); ++i) {
      auto* r = new QRadioButton(styles[i], RGLabelStyle);
      r->setObjectName(QStringLiteral("RGLabelStyle%1").arg(i));
      RGLabelStyleItems->addButton(r, i);
      // The remainder gives the row and the quotient the column. Auto and None fill column 0,
      // Value and Mark column 1, and Text, with index 4, goes to row 0 of column 2.
      g->addWidget(r, i % 2, i / 2);
    }
  }
  {
    // Tight enough to fit the chart editor's axis page.
    auto* g = new QGridLayout(TabLabelsStyle);
    g->setContentsMargins(4, 4, 4, 4);
    g->setVerticalSpacing(2);
    g->addWidget(CBLabels, 0, 0);
    g->addWidget(CBMultiline, 1, 0);
    g->addWidget(CBRoundFirst, 2, 0);
    g->addWidget(CBOnAxis, 3, 0);
    AddRow(g, 0, LLabelsSize, UDLabelsSize, 1);
    AddRow(g, 1, LLabelsAngle, UDLabelsAngle, 1);
    AddRow(g, 2, LSepar, UDSepar, 1);
    g->addWidget(RGLabelStyle, 4, 0, 1, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);
  }
  CBExpo = NewCheckBox(QStringLiteral("CBExpo"), QStringLiteral("&Exponential"), TabLabelsFormat);
  CBFormat = new QComboBox(TabLabelsFormat);
  CBFormat->setObjectName(QStringLiteral("CBFormat"));
  CBFormat->setEditable(true);
  // Pressing Enter after typing a format doesn't add it to the list. FillFormats adds the axis'
  // present format itself when it is missing.
  CBFormat->setInsertPolicy(QComboBox::NoInsert);
  CBFormat->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("#,##0.00;(#,##0.00)")) + 40);
  LabelAxisFormat = NewBuddyLabel(QStringLiteral("LabelAxisFormat"), MsgValuesFormat, CBFormat, TabLabelsFormat);
  // FillFormats swaps this caption between the number and the date-time wording. Reserving the
  // wider of the two keeps the combo from moving when another axis is chosen. The ampersand marks
  // the shortcut key and isn't drawn, so it is left out of the measure.
  LabelAxisFormat->setMinimumWidth(
      std::max(fontMetrics().horizontalAdvance(QString(MsgValuesFormat).remove(QLatin1Char('&'))),
               fontMetrics().horizontalAdvance(QString(MsgDateTimeFormat).remove(QLatin1Char('&')))) + 4);
  CBLabelAlign = NewCheckBox(QStringLiteral("CBLabelAlign"), QStringLiteral("&Default Alignment"), TabLabelsFormat);
  {
    auto* g = new QGridLayout(TabLabelsFormat);
    g->addWidget(CBExpo, 0, 0, 1, 2);
    AddRow(g, 1, LabelAxisFormat, CBFormat);
    g->addWidget(CBLabelAlign, 2, 0, 1, 2);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
    auto* t = new QVBoxLayout(TabLabels);
    t->setContentsMargins(2, 2, 2, 2);
    t->addWidget(PageLabels);
  }

  // ---- Ticks: the four pens in a column, their options beside.
  BAxisPen = NewPenButton(QStringLiteral("BAxisPen"), QStringLiteral("&Axis..."), TabTicks);
  BAxisGrid = NewPenButton(QStringLiteral("BAxisGrid"), QStringLiteral("&Grid..."), TabTicks);
  BTickPen = NewPenButton(QStringLiteral("BTickPen"), QStringLiteral("T&icks..."), TabTicks);
  BTickInner = NewPenButton(QStringLiteral("BTickInner"), QStringLiteral("I&nner..."), TabTicks);
  CBGridCentered = NewCheckBox(QStringLiteral("CBGridCentered"), QStringLiteral("C&entered"), TabTicks);
  UDGridZ = NewUpDown(TabTicks, QStringLiteral("UDGridZ"), QStringLiteral("Edit2"), 0, 100);
  Edit2 = UDGridZ->Edit();
  LGridZ = NewBuddyLabel(QStringLiteral("LGridZ"), QStringLiteral("&Z:"), UDGridZ, TabTicks);
  UDAxisTickLength = NewUpDown(TabTicks, QStringLiteral("UDAxisTickLength"), QStringLiteral("SEAxisTickLength"), 0, 1000);
  SEAxisTickLength = UDAxisTickLength->Edit();
  LAxisTickLength = NewBuddyLabel(QStringLiteral("LAxisTickLength"), QStringLiteral("Len:"), UDAxisTickLength, TabTicks);
  UDInnerTicksLength =
      NewUpDown(TabTicks, QStringLiteral("UDInnerTicksLength"), QStringLiteral("SEInnerTicksLength"), 0, 1000);
  SEInnerTicksLength = UDInnerTicksLength->Edit();
  LInnerTicksLength =
      NewBuddyLabel(QStringLiteral("LInnerTicksLength"), QStringLiteral("Len:"), UDInnerTicksLength, TabTicks);
  CBTickOnLabels = NewCheckBox(QStringLiteral("CBTickOnLabels"), QStringLiteral("At Labels Onl&y"), TabTicks);
  {
    auto* g = new QGridLayout(TabTicks);
    g->addWidget(BAxisPen, 0, 0);
    g->addWidget(BAxisGrid, 1, 0);
    g->addWidget(CBGridCentered, 1, 1);
    AddRow(g, 1, LGridZ, UDGridZ, 2);
    g->addWidget(BTickPen, 2, 0);
    AddRow(g, 2, LAxisTickLength, UDAxisTickLength, 2);
    g->addWidget(CBTickOnLabels, 2, 1);
    g->addWidget(BTickInner, 3, 0);
    AddRow(g, 3, LInnerTicksLength, UDInnerTicksLength, 2);
    g->setColumnStretch(4, 1);
    g->setRowStretch(4, 1);
  }

  // ---- Minor: the two pens with the length and count.
  BTickMinor = NewPenButton(QStringLiteral("BTickMinor"), QStringLiteral("&Ticks..."), TabMinorTicks);
  BMinorGrid = NewPenButton(QStringLiteral("BMinorGrid"), QStringLiteral("&Grid..."), TabMinorTicks);
  UDAxisMinorTickLen =
      NewUpDown(TabMinorTicks, QStringLiteral("UDAxisMinorTickLen"), QStringLiteral("SEAxisMinorTickLen"), 0, 1000);
  SEAxisMinorTickLen = UDAxisMinorTickLen->Edit();
  LAxisMinorTickLen =
      NewBuddyLabel(QStringLiteral("LAxisMinorTickLen"), QStringLiteral("Length:"), UDAxisMinorTickLen, TabMinorTicks);
  UDMinorCount = NewUpDown(TabMinorTicks, QStringLiteral("UDMinorCount"), QStringLiteral("SEMinorCount"), 0, 1000);
  SEMinorCount = UDMinorCount->Edit();
  LMinorCount = NewBuddyLabel(QStringLiteral("LMinorCount"), QStringLiteral("&Count:"), UDMinorCount, TabMinorTicks);
  {
    auto* g = new QGridLayout(TabMinorTicks);
    g->addWidget(BTickMinor, 0, 0);
    AddRow(g, 0, LAxisMinorTickLen, UDAxisMinorTickLen, 1);
    g->addWidget(BMinorGrid, 1, 0);
    AddRow(g, 1, LMinorCount, UDMinorCount, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(2, 1);
  }

  // ---- Position.
  UDPos = NewUpDown(TabPositions, QStringLiteral("UDPos"), QStringLiteral("EPos"), -1000, 1000);
  EPos = UDPos->Edit();
  LPos = NewBuddyLabel(QStringLiteral("LPos"), QStringLiteral("&Position %:"), UDPos, TabPositions);
  // The order counts: index 0 is percent and index 1 pixels, both in the handler that stores the
  // units and in RefreshPosition.
  CBPosUnits = NewComboFlat(QStringLiteral("CBPosUnits"), {QStringLiteral("Percent"), QStringLiteral("Pixels")}, TabPositions);
  LPosUnits = NewBuddyLabel(QStringLiteral("LPosUnits"), QStringLiteral("&Units:"), CBPosUnits, TabPositions);
  UDStart = NewUpDown(TabPositions, QStringLiteral("UDStart"), QStringLiteral("EStart"), 0, 100);
  EStart = UDStart->Edit();
  LStart = NewBuddyLabel(QStringLiteral("LStart"), QStringLiteral("St&art %:"), UDStart, TabPositions);
  UDEnd = NewUpDown(TabPositions, QStringLiteral("UDEnd"), QStringLiteral("EEnd"), 0, 100);
  EEnd = UDEnd->Edit();
  LEnd = NewBuddyLabel(QStringLiteral("LEnd"), QStringLiteral("&End %:"), UDEnd, TabPositions);
  UDZ = NewUpDown(TabPositions, QStringLiteral("UDZ"), QStringLiteral("Edit1"), 0, 100);
  Edit1 = UDZ->Edit();
  LZ = NewBuddyLabel(QStringLiteral("LZ"), QStringLiteral("&Z %:"), UDZ, TabPositions);
  CBOtherSide = NewCheckBox(QStringLiteral("CBOtherSide"), QStringLiteral("&Other side"), TabPositions);
  CBHorizAxis = NewCheckBox(QStringLiteral("CBHorizAxis"), QStringLiteral("&Horizontal"), TabPositions);
  {
    auto* g = new QGridLayout(TabPositions);
    AddRow(g, 0, LPos, UDPos);
    AddRow(g, 0, LPosUnits, CBPosUnits, 2);
    AddRow(g, 1, LStart, UDStart);
    AddRow(g, 1, LEnd, UDEnd, 2);
    AddRow(g, 2, LZ, UDZ);
    g->addWidget(CBOtherSide, 3, 0, 1, 2);
    g->addWidget(CBHorizAxis, 3, 2, 1, 2);
    g->setColumnStretch(4, 1);
    g->setRowStretch(4, 1);
  }

  // The fonts of the labels and of the title.
  FLabelsFont = EmbedFontEditor(TabLabelsText);
  FTitleFont = EmbedFontEditor(TabTitleText);

  // ---- Handlers. Check boxes, combos and edits answer the user only (clicked,
  // activated, edited); the up-downs answer values set while loading too, hence Apply.
  auto check = [this](QCheckBox* Box, auto Setter) {
    // The setter and the box are copied into the slot, so they outlive this constructor. FAxis is
    // read at the click, which makes the change go to the axis selected then; without one the
    // click changes nothing.
    connect(Box, &QCheckBox::clicked, this, GuardedSlot(this, [this, Box, Setter] {
              if (FAxis) Setter(FAxis.data(), Box->isChecked());
            }));
  };
  // The same pattern for up-downs, with Apply in between. Setting an up-down from a Refresh method
  // raises valueChanged as well, and without Apply's test a value rounded or clamped for display
  // would be written back to the axis.
  auto upDown = [this](TJovUpDown* UpDown, auto Setter) {
    connect(UpDown, &QSpinBox::valueChanged, this, GuardedSlot(this, [this, UpDown, Setter] {
              Apply([UpDown, Setter](TChartAxis* A) { Setter(A, UpDown->value()); });
            }));
  };
  // Reacts to the current row, so the arrow keys select an axis as a click does. Code that refills
  // the list blocks this signal.
  connect(LBAxes, &QListWidget::currentRowChanged, this, GuardedSlot(this, [this] { LBAxesClick(); }));
  connect(BAdd, &QToolButton::clicked, this, GuardedSlot(this, [this] { BAddClick(); }));
  connect(BDelete, &QToolButton::clicked, this, GuardedSlot(this, [this] { BDeleteClick(); }));
  connect(CBShow, &QCheckBox::clicked, this, GuardedSlot(this, [this] {
            if (TCustomAxisPanel* c = Chart()) c->SetAxisVisible(CBShow->isChecked());
          }));
  connect(CBAxisBeh, &QCheckBox::clicked, this, GuardedSlot(this, [this] {
            if (TCustomAxisPanel* c = Chart()) c->SetAxisBehind(CBAxisBeh->isChecked());
          }));
  // The new tab is already current when this signal comes. FLoading is set first, then the tab is
  // filled from the axis, since only the visible tab is kept up to date.
  connect(PageAxis, &QTabWidget::currentChanged, this, GuardedSlot(this, [this] {
            PageAxisChanging();
            PageAxisChange();
          }));

  // Scales
  connect(CBAutomatic, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CBAutomaticClick(); }));
  // The limits are worked out again before RefreshScales, so the texts on the page show the result
  // of the new setting. The minimum's box does the same.
  connect(CBAutoMax, &QCheckBox::clicked, this, GuardedSlot(this, [this] {
            if (!FAxis) return;
            FAxis->SetAutomaticMaximum(CBAutoMax->isChecked());
            FAxis->RefreshMinMax();
            RefreshScales();
          }));
  connect(CBAutoMin, &QCheckBox::clicked, this, GuardedSlot(this, [this] {
            if (!FAxis) return;
            FAxis->SetAutomaticMinimum(CBAutoMin->isChecked());
            FAxis->RefreshMinMax();
            RefreshScales();
          }));
  connect(BAxisMax, &QPushButton::clicked, this, GuardedSlot(this, [this] { BAxisMaxClick(); }));
  connect(BAxisMin, &QPushButton::clicked, this, GuardedSlot(this, [this] { BAxisMinClick(); }));
  connect(BIncre, &QPushButton::clicked, this, GuardedSlot(this, [this] { BIncreClick(); }));
  connect(CBLogarithmic, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CBLogarithmicClick(); }));
  connect(ELogBase, &QLineEdit::textEdited, this, GuardedSlot(this, [this] { ELogBaseChange(); }));
  // A text the axis did not take gives way to the base when the edit is left.
  connect(ELogBase, &QLineEdit::editingFinished, this, [this] {
    // The default of -1 stands for a text that is no number. The axis refuses bases below 2, so -1
    // differs from its base and the text is replaced.
    if (FAxis && StrToFloatDef(ELogBase->text(), -1) != FAxis->LogarithmicBase())
      ELogBase->setText(FloatToStr(FAxis->LogarithmicBase()));
  });
  connect(LogE, &QCheckBox::clicked, this, GuardedSlot(this, [this] { LogEClick(); }));
  check(CBVisible, [](TChartAxis* A, bool V) { A->SetVisible(V); });
  check(CBInverted, [](TChartAxis* A, bool V) { A->SetInverted(V); });
  upDown(UDMinOff, [](TChartAxis* A, int V) { A->SetMinimumOffset(V); });
  upDown(UDMaxOff, [](TChartAxis* A, int V) { A->SetMaximumOffset(V); });

  // Title
  connect(ETitle, &QLineEdit::textEdited, this, GuardedSlot(this, [this] {
            // Uses textEdited, which setText doesn't raise, so RefreshTitle can fill the edit
            // without storing the title again.
            if (FAxis) FAxis->Title()->SetCaption(ETitle->text());
          }));
  upDown(UDTitleAngle, [](TChartAxis* A, int V) { A->Title()->SetAngle(V); });
  upDown(UDTitleSize, [](TChartAxis* A, int V) { A->SetTitleSize(V); });
  check(CBTitleVisible, [](TChartAxis* A, bool V) { A->Title()->SetVisible(V); });

  // Labels
  check(CBLabels, [](TChartAxis* A, bool V) { A->SetLabels(V); });
  check(CBMultiline, [](TChartAxis* A, bool V) { A->SetLabelsMultiLine(V); });
  check(CBRoundFirst, [](TChartAxis* A, bool V) { A->SetRoundFirstLabel(V); });
  check(CBOnAxis, [](TChartAxis* A, bool V) { A->SetLabelsOnAxis(V); });
  check(CBExpo, [](TChartAxis* A, bool V) { A->SetLabelsExponent(V); });
  // The box knows two states: checked stores alDefault, unchecked stores alOpposite.
  check(CBLabelAlign, [](TChartAxis* A, bool V) { A->SetLabelsAlign(V ? alDefault : alOpposite); });
  upDown(UDLabelsSize, [](TChartAxis* A, int V) { A->SetLabelsSize(V); });
  upDown(UDLabelsAngle, [](TChartAxis* A, int V) { A->SetLabelsAngle(V); });
  upDown(UDSepar, [](TChartAxis* A, int V) { A->SetLabelsSeparation(V); });
  connect(RGLabelStyleItems, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            if (FAxis) FAxis->SetLabelStyle(TAxisLabelStyle(RGLabelStyleItems->checkedId()));
          }));
  // A date-time format is stored as typed. A number format is shown with the local separators and
  // turned back to the standard ones here, the reverse of what FillFormats does, so that the
  // stored format doesn't depend on the user's locale.
  auto formatChanged = [this] {
    if (!FAxis) return;
    const QString text = CBFormat->currentText();
    if (FAxis->IsDateTimeAxis())
      FAxis->SetDateTimeFormat(text);
    else
      FAxis->SetAxisValuesFormat(ToStandardSeparators(text));
  };
  // Two signals are needed: activated reports a choice from the list, textEdited reports typing in
  // the combo's edit. Neither comes when FillFormats changes the combo.
  connect(CBFormat, &QComboBox::activated, this, GuardedSlot(this, formatChanged));
  connect(CBFormat->lineEdit(), &QLineEdit::textEdited, this, GuardedSlot(this, formatChanged));

  // Ticks and minor ticks
  check(CBGridCentered, [](TChartAxis* A, bool V) { A->Grid()->SetCentered(V); });
  check(CBTickOnLabels, [](TChartAxis* A, bool V) { A->SetTickOnLabelsOnly(V); });
  upDown(UDGridZ, [](TChartAxis* A, int V) { A->Grid()->SetZPosition(V); });
  upDown(UDAxisTickLength, [](TChartAxis* A, int V) { A->SetTickLength(V); });
  upDown(UDInnerTicksLength, [](TChartAxis* A, int V) { A->SetTickInnerLength(V); });
  upDown(UDAxisMinorTickLen, [](TChartAxis* A, int V) { A->SetMinorTickLength(V); });
  upDown(UDMinorCount, [](TChartAxis* A, int V) { A->SetMinorTickCount(V); });

  // Position
  upDown(UDPos, [](TChartAxis* A, int V) { A->SetPositionPercent(V); });
  upDown(UDZ, [](TChartAxis* A, int V) { A->SetZPosition(V); });
  connect(CBPosUnits, &QComboBox::activated, this, GuardedSlot(this, [this] {
            if (FAxis) FAxis->SetPositionUnits(CBPosUnits->currentIndex() == 1 ? muPixels : muPercent);
          }));
  // The start stays below the end: a value that would not is refused by showing the
  // axis' own again.
  auto edge = [this](TJovUpDown* UpDown, bool Start) {
    // Writes through Apply like the other up-downs, but checks the value against the opposite edge
    // first. Start tells which of the two edges this up-down holds.
    connect(UpDown, &QSpinBox::valueChanged, this, GuardedSlot(this, [this, UpDown, Start] {
              Apply([this, UpDown, Start](TChartAxis* A) {
                const int v = UpDown->value();
                // The comparison is strict, so the edges can't meet. With start 20 and end 80, a
                // start of 79 is stored, while 80 is refused and the up-down goes back to 20.
                if (Start ? v < A->EndPosition() : v > A->StartPosition()) {
                  Start ? A->SetStartPosition(v) : A->SetEndPosition(v);
                } else {
                  // Putting the old value back raises valueChanged again, and this slot runs a
                  // second time inside itself; the flag makes Apply ignore that call. Resetting it
                  // to false is right because Apply got here only with the flag off.
                  FLoading = true;
                  ShowRounded(UpDown, Start ? A->StartPosition() : A->EndPosition());
                  FLoading = false;
                }
              });
            }));
  };
  edge(UDStart, true);
  edge(UDEnd, false);
  check(CBOtherSide, [](TChartAxis* A, bool V) { A->SetOtherSide(V); });
  check(CBHorizAxis, [](TChartAxis* A, bool V) { A->SetHorizontal(V); });

  // Keeps the up-downs from writing to an axis between creation and the first PageAxisChange,
  // which clears the flag.
  OnCreate = [this](TObject*) { FLoading = true; };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The axis is set before the page is shown, so the first FormShow can select it and load its
// values.
TFormJovAxis* TFormJovAxis::CreateForAxis(TComponent* AOwner, TChartAxis* Axis) {
  auto* page = CreateForm<TFormJovAxis>(AOwner);
  page->SetAxis(Axis);
  return page;
}

// The form tag has to change along with FAxis, because FormShow prefers the tag. If only FAxis
// were set, showing the page again would return to the axis chosen earlier.
void TFormJovAxis::SetAxis(TChartAxis* Value) {
  FAxis = Value;
  SetFormTag(this, Value);
}

TCustomAxisPanel* TFormJovAxis::Chart() const { return FAxis ? FAxis->ParentChart() : nullptr; }

// The gate for changes that may come from loading: the edit runs only with an axis present and
// FLoading off. Loading code must therefore set the flag before touching an up-down and clear it
// afterwards.
void TFormJovAxis::Apply(const std::function<void(TChartAxis*)>& Edit) {
  if (!FLoading && FAxis) Edit(FAxis.data());
}

void TFormJovAxis::FormShow(TObject* Sender) {
  // Takes the axis from the form tag, fills the list and the chart's switches, returns to the
  // first tabs and loads the values last. If the tag holds no axis, the one already in FAxis
  // stays.
  Q_UNUSED(Sender)
  if (auto* a = qobject_cast<TChartAxis*>(FormTag(this))) FAxis = a;
  FLoading = true;
  SelectAxisInList();
  if (TCustomAxisPanel* c = Chart()) {
    CBShow->setChecked(c->AxisVisible());
    CBAxisBeh->setChecked(c->AxisBehind());
  }
  {
    // Without the blocker, changing the tab would run PageAxisChange here and again at the end of
    // this method. The explicit call is still needed, because no signal comes when Scales is
    // already current.
    const QSignalBlocker block(PageAxis);
    PageAxis->setCurrentWidget(TabScales);
  }
  PageLabels->setCurrentWidget(TabLabelsStyle);
  PageTitle->setCurrentWidget(TabTitleStyle);
  ApplyTranslationHook(this);
  // Loads the visible tab and clears FLoading, also when there is no axis, so the page answers the
  // user from here on.
  PageAxisChange();
}

// Rebuilds the names and selects the row of FAxis. It doesn't load any values; callers run
// PageAxisChange or LBAxesClick afterwards.
void TFormJovAxis::SelectAxisInList() {
  // Clearing and refilling moves the current row. Unblocked, that would call LBAxesClick and could
  // switch FAxis before its own row is selected.
  const QSignalBlocker block(LBAxes);
  QStringList items;
  FillAxisList(Chart(), items, true);
  LBAxes->clear();
  LBAxes->addItems(items);
  LBAxes->setCurrentRow(ListItemOfAxis(Chart(), FAxis.data()));
}

void TFormJovAxis::PageAxisChanging() { FLoading = true; }

// Brings the page in line with FAxis after a change of tab or axis. It links the pens, loads the
// visible tab, and sets the few controls that depend on the selected axis, with FLoading on in the
// meantime.
void TFormJovAxis::PageAxisChange() {
  TChartAxis* a = FAxis.data();
  if (!a) {
    // The callers have switched the flag on, so it has to be cleared on this way out as well.
    FLoading = false;
    return;
  }
  // All six buttons are linked again, whatever tab is visible. After a change of axis they would
  // otherwise still edit the pens of the former axis, or of one that has been deleted.
  BAxisGrid->LinkPen(a->Grid());
  BTickMinor->LinkPen(a->MinorTicks());
  BTickInner->LinkPen(a->TicksInner());
  BTickPen->LinkPen(a->Ticks());
  BAxisPen->LinkPen(a->Axis());
  BMinorGrid->LinkPen(a->MinorGrid());
  FLoading = true;
  QWidget* tab = PageAxis->currentWidget();
  // The hidden tabs may hold values of an earlier axis. That does no harm because they are loaded
  // when the user turns to them.
  if (tab == TabScales)
    RefreshScales();
  else if (tab == TabLabels)
    RefreshLabels();
  else if (tab == TabTitle)
    RefreshTitle();
  else if (tab == TabTicks)
    RefreshTicks();
  else if (tab == TabMinorTicks)
    RefreshMinor();
  else if (tab == TabPositions)
    RefreshPosition();
  // Rows 0 to 4 are the standard axes, which can't be deleted; row 5 is the first custom axis.
  BDelete->setEnabled(LBAxes->currentRow() > 4);
  CBVisible->setChecked(a->Visible());
  CBLabelAlign->setChecked(a->LabelsAlign() == alDefault);
  CBLabelAlign->setEnabled(!a->Horizontal() && !a->IsDepthAxis());
  FLoading = false;
}

// Also called directly by handlers once a limit, the increment or an automatic switch has changed,
// not just while a tab is loaded. It therefore does its own check for an axis and its own handling
// of FLoading.
void TFormJovAxis::RefreshScales() {
  TChartAxis* a = FAxis.data();
  if (!a) return;
  // The former state is put back at the end instead of false. Called from PageAxisChange, this
  // method must leave the flag on, since that method still has controls to set.
  const bool old = FLoading;
  FLoading = true;
  const bool dateTime = a->IsDateTimeAxis();
  LAxisIncre->setText(AxisIncrementText(dateTime, a->ExactDateTime(), a->AxisValuesFormat(), a->Increment()));
  // Numbers use the axis' value format. On date-time axes, a value that IsTimeOfDay accepts is
  // shown as a time alone, others with their date.
  auto limitText = [&](double V) {
    if (!dateTime) return FormatFloat(a->AxisValuesFormat(), V);
    return IsTimeOfDay(V) ? TimeToStr(V) : DateTimeToStr(V);
  };
  LAxisMax->setText(limitText(a->Maximum()));
  LAxisMin->setText(limitText(a->Minimum()));
  CBAutomatic->setChecked(a->Automatic());
  CBAutoMax->setChecked(a->AutomaticMaximum());
  CBAutoMin->setChecked(a->AutomaticMinimum());
  UDMaxOff->setValue(a->MaximumOffset());
  UDMinOff->setValue(a->MinimumOffset());
  CBLogarithmic->setChecked(a->Logarithmic());
  CBLogarithmic->setEnabled(!a->IsDepthAxis());
  ELogBase->setText(FloatToStr(a->LogarithmicBase()));
  LogE->setChecked(IsE(a->LogarithmicBase()));
  // Has to follow the lines that set the logarithmic box, its enabled state and the e box, because
  // it reads all three.
  LogBaseRule();
  CBInverted->setChecked(a->Inverted());
  CBVisible->setChecked(a->Visible());
  // A limit can be edited by hand only when neither the whole axis nor that limit is automatic.
  // With an automatic axis the separate boxes are disabled too, since the axis setting covers both
  // ends.
  BAxisMax->setEnabled(!a->Automatic() && !a->AutomaticMaximum());
  BAxisMin->setEnabled(!a->Automatic() && !a->AutomaticMinimum());
  CBAutoMax->setEnabled(!a->Automatic());
  CBAutoMin->setEnabled(!a->Automatic());
  FLoading = old;
}

// The base can be edited only on an axis that is, and may be, logarithmic. The e box works one
// way: once checked it is disabled, and typing another base is how to leave e.
void TFormJovAxis::LogBaseRule() {
  ELogBase->setEnabled(CBLogarithmic->isChecked() && CBLogarithmic->isEnabled());
  LLogBase->setEnabled(ELogBase->isEnabled());
  LogE->setEnabled(ELogBase->isEnabled() && !LogE->isChecked());
}

// Rebuilds the format list for the current axis, which must not be null; RefreshLabels is its
// caller. Date-time and number axes get different suggestions and a different caption, and the
// axis' own format ends up selected.
void TFormJovAxis::FillFormats() {
  TChartAxis* a = FAxis.data();
  QStringList items;
  QString current;
  if (a->IsDateTimeAxis()) {
    // Date-time values count in days, so the range is in days. Over a range of 30 date formats are
    // offered; with 0.5, or exactly 1, time formats are.
    const double range = a->Maximum() - a->Minimum();
    if (range > 1)
      items << FormatSettings.ShortDateFormat << FormatSettings.LongDateFormat << QStringLiteral("yyyy-mm-dd")
            << QStringLiteral("mm-dd-yyyy") << QStringLiteral("dd-mm-yyyy") << QStringLiteral("ddd")
            << QStringLiteral("dddd") << QStringLiteral("mmm") << QStringLiteral("mmmm");
    else
      items << FormatSettings.ShortTimeFormat << FormatSettings.LongTimeFormat << QStringLiteral("hh:mm")
            << QStringLiteral("hh:mm:ss") << QStringLiteral("hh:mm:ss.zzz");
    LabelAxisFormat->setText(MsgDateTimeFormat);
    // With no format stored, the default for this range is displayed. It is only shown, and the
    // axis keeps its empty format until the user edits or chooses one.
    current = a->DateTimeFormat().isEmpty() ? DefaultDateTimeFormatFor(range) : a->DateTimeFormat();
  } else {
    AddValueFormats(items);
    LabelAxisFormat->setText(MsgValuesFormat);
    current = ToLocalSeparators(a->AxisValuesFormat().isEmpty() ? QStringLiteral("#,##0.###") : a->AxisValuesFormat());
  }
  // A format the user typed before is usually not among the suggestions. Adding it means the index
  // looked up below is found, and the combo shows the true format instead of none.
  if (!items.contains(current)) items << current;
  const QSignalBlocker block(CBFormat);
  CBFormat->clear();
  CBFormat->addItems(items);
  CBFormat->setCurrentIndex(int(items.indexOf(current)));
}

// Needs an axis, as do the title, ticks, minor and position loaders below; PageAxisChange checks
// it and sets FLoading before it calls them. The up-downs set here raise their signals, which
// Apply then drops.
void TFormJovAxis::RefreshLabels() {
  TChartAxis* a = FAxis.data();
  CBLabels->setChecked(a->Labels());
  // The style's number is the button id. A style without a button gives null and leaves the
  // present choice alone.
  if (QAbstractButton* r = RGLabelStyleItems->button(int(a->LabelStyle()))) r->setChecked(true);
  CBOnAxis->setChecked(a->LabelsOnAxis());
  CBRoundFirst->setChecked(a->RoundFirstLabel());
  UDLabelsAngle->setValue(a->LabelsAngle());
  UDSepar->setValue(a->LabelsSeparation());
  UDLabelsSize->setValue(a->LabelsSize());
  CBMultiline->setChecked(a->LabelsMultiLine());
  CBExpo->setChecked(a->LabelsExponent());
  FillFormats();
  FLabelsFont->RefreshControls(a->LabelsFont());
}

void TFormJovAxis::RefreshTitle() {
  TChartAxis* a = FAxis.data();
  ETitle->setText(a->Title()->Caption());
  UDTitleAngle->setValue(a->Title()->Angle());
  UDTitleSize->setValue(a->TitleSize());
  CBTitleVisible->setChecked(a->Title()->Visible());
  // Passes the font object of this axis' title, so the embedded editor works on the axis now
  // selected.
  FTitleFont->RefreshControls(a->Title()->Font());
}

void TFormJovAxis::RefreshTicks() {
  TChartAxis* a = FAxis.data();
  UDAxisTickLength->setValue(a->TickLength());
  UDInnerTicksLength->setValue(a->TickInnerLength());
  CBTickOnLabels->setChecked(a->TickOnLabelsOnly());
  CBGridCentered->setChecked(a->Grid()->Centered());
  // The stored depth can have a fraction, which the up-down can't show. The rounded number stays
  // on the page and is written only if the user changes it.
  ShowRounded(UDGridZ, a->Grid()->ZPosition());
}

void TFormJovAxis::RefreshMinor() {
  TChartAxis* a = FAxis.data();
  UDAxisMinorTickLen->setValue(a->MinorTickLength());
  UDMinorCount->setValue(a->MinorTickCount());
}

// Shows the position values rounded, while the axis keeps its fractions: a start of 33.3 appears
// as 33 and stays 33.3 until it is edited.
void TFormJovAxis::RefreshPosition() {
  TChartAxis* a = FAxis.data();
  ShowRounded(UDPos, a->PositionPercent());
  ShowRounded(UDStart, a->StartPosition());
  ShowRounded(UDEnd, a->EndPosition());
  ShowRounded(UDZ, a->ZPosition());
  CBPosUnits->setCurrentIndex(a->PositionUnits() == muPixels ? 1 : 0);
  // The side and direction of the standard axes are fixed by what they are, so these boxes show
  // their state but can be changed for custom axes only.
  const bool custom = ListItemOfAxis(Chart(), a) > 4;
  CBOtherSide->setChecked(a->OtherSide());
  CBHorizAxis->setChecked(a->Horizontal());
  CBOtherSide->setEnabled(custom);
  CBHorizAxis->setEnabled(custom);
}

// Makes the selected row the page's axis. With no selection AxisOfListItem gives null, and the
// page keeps the axis it had.
void TFormJovAxis::LBAxesClick() {
  TChartAxis* a = AxisOfListItem(Chart(), LBAxes->currentRow());
  if (!a) return;
  SetAxis(a);
  FLoading = true;
  PageAxisChange();
}

// The new axis becomes the current one before the list is rebuilt, so SelectAxisInList finds and
// selects its row. That selection raises no signal, hence the direct call of PageAxisChange.
void TFormJovAxis::BAddClick() {
  TCustomAxisPanel* c = Chart();
  if (!c) return;
  SetAxis(static_cast<TChartAxis*>(c->CustomAxes()->Add()));
  SelectAxisInList();
  FLoading = true;
  PageAxisChange();
}

void TFormJovAxis::BDeleteClick() {
  TCustomAxisPanel* c = Chart();
  const int item = LBAxes->currentRow();
  // Guards the standard axes even if the button's state were out of date, and also a list without
  // a selection, where the row is -1.
  if (!c || item <= 4 || !FAxis) return;
  // The rest of the custom axes are numbered again.
  TChartAxis* gone = FAxis.data();
  // The page must let go of the axis before it is deleted, or FAxis and the form tag would still
  // refer to it. The row above always exists: deleting row 5 moves to row 4, the depth axis.
  SetAxis(AxisOfListItem(c, item - 1));
  delete gone;
  c->Invalidate();
  // The list is filled again after the deletion, so later rows move up. With rows 5, 6 and 7,
  // deleting row 6 turns the former row 7 into row 6 with the number 1. Row 5 is then selected,
  // and LBAxesClick loads it because the refill raised no signal.
  SelectAxisInList();
  LBAxesClick();
}

void TFormJovAxis::CBAutomaticClick() {
  TChartAxis* a = FAxis.data();
  if (!a) return;
  // Switching to automatic has the limits worked out again. Switching it off also clears both
  // separate automatic flags, so that both limits become editable at once. RefreshScales then
  // updates the texts and enabled states for either case.
  a->SetAutomatic(CBAutomatic->isChecked());
  if (a->Automatic()) {
    a->RefreshMinMax();
  } else {
    a->SetAutomaticMaximum(false);
    a->SetAutomaticMinimum(false);
  }
  RefreshScales();
}

namespace {

// Used for dialog captions. A panel that isn't a TCustomChart gives an empty name, and the caption
// then lacks the axis.
QString AxisName(TChartAxis* Axis) {
  if (auto* c = qobject_cast<TCustomChart*>(Axis->ParentChart())) return c->AxisTitleOrName(Axis);
  return QString();
}

}  // namespace

void TFormJovAxis::BAxisMaxClick() { EditLimit(true); }

void TFormJovAxis::BAxisMinClick() { EditLimit(false); }

// Serves both limit buttons. The dialog gets the present value and hands back the new one; the
// axis changes only after OK and only if it takes the value.
void TFormJovAxis::EditLimit(bool Maximum) {
  TChartAxis* a = FAxis.data();
  if (!a) return;
  auto* dialog = CreateDialogForm<TAxisMaxMin>(Self());
  TFormFreer freer{dialog};
  dialog->SetCaption((Maximum ? MsgMaximum : MsgMinimum) + QLatin1Char(' ') + AxisName(a));
  dialog->IsDateTime = a->IsDateTimeAxis();
  dialog->MaxMin = Maximum ? a->Maximum() : a->Minimum();
  if (ShowModalForm(dialog, dialog->BitBtn2) != mrOk) return;
  // A maximum below the minimum, or a minimum above the maximum, is refused by the axis.
  const double v = dialog->MaxMin;
  // The automatic flag is cleared after the value has been accepted. A refused value shows its
  // reason and leaves the flag and the page as they were.
  if (!ValueAccepted([&] { Maximum ? a->SetMaximum(v) : a->SetMinimum(v); })) return;
  if (Maximum)
    a->SetAutomaticMaximum(false);
  else
    a->SetAutomaticMinimum(false);
  RefreshScales();
}

// Works like EditLimit, with three values handed over: the increment, whether it is exact, and its
// index in the step table, which lets the dialog start on the matching standard step.
void TFormJovAxis::BIncreClick() {
  TChartAxis* a = FAxis.data();
  if (!a) return;
  auto* dialog = CreateDialogForm<TAxisIncrement>(Self());
  TFormFreer freer{dialog};
  dialog->SetCaption(Format(MsgDesiredIncrement, {AxisName(a)}));
  dialog->IsDateTime = a->IsDateTimeAxis();
  dialog->IsExact = a->ExactDateTime();
  dialog->Increment = a->Increment();
  dialog->IStep = FindDateTimeStep(a->Increment());
  if (ShowModalForm(dialog, dialog->BCancel) != mrOk) return;
  // A negative increment is refused by the axis; then nothing changes.
  if (!ValueAccepted([&] { a->SetIncrement(dialog->Increment); })) return;
  // Follows SetIncrement, so a refused increment can't leave the axis with a new exact flag and
  // the old increment.
  a->SetExactDateTime(dialog->IsExact);
  RefreshScales();
}

void TFormJovAxis::CBLogarithmicClick() {
  TChartAxis* a = FAxis.data();
  if (!a) return;
  // The axis may refuse a logarithmic scale. Then axis and box are both set back and the base
  // controls adjusted before the exception goes on to the caller, so the page doesn't show a state
  // the axis lacks.
  try {
    a->SetLogarithmic(CBLogarithmic->isChecked());
  } catch (const AxisException&) {
    a->SetLogarithmic(false);
    CBLogarithmic->setChecked(false);
    LogBaseRule();
    throw;
  }
  LogBaseRule();
}

void TFormJovAxis::ELogBaseChange() {
  TChartAxis* a = FAxis.data();
  if (!a) return;
  // Starting from the present base means that an unreadable text just sets the same base again. A
  // typed value close enough to e is replaced by the full e, so 2.71828182845905 gives the exact
  // natural base.
  double base = a->LogarithmicBase();
  double typed = 0;
  if (TryStrToFloat(ELogBase->text(), typed)) base = IsE(typed) ? std::exp(1.0) : typed;
  // A base the axis refuses (below 2) keeps the one it has, as a text that is no number.
  try {
    // Runs at each keystroke, so passing values have to be tolerated. Typing 16 goes through 1,
    // which is refused without a message and leaves the old base until the 6 follows. The edit's
    // text isn't touched here, as that would disturb the typing.
    a->SetLogarithmicBase(base);
  } catch (const AxisException&) {
  }
  // The e box follows the base the axis really has, not the text, so it clears as soon as another
  // base is accepted and can then be clicked again.
  LogE->setChecked(IsE(a->LogarithmicBase()));
  LogE->setEnabled(ELogBase->isEnabled() && !LogE->isChecked());
}

void TFormJovAxis::LogEClick() {
  // setText doesn't raise textEdited, so ELogBaseChange has to be called by hand. It reads the
  // shortened text back and restores the full value of e.
  ELogBase->setText(FloatToStr(std::exp(1.0)));
  ELogBaseChange();
  LogE->setEnabled(false);
}

// Registers the axis page by its meta-object; FinalizeJovEdiAxis takes the same one back out.
void InitializeJovEdiAxis() { RegisterClass(&TFormJovAxis::staticMetaObject); }

void FinalizeJovEdiAxis() { UnRegisterClass(&TFormJovAxis::staticMetaObject); }
