// The brush-image page: a wind rose whose legend is filled with a picture.
#include <QCheckBox>
#include <QLabel>
#include <QPainter>

#include "Base.h"
#include "JovRose.h"

namespace Pages {

// Draws a small striped picture in code and puts it into the legend's brush, with a check box to
// take it out again. The constructor stores the picture in Image1Picture, FormCreate assigns it to
// the brush, and CheckBox1Click assigns either it or null. LegendPicture is called twice, once for
// the hidden label and once for Image1Picture.
class TLegendImage : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendImage(TComponent* AOwner);

  TWindRoseSeries* Series1;
  // Hidden inside the chart: it only keeps the picture the legend is filled with.
  QLabel* Image1;
  // The brush is filled from this one. It must last as long as the form, since ticking the box
  // assigns it again.
  TPicture* Image1Picture;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

namespace {
// The legend's picture: soft sky-blue and cream diagonal bands, drawn here.
QImage LegendPicture() {
  QImage image(64, 64, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the background is filled before the bands are drawn.
  image.fill(QColor(255, 248, 220));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(170, 210, 240), 8));
  // The lines run down to the right at 45 degrees, 24 pixels apart. Starting left of the image
  // covers its lower left part: the line for i = -40 enters the left edge at y = 40 and ends at
  // (24, 64).
  for (int i = -64; i < 128; i += 24) painter.drawLine(i, 0, i + 64, 64);
  return image;
}
}  // namespace

TLegendImage::TLegendImage(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The legend's brush can hold a picture that fills the legend's inside, behind the"),
      QStringLiteral("items. The legend must be opaque for the picture to show."),
      QStringLiteral("Example:  Chart1->Legend()->Brush()->Image()->Assign(Picture);"),
  });
  Chart1->SetView3D(false);
  Chart1->Walls()->Back()->SetTransparent(false);
  Chart1->BottomAxis()->SetIncrement(10);
  TChartLegend* legend = Chart1->Legend();
  legend->SetColorWidth(25);
  legend->Symbol()->SetWidth(25);
  legend->Symbol()->SetWidthUnits(lcsPixels);

  Image1 = new QLabel(Chart1->Widget());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap::fromImage(LegendPicture()));
  // As a child of the chart's widget the label would otherwise appear on top of the chart.
  Image1->hide();
  Image1Picture = new TPicture(this);
  TBitmap bitmap;
  bitmap.SetImage(LegendPicture());
  Image1Picture->SetGraphic(&bitmap);

  Series1 = AddSeries<TWindRoseSeries>(QStringLiteral("Series1"));
  // Steps of 10 degrees divide the circle into 36 parts.
  Series1->SetAngleIncrement(10);
  Series1->Brush()->SetStyle(bsClear);
  Series1->Pen()->SetColor(clRed);
  Series1->Pointer()->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Legend &Image"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendImage::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
  Chart1->Legend()->Brush()->Image()->Assign(Image1Picture);
}

void TLegendImage::CheckBox1Click() {
  Chart1->Legend()->Brush()->Image()->Assign(CheckBox1->isChecked() ? Image1Picture : nullptr);
  // Asks for a repaint so that the change of picture shows.
  Chart1->Invalidate();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_Image, Pages::TLegendImage)

#include "Legend_Image.moc"
