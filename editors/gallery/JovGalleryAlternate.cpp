// The alternate gallery form.
#include "JovGalleryAlternate.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "JovConst.h"

TJovGalleryForm::TJovGalleryForm(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovGalleryForm"));
  SetCaption(QStringLiteral("Plotvane Qen Gallery"));
  resize(478, 306);
  ComboBox1 = NewComboFlat(QStringLiteral("ComboBox1"), {}, this);
  Label1 = NewBuddyLabel(QStringLiteral("Label1"), QStringLiteral("&Gallery:"), ComboBox1, this);
  CheckBox1 = NewCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"), this);
  CheckBox1->setChecked(true);
  ChartListBox1 = new TChartListBox(this);
  ChartListBox1->setObjectName(QStringLiteral("ChartListBox1"));
  ChartListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ChartListBox1->AllowAddSeries = false;
  ChartListBox1->AllowDeleteSeries = false;
  ChartListBox1->EnableDragSeries = false;
  ChartListBox1->EnableChangeType = false;
  ChartListBox1->EnableChangeColor = false;
  ChartListBox1->SetShowActiveCheck(false);
  ChartListBox1->SetShowSeriesColor(false);
  ChartGalleryPanel1 = new TChartGalleryPanel(Self());
  ChartGalleryPanel1->SetName(QStringLiteral("ChartGalleryPanel1"));

  auto* v = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(Label1);
  top->addWidget(ComboBox1, 1);
  top->addWidget(CheckBox1);
  v->addLayout(top);
  auto* split = new QSplitter(this);
  split->setObjectName(QStringLiteral("Splitter1"));
  split->addWidget(ChartListBox1);
  split->addWidget(ChartGalleryPanel1->Widget());
  split->setStretchFactor(1, 1);
  split->setSizes({160, 300});
  v->addWidget(split, 1);

  connect(ComboBox1, &QComboBox::currentIndexChanged, this, GuardedSlot(Self(), [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(Self(), [this] { CheckBox1Click(); }));
  connect(ChartListBox1, &QListWidget::currentRowChanged, this,
          GuardedSlot(Self(), [this] { ChartListBox1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

void TJovGalleryForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FChart = new TChart(nullptr);
  ChartListBox1->SetChart(FChart);
  QStringList pages;
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
    TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
    if (!t->FunctionKind && !pages.contains(t->Page())) pages << t->Page();
  }
  pages.sort(Qt::CaseInsensitive);
  {
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->addItems(pages);
    ComboBox1->setCurrentIndex(int(pages.indexOf(QStringLiteral("Standard"))));
  }
  ComboBox1Change();
}

void TJovGalleryForm::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  ChartListBox1->SetChart(nullptr);
  delete FChart;
  FChart = nullptr;
}

void TJovGalleryForm::ComboBox1Change() {
  if (!FChart) return;
  const QString page = ComboBox1->currentText();
  {
    const QSignalBlocker blocker(ChartListBox1);
    ChartListBox1->setUpdatesEnabled(false);
    FChart->FreeAllSeries();
    for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
      TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
      if (t->FunctionKind || t->Page() != page) continue;
      TChartSeries* s = FChart->AddNewSeries(t->SeriesKind);
      if (TJovSeriesType* own = FindSeriesType(t->SeriesKind))
        s->SetTitle(RemoveCharacter(own->Description(), QChar(13), true));
    }
    ChartListBox1->setUpdatesEnabled(true);
  }
  ChartListBox1Click();
}

void TJovGalleryForm::ChartListBox1Click() {
  ChartGalleryPanel1->SetNumRows(3);
  ChartGalleryPanel1->SetDisplaySub(false);
  TChartSeries* s = ChartListBox1->CurrentSeries();
  ChartGalleryPanel1->ShowSubStyles(s ? s->metaObject() : nullptr);
}

void TJovGalleryForm::CheckBox1Click() { ChartGalleryPanel1->SetView3D(CheckBox1->isChecked()); }

void TJovGalleryForm::keyPressEvent(QKeyEvent* Event) {
  // Every key goes to the gallery panel (key preview).
  Word key = QtKeyToVirtualKey(Event->key(), Event->modifiers());
  const TShiftState shift = QtToShiftState(Event->modifiers(), Qt::NoButton);
  ShowingExceptions(Self(), [&] { ChartGalleryPanel1->KeyDown(key, shift); });
}

void InitializeJovGalleryAlternate() { RegisterClass(&TJovGalleryForm::staticMetaObject); }

void FinalizeJovGalleryAlternate() { UnRegisterClass(&TJovGalleryForm::staticMetaObject); }
