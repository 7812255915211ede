// The actions page: buttons and check boxes drive the chart and its series through the
// standard chart and series actions, with no code of the page's own.
#include <QCheckBox>
#include <QPushButton>

#include "ActnList.h"
#include "Base.h"
#include "JovChartActions.h"
#include "PanelRows.h"
#include "Series.h"

namespace Pages {

// Shows that actions alone can run a chart: the constructor makes ten actions, points them at the
// chart or at the bar series, and ties each to one check box or button. A click therefore goes
// from the control through LinkAction to the action and on to its target, without a click handler
// in the class. The order of the steps matters: an action needs its caption before its control is
// made, and the controls must exist before they are arranged in rows. Sample values come later,
// through OnCreate.
class TChartActionsForm : public TBaseForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets the form be created through its meta-object, with the owner as the one
  // argument.
  Q_INVOKABLE explicit TChartActionsForm(TComponent* AOwner);

  TBarSeries* Series1;
  TChartAction3D* ChartAction3D1;
  TChartActionAxes* ChartActionAxes1;
  TChartActionCopy* ChartActionCopy1;
  TChartActionEdit* ChartActionEdit1;
  TChartActionLegend* ChartActionLegend1;
  TChartActionPrint* ChartActionPrint1;
  TChartActionGrid* ChartActionGrid1;
  TSeriesActionActive* SeriesActionActive1;
  TSeriesActionEdit* SeriesActionEdit1;
  TSeriesActionMarks* SeriesActionMarks1;
  // CheckBox6 stands before 4 and 5 because the fields follow the order on the panel, not the
  // numbers.
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox6;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;

  void FormCreate(TObject* Sender);

 private:
  // T can be a chart or a series action: the template needs only a constructor taking the owner
  // and the three setters. The target is set afterwards by the caller, since the two families name
  // it differently, SetChart and SetSeries. The texts pass through fromLatin1, so they must stay
  // within Latin-1.
  template <class T>
  T* NewAction(const char* Name, const char* Caption, const char* Hint) {
    T* a = new T(Self());
    a->SetName(QString::fromLatin1(Name));
    a->SetCaption(QString::fromLatin1(Caption));
    a->SetHint(QString::fromLatin1(Hint));
    return a;
  }
  // The control takes its text from the action, so a caption is written in one place only. Action
  // must not be null and must already have its caption, which NewAction sees to.
  QCheckBox* LinkedCheckBox(const char* Name, TCustomAction* Action) {
    QCheckBox* c = AddCheckBox(QString::fromLatin1(Name), Action->Caption());
    LinkAction(c, Action);
    return c;
  }
  // The same steps as LinkedCheckBox, for actions that do something once, such as copy or print,
  // and have no on or off state to show.
  QPushButton* LinkedButton(const char* Name, TCustomAction* Action) {
    QPushButton* b = AddButton(QString::fromLatin1(Name), Action->Caption());
    LinkAction(b, Action);
    return b;
  }
};

TChartActionsForm::TChartActionsForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Buttons, check boxes and menu items can drive a chart and its series through the"),
      QStringLiteral("standard chart and series actions, with no code: 3D, axes, legend, grids, copy,"),
      QStringLiteral("edit and print of the chart; active, marks and edit of a series."),
      QStringLiteral("Example:  LinkAction(CheckBox1, ChartAction3D1);  ChartAction3D1->SetChart(Chart1);"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetArrowLength(20);

  // Category "Chart".
  ChartAction3D1 = NewAction<TChartAction3D>("ChartAction3D1", "&3D", "Switch 2D / 3D");
  ChartActionAxes1 = NewAction<TChartActionAxes>("ChartActionAxes1", "&Axes", "Show / Hide Axes");
  ChartActionCopy1 = NewAction<TChartActionCopy>("ChartActionCopy1", "&Copy", "Copy to Clipboard");
  ChartActionEdit1 = NewAction<TChartActionEdit>("ChartActionEdit1", "&Edit...", "Edit Chart");
  ChartActionLegend1 = NewAction<TChartActionLegend>("ChartActionLegend1", "&Legend", "Show / Hide Legend");
  ChartActionPrint1 = NewAction<TChartActionPrint>("ChartActionPrint1", "&Print...", "Print preview Chart");
  // The element type is spelled out because the pointers are of different classes, from which a
  // braced list cannot deduce a common one. A new chart action that should work on Chart1 must be
  // added to this list too.
  for (TCustomChartAction* a : std::initializer_list<TCustomChartAction*>{
           ChartAction3D1, ChartActionAxes1, ChartActionCopy1, ChartActionEdit1, ChartActionLegend1,
           ChartActionPrint1})
    a->SetChart(Chart1);
  // No chart of its own: it works on the chart it finds in the page.
  ChartActionGrid1 = NewAction<TChartActionGrid>("ChartActionGrid1", "&Grids", "Show / Hide Grids");
  // Category "Chart Series".
  SeriesActionActive1 = NewAction<TSeriesActionActive>("SeriesActionActive1", "&Active", "Show / Hide Series");
  SeriesActionEdit1 = NewAction<TSeriesActionEdit>("SeriesActionEdit1", "&Edit...", "Edit Series");
  SeriesActionMarks1 = NewAction<TSeriesActionMarks>("SeriesActionMarks1", "&Marks", "Show / Hide Series Marks");
  // Series1 must exist by now, as its pointer is handed to the three actions here.
  for (TCustomSeriesAction* a : std::initializer_list<TCustomSeriesAction*>{
           SeriesActionActive1, SeriesActionEdit1, SeriesActionMarks1})
    a->SetSeries(Series1);

  CheckBox1 = LinkedCheckBox("CheckBox1", ChartAction3D1);
  CheckBox2 = LinkedCheckBox("CheckBox2", ChartActionAxes1);
  CheckBox3 = LinkedCheckBox("CheckBox3", ChartActionLegend1);
  // The grids belong to the chart, so this box is placed with the chart's boxes, ahead of the two
  // for the series.
  CheckBox6 = LinkedCheckBox("CheckBox6", ChartActionGrid1);
  CheckBox4 = LinkedCheckBox("CheckBox4", SeriesActionActive1);
  CheckBox5 = LinkedCheckBox("CheckBox5", SeriesActionMarks1);
  Button1 = LinkedButton("Button1", ChartActionCopy1);
  Button2 = LinkedButton("Button2", ChartActionEdit1);
  Button3 = LinkedButton("Button3", ChartActionPrint1);
  Button4 = LinkedButton("Button4", SeriesActionEdit1);
  // The chart's boxes, then the series' boxes, over the buttons: one row is too narrow.
  ArrangePanelRows(this, {{CheckBox1, CheckBox2, CheckBox3, CheckBox6, CheckBox4, CheckBox5},
                          {Button1, Button2, Button3, Button4}});

  // Only stores the handler; the series is filled when OnCreate is called, not here.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartActionsForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

}  // namespace Pages

#include "PageUnit.h"
// The line stands outside the namespace, so the class is given with its full name.
PAGE_UNIT(Chart_Actions, Pages::TChartActionsForm)

#include "Chart_Actions.moc"
