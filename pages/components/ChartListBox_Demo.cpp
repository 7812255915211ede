// The chart list box page: six series of a 3D chart listed left of it, the tool bar
// over the chart, and four boxes at the top that show or hide the parts of each row.
#include <QBoxLayout>
#include <QGridLayout>
#include <QCheckBox>
#include <QPlainTextEdit>

#include "Chart.h"
#include "Forms.h"
#include "JovChartListBox.h"
#include "JovCommander.h"
#include "Series.h"

namespace Pages {

// Shows a chart and a list box of its series side by side, with a tool bar attached to the same
// chart. The constructor builds the widgets first, then the six series, and binds the list box to
// the chart once they have all joined it. Each check box passes its state straight to one setting
// of the list box. FormCreate adds the points and starts the tool bar in rotate mode.
class TListBoxForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TListBoxForm(TComponent* AOwner);

  QWidget* Panel1;
  QPlainTextEdit* Memo1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  TJovCommander* JovCommander1;
  TChartListBox* ChartListBox1;
  TChart* Chart1;
  TPointSeries* Series3;
  TLineSeries* Series6;
  TLineSeries* Series7;
  TLineSeries* Series1;
  TBarSeries* Series2;
  TFastLineSeries* Series4;

  void FormCreate(TObject* Sender);
};

TListBoxForm::TListBoxForm(TComponent* AOwner) : TForm(AOwner) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* top = new QHBoxLayout(Panel1);
  top->setContentsMargins(4, 4, 4, 4);
  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFixedHeight(64);
  QPalette memo = Memo1->palette();
  // Only the Base role is changed in a copy of the palette, so the other colours of the memo stay
  // as they were. ColorToQColor is needed because the constant is a TColor.
  memo.setColor(QPalette::Base, ColorToQColor(TColor(0xD2FFFF)));
  Memo1->setPalette(memo);
  Memo1->setPlainText(
      QStringLiteral("The chart list box lists a chart's series: show or hide a series with its check box, "
                     "double click its colour or its icon to change them, drag it to another place. The "
                     "boxes at the right hide the parts of the rows.\n"
                     "Example:  ChartListBox1->SetShowSeriesIcon(false);"));
  top->addWidget(Memo1, 1);
  auto* boxes = new QVBoxLayout;
  boxes->setSpacing(0);
  // The boxes stack in the order of the calls. Each starts ticked, and since setChecked does not
  // emit clicked, the list box must already show all the parts by itself for the two to agree.
  auto addBox = [&](const char* Name, const char* Caption) {
    auto* b = new QCheckBox(QString::fromLatin1(Caption), Panel1);
    b->setObjectName(QString::fromLatin1(Name));
    b->setChecked(true);
    boxes->addWidget(b);
    return b;
  };
  CheckBox1 = addBox("CheckBox1", "Show Active &CheckBox");
  CheckBox2 = addBox("CheckBox2", "&Show Series Color");
  CheckBox3 = addBox("CheckBox3", "Show Series &Icon");
  CheckBox4 = addBox("CheckBox4", "Show Series &Title");
  top->addLayout(boxes);
  layout->addWidget(Panel1);

  auto* lower = new QWidget(this);
  auto* grid = new QGridLayout(lower);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(lower);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(60);
  Chart1->View3DOptions()->SetElevation(346);
  Chart1->View3DOptions()->SetRotation(329);
  Chart1->View3DOptions()->SetPerspective(35);
  Chart1->View3DOptions()->SetZoom(72);
  JovCommander1 = new TJovCommander(lower);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  JovCommander1->SetPanel(Chart1);
  ChartListBox1 = new TChartListBox(lower);
  ChartListBox1->setObjectName(QStringLiteral("ChartListBox1"));
  QPalette list = ChartListBox1->palette();
  list.setColor(QPalette::Base, ColorToQColor(TColor(0x80FFFF)));
  ChartListBox1->setPalette(list);
  ChartListBox1->setFixedWidth(140);
  // Row 0 spans both columns, so the tool bar runs over the list box as well as the chart.
  grid->addWidget(JovCommander1, 0, 0, 1, 2);
  grid->addWidget(ChartListBox1, 1, 0);
  grid->addWidget(Chart1->Widget(), 1, 1);
  // Row 1 and column 1 take the spare space: the tool bar keeps its height, the list box its 140
  // pixels, and the chart grows with the form.
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);
  layout->addWidget(lower, 1);

  // The generic parameter returns the pointer with its own series type, so the result goes into
  // the typed members without a cast. Name and colour are set before the series joins the chart.
  auto add = [this](auto* Series, const char* Name, TColor Color) {
    Series->SetName(QString::fromLatin1(Name));
    Series->SetSeriesColor(Color);
    Series->SetParentChart(Chart1);
    return Series;
  };
  // The calls run in the order the series join the chart: 3, 6, 7, 1, 2, 4. The numbers in the
  // names do not follow that order.
  Series3 = add(new TPointSeries(Self()), "Series3", clYellow);
  Series3->Pointer()->SetStyle(psDownTriangle);
  Series6 = add(new TLineSeries(Self()), "Series6", clGray);
  Series7 = add(new TLineSeries(Self()), "Series7", clFuchsia);
  Series1 = add(new TLineSeries(Self()), "Series1", clRed);
  Series2 = add(new TBarSeries(Self()), "Series2", clGreen);
  Series2->SetBarStyle(bsPyramid);
  // Each bar gets its own colour, so the green passed above is not what tells the bars apart.
  Series2->SetColorEachPoint(true);
  Series2->Marks()->SetVisible(true);
  Series4 = add(new TFastLineSeries(Self()), "Series4", clBlue);
  // Bound last, when the chart already holds its six series.
  ChartListBox1->SetChart(Chart1);

  connect(CheckBox1, &QCheckBox::clicked, this,
          GuardedSlot(Self(), [this] { ChartListBox1->SetShowActiveCheck(CheckBox1->isChecked()); }));
  connect(CheckBox2, &QCheckBox::clicked, this,
          GuardedSlot(Self(), [this] { ChartListBox1->SetShowSeriesColor(CheckBox2->isChecked()); }));
  connect(CheckBox3, &QCheckBox::clicked, this,
          GuardedSlot(Self(), [this] { ChartListBox1->SetShowSeriesIcon(CheckBox3->isChecked()); }));
  connect(CheckBox4, &QCheckBox::clicked, this,
          GuardedSlot(Self(), [this] { ChartListBox1->SetShowSeriesTitle(CheckBox4->isChecked()); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  // Chart1 is made in the constructor, before this handler is set, so it needs no null test.
  OnDestroy = [this](TObject*) { Chart1->FreeAllSeries(); };
}

void TListBoxForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  Series3->FillSampleValues(10);
  // The list type is spelled out because the pointers are of different classes, TFastLineSeries
  // and TLineSeries, from which no common element type could be deduced.
  for (TChartSeries* s : std::initializer_list<TChartSeries*>{Series4, Series6, Series7}) s->FillSampleValues(20);
  Series2->FillSampleValues(6);
  // The tool bar may have no rotate button, in which case the page starts without rotate mode.
  if (JovCommander1->ButtonRotate()) {
    // The button is put down first and its click handler called afterwards, so the handler finds
    // the button in the state a user's press would leave.
    JovCommander1->ButtonRotate()->SetDown(true);
    JovCommander1->ButtonRotateClick();
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ChartListBox_Demo, Pages::TListBoxForm)

#include "ChartListBox_Demo.moc"
