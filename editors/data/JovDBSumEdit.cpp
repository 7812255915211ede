/*
 * Edits a series that summarises a dataset, by translating between the controls and two prefixed
 * strings in the series. The main value source holds the calculation and its field, and the labels
 * source holds the grouping field with an optional time step or sort. FormShow takes the strings
 * apart and BApplyClick builds them again, so both must agree on the prefixes and on the order of
 * the combo items. In between, the change handlers only adjust which controls are enabled and mark
 * the page as changed. EditSeriesSummary runs the same page as a modal dialog with its own
 * buttons.
 */
#include "JovDBSumEdit.h"

#include <QComboBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "DBChart.h"
#include "JovConst.h"

namespace {
// Indexed by CBAgg's current item, so the order must match the items added in the constructor:
// item 4, "Avg", gives "#AVG#".
const char* const SumPrefixes[] = {"#SUM#", "#COUNT#", "#HIGH#", "#LOW#", "#AVG#"};
// Indexed by CBTimeStep's current item, in the same order as its items. BApplyClick adds the "#"
// marks around the word.
const char* const StepWords[] = {"HOUR", "DAY", "WEEK", "WEEKDAY", "MONTH", "QUARTER", "YEAR"};

// A control placed at the form position it was laid out at (the body starts below the
// source strip, so the tops are taken from there).
constexpr int BodyTop = 40;
// Width is a lower limit, and the default of -1 leaves the control at its minimum hint. A Top of
// 48 becomes y = 8 inside the body.
void Place(QWidget* W, int Left, int Top, int Width = -1) {
  W->adjustSize();
  W->setGeometry(Left, Top - BodyTop, std::max(Width, W->minimumSizeHint().width()), W->sizeHint().height());
}
}  // namespace

TDBChartSumEditor::TDBChartSumEditor(TComponent* AOwner) : TBaseDBChartEditor(AOwner) {
  setObjectName(QStringLiteral("DBChartSumEditor"));
  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("Body"));
  CBAgg = NewComboFlat(QStringLiteral("CBAgg"), {QStringLiteral("Sum"), QStringLiteral("Count"), QStringLiteral("High"),
                                                 QStringLiteral("Low"), QStringLiteral("Avg")}, body);
  CBValue = NewComboFlat(QStringLiteral("CBValue"), {}, body);
  // Must come before the connection to lineEdit() below, because a combo has no line edit until it
  // is editable.
  CBValue->setEditable(true);
  CBTimeStep = NewComboFlat(QStringLiteral("CBTimeStep"),
                            {QStringLiteral("Hour"), QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("WeekDay"),
                             QStringLiteral("Month"), QStringLiteral("Quarter"), QStringLiteral("Year")},
                            body);
  CBGroup = NewComboFlat(QStringLiteral("CBGroup"), {}, body);
  CBSort = NewComboFlat(QStringLiteral("CBSort"), {QStringLiteral("(none)"), QStringLiteral("Calculation"), QStringLiteral("Group")}, body);
  CBSortType = NewComboFlat(QStringLiteral("CBSortType"), {QStringLiteral("Ascending"), QStringLiteral("Descending")}, body);
  LCalc = NewBuddyLabel(QStringLiteral("LCalc"), QStringLiteral("&Calc:"), CBAgg, body);
  LOf = new QLabel(QStringLiteral("of"), body);
  LOf->setObjectName(QStringLiteral("LOf"));
  LGroup = NewBuddyLabel(QStringLiteral("LGroup"), QStringLiteral("&Group by:"), CBTimeStep, body);
  LSort = NewBuddyLabel(QStringLiteral("LSort"), QStringLiteral("&Sort by:"), CBSort, body);
  Place(CBAgg, 72, 48, 89);
  Place(CBValue, 209, 48, 145);
  Place(CBTimeStep, 72, 81, 89);
  Place(CBGroup, 209, 81, 145);
  Place(CBSort, 72, 117, 119);
  Place(CBSortType, 209, 117, 145);
  // Each label ends 6 pixels before its control and is centred on its height. For CBAgg at x = 72,
  // a label 40 wide starts at 26.
  for (auto [label, buddy] : {std::pair<QLabel*, QWidget*>{LCalc, CBAgg}, {LGroup, CBTimeStep}, {LSort, CBSort}}) {
    label->adjustSize();
    label->move(buddy->x() - 6 - label->width(), buddy->y() + (buddy->height() - label->height()) / 2);
  }
  LOf->adjustSize();
  // Centres "of" in the gap between the two combos. If CBAgg is 89 wide its right edge is 160, so
  // with CBValue at 209 a label 11 wide starts at 160 + (209 - 160 - 11) / 2 = 179.
  LOf->move(CBAgg->geometry().right() + (CBValue->x() - CBAgg->geometry().right() - LOf->width()) / 2,
            CBAgg->y() + (CBAgg->height() - LOf->height()) / 2);
  BOk = NewButton(QStringLiteral("BOk"), QStringLiteral("OK"), body);
  BCancel = NewButton(QStringLiteral("BCancel"), QStringLiteral("Cancel"), body);
  Place(BCancel, 0, 155, 75);
  Place(BOk, 0, 155, 75);
  // The buttons line up with the right edge of the second column, 354. At 75 wide, Cancel starts
  // at 279 and OK at 196.
  BCancel->move(209 + 145 - BCancel->width(), BCancel->y());
  BOk->move(BCancel->x() - 8 - BOk->width(), BCancel->y());
  // OK and Cancel are for the dialog only, and SetDialogMode shows them. The minimum height below
  // therefore ends at the sort row.
  BOk->hide();
  BCancel->hide();
  body->setMinimumSize(209 + 145 + 8, CBSort->geometry().bottom() + 8);
  if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertWidget(1, body, 1);

  connect(CBSources, &QComboBox::activated, this, GuardedSlot(this, [this] { CBSourcesChange(); }));
  connect(CBAgg, &QComboBox::activated, this, GuardedSlot(this, [this] { CBAggChange(); }));
  connect(CBValue, &QComboBox::activated, this, GuardedSlot(this, [this] { CBAggChange(); }));
  // textEdited reports typing only, so setEditText calls made while loading do not turn Apply on.
  connect(CBValue->lineEdit(), &QLineEdit::textEdited, this, [this] { BApply->setEnabled(true); });
  connect(CBTimeStep, &QComboBox::activated, this, GuardedSlot(this, [this] { CBAggChange(); }));
  connect(CBGroup, &QComboBox::activated, this, GuardedSlot(this, [this] { CBGroupChange(); }));
  connect(CBSort, &QComboBox::activated, this, GuardedSlot(this, [this] { CBSortChange(); }));
  connect(CBSortType, &QComboBox::activated, this, GuardedSlot(this, [this] { CBSortTypeChange(); }));
  connect(BApply, &QPushButton::clicked, this, GuardedSlot(this, [this] { BApplyClick(); }));
  connect(BOk, &QPushButton::clicked, this, GuardedSlot(this, [this] { BOkClick(); }));
  connect(BCancel, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrCancel); });
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDBChartSumEditor::FormCreate(TObject* Sender) {
  TBaseDBChartEditor::FormCreate(Sender);
  CBSortType->setCurrentIndex(0);
  CBAgg->setFocus();
}

// Also moves the body's minimum height, so that the button row has room in the dialog and leaves
// no gap on the page.
void TDBChartSumEditor::SetDialogMode(bool Value) {
  BOk->setVisible(Value);
  BCancel->setVisible(Value);
  if (QWidget* body = BOk->parentWidget())
    body->setMinimumHeight(Value ? BOk->geometry().bottom() + 8 : CBSort->geometry().bottom() + 8);
}

// The sort combos are not touched here because they depend on the grouping field, which
// UpdateGroupControls looks at.
void TDBChartSumEditor::EnableDataControls() {
  const bool on = SelectedDataSet();
  for (QWidget* w : {static_cast<QWidget*>(CBAgg), static_cast<QWidget*>(CBValue), static_cast<QWidget*>(CBTimeStep),
                     static_cast<QWidget*>(CBGroup)})
    w->setEnabled(on);
}

void TDBChartSumEditor::UpdateValueCombo() {
  // Item 1 is "Count", which counts records and takes no field, so the value combo is turned off
  // and blanked for it.
  const bool on = SelectedDataSet() && CBAgg->currentIndex() != 1;
  CBValue->setEnabled(on);
  if (on) {
    TChartSeries* s = EditedSeries();
    if (s) SelectText(CBValue, SplitPrefixedName(2, s->MandatoryValueList()->ValueSource()));
    CBValue->setEditText(CBValue->currentIndex() >= 0 ? CBValue->itemText(CBValue->currentIndex()) : QString());
  } else {
    CBValue->setEditText(QString());
  }
}

// Decides between time step and sort from the type of the grouping field. A date-time field
// enables the step and turns sorting off, while another field does the reverse. Without a field,
// all three are off.
void TDBChartSumEditor::UpdateGroupControls() {
  if (CBGroup->currentIndex() < 0) {
    CBTimeStep->setCurrentIndex(-1);
    CBTimeStep->setEnabled(false);
    CBSort->setEnabled(false);
    CBSortType->setEnabled(false);
    return;
  }
  const QString name = CBGroup->itemText(CBGroup->currentIndex());
  // Stays unknown when the dataset is missing or has no such field.
  TFieldType type = ftUnknown;
  for (const auto& [n, t] : FieldsOf(SelectedDataSet()))
    if (n.compare(name, Qt::CaseInsensitive) == 0) type = t;
  CBTimeStep->setEnabled(ClassifyFieldType(type) == 1);
  CBSort->setEnabled(!CBTimeStep->isEnabled());
  // Back to "(none)", so that a sort chosen for an earlier field is not applied to a date-time
  // one.
  if (!CBSort->isEnabled()) CBSort->setCurrentIndex(0);
  CBSortType->setEnabled(CBSort->currentIndex() > 0);
}

// The order matters: the combos are filled, the saved names selected, and only then the group
// controls updated, since those read the selected group. Step and sort come after that because
// they depend on what was enabled.
void TDBChartSumEditor::FormShow(TObject* Sender) {
  TBaseDBChartEditor::FormShow(Sender);
  FLoading = true;
  EnableDataControls();
  FillFieldCombos({CBValue, CBGroup});
  if (TChartSeries* s = EditedSeries()) {
    const QString v = s->MandatoryValueList()->ValueSource();
    // "#SUM#Amount" selects Sum and Amount. The match ignores letter case, so the stored word
    // finds the item.
    SelectText(CBAgg, SplitPrefixedName(1, v));
    SelectText(CBValue, SplitPrefixedName(2, v));
    const QString labels = s->XLabelsSource();
    const QString prefix = SplitPrefixedName(1, labels);
    Byte labelSort = 0;
    // Without a prefix the whole labels source is the field name. "#MONTH#OrderDate" groups by
    // OrderDate with a step, and "#SORTASC#Name" groups by Name with a sort.
    QString group = labels;
    if (!prefix.isEmpty()) {
      group = SplitPrefixedName(2, labels);
      labelSort = ParseLabelSort(prefix);
    }
    SelectText(CBGroup, group);
    UpdateGroupControls();
    if (CBTimeStep->isEnabled() && !prefix.isEmpty()) {
      const Byte step = ParseDateGroup(prefix);
      // Only 0 to 6 are items of the combo. Any other result means the prefix is not a time step.
      CBTimeStep->setCurrentIndex(step < 7 ? step : -1);
    }
    CBSort->setEnabled(!CBTimeStep->isEnabled() && CBGroup->currentIndex() >= 0);
    if (CBSort->isEnabled()) {
      // A sort on the labels wins over an order on the values. Here 1 is ascending and 2
      // descending, so subtracting 1 gives the item.
      if (labelSort > 0) {
        CBSort->setCurrentIndex(2);
        CBSortType->setCurrentIndex(labelSort - 1);
      } else if (s->MandatoryValueList()->Order() != loNone) {
        CBSort->setCurrentIndex(1);
        // Relies on loNone being 0, with ascending and descending next in the order of the combo's
        // items.
        CBSortType->setCurrentIndex(int(s->MandatoryValueList()->Order()) - 1);
      } else {
        CBSort->setCurrentIndex(0);
      }
    }
    CBSortType->setEnabled(CBSort->isEnabled() && CBSort->currentIndex() > 0);
    UpdateValueCombo();
  }
  BApply->setEnabled(false);
  FLoading = false;
}

// The fields are refilled first, because both updates read the selections and types of the new
// dataset.
void TDBChartSumEditor::CBSourcesChange() {
  EnableDataControls();
  FillFieldCombos({CBValue, CBGroup});
  UpdateGroupControls();
  UpdateValueCombo();
  BApply->setEnabled(true);
}

// Serves the calculation, value and time step combos. Unlike UpdateValueCombo it does not read the
// series again, so a field picked but not yet applied is kept.
void TDBChartSumEditor::CBAggChange() {
  const bool on = SelectedDataSet() && CBAgg->currentIndex() != 1;
  CBValue->setEnabled(on);
  // The chosen field stays chosen while "Count" hides it.
  CBValue->setEditText(on && CBValue->currentIndex() >= 0 ? CBValue->itemText(CBValue->currentIndex()) : QString());
  BApply->setEnabled(true);
}

void TDBChartSumEditor::CBGroupChange() {
  UpdateGroupControls();
  BApply->setEnabled(true);
}

void TDBChartSumEditor::CBSortChange() {
  CBSortType->setEnabled(CBSort->currentIndex() > 0);
  BApply->setEnabled(true);
}

void TDBChartSumEditor::CBSortTypeChange() { BApply->setEnabled(true); }

// Writes the controls back as the two prefixed strings. The series is detached first and gets the
// dataset only once values, order and labels are all set. Without a dataset it stays detached.
void TDBChartSumEditor::BApplyClick() {
  TChartSeries* s = EditedSeries();
  if (!s) return;
  const int agg = CBAgg->currentIndex();
  const QString prefix = agg >= 0 && agg < 5 ? QString::fromLatin1(SumPrefixes[agg]) : QString();
  TDataSet* target = SelectedDataSet();
  s->SetDataSource(nullptr);
  TChartValueList* main = s->MandatoryValueList();
  TChartValueList* other = s->NotMandatoryValueList();
  // The value combo is disabled for Count, which is therefore stored as "#COUNT#" alone. With no
  // calculation selected the field name is stored without a prefix.
  main->SetValueSource(prefix + (CBValue->isEnabled() ? ComboText(CBValue) : QString()));
  // Stays empty when no group is selected, which clears the series' labels source below.
  QString label;
  if (CBGroup->currentIndex() >= 0) {
    label = CBGroup->itemText(CBGroup->currentIndex());
    if (CBTimeStep->isEnabled() && CBTimeStep->currentIndex() >= 0) {
      // Month with the field OrderDate becomes "#MONTH#OrderDate".
      label = QLatin1Char('#') + QString::fromLatin1(StepWords[CBTimeStep->currentIndex()]) + QLatin1Char('#') + label;
    } else {
      // Sorting by calculation is kept as the order of the main values, and sorting by group as a
      // prefix on the label. Each case switches the main order on or off, so the two sorts are
      // never both in force.
      switch (CBSort->currentIndex()) {
        case 1:
          other->SetOrder(loNone);
          main->SetOrder(CBSortType->currentIndex() == 1 ? loDescending : loAscending);
          break;
        case 2:
          main->SetOrder(loNone);
          label = (CBSortType->currentIndex() != 0 ? QStringLiteral("#SORTDES#") : QStringLiteral("#SORTASC#")) + label;
          break;
        default:
          main->SetOrder(loNone);
          other->SetOrder(loNone);
      }
    }
  }
  s->SetXLabelsSource(label);
  if (target) s->SetDataSource(target);
  BApply->setEnabled(false);
}

// Applies only when changes are pending, so OK on an untouched dialog leaves the series as it was.
void TDBChartSumEditor::BOkClick() {
  if (BApply->isEnabled()) BApplyClick();
  CloseModalForm(this, mrOk);
}

bool EditSeriesSummary(TComponent* Owner, TChartSeries* Series) {
  auto* form = CreateForm<TDBChartSumEditor>(Owner);
  // Frees the form on every way out, and only after the modal result has been compared.
  struct TFree {
    TDBChartSumEditor* F;
    ~TFree() { F->Free(); }
  } freer{form};
  form->SetAlign(alNone);
  // The series has to be in place before the form is shown, because FormShow loads the controls
  // from it.
  SetFormTag(form, Series);
  form->SetBorderStyle(bsDialog);
  form->setWindowTitle(QStringLiteral("Summary properties"));
  // Goes before adjustSize, so that the dialog is sized with its buttons visible.
  form->SetDialogMode(true);
  form->adjustSize();
  if (QScreen* screen = form->screen()) form->move(screen->geometry().center() - form->rect().center());
  return ShowModalForm(form, form->BCancel) == mrOk;
}

void InitializeJovDBSumEdit() { RegisterClass(&TDBChartSumEditor::staticMetaObject); }

void FinalizeJovDBSumEdit() { UnRegisterClass(&TDBChartSumEditor::staticMetaObject); }
