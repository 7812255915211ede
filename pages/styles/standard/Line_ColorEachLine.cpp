// The colour-each-line page: in 2D the points of a line can have colours of their own
// while its segments keep the series colour.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Draws one 2D line whose points and segments can be coloured independently of each other. Two
// series settings decide the result, each driven by its own check box, and the box for the
// segments can be used only while the points have colours. The constructor builds the controls,
// and FormCreate then fills the series and sets both properties to match the boxes' first states.
class TLineColorEachLine : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLineColorEachLine(TComponent* AOwner);

  TLineSeries* Series1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
};

TLineColorEachLine::TLineColorEachLine(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("In 2D, a line series with a colour for each point can draw its segments in one colour"),
      QStringLiteral("while the points keep their own colours. The property is set at run time."),
      QStringLiteral("Example:  Series1->SetColorEachLine(false);"),
  });
  Chart1->SetView3D(false);
  Chart1->Title()->SetVisible(false);
  Chart1->Legend()->Symbol()->SetWidthUnits(lcsPixels);
  Chart1->Legend()->Symbol()->SetWidth(35);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Color each line"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Color each p&oint"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLineColorEachLine::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  Chart1->SetView3D(false);
  // These two calls mirror the boxes as they were created, points checked and lines cleared,
  // because the toggled handlers do not run for a first state.
  Series1->SetColorEachPoint(true);
  Series1->SetColorEachLine(false);
}

void TLineColorEachLine::CheckBox1Click() { Series1->SetColorEachLine(CheckBox1->isChecked()); }

// Lines take point colours only while the points have them.
void TLineColorEachLine::CheckBox2Click() {
  // Disabling the box leaves its check and the series' ColorEachLine setting as they were, so
  // checking the points box again brings back the earlier choice.
  CheckBox1->setEnabled(CheckBox2->isChecked());
  Series1->SetColorEachPoint(CheckBox2->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Line_ColorEachLine, Pages::TLineColorEachLine)

#include "Line_ColorEachLine.moc"
