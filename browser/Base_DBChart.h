// The base form of the database pages: the splitter, the explanation memo, the strip for
// the page's controls and a dataset chart below them.
#pragma once

#include "DBChart.h"
#include "DBTables.h"
#include "Forms.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QPlainTextEdit;
class QSplitter;

class TBaseDBChart : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBaseDBChart(TComponent* AOwner);

  QSplitter* BaseSplitter1;
  // The explanation: read only, button face, scrolls vertically.
  QPlainTextEdit* Memo1;
  QFrame* Panel1;
  TDBChart* DBChart1;

  void SetExplanation(const QStringList& Lines);
  void AddControl(QWidget* Control);
  // Opens the chart editor on DBChart1.
  void Memo1DblClick();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  QCheckBox* AddCheckBox(const QString& Name, const QString& Caption, bool Checked = false);
  QLabel* AddLabel(const QString& Name, const QString& Caption, QWidget* Buddy = nullptr);
  QPushButton* AddButton(const QString& Name, const QString& Caption);
  QComboBox* AddComboBox(const QString& Name, const QStringList& Items);
  // A table of the sample database, owned by the page.
  TTable* AddTable(const QString& Name, const QString& TableName);
};

// Makes sure the table's database is known: when its DatabaseName is no alias of the
// session, the second sample alias "QXDEMOS" is tried and taken; when that is missing too,
// raises Exception "Database BDE Alias "QXDEMOS" cannot be found.".
void CheckDataBaseAlias(TDBDataSet* Table);
