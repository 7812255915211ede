// The right wall page: a fourth wall closing the chart on the right, seen here in a
// gentle perspective.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Builds a bar chart with thick walls and a visible right wall, and lets a check box hide and show
// that wall. The constructor fixes the walls and the view, FormCreate supplies the sample bars,
// and CheckBox1Click changes nothing but the wall's visibility.
class TRightWallForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRightWallForm(TComponent* AOwner);

  TBarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TRightWallForm::TRightWallForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts have a right wall too, hidden by default. It closes the chart on the right side;"),
      QStringLiteral("it is not meant for views of strong 3D perspective, where it may hide the series."),
      QStringLiteral("Example:  Chart1->RightWall()->SetVisible(true);  Chart1->RightWall()->SetSize(4);"),
  });
  Chart1->BackWall()->SetTransparent(false);
  Chart1->BackWall()->SetColor(TColor(16765695));
  Chart1->BackWall()->SetSize(10);
  Chart1->Walls()->Bottom()->SetSize(10);
  Chart1->Walls()->Left()->SetSize(10);
  // This must agree with the check box's starting state below, which is a literal true and is not
  // read from the wall.
  Chart1->RightWall()->SetVisible(true);
  Chart1->RightWall()->SetSize(4);
  Chart1->SetChart3DPercent(100);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(360);
  view->SetRotation(360);
  view->SetPerspective(35);
  // The perspective set above needs a view that is not orthogonal, as an orthogonal one draws no
  // vanishing depth.
  view->SetOrthogonal(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show Right wall"), true);
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TRightWallForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

// The size of 4 set in the constructor is left alone, so the wall comes back with the same
// thickness.
void TRightWallForm::CheckBox1Click() { Chart1->RightWall()->SetVisible(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Right_Wall, Pages::TRightWallForm)

#include "Right_Wall.moc"
