// The circle labels inside page: the angle labels of a circled polar series drawn inside
// the circle instead of around it.
#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include "Base.h"
#include "JovPolar.h"

namespace Pages {

// Shows a see-through polar series, filled with a small repeating pattern, whose angle labels can
// be moved to either side of the circle's edge. The constructor hides the chart's axes, grids,
// title and legend and gives the series its fill from CrossPattern. FormCreate then adds the
// points and puts the labels inside, and CheckBox1Click follows the box from there on.
class TPolarLabelsInside : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPolarLabelsInside(TComponent* AOwner);

  TPolarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

namespace {

// The fill of the series: small light-blue crosses on white, 8 pixels square.
QImage CrossPattern() {
  QImage image(8, 8, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so the ground has to be filled before the lines are
  // drawn.
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QColor(128, 160, 255));
  // The two strokes cross at pixel (3, 3) and cover 1 to 5 both ways. Column and row 0, 6 and 7
  // stay white, so that crosses in neighbouring tiles stand three pixels apart.
  p.drawLine(1, 3, 5, 3);
  p.drawLine(3, 1, 3, 5);
  return image;
}

}  // namespace

TPolarLabelsInside::TPolarLabelsInside(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The angle labels of polar, clock and radar series can stand inside the circle"),
      QStringLiteral("instead of around it, with CircleLabelsInside."),
      QStringLiteral("Example:  Series1->SetCircleLabelsInside(true);"),
  });
  Chart1->Gradient()->SetEndColor(TColor(10342094));
  Chart1->Gradient()->SetVisible(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->Axes()->SetVisible(false);
  Chart1->LeftAxis()->Grid()->SetVisible(false);
  Chart1->BottomAxis()->Grid()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->BottomAxis()->SetIncrement(30);

  Series1 = AddSeries<TPolarSeries>(QStringLiteral("Series1"));
  Series1->SetCircled(true);
  Series1->SetAngleIncrement(30);
  Series1->Brush()->SetColor(clWhite);
  TBitmap pattern;
  pattern.SetImage(CrossPattern());
  Series1->Brush()->Image()->SetGraphic(&pattern);
  Series1->SetCircleBackColor(clNone);
  Series1->SetCircleLabels(true);
  Series1->CircleLabelsFont()->SetColor(clNavy);
  Series1->CircleLabelsFont()->SetStyle(TFontStyles(fsBold) | fsItalic);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->SetTransparency(35);

  // The box is created with true, but the constructor does not set the matching property;
  // FormCreate does that, and the two have to agree.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Circle Labels &Inside"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPolarLabelsInside::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  // Set by hand because the box's toggled signal does not fire for its starting state.
  Series1->SetCircleLabelsInside(true);
}

void TPolarLabelsInside::CheckBox1Click() { Series1->SetCircleLabelsInside(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Polar_LabelsInside, Pages::TPolarLabelsInside)

#include "Polar_LabelsInside.moc"
