// The pie series page: a pie in 2D or 3D, with its biggest slice moved out, marks, a
// shadow, or only half of it.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

// One pie is built with its marks and shadow already on, and the boxes start in matching states.
// FormCreate, run through OnCreate, supplies the sample values; the handlers after that change the
// view or the series and never the values. The boxes are independent except for one link: choosing
// a partial pie also clears the shadow box and removes the shadow.
class TPieSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieSeriesForm(TComponent* AOwner);

  TPieSeries* Series1;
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

TPieSeriesForm::TPieSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Pie series draw one slice per point, in 2D or 3D. Slices can be moved out, show"),
      QStringLiteral("marks and patterns; the pie can be an ellipse, have a border and a shadow, group its"),
      QStringLiteral("small values into one slice, be drawn partially, and several pies can share a chart."),
      QStringLiteral("Example:  Series1->SetExplodeBiggest(30);"),
  });
  SetPieView(Chart1);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  // The same 40 that CheckBox4Click sets when the box is on: change both together, or the first
  // shadow will differ from the one that comes back after switching it off and on.
  Series1->Shadow()->SetBothSizes(40);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Exploded"));
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Marks"), true);
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("&Shadow"), true);
  CheckBox5 = AddCheckBox(QStringLiteral("CheckBox5"), QStringLiteral("&Partial"));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // The boxes already have their first states here, so no handler runs during construction and the
  // series settings above must match them.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox4Click(); }));
  connect(CheckBox5, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox5Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPieSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

void TPieSeriesForm::CheckBox1Click() { Chart1->SetView3D(CheckBox1->isChecked()); }

// The argument is how far the biggest slice moves out; 0 puts it back in the pie.
void TPieSeriesForm::CheckBox2Click() { Series1->SetExplodeBiggest(CheckBox2->isChecked() ? 30 : 0); }

void TPieSeriesForm::CheckBox3Click() { Series1->Marks()->SetVisible(CheckBox3->isChecked()); }

void TPieSeriesForm::CheckBox4Click() { Series1->Shadow()->SetBothSizes(CheckBox4->isChecked() ? 40 : 0); }

// A half pie would cast its shadow over its missing half: partial pies go without.
void TPieSeriesForm::CheckBox5Click() {
  // The angle is the part of the circle the slices share: at 180 a slice worth a quarter of the
  // total spans 45 degrees, at 360 it spans 90.
  if (CheckBox5->isChecked()) {
    Series1->SetAngleSize(180);
    // If the shadow box was on, this emits toggled and its handler runs. If it was already clear,
    // Qt emits nothing.
    CheckBox4->setChecked(false);
    // Called directly so that the shadow size becomes 0 even when the box did not change; after a
    // real change it just sets 0 again.
    CheckBox4Click();
  } else {
    // The full circle returns without its shadow: CheckBox4 stays clear until it is checked again.
    Series1->SetAngleSize(360);
  }
}

void TPieSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Pie, Pages::TPieSeriesForm)

#include "SeriesType_Pie.moc"
