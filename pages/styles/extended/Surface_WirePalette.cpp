// A wire-frame surface whose lines take the colour of a single colour, the range or
// the palette, two pixels wide.
#include <QCheckBox>
#include <QComboBox>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Builds a page with one surface series and two controls that change how its lines are drawn. The
// constructor sets up the chart, the controls and their signals, and stores FormCreate and
// FormShow as the OnCreate and OnShow handlers. FormCreate fills the series and sets the state the
// controls start from. After that each control's handler writes straight to Series1, which holds
// the drawing state.
class TSurfaceWire : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceWire(TComponent* AOwner);

  TSurfaceSeries* Series1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void CheckBox1Click();
};

TSurfaceWire::TSurfaceWire(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A wire-frame surface draws only the grid lines; with UsePalette each line takes the"),
      QStringLiteral("palette colour of its value, here with a pen two pixels wide."),
      QStringLiteral("Example:  Series1->SetUsePalette(true);  Series1->Pen()->SetWidth(2);  Series1->SetWireFrame(true);"),
  });
  Chart1->SetView3D(true);
  Chart1->Walls()->Bottom()->SetTransparent(true);
  Chart1->Walls()->Left()->SetTransparent(true);
  Chart1->View3DOptions()->SetElevation(349);
  Chart1->View3DOptions()->SetPerspective(45);
  Chart1->View3DOptions()->SetZoom(80);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  Series1->SetStartColor(clBlue);
  Series1->SetEndColor(TColor(33023));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Wire-frame Color Style:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Single"), QStringLiteral("Range"), QStringLiteral("Palette")});
  Label1->setBuddy(ComboBox1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Wire-frame"), true);
  // activated fires only when the user picks an entry, so setCurrentIndex in FormShow does not
  // come back through ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TSurfaceWire::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  Series1->SetUsePalette(true);
  Series1->Pen()->SetWidth(2);
  Series1->SetWireFrame(true);
}

// Index 2, Palette, agrees with SetUsePalette(true) in FormCreate; a different starting mode has
// to be changed in both places.
void TSurfaceWire::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(2);
}

void TSurfaceWire::ComboBox1Change() {
  const int i = ComboBox1->currentIndex();
  if (i < 0 || i > 2) return;
  // Both flags are written on each change so that the former mode is switched off: index 1 gives
  // true and false, index 2 gives false and true, and index 0 clears both, which leaves the single
  // colour.
  Series1->SetUseColorRange(i == 1);
  Series1->SetUsePalette(i == 2);
}

void TSurfaceWire::CheckBox1Click() { Series1->SetWireFrame(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Surface_WirePalette, Pages::TSurfaceWire)

#include "Surface_WirePalette.moc"
