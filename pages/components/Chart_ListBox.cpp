// The series list page: four series of different types in the chart list box left of
// the chart; the boxes say what the user may do in the list and what each row shows.
#include <QCheckBox>
#include <QLabel>
#include <QBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QSplitter>

#include "Base.h"
#include "BubbleCh.h"
#include "JovChartListBox.h"
#include "Series.h"

namespace Pages {

// Builds a page whose chart holds four series and whose list, bound to that same chart, edits
// them. The constructor makes the widgets, moves the chart into a splitter beside the list and
// leaves a closure in OnCreate through which FormCreate fills the series. Clicks on the nine boxes
// arrive at one handler with an index that picks the list option to switch; the button passes
// straight on to the list.
class TChartListBoxForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartListBoxForm(TComponent* AOwner);

  TLineSeries* Series1;
  TPointSeries* Series2;
  TFastLineSeries* Series3;
  TBubbleSeries* Series4;
  QSplitter* Splitter1;
  TChartListBox* ChartListBox1;
  QLabel* Label1;
  QLabel* Label2;
  // The position is a contract between three places: this array, the captions in the constructor
  // and the cases in CheckBoxClick. Indices 0 to 4 are what the user may do, 5 to 8 the parts of a
  // row. Object names count from one, so CheckBox[0] is called CheckBox1.
  QCheckBox* CheckBox[9];
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBoxClick(int Index);
  void Button1Click();
};

TChartListBoxForm::TChartListBoxForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart list box lists the series of a chart. In it the user shows and hides a"),
      QStringLiteral("series with its check box, changes its colour with a double click on the colour,"),
      QStringLiteral("changes its type with a double click on the icon, drags it to another place in the"),
      QStringLiteral("order, renames it, deletes it with the Delete key and adds one with the Insert key."),
      QStringLiteral("Each of these can be switched off, and each part of a row hidden."),
      QStringLiteral("Example:  ChartListBox1->EnableChangeColor = false;"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->Text()->SetText(QStringLiteral("Plotvane"));
  Chart1->SetChart3DPercent(20);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TPointSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TFastLineSeries>(QStringLiteral("Series3"), clYellow);
  Series4 = AddSeries<TBubbleSeries>(QStringLiteral("Series4"), clBlue);
  Series4->Pointer()->SetStyle(psCircle);
  Series4->Pointer()->SetHorizSize(8);
  Series4->Pointer()->SetVertSize(8);

  // The list stands left of the chart, with a splitter between them.
  QWidget* lower = Chart1->Widget()->parentWidget();
  Splitter1 = new QSplitter(Qt::Horizontal, lower);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  // replaceWidget looks the slot up by the widget in it, so this runs while the chart is still in
  // the layout; the splitter then takes the chart's place there.
  delete lower->layout()->replaceWidget(Chart1->Widget(), Splitter1);  // the old item is ours to free
  ChartListBox1 = new TChartListBox(Splitter1);
  ChartListBox1->setObjectName(QStringLiteral("ChartListBox1"));
  // The order of the two addWidget calls is the order from left to right: the list gets index 0
  // and the chart index 1, which the stretch factor and the sizes below count on.
  Splitter1->addWidget(ChartListBox1);
  Chart1->SetParentWidget(Splitter1);
  Splitter1->addWidget(Chart1->Widget());
  // The list keeps the default stretch of 0, so the extra width of a wider page goes to the chart.
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({150, 400});
  ChartListBox1->SetChart(Chart1);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Enable:"));
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("Show:"));
  const char* captions[9] = {"Change &Color", "Change &Type", "&Drag Series", "&Delete key", "&Insert key",
                             "Icon",          "Check",        "Color",        "Title"};
  for (int i = 0; i < 9; ++i) {
    // The boxes start ticked without a call to CheckBoxClick, so the ticks match the list as long
    // as its own defaults are on.
    CheckBox[i] = AddCheckBox(QStringLiteral("CheckBox%1").arg(i + 1), QString::fromLatin1(captions[i]), true);
    // The lambda copies i, so a box keeps its own index after the loop has ended.
    connect(CheckBox[i], &QCheckBox::clicked, this, GuardedSlot(this, [this, i] { CheckBoxClick(i); }));
  }
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Rename..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  // Eleven controls: three rows, each as wide as its own.
  auto* rows = new QWidget(Panel1);
  rows->setObjectName(QStringLiteral("PanelRows"));
  auto* down = new QVBoxLayout(rows);
  down->setContentsMargins(0, 0, 0, 0);
  down->setSpacing(2);
  for (const QList<QWidget*>& controls :
       {QList<QWidget*>{Label1, CheckBox[0], CheckBox[1], CheckBox[2]}, QList<QWidget*>{CheckBox[3], CheckBox[4], Button1},
        QList<QWidget*>{Label2, CheckBox[5], CheckBox[6], CheckBox[7], CheckBox[8]}}) {
    auto* across = new QHBoxLayout;
    across->setSpacing(10);
    for (QWidget* w : controls) {
      // The control leaves the panel's layout before it joins a row, since a widget may be in one
      // layout at a time. Its parent changes later, when addLayout hands the row to the new
      // widget.
      Panel1->layout()->removeWidget(w);
      across->addWidget(w);
    }
    across->addStretch(1);
    down->addLayout(across);
  }
  AddControl(rows);
  // Room for three rows of 29 pixels and 8 more: 95 in all.
  Panel1->setFixedHeight(3 * 29 + 8);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartListBoxForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TChartSeries* s : std::initializer_list<TChartSeries*>{Series1, Series2, Series3, Series4})
    s->FillSampleValues(8);
}

void TChartListBoxForm::CheckBoxClick(int Index) {
  // Qt flips the box before it emits clicked, so this reads the new state.
  const bool on = CheckBox[Index]->isChecked();
  TChartListBox* l = ChartListBox1;
  switch (Index) {
    case 0: l->EnableChangeColor = on; break;
    case 1: l->EnableChangeType = on; break;
    case 2: l->EnableDragSeries = on; break;
    case 3: l->AllowDeleteSeries = on; break;
    case 4: l->AllowAddSeries = on; break;
    case 5: l->SetShowSeriesIcon(on); break;
    case 6: l->SetShowActiveCheck(on); break;
    case 7: l->SetShowSeriesColor(on); break;
    // The loop in the constructor passes 0 to 8, so index 8, the title box, is what lands here.
    default: l->SetShowSeriesTitle(on); break;
  }
}

void TChartListBoxForm::Button1Click() { ChartListBox1->RenameSeries(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_ListBox, Pages::TChartListBoxForm)

#include "Chart_ListBox.moc"
