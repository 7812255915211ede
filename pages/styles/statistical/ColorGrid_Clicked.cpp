// The colour grid answers the cell under the mouse: the label shows its X, Z and value
// while the mouse moves over the grid, zoomed or scrolled as well.
#include <QLabel>

#include "Base.h"
#include "JovSurfa.h"

namespace Pages {

// The constructor sets up a colour grid of 100 by 100 cells and hooks the chart's mouse move;
// FormCreate fills the grid with sample values. Each move hands the mouse position to the series'
// Clicked, and the cell index that comes back is used to read the X, Z and value lists for the
// label.
class TColorGridClicked : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorGridClicked(TComponent* AOwner);

  TColorGridSeries* Series1;
  QLabel* Label1;
  QLabel* LabelCell;

  void FormCreate(TObject* Sender);
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
};

TColorGridClicked::TColorGridClicked(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The colour grid series now answers which cell is under the mouse. Move the mouse over"),
      QStringLiteral("the grid to see the cell and its value; zoom and scroll the chart with the mouse, and"),
      QStringLiteral("the cell under it is still found."),
      QStringLiteral("Example:  int cell = Series1->Clicked(X, Y);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("ColorGrid series\nExample of mouse hit detection."));
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };

  Series1 = AddSeries<TColorGridSeries>(QStringLiteral("Series1"));
  Series1->SetNumXValues(100);
  Series1->SetNumZValues(100);
  Series1->Pen()->SetVisible(false);
  Series1->SetPaletteSteps(100);
  Series1->SetPaletteStyle(psStrong);
  // With the palette on and the colour range off, a cell takes its colour from the palette, asked
  // for above in 100 steps.
  Series1->SetUsePalette(true);
  Series1->SetUseColorRange(false);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Selected cell is:"));
  // This text stands only until the first mouse move over the chart replaces or clears it.
  LabelCell = AddLabel(QStringLiteral("LabelCell"), QStringLiteral("0,0"));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TColorGridClicked::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
}

void TColorGridClicked::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  const int cell = Series1->Clicked(X, Y);
  // -1 means that no cell is under the mouse; it must not reach the value lists below as an index.
  if (cell == -1) {
    LabelCell->clear();
    return;
  }
  // One index serves all three lists. X and Z are rounded to whole numbers, the value is not: a
  // cell at X 12 and Z 7 with value 3 reads "x:12 z:7 Value is: 3".
  LabelCell->setText(QStringLiteral("x:") + IntToStr(Round(Series1->XValues()->GetValue(cell))) + QStringLiteral(" ") +
                     QStringLiteral("z:") + IntToStr(Round(Series1->ZValues()->GetValue(cell))) +
                     QStringLiteral(" Value is: ") + FloatToStr(Series1->YValues()->GetValue(cell)));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorGrid_Clicked, Pages::TColorGridClicked)

#include "ColorGrid_Clicked.moc"
