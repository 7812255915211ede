// The pyramid series: the points stacked into one pyramid, with null points, inversion
// and the pyramid's width.
#include <QCheckBox>

#include "EditChar.h"
#include "Page3DControls.h"
#include "Pyramid.h"

namespace Pages {

// Lets the user try the main settings of a pyramid series: null points, a colour for each point,
// an inverted axis and the size in percent. The constructor creates the controls and connects
// them, some to short lambdas and some to methods; FormCreate supplies ten sample points through
// OnCreate. The settings live in the series and in the chart's left axis, and the controls just
// pass their state on.
class TPyramidForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPyramidForm(TComponent* AOwner);

  TPyramidSeries* Series1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QLabel* Label1;
  QLineEdit* Edit1;
  QSpinBox* UpDown1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
};

TPyramidForm::TPyramidForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The pyramid series stacks its points into one pyramid, each a slice as high as its"),
      QStringLiteral("value. Null points leave their slice out; an inverted axis turns the pyramid over."),
      QStringLiteral("Example:  Series1->SetNull(2);  Series1->SetSizePercent(50);"),
  });
  Chart1->SetView3D(true);
  Series1 = AddSeries<TPyramidSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(false);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("With null points..."));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Color Each"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Inverted"));
  const TUpDownEdit e = AddUpDownEdit(this, QStringLiteral("Edit1"), QStringLiteral("UpDown1"),
                                      QStringLiteral("&Size %: "), 0, 100, 50, 5);
  // The helper hands its three controls back in a local struct; the pointers are kept in the form
  // because the slots use them after the constructor has ended.
  Label1 = e.Label;
  Edit1 = e.Edit;
  UpDown1 = e.UpDown;
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  Panel1->layout()->setSpacing(6);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Series1->SetColorEachPoint(CheckBox2->isChecked()); }));
  // Inversion belongs to the chart's left axis and not to the series, so another series on that
  // axis would be turned over as well.
  connect(CheckBox3, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Chart1->LeftAxis()->SetInverted(CheckBox3->isChecked()); }));
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { ShowSeriesEditor(Self(), Series1); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPyramidForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
}

void TPyramidForm::CheckBox1Click() {
  // Indexes count from 0, so these are the third and sixth points. The test against Count skips an
  // index that is not there: with four points, only index 2 would be marked.
  for (int i : {2, 5})
    if (i < Series1->Count()) Series1->SetNull(i, CheckBox1->isChecked());
  // One redraw after the loop covers both points.
  Series1->InvalidateChart();
}

void TPyramidForm::Edit1Change() {
  // Changes that arrive before the form is on screen are dropped, so the series keeps its own size
  // until the user changes the number.
  if (!isVisible()) return;
  Series1->SetSizePercent(UpDown1->value());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Pyramid_Series, Pages::TPyramidForm)

#include "Pyramid_Series.moc"
