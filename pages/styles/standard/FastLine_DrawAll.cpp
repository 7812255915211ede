// The million points page: a fast line of one million points, drawn whole or only
// where consecutive points fall on different X pixels.
#include <QRadioButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TFastLineDrawAll : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFastLineDrawAll(TComponent* AOwner);

  TFastLineSeries* Series1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;

  void FormShow(TObject* Sender);
  void RadioButton1Click();
  void RadioButton2Click();
};

namespace {
constexpr int NumPoints = 1000000;
}

TFastLineDrawAll::TFastLineDrawAll(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With DrawAllPoints False the fast line draws only the segments between points that"),
      QStringLiteral("fall on different X pixels, so that a million points draw in a moment."),
      QStringLiteral("Example:  Series1->SetDrawAllPoints(false);"),
  });
  Chart1->Title()->Text()->SetText(
      QStringLiteral("One million points !\nDisplaying non-repeated X position only."));
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  // Room right of the axis for its last label, "1,000,000".
  Chart1->SetMarginRight(7);
  TJovZoom* zoom = Chart1->Zoom();
  zoom->SetAnimated(true);
  zoom->SetAnimatedSteps(3);
  zoom->Brush()->SetStyle(bsSolid);
  zoom->Brush()->SetColor(clBlue);
  zoom->Pen()->SetColor(clRed);
  zoom->Pen()->SetWidth(3);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);

  RadioButton1 = new QRadioButton(QStringLiteral("&All points (one million)"), Panel1);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  AddControl(RadioButton1);
  RadioButton2 = new QRadioButton(QStringLiteral("Non-repeated X only"), Panel1);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->setChecked(true);
  AddControl(RadioButton2);
  connect(RadioButton1, &QRadioButton::clicked, this, GuardedSlot(this, [this] { RadioButton1Click(); }));
  connect(RadioButton2, &QRadioButton::clicked, this, GuardedSlot(this, [this] { RadioButton2Click(); }));

  // The million points are made when the page shows, never for a page that is only searched.
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TFastLineDrawAll::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->Axes()->SetFastCalculation(true);
  Series1->SetDrawAllPoints(false);
  // A random walk, written into the value lists without the adding operations.
  TChartValues x(NumPoints), y(NumPoints);
  double value = Random(10000);
  for (int i = 0; i < NumPoints; ++i) {
    x[size_t(i)] = i;
    y[size_t(i)] = value;
    value += Random(100) - 49.5;
  }
  TChartValueList* xs = Series1->XValues();
  TChartValueList* ys = Series1->YValues();
  xs->Value = std::move(x);
  xs->Count = NumPoints;
  xs->Modified = true;
  ys->Value = std::move(y);
  ys->Count = NumPoints;
  ys->Modified = true;
  Series1->NotifyDataChanged();
}

void TFastLineDrawAll::RadioButton1Click() {
  RadioButton2->setChecked(false);
  Series1->SetDrawAllPoints(true);
}

void TFastLineDrawAll::RadioButton2Click() {
  RadioButton1->setChecked(false);
  Series1->SetDrawAllPoints(false);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(FastLine_DrawAll, Pages::TFastLineDrawAll)

#include "FastLine_DrawAll.moc"
