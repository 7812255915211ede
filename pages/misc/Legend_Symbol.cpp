// The legend symbols page: the colour symbols of a contour's levels, joined into one
// continuous band, of a chosen width, on the left or the right of the texts.
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "Base.h"
#include "JovSurfa.h"
#include "JovTools.h"
#include "Page3DControls.h"

namespace Pages {

// Connects a spin box, a combo box and a check box to the width, side and joining of the legend's
// colour symbols. The constructor gives the symbols and the controls the same starting values,
// FormCreate fills the contour, and FormShow selects the first position. The three change handlers
// then copy one control each to the legend. Inside Pages this class hides the library type of the
// same name, so that type has to be written ::TLegendSymbol.
class TLegendSymbol : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendSymbol(TComponent* AOwner);

  TContourSeries* Series1;
  TRotateTool* ChartTool1;
  QSpinBox* UpDown1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Edit1Change();
  void ComboBox1Change();
  void CheckBox1Click();
};

TLegendSymbol::TLegendSymbol(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The legend's Symbol sets how the colour boxes are drawn: their width, in pixels or"),
      QStringLiteral("as a percentage of the font height, their place left or right of the texts, and"),
      QStringLiteral("whether they join into one continuous band."),
      QStringLiteral("Example:  Chart1->Legend()->Symbol()->SetPosition(spRight);"),
  });
  Chart1->SetView3D(true);
  TChartWalls* walls = Chart1->Walls();
  walls->Back()->SetSize(10);
  walls->Back()->SetTransparent(false);
  walls->Back()->SetColor(TColor(16777088));
  walls->Bottom()->SetSize(10);
  walls->Bottom()->SetDark3D(false);
  walls->Left()->SetSize(10);
  Chart1->BottomAxis()->SetInverted(true);
  Chart1->LeftAxis()->SetInverted(true);
  Chart1->DepthAxis()->SetInverted(true);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* view = Chart1->View3DOptions();
  // The elevation, rotation and perspective below need the orthogonal view off.
  view->SetOrthogonal(false);
  view->SetElevation(300);
  view->SetRotation(360);
  view->SetPerspective(74);
  view->SetZoom(65);
  ::TLegendSymbol* symbol = Chart1->Legend()->Symbol();
  symbol->SetContinuous(true);
  // The unit is set along with the width so that 12 means pixels and not a percentage of the font
  // height.
  symbol->SetWidthUnits(lcsPixels);
  symbol->SetWidth(12);

  Series1 = AddSeries<TContourSeries>(QStringLiteral("Series1"));
  // The colours of the levels run from blue to yellow, which is what the joined symbols show as a
  // band.
  Series1->SetStartColor(clBlue);
  Series1->SetEndColor(clYellow);
  ChartTool1 = AddRotateTool(this);

  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // QSpinBox holds its value within this range, so Edit1Change never passes on a width below 0 or
  // above 100.
  UpDown1->setRange(0, 100);
  // The same 12 as the symbol's width above. It is set before the signal is connected, so it does
  // not run Edit1Change.
  UpDown1->setValue(12);
  UpDown1->setMinimumWidth(55);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("Symbol &width:"), UpDown1);
  AddControl(UpDown1);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // ComboBox1Change depends on this order: index 0 is left.
  ComboBox1->addItems({QStringLiteral("Left"), QStringLiteral("Right")});
  AddLabel(QStringLiteral("Label2"), QStringLiteral("&Position:"), ComboBox1);
  AddControl(ComboBox1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Continuous"), true);
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  // QComboBox sends activated when the user picks an item, not when code sets the index, so the
  // selection made in FormShow leaves the legend alone.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TLegendSymbol::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  // Three decimals are always written, so a level of 0.5 reads 0.500.
  Series1->SetValueFormat(QStringLiteral("0.000"));
}

void TLegendSymbol::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TLegendSymbol::Edit1Change() { Chart1->Legend()->Symbol()->SetWidth(UpDown1->value()); }

void TLegendSymbol::ComboBox1Change() {
  // Anything but index 0 gives the right side, so a third item would need a case of its own.
  Chart1->Legend()->Symbol()->SetPosition(ComboBox1->currentIndex() == 0 ? spLeft : spRight);
}

void TLegendSymbol::CheckBox1Click() { Chart1->Legend()->Symbol()->SetContinuous(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_Symbol, Pages::TLegendSymbol)

#include "Legend_Symbol.moc"
