// The master-detail page: customers in one grid, the orders of the customer under the
// cursor in the other, and an area of those orders' amounts.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Base_DBChart.h"
#include "DBCtrls.h"
#include "Series.h"

namespace Pages {

// Shows customers and their orders as linked tables, with the chart bound to the orders. The
// second table takes its range from the first through a data source, so moving in the customer
// grid changes the order grid. The same data source reports each move to a handler that makes the
// chart read the area series again. The check box opens and closes both tables in the order that
// link needs.
class TLinkedTablesForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLinkedTablesForm(TComponent* AOwner);

  TTable* Table1;
  TTable* Table2;
  TDataSource* DataSource1;
  // Each table has its own data source. DataSource1 also serves as the master link of Table2,
  // while DataSource2 just feeds the order grid.
  TDataSource* DataSource2;
  TDBNavigator* DBNavigator1;
  TDBGrid* DBGrid1;
  TDBGrid* DBGrid2;
  TDBChart* DBChart1;
  TAreaSeries* AreaSeries1;
  QCheckBox* CheckBox1;

  void DataSource1DataChange(TObject* Sender, TField* Field);
  void Table2AfterOpen(TDataSet* DataSet);
  void CheckBox1Click();
};

TLinkedTablesForm::TLinkedTablesForm(TComponent* AOwner) : TForm(AOwner) {
  SetCaption(QStringLiteral("Plotvane Linked Tables Demo"));
  resize(560, 420);

  Table1 = new TTable(Self());
  Table1->SetName(QStringLiteral("Table1"));
  Table1->SetDatabaseName(QStringLiteral("DBDEMOS"));
  Table1->SetTableName(QStringLiteral("CUSTOMER.DB"));
  DataSource1 = new TDataSource(Self());
  DataSource1->SetName(QStringLiteral("DataSource1"));
  DataSource1->SetDataSet(Table1);

  Table2 = new TTable(Self());
  Table2->SetName(QStringLiteral("Table2"));
  Table2->SetDatabaseName(QStringLiteral("DBDEMOS"));
  Table2->SetTableName(QStringLiteral("ORDERS.DB"));
  // The detail needs an index on the linking field, because the range of matching orders is found
  // through it.
  Table2->SetIndexFieldNames(QStringLiteral("CustNo"));
  Table2->SetMasterFields(QStringLiteral("CustNo"));
  // Completes the link: with a customer whose CustNo is 1221 current, Table2 holds the orders
  // whose CustNo is 1221 and no others.
  Table2->SetMasterSource(DataSource1);
  // Set while the table is closed, so the first opening already trims the columns.
  Table2->AfterOpen = [this](TDataSet* DataSet) { Table2AfterOpen(DataSet); };
  DataSource2 = new TDataSource(Self());
  DataSource2->SetName(QStringLiteral("DataSource2"));
  DataSource2->SetDataSet(Table2);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  auto* strip = new QHBoxLayout;
  DBNavigator1 = new TDBNavigator(this);
  DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
  // The navigator moves through the customers; the orders follow by the master link.
  DBNavigator1->SetDataSource(DataSource1);
  DBNavigator1->setFixedWidth(260);
  strip->addWidget(DBNavigator1);
  CheckBox1 = new QCheckBox(QStringLiteral("&Open tables"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  strip->addWidget(CheckBox1);
  strip->addStretch(1);
  layout->addLayout(strip);

  auto* grids = new QHBoxLayout;
  DBGrid1 = new TDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetDataSource(DataSource1);
  DBGrid2 = new TDBGrid(this);
  DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
  DBGrid2->SetDataSource(DataSource2);
  // The orders are edited in their grid.
  DBGrid2->SetReadOnly(false);
  grids->addWidget(DBGrid1, 1);
  grids->addWidget(DBGrid2, 1);
  layout->addLayout(grids, 2);

  DBChart1 = new TDBChart(Self());
  DBChart1->SetName(QStringLiteral("DBChart1"));
  DBChart1->SetParentWidget(this);
  DBChart1->Widget()->setObjectName(QStringLiteral("DBChart1"));
  layout->addWidget(DBChart1->Widget(), 3);
  DBChart1->Title()->Text()->SetText(QStringLiteral("Linked Tables Chart Demo"));
  DBChart1->Foot()->SetVisible(false);
  DBChart1->BottomAxis()->SetLabelsAngle(90);
  // The axis shows the points' own labels, which come from SaleDate below, instead of numeric
  // positions.
  DBChart1->BottomAxis()->SetLabelStyle(talText);
  DBChart1->SetChart3DPercent(90);
  DBChart1->SetView3D(true);
  TView3DOptions* view = DBChart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetElevation(359);
  view->SetRotation(341);
  view->SetPerspective(35);
  view->SetZoom(80);
  DBChart1->Legend()->SetTextStyle(ltsRightValue);
  DBChart1->Legend()->Frame()->SetColor(clNavy);
  DBChart1->Legend()->Frame()->SetWidth(2);
  DBChart1->Legend()->SetColor(clBlue);
  DBChart1->Legend()->Font()->SetColor(clWhite);
  DBChart1->Frame()->SetColor(clAqua);
  DBChart1->Frame()->SetStyle(psDashDot);
  DBChart1->BackWall()->Pen()->SetColor(clAqua);
  DBChart1->BackWall()->Pen()->SetStyle(psDashDot);

  AreaSeries1 = new TAreaSeries(Self());
  AreaSeries1->SetName(QStringLiteral("AreaSeries1"));
  AreaSeries1->SetParentChart(DBChart1);
  // Each order gets its own colour, so the entries in the legend can be told apart.
  AreaSeries1->SetColorEachPoint(true);
  // Values are measured on the right axis, so scale changes belong there and not on the left one.
  AreaSeries1->SetVertAxis(aRightAxis);
  AreaSeries1->SetXLabelsSource(QStringLiteral("SaleDate"));
  AreaSeries1->YValues()->SetValueSource(QStringLiteral("AmountPaid"));
  AreaSeries1->SetDataSource(Table2);

  // Assigned after the area series exists, because the handler passes AreaSeries1 to the chart and
  // the event may come as soon as the table opens.
  DataSource1->OnDataChange = [this](TObject* Sender, TField* Field) { DataSource1DataChange(Sender, Field); };
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
}

// Runs for a move to another customer as well as for a change of the record's data. Which field
// changed does not matter, since the whole series is read again.
void TLinkedTablesForm::DataSource1DataChange(TObject* Sender, TField* Field) {
  Q_UNUSED(Sender)
  Q_UNUSED(Field)
  DBChart1->RefreshSeriesData(AreaSeries1);
}

// The detail grid shows the order, its date and amount; the customer is the master's.
void TLinkedTablesForm::Table2AfterOpen(TDataSet* DataSet) {
  // Built once, on the first opening, and reused for later ones.
  static const QStringList Shown = {QStringLiteral("OrderNo"), QStringLiteral("SaleDate"),
                                    QStringLiteral("AmountPaid")};
  // Fields outside the list are hidden, not removed, so CustNo still serves the link. The
  // comparison ignores case: "ORDERNO" matches "OrderNo".
  for (TField* f : *DataSet->Fields()) f->SetVisible(Shown.contains(f->FieldName(), Qt::CaseInsensitive));
  // The grid laid its columns out when the table became active, before this.
  DBGrid2->LayoutRows();
}

void TLinkedTablesForm::CheckBox1Click() {
  // Both tables are checked on each click, before either is opened or closed.
  CheckDataBaseAlias(Table1);
  CheckDataBaseAlias(Table2);
  const bool open = CheckBox1->isChecked();
  if (open) {
    // The master opens first, so the detail finds a current customer when it opens.
    Table1->Open();
    Table2->Open();
  } else {
    // The reverse order: the detail closes while its master is still open, so it does not have to
    // follow a master that is closing.
    Table2->Close();
    Table1->Close();
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_MasterDetail, Pages::TLinkedTablesForm)

#include "DBChart_MasterDetail.moc"
