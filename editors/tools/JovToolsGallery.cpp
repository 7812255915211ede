// The tools gallery.
#include "JovToolsGallery.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QVBoxLayout>

#include "Chart.h"
#include "JovProcs.h"
#include "JovTools.h"

namespace {
// Lists tool classes as rows that carry a class pointer beside their text, and lets the user pick
// one in a modal dialog. AddToolRow stores the pointer and ToolClassOfRow reads it back, both for
// painting the bitmap and for the dialog's result. The dialog refills its list from
// RegisteredToolTypes when it is shown and when the tab changes. ShowToolsGallery reads the
// selection while the form still exists.
constexpr int ToolRowHeight = 18;

// A row keeps the class whose bitmap it shows here, and what it stands for in the user role.
constexpr int ToolClassRole = Qt::UserRole + 1;

class TToolRowDelegate : public QStyledItemDelegate {
 public:
  explicit TToolRowDelegate(QListWidget* List) : QStyledItemDelegate(List), FList(List) {}
  // The bitmap, the text and a margin: no wider, so that no scroll bar is needed.
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    // The 22 is the x at which paint starts the text, and 4 is the right margin: a text 60 pixels
    // wide asks for 22 + 60 + 4 = 86.
    return QSize(22 + Option.fontMetrics.horizontalAdvance(Index.data(Qt::DisplayRole).toString()) + 4, ToolRowHeight);
  }
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const QRect r = Option.rect;
    // An image without width or height has no pixels to paint on.
    if (r.width() <= 0 || r.height() <= 0) return;
    const bool selected = Option.state & QStyle::State_Selected;
    // The row is painted into its own image, so the canvas coordinates start at 0, 0 wherever the
    // row stands in the list.
    QImage row(r.size(), QImage::Format_RGB32);
    TCanvas canvas;
    canvas.SetTarget(&row);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(selected ? clHighlight : QColorToColor(FList->palette().color(QPalette::Base)));
    canvas.FillRect(TRect(0, 0, r.width(), r.height()));
    TBitmap icon;
    if (LoadClassBitmap(ToolClassOfRow(FList, Index.row()), &icon)) {
      icon.SetTransparent(true);
      canvas.Draw(2, 1, &icon);
    }
    canvas.Font()->SetName(FList->font().family());
    canvas.Font()->SetColor(selected ? clHighlightText : QColorToColor(FList->palette().color(QPalette::Text)));
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    canvas.SetTextAlign(0);
    canvas.TextOut(22, 2, Index.data(Qt::DisplayRole).toString());
    canvas.SetTarget(nullptr);
    Painter->drawImage(r.topLeft(), row);
  }

 private:
  QListWidget* FList;
};
}  // namespace

void SetToolListRows(QListWidget* List) {
  List->setUniformItemSizes(true);
  // setItemDelegate takes no ownership; the list frees the delegate because it is also its parent.
  List->setItemDelegate(new TToolRowDelegate(List));
}

QListWidgetItem* AddToolRow(QListWidget* List, const QString& Text, const QMetaObject* ToolClass,
                            const QVariant& Data) {
  auto* item = new QListWidgetItem(Text);
  // The pointer travels through the variant as an integer, and ToolClassOfRow must read it back as
  // the same quintptr type.
  item->setData(ToolClassRole, QVariant::fromValue(reinterpret_cast<quintptr>(ToolClass)));
  item->setData(Qt::UserRole, Data);
  // In a sorted list the item may land at another row than the last, so callers should use the
  // returned item and not count rows.
  List->addItem(item);
  return item;
}

const QMetaObject* ToolClassOfRow(const QListWidget* List, int Row) {
  const QListWidgetItem* item = List->item(Row);
  // item() gives nullptr for a row out of range, -1 included, so callers may pass currentRow()
  // unchecked.
  return item ? reinterpret_cast<const QMetaObject*>(item->data(ToolClassRole).value<quintptr>()) : nullptr;
}

TJovToolsGallery::TJovToolsGallery(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovToolsGallery"));
  SetCaption(QStringLiteral("Chart Tools Gallery"));
  resize(300, 330);
  TabControl1 = new QTabBar(this);
  TabControl1->setObjectName(QStringLiteral("TabControl1"));
  TabControl1->setExpanding(false);
  TabControl1->addTab(QStringLiteral("Series"));
  TabControl1->addTab(QStringLiteral("Axis"));
  TabControl1->addTab(QStringLiteral("Other"));
  // Set before the signal is connected, so nothing fills the list during construction; FormShow
  // does that.
  TabControl1->setCurrentIndex(0);
  LBTool = new QListWidget(this);
  LBTool->setObjectName(QStringLiteral("LBTool"));
  LBTool->setSortingEnabled(true);
  SetToolListRows(LBTool);
  LBTool->setMinimumSize(220, 8 * ToolRowHeight);
  BAdd = NewButton(QStringLiteral("BAdd"), QStringLiteral("&Add"), this);
  BAdd->setDefault(true);
  BCancel = NewButton(QStringLiteral("BCancel"), QStringLiteral("Cancel"), this);

  auto* v = new QVBoxLayout(this);
  v->setSpacing(0);
  v->addWidget(TabControl1);
  v->addWidget(LBTool, 1);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 8, 0, 0);
  bottom->addStretch(1);
  bottom->addWidget(BAdd);
  bottom->addWidget(BCancel);
  v->addLayout(bottom);
  SetActiveControl(LBTool);

  connect(TabControl1, &QTabBar::currentChanged, this, GuardedSlot(Self(), [this] { TabControl1Change(); }));
  connect(LBTool, &QListWidget::itemDoubleClicked, this, GuardedSlot(Self(), [this] { LBToolDblClick(); }));
  connect(BAdd, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrOk); });
  connect(BCancel, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrCancel); });
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

const QMetaObject* TJovToolsGallery::SelectedTool() const {
  // A row can be current without being selected, for example after Ctrl+click deselects it, so
  // both are tested. The row test comes first because currentItem() is nullptr when there is no
  // current row.
  return LBTool->currentRow() < 0 || !LBTool->currentItem()->isSelected() ? nullptr
                                                                           : ToolClassOfRow(LBTool, LBTool->currentRow());
}

void TJovToolsGallery::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CenterOnScreen();
  TabControl1Change();
  ApplyTranslationHook(this);
}

void TJovToolsGallery::TabControl1Change() {
  LBTool->clear();
  // The list is already cleared here, so without a registry it stays empty instead of keeping old
  // rows.
  if (!RegisteredToolTypes) return;
  const int tab = TabControl1->currentIndex();
  for (int i = 0; i < RegisteredToolTypes->Count(); ++i) {
    const QMetaObject* cls = RegisteredToolTypes->Items(i);
    const bool series = cls->inherits(&TJovCustomToolSeries::staticMetaObject);
    const bool axis = cls->inherits(&TJovCustomToolAxis::staticMetaObject);
    // A class derived from TJovCustomToolAxis has series false and axis true: tabs 0 and 2 skip it
    // and tab 1 keeps it. Tab 2 takes what descends from neither base.
    if ((tab == 0 && !series) || (tab == 1 && !axis) || (tab == 2 && (series || axis))) continue;
    AddToolRow(LBTool, ToolTypeDescription(cls), cls);
  }
}

void TJovToolsGallery::LBToolDblClick() {
  if (SelectedTool()) CloseModalForm(this, mrOk);
}

const QMetaObject* ShowToolsGallery(TComponent* Owner) {
  auto* g = CreateDialogForm<TJovToolsGallery>(Owner);
  TFormFreer freer{g};
  if (ShowModalForm(g, g->BCancel) != mrOk) return nullptr;
  // The result is computed before freer releases the form, and it points to a class, not to
  // anything the form owns. OK without a selected row gives nullptr, just as Cancel does.
  return g->SelectedTool();
}

void InitializeJovToolsGallery() { RegisterClass(&TJovToolsGallery::staticMetaObject); }
