// The symbol-border page: the legend's colour boxes framed by a pen of their own, or by
// the series' border, square or not.
#include <QCheckBox>

#include "Base.h"
#include "JovPenDlg.h"
#include "Series.h"

namespace Pages {

// Gives the legend's symbols a pen of their own, which a button can edit, and lets two check boxes
// choose the series' border or square symbols. The constructor builds the chart and the controls.
// FormCreate turns the symbol's own pen on, styles it and links it to the button. CheckBox1Click
// switches between the two borders and disables the button while the own pen is out of use.
class TLegendSymbolBorder : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendSymbolBorder(TComponent* AOwner);

  TBarSeries* Series1;
  QCheckBox* CheckBox1;
  TButtonPen* ButtonPen1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
};

TLegendSymbolBorder::TLegendSymbolBorder(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The legend symbols are framed with the series' border unless DefaultPen is off: then"),
      QStringLiteral("the symbol's own Pen draws the frame. Squared draws square symbols."),
      QStringLiteral("Example:  Chart1->Legend()->Symbol()->SetDefaultPen(false);  ...->Pen()->SetColor(clRed);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Custom Legend Symbol Border"));
  TChartLegend* legend = Chart1->Legend();
  legend->Font()->SetHeight(-19);
  legend->Gradient()->SetVisible(true);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), TColor(16744576));
  Series1->Marks()->SetVisible(true);
  // Longer callouts move the marks further from the bars.
  Series1->Marks()->Callout()->SetLength(20);

  // Starts unticked to agree with FormCreate, which turns DefaultPen off.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Use Series border"), false);
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Edit Border..."));
  AddControl(ButtonPen1);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Squared symbols"), false);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendSymbolBorder::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues();
  ::TLegendSymbol* symbol = Chart1->Legend()->Symbol();
  // With DefaultPen on, the series' border would be drawn and the colour and width set below would
  // not show.
  symbol->SetDefaultPen(false);
  symbol->Pen()->SetColor(clRed);
  symbol->Pen()->SetWidth(2);
  symbol->Pen()->SetEndStyle(esFlat);
  // The button is given the symbol's own pen, so what the user edits is the pen that draws the
  // frame.
  ButtonPen1->LinkPen(symbol->Pen());
}

void TLegendSymbolBorder::CheckBox1Click() {
  Chart1->Legend()->Symbol()->SetDefaultPen(CheckBox1->isChecked());
  // The opposite of the box: while the series' border is used, editing the symbol's pen would have
  // no visible effect.
  ButtonPen1->setEnabled(!CheckBox1->isChecked());
}

void TLegendSymbolBorder::CheckBox2Click() { Chart1->Legend()->Symbol()->SetSquared(CheckBox2->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_SymbolBorder, Pages::TLegendSymbolBorder)

#include "Legend_SymbolBorder.moc"
