// A surface of floating-point X and Z values at irregular steps: the grid follows the
// distinct values present instead of whole steps.
#include <QCheckBox>
#include <cmath>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Draws a surface over unevenly spaced X and Z values and lets the user switch the irregular grid
// off for comparison, or look at it flat. FormCreate loads a full 10 x 10 grid from two tables of
// coordinates. The check boxes change only the grid mode and the view angles, so the points stay
// as loaded.
class TSurfaceFloat : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceFloat(TComponent* AOwner);

  TSurfaceSeries* Series1;
  TRotateTool* ChartTool1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
};

TSurfaceFloat::TSurfaceFloat(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Surface X and Z values are doubles. When they do not lie at whole, even steps, the"),
      QStringLiteral("IrregularGrid property makes the surface use the distinct values present as its grid."),
      QStringLiteral("Example:  Series1->SetIrregularGrid(true);  Series1->AddXYZ(0.1, 4.5, 0.75);"),
  });
  Chart1->SetView3D(true);
  Chart1->Legend()->Symbol()->SetContinuous(true);
  Chart1->Legend()->Symbol()->SetWidth(30);
  Chart1->SetChart3DPercent(85);
  Chart1->View3DOptions()->SetPerspective(55);
  Chart1->View3DOptions()->SetZoom(60);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Series1->SetIrregularGrid(true);
  Series1->SetUsePalette(true);
  Series1->SetUseColorRange(false);
  ChartTool1 = AddRotateTool(this);
  ChartTool1->Pen()->SetColor(clWhite);
  // In XOR mode, drawing the same outline a second time restores what was under it.
  ChartTool1->Pen()->SetMode(pmXor);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Irregular surface"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&2D"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSurfaceFloat::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  static const double XS[10] = {0.1, 0.2, 0.3, 0.5, 0.8, 1.1, 1.5, 2.0, 2.2, 3.0};
  // The steps vary widely, from 0.05 around 0.75 to 3.4 at the end. The values rise without
  // repeats, so each table gives ten distinct grid lines.
  static const double ZS[10] = {0.5, 0.6, 0.7, 0.75, 0.8, 1.1, 1.5, 2.0, 2.2, 5.6};
  Series1->SetIrregularGrid(true);
  // The heights lie between -1 and 1, so this range leaves a quarter of the axis free above and
  // below them.
  Series1->GetVertAxis()->SetRange(-2, 2);
  Series1->Clear();
  Series1->SetNumXValues(10);
  Series1->SetNumZValues(10);
  // Each X is paired with each Z, giving 100 points. The height depends on the indexes and not on
  // the coordinates, so the wave stretches where the steps are wide: i = 5 and j = 5 give sin(90°)
  // * cos(180°) = -1 at X 1.1, Z 1.1.
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j)
      Series1->AddXYZ(XS[i], std::sin(j * M_PI / 10) * std::cos(i * M_PI / 5), ZS[j]);
}

void TSurfaceFloat::CheckBox1Click() { Series1->SetIrregularGrid(CheckBox1->isChecked()); }

void TSurfaceFloat::CheckBox2Click() {
  const bool flat = CheckBox2->isChecked();
  // Both angles are fixed values, so toggling the box replaces any view the user has reached with
  // the rotate tool, and unticking returns to 345 and 345.
  Chart1->View3DOptions()->SetElevation(flat ? 270 : 345);
  Chart1->View3DOptions()->SetRotation(flat ? 360 : 345);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Surface_Irregular, Pages::TSurfaceFloat)

#include "Surface_Irregular.moc"
