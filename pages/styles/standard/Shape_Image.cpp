// The shape brush image page: a circle and a rectangle filled with pictures through
// their brushes, or left see-through.
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "Base.h"
#include "JovShape.h"

namespace Pages {

// Two shapes get their fill from small pictures painted in memory, so the page needs no image
// files. The constructor places both shapes, then draws one picture for each and hands it to the
// shape's brush. The box changes only the transparency and leaves the brushes alone, so the
// pictures are there again when it is cleared.
class TShapeImage : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TShapeImage(TComponent* AOwner);

  TChartShape* Series1;
  TChartShape* Series2;
  QCheckBox* CheckBox1;

  void CheckBox1Click();
};

namespace {

// A sun over the sea, and a wall of stones; both drawn here, 48 pixels square.
QImage ShapePicture(int Index) {
  // QImage does not initialise its pixels, so each branch has to cover the whole square: sky and
  // sea fill 30 + 18 = 48 rows, and the wall starts with a fill.
  QImage image(48, 48, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (Index == 0) {
    QLinearGradient sky(0, 0, 0, 30);
    sky.setColorAt(0, QColor(40, 110, 200));
    sky.setColorAt(1, QColor(170, 210, 250));
    p.fillRect(0, 0, 48, 30, sky);
    p.fillRect(0, 30, 48, 18, QColor(20, 70, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    // Drawn after the sea: the disc reaches from y 17 to 35 and so overlaps the horizon at 30.
    p.drawEllipse(QPointF(24, 26), 9, 9);
    p.setPen(QPen(QColor(200, 225, 255), 1.5));
    // Three waves, at y 35, 40 and 45. The y % 10 term is 5, 0 and 5, so they start at x 11, 6 and
    // 11 and look staggered.
    for (int y = 35; y < 48; y += 5) p.drawLine(QPointF(6 + y % 10, y), QPointF(20 + y % 10, y));
  } else {
    image.fill(QColor(120, 110, 100));
    p.setPen(QPen(QColor(70, 60, 50), 2));
    for (int row = 0; row < 4; ++row) {
      const int shift = row % 2 ? 12 : 0;
      // Starting at -1 fills the left edge of the shifted rows: that stone runs from x -11 to 11,
      // and the one at 37 to 59 is cut at 48. The two halves meet when the picture repeats. In
      // unshifted rows column -1 falls outside the image.
      for (int col = -1; col < 3; ++col) {
        // A stone is 22 by 10 in a cell of 24 by 12, which leaves a joint 2 pixels wide between
        // neighbours.
        const QRectF stone(col * 24 + shift + 1, row * 12 + 1, 22, 10);
        p.setBrush(QColor(170 + 10 * ((row + col) % 3), 150, 120));
        p.drawRoundedRect(stone, 3, 3);
      }
    }
  }
  return image;
}

}  // namespace

TShapeImage::TShapeImage(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The brush of a shape can hold a picture: the shape is filled with it, repeated as a"),
      QStringLiteral("pattern. Transparent shapes draw only their border."),
      QStringLiteral("Example:  Series1->Brush()->SetImage(Picture);"),
  });
  Chart1->Legend()->Font()->SetStyle(fsBold);
  Chart1->Legend()->Font()->SetSize(16);
  Chart1->Legend()->Symbol()->SetWidthUnits(lcsPixels);
  // Read as 15 pixels because the units were set to lcsPixels just before.
  Chart1->Legend()->Symbol()->SetWidth(15);

  Series1 = AddSeries<TChartShape>(QStringLiteral("Series1"));
  Series1->SetStyle(chasCircle);
  Series1->Pen()->SetColor(clRed);
  Series1->Pen()->SetWidth(2);
  Series1->SetX0(0);
  Series1->SetY0(0);
  Series1->SetX1(50);
  Series1->SetY1(50);
  Series2 = AddSeries<TChartShape>(QStringLiteral("Series2"));
  Series2->SetStyle(chasRectangle);
  Series2->Pen()->SetColor(clBlue);
  Series2->SetX0(62.5);
  Series2->SetY0(17.5);
  Series2->SetX1(87.5);
  Series2->SetY1(126);
  int index = 0;
  for (TChartShape* shape : {Series1, Series2}) {
    TBitmap bitmap;
    // The index goes up with each pass: Series1 gets picture 0, the sea, and Series2 picture 1,
    // the wall.
    bitmap.SetImage(ShapePicture(index++));
    shape->Brush()->Image()->SetGraphic(&bitmap);
  }

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Transparent Shapes"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
}

void TShapeImage::CheckBox1Click() {
  Series1->SetTransparent(CheckBox1->isChecked());
  Series2->SetTransparent(CheckBox1->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Shape_Image, Pages::TShapeImage)

#include "Shape_Image.moc"
