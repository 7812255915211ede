// The rotated ellipse page: the 3D canvas draws an ellipse turned by an angle and a
// polyline at a depth, over a picture stretched inside the walls.
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <QSplitter>

#include "Base.h"
#include "JovTools.h"

namespace Pages {

// Draws an ellipse and a polyline on the chart's canvas after each chart drawing, with the
// ellipse's angle taken from a scroll bar. The angle is kept nowhere else: moving the bar updates
// the number beside it and asks for a repaint, and Chart1AfterDraw reads the bar's value while
// drawing. The 3D check box goes another way and changes the chart's view setting directly.
class TCanvasRotatedEllipse : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCanvasRotatedEllipse(TComponent* AOwner);

  TRotateTool* ChartTool1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;
  QCheckBox* CheckBox1;

  void ScrollBar1Change();
  void CheckBox1Click();
  void Chart1AfterDraw(TObject* Sender);
};

namespace {

// The background: a small 24-bit picture of our own, soft diagonal bands.
QImage BackPicture() {
  QImage img(67, 67, QImage::Format_RGB888);
  for (int y = 0; y < 67; ++y)
    for (int x = 0; x < 67; ++x) {
      // Pixels with equal x + y share a band, so the stripes run diagonally and are 8 steps wide.
      // At (3, 4) the sum 7 gives band 0, the darker colour; at (5, 5) the sum 10 gives band 1,
      // the lighter one.
      const int band = ((x + y) / 8) % 2;
      img.setPixel(x, y, band ? qRgb(224, 236, 250) : qRgb(200, 220, 244));
    }
  return img;
}

}  // namespace

TCanvasRotatedEllipse::TCanvasRotatedEllipse(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The 3D canvas draws rotated ellipses, polylines at a depth and stretched pictures,"),
      QStringLiteral("in 2D and in 3D. Drag the chart to turn it."),
      QStringLiteral("Example:  Chart1->Canvas()->DrawRotatedEllipse(50, 90, 250, 160, 0, 60);"),
  });
  // The two sizes add up to the form's height: 49 pixels for the first pane and the rest for the
  // second.
  BaseSplitter1->setSizes({49, height() - 49});
  TBitmap picture;
  picture.SetImage(BackPicture());
  Chart1->BackImage()->SetGraphic(&picture);
  Chart1->SetBackImageInside(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("New Canvas 3D methods."));
  Chart1->SetChart3DPercent(65);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetPerspective(71);
  view->SetRotation(341);
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Ellipse angle:"));
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 360);
  // Set before the signal is connected, so ScrollBar1Change does not run for it. The text given to
  // Label2 below must therefore match this value by hand.
  ScrollBar1->setValue(60);
  ScrollBar1->setMinimumWidth(160);
  Label1->setBuddy(ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("60"));
  // Reserves room for the widest value, so the controls beside the label do not shift when the
  // angle goes from one digit to three.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("360")) + 4);
  // Starts checked without a call to SetView3D, so it relies on the chart already being in 3D.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"), true);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
}

void TCanvasRotatedEllipse::ScrollBar1Change() {
  Label2->setText(QString::number(ScrollBar1->value()));
  Chart1->Invalidate();
}

void TCanvasRotatedEllipse::CheckBox1Click() { Chart1->SetView3D(CheckBox1->isChecked()); }

void TCanvasRotatedEllipse::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  TCanvas3D* canvas = Chart1->Canvas();
  // The first four numbers are the sides of the ellipse's box before turning: 200 wide and 70
  // high. They are fixed canvas coordinates, so the figure does not follow the chart's size.
  canvas->DrawRotatedEllipse(50, 90, 250, 160, 0, ScrollBar1->value());
  const TPoint points[] = {TPoint(300, 200), TPoint(350, 190), TPoint(380, 210), TPoint(320, 90),
                           TPoint(290, 180)};
  canvas->DrawPolylineAtZ(points, 4, 0);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_RotatedEllipse, Pages::TCanvasRotatedEllipse)

#include "Canvas_RotatedEllipse.moc"
