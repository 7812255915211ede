// Contour colours from one colour, a range of two or three colours, or a palette.
#include <QComboBox>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Recolours one contour series according to the entry picked in a combo box. FormCreate supplies
// the values, FormShow selects the three-colour gradient and applies it, and from then on the
// user's choices reach ComboBox1Change, which turns the entry's index into the series' colour
// settings.
class TContourPaletteForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TContourPaletteForm(TComponent* AOwner);

  TContourSeries* Series1;
  QLabel* Label1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
};

TContourPaletteForm::TContourPaletteForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Contour levels share the colouring of all 3D series: a single colour, a colour range"),
      QStringLiteral("from a start colour through an optional middle colour to an end colour, or a palette."),
      QStringLiteral("Example:  Series1->SetUseColorRange(true);  Series1->SetMidColor(clYellow);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->SetColor(clSilver);
  Chart1->Legend()->SetTransparent(true);
  Chart1->Legend()->Symbol()->SetContinuous(true);
  Chart1->DepthAxis()->SetVisible(true);
  Series1 = AddSeries<TContourSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(false);
  // These three colours last until FormShow, whose choice replaces them with blue, yellow and red.
  Series1->SetStartColor(clAqua);
  Series1->SetMidColor(clLime);
  Series1->SetEndColor(clYellow);
  Series1->SetPaletteSteps(34);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Colors:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Single color"), QStringLiteral("Gradient 2 colors"),
                           QStringLiteral("Gradient 3 colors"), QStringLiteral("Palette pale"),
                           QStringLiteral("Palette strong")});
  Label1->setBuddy(ComboBox1);
  // Qt emits activated when the user picks an entry, not when code sets the index; FormShow
  // therefore has to call the handler itself.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TContourPaletteForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(25);
}

void TContourPaletteForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(2);
  ComboBox1Change();
}

void TContourPaletteForm::ComboBox1Change() {
  // The index is the position in the list given to AddComboBox, so the entries and the cases must
  // be kept in the same order. Each case sets both UseColorRange and UsePalette, which makes the
  // result independent of the entry chosen before; an index of -1, no selection, changes nothing.
  switch (ComboBox1->currentIndex()) {
    case 0:
      // With both the range and the palette off, the series is left with its single colour.
      Series1->SetUseColorRange(false);
      Series1->SetUsePalette(false);
      Series1->SetSeriesColor(TColor(65535));
      break;
    case 1:
    case 2:
      Series1->SetUseColorRange(true);
      Series1->SetUsePalette(false);
      Series1->SetStartColor(clBlue);
      Series1->SetEndColor(clRed);
      // Entry 1 passes clNone to drop the middle colour, so the range runs from blue straight to
      // red; entry 2 takes it through yellow.
      Series1->SetMidColor(ComboBox1->currentIndex() == 1 ? clNone : clYellow);
      break;
    case 3:
    case 4:
      Series1->SetUseColorRange(false);
      Series1->SetUsePalette(true);
      Series1->SetPaletteStyle(ComboBox1->currentIndex() == 3 ? psPale : psStrong);
      break;
    default:
      break;
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Contour_Palette, Pages::TContourPaletteForm)

#include "Contour_Palette.moc"
