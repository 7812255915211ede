// The polar zones page: coloured rings drawn behind the points of a polar series, from
// one radius to another, before the series draws its values.
#include <QCheckBox>
#include <QTimer>

#include "Base.h"
#include "JovEdiGrad.h"
#include "JovPolar.h"

namespace Pages {

class TPolarZones : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPolarZones(TComponent* AOwner);

  TPolarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Series1BeforeDrawValues(TObject* Sender);
  // Green, yellow and red rings, then a white ring at 300.
  void DrawZones();
  // Bound to no control: opens the gradient editor on the circle's gradient.
  void Button1Click();

 private:
  bool FRedrawAsked = false;
};

TPolarZones::TPolarZones(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The background of a polar series can hold a gradient and zones: rings filled from one"),
      QStringLiteral("radius to another, drawn with DrawZone before the series draws its points."),
      QStringLiteral("Example:  Series1->DrawZone(700, 300, Chart1->ProjectionDepth());"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Polar background Zones."));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->LeftAxis()->Grid()->SetSmallDots(true);
  Chart1->BottomAxis()->Grid()->SetSmallDots(true);

  Series1 = AddSeries<TPolarSeries>(QStringLiteral("Series1"));
  Series1->SetCircled(true);
  Series1->SetAngleIncrement(10);
  Series1->Brush()->SetStyle(bsClear);
  Series1->Pen()->SetColor(clBlue);
  Series1->Pen()->SetWidth(2);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psCircle);
  TJovGradient* gradient = Series1->CircleGradient();
  gradient->SetDirection(gdRadial);
  gradient->SetStartColor(clGray);
  gradient->SetEndColor(clWhite);
  gradient->SetVisible(false);
  Series1->BeforeDrawValues = [this](TObject* Sender) { Series1BeforeDrawValues(Sender); };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Draw Zones"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPolarZones::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  Series1->AddPolar(30, 100);
  Series1->AddPolar(45, 150);
  Series1->AddPolar(60, -90);
  Series1->AddPolar(80, 300);
  Series1->AddPolar(130, 400);
  Series1->AddPolar(170, 250);
  Series1->AddPolar(230, 100);
  Series1->AddPolar(260, 120);
  Series1->AddPolar(330, 700);
}

void TPolarZones::CheckBox1Click() { Chart1->Invalidate(); }

void TPolarZones::Series1BeforeDrawValues(TObject* Sender) {
  Q_UNUSED(Sender)
  if (CheckBox1->isChecked()) DrawZones();
}

void TPolarZones::DrawZones() {
  // The circle is placed once the series has drawn its background.
  if (Series1->CircleXCenter == 0) {
    // The first drawing places the circle after this event: one more drawing, asked for
    // once, shows the zones from the start.
    if (!FRedrawAsked) {
      FRedrawAsked = true;
      QTimer::singleShot(0, this, GuardedSlot(this, [this] { Chart1->Invalidate(); }));
    }
    return;
  }
  TCanvas3D* canvas = Chart1->Canvas();
  const int z = Chart1->ProjectionDepth();
  canvas->Pen()->SetStyle(psClear);
  canvas->Brush()->SetStyle(bsSolid);
  // DrawZone takes the outer radius first: the other order fills nothing.
  canvas->Brush()->SetColor(clGreen);
  Series1->DrawZone(100, 0, z);
  canvas->Brush()->SetColor(clYellow);
  Series1->DrawZone(300, 100, z);
  canvas->Brush()->SetColor(clRed);
  Series1->DrawZone(700, 300, z);
  canvas->Pen()->SetColor(clWhite);
  canvas->Pen()->SetWidth(2);
  canvas->Pen()->SetStyle(psSolid);
  canvas->Brush()->SetStyle(bsClear);
  Series1->DrawRing(300, z);
}

void TPolarZones::Button1Click() { ShowGradientEditor(Self(), Series1->CircleGradient()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Polar_Zones, Pages::TPolarZones)

#include "Polar_Zones.moc"
