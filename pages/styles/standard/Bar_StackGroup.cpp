// The stack groups page: five stacked bar series in two stacks, the first stack
// holding as many series as the edit says.
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Splits five stacked bar series into two stacks and lets the reader choose how many go into the
// first. The constructor sets up a starting split of three and two by hand; after that, each
// change of the spin box hands out the groups of all bar series again from its value. The split
// depends on the order of the series in the chart, not on their names.
class TBarStackGroup : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarStackGroup(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series2;
  TBarSeries* Series3;
  TBarSeries* Series4;
  TBarSeries* Series5;
  QLabel* Label1;
  // The up-down and the edit it writes its position into.
  QSpinBox* UpDown1;
  QLineEdit* Edit1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void Edit1Change();
};

TBarStackGroup::TBarStackGroup(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("StackGroup defines the group of a stacked bar series: series of the same group"),
      QStringLiteral("stack on one another, each group in a stack of its own. There is no limit to the"),
      QStringLiteral("number of groups."),
      QStringLiteral("Example:  Series4->SetStackGroup(1);"),
  });
  Chart1->SetView3D(false);
  TChartLegend* legend = Chart1->Legend();
  legend->SetCheckBoxes(true);
  legend->SetFontSeriesColor(true);
  legend->Font()->SetStyle(fsBold);
  legend->Gradient()->SetStartColor(clWhite);
  legend->Gradient()->SetEndColor(clSilver);
  legend->Gradient()->SetVisible(true);

  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TBarSeries>(QStringLiteral("Series3"), clYellow);
  Series4 = AddSeries<TBarSeries>(QStringLiteral("Series4"), clBlue);
  Series5 = AddSeries<TBarSeries>(QStringLiteral("Series5"), clGray);
  Series1->SetMultiBar(mbStacked);
  // Series 4 and 5 in the second group leave three in the first, which is the spin box's starting
  // value.
  Series4->SetStackGroup(1);
  Series5->SetStackGroup(1);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&First stack has: "));
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // The upper limit is the number of series: at 5 all of them share the first stack and the second
  // is empty. The lower limit keeps at least one series in the first.
  UpDown1->setRange(1, 5);
  UpDown1->setValue(3);
  // The edit is the spin box's own child, so it is looked up, not created, and lives as long as
  // the spin box.
  Edit1 = UpDown1->findChild<QLineEdit*>();
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // The label is made before the spin box, so its buddy, which the Alt shortcut moves to, can be
  // set only now.
  Label1->setBuddy(UpDown1);
  AddControl(UpDown1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("Series"));
  // The spin box tells the edit's changes itself: it writes the edit with signals blocked.
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBarStackGroup::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TBarSeries* series : {Series1, Series2, Series3, Series4, Series5}) series->FillSampleValues(6);
}

void TBarStackGroup::Edit1Change() {
  const int first = UpDown1->value();
  // A value of 2 puts the series at index 0 and 1 in group 0 and those at 2, 3 and 4 in group 1.
  // Series that are not bars are skipped but still count in the index.
  for (int i = 0; i < Chart1->SeriesCount(); ++i)
    if (auto* bar = qobject_cast<TCustomBarSeries*>(Chart1->Series(i))) bar->SetStackGroup(i < first ? 0 : 1);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Bar_StackGroup, Pages::TBarStackGroup)

#include "Bar_StackGroup.moc"
