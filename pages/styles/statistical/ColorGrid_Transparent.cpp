// Transparent zones of a colour grid: the lowest palette levels are painted white and
// the series' bitmap leaves white out, so the chart shows through those cells.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovSurfa.h"

namespace Pages {

// The page makes the lowest levels of a colour grid see-through by painting their palette entries
// in the very colour that the series' bitmap treats as transparent. FormCreate fills the grid and
// sets up the palette and the bitmap, and ApplyTransparentLevels whitens as many entries as the
// level control says. Both control handlers go through that method and then repaint the series
// themselves.
class TColorGridTransparent : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorGridTransparent(TComponent* AOwner);

  TColorGridSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
  void ApplyTransparentLevels();
};

TColorGridTransparent::TColorGridTransparent(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Zones of a colour grid can be made transparent through the transparency of the"),
      QStringLiteral("series' bitmap: here the lowest palette levels are painted white, and the bitmap"),
      QStringLiteral("leaves white out, so that the chart's back shows through those cells."),
      QStringLiteral("Example:  Series1->CellBitmap()->SetTransparent(true);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);

  Series1 = AddSeries<TColorGridSeries>(QStringLiteral("Series1"));
  Series1->Pen()->SetVisible(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Transparent"), true);
  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 1, 32);
  UpDown1->setValue(1);
  UpDown1->setMinimumWidth(60);
  Edit1 = UpDown1->Edit();
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Levels:"), UpDown1);
  AddControl(UpDown1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TColorGridTransparent::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  UpDown1->setMaximum(30);
  Series1->FillSampleValues(100);
  Series1->SetCenteredPoints(true);
  Series1->SetUseColorRange(false);
  Series1->SetUsePalette(true);
  // The 30 steps match the maximum given to the level control above, so the control can reach the
  // whole palette but not past it.
  Series1->SetPaletteSteps(30);
  Series1->CreateRangePalette();
  // The white of the painted levels is what the bitmap leaves out.
  Series1->CellBitmap()->SetTransparentColor(clWhite);
  Series1->CellBitmap()->SetTransparent(true);
  ApplyTransparentLevels();
}

void TColorGridTransparent::ApplyTransparentLevels() {
  TBitmap* bitmap = Series1->CellBitmap();
  bitmap->SetTransparent(false);
  bitmap->SetTransparent(true);
  // Rebuilt first so that entries whitened by an earlier call get their colours back: going from 5
  // levels to 2 would otherwise leave five white.
  Series1->CreateRangePalette();
  // The palette again, its lowest entries white.
  const std::vector<TCustom3DPalette> palette = Series1->Palette();
  const int levels = UpDown1->value();
  // The copy has to be taken before this line, which empties the series' own list; the loop then
  // fills it again in the same order.
  Series1->ClearPalette();
  // With 3 levels, entries 0, 1 and 2 turn white and the rest keep their colour. The UpToValue
  // limits stay as they were, so each cell keeps its level.
  for (size_t t = 0; t < palette.size(); ++t)
    Series1->AddPalette(palette[t].UpToValue, int(t) < levels ? clWhite : palette[t].Color);
}

void TColorGridTransparent::CheckBox1Click() {
  const bool on = CheckBox1->isChecked();
  // ApplyTransparentLevels switches transparency on whatever it was before, so the level control
  // is disabled while the box is clear.
  UpDown1->setEnabled(on);
  Series1->CellBitmap()->SetTransparent(on);
  // With the box clear this is the last palette step, and it brings back the plain colours in
  // place of the white entries.
  Series1->CreateRangePalette();
  if (on) ApplyTransparentLevels();
  Series1->Repaint();
}

void TColorGridTransparent::Edit1Change() {
  ApplyTransparentLevels();
  Series1->Repaint();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorGrid_Transparent, Pages::TColorGridTransparent)

#include "ColorGrid_Transparent.moc"
