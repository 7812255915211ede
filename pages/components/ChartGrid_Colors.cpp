// The grid colours page: the chart grid page with a bar colour per point, shown in the
// grid's colour column (a double click there changes it), and the value lists' names.
#include <QCheckBox>

#include "Chart_Grid.h"

namespace Pages {

// Extends the chart grid page with two check boxes that switch the grid's colour column and
// field-name row. Construction and start-up both run in two stages, the inherited part first,
// because this class works on the series, grid and button that the base page creates.
class TChartGridColors : public TChartGridForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartGridColors(TComponent* AOwner);

  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;

  void FormCreateColors(TObject* Sender);
  void CheckBox3Click();
  void CheckBox4Click();
};

TChartGridColors::TChartGridColors(TComponent* AOwner) : TChartGridForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart grid can show a column with the colour of each point: a double click on"),
      QStringLiteral("a colour cell opens the colour dialog and the bar takes the colour chosen. A second"),
      QStringLiteral("header row can show the names of the value lists (Bar, X, Y, ...)."),
      QStringLiteral("Example:  ChartGrid1->SetShowColors(true);"),
  });
  // The inherited button sets one colour for the whole series, while this page colours each point.
  // It is hidden, not deleted, because the base FormCreate still links it to the series.
  ButtonColor1->hide();
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Show &Colors"), true);
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("Show &Fields"), true);
  connect(CheckBox3, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(CheckBox4, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox4Click(); }));
  // The base constructor has already stored its own handler here. Copying it before the assignment
  // keeps it callable; without the copy the four points would never be added.
  const TNotifyEvent inherited = OnCreate;
  OnCreate = [this, inherited](TObject* Sender) {
    inherited(Sender);
    // Runs second, when the base handler has added the points and rebuilt the grid.
    FormCreateColors(Sender);
  };
}

void TChartGridColors::FormCreateColors(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->SetColorEachPoint(true);
  ChartGrid1->SetShowColors(true);
  ChartGrid1->SetShowFields(CheckBox4->isChecked());
}

void TChartGridColors::CheckBox3Click() { ChartGrid1->SetShowColors(CheckBox3->isChecked()); }

void TChartGridColors::CheckBox4Click() { ChartGrid1->SetShowFields(CheckBox4->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ChartGrid_Colors, Pages::TChartGridColors)

#include "ChartGrid_Colors.moc"
