// The transparency page: the title, the legend and the back wall blend with the picture
// and the gradient behind them by one percentage.
#include <QLabel>
#include <QScrollBar>

#include "Base.h"
#include "BubbleCh.h"

namespace Pages {

// Applies one percentage from a scroll bar to the transparency of the title, the legend and the
// back wall, over a picture and a gradient that make the blending visible. The constructor sets up
// the look and the controls, but the percentage first reaches the chart in FormCreate, which calls
// ScrollBar1Change directly. From then on each move of the bar runs that same method, which also
// writes the number beside it.
class TTransparencyForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTransparencyForm(TComponent* AOwner);

  TBubbleSeries* Series1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
};

namespace {

// The background picture: our own, rings of warm colours.
QImage BackgroundPicture() {
  QImage img(160, 120, QImage::Format_RGB888);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // The offsets are taken from (80, 60), half of the 160 by 120 picture; change them together
      // with the size to keep the rings centred.
      const int dx = x - 80, dy = y - 60;
      // Distance from the centre in steps of 10 pixels, with the fraction dropped. At (110, 100)
      // the offsets are 30 and 40, the distance is 50 and the ring is 5, which is odd and gets the
      // lighter colour.
      const int ring = int(std::sqrt(double(dx * dx + dy * dy))) / 10;
      img.setPixel(x, y, ring % 2 ? qRgb(250, 210, 120) : qRgb(200, 120, 60));
    }
  return img;
}

}  // namespace

TTransparencyForm::TTransparencyForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The legend, the titles and, in 2D, the back wall can be drawn partly transparent:"),
      QStringLiteral("they blend with the background by a percentage from 0 (opaque) to 100."),
      QStringLiteral("Example:  Chart1->Legend()->SetTransparency(70);"),
  });
  // The explanation above limits the wall's transparency to 2D, so the page leaves 3D.
  Chart1->SetView3D(false);
  TBitmap picture;
  picture.SetImage(BackgroundPicture());
  Chart1->BackImage()->SetGraphic(&picture);
  TJovGradient* g = Chart1->Gradient();
  g->SetDirection(gdFromCenter);
  g->SetEndColor(TColor(8421440));
  g->SetVisible(true);
  Chart1->BackWall()->SetColor(clWhite);
  // SetTransparent is the on/off switch, separate from the percentage that ScrollBar1Change sets
  // through SetTransparency.
  Chart1->BackWall()->SetTransparent(false);
  TChartLegend* legend = Chart1->Legend();
  legend->SetColorWidth(45);
  legend->Symbol()->SetPosition(spRight);
  legend->Symbol()->SetWidth(45);
  legend->SetVertSpacing(2);
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("Title with transparency..."));
  title->Font()->SetName(QStringLiteral("Courier New"));
  // The first flag is turned into a set before the second is joined to it, giving bold and italic
  // together.
  title->Font()->SetStyle(TFontStyles(fsBold) | fsItalic);
  title->Font()->SetHeight(-19);
  title->Font()->Shadow()->SetColor(clRed);
  title->Font()->Shadow()->SetHorizSize(1);
  title->Font()->Shadow()->SetVertSize(1);
  title->SetColor(TColor(8454143));
  title->SetShapeStyle(fosRoundRectangle);
  title->SetTransparent(false);
  Series1 = AddSeries<TBubbleSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->SetStyle(psCircle);
  Series1->Marks()->SetVisible(false);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Transparency % : "));
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 100);
  // Set before the connection below, so no signal carries this 70 to the chart.
  ScrollBar1->setValue(70);
  ScrollBar1->setMinimumWidth(160);
  Label1->setBuddy(ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("70"));
  // Measured on the longest text that ScrollBar1Change can write, so the label keeps its width up
  // to 100%.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TTransparencyForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  // Brings the chart in line with the bar's starting value and replaces the label's plain "70"
  // with "70%".
  ScrollBar1Change();
}

void TTransparencyForm::ScrollBar1Change() {
  // The bar's range keeps this between 0 and 100, so it is passed on without a check.
  const int p = ScrollBar1->value();
  Chart1->Title()->SetTransparency(p);
  Chart1->Legend()->SetTransparency(p);
  Chart1->BackWall()->SetTransparency(p);
  Label2->setText(QString::number(p) + QLatin1Char('%'));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_Transparency, Pages::TTransparencyForm)

#include "Canvas_Transparency.moc"
