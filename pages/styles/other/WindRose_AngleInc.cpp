// The wind rose angle increment page: the compass labels of a wind rose every 15, 30,
// 45 or 90 degrees.
#include <QComboBox>
#include <QLabel>

#include "Base.h"
#include "JovRose.h"

namespace Pages {

class TWindAngleInc : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TWindAngleInc(TComponent* AOwner);

  TWindRoseSeries* Series1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
};

TWindAngleInc::TWindAngleInc(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The angle increment of a wind rose decides how many compass labels stand around its"),
      QStringLiteral("circle: one every 15, 30, 45 or 90 degrees."),
      QStringLiteral("Example:  Series1->SetAngleIncrement(30);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->BottomAxis()->SetIncrement(10);
  TChartLegend* legend = Chart1->Legend();
  legend->Gradient()->SetStartColor(clGray);
  legend->Gradient()->SetEndColor(clWhite);
  legend->Gradient()->SetVisible(true);
  legend->Font()->SetColor(clRed);
  legend->Font()->SetStyle(TFontStyles(fsBold));
  legend->Symbol()->SetWidthUnits(lcsPixels);
  legend->Symbol()->SetWidth(35);

  Series1 = AddSeries<TWindRoseSeries>(QStringLiteral("Series1"), clLime);
  Series1->SetCircled(true);
  Series1->SetAngleIncrement(10);
  Series1->Brush()->SetStyle(bsClear);
  Series1->Pen()->SetColor(clLime);
  Series1->Pen()->SetWidth(2);
  Series1->SetCircleBackColor(TColor(8454143));
  Series1->CircleLabelsFont()->SetColor(clBlue);
  Series1->CircleLabelsFont()->SetStyle(TFontStyles(fsBold) | fsItalic);
  Series1->CirclePen()->SetColor(TColor(33023));
  Series1->CirclePen()->SetWidth(2);
  TSeriesPointer* pointer = Series1->Pointer();
  pointer->SetVisible(true);
  pointer->SetStyle(psRectangle);
  pointer->SetHorizSize(2);
  pointer->SetVertSize(2);
  pointer->Brush()->SetColor(clBlue);
  pointer->Pen()->SetColor(clWhite);

  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("90")});
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Angle Increment:"), ComboBox1);
  AddControl(ComboBox1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("degree."));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TWindAngleInc::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

void TWindAngleInc::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(1);
}

void TWindAngleInc::ComboBox1Change() {
  static const int increments[] = {15, 30, 45, 90};
  const int i = ComboBox1->currentIndex();
  if (i >= 0 && i < int(std::size(increments))) Series1->SetAngleIncrement(increments[i]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(WindRose_AngleInc, Pages::TWindAngleInc)

#include "WindRose_AngleInc.moc"
