/*
 * Binds the edited series to the fields of a dataset: one combo for the labels and, for each value
 * list, a row with a caption, a field combo and a date check box. FormShow builds the rows and
 * RefreshFieldCombos fills them from the selected dataset and the series. Edits only enable
 * BApply; nothing reaches the series until BApplyClick has checked every text. Labels, Combos and
 * CheckBoxes run in parallel, entry i standing for value list i, so rows must be added and cleared
 * in all three together.
 */
#include "DBEditCh.h"

#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "DBChart.h"
#include "JovConst.h"

TDBChartEditor::TDBChartEditor(TComponent* AOwner) : TBaseDBChartEditor(AOwner) {
  setObjectName(QStringLiteral("DBChartEditor"));
  GroupFields = new QScrollArea(this);
  GroupFields->setObjectName(QStringLiteral("GroupFields"));
  GroupFields->setFrameShape(QFrame::NoFrame);
  // FFields keeps the size FormShow gives it; when that exceeds the view, the area scrolls.
  GroupFields->setWidgetResizable(false);
  FFields = new QWidget;
  FFields->setObjectName(QStringLiteral("GroupFieldsClient"));
  GroupFields->setWidget(FFields);
  CBLabelsField = NewComboFlat(QStringLiteral("CBLabelsField"), {}, FFields);
  CBLabelsField->setEditable(true);
  CBLabelsField->setGeometry(95, 4, 173, CBLabelsField->sizeHint().height());
  LLabels = NewBuddyLabel(QStringLiteral("LLabels"), QStringLiteral("&Labels:"), CBLabelsField, FFields);
  LLabels->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LLabels->adjustSize();
  // Ends the caption 6 pixels before the combo at 95: a width of 40 puts it at 49.
  LLabels->move(95 - 6 - LLabels->width(), 8);
  if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertWidget(1, GroupFields, 1);
  // activated comes from the user's choice alone, so setting the source in code does not refill
  // the combos.
  connect(CBSources, &QComboBox::activated, this, GuardedSlot(this, [this] { CBSourcesChange(); }));
  connect(CBLabelsField, &QComboBox::currentTextChanged, this, [this] { BApply->setEnabled(true); });
  connect(BApply, &QPushButton::clicked, this, GuardedSlot(this, [this] { BApplyClick(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDBChartEditor::ClearRows() {
  for (QWidget* w : Labels) delete w;
  for (QWidget* w : Combos) delete w;
  for (QWidget* w : CheckBoxes) delete w;
  Labels.clear();
  Combos.clear();
  CheckBoxes.clear();
}

void TDBChartEditor::FormShow(TObject* Sender) {
  TBaseDBChartEditor::FormShow(Sender);
  // The form can be shown again, perhaps for a series with other lists, so the old rows go first.
  ClearRows();
  TChartSeries* series = EditedSeries();
  int bottom = CBLabelsField->geometry().bottom();
  if (series) {
    const TChartValueLists* lists = series->ValuesList();
    const int h = CBLabelsField->height();
    // Every list gets its row: a series of many lists scrolls, nothing is cut off.
    for (int i = 0; i < lists->Count(); ++i) {
      TChartValueList* list = lists->ValueList(i);
      // A list without a name still gets its row, only hidden; otherwise the index would no longer
      // match the value list.
      const bool visible = !list->Name().isEmpty();
      auto* combo = NewComboFlat(QStringLiteral("CBField%1").arg(i), {}, FFields);
      combo->setEditable(true);
      // With the labels combo at y = 4 and h = 22, row 0 starts at 29 and row 1 at 55.
      combo->setGeometry(CBLabelsField->x(), CBLabelsField->y() + h + i * (h + 4) + 3, CBLabelsField->width(), h);
      combo->setVisible(visible);
      auto* label = new QLabel(list->Name() + QLatin1Char(':'), FFields);
      label->setObjectName(QStringLiteral("LField%1").arg(i));
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      label->setBuddy(combo);
      // The bold font is set before adjustSize, so that the wider text is measured and still lines
      // up on the right.
      if (list == series->MandatoryValueList()) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
      }
      label->adjustSize();
      label->move(LLabels->geometry().right() + 1 - label->width(), combo->y() + 4);
      label->setVisible(visible);
      auto* check = NewCheckBox(QStringLiteral("CBDate%1").arg(i), MsgDateTime, FFields);
      check->adjustSize();
      check->setGeometry(combo->x() + combo->width() + 6, combo->y(),
                         QFontMetrics(check->font()).horizontalAdvance(MsgDateTime + QStringLiteral("www")) + 16, h);
      check->setVisible(visible);
      connect(combo, &QComboBox::currentTextChanged, this, GuardedSlot(this, [this, combo] { FieldComboChange(combo); }));
      // clicked, unlike toggled, is not emitted by setChecked, so filling in the box from code
      // does not count as an edit.
      connect(check, &QCheckBox::clicked, this, [this] { BApply->setEnabled(true); });
      Labels.push_back(label);
      Combos.push_back(combo);
      CheckBoxes.push_back(check);
      if (visible) bottom = std::max(bottom, combo->geometry().bottom());
    }
  }
  int right = CBLabelsField->geometry().right();
  for (QCheckBox* c : CheckBoxes) right = std::max(right, c->geometry().right());
  FFields->resize(right + 8, bottom + 8);
  RefreshFieldCombos();
  BApply->setEnabled(false);
}

void TDBChartEditor::CBSourcesChange() {
  RefreshFieldCombos();
  BApply->setEnabled(true);
}

void TDBChartEditor::RefreshFieldCombos() {
  // Held until the return. Otherwise clearing and filling the combos would run FieldComboChange,
  // which overwrites the date boxes and enables BApply.
  const QSignalBlocker block(CBLabelsField);
  std::vector<QSignalBlocker> blocks;
  for (TComboFlat* c : Combos) blocks.emplace_back(c);
  TDataSet* ds = SelectedDataSet();
  CBLabelsField->clear();
  CBLabelsField->setEnabled(ds);
  for (TComboFlat* c : Combos) {
    c->clear();
    c->setEnabled(ds);
  }
  if (ds)
    for (const auto& [name, type] : FieldsOf(ds)) {
      // Kinds 0 and 1 are offered in all combos, 1 being the one FieldComboChange takes as a date.
      // Kind 2 can serve as labels only, and anything higher is left out.
      const Byte kind = ClassifyFieldType(type);
      if (kind > 2) continue;
      CBLabelsField->addItem(name);
      if (kind <= 1)
        for (TComboFlat* c : Combos) c->addItem(name);
    }
  TChartSeries* series = EditedSeries();
  if (!series) return;
  SelectText(CBLabelsField, series->XLabelsSource());
  for (size_t i = 0; i < Combos.size(); ++i) {
    TChartValueList* list = series->ValuesList()->ValueList(int(i));
    SelectText(Combos[i], list->ValueSource());
    // Taken from the list and not from the field's type, so a setting the user applied earlier is
    // shown as it was.
    CheckBoxes[i]->setChecked(list->DateTime());
  }
}

void TDBChartEditor::FieldComboChange(TComboFlat* Combo) {
  const auto it = std::find(Combos.begin(), Combos.end(), Combo);
  // Typed text that has not selected an item leaves the date box alone.
  if (it != Combos.end() && Combo->currentIndex() >= 0) {
    TDataSet* ds = SelectedDataSet();
    TField* f = ds ? ds->FindField(Combo->itemText(Combo->currentIndex())) : nullptr;
    bool isDate = f && f->IsDateTime();
    // A dataset without field objects is asked for its field definitions instead, so the type can
    // still be told.
    if (ds && !f && ds->FieldCount() == 0)
      if (const TFieldDef* d = ds->FieldDefs()->Find(Combo->itemText(Combo->currentIndex())))
        isDate = ClassifyFieldType(d->DataType) == 1;
    CheckBoxes[size_t(it - Combos.begin())]->setChecked(isDate);
  }
  BApply->setEnabled(true);
}

void TDBChartEditor::BApplyClick() {
  TChartSeries* series = EditedSeries();
  if (!series) return;
  TDataSet* target = SelectedDataSet();
  // Detached while the sources change, so the series is not bound to the dataset with half of them
  // set.
  series->SetDataSource(nullptr);
  struct TReattach {
    TChartSeries* S;
    TDataSet* D;
    // Runs on every way out, including a rejected text, so the series ends up on the selected
    // dataset, or on none. An exception leaving a destructor would end the program, so it stops
    // here.
    ~TReattach() {
      try {
        if (D) S->SetDataSource(D);
      } catch (...) {
        // A reading error of the dataset shows through the chart's next refresh.
      }
    }
  } reattach{series, target};
  // Every text is checked before anything is written.
  std::vector<QComboBox*> all(Combos.begin(), Combos.end());
  all.push_back(CBLabelsField);
  for (QComboBox* c : all) {
    const QString text = c->currentText();
    // MatchFixedString ignores case: a typed "amount" finds "Amount". An empty text gives -1 and
    // is accepted, which leaves that list without a field.
    const int index = text.isEmpty() ? -1 : c->findText(text, Qt::MatchFixedString);
    if (index != c->currentIndex()) {
      const QSignalBlocker block(c);
      c->setCurrentIndex(index);
      // Setting the index to -1 clears the edit line, so the user's text is put back for
      // correction.
      if (index < 0) c->setEditText(text);
    }
    if (c->currentIndex() < 0 && !text.isEmpty()) throw ChartException(Format(MsgFieldNotFound, {text}));
  }
  for (size_t i = 0; i < Combos.size(); ++i) {
    TChartValueList* list = series->ValuesList()->ValueList(int(i));
    list->SetValueSource(ComboText(Combos[i]));
    list->SetDateTime(CheckBoxes[i]->isChecked());
  }
  series->SetXLabelsSource(ComboText(CBLabelsField));
  // Reached only when all was written; after a rejected text the button stays enabled for another
  // try.
  BApply->setEnabled(false);
}

void InitializeDBEditCh() { RegisterClass(&TDBChartEditor::staticMetaObject); }

void FinalizeDBEditCh() { UnRegisterClass(&TDBChartEditor::staticMetaObject); }
