// The legend page.
#include "JovEdiLege.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Chart.h"
#include "JovCustomShapeEditor.h"
#include "JovProcs.h"

// Builds the three tabs first and connects the signals last, so setting up ranges and items
// triggers no slot. No legend is known yet; edits go through Apply, which does nothing until one
// is set.
TFormJovLegend::TFormJovLegend(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovLegend"));
  SetCaption(QStringLiteral("Legend"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabSheet1 = AddTabSheet(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Style"));
  TabSheet3 = AddTabSheet(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Position"));
  TabSheet2 = AddTabSheet(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Symbols"));

  // Style: the four switches in a column, the two style combos and the spacing beside.
  CBShow = NewCheckBox(QStringLiteral("CBShow"), QStringLiteral("&Visible"), TabSheet1);
  CBInverted = NewCheckBox(QStringLiteral("CBInverted"), QStringLiteral("&Inverted"), TabSheet1);
  CBBoxes = NewCheckBox(QStringLiteral("CBBoxes"), QStringLiteral("C&heck boxes"), TabSheet1);
  CBFontColor = NewCheckBox(QStringLiteral("CBFontColor"), QStringLiteral("&Font Series Color"), TabSheet1);
  // The item index is cast to TLegendStyle when chosen and set from it in FormShow, so the items
  // must stay in the order of that type's values.
  CBLegendStyle = NewComboFlat(QStringLiteral("CBLegendStyle"),
                           {QStringLiteral("Automatic"), QStringLiteral("Series Names"),
                            QStringLiteral("Series Values"), QStringLiteral("Last Values")},
                           TabSheet1);
  LLegendStyle = NewBuddyLabel(QStringLiteral("LLegendStyle"), QStringLiteral("Legend &Style:"), CBLegendStyle, TabSheet1);
  // Index and TLegendTextStyle value are the same number here too, so a new text style needs its
  // item at the matching position.
  CBLegStyle = NewComboFlat(QStringLiteral("CBLegStyle"),
                        {QStringLiteral("Plain"), QStringLiteral("Left Value"), QStringLiteral("Right Value"),
                         QStringLiteral("Left Percent"), QStringLiteral("Right Percent"), QStringLiteral("X Value"),
                         QStringLiteral("Value"), QStringLiteral("Percent"), QStringLiteral("X and Value"),
                         QStringLiteral("X and Percent")},
                        TabSheet1);
  LLegStyle = NewBuddyLabel(QStringLiteral("LLegStyle"), QStringLiteral("Text St&yle:"), CBLegStyle, TabSheet1);
  // A spin box pulls a value outside its range to the nearest limit, so a spacing of -20 would
  // show as -10. Loading does not write back, so the legend keeps its own value until the user
  // edits the field.
  UDVertSpacing = new TJovUpDown(TabSheet1, QStringLiteral("UDVertSpacing"), QStringLiteral("EVertSpacing"), -10, 1000);
  EVertSpacing = UDVertSpacing->Edit();
  LVertSpacing = NewBuddyLabel(QStringLiteral("LVertSpacing"), QStringLiteral("V&ert. Spacing:"), UDVertSpacing, TabSheet1);
  BDivLines = NewPenButton(QStringLiteral("BDivLines"), QStringLiteral("&Dividing Lines..."), TabSheet1);
  auto* style = new QGridLayout(TabSheet1);
  style->addWidget(CBShow, 0, 0);
  style->addWidget(CBInverted, 1, 0);
  style->addWidget(CBBoxes, 2, 0);
  style->addWidget(CBFontColor, 3, 0);
  style->addWidget(LLegendStyle, 0, 1);
  style->addWidget(CBLegendStyle, 0, 2);
  style->addWidget(LLegStyle, 1, 1);
  style->addWidget(CBLegStyle, 1, 2);
  style->addWidget(LVertSpacing, 2, 1);
  style->addWidget(UDVertSpacing, 2, 2);
  style->addWidget(BDivLines, 3, 2);
  // The empty row and column take the spare space, so the controls keep their size in the upper
  // left corner.
  style->setRowStretch(4, 1);
  style->setColumnStretch(3, 1);

  // Position: the radio group at the left, resize, margin and offset in the middle,
  // the custom position group at the right.
  RGPosition = new QGroupBox(QStringLiteral("Position"), TabSheet3);
  RGPosition->setObjectName(QStringLiteral("RGPosition"));
  RGPositionItems = new QButtonGroup(this);
  auto* radios = new QVBoxLayout(RGPosition);
  const QStringList sides = {QStringLiteral("&Left"), QStringLiteral("&Right"), QStringLiteral("&Top"),
                             QStringLiteral("&Bottom")};
  for (int i = 0; i < sides.size(); ++i) {
    auto* r = new QRadioButton(sides[i], RGPosition);
    r->setObjectName(QStringLiteral("RGPosition%1").arg(i));
    // The id is the TLegendAlignment value, 0 to 3: the click slot casts it and FormShow looks the
    // button up by it. The order of the captions must follow that type.
    RGPositionItems->addButton(r, i);
    radios->addWidget(r);
  }
  CBResizeChart = NewCheckBox(QStringLiteral("CBResizeChart"), QStringLiteral("Resi&ze Chart"), TabSheet3);
  UDMargin = new TJovUpDown(TabSheet3, QStringLiteral("UDMargin"), QStringLiteral("SEMargin"), -1000, 1000);
  SEMargin = UDMargin->Edit();
  LMargin = NewBuddyLabel(QStringLiteral("LMargin"), QStringLiteral("&Margin:"), UDMargin, TabSheet3);
  UDTopPos = new TJovUpDown(TabSheet3, QStringLiteral("UDTopPos"), QStringLiteral("SETopPos"), -100, 1000);
  SETopPos = UDTopPos->Edit();
  LTopPos = NewBuddyLabel(QStringLiteral("LTopPos"), QStringLiteral("&Position Offset %:"), UDTopPos, TabSheet3);
  GBCustom = new QGroupBox(TabSheet3);
  GBCustom->setObjectName(QStringLiteral("GBCustom"));
  CBCustPos = NewCheckBox(QStringLiteral("CBCustPos"), QStringLiteral("&Custom:"), GBCustom);
  UDLeft = new TJovUpDown(GBCustom, QStringLiteral("UDLeft"), QStringLiteral("ECustLeft"), -100, 1000);
  UDLeft->setSingleStep(5);
  ECustLeft = UDLeft->Edit();
  LCustLeft = NewBuddyLabel(QStringLiteral("LCustLeft"), QStringLiteral("L&eft:"), UDLeft, GBCustom);
  UDTop = new TJovUpDown(GBCustom, QStringLiteral("UDTop"), QStringLiteral("ECustTop"), -100, 1000);
  UDTop->setSingleStep(5);
  ECustTop = UDTop->Edit();
  LCustTop = NewBuddyLabel(QStringLiteral("LCustTop"), QStringLiteral("T&op:"), UDTop, GBCustom);
  // Left and top start disabled, matching an unchecked custom box. CustomPositionRule sets the
  // real state once a legend is loaded.
  for (QWidget* w : std::initializer_list<QWidget*>{UDLeft, UDTop, LCustLeft, LCustTop}) w->setEnabled(false);
  auto* custom = new QGridLayout(GBCustom);
  custom->addWidget(CBCustPos, 0, 0, 1, 2);
  custom->addWidget(LCustLeft, 1, 0);
  custom->addWidget(UDLeft, 1, 1);
  custom->addWidget(LCustTop, 2, 0);
  custom->addWidget(UDTop, 2, 1);
  // Made without a parent, since a widget can have only one top layout; addLayout below gives it
  // to the tab's layout.
  auto* middle = new QGridLayout;
  middle->addWidget(CBResizeChart, 0, 0, 1, 2);
  middle->addWidget(LMargin, 1, 0);
  middle->addWidget(UDMargin, 1, 1);
  middle->addWidget(LTopPos, 2, 0);
  middle->addWidget(UDTopPos, 2, 1);
  middle->setRowStretch(3, 1);
  auto* position = new QHBoxLayout(TabSheet3);
  position->addWidget(RGPosition, 0, Qt::AlignTop);
  position->addLayout(middle);
  position->addWidget(GBCustom, 0, Qt::AlignTop);
  position->addStretch();

  // Symbols: visibility, width and units, position, then the switches and the border.
  CBVisible = NewCheckBox(QStringLiteral("CBVisible"), QStringLiteral("&Visible"), TabSheet2);
  UDColWi = new TJovUpDown(TabSheet2, QStringLiteral("UDColWi"), QStringLiteral("SEColWi"), 0, 1000);
  UDColWi->setSingleStep(5);
  SEColWi = UDColWi->Edit();
  LColWi = NewBuddyLabel(QStringLiteral("LColWi"), QStringLiteral("&Width:"), UDColWi, TabSheet2);
  CBColWUnits = NewComboFlat(QStringLiteral("CBColWUnits"), {QStringLiteral("Percent"), QStringLiteral("Pixels")}, TabSheet2);
  LColWUnits = NewBuddyLabel(QStringLiteral("LColWUnits"), QStringLiteral("Width &Units:"), CBColWUnits, TabSheet2);
  CBSymbolPos = NewComboFlat(QStringLiteral("CBSymbolPos"), {QStringLiteral("Left"), QStringLiteral("Right")}, TabSheet2);
  LSymbolPos = NewBuddyLabel(QStringLiteral("LSymbolPos"), QStringLiteral("&Position:"), CBSymbolPos, TabSheet2);
  CBContinuous = NewCheckBox(QStringLiteral("CBContinuous"), QStringLiteral("&Continuous"), TabSheet2);
  CBSquared = NewCheckBox(QStringLiteral("CBSquared"), QStringLiteral("&Squared"), TabSheet2);
  CBSymPen = NewCheckBox(QStringLiteral("CBSymPen"), QStringLiteral("&Default border"), TabSheet2);
  BSymPen = NewPenButton(QStringLiteral("BSymPen"), QStringLiteral("&Border..."), TabSheet2);
  auto* symbols = new QGridLayout(TabSheet2);
  symbols->addWidget(CBVisible, 0, 0, 1, 2);
  symbols->addWidget(LColWi, 1, 0);
  symbols->addWidget(UDColWi, 1, 1);
  symbols->addWidget(LColWUnits, 2, 0);
  symbols->addWidget(CBColWUnits, 2, 1);
  symbols->addWidget(LSymbolPos, 3, 0);
  symbols->addWidget(CBSymbolPos, 3, 1);
  symbols->addWidget(CBContinuous, 0, 2);
  symbols->addWidget(CBSquared, 1, 2);
  symbols->addWidget(CBSymPen, 2, 2);
  symbols->addWidget(BSymPen, 3, 2);
  symbols->setRowStretch(4, 1);
  symbols->setColumnStretch(3, 1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PageControl1);

  // Connects a check box whose only effect is one legend property. Box and setter are captured by
  // value because the connection outlives this constructor, and the state is read when the edit is
  // applied.
  auto check = [this](QCheckBox* Box, auto Setter) {
    connect(Box, &QCheckBox::toggled, this, [this, Box, Setter] {
      Apply([Box, Setter](TCustomChartLegend* L) { Setter(L, Box->isChecked()); });
    });
  };
  check(CBShow, [](TCustomChartLegend* L, bool V) { L->SetVisible(V); });
  check(CBInverted, [](TCustomChartLegend* L, bool V) { L->SetInverted(V); });
  check(CBBoxes, [](TCustomChartLegend* L, bool V) { L->SetCheckBoxes(V); });
  check(CBFontColor, [](TCustomChartLegend* L, bool V) { L->SetFontSeriesColor(V); });
  check(CBResizeChart, [](TCustomChartLegend* L, bool V) { L->SetResizeChart(V); });
  check(CBVisible, [](TCustomChartLegend* L, bool V) { L->Symbol()->SetVisible(V); });
  check(CBContinuous, [](TCustomChartLegend* L, bool V) { L->Symbol()->SetContinuous(V); });
  // Connected apart from the helper because the width controls depend on this box. The rule runs
  // outside Apply, so they follow the box during loading as well.
  connect(CBSquared, &QCheckBox::toggled, this, [this] {
    Apply([this](TCustomChartLegend* L) { L->Symbol()->SetSquared(CBSquared->isChecked()); });
    SymbolWidthRule();
  });
  // The border button is for a pen of the symbol's own, so it is available only while the default
  // border is off. Like the rule above, this holds also when FormShow sets the box.
  connect(CBSymPen, &QCheckBox::toggled, this, [this] {
    Apply([this](TCustomChartLegend* L) { L->Symbol()->SetDefaultPen(CBSymPen->isChecked()); });
    BSymPen->setEnabled(!CBSymPen->isChecked());
  });
  // The legend must be changed first, because CustomPositionRule reads the state from the legend
  // and not from the box.
  connect(CBCustPos, &QCheckBox::toggled, this, [this] {
    Apply([this](TCustomChartLegend* L) { L->SetCustomPosition(CBCustPos->isChecked()); });
    CustomPositionRule();
  });
  // activated reports only choices by the user, so loading the combos does not reach these slots.
  connect(CBLegendStyle, &QComboBox::activated, this, [this](int I) {
    Apply([I](TCustomChartLegend* L) { L->SetLegendStyle(TLegendStyle(I)); });
  });
  connect(CBLegStyle, &QComboBox::activated, this, [this](int I) {
    Apply([I](TCustomChartLegend* L) { L->SetTextStyle(TLegendTextStyle(I)); });
  });
  connect(CBColWUnits, &QComboBox::activated, this, [this](int I) {
    Apply([I](TCustomChartLegend* L) { L->Symbol()->SetWidthUnits(I == 1 ? lcsPixels : lcsPercent); });
  });
  connect(CBSymbolPos, &QComboBox::activated, this, [this](int I) {
    Apply([I](TCustomChartLegend* L) { L->Symbol()->SetPosition(I == 1 ? spRight : spLeft); });
  });
  // Moving the legend to another side can switch it between vertical and horizontal, and with that
  // the margin the field stands for, so the field is loaded again.
  connect(RGPositionItems, &QButtonGroup::idClicked, this, [this](int I) {
    Apply([I](TCustomChartLegend* L) { L->SetAlignment(TLegendAlignment(I)); });
    ShowMargin();
  });
  connect(UDVertSpacing, &QSpinBox::valueChanged, this, [this](int V) {
    Apply([V](TCustomChartLegend* L) { L->SetVertSpacing(V); });
  });
  // One field edits two properties: the horizontal margin of a vertical legend and the vertical
  // margin of a horizontal one. ShowMargin uses the same test to read the value, and the two must
  // stay alike.
  connect(UDMargin, &QSpinBox::valueChanged, this, [this](int V) {
    Apply([V](TCustomChartLegend* L) {
      if (L->IsVertical())
        L->SetHorizMargin(V);
      else
        L->SetVertMargin(V);
    });
  });
  connect(UDTopPos, &QSpinBox::valueChanged, this, [this](int V) {
    Apply([V](TCustomChartLegend* L) { L->SetTopPos(V); });
  });
  connect(UDColWi, &QSpinBox::valueChanged, this, [this](int V) {
    Apply([V](TCustomChartLegend* L) { L->Symbol()->SetWidth(V); });
  });
  // Left and top are written only while the legend has a custom position; otherwise a change of
  // the field is dropped. The field for top below keeps the same rule.
  connect(UDLeft, &QSpinBox::valueChanged, this, [this](int V) {
    Apply([V](TCustomChartLegend* L) {
      if (L->CustomPosition()) L->SetLeft(V);
    });
  });
  connect(UDTop, &QSpinBox::valueChanged, this, [this](int V) {
    Apply([V](TCustomChartLegend* L) {
      if (L->CustomPosition()) L->SetTop(V);
    });
  });
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The legend is handed over after the form exists, because SetLegend adds the shape tabs to the
// page control that the constructor builds.
TFormJovLegend* TFormJovLegend::CreateLegend(TComponent* AOwner, TCustomChartLegend* Legend) {
  auto* page = CreateForm<TFormJovLegend>(AOwner);
  page->SetLegend(Legend);
  return page;
}

// Makes Value the legend being edited. The shape editor's tabs are inserted on the first call
// only; later calls refresh them for the new legend, as a second insertion would double the tabs.
void TFormJovLegend::SetLegend(TCustomChartLegend* Value) {
  FLegend = Value;
  // Keeps the tag in step with FLegend, since FormShow falls back on the tag when no legend is
  // set.
  SetFormTag(this, Value);
  if (!FShape)
    FShape = InsertShapeEditorTabs(PageControl1, Value);
  else
    FShape->RefreshControls(Value);
}

// The single gate for edits from the controls. It drops them while FLoading is set, when the
// controls are being filled from the legend, and when there is no legend, so the functions passed
// in may use their pointer without a test.
void TFormJovLegend::Apply(const std::function<void(TCustomChartLegend*)>& Edit) {
  if (!FLoading && FLegend) Edit(FLegend.data());
}

// Selects the style tab by its widget and not by an index, so it does not depend on where the
// shape tabs are inserted.
void TFormJovLegend::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  PageControl1->setCurrentWidget(TabSheet1);
}

// Copies the legend's state into the controls. If no legend has been set yet, the form's tag
// supplies it, by way of SetLegend so that the shape tabs are made as well.
void TFormJovLegend::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FLegend)
    if (auto* l = qobject_cast<TCustomChartLegend*>(FormTag(this))) SetLegend(l);
  TCustomChartLegend* L = FLegend.data();
  // Without a legend the controls keep their present state. The flag can be cleared, as Apply
  // still refuses edits when FLegend is null.
  if (!L) {
    FLoading = false;
    return;
  }
  // From here on the setters emit the same signals as user edits, and this flag makes Apply ignore
  // them. Without it, loading one control could write to the legend before the rest are read.
  FLoading = true;
  TLegendSymbol* s = L->Symbol();
  UDColWi->setValue(s->Width());
  CBColWUnits->setCurrentIndex(s->WidthUnits() == lcsPixels ? 1 : 0);
  CBSymbolPos->setCurrentIndex(s->Position() == spRight ? 1 : 0);
  CBContinuous->setChecked(s->Continuous());
  CBSquared->setChecked(s->Squared());
  CBVisible->setChecked(s->Visible());
  CBSymPen->setChecked(s->DefaultPen());
  BSymPen->LinkPen(s->Pen());
  // Set directly as well as in the slot, because toggled is emitted only when the state changes: a
  // box already unchecked would leave the button as it was.
  BSymPen->setEnabled(!s->DefaultPen());
  UDTopPos->setValue(L->TopPos());
  CBCustPos->setChecked(L->CustomPosition());
  UDLeft->setValue(L->Left());
  UDTop->setValue(L->Top());
  CBFontColor->setChecked(L->FontSeriesColor());
  CBResizeChart->setChecked(L->ResizeChart());
  CBLegendStyle->setCurrentIndex(int(L->LegendStyle()));
  CBLegStyle->setCurrentIndex(int(L->TextStyle()));
  CBShow->setChecked(L->Visible());
  CBInverted->setChecked(L->Inverted());
  CBBoxes->setChecked(L->CheckBoxes());
  // An alignment without a button gives null, and the choice then stays unchanged.
  if (QAbstractButton* r = RGPositionItems->button(int(L->Alignment()))) r->setChecked(true);
  UDVertSpacing->setValue(L->VertSpacing());
  BDivLines->LinkPen(L->DividingLines());
  // These three are called for the same reason: their slots run only on a change or a click, so
  // the dependent fields would not be sure to match the legend.
  ShowMargin();
  CustomPositionRule();
  SymbolWidthRule();
  if (FShape) FShape->RefreshControls(L);
  ApplyTranslationHook(this);
  // Cleared last, after the shape editor has been refreshed and the translation hook has run, so
  // nothing set up to here counts as an edit.
  FLoading = false;
}

// Shows the margin that applies to the legend's present direction: a vertical legend with margins
// 10 horizontal and 4 vertical shows 10.
void TFormJovLegend::ShowMargin() {
  if (!FLegend) return;
  // The old flag is restored rather than cleared, because FormShow calls this with loading on.
  // Clearing it would let the rest of that load write to the legend; after a click the old value
  // is false and edits work again.
  const bool old = FLoading;
  FLoading = true;
  UDMargin->setValue(FLegend->IsVertical() ? FLegend->HorizMargin() : FLegend->VertMargin());
  FLoading = old;
}

// Makes the two ways of placing the legend exclude each other. With a custom position, left and
// top are enabled and the resize, margin and offset controls disabled; without it, the reverse.
// The flag is saved and restored as in ShowMargin.
void TFormJovLegend::CustomPositionRule() {
  if (!FLegend) return;
  const bool old = FLoading;
  FLoading = true;
  const bool custom = FLegend->CustomPosition();
  for (QWidget* w : std::initializer_list<QWidget*>{UDLeft, UDTop, LCustLeft, LCustTop}) w->setEnabled(custom);
  // Reads the position again, since the legend may have moved after the fields were loaded.
  // Loading is on, so the values are not sent back.
  if (custom) {
    UDLeft->setValue(FLegend->Left());
    UDTop->setValue(FLegend->Top());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{CBResizeChart, UDMargin, LMargin, UDTopPos, LTopPos})
    w->setEnabled(!custom);
  FLoading = old;
}

// Disables the width and its units while the symbol is squared. It reads the check box and not the
// legend, so it also works without a legend, but FormShow must set the box before calling it.
void TFormJovLegend::SymbolWidthRule() {
  const bool on = !CBSquared->isChecked();
  UDColWi->setEnabled(on);
  LColWi->setEnabled(on);
  LColWUnits->setEnabled(on);
  CBColWUnits->setEnabled(on);
}

// Paired with FinalizeJovEdiLege, which must unregister the same meta object.
void InitializeJovEdiLege() { RegisterClass(&TFormJovLegend::staticMetaObject); }

void FinalizeJovEdiLege() { UnRegisterClass(&TFormJovLegend::staticMetaObject); }
