// The series-coloured legend text page: each legend text in the colour of its point or,
// with several series, of its series.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Switches a legend between listing the points of one series and listing several series, with its
// text coloured to match or not. The constructor starts with Series1 alone active and the coloured
// text on, the same state as the two check boxes. FormCreate fills the hidden series as well, so
// CheckBox2Click has only to change which are active. CheckBox1Click changes the text colouring
// and the shadow together.
class TLegendFontColor : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendFontColor(TComponent* AOwner);

  TPointSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  TPointSeries* Series4;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
};

TLegendFontColor::TLegendFontColor(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With FontSeriesColor the legend writes each item in the colour of its series, or of"),
      QStringLiteral("its point when the legend lists the values of one series."),
      QStringLiteral("Example:  Chart1->Legend()->SetFontSeriesColor(true);"),
  });
  Chart1->SetView3D(false);
  TChartLegend* legend = Chart1->Legend();
  legend->SetTransparent(true);
  legend->SetFontSeriesColor(true);
  // A negative height gives the size of the characters themselves, here 16 pixels, without the
  // extra space above them.
  legend->Font()->SetHeight(-16);
  // Wrapping the first flag makes the result a TFontStyles set holding both bold and italic.
  legend->Font()->SetStyle(TFontStyles(fsBold) | fsItalic);
  // Black is the shadow that CheckBox1Click uses for the ticked state; change the two together.
  legend->Font()->Shadow()->SetColor(clBlack);
  legend->Font()->Shadow()->SetHorizSize(1);
  legend->Font()->Shadow()->SetVertSize(1);
  legend->SetColorWidth(15);
  legend->Symbol()->SetWidth(15);
  // The unit makes the 15 above count as pixels rather than as a percentage of the font height.
  legend->Symbol()->SetWidthUnits(lcsPixels);

  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  Series1->Pointer()->SetStyle(psDiamond);
  Series1->Pointer()->SetHorizSize(10);
  Series1->Pointer()->SetVertSize(10);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TLineSeries>(QStringLiteral("Series3"), clYellow);
  Series4 = AddSeries<TPointSeries>(QStringLiteral("Series4"), clBlue);
  // Hidden to match CheckBox2, which starts unticked.
  Series2->SetActive(false);
  Series3->SetActive(false);
  Series4->SetActive(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Legend Font Series Color"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Multiple Series"), false);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendFontColor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  Series2->FillSampleValues(10);
  Series3->FillSampleValues(10);
  Series4->FillSampleValues(10);
}

// Black text takes a white shadow, so that it still reads on the transparent legend.
void TLegendFontColor::CheckBox1Click() {
  TChartLegend* legend = Chart1->Legend();
  legend->SetFontSeriesColor(CheckBox1->isChecked());
  legend->Font()->Shadow()->SetColor(CheckBox1->isChecked() ? clBlack : clWhite);
}

void TLegendFontColor::CheckBox2Click() {
  // Ticked, four series are active and the legend can name them; unticked, Series1 is left alone
  // and the legend can list its points.
  const bool multi = CheckBox2->isChecked();
  Series2->SetActive(multi);
  Series3->SetActive(multi);
  Series4->SetActive(multi);
  // The reverse of multi: a lone series needs a colour for each point, while among several it
  // needs one colour that its legend item can share.
  Series1->SetColorEachPoint(!multi);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_FontColor, Pages::TLegendFontColor)

#include "Legend_FontColor.moc"
