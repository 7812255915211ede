// The editor page of the delimited-text source.
#include "JovSeriesTextEditor.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"

namespace {

// Connects the text-source page's controls with the source it edits. FormShow finds or makes the
// source and copies its settings into the controls, and Button1Click copies them back. Load and
// Apply both run Button1Click and then read the data, and Apply first attaches the source to the
// series. FLoading is up while FormShow or CBSeriesChange fills controls, so that the change
// signals, which end in EnableApply, do not pass for user edits.
const QString SepComma = QStringLiteral("Comma");
const QString SepSpace = QStringLiteral("Space");
const QString SepTab = QStringLiteral("Tab");

}  // namespace

TSeriesTextEditor::TSeriesTextEditor(TComponent* AOwner) : TBaseSourceEditor(AOwner) {
  setObjectName(QStringLiteral("SeriesTextEditor"));
  setWindowTitle(QStringLiteral("Series DataSource Text Editor"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabSheet1 = AddTabSheet(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Fields"));
  TabSheet2 = AddTabSheet(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Source"));

  UpDown1 = new TJovUpDown(TabSheet1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 0, 2147483647);
  Edit1 = UpDown1->Edit();
  Label1 = NewBuddyLabel(QStringLiteral("Label1"), QStringLiteral("Number of &Header lines:"), UpDown1, TabSheet1);
  // The item order is fixed by FormShow and Button1Click, which use index 0 for a comma, 1 for a
  // space and 2 for a tab. The box is editable so that another separator can be typed.
  CBSep = NewComboFlat(QStringLiteral("CBSep"), {SepComma, SepSpace, SepTab}, TabSheet1);
  CBSep->setEditable(true);
  CBSep->setCurrentIndex(0);
  Label2 = NewBuddyLabel(QStringLiteral("Label2"), QStringLiteral("&Separator:"), CBSep, TabSheet1);
  CBSeries = NewComboFlat(QStringLiteral("CBSeries"), {}, TabSheet1);
  CBSeries->setMinimumContentsLength(16);
  LabelSeries = NewBuddyLabel(QStringLiteral("LabelSeries"), QStringLiteral("S&eries:"), CBSeries, TabSheet1);
  StringGrid1 = new QTableWidget(0, 2, TabSheet1);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setColumnWidth(1, 50);
  StringGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setMinimumSize(200, 120);
  auto* fields = new QGridLayout(TabSheet1);
  fields->addWidget(Label1, 0, 0);
  fields->addWidget(UpDown1, 0, 1);
  fields->addWidget(Label2, 1, 0);
  fields->addWidget(CBSep, 1, 1);
  fields->addWidget(LabelSeries, 2, 0);
  fields->addWidget(CBSeries, 2, 1);
  fields->addWidget(StringGrid1, 3, 0, 1, 3);
  fields->setColumnStretch(2, 1);
  fields->setRowStretch(3, 1);

  RBFile = new QRadioButton(QStringLiteral("&File:"), TabSheet2);
  RBFile->setObjectName(QStringLiteral("RBFile"));
  // With auto-exclusion off, Qt lets a click uncheck a checked button; RBFileClick is what keeps
  // exactly one of the two checked.
  RBFile->setAutoExclusive(false);
  RBFile->setChecked(true);
  EFile = new QLineEdit(QStringLiteral("c:\\test.txt"), TabSheet2);
  EFile->setObjectName(QStringLiteral("EFile"));
  EFile->setMinimumWidth(220);
  BBrowse = NewButton(QStringLiteral("BBrowse"), QStringLiteral("..."), TabSheet2);
  RBWeb = new QRadioButton(QStringLiteral("&Web URL:"), TabSheet2);
  RBWeb->setObjectName(QStringLiteral("RBWeb"));
  RBWeb->setAutoExclusive(false);
  EWeb = new QLineEdit(QStringLiteral("https://www.example.com/plotvane/data/sample.txt"), TabSheet2);
  EWeb->setObjectName(QStringLiteral("EWeb"));
  EWeb->setEnabled(false);
  ButtonLoad = NewButton(QStringLiteral("ButtonLoad"), QStringLiteral("&Load "), TabSheet2);
  auto* source = new QGridLayout(TabSheet2);
  source->addWidget(RBFile, 0, 0);
  source->addWidget(EFile, 0, 1);
  source->addWidget(BBrowse, 0, 2);
  source->addWidget(RBWeb, 1, 0);
  source->addWidget(EWeb, 1, 1, 1, 2);
  source->addWidget(ButtonLoad, 2, 0);
  source->setColumnStretch(1, 1);
  source->setRowStretch(3, 1);

  // The base layout holds Pan and then a stretch, so index 1 puts the tabs between them. Their
  // stretch factor of 1 gives them the spare height.
  if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertWidget(1, PageControl1, 1);

  // The activated signal comes only from a user's choice, not from setCurrentIndex, so FormShow
  // has to call CBSeriesChange itself.
  connect(CBSeries, &QComboBox::activated, this, GuardedSlot(this, [this] { CBSeriesChange(); }));
  connect(ButtonLoad, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonLoadClick(); }));
  connect(BApply, &QPushButton::clicked, this, GuardedSlot(this, [this] { BApplyClick(); }));
  connect(RBFile, &QRadioButton::clicked, this, [this] { RBFileClick(RBFile); });
  connect(RBWeb, &QRadioButton::clicked, this, [this] { RBFileClick(RBWeb); });
  connect(BBrowse, &QPushButton::clicked, this, GuardedSlot(this, [this] { SpeedButton1Click(); }));
  // These signals also fire when code sets a value. They are connected after the initial values
  // above, and later fills are covered by FLoading.
  connect(EFile, &QLineEdit::textChanged, this, [this] { EnableApply(); });
  connect(EWeb, &QLineEdit::textChanged, this, [this] { EnableApply(); });
  connect(CBSep, &QComboBox::currentTextChanged, this, [this] { EnableApply(); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { EnableApply(); });
  connect(StringGrid1, &QTableWidget::itemChanged, this, [this] { EnableApply(); });
  // The base constructor has pointed both events at its own handlers; these replace them and call
  // the base versions first.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// FSource is a QPointer, so a source already destroyed by its owner reads as null here and is not
// deleted twice.
TSeriesTextEditor::~TSeriesTextEditor() {
  // A source made here and never attached goes with the page.
  if (FSource && !(FSource->ComponentState() & csDesigning) && !FSource->Series()) delete FSource.data();
}

void TSeriesTextEditor::FormCreate(TObject* Sender) {
  TBaseSourceEditor::FormCreate(Sender);
  SetBorderStyle(bsDialog);
  LLabel->hide();
  CBSources->hide();
}

// The form's Tag sets the mode. A text source in the Tag is edited directly, with a choice of
// series; a series in the Tag is fixed, so the series combo is hidden and the series' own text
// source is used or a new one made.
void TSeriesTextEditor::FormShow(TObject* Sender) {
  TBaseSourceEditor::FormShow(Sender);
  FLoading = true;
  // Lowers the flag on every way out, including the early return and an exception.
  struct TEnd {
    bool& Flag;
    ~TEnd() { Flag = false; }
  } end{FLoading};
  TChartSeries* series = EditedSeries();
  bool choice = true;
  if (auto* source = qobject_cast<TSeriesTextSource*>(FormTag(this))) {
    FSource = source;
    series = source->Series();
    // Without the bar there is no Apply button to press, and EnableApply checks for that.
    Pan->hide();
  } else if (series) {
    choice = false;
    if (auto* own = qobject_cast<TSeriesTextSource*>(series->DataSource())) {
      // A source made by an earlier showing is kept, so showing the page again does not create a
      // second one.
      FSource = own;
    } else if (!FSource) {
      if (TComponent* owner = series->Owner()) {
        FSource = new TSeriesTextSource(owner);
        FSource->SetName(UniqueComponentName(owner, QStringLiteral("SeriesTextSource")));
      } else {
        FSource = new TSeriesTextSource(series);
      }
      PageControl1->setCurrentWidget(TabSheet2);
    }
  }
  LabelSeries->setVisible(choice);
  CBSeries->setVisible(choice);
  if (!FSource) return;

  UpDown1->setValue(FSource->HeaderLines());
  const QString sep = FSource->FieldSeparator();
  if (sep == QLatin1String(","))
    CBSep->setCurrentIndex(0);
  else if (sep == QLatin1String(" "))
    CBSep->setCurrentIndex(1);
  else if (sep == QLatin1String("\t"))
    CBSep->setCurrentIndex(2);
  else {
    // Another separator, such as a semicolon, matches no item and is shown as typed text. Clearing
    // the index also clears the edit text, so the text has to be set afterwards.
    CBSep->setCurrentIndex(-1);
    CBSep->setEditText(sep);
  }

  CBSeries->clear();
  QList<TChartSeries*> candidates;
  // With a free choice the candidates are the series that share the source's owner; otherwise only
  // the edited series is listed.
  if (choice && FSource->Owner()) {
    TComponent* owner = FSource->Owner();
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (auto* s = qobject_cast<TChartSeries*>(owner->Components(i))) candidates << s;
  } else if (series) {
    candidates << series;
  }
  for (TChartSeries* s : candidates)
    CBSeries->addItem(TChartSeries::SeriesTitleOrName(s), QVariant::fromValue(static_cast<QObject*>(s)));
  TChartSeries* selected = FSource->Series() ? FSource->Series() : series;
  // Adding items made the first one current, so the selection is set explicitly. A series that is
  // not listed gives -1, meaning none is chosen.
  CBSeries->setCurrentIndex(CBSeries->findData(QVariant::fromValue(static_cast<QObject*>(selected))));
  if (!ChosenSeries()) {
    StringGrid1->setEnabled(false);
    ButtonLoad->setEnabled(false);
  } else {
    CBSeriesChange();
  }

  const QString file = FSource->FileName();
  // An empty name counts as a file and leaves the text of the box alone. The button is checked
  // before RBFileClick is called, because that method reads its state.
  if (IsURL(file)) {
    EWeb->setText(file);
    RBWeb->setChecked(true);
    RBFileClick(RBWeb);
  } else {
    if (!file.isEmpty()) EFile->setText(file);
    RBFile->setChecked(true);
    RBFileClick(RBFile);
  }
  // A source not yet attached to the series is a pending change, so Apply starts enabled and
  // CloseQuery will ask about it.
  BApply->setEnabled(series && series->DataSource() != FSource.data());
}

TChartSeries* TSeriesTextEditor::ChosenSeries() const {
  return qobject_cast<TChartSeries*>(CBSeries->currentData().value<QObject*>());
}

// Fills the grid with one row for the texts and one for each value list, so two lists give three
// rows. The second column shows the field index mapped to that name, or stays blank when there is
// none.
void TSeriesTextEditor::CBSeriesChange() {
  TChartSeries* s = ChosenSeries();
  if (!s) return;
  // The old value is restored at the end rather than false, because FormShow calls this with the
  // flag already up and goes on filling controls.
  const bool was = std::exchange(FLoading, true);
  StringGrid1->setEnabled(true);
  ButtonLoad->setEnabled(true);
  const TChartValueLists* lists = s->ValuesList();
  StringGrid1->clearContents();
  StringGrid1->setRowCount(lists->Count() + 1);
  StringGrid1->setHorizontalHeaderLabels({QString(), MsgColumn});
  auto row = [&](int Row, const QString& Name) {
    auto* name = new QTableWidgetItem(Name);
    // The name is read-only because Button1Click hands it back to the source as the field name.
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    StringGrid1->setItem(Row, 0, name);
    QString column;
    if (FSource)
      for (int i = 0; i < FSource->Fields()->Count(); ++i)
        if (SameText(FSource->Fields()->Items(i)->FieldName(), Name)) {
          column = QString::number(FSource->Fields()->Items(i)->FieldIndex());
          break;
        }
    StringGrid1->setItem(Row, 1, new QTableWidgetItem(column));
  };
  row(0, MsgText);
  for (int i = 0; i < lists->Count(); ++i) row(i + 1, lists->ValueList(i)->Name());
  FLoading = was;
}

void TSeriesTextEditor::Button1Click() {
  if (!FSource) return;
  FSource->SetFileName(RBWeb->isChecked() ? EWeb->text() : EFile->text());
  FSource->SetHeaderLines(UpDown1->value());
  // Typing the word Comma has the same effect as picking it. Text that is not in the list gives -1
  // and is itself taken as the separator.
  switch (CBSep->findText(CBSep->currentText())) {
    case 0:
      FSource->SetFieldSeparator(QStringLiteral(","));
      break;
    case 1:
      FSource->SetFieldSeparator(QStringLiteral(" "));
      break;
    case 2:
      FSource->SetFieldSeparator(QStringLiteral("\t"));
      break;
    default:
      FSource->SetFieldSeparator(CBSep->currentText());
  }
  // The mappings are checked before the old ones go: a bad column changes nothing.
  QList<QPair<QString, int>> fields;
  TChartSeries* s = ChosenSeries();
  if (s)
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
      const QTableWidgetItem* column = StringGrid1->item(r, 1);
      const QString text = column ? column->text().trimmed() : QString();
      // A blank cell means that the list is not mapped, and it adds no field.
      if (text.isEmpty()) continue;
      const int index = StrToInt(text);
      // Field indexes start at 1, so an entry of 0 or -2 is refused.
      if (index <= 0) throw Exception(MsgTextFieldIndexInvalid);
      fields.append({StringGrid1->item(r, 0)->text(), index});
    }
  FSource->Fields()->Clear();
  if (!s) return;
  FSource->SetSeries(s);
  for (const auto& f : fields) FSource->AddField(f.first, f.second);
}

void TSeriesTextEditor::ButtonLoadClick() {
  // Its destructor puts the cursor back even when the load throws.
  TSourceHourGlass wait;
  Button1Click();
  // Filled again in place, so that a failed load keeps the points shown.
  if (FSource->Active())
    FSource->FillSeriesFromSource();
  else
    FSource->OpenSource();
}

// Apply is disabled only after Button1Click returns. If a column of 0 makes that throw, the button
// stays enabled, which CloseQuery reads as a failed apply.
void TSeriesTextEditor::BApplyClick() {
  if (!FSource) return;
  AssignSource(FSource);
  Button1Click();
  BApply->setEnabled(false);
  FSource->OpenSource();
}

void TSeriesTextEditor::RBFileClick(QRadioButton* Sender) {
  // The state is read from the button that was clicked, since both may be checked at this moment.
  // Clicking File while it is checked unchecks it, so file becomes false and the choice passes to
  // Web.
  const bool file = Sender == RBFile ? RBFile->isChecked() : !RBWeb->isChecked();
  RBFile->setChecked(file);
  RBWeb->setChecked(!file);
  EFile->setEnabled(file);
  BBrowse->setEnabled(file);
  EWeb->setEnabled(!file);
  EnableApply();
}

void TSeriesTextEditor::SpeedButton1Click() {
  const QString name = AskSourceFileName(this, QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"));
  // A cancelled dialog returns an empty name and changes nothing; a new name fires textChanged,
  // which enables Apply.
  if (!name.isEmpty()) EFile->setText(name);
}

void TSeriesTextEditor::EnableApply() {
  // Visibility is tested relative to the page, so the answer depends on whether Pan was hidden and
  // not on whether the page itself is on screen yet.
  if (!FLoading && Pan->isVisibleTo(this)) BApply->setEnabled(true);
}

void InitializeJovSeriesTextEditor() { RegisterClass(&TSeriesTextEditor::staticMetaObject); }

void FinalizeJovSeriesTextEditor() { UnRegisterClass(&TSeriesTextEditor::staticMetaObject); }
