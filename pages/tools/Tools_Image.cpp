// The image tool page: a picture behind a contour series that zooms and scrolls with the
// series' axes, zoomed in and out with a scroll bar.
#include <QCheckBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "Base.h"
#include "EditChar.h"
#include "JovSurfa.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Shows a generated picture behind a contour series and a scatter of random points. The
// constructor paints the picture, hands it to the image tool and ties the tool to the contour
// series; FormCreate then supplies the data. The scroll bar does not set an absolute zoom: each
// change is compared with the position stored in FOld, and only its direction decides whether the
// chart zooms in or out.
class TImageToolForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TImageToolForm(TComponent* AOwner);

  TContourSeries* Series1;
  TPointSeries* Series2;
  TChartImageTool* ChartTool1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
  void CheckBox1Click();
  void Button1Click();

  int PreviousPosition() const { return FOld; }

 private:
  // The scroll bar position at the last change. The value -1 lies outside the bar's range of 50 to
  // 200 and means that no position has been stored.
  int FOld = -1;
};

namespace {

// The page's picture: a sky over hills with a sun, drawn here.
QImage LandscapePicture() {
  // A new QImage holds undefined pixels, so the sky has to fill the whole rectangle before
  // anything else is drawn.
  QImage image(240, 160, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient sky(0, 0, 0, 160);
  sky.setColorAt(0, QColor(70, 130, 210));
  sky.setColorAt(1, QColor(200, 225, 250));
  p.fillRect(image.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 210, 60));
  p.drawEllipse(QPoint(180, 40), 22, 22);
  p.setBrush(QColor(60, 150, 70));
  // Both hills are ellipses larger than their visible part. This one spans y 100 to 240 in a
  // picture 160 high, so only its upper part shows and the rest is clipped.
  p.drawEllipse(QRect(-60, 100, 220, 140));
  p.setBrush(QColor(40, 120, 55));
  p.drawEllipse(QRect(90, 110, 220, 120));
  return image;
}

}  // namespace

TImageToolForm::TImageToolForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The image tool draws a picture behind the series. Tied to a series, the picture"),
      QStringLiteral("covers that series' values and follows its axes when the chart is zoomed or scrolled."),
      QStringLiteral("Example:  ChartTool1->SetSeries(Series1);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TContourSeries>(QStringLiteral("Series1"));
  Series2 = AddSeries<TPointSeries>(QStringLiteral("Series2"));
  Series2->SetColorEachPoint(true);
  Series2->Pointer()->SetHorizSize(2);
  Series2->Pointer()->SetVertSize(2);
  ChartTool1 = new TChartImageTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetParentChart(Chart1);
  ChartTool1->Picture()->Bitmap()->SetImage(LandscapePicture());
  ChartTool1->SetSeries(Series1);

  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(50, 200);
  // Set before valueChanged is connected, so the starting position does not zoom the chart.
  ScrollBar1->setValue(100);
  ScrollBar1->setMinimumWidth(140);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Zoom:"), ScrollBar1);
  AddControl(ScrollBar1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Image"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TImageToolForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FOld = -1;
  Series1->FillSampleValues(20);
  // Emptied first, so that the series holds exactly 50 points however often this runs.
  Series2->Clear();
  // Random(20) gives 0 to 19, so both coordinates lie between 1 and 20.
  for (int t = 0; t < 50; ++t) Series2->AddXYPoint(1 + Random(20), 1 + Random(20));
}

void TImageToolForm::ScrollBar1Change() {
  // The distance moved plays no part: with 120 stored, a move to 130 or to 190 asks for 105
  // percent once, and a move to 110 asks for 95. The comparison must come before the new value is
  // stored.
  Chart1->ZoomByPercent(ScrollBar1->value() > FOld ? 105 : 95);
  FOld = ScrollBar1->value();
}

void TImageToolForm::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

void TImageToolForm::Button1Click() { ShowToolEditor(Self(), ChartTool1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tools_Image, Pages::TImageToolForm)

#include "Tools_Image.moc"
