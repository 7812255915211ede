// A colour grid filled in one call from a 5 x 7 array of random values.
#include <vector>

#include "JovSurfa.h"
#include "Page3DControls.h"
#include "System.h"

namespace Pages {

// Fills a colour grid from a nested vector in a single call; the constructor sets the looks and
// hides the unused control panel, and FormCreate builds and hands over the data once OnCreate
// fires.
class TAddArray3D : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAddArray3D(TComponent* AOwner);

  TColorGridSeries* Series1;

  void FormCreate(TObject* Sender);
};

TAddArray3D::TAddArray3D(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The AddArray procedure fills any 3D grid series from a two-dimensional array: the row"),
      QStringLiteral("index becomes X, the column index Z and the element the value Y."),
      QStringLiteral("Example:  std::vector<std::vector<double>> grid(5, std::vector<double>(7));"),
      QStringLiteral("Example:  Series1->AddArray3D(grid);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Panel1->hide();
  Series1 = AddSeries<TColorGridSeries>(QStringLiteral("Series1"));
  Series1->SetCenteredPoints(true);
  Series1->Pen()->SetStyle(psDot);
  Series1->Pen()->SetSmallDots(true);
  Series1->SetPaletteSteps(60);
  Series1->SetPaletteStyle(psStrong);
  // The two switches go together: colours come from the palette of 60 steps and not from the
  // colour range.
  Series1->SetUsePalette(true);
  Series1->SetUseColorRange(false);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAddArray3D::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  std::vector<std::vector<double>> grid(5, std::vector<double>(7));
  // Both loops need references: with copies the random numbers would be lost and the grid would
  // stay at its initial zeros. All 5 x 7 = 35 elements are written, and the rows keep one common
  // length.
  for (auto& row : grid)
    for (double& v : row) v = Random();
  Series1->AddArray3D(grid);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series3D_AddArray, Pages::TAddArray3D)

#include "Series3D_AddArray.moc"
