// The 3D bar series: bars that start at an offset of their own instead of the axis,
// in one of eight shapes.
#include <QComboBox>

#include "Bar3D.h"
#include "EditChar.h"
#include "Page3DControls.h"

namespace Pages {

class TBar3DForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBar3DForm(TComponent* AOwner);

  TBar3DSeries* Series1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
};

TBar3DForm::TBar3DForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The 3D bar series gives every bar an extra Y coordinate, its offset: the bar stands from"),
      QStringLiteral("the offset up to its value instead of from the axis."),
      QStringLiteral("Example:  Series1->AddBar(0, 250, 200, \"A\", clRed);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("Bar 3D series"));
  Series1 = AddSeries<TBar3DSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  Series1->Marks()->SetVisible(true);
  Series1->SetBarStyle(bsRectGradient);
  Series1->SetBarWidthPercent(90);
  Series1->Gradient()->SetDirection(gdTopBottom);
  Series1->Gradient()->SetStartColor(TColor(8454143));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Rectangle"), QStringLiteral("Pyramid"), QStringLiteral("Invert. Pyramid"),
                           QStringLiteral("Cylinder"), QStringLiteral("Ellipse"), QStringLiteral("Arrow"),
                           QStringLiteral("Rect. Gradient"), QStringLiteral("Cone")});
  Label1->setBuddy(ComboBox1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { ShowSeriesEditor(Self(), Series1); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TBar3DForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  Series1->AddBar(0, 250, 200, QStringLiteral("A"), clRed);
  Series1->AddBar(1, 10, 200, QStringLiteral("B"), clGreen);
  Series1->AddBar(2, 90, 100, QStringLiteral("C"), clYellow);
  Series1->AddBar(3, 30, 50, QStringLiteral("D"), clBlue);
  Series1->AddBar(4, 70, 150, QStringLiteral("E"), clWhite);
  Series1->AddBar(5, 120, 150, QStringLiteral("F"), clSilver);
}

void TBar3DForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(6);
}

void TBar3DForm::ComboBox1Change() {
  static const TBarStyle Styles[] = {bsRectangle, bsPyramid, bsInvPyramid,   bsCilinder,
                                     bsEllipse,   bsArrow,   bsRectGradient, bsCone};
  const int i = ComboBox1->currentIndex();
  if (i < 0 || i >= int(std::size(Styles))) return;
  Series1->SetBarStyle(Styles[i]);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Bar3D, Pages::TBar3DForm)

#include "Series_Bar3D.moc"
