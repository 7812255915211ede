// The series dataset page: a surface's points as the records of a dataset, listed in a
// data grid with a navigator; typed values move the points, the colour column shows each
// point's colour and its button changes it.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "Base.h"
#include "DBCtrls.h"
#include "JovData.h"
#include "JovSurfa.h"
#include "JovTools.h"

namespace Pages {

// Shows a surface's points as records that can be edited in a grid. Data runs from Series1 through
// SeriesDataSet1 and DataSource1 to the grid and the navigator, which share the data source and so
// the current record. The constructor links this chain and creates the fields, FormCreate fills
// the series, and CheckBox1Click opens or closes the dataset. A new colour goes back through the
// dataset's Edit and Post.
class TSeriesDataSetForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesDataSetForm(TComponent* AOwner);

  TSurfaceSeries* Series1;
  TRotateTool* ChartTool1;
  QWidget* Panel2;
  TDBGrid* DBGrid1;
  TDBNavigator* DBNavigator1;
  TDataSource* DataSource1;
  TSeriesDataSet* SeriesDataSet1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void DBGrid1DrawColumnCell(QPainter* Painter, const QRect& Rect, int Column, const QVariant& Value);
  void DBGrid1EditButtonClick();
};

TSeriesDataSetForm::TSeriesDataSetForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The series dataset links a series to the data controls: each point is a record with"),
      QStringLiteral("its colour, its values and its text. Open it to list the surface's points in the grid;"),
      QStringLiteral("a value typed in a cell moves its point, and the button of a colour cell changes the"),
      QStringLiteral("point's colour."),
      QStringLiteral("Example:  SeriesDataSet1->SetSeries(Series1);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(80);
  Chart1->SetClipPoints(false);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetPerspective(85);
  view->SetRotation(326);
  view->SetZoom(65);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);

  SeriesDataSet1 = new TSeriesDataSet(Self());
  SeriesDataSet1->SetName(QStringLiteral("SeriesDataSet1"));
  SeriesDataSet1->SetSeries(Series1);
  auto field = [this](const char* Name, TFieldType Type, int Size = 0) {
    auto* f = new TField(Self());
    f->SetName(QStringLiteral("SeriesDataSet1") + QString::fromLatin1(Name));
    f->SetFieldName(QString::fromLatin1(Name));
    f->SetDataType(Type);
    f->SetSize(Size);
    f->SetDataSet(SeriesDataSet1);
    return f;
  };
  // Created first, as the colour belongs in column 0: both the edit button and
  // DBGrid1DrawColumnCell are tied to that column number.
  field("Color", ftInteger);
  field("X", ftFloat);
  field("Y", ftFloat)->SetDisplayFormat(QStringLiteral("0.##"));
  field("Label", ftString, TSeriesDataSet::MaxLabelLength);
  field("Z", ftFloat);
  DataSource1 = new TDataSource(Self());
  DataSource1->SetName(QStringLiteral("DataSource1"));
  DataSource1->SetDataSet(SeriesDataSet1);

  // The grid and its navigator stand left of the chart.
  QWidget* lower = Chart1->Widget()->parentWidget();
  auto* row = new QWidget(lower);
  row->setObjectName(QStringLiteral("PanelRow"));
  auto* across = new QHBoxLayout(row);
  across->setContentsMargins(0, 0, 0, 0);
  across->setSpacing(0);
  delete lower->layout()->replaceWidget(Chart1->Widget(), row);  // the old item is ours to free
  Panel2 = new QWidget(row);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedWidth(230);
  auto* down = new QVBoxLayout(Panel2);
  down->setContentsMargins(0, 0, 0, 0);
  down->setSpacing(0);
  DBGrid1 = new TDBGrid(Panel2);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetReadOnly(false);
  DBGrid1->SetDataSource(DataSource1);
  DBGrid1->SetEditButtonColumn(0);
  DBGrid1->OnDrawColumnCell = [this](QPainter* P, const QRect& R, int Column, TField*, const QVariant& V) {
    DBGrid1DrawColumnCell(P, R, Column, V);
  };
  DBGrid1->OnEditButtonClick = [this] { DBGrid1EditButtonClick(); };
  down->addWidget(DBGrid1, 1);
  DBNavigator1 = new TDBNavigator(Panel2);
  DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
  DBNavigator1->SetVisibleButtons(NavButton(nbFirst) | NavButton(nbPrior) | NavButton(nbNext) | NavButton(nbLast));
  DBNavigator1->SetFlat(true);
  DBNavigator1->SetDataSource(DataSource1);
  down->addWidget(DBNavigator1);
  across->addWidget(Panel2);
  Chart1->SetParentWidget(row);
  across->addWidget(Chart1->Widget(), 1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Open"));
  // Uses clicked, not toggled: clicked comes from the user's action and not from setChecked, so
  // putting the box right after a failure does not run the handler again.
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSeriesDataSetForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

// The box follows the dataset also when opening fails.
void TSeriesDataSetForm::CheckBox1Click() {
  try {
    SeriesDataSet1->SetActive(CheckBox1->isChecked());
  } catch (...) {
    CheckBox1->setChecked(SeriesDataSet1->Active());
    // Passed on after the box is corrected, so the failure still reaches the caller.
    throw;
  }
}

void TSeriesDataSetForm::DBGrid1DrawColumnCell(QPainter* Painter, const QRect& Rect, int Column,
                                               const QVariant& Value) {
  // Other columns and cells without a value keep the grid's own drawing.
  if (Column != 0 || !Value.isValid()) return;
  // The fill covers the cell's number but leaves a margin of one pixel on each side, so a cell of
  // 60 by 20 gets a patch of 58 by 18.
  Painter->fillRect(Rect.adjusted(1, 1, -1, -1), ColorToQColor(TColor(Value.toInt())));
}

void TSeriesDataSetForm::DBGrid1EditButtonClick() {
  TField* field = SeriesDataSet1->FieldByName(QStringLiteral("Color"));
  if (!field || SeriesDataSet1->IsEmpty()) return;
  const TColor old = TColor(field->AsInteger());
  const TColor color = ShowColorDialog(this, old);
  // An unchanged colour ends here, before the record is put into edit mode.
  if (color == old) return;
  // Stands before the try block: if Edit itself throws, there is no edit of ours to cancel.
  SeriesDataSet1->Edit();
  try {
    field->SetAsInteger(int(color));
    SeriesDataSet1->Post();
  } catch (...) {
    // A failed assignment or Post must not leave the record in edit mode, so the change is dropped
    // before the exception goes on.
    SeriesDataSet1->Cancel();
    throw;
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_DataSet, Pages::TSeriesDataSetForm)

#include "Series_DataSet.moc"
