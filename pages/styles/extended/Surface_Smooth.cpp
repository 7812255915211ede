// The smooth palette: each cell of the surface takes the palette colour of the mean of
// its four corners instead of the colour of one corner.
#include <QCheckBox>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Shows a sample surface whose palette smoothing can be switched on and off. The series and the
// check box both start with smoothing on, FormCreate adds the points, and the check box then
// passes its state to the series.
class TSurfaceSmooth : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceSmooth(TComponent* AOwner);

  TSurfaceSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TSurfaceSmooth::TSurfaceSmooth(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With a smooth palette each cell of the surface is painted in the colour of the average"),
      QStringLiteral("of its four corners' values, so colours change gently from cell to cell."),
      QStringLiteral("Example:  Series1->SetSmoothPalette(true);"),
  });
  Chart1->SetView3D(true);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Series1->SetSmoothPalette(true);
  Series1->SetStartColor(TColor(4210816));
  // Starts ticked to match SetSmoothPalette(true) above. The signal is connected afterwards, so
  // the two starting states must be changed together.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Smooth Palette"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSurfaceSmooth::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
}

// Only the colouring flag changes and the sample points stay, so both settings can be compared on
// the same surface.
void TSurfaceSmooth::CheckBox1Click() { Series1->SetSmoothPalette(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Surface_Smooth, Pages::TSurfaceSmooth)

#include "Surface_Smooth.moc"
