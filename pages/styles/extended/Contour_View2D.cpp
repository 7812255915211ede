// A contour drawn flat: in 2D the Z values run along the vertical axis.
#include <QCheckBox>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Shows the same contour flat or in 3D, as the check box says. The constructor starts it flat and
// leaves the box unchecked to match, FormCreate adds the sample values through OnCreate, and a
// toggle passes the box's state straight to SetView3D.
class TContourView2D : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TContourView2D(TComponent* AOwner);

  TContourSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
};

TContourView2D::TContourView2D(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Contour series can be drawn in 2D: the X values run along the horizontal axis and the"),
      QStringLiteral("Z values along the vertical one, so the levels are seen as a map from above."),
      QStringLiteral("Example:  Chart1->SetView3D(false);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* v = Chart1->View3DOptions();
  // The angles, perspective and zoom are set up ahead for the 3D view, so that checking the box
  // does not have to set them.
  v->SetElevation(310);
  v->SetRotation(354);
  v->SetPerspective(55);
  v->SetZoom(70);
  Series1 = AddSeries<TContourSeries>(QStringLiteral("Series1"));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&View 3D"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Chart1->SetView3D(CheckBox1->isChecked()); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TContourView2D::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Contour_View2D, Pages::TContourView2D)

#include "Contour_View2D.moc"
