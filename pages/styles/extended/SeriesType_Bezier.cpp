// The Bezier series: a curve through thirty points drawn with the platform's Bezier or
// the 3- or 4-point algorithm, with a chosen number of middle points.
#include <QCheckBox>
#include <QComboBox>

#include "Bezier.h"
#include "EditChar.h"
#include "Page3DControls.h"

namespace Pages {

// Draws a Bezier curve through sample points and lets the user choose its algorithm and its number
// of middle points. The constructor creates the series and the controls and sets two form
// callbacks: OnCreate adds the points through FormCreate, and OnShow picks the first entry of the
// style list through FormShow. From then on the controls write straight to the series or the
// chart, and the series editor opens from the button.
class TBezierSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBezierSeriesForm(TComponent* AOwner);

  TBezierSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QSpinBox* UpDown1;
  QLabel* Label2;
  QComboBox* ComboBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Edit1Change();
  void ComboBox1Change();
};

TBezierSeriesForm::TBezierSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Bezier series draws a smooth curve through its points, interpolated with the"),
      QStringLiteral("3-point or the 4-point Bezier algorithm, or with the platform's own Bezier curve."),
      QStringLiteral("Example:  Series1->SetBezierStyle(bsBezier4);  Series1->SetNumBezierPoints(32);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("Bezier curves"));
  Chart1->SetChart3DPercent(7);
  Series1 = AddSeries<TBezierSeries>(QStringLiteral("Series1"));
  Series1->LinePen()->SetColor(clRed);
  Series1->Pointer()->SetStyle(psCross);
  Series1->Pointer()->SetHorizSize(2);
  Series1->Pointer()->SetVertSize(2);
  // Created with true to match the SetView3D(true) above; the slot reports only later toggles.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"), true);
  const TUpDownEdit e = AddUpDownEdit(this, QStringLiteral("Edit1"), QStringLiteral("UpDown1"),
                                      QStringLiteral("&Middle points:"), 3, 200, 32);
  Label1 = e.Label;
  Edit1 = e.Edit;
  UpDown1 = e.UpDown;
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("&Style:"));
  // The order of the entries is tied to the Styles table in ComboBox1Change, which is read by
  // index; a new entry needs its place in both.
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Windows"), QStringLiteral("Bezier 3"), QStringLiteral("Bezier 4")});
  Label2->setBuddy(ComboBox1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Chart1->SetView3D(CheckBox1->isChecked()); }));
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  // QComboBox sends activated when the user picks an entry, not when code sets the index, so the
  // selection made in FormShow does not reach ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { ShowSeriesEditor(Self(), Series1); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TBezierSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(30);
}

void TBezierSeriesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TBezierSeriesForm::Edit1Change() {
  // The spin box's range of 3 to 200 already keeps the value above zero. The starting 32 is set
  // before the slot is connected, so it is not sent to the series from here.
  if (UpDown1->value() > 0) Series1->SetNumBezierPoints(UpDown1->value());
}

void TBezierSeriesForm::ComboBox1Change() {
  static const TBezierStyle Styles[] = {BezierEnums::bsWindows, BezierEnums::bsBezier3, BezierEnums::bsBezier4};
  const int i = ComboBox1->currentIndex();
  // An empty selection has index -1 and would read before the table. Entry 2, for example, passes
  // and gives bsBezier4; the upper bound has to grow with the table.
  if (i < 0 || i > 2) return;
  Series1->SetBezierStyle(Styles[i]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Bezier, Pages::TBezierSeriesForm)

#include "SeriesType_Bezier.moc"
