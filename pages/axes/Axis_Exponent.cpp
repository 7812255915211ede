// The exponent page: left axis labels as "1 x10" with a raised exponent, and the format
// typed in.
#include <QCheckBox>
#include <QLineEdit>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Shows powers of ten on a left axis whose labels carry a raised exponent. The constructor sets
// the starting format and turns the exponent on, and FormCreate adds the points. From then on the
// check box switches the superscript and the edit supplies the format, each independently of the
// other.
class TAxisLabelExp : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisLabelExp(TComponent* AOwner);

  TLineSeries* Series1;
  QCheckBox* CheckBox1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
};

TAxisLabelExp::TAxisLabelExp(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Axis labels can show the exponent of their values as a superscript: the part"),
      QStringLiteral("after the E of the format is drawn raised, in a smaller font."),
      QStringLiteral("Example:  Chart1->LeftAxis()->SetLabelsExponent(true);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->SetVisible(false);
  TChartAxis* left = Chart1->LeftAxis();
  left->SetAxisValuesFormat(QStringLiteral("#,# x10E+0"));
  left->SetLabelsExponent(true);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetVisible(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Exponent super-script font"), true);
  // The text is given in the constructor of the edit, before textChanged is connected, so it does
  // not reach the axis. The axis keeps the format set above until the user types.
  Edit1 = new QLineEdit(QStringLiteral("#.0 \"x10\" E+0"), Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(120);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Format:"), Edit1);
  AddControl(Edit1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Edit1, &QLineEdit::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisLabelExp::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  // Adds seven points: 1, 10, 100 and so on up to 1000000. Powers of ten of this size are exact in
  // a double, so the <= test does include the last one.
  for (double v = 1; v <= 1000000; v *= 10) Series1->Add(v);
}

void TAxisLabelExp::CheckBox1Click() { Chart1->LeftAxis()->SetLabelsExponent(CheckBox1->isChecked()); }

// Runs on each change of the text, so the axis is also given half-typed formats on the way to the
// finished one.
void TAxisLabelExp::Edit1Change() { Chart1->LeftAxis()->SetAxisValuesFormat(Edit1->text()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_Exponent, Pages::TAxisLabelExp)

#include "Axis_Exponent.moc"
