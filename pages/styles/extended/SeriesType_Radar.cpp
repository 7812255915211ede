// The radar page: three radar series, each point on a spoke of its own, shown together
// with different settings; its strip holds the explanation beside the check boxes.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Chart.h"
#include "Forms.h"
#include "JovCommander.h"
#include "JovPolar.h"

namespace Pages {

// Shows three radar series on one chart under a strip with a memo and four check boxes. The
// constructor builds the strip and the chart, then calls AddRadar for each series, so all three
// start with the same look and differ in colour; Series1 alone gets further circle settings.
// FormCreate, run through OnCreate, gives them their points. The boxes differ in reach: two act on
// Series1 only, one on the lines of all three series, and one on the chart's right axis.
class TRadarForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRadarForm(TComponent* AOwner);

  QFrame* Panel1;
  QPlainTextEdit* Memo1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox5;
  TJovCommander* JovCommander1;
  TChart* Chart1;
  TRadarSeries* Series1;
  TRadarSeries* Series2;
  TRadarSeries* Series3;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox5Click();

 private:
  // Expects Chart1 to exist already, since the new series is attached to it.
  TRadarSeries* AddRadar(const QString& Name, TColor Color);
};

TRadarForm::TRadarForm(TComponent* AOwner) : TForm(AOwner) {
  resize(487, 364);
  QPalette face = palette();
  face.setColor(QPalette::Window, ColorToQColor(clBtnFace));
  setPalette(face);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The strip: the explanation, as tall as the other pages', and the check boxes beside it.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(2, 2, 8, 2);
  strip->setSpacing(10);
  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The height is fixed and the scroll bar stays visible, so longer text scrolls and does not
  // stretch the strip.
  Memo1->setFixedHeight(73);
  QPalette memo = Memo1->palette();
  // Base is the palette role a text edit paints behind its text; setting Window would not colour
  // that area. The palette is a copy, so it has to be handed back with setPalette.
  memo.setColor(QPalette::Base, ColorToQColor(TColor(0xD2FFFF)));
  Memo1->setPalette(memo);
  Memo1->setPlainText(
      QStringLiteral("Radar series place each point at an angle of its own, spread evenly around the "
                     "circle. Several radar series can be shown at once, each with different settings."));
  // The memo has the stretch factor and takes the width the check boxes leave over.
  strip->addWidget(Memo1, 1);
  auto* boxes = new QGridLayout;
  boxes->setHorizontalSpacing(10);
  boxes->setVerticalSpacing(4);
  // Every box starts ticked, and that happens before its slot is connected, so no handler runs.
  // The chart and series must therefore start out circled, labelled and with lines and right axis
  // showing, or a box would disagree with the picture until it was clicked.
  auto addBox = [this, boxes](const char* Name, const QString& Caption, int Row, int Column) {
    auto* box = new QCheckBox(Caption, Panel1);
    box->setObjectName(QString::fromLatin1(Name));
    box->setChecked(true);
    boxes->addWidget(box, Row, Column);
    return box;
  };
  CheckBox1 = addBox("CheckBox1", QStringLiteral("&Squared"), 0, 0);
  CheckBox2 = addBox("CheckBox2", QStringLiteral("Show &Labels"), 1, 0);
  CheckBox3 = addBox("CheckBox3", QStringLiteral("Show L&ines"), 0, 1);
  CheckBox5 = addBox("CheckBox5", QStringLiteral("Show &Axis"), 1, 1);
  strip->addLayout(boxes);
  layout->addWidget(Panel1);

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  // Made after the chart, which SetPanel needs, but put into the layout first so that it stands
  // above the chart.
  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  layout->addWidget(JovCommander1);
  JovCommander1->SetPanel(Chart1);
  layout->addWidget(Chart1->Widget(), 1);

  Chart1->SetView3D(false);
  Chart1->Gradient()->SetDirection(gdRightLeft);
  Chart1->Gradient()->SetVisible(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("Radar Series"));
  Chart1->Title()->SetAlignment(taLeftJustify);
  // The radius scale shows on the right axis alone, which "Show Axis" turns on and off.
  Chart1->LeftAxis()->SetVisible(false);
  Chart1->TopAxis()->SetVisible(false);
  Chart1->BottomAxis()->SetVisible(false);
  Chart1->Frame()->SetVisible(false);
  Chart1->SetView3DWalls(false);
  Chart1->Zoom()->SetAllow(false);
  Chart1->SetAllowPanning(pmNone);
  // 72 is 360 / 5, the angle between neighbours when five points are spread evenly around the
  // circle. It belongs with the five points per series in FormCreate; another count would call for
  // another step, such as 60 for six.
  Chart1->BottomAxis()->SetIncrement(72);

  Series1 = AddRadar(QStringLiteral("Series1"), clRed);
  // The background, the labels and their font, and the circle's pen are set on this series only,
  // which is why the Show Labels box has no need to address the others.
  Series1->SetCircleBackColor(clWhite);
  Series1->SetCircleLabels(true);
  Series1->CircleLabelsFont()->SetStyle(TFontStyles(fsItalic));
  Series1->CirclePen()->SetColor(clAqua);
  Series2 = AddRadar(QStringLiteral("Series2"), clGreen);
  Series3 = AddRadar(QStringLiteral("Series3"), clBlue);

  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(CheckBox5, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox5Click(); }));
  // The points are left to FormCreate, which can then count on all three series being in place.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Gives each series the settings they have in common and returns it for the caller to store and
// refine. A setting meant for all three belongs here, one for a single series after the call in
// the constructor.
TRadarSeries* TRadarForm::AddRadar(const QString& Name, TColor Color) {
  auto* s = new TRadarSeries(Self());
  s->SetName(Name);
  s->SetParentChart(Chart1);
  s->SetSeriesColor(Color);
  s->SetCircled(true);
  // With a clear brush the shapes are hollow, so a series drawn later does not hide those beneath
  // it.
  s->Brush()->SetStyle(bsClear);
  s->Pointer()->SetVisible(true);
  s->Pointer()->SetStyle(psRectangle);
  return s;
}

void TRadarForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  // The second fill replaces the first.
  Series2->FillSampleValues(5);
  Series2->FillSampleValues(5);
  Series3->FillSampleValues(5);
  Series3->FillSampleValues(5);
}

// Changes Series1 alone; the other two stay circled as AddRadar made them.
void TRadarForm::CheckBox1Click() { Series1->SetCircled(CheckBox1->isChecked()); }

// The labels were switched on for Series1 only, so switching that one is enough.
void TRadarForm::CheckBox2Click() { Series1->SetCircleLabels(CheckBox2->isChecked()); }

void TRadarForm::CheckBox3Click() {
  // Hides only the line pens. The pointers have a setting of their own, made visible in AddRadar,
  // and are not touched here.
  for (TRadarSeries* s : {Series1, Series2, Series3}) s->Pen()->SetVisible(CheckBox3->isChecked());
}

// The other three axes were hidden in the constructor, and no box brings them back.
void TRadarForm::CheckBox5Click() { Chart1->RightAxis()->SetVisible(CheckBox5->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Radar, Pages::TRadarForm)

#include "SeriesType_Radar.moc"
