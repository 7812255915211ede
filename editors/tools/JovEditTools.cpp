// The tools page.
#include "JovEditTools.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "JovProcs.h"
#include "JovTools.h"
#include "JovToolsGallery.h"

namespace {
// The tool an entry stands for while it is still one of the chart's tools.
TJovCustomTool* ToolOfItem(const QListWidgetItem* Item, TCustomAxisPanel* Chart) {
  // The entry holds the tool's address as a plain number, which does not notice when the tool is
  // destroyed. The address is therefore looked up in the chart's list first and is not
  // dereferenced here; a tool that has left the chart gives nullptr.
  if (!Item || !Chart) return nullptr;
  void* p = reinterpret_cast<void*>(Item->data(Qt::UserRole).value<quintptr>());
  return Chart->Tools()->IndexOf(p) >= 0 ? static_cast<TJovCustomTool*>(p) : nullptr;
}
}  // namespace

// Lays out the button row, the list beside the panel for the embedded page, and the name line
// below. Nothing is loaded yet: FormShow takes the chart from the Tag and fills the list. From
// then on a selection leads to LBToolsClick, which swaps the embedded page.
TFormJovTools::TFormJovTools(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovTools"));
  SetCaption(QStringLiteral("Tools"));
  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  BAdd = NewButton(QStringLiteral("BAdd"), QStringLiteral("&Add..."), Panel2);
  BDelete = NewButton(QStringLiteral("BDelete"), QStringLiteral("&Delete"), Panel2);
  CBActive = NewCheckBox(QStringLiteral("CBActive"), QStringLiteral("A&ctive"), Panel2);
  TBitmap up, down;
  LoadArrowGlyphs(&up, &down);
  BMoveUp = NewArrowButton(QStringLiteral("BMoveUp"), up.ToImage(), Panel2);
  BMoveDown = NewArrowButton(QStringLiteral("BMoveDown"), down.ToImage(), Panel2);
  auto* top = new QHBoxLayout(Panel2);
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(BAdd);
  top->addWidget(BDelete);
  top->addSpacing(8);
  top->addWidget(CBActive);
  top->addSpacing(8);
  top->addWidget(BMoveUp);
  top->addWidget(BMoveDown);
  top->addStretch(1);

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);
  LBTools = new QListWidget(Splitter1);
  LBTools->setObjectName(QStringLiteral("LBTools"));
  SetToolListRows(LBTools);
  LBTools->setMinimumWidth(130);
  Panel1 = new QFrame(Splitter1);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Splitter1->addWidget(LBTools);
  Splitter1->addWidget(Panel1);
  // Extra width goes to the editor panel, while the list keeps its size.
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({150, 300});

  PBottom = new QLabel(this);
  PBottom->setObjectName(QStringLiteral("PBottom"));
  PBottom->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PBottom->setVisible(false);

  auto* v = new QVBoxLayout(this);
  v->addWidget(Panel2);
  v->addWidget(Splitter1, 1);
  v->addWidget(PBottom);

  // currentRowChanged also fires when code clears the list or selects a row. FFilling mutes those,
  // and the code that set it calls LBToolsClick itself where the page must change.
  connect(LBTools, &QListWidget::currentRowChanged, this, GuardedSlot(Self(), [this] {
            if (!FFilling) LBToolsClick();
          }));
  connect(CBActive, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] { CBActiveClick(); }));
  connect(BAdd, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BAddClick(); }));
  connect(BDelete, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BDeleteClick(); }));
  connect(BMoveUp, &QToolButton::clicked, this, GuardedSlot(Self(), [this] { BMoveUpClick(); }));
  connect(BMoveDown, &QToolButton::clicked, this, GuardedSlot(Self(), [this] { BMoveDownClick(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TJovCustomTool* TFormJovTools::SelectedTool() const {
  return LBTools->currentRow() < 0 ? nullptr : ToolOfItem(LBTools->currentItem(), FChart);
}

void TFormJovTools::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  EnableMoveButtons();
  BDelete->setEnabled(false);
  CBActive->setEnabled(false);
}

void TFormJovTools::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FChart = qobject_cast<TCustomAxisPanel*>(FormTag(this));
  if (FChart) {
    // The line with the tool's name is shown only for a chart that is being designed.
    PBottom->setVisible(FChart->ComponentState() & csDesigning);
    FillTools();
  }
  ApplyTranslationHook(this);
}

// Rebuilds the list from the chart and always ends on the first tool, so callers that want another
// row select it afterwards.
void TFormJovTools::FillTools() {
  PBottom->clear();
  FFilling = true;
  LBTools->clear();
  TChartTools* tools = FChart ? FChart->Tools() : nullptr;
  const int count = tools ? tools->Count() : 0;
  for (int i = 0; i < count; ++i) {
    TJovCustomTool* t = tools->Items(i);
    AddToolRow(LBTools, ToolTypeDescription(t->metaObject()), t->metaObject(),
               QVariant::fromValue(reinterpret_cast<quintptr>(t)));
  }
  FFilling = false;
  BDelete->setEnabled(count > 0);
  CBActive->setEnabled(count > 0);
  if (count == 0) {
    // LBToolsClick is not reached with an empty list, so the last page is removed here.
    FreeEditor();
    CBActive->setChecked(false);
    EnableMoveButtons();
    return;
  }
  FFilling = true;
  LBTools->setCurrentRow(0);
  FFilling = false;
  LBToolsClick();
}

// With three tools, row 0 can only move down, row 2 only up and row 1 both ways. Row -1, no
// selection, disables both buttons.
void TFormJovTools::EnableMoveButtons() {
  const int i = LBTools->currentRow();
  BMoveUp->setEnabled(i > 0);
  BMoveDown->setEnabled(i >= 0 && i < LBTools->count() - 1);
}

// FEditor is a QPointer and turns null if the page is destroyed elsewhere, so the page is not
// freed twice.
void TFormJovTools::FreeEditor() {
  if (FEditor) FEditor->Free();
  FEditor = nullptr;
}

void TFormJovTools::LBToolsClick() {
  TJovCustomTool* tool = SelectedTool();
  // The old page goes first, even when no tool is selected or the new one has no page.
  FreeEditor();
  CBActive->setChecked(tool && tool->Active());
  if (tool) {
    // An unregistered editor class gives null here, and the panel then stays empty.
    if (const QMetaObject* cls = GetClass(tool->EditorClassName())) {
      TForm* page = CreateForm(cls, Self());
      FEditor = page;
      ApplyTranslationHook(page);
      page->SetAlign(alClient);
      // The panel follows the page it holds, not the largest page shown before.
      Panel1->setMinimumSize(0, 0);
      EmbedForm(page, Panel1, tool);
    }
  }
  EnableMoveButtons();
  if (PBottom->isVisible() && tool) PBottom->setText(tool->Name());
}

void TFormJovTools::CBActiveClick() {
  if (TJovCustomTool* tool = SelectedTool()) tool->SetActive(CBActive->isChecked());
}

void TFormJovTools::BAddClick() {
  if (!FChart) return;
  const QMetaObject* cls = ShowToolsGallery(Self());
  if (!cls) return;
  // Tools go where the chart's tools already are: with the chart when any of them is
  // owned by it, else with the chart's owner.
  TComponent* owner = FChart->Owner();
  TChartTools* tools = FChart->Tools();
  for (int i = 0; i < tools->Count(); ++i)
    if (tools->Items(i)->Owner() == FChart) owner = FChart;
  // newInstance needs an invokable constructor that takes a TComponent*; without a match it
  // returns null.
  auto* tool = qobject_cast<TJovCustomTool*>(cls->newInstance(Q_ARG(TComponent*, owner)));
  if (!tool) return;
  tool->SetParentChart(FChart);
  // The name is made unique among the owner's components, or the chart's when there is no owner.
  tool->SetName(UniqueComponentName(owner ? owner : static_cast<TComponent*>(FChart), QStringLiteral("ChartTool")));
  FillTools();
  FFilling = true;
  // FillTools has selected row 0, so the selection is moved to the last row, where the new tool is
  // expected.
  LBTools->setCurrentRow(LBTools->count() - 1);
  FFilling = false;
  LBTools->setFocus();
  LBToolsClick();
}

void TFormJovTools::BDeleteClick() {
  TJovCustomTool* tool = SelectedTool();
  if (!tool) return;
  if (!AskDeleteConfirmation(ToolTypeDescription(tool->metaObject()), this)) return;
  // The row is noted before FillTools resets the selection.
  const int index = LBTools->currentRow();
  // The page works on this tool, so it has to go before the tool does.
  FreeEditor();
  delete tool;
  FillTools();
  // The neighbour before the deleted entry takes its place; the new first entry when
  // the first one went.
  if (LBTools->count() > 0) {
    FFilling = true;
    // Deleting row 3 of five selects row 2. Deleting row 0 gives -1, which is clamped to 0.
    LBTools->setCurrentRow(std::clamp(index - 1, 0, LBTools->count() - 1));
    FFilling = false;
  }
  BDelete->setEnabled(LBTools->currentRow() >= 0);
  LBToolsClick();
}

void TFormJovTools::Exchange(int I, int J) {
  TChartTools* tools = FChart ? FChart->Tools() : nullptr;
  if (!tools || I < 0 || J < 0 || I >= tools->Count() || J >= tools->Count()) return;
  TJovCustomTool* a = tools->Items(I);
  TJovCustomTool* b = tools->Items(J);
  FFilling = true;
  // The higher row is taken first so that the lower index still fits. For rows 2 and 1, old row 2
  // goes back in at 1 and old row 1 at 2.
  QListWidgetItem* first = LBTools->takeItem(std::max(I, J));
  QListWidgetItem* second = LBTools->takeItem(std::min(I, J));
  LBTools->insertItem(std::min(I, J), first);
  LBTools->insertItem(std::max(I, J), second);
  // J is where the moved tool now stands. The same tool stays selected, so its page is kept and
  // only the move buttons need updating.
  LBTools->setCurrentRow(J);
  FFilling = false;
  tools->Exchange(I, J);
  // The stored order follows the list's.
  if (a->Owner() && a->Owner() == b->Owner()) {
    // Both indexes are read before either is set, because moving one component shifts those
    // between.
    const int ia = a->ComponentIndex(), ib = b->ComponentIndex();
    a->SetComponentIndex(ib);
    b->SetComponentIndex(ia);
  }
  FChart->Invalidate();
  EnableMoveButtons();
}

void TFormJovTools::BMoveUpClick() {
  const int i = LBTools->currentRow();
  if (i > 0) Exchange(i, i - 1);
}

void TFormJovTools::BMoveDownClick() {
  const int i = LBTools->currentRow();
  if (i >= 0 && i < LBTools->count() - 1) Exchange(i, i + 1);
}

void TFormJovTools::RefreshToolsList() {
  if (!FChart) FChart = qobject_cast<TCustomAxisPanel*>(FormTag(this));
  if (!FChart) return;
  // A different count rebuilds the list and selects the first tool. An equal count keeps the list
  // and reopens the selected tool's page with its present values.
  if (LBTools->count() != FChart->Tools()->Count()) FillTools();
  else if (LBTools->currentRow() >= 0) LBToolsClick();
}

void InitializeJovEditTools() { RegisterClass(&TFormJovTools::staticMetaObject); }
