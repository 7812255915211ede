// The clickable line page: whether the mouse finds a line series by its lines or only
// by its points, shown by the point under the mouse.
#include <QCheckBox>
#include <QLabel>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Shows which point of a line series the mouse finds, and how that changes when the lines between
// the points count too. The constructor builds the series and its controls and connects the
// events; FormCreate adds the sample points later, through OnCreate. The form keeps no hit state
// of its own: the check box only changes the series' setting, and the next mouse move asks the
// series again.
class TLineClickableForm : public TBaseForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets the form be built through its meta-object, as QMetaObject::newInstance needs.
  Q_INVOKABLE explicit TLineClickableForm(TComponent* AOwner);

  TLineSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
};

TLineClickableForm::TLineClickableForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("ClickableLine decides whether the mouse reacts to the lines of a line series or"),
      QStringLiteral("only to its points. Move the mouse over the lines and over the points to compare."),
      QStringLiteral("Example:  Series1->SetClickableLine(false);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetVisible(true);
  Series1->SetCursor(crHandPoint);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Clickable line"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Point: ?"));
  Label1->setMinimumWidth(80);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLineClickableForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
  // Agrees with the check box, which starts cleared: toggled fires only on a change, so nothing
  // else would bring the two into step.
  Series1->SetClickableLine(false);
}

void TLineClickableForm::CheckBox1Click() { Series1->SetClickableLine(CheckBox1->isChecked()); }

// Clicked gives the index of the point found, or -1 for none; a miss empties the label, so an old
// index never stays on show.
void TLineClickableForm::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  const int index = Series1->Clicked(X, Y);
  Label1->setText(index == -1 ? QString() : QStringLiteral("Point: %1").arg(index));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Line_Clickable, Pages::TLineClickableForm)

#include "Line_Clickable.moc"
