// The dotted pen page: fast lines drawn with dotted pens wider than one pixel.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Shows four fast line series whose pens share one style and one width. The constructor builds the
// series and then the controls, and FormCreate fills the series with samples and sets the starting
// pens. From then on the check box switches the style and the spin box the width, each handler
// looping over the list from Lines() so that the four pens stay alike.
class TCanvasDotPen : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCanvasDotPen(TComponent* AOwner);

  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  TFastLineSeries* Series3;
  TFastLineSeries* Series4;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  // The up-down and the edit it writes its position into.
  QSpinBox* UpDown1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();

 private:
  // Builds a new list from the current pointers on each call, so it may be used only after the
  // constructor has assigned all four series.
  QList<TFastLineSeries*> Lines() const { return {Series1, Series2, Series3, Series4}; }
};

TCanvasDotPen::TCanvasDotPen(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Dotted and dashed lines can be wider than one pixel: the canvas draws such pens"),
      QStringLiteral("with any width, where older systems drew them one pixel wide. Change the width"),
      QStringLiteral("and switch the dots."),
      QStringLiteral("Example:  Series1->LinePen()->SetStyle(psDot);  Series1->LinePen()->SetWidth(3);"),
  });
  Chart1->SetView3D(false);
  Chart1->Title()->SetVisible(false);
  Chart1->Legend()->SetCheckBoxes(true);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TFastLineSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TFastLineSeries>(QStringLiteral("Series3"), clYellow);
  Series4 = AddSeries<TFastLineSeries>(QStringLiteral("Series4"), clBlue);
  // Placed after the last AddSeries because Lines() reads all four pointers.
  for (TFastLineSeries* s : Lines()) s->LinePen()->SetStyle(psDot);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Dots"), true);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Width:"));
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, 100);
  // Set before the signal is connected, so Edit1Change does not run for it; FormCreate gives the
  // pens the same width of 3.
  UpDown1->setValue(3);
  UpDown1->setMinimumWidth(60);
  // The edit is the spin box's own inner line edit, which the spin box owns; the form only keeps a
  // pointer and names it.
  Edit1 = UpDown1->findChild<QLineEdit*>();
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label1->setBuddy(UpDown1);
  AddControl(UpDown1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TCanvasDotPen::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  Series2->FillSampleValues(30);
  Series3->FillSampleValues(40);
  Series4->FillSampleValues(10);
  for (TFastLineSeries* s : Lines()) {
    // Width and style repeat the starting values of UpDown1 and CheckBox1, so a change to either
    // control's default belongs here too.
    s->LinePen()->SetWidth(3);
    s->LinePen()->SetStyle(psDot);
  }
}

void TCanvasDotPen::CheckBox1Click() {
  for (TFastLineSeries* s : Lines()) s->LinePen()->SetStyle(CheckBox1->isChecked() ? psDot : psSolid);
}

// Any position the up-down gives is applied, 0 included.
void TCanvasDotPen::Edit1Change() {
  for (TFastLineSeries* s : Lines()) s->LinePen()->SetWidth(UpDown1->value());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_DotPen, Pages::TCanvasDotPen)

#include "Canvas_DotPen.moc"
