// The database pages' base form, built in code like the other pages' base.
#include "Base_DBChart.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Base.h"
#include "EditChar.h"

// Builds a page with an explanation memo above and a control strip and database chart below, from
// the pieces BuildPageFrame returns. Those pieces are stored first, as the other methods put text
// into Memo1 and controls on Panel1, and the memo gets its height last, when the chart is in
// place. A double click on the memo runs through eventFilter to the chart editor.
// CheckDataBaseAlias stands apart from the form and may change the database name of the table it
// is given.
TBaseDBChart::TBaseDBChart(TComponent* AOwner) : TForm(AOwner) {
  const TPageFrame frame = BuildPageFrame(this, clBtnFace);
  BaseSplitter1 = frame.Splitter;
  Memo1 = frame.Memo;
  Panel1 = frame.Strip;

  DBChart1 = new TDBChart(Self());
  DBChart1->SetName(QStringLiteral("DBChart1"));
  DBChart1->SetParentWidget(frame.Strip->parentWidget());
  DBChart1->Widget()->setObjectName(QStringLiteral("DBChart1"));
  DBChart1->Title()->Text()->SetText(QStringLiteral("TDBChart"));
  frame.Lower->addWidget(DBChart1->Widget(), 1);
  FinishPageFrame(this, frame);
}

bool TBaseDBChart::eventFilter(QObject* Watched, QEvent* Event) {
  // A text edit gets its mouse events on the viewport, so that is the widget compared here.
  // Returning true ends the event, and the memo does not select a word.
  if (Event->type() == QEvent::MouseButtonDblClick && Watched == Memo1->viewport()) {
    ShowingExceptions(this, [this] { Memo1DblClick(); });
    return true;
  }
  return TForm::eventFilter(Watched, Event);
}

void TBaseDBChart::Memo1DblClick() { ShowChartEditor(Self(), DBChart1); }

void TBaseDBChart::SetExplanation(const QStringList& Lines) { Memo1->setPlainText(JoinExplanation(Lines)); }

void TBaseDBChart::AddControl(QWidget* Control) { AddToStrip(Panel1, Control); }

QCheckBox* TBaseDBChart::AddCheckBox(const QString& Name, const QString& Caption, bool Checked) {
  return AddStripCheckBox(Panel1, Name, Caption, Checked);
}

QPushButton* TBaseDBChart::AddButton(const QString& Name, const QString& Caption) {
  return AddStripButton(Panel1, Name, Caption);
}

QLabel* TBaseDBChart::AddLabel(const QString& Name, const QString& Caption, QWidget* Buddy) {
  return AddStripLabel(Panel1, Name, Caption, Buddy);
}

QComboBox* TBaseDBChart::AddComboBox(const QString& Name, const QStringList& Items) {
  return AddStripComboBox(Panel1, Name, Items);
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
  // IndexOf gives -1 for a name not in the list, so 0 is a hit too.
  if (names.IndexOf(Table->DatabaseName()) >= 0) return;
  const QString second = QStringLiteral("QXDEMOS");
  if (names.IndexOf(second) < 0)
    throw Exception(QStringLiteral("Database BDE Alias \"%1\" cannot be found.").arg(second));
  Table->SetDatabaseName(second);
}
