// The 3D vector series: arrows from a start XYZ point to an end XYZ point, coloured by
// the palette.
#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Draws sample 3D arrows coloured by the palette, with a button for editing their pen. The
// constructor prepares the walls, the view and an unlinked pen button; FormCreate then fills the
// series and ties the button to the series' pen.
class TVector3DSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TVector3DSeriesForm(TComponent* AOwner);

  TVector3DSeries* Series1;
  TButtonPen* ButtonPen1;

  void FormCreate(TObject* Sender);
};

TVector3DSeriesForm::TVector3DSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The 3D vector series draws an arrow for each point, from its start X, Y and Z values"),
      QStringLiteral("to its end X, Y and Z values."),
      QStringLiteral("Example:  Series1->AddVector(0, 0, 0, 10, 20, 5);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("3D vectors"));
  Chart1->Legend()->SetVisible(false);
  TChartWalls* w = Chart1->Walls();
  w->Bottom()->SetTransparent(true);
  w->Left()->SetTransparent(true);
  w->Right()->SetTransparent(true);
  // The right wall is also switched on here, while the other two only have their transparency set.
  w->Right()->SetVisible(true);
  Chart1->SetChart3DPercent(55);
  Chart1->RightAxis()->SetZPosition(0);
  // 358 is two degrees short of a full turn, so the chart is seen almost from the front.
  Chart1->View3DOptions()->SetRotation(358);
  Chart1->View3DOptions()->SetPerspective(92);
  Chart1->View3DOptions()->SetZoom(84);
  Series1 = AddSeries<TVector3DSeries>(QStringLiteral("Series1"));
  ButtonPen1 = AddPenButton(this, QStringLiteral("ButtonPen1"), QStringLiteral("&Pen..."));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TVector3DSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  Series1->SetUsePalette(true);
  // The pen belongs to Series1, so the series has to exist before this link is made.
  ButtonPen1->LinkPen(Series1->Pen());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Vector3D, Pages::TVector3DSeriesForm)

#include "Series_Vector3D.moc"
