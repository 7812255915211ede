// The pen dialog and button, and the helpers shared by every editor form: modal runs
// of a form inside a dialog window, embedding, the up-down edit with its refusals,
// confirmations, value formats, list moves and cursor names.
#include "JovPenDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "JovConst.h"
#include "JovProcs.h"
#include "SysUtils.h"

// ---- Forms ----

TComponent* OwnerFormOf(QWidget* Widget) {
  // The search starts at the widget itself, so a form passed in yields its own component. A widget
  // with no form around it yields null.
  for (QWidget* w = Widget; w; w = w->parentWidget())
    if (auto* f = qobject_cast<TForm*>(w)) return f->Self();
  return nullptr;
}

// For a control the form around its parent widget is returned. Other components, and controls
// outside a form, come back unchanged, and so does null.
TComponent* OwnerFormOf(TComponent* Component) {
  if (auto* c = qobject_cast<TControl*>(Component)) {
    if (TComponent* f = OwnerFormOf(c->ParentWidget())) return f;
  }
  return Component;
}

namespace {

// Null for an owner that is not a form's component; the modal window then has no parent.
QWidget* FormWidgetOf(TComponent* Owner) {
  if (auto* self = qobject_cast<TFormComponent*>(Owner)) return self->Form();
  return nullptr;
}

// The dialog window a form runs in modally; Escape and the close box act as Cancel.
class TModalHost : public QDialog {
 public:
  TModalHost(QWidget* Parent, TForm* Form, QAbstractButton* Cancel) : QDialog(Parent), FCancel(Cancel) {
    setObjectName(QStringLiteral("ModalHost"));
    setWindowTitle(Form->Caption());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Adding the form makes this window its parent, which is how CloseModalForm finds the dialog
    // to close.
    layout->addWidget(Form);
  }
  // Clicks the form's Cancel button instead of just closing, so the form can undo its live changes
  // first. A missing, hidden or disabled button, or a result that is already set, leads straight
  // to done.
  void reject() override {
    if (FCancel && FCancel->isVisible() && FCancel->isEnabled() && result() == 0 && !FRejecting) {
      // Guards against re-entry: if the click leads back into reject, the second call closes the
      // window instead of clicking again.
      FRejecting = true;
      FCancel->click();
      FRejecting = false;
      // A Cancel handler that has not closed the window itself must not keep it open.
      if (isVisible()) done(mrCancel);
      return;
    }
    done(mrCancel);
  }

 private:
  QPointer<QAbstractButton> FCancel;
  bool FRejecting = false;
};

}  // namespace

// Readers cast the item down to the type they edit, and get null when nothing or something else is
// stored.
QObject* FormTag(const TForm* Form) {
  return Form ? Form->property("Tag").value<QObject*>() : nullptr;
}

void SetFormTag(TForm* Form, QObject* Item) {
  if (Form) Form->setProperty("Tag", QVariant::fromValue<QObject*>(Item));
}

// The owner may be any component: OwnerFormOf turns a control into the form that holds it, so the
// dialog belongs to that form.
TForm* CreateDialogForm(const QMetaObject* FormClass, TComponent* Owner) {
  TForm* Form = CreateForm(FormClass, OwnerFormOf(Owner));
  Form->SetAlign(alNone);
  Form->SetBorderStyle(bsDialog);
  return Form;
}

int ShowModalForm(TForm* Form, QAbstractButton* CancelButton) {
  QWidget* parent = FormWidgetOf(Form->Owner());
  // An owner form can itself be embedded in a tab, so the dialog is attached to the top-level
  // window around it.
  if (parent) parent = parent->window();
  TModalHost host(parent, Form, CancelButton);
  // The host is still hidden at this point. The form is marked as shown, which matters after an
  // earlier run has hidden it, and appears together with the window.
  Form->show();
  const int result = ExecuteModal(&host);
  // The form outlives its window: its owner or caller frees it.
  Form->hide();
  // Qt deletes child widgets with their parent, so without this the host would destroy the form at
  // the end of this function, and whoever frees it later would free it twice.
  Form->setParent(nullptr);
  // A window that was merely rejected has the result 0, which callers receive as mrCancel.
  return result == QDialog::Rejected ? mrCancel : result;
}

// Works on the direct parent only, which is the dialog while ShowModalForm runs. For a form
// embedded in a tab sheet the call does nothing.
void CloseModalForm(TForm* Form, int Result) {
  if (auto* host = qobject_cast<QDialog*>(Form->parentWidget())) host->done(Result);
}

// The tag is stored before the form is shown, because editors may load their item from it in
// FormShow.
void EmbedForm(TForm* Form, QWidget* Parent, QObject* Item) {
  Form->SetBorderStyle(bsNone);
  SetFormTag(Form, Item);
  Form->setParent(Parent);
  Form->adjustSize();
  // The gap is at most 4 and shrinks when the form nearly fills the parent: heights 300 and 200
  // give 4, heights 300 and 296 give 2.
  const int top = std::min(4, std::abs(Parent->height() - Form->height()) / 2);
  if (Form->Align() == alClient) {
    Form->SetAlign(alClient);  // follows the new parent
  } else {
    Form->move(4, top);
  }
  // The parent is never made smaller than the form it holds.
  const QSize need = Form->Align() == alClient ? Form->minimumSizeHint() : Form->size() + QSize(8, top);
  Parent->setMinimumSize(Parent->minimumSize().expandedTo(need));
  // Changing the parent hides a widget in Qt, so the form has to be shown again, last of all.
  Form->show();
}

void ShowControls(bool Visible, std::initializer_list<QWidget*> Controls) {
  for (QWidget* c : Controls)
    if (c) c->setVisible(Visible);
}

bool AskConfirmation(const QString& Message, QWidget* Control) {
  Q_UNUSED(Control)  // message boxes are placed by the window system here
  Screen()->SetCursor(crDefault);
  // Any answer but Yes counts as a refusal, closing the box included.
  return MessageDlg(Message, mtConfirmation, mbYes | mbNo) == mrYes;
}

bool AskDeleteConfirmation(const QString& Name, QWidget* Control) {
  return AskConfirmation(Format(MsgDeleteQuery, {Name}), Control);
}

// ---- Lists ----

namespace {
// The default comes first. A "0" forces a digit and a "#" shows it only if needed, so 2 reads
// "2.0" with "0.0" and "2" with "0.#". The part after the semicolon is for negative numbers:
// -1234.5 becomes (1,234.50).
QStringList ValueFormats() {
  return {MsgDefaultValueFormat,
          QStringLiteral("0"),
          QStringLiteral("0.0"),
          QStringLiteral("0.#"),
          QStringLiteral("#.#"),
          QStringLiteral("#,##0.00;(#,##0.00)"),
          QStringLiteral("00e-0"),
          QStringLiteral("#.0 \"x10\" E+0"),
          QStringLiteral("#.# x10E-#")};
}
}  // namespace

void AddValueFormats(TStrings* Items) {
  for (const QString& f : ValueFormats()) Items->Add(f);
}

void AddValueFormats(QStringList& Items) { Items << ValueFormats(); }

void LoadArrowGlyphs(TBitmap* UpGlyph, TBitmap* DownGlyph) {
  LoadBitmapFromModules(UpGlyph, QStringLiteral("JOVARROWUP"), QString());
  LoadBitmapFromModules(DownGlyph, QStringLiteral("JOVARROWDOWN"), QString());
}

void MoveSelectedListItems(QListWidget* Source, QListWidget* Dest) {
  const QList<QListWidgetItem*> selected = Source->selectedItems();
  QList<int> rows;
  for (QListWidgetItem* item : selected) rows << Source->row(item);
  // selectedItems promises no order, so the rows are sorted to keep the items in list order at the
  // destination.
  std::sort(rows.begin(), rows.end());
  for (int row : rows) Dest->addItem(Source->item(row)->clone());
  // Removed from the bottom up, so the remaining row numbers stay valid: of rows 1 and 3, taking 1
  // first would move the other to 2. takeItem hands over the item, which is then deleted; the
  // destination holds a clone.
  for (auto it = rows.crbegin(); it != rows.crend(); ++it) delete Source->takeItem(*it);
}

// The attached objects move with their strings. Source and Dest must be different lists, because
// Count is read on each pass and would grow with every added string.
void MoveAllListItems(TStrings* Source, TStrings* Dest) {
  for (int i = 0; i < Source->Count(); ++i) Dest->AddObject(Source->Strings(i), Source->Objects(i));
  Source->Clear();
}

// ---- Cursors ----

namespace {
struct TCursorName {
  TCursor Cursor;
  const char* Name;
};
// The platform's cursor identifiers (crSize is the same cursor as crSizeAll here).
constexpr TCursorName CursorNames[] = {
    {crDefault, "crDefault"},   {crNone, "crNone"},         {crArrow, "crArrow"},
    {crCross, "crCross"},       {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},     {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},   {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},     {crHSplit, "crHSplit"},     {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"}, {crNo, "crNo"},
    {crAppStart, "crAppStart"}, {crHelp, "crHelp"},         {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
};
// Kept out of the table, so each function that works with cursor names handles this one
// separately.
const QLatin1String JovHandName("crJovHand");
}  // namespace

// Expects the name without its prefix, in any letter case: "handpoint" finds crHandPoint, while
// "crHandPoint" would be looked up as "crcrHandPoint" and give the default.
TCursor CursorFromName(TCursor Default, const QString& Name) {
  const QString ident = QStringLiteral("cr") + Name;
  if (ident.compare(JovHandName, Qt::CaseInsensitive) == 0) return crJovHand;
  for (const TCursorName& c : CursorNames)
    if (ident.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0) return c.Cursor;
  return Default;
}

// The opposite of CursorFromName, except that the result keeps its "cr" prefix. Ident is left
// untouched when the cursor has no name here.
bool CursorIdent(TCursor Cursor, QString& Ident) {
  if (Cursor == crJovHand) {
    Ident = JovHandName;
    return true;
  }
  for (const TCursorName& c : CursorNames)
    if (c.Cursor == Cursor) {
      Ident = QLatin1String(c.Name);
      return true;
    }
  return false;
}

void FillCursorCombo(QComboBox* Combo, TCursor Cursor) {
  // Clearing and filling a combo changes its current index, and listeners must not take that for a
  // choice by the user.
  const QSignalBlocker block(Combo);
  Combo->clear();
  QList<std::pair<QString, TCursor>> items;
  // The first two characters, "cr", are dropped for display, so crCross is listed as "Cross".
  for (const TCursorName& c : CursorNames) items.append({QString::fromLatin1(c.Name).mid(2), c.Cursor});
  items.append({QString(JovHandName).mid(2), crJovHand});
  std::sort(items.begin(), items.end(),
            [](const auto& A, const auto& B) { return A.first.compare(B.first, Qt::CaseInsensitive) < 0; });
  // Each item keeps its cursor: a translated item text still names the right one.
  for (const auto& item : items) Combo->addItem(item.first, item.second);
  QString ident;
  // A cursor without a name leaves the combo with no selection.
  Combo->setCurrentIndex(CursorIdent(Cursor, ident) ? Combo->findText(ident.mid(2)) : -1);
}

// The cursor stored with the selected item wins. With no selection, or an item without data, the
// text is looked up instead, so a typed "Cross" still gives crCross.
TCursor ComboCursor(const QComboBox* Combo, TCursor Default) {
  const QVariant v = Combo->currentIndex() < 0 ? QVariant() : Combo->currentData();
  return v.isValid() ? TCursor(v.toInt()) : CursorFromName(Default, Combo->currentText());
}

// ---- TJovUpDown ----

TJovUpDown::TJovUpDown(QWidget* Parent, const QString& UpDownName, const QString& EditName, int Min, int Max)
    : QSpinBox(Parent) {
  setObjectName(UpDownName);
  lineEdit()->setObjectName(EditName);
  setRange(Min, Max);
  setAccelerated(true);
  // A typed value counts once it is complete: when the edit is left or Enter is pressed.
  setKeyboardTracking(false);
  // Shown after the spin box has put the value back, once per refusal.
  connect(this, &QAbstractSpinBox::editingFinished, this, GuardedSlot(this, [this] { ShowRefusal(); }));
}

// Never answers Invalid, so no keystroke is blocked. Text that is not a number in range is
// Intermediate, which makes the spin box call fixup once the editing ends.
QValidator::State TJovUpDown::validate(QString& Input, int& Pos) const {
  Q_UNUSED(Pos)
  int v = 0;
  if (TryStrToInt(Input.trimmed(), v) && v >= minimum() && v <= maximum()) return QValidator::Acceptable;
  return QValidator::Intermediate;
}

// Puts the current value back and remembers the refused text for ShowRefusal, which runs on
// editingFinished.
void TJovUpDown::fixup(QString& Input) const {
  if (Input.trimmed() != textFromValue(value())) FRefused = Input;
  Input = textFromValue(value());
}

void TJovUpDown::ShowRefusal() {
  if (FRefused.isNull()) return;
  const QString text = FRefused.trimmed();
  // Cleared before the message appears: the message box takes the focus, which can end the editing
  // again and would report the same text twice.
  FRefused = QString();
  int v = 0;
  // With a range of 1 to 32767, "40000" is a number and gets the range message, while "4x" gets
  // the message about an invalid integer.
  const QString message = TryStrToInt(text, v)
                              ? Format(QStringLiteral("Value must be between %d and %d"), {minimum(), maximum()})
                              : Format(QStringLiteral("'%s' is not a valid integer value"), {QuotedInput(text)});
  Application()->ShowException(EConvertError(message));
}

// ---- Pen dialog ----

namespace {

// Draws the style items: a sample line in the edited pen's colour, then the text.
class TPenStyleDelegate : public QStyledItemDelegate {
 public:
  // The dialog is also the parent of the delegate and deletes it, so the plain pointer stays valid
  // as long as the delegate is in use.
  explicit TPenStyleDelegate(TPenDialog* Dialog) : QStyledItemDelegate(Dialog), FDialog(Dialog) {}
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const bool selected = Option.state & QStyle::State_Selected;
    const QColor back = Option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    Painter->save();
    Painter->fillRect(Option.rect, back);
    const TColor penColor = FDialog->ThePen ? ColorToRGB(FDialog->ThePen->Color()) : clBlack;
    // Compared with the background of this very row, so a pen in the highlight colour is still
    // visible on the selected item.
    const TColor c = TPenDialog::StyleItemColor(penColor, QColorToColor(back));
    QPen pen(ColorToQColor(c));
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
    const int row = Index.row();
    // Rows 0 to 4 follow the array above. The sixth row is the small dots item, which FormShow
    // adds.
    if (row < 5) {
      pen.setStyle(styles[row]);
    } else {
      pen.setStyle(Qt::CustomDashLine);  // small dots: every other pixel
      pen.setDashPattern({1, 1});
    }
    Painter->setPen(pen);
    const QRect& r = Option.rect;
    // The sample ends 30 pixels from the left and the text starts at 34. sizeHint adds the same
    // 34, so these numbers must change together.
    Painter->drawLine(r.left() + 2, r.top() + r.height() / 2, r.left() + 30, r.top() + r.height() / 2);
    Painter->setPen(Option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->drawText(QRect(r.left() + 34, r.top(), r.width() - 34, r.height()), Qt::AlignVCenter,
                      Index.data().toString());
    Painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize s = QStyledItemDelegate::sizeHint(Option, Index);
    return QSize(s.width() + 34, std::max(16, s.height()));
  }

 private:
  TPenDialog* FDialog;
};

}  // namespace

QLabel* NewBuddyLabel(const QString& Name, const QString& Caption, QWidget* Buddy, QWidget* Parent) {
  auto* l = new QLabel(Caption, Parent);
  l->setObjectName(Name);
  // The letter marked with "&" in the caption moves the focus to the buddy, since a label cannot
  // take it.
  l->setBuddy(Buddy);
  return l;
}

namespace {
template <class T>
T* Named(T* Control, const QString& Name) {
  Control->setObjectName(Name);
  return Control;
}
// For button classes whose constructor takes only the parent, so that the caption has to be set
// afterwards.
template <class T>
T* Captioned(T* Button, const QString& Name, const QString& Caption) {
  Button->setText(Caption);
  return Named(Button, Name);
}
}  // namespace

QPushButton* NewButton(const QString& Name, const QString& Caption, QWidget* Parent) {
  return Named(new QPushButton(Caption, Parent), Name);
}

QCheckBox* NewCheckBox(const QString& Name, const QString& Caption, QWidget* Parent) {
  return Named(new QCheckBox(Caption, Parent), Name);
}

TComboFlat* NewComboFlat(const QString& Name, const QStringList& Items, QWidget* Parent) {
  auto* c = Named(new TComboFlat(Parent), Name);
  c->addItems(Items);
  return c;
}

TButtonColor* NewColorButton(const QString& Name, const QString& Caption, QWidget* Parent) {
  return Captioned(new TButtonColor(Parent), Name, Caption);
}

TButtonPen* NewPenButton(const QString& Name, const QString& Caption, QWidget* Parent) {
  return Captioned(new TButtonPen(Parent), Name, Caption);
}

QTabWidget* NewPageControl(const QString& Name, QWidget* Parent) {
  auto* t = Named(new QTabWidget(Parent), Name);
  t->setUsesScrollButtons(false);  // every tab shows its caption
  return t;
}

// Each radio button has its item index as its id, so the group's checkedId is directly the chosen
// index. The group is a child of the box and is deleted with it; Buttons only hands it to the
// caller.
QGroupBox* NewRadioGroup(const QString& Name, const QString& Caption, const QStringList& Items, QWidget* Parent,
                         QButtonGroup*& Buttons) {
  auto* box = Named(new QGroupBox(Caption, Parent), Name);
  Buttons = new QButtonGroup(box);
  auto* row = new QHBoxLayout(box);
  for (int i = 0; i < Items.size(); ++i) {
    auto* r = Named(new QRadioButton(Items[i], box), Name + QString::number(i));
    Buttons->addButton(r, i);
    row->addWidget(r);
  }
  return box;
}

QToolButton* NewArrowButton(const QString& Name, const QImage& Glyph, QWidget* Parent) {
  auto* b = Named(new QToolButton(Parent), Name);
  b->setAutoRaise(true);
  b->setIcon(QIcon(QPixmap::fromImage(Glyph)));
  return b;
}

// The sheet is created without a parent; addTab makes the page control its owner.
QWidget* AddTabSheet(QTabWidget* PageControl, const QString& Name, const QString& Caption) {
  auto* sheet = Named(new QWidget, Name);
  PageControl->addTab(sheet, Caption);
  return sheet;
}

TPenDialog::TPenDialog(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("PenDialog"));
  SetCaption(QStringLiteral("Border Editor"));
  CBVisible = NewCheckBox(QStringLiteral("CBVisible"), QStringLiteral("&Visible"), this);
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("Solid"), QStringLiteral("Dash"), QStringLiteral("Dot"),
                          QStringLiteral("Dash Dot"), QStringLiteral("Dash Dot Dot")},
                         this);
  CBStyle->SetItemHeight(16);
  // A combo does not take ownership of its delegate, which is why the delegate gets the dialog as
  // its parent.
  CBStyle->setItemDelegate(new TPenStyleDelegate(this));
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("&Style:"), CBStyle, this);
  UDWidth = new TJovUpDown(this, QStringLiteral("UDWidth"), QStringLiteral("SEWidth"), 1, 32767);
  // The line edit inside the spin box, not a second control.
  SEWidth = UDWidth->Edit();
  LWidth = NewBuddyLabel(QStringLiteral("LWidth"), QStringLiteral("&Width:"), UDWidth, this);
  BColor = NewColorButton(QStringLiteral("BColor"), QStringLiteral("&Color..."), this);
  CBEndStyle = NewComboFlat(QStringLiteral("CBEndStyle"),
                            {QStringLiteral("Round"), QStringLiteral("Square"), QStringLiteral("Flat")}, this);
  BOk = NewButton(QStringLiteral("BOk"), QStringLiteral("OK"), this);
  BOk->setDefault(true);
  BCancel = NewButton(QStringLiteral("BCancel"), QStringLiteral("Cancel"), this);

  // Visible on top; style, width and end style beside their labels; the colour button
  // under them; OK and Cancel at the right.
  auto* grid = new QGridLayout;
  grid->addWidget(CBVisible, 0, 0, 1, 3);
  grid->addWidget(LStyle, 1, 0);
  grid->addWidget(CBStyle, 1, 1, 1, 2);
  grid->addWidget(LWidth, 2, 0);
  grid->addWidget(UDWidth, 2, 1);
  grid->addWidget(CBEndStyle, 2, 2);
  grid->addWidget(BColor, 3, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(BOk);
  buttons->addWidget(BCancel);
  buttons->addStretch();
  auto* main = new QHBoxLayout(this);
  main->addLayout(grid);
  main->addSpacing(8);
  main->addLayout(buttons);

  connect(UDWidth, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { SEWidthChange(); }));
  // activated is not emitted when FormShow selects an item, so the style handlers need no test of
  // FShowing, unlike those for width and visibility.
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(this, [this] { CBStyleChange(); }));
  connect(CBEndStyle, &QComboBox::activated, this, GuardedSlot(this, [this] { CBEndStyleChange(); }));
  connect(CBVisible, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBVisibleClick(); }));
  // The button is linked to the pen's colour in FormShow. What remains is to note the change and
  // redraw the style samples in the new colour.
  connect(BColor, &QPushButton::clicked, this, [this] {
    FModified = true;
    UpdateStyleIcons();
  });
  connect(BOk, &QPushButton::clicked, this, GuardedSlot(this, [this] { CloseModalForm(this, mrOk); }));
  connect(BCancel, &QPushButton::clicked, this, GuardedSlot(this, [this] { BCancelClick(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The edited pen is not owned; only the copy taken for Cancel is.
TPenDialog::~TPenDialog() { delete FBackup; }

// Only an exact match is replaced: white on white turns black, and any other colour on itself
// turns white.
TColor TPenDialog::StyleItemColor(TColor PenColor, TColor Background) {
  if (PenColor != Background) return PenColor;
  return PenColor == clWhite ? clBlack : clWhite;
}

// Loads the pen, which must be set before the form is shown. FShowing stays false until the end,
// so the signals raised by filling the controls change nothing. With no pen it remains false.
void TPenDialog::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  if (!ThePen) return;
  delete FBackup;
  // The copy is a TChartPen even for a plain TPen, so that it can hold the visibility as well.
  FBackup = new TChartPen;
  FBackup->Assign(ThePen);
  auto* chartPen = qobject_cast<TChartPen*>(ThePen);
  if (chartPen) {
    CBVisible->setChecked(chartPen->Visible());
    FBackup->SetVisible(chartPen->Visible());
    // The count is tested because a form can be shown more than once, and the item must be added
    // only once.
    if (IsWindowsNT && CBStyle->count() < 6) CBStyle->addItem(MsgSmallDots);
    if (IsWindowsNT && chartPen->SmallDots()) {
      CBStyle->setCurrentIndex(CBStyle->count() - 1);
      // Small dots come with a disabled width edit, the same rule that CBStyleChange applies.
      EnableWidth(false);
    } else {
      CBStyle->setCurrentIndex(StyleItemOf(ThePen->Style()));
    }
    CBEndStyle->setVisible(IsWindowsNT);
    if (IsWindowsNT) CBEndStyle->setCurrentIndex(int(chartPen->EndStyle()));
  } else {
    // A plain pen has neither visibility nor end style, so those controls are hidden.
    ShowControls(false, {CBVisible, CBEndStyle});
    CBStyle->setCurrentIndex(StyleItemOf(ThePen->Style()));
  }
  {
    const QSignalBlocker block(UDWidth);
    // The spin box limits the value to 1 to 32767. A pen of width 0 is shown as 1, but keeps its 0
    // because the signal is blocked.
    UDWidth->setValue(ThePen->Width());
  }
  // Called here because the blocked signal did not do it, and it reads the width just set.
  StyleEnablingRule();
  BColor->LinkProperty(ThePen, QStringLiteral("Color"));
  UpdateStyleIcons();
  ApplyTranslationHook(this);
  FModified = false;
  FShowing = true;
}

// Styles after psDashDotDot have no item; -1 then leaves the combo without a selection.
int TPenDialog::StyleItemOf(TPenStyle Style) { return int(Style) <= int(psDashDotDot) ? int(Style) : -1; }

// The closed combo shows the chosen style's sample too: each item's icon is its line.
void TPenDialog::UpdateStyleIcons() {
  const TColor c = ThePen ? ColorToRGB(ThePen->Color()) : clBlack;
  // The closed combo is drawn on the button colour, so the sample is checked against that one and
  // not against the list background used by the delegate.
  const QColor back = CBStyle->palette().color(QPalette::Button);
  QPen pen(ColorToQColor(StyleItemColor(c, QColorToColor(back))));
  static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                            Qt::DashDotDotLine};
  CBStyle->setIconSize(QSize(29, 12));
  for (int i = 0; i < CBStyle->count(); ++i) {
    QPixmap icon(29, 12);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    // The same mapping as in TPenStyleDelegate: five pen styles, then small dots.
    if (i < 5) {
      pen.setStyle(styles[i]);
    } else {
      pen.setStyle(Qt::CustomDashLine);
      pen.setDashPattern({1, 1});
    }
    p.setPen(pen);
    p.drawLine(0, 6, 28, 6);
    // Painting has to end before the pixmap is copied into an icon.
    p.end();
    CBStyle->setItemIcon(i, QIcon(icon));
  }
  CBStyle->update();
}

void TPenDialog::EnableWidth(bool Enabled) {
  UDWidth->setEnabled(Enabled);
  LWidth->setEnabled(Enabled);
}

// Without IsWindowsNT a width of 2 disables the style combo, and going back to 1 enables it again.
void TPenDialog::StyleEnablingRule() {
  // Dashed styles need width 1 without the extended pens.
  CBStyle->setEnabled(IsWindowsNT || UDWidth->value() == 1);
}

void TPenDialog::SEWidthChange() {
  // valueChanged also fires when the value is set by code, so changes made while the form loads
  // are ignored here.
  if (!FShowing || !ThePen) return;
  ThePen->SetWidth(UDWidth->value());
  FModified = true;
  StyleEnablingRule();
}

void TPenDialog::CBStyleChange() {
  if (!ThePen) return;
  auto* chartPen = qobject_cast<TChartPen*>(ThePen);
  const int item = CBStyle->currentIndex();
  // Small dots are a separate flag of TChartPen and not a pen style, so this item never reaches
  // the cast to TPenStyle below.
  if (IsWindowsNT && chartPen && item == 5) {
    chartPen->SetSmallDots(true);
    EnableWidth(false);
  } else {
    // The clamp keeps the cast within the five listed styles: an index of -1 becomes 0, a solid
    // line.
    ThePen->SetStyle(TPenStyle(std::clamp(item, 0, 4)));
    // Leaving the small dots item has to clear the flag and release the width edit, or both would
    // stay as that item left them.
    if (chartPen) chartPen->SetSmallDots(false);
    EnableWidth(true);
  }
  FModified = true;
}

void TPenDialog::CBEndStyleChange() {
  auto* chartPen = qobject_cast<TChartPen*>(ThePen);
  // The index is cast to TPenEndStyle, so the items Round, Square and Flat must keep the order of
  // that enum.
  if (!chartPen || CBEndStyle->currentIndex() < 0) return;
  chartPen->SetEndStyle(TPenEndStyle(CBEndStyle->currentIndex()));
  FModified = true;
}

void TPenDialog::CBVisibleClick() {
  // toggled also fires when FormShow sets the box, and that must not count as a change by the
  // user.
  if (!FShowing) return;
  if (auto* chartPen = qobject_cast<TChartPen*>(ThePen)) {
    chartPen->SetVisible(CBVisible->isChecked());
    FModified = true;
  }
}

// The edits were applied live, so Cancel has to copy the backup back. An unmodified pen is left
// alone and its listener is not called.
void TPenDialog::BCancelClick() {
  if (FModified && ThePen && FBackup) {
    ThePen->Assign(FBackup);
    if (auto* chartPen = qobject_cast<TChartPen*>(ThePen)) {
      // Restored in a step of its own, just as FormShow stored it apart from Assign.
      chartPen->SetVisible(FBackup->Visible());
      if (chartPen->OnChange) chartPen->OnChange(chartPen);
    }
  }
  CloseModalForm(this, mrCancel);
}

bool ShowPenEditor(TComponent* Owner, TPen* Pen, bool HideColor) {
  auto* dialog = CreateDialogForm<TPenDialog>(Owner);
  TFormFreer freer{dialog};
  // Set before the dialog runs, because FormShow loads the controls from it.
  dialog->ThePen = Pen;
  if (HideColor) dialog->BColor->hide();
  // The pen already carries the changes when this returns. After Cancel it has been restored, and
  // the result is false.
  return ShowModalForm(dialog, dialog->BCancel) == mrOk;
}

bool ShowPenEditor(QWidget* Owner, TPen* Pen, bool HideColor) {
  return ShowPenEditor(OwnerFormOf(Owner), Pen, HideColor);
}

// ---- TButtonPen ----

TButtonPen::TButtonPen(QWidget* Parent) : TJovButton(Parent) {}

void TButtonPen::LinkPen(TPen* Pen) {
  FPen = Pen;
  LinkProperty(Pen, QString());
  update();
}

void TButtonPen::Click() {
  if (!FPen) return;
  // Only OK needs a repaint, since Cancel puts the pen back to what the button already shows.
  if (ShowPenEditor(this, FPen.data(), HideColor)) update();
}

void TButtonPen::DrawSymbol(TCanvas3D* ACanvas) {
  if (!isEnabled() || !FPen) return;
  TPen* pen = FPen.data();
  const int oldWidth = pen->Width();
  TNotifyEvent oldChange;
  // Wide pens are drawn 6 wide, without telling the pen's owner.
  if (oldWidth >= 7) {
    // The handler is taken off the pen before the width changes, so its owner never hears of the
    // temporary value. A width of 12 is drawn as 6, while 6 and below are drawn unchanged.
    oldChange = std::move(pen->OnChange);
    pen->OnChange = nullptr;
    pen->SetWidth(6);
  }
  ACanvas->Brush()->SetStyle(bsClear);
  ACanvas->SelectPen(pen);
  const int y = height() / 2;
  // A short line near the right edge, at half height: on a button 75 wide it runs from 58 to 69.
  ACanvas->DrawLine(width() - 17, y, width() - 6, y);
  if (oldWidth >= 7) {
    // The width goes back before the handler does; in the other order the owner would be told of a
    // change during painting.
    pen->SetWidth(oldWidth);
    pen->OnChange = std::move(oldChange);
  }
}

void InitializeJovPenDlg() { RegisterClass(&TPenDialog::staticMetaObject); }

void FinalizeJovPenDlg() { UnRegisterClass(&TPenDialog::staticMetaObject); }
