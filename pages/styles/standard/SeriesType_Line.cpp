// The line series page: two lines with a null point each, and boxes that switch
// stairs, marks, pointers, stacking and 3D.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "Series.h"

namespace Pages {

// Two line series share one chart, and a row of boxes and a button change how they look. The
// constructor builds series and controls and stores FormCreate in OnCreate; the points are put in
// when that runs. From then on each box has a handler that reads the box back and applies its
// state to both series, to Series1 for stacking, or to the chart for 3D. The handlers leave the
// points alone.
class TLineSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLineSeriesForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void Button1Click();
};

TLineSeriesForm::TLineSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Line series draw their points joined by lines, in 2D or 3D. They can be drawn as"),
      QStringLiteral("stairs, skip null points, show pointers, a border, a pattern and a 3D height, be"),
      QStringLiteral("stacked or overlapped, react to clicks, use dark 3D sides and show marks."),
      QStringLiteral("Example:  Series1->SetStairs(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Lines with some null points"));
  Chart1->SetView3D(true);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  // Hidden to agree with CheckBox3, which starts clear: the handlers run on a toggle, so the first
  // look has to be set by hand.
  Series1->Pointer()->SetVisible(false);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->Pointer()->SetVisible(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Stairs"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Marks"));
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Pointers"));
  // The shortcut letter is T because S already belongs to Stairs.
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("S&tacked"));
  CheckBox5 = AddCheckBox(QStringLiteral("CheckBox5"), QStringLiteral("&3D"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // Connected once the boxes have their first states, so building the page calls none of the
  // handlers. The lambdas drop the bool that toggled carries, as each handler asks its box
  // instead.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox4Click(); }));
  connect(CheckBox5, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox5Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLineSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TLineSeries* series : {Series1, Series2}) {
    // Emptying the series first means a second run still leaves 20 points in each, not 40.
    series->Clear();
    for (int t = 0; t < 20; ++t) series->Add(Random(100));
  }
  // Null points leave gaps in the lines.
  Series1->SetNull(3);
  // Indices start at 0, so 3 and 10 are the fourth and eleventh of the 20 points. The points must
  // exist by now, which is why this follows the filling loop.
  Series2->SetNull(10);
}

void TLineSeriesForm::CheckBox1Click() {
  Series1->SetStairs(CheckBox1->isChecked());
  // Series2 takes the value read back from Series1, so the two lines cannot end up with different
  // stairs settings.
  Series2->SetStairs(Series1->Stairs());
}

void TLineSeriesForm::CheckBox2Click() {
  Series1->Marks()->SetVisible(CheckBox2->isChecked());
  Series2->Marks()->SetVisible(CheckBox2->isChecked());
}

void TLineSeriesForm::CheckBox3Click() {
  Series1->Pointer()->SetVisible(CheckBox3->isChecked());
  Series2->Pointer()->SetVisible(CheckBox3->isChecked());
}

// Stacking one line series stacks every line series of the chart.
void TLineSeriesForm::CheckBox4Click() { Series1->SetStacked(CheckBox4->isChecked() ? cssStack : cssNone); }

void TLineSeriesForm::CheckBox5Click() { Chart1->SetView3D(CheckBox5->isChecked()); }

void TLineSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Line, Pages::TLineSeriesForm)

#include "SeriesType_Line.moc"
