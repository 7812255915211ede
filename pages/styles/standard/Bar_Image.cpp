// The brush image page: two bar series filled with small pattern pictures, or with
// their plain colours again.
#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TBarImage : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarImage(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series2;
  // The two pattern bitmaps.
  QList<TPicture*> ImageList1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

namespace {

// Red bricks and green waves, 16 pixels square.
QImage BarPattern(int Index) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  if (Index == 0) {
    p.fillRect(0, 0, 16, 16, QColor(176, 40, 24));
    p.setPen(QPen(QColor(235, 220, 200), 1));
    for (int y = 3; y < 16; y += 8) p.drawLine(0, y, 15, y);
    p.drawLine(4, 0, 4, 3);
    p.drawLine(12, 4, 12, 11);
    p.drawLine(4, 12, 4, 15);
  } else {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 140, 60), 2));
    for (int y = 4; y < 16; y += 8) {
      QPainterPath wave(QPointF(0, y));
      wave.cubicTo(4, y - 4, 12, y + 4, 16, y);
      p.drawPath(wave);
    }
  }
  return image;
}

}  // namespace

TBarImage::TBarImage(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Bars can be filled with a picture through their BarBrush: the picture is repeated"),
      QStringLiteral("over the bar as a pattern."),
      QStringLiteral("Example:  Series1->BarBrush()->SetImage(Picture);"),
  });
  Chart1->SetView3D(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"), clGreen);
  for (TBarSeries* series : {Series1, Series2}) series->Marks()->SetVisible(true);
  for (int i = 0; i < 2; ++i) {
    auto* picture = new TPicture(this);
    TBitmap bitmap;
    bitmap.SetImage(BarPattern(i));
    picture->SetGraphic(&bitmap);
    ImageList1.append(picture);
  }

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Use &Patterns"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBarImage::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(3);
  Series2->FillSampleValues(3);
  CheckBox1Click();
}

// The brushes take copies of the pictures; clearing them gives the plain colours back.
void TBarImage::CheckBox1Click() {
  const bool patterns = CheckBox1->isChecked();
  Series1->BarBrush()->SetImage(patterns ? ImageList1[0] : nullptr);
  Series2->BarBrush()->SetImage(patterns ? ImageList1[1] : nullptr);
  // A brush's picture tells no one of its change.
  Series1->InvalidateChart();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Bar_Image, Pages::TBarImage)

#include "Bar_Image.moc"
