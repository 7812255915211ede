// The horizontal line page: a line along the vertical axis, its points ordered by Y.
#include <QCheckBox>
#include <QVBoxLayout>

#include "Base.h"
#include "JovCommander.h"
#include "Series.h"

namespace Pages {

// Draws eight sample points as a line that runs up the vertical axis, with a check box for stairs
// and a chart tool bar on top. The constructor sets the point order and builds the controls; the
// points themselves arrive in the OnCreate handler, after that order is in place.
class THorizLineForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THorizLineForm(TComponent* AOwner);

  TJovCommander* JovCommander1;
  THorizLineSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

THorizLineForm::THorizLineForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Horizontal line series draw their line along the vertical axis: the points are"),
      QStringLiteral("ordered by their Y values instead of by X."),
      QStringLiteral("Example:  Series1->YValues()->SetOrder(loAscending);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);

  // The tool bar across the top of the page, above the explanation.
  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  // The cast relies on the page's own layout being a QVBoxLayout. Position 0 puts the bar before
  // everything already laid out.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, JovCommander1);
  JovCommander1->SetPanel(Chart1);

  Series1 = AddSeries<THorizLineSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->Brush()->SetColor(TColor(33023));  // orange
  // Sorting by X is turned off as Y takes over: points (5, 2) and (9, 1) are joined from Y 1 to Y
  // 2, though X falls from 9 to 5.
  Series1->XValues()->SetOrder(loNone);
  Series1->YValues()->SetOrder(loAscending);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Stairs"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void THorizLineForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

// The box starts unticked, so stairs are first set when the user ticks it.
void THorizLineForm::CheckBox1Click() { Series1->SetStairs(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(HorizLine_Series, Pages::THorizLineForm)

#include "HorizLine_Series.moc"
