// The cone page: bars drawn as cones (or pyramids) with a chosen top size, and one
// more cone drawn straight on the chart canvas after each drawing.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

class TConesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TConesForm(TComponent* AOwner);
  ~TConesForm() override;

  TBarSeries* Series1;
  TRotateTool* ChartTool1;
  QComboBox* ComboBox1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void ScrollBar1Change();
  void Chart1AfterDraw(TObject* Sender);

 private:
  // The canvas default the page changes; every chart's cones use it.
  int FSavedConePercent;
};

TConesForm::TConesForm(TComponent* AOwner) : TBaseForm(AOwner), FSavedConePercent(DefaultConePercent) {
  SetExplanation({
      QStringLiteral("Bars can be drawn as cones, and the chart canvas draws cones too, with a chosen"),
      QStringLiteral("percent of cone effect: the size of the cone's top. Drag the chart to turn it."),
      QStringLiteral("Example:  Series1->SetBarStyle(bsCone);  DefaultConePercent = 30;"),
  });
  Chart1->SetView3D(true);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->SetBarStyle(bsCone);
  Series1->Marks()->SetVisible(true);
  // The mouse turns the chart.
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);

  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Cone"), QStringLiteral("Pyramid")});
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Cone percent:"));
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(1, 100);
  ScrollBar1->setValue(30);
  ScrollBar1->setMinimumWidth(140);
  Label1->setBuddy(ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("30%"));
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Other charts' cones get the default back.
TConesForm::~TConesForm() { DefaultConePercent = FSavedConePercent; }

void TConesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  // The bars' cones start at the percent the bar and its label show.
  DefaultConePercent = ScrollBar1->value();
}

void TConesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

// Only cones have a top size to choose.
void TConesForm::ComboBox1Change() {
  Series1->SetBarStyle(ComboBox1->currentIndex() == 0 ? bsCone : bsPyramid);
  ScrollBar1->setEnabled(Series1->BarStyle() == bsCone);
}

void TConesForm::ScrollBar1Change() {
  DefaultConePercent = ScrollBar1->value();
  Label2->setText(QString::number(ScrollBar1->value()) + QLatin1Char('%'));
  // A change of the canvas default reaches no chart by itself: this one draws again now.
  Chart1->Invalidate();
  Chart1->Repaint();
}

void TConesForm::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  TCanvas3D* canvas = Chart1->Canvas();
  canvas->Pen()->SetColor(clBlack);
  canvas->Pen()->SetStyle(psSolid);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(clAqua);
  canvas->DrawCone(true, 30, 30, 80, 50, 0, 20, true, ScrollBar1->value());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_Cone, Pages::TConesForm)

#include "Canvas_Cone.moc"
