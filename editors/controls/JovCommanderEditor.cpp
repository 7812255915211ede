// The commander editor.
#include "JovCommanderEditor.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "JovCommander.h"
#include "JovQenCo.h"
#include "JovSelectList.h"

namespace {
// Height of a row and side of the square that holds its picture. The text starts 4 pixels after
// that square, at 26.
constexpr int RowHeight = 22;
constexpr int ListHeight = 204;

// A row of either list: the control's glyph (or a separator's line) in a square, then
// its text.
class TCommanderItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The control comes out of Qt::UserRole, where FormShow stored it as a QObject pointer. A
  // TJovSpeedButton shows its glyph and any other widget counts as a separator; without a widget
  // only the text is drawn.
  void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const QRect r = Option.rect;
    const QColor list = Option.palette.color(QPalette::Base);
    const bool selected = Option.state & QStyle::State_Selected;
    auto* control = qobject_cast<QWidget*>(Index.data(Qt::UserRole).value<QObject*>());
    auto* button = qobject_cast<TJovSpeedButton*>(control);
    P->save();
    const QRect square(r.left(), r.top(), RowHeight, RowHeight);
    // The square stays in the list colour when the row is selected, so the highlight covers only
    // the text part. The Normal button is recognised by its hint, which must therefore stay equal
    // to MsgCommanderNormal.
    P->fillRect(square, button && button->Hint() == MsgCommanderNormal ? ColorToQColor(clSilver) : list);
    P->fillRect(QRect(square.right() + 1, r.top(), r.width() - RowHeight, r.height()),
                selected ? Option.palette.color(QPalette::Highlight) : list);
    if (button) {
      const QImage glyph = button->GlyphImage();
      if (!glyph.isNull()) P->drawImage(QPoint(r.left() + 1, r.top()), glyph);
    } else if (control) {
      // A light line at x 9 beside a dark one at x 10 gives the separator its bevelled look.
      P->setPen(ColorToQColor(ColorToRGB(clBtnHighlight)));
      P->drawLine(r.left() + 9, r.top() + 2, r.left() + 9, r.bottom() - 2);
      P->setPen(ColorToQColor(ColorToRGB(clBtnShadow)));
      P->drawLine(r.left() + 10, r.top() + 2, r.left() + 10, r.bottom() - 2);
    }
    P->setPen(Option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    P->setFont(Option.font);
    const QFontMetrics fm(Option.font);
    // drawText takes the baseline, not the top, hence the added ascent.
    P->drawText(QPoint(r.left() + 26, r.top() + 3 + fm.ascent()), Index.data(Qt::DisplayRole).toString());
    P->restore();
  }
  // The width grows by 26 pixels, the same offset at which paint starts the text, so long hints
  // are measured in full.
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    return QSize(QStyledItemDelegate::sizeHint(Option, Index).width() + RowHeight + 4, RowHeight);
  }
};

void PrepareList(QListWidget* List) {
  List->setItemDelegate(new TCommanderItemDelegate(List));
  List->setUniformItemSizes(true);
  List->setFixedHeight(ListHeight);
}

// The widgets come back in row order, which Apply relies on for the new order of the bar.
QList<QWidget*> ListControls(const QListWidget* List) {
  QList<QWidget*> controls;
  for (int i = 0; i < List->count(); ++i)
    if (auto* w = qobject_cast<QWidget*>(List->item(i)->data(Qt::UserRole).value<QObject*>())) controls << w;
  return controls;
}
}  // namespace

TCommanderEditor::TCommanderEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("CommanderEditor"));
  SetCaption(QStringLiteral("Configure Plotvane commander"));
  ClientArea = new QWidget(this);
  ClientArea->setObjectName(QStringLiteral("ClientArea"));
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  CBTextHint = NewCheckBox(QStringLiteral("CBTextHint"), QStringLiteral("Commander text hints"), Panel1);
  CBPieExp = NewCheckBox(QStringLiteral("CBPieExp"), QStringLiteral("Enable Pie exploding"), Panel1);
  CBPieExp->setChecked(true);
  Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("OK"), Panel1);
  Button2 = NewButton(QStringLiteral("Button2"), QStringLiteral("Cancel"), Panel1);
  // Cancel is the default button, so Return closes the dialog without applying anything.
  Button2->setDefault(true);
  auto* checks = new QVBoxLayout;
  checks->addWidget(CBTextHint);
  checks->addWidget(CBPieExp);
  auto* bottom = new QHBoxLayout(Panel1);
  bottom->addLayout(checks);
  bottom->addStretch(1);
  bottom->addWidget(Button1);
  bottom->addWidget(Button2);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(ClientArea, 1);
  main->addWidget(Panel1);

  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { CloseModalForm(this, mrOk); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { CloseModalForm(this, mrCancel); }));
  // FormCreate builds SelectList and FormShow fills it, so the create handler has to run before
  // the show handler.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TCommanderEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SelectList = CreateForm<TSelectListForm>(Self());
  PrepareList(SelectList->FromList);
  PrepareList(SelectList->ToList);
  EmbedForm(SelectList, ClientArea, nullptr);
  ClientArea->setMinimumSize(SelectList->minimumSizeHint().expandedTo(QSize(420, ListHeight + 40)));
}

void TCommanderEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ApplyTranslationHook(this);
  TJovCommander* c = Commander();
  if (!c) return;
  SelectList->FromList->clear();
  SelectList->ToList->clear();
  // The rows follow the commander's own order. isHidden tells a control's own state, so controls
  // of a bar that is not on screen are still sorted correctly, where isVisible would call them all
  // hidden.
  for (QWidget* w : c->Controls()) {
    QString text;
    if (auto* b = qobject_cast<TJovSpeedButton*>(w))
      text = b->Hint();
    else if (w->property("JovSeparator").toBool())
      text = MsgSeparator;
    else
      continue;  // the status label
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(w)));
    (w->isHidden() ? SelectList->FromList : SelectList->ToList)->addItem(item);
  }
  CBTextHint->setChecked(c->LabelValues());
  CBPieExp->setChecked(c->EnablePieExploding());
  SelectList->EnableButtons();
  (SelectList->FromList->count() > 0 ? SelectList->FromList : SelectList->ToList)->setFocus();
}

// Works in two steps: visibility is set while the wanted order is collected in listed, then that
// order is woven into the commander's full control list. Controls the commander no longer owns are
// passed over.
void TCommanderEditor::Apply() {
  TJovCommander* c = Commander();
  if (!c) return;
  const QList<QWidget*>& owned = c->Controls();
  QList<QWidget*> listed;
  for (QWidget* w : ListControls(SelectList->ToList))
    if (owned.contains(w)) {
      w->setVisible(true);
      listed << w;
    }
  for (QWidget* w : ListControls(SelectList->FromList))
    if (owned.contains(w)) {
      w->setVisible(false);
      listed << w;
    }
  c->SetLabelValues(CBTextHint->isChecked());
  c->SetEnablePieExploding(CBPieExp->isChecked());
  // The listed controls fill the places they held, the chosen ones first in the order
  // chosen; the status label keeps its place.
  QList<QWidget*> order = owned;
  int next = 0;
  // Example: the bar holds A, label, B, C; the chosen list is C, A and the other list is B. Then
  // listed is C, A, B, and the result is C, label, A, B. The label is not in listed, so it is
  // skipped without using up an entry.
  for (QWidget*& w : order)
    if (listed.contains(w)) w = listed[next++];
  // The order has to be set before Repack, which lays the visible controls side by side in that
  // order.
  c->SetControlsOrder(order);
  c->Repack();
}

// The commander is set before the form is shown because FormShow reads it to fill the lists. Apply
// runs after the modal loop ends, while the form and its lists still exist.
void ShowCommanderEditor(TComponent* Owner, TJovCommander* Commander) {
  auto* e = CreateDialogForm<TCommanderEditor>(Owner);
  TFormFreer freer{e};
  e->SetCommander(Commander);
  if (ShowModalForm(e, e->Button2) == mrOk) e->Apply();
}

void InitializeJovCommanderEditor() { RegisterClass(&TCommanderEditor::staticMetaObject); }

void FinalizeJovCommanderEditor() { UnRegisterClass(&TCommanderEditor::staticMetaObject); }
