// The database pages' base form, built in code like the other pages' base.
#include "Base_DBChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "EditChar.h"

namespace {
constexpr int MemoHeight = 73;
constexpr int PanelHeight = 41;
}  // namespace

TBaseDBChart::TBaseDBChart(TComponent* AOwner) : TForm(AOwner) {
  resize(487, 364);
  QPalette face = palette();
  face.setColor(QPalette::Window, ColorToQColor(clBtnFace));
  setPalette(face);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  BaseSplitter1 = new QSplitter(Qt::Vertical, this);
  BaseSplitter1->setObjectName(QStringLiteral("BaseSplitter1"));
  BaseSplitter1->setHandleWidth(2);
  BaseSplitter1->setOpaqueResize(true);
  BaseSplitter1->setChildrenCollapsible(false);
  layout->addWidget(BaseSplitter1);

  Memo1 = new QPlainTextEdit(BaseSplitter1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setMinimumHeight(24);
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, ColorToQColor(clBtnFace));
  Memo1->setPalette(memo);

  auto* lower = new QWidget(BaseSplitter1);
  auto* lowerLayout = new QVBoxLayout(lower);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  lowerLayout->setSpacing(0);

  Panel1 = new QFrame(lower);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(PanelHeight);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(8, 2, 8, 2);
  strip->setSpacing(10);
  strip->addStretch(1);
  lowerLayout->addWidget(Panel1);

  DBChart1 = new TDBChart(Self());
  DBChart1->SetName(QStringLiteral("DBChart1"));
  DBChart1->SetParentWidget(lower);
  DBChart1->Widget()->setObjectName(QStringLiteral("DBChart1"));
  DBChart1->Title()->Text()->SetText(QStringLiteral("TDBChart"));
  lowerLayout->addWidget(DBChart1->Widget(), 1);

  BaseSplitter1->setStretchFactor(0, 0);
  BaseSplitter1->setStretchFactor(1, 1);
  BaseSplitter1->setSizes({MemoHeight, height() - MemoHeight});
  Memo1->viewport()->installEventFilter(this);
}

bool TBaseDBChart::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Memo1->viewport() && Event->type() == QEvent::MouseButtonDblClick) {
    ShowingExceptions(this, [this] { Memo1DblClick(); });
    return true;
  }
  return TForm::eventFilter(Watched, Event);
}

void TBaseDBChart::Memo1DblClick() { ShowChartEditor(Self(), DBChart1); }

// Paragraphs as the other pages' base joins them: a break only after an empty line or
// before "Example:".
void TBaseDBChart::SetExplanation(const QStringList& Lines) {
  QString text;
  bool afterEmpty = false;
  for (const QString& line : Lines) {
    const QString chunk = line.trimmed();
    if (chunk.isEmpty()) {
      afterEmpty = !text.isEmpty();
      continue;
    }
    if (!text.isEmpty()) {
      if (afterEmpty)
        text += QLatin1String("\n\n");
      else
        text += chunk.startsWith(QLatin1String("Example:")) ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    text += chunk;
    afterEmpty = false;
  }
  Memo1->setPlainText(text);
}

void TBaseDBChart::AddControl(QWidget* Control) {
  auto* strip = static_cast<QHBoxLayout*>(Panel1->layout());
  strip->insertWidget(strip->count() - 1, Control);
}

QCheckBox* TBaseDBChart::AddCheckBox(const QString& Name, const QString& Caption, bool Checked) {
  auto* box = new QCheckBox(Caption, Panel1);
  box->setObjectName(Name);
  box->setChecked(Checked);
  AddControl(box);
  return box;
}

QPushButton* TBaseDBChart::AddButton(const QString& Name, const QString& Caption) {
  auto* button = new QPushButton(Caption, Panel1);
  button->setObjectName(Name);
  AddControl(button);
  return button;
}

QLabel* TBaseDBChart::AddLabel(const QString& Name, const QString& Caption, QWidget* Buddy) {
  auto* label = new QLabel(Caption, Panel1);
  label->setObjectName(Name);
  if (Buddy) label->setBuddy(Buddy);
  AddControl(label);
  return label;
}

QComboBox* TBaseDBChart::AddComboBox(const QString& Name, const QStringList& Items) {
  auto* combo = new QComboBox(Panel1);
  combo->setObjectName(Name);
  combo->addItems(Items);
  AddControl(combo);
  return combo;
}

TTable* TBaseDBChart::AddTable(const QString& Name, const QString& TableName) {
  auto* table = new TTable(Self());
  table->SetName(Name);
  table->SetDatabaseName(QStringLiteral("DBDEMOS"));
  table->SetTableName(TableName);
  return table;
}

void CheckDataBaseAlias(TDBDataSet* Table) {
  TStringList names;
  Session()->GetAliasNames(&names);
  if (names.IndexOf(Table->DatabaseName()) >= 0) return;
  const QString second = QStringLiteral("QXDEMOS");
  if (names.IndexOf(second) < 0)
    throw Exception(QStringLiteral("Database BDE Alias \"%1\" cannot be found.").arg(second));
  Table->SetDatabaseName(second);
}
