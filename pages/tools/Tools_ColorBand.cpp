// The colour band page: five bands across the left axis behind a bar series, switched on
// and off together, with a gradient on one of them and the first one drawn behind or over
// the bars.
#include <QCheckBox>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Five bands colour ranges of the left axis around a bar series, and four check boxes change them
// or the axis. AddBand gives the bands their common setup, then the constructor adds what sets
// them apart, such as a pattern, a gradient or a visible pen. The bars get their values later, in
// FormCreate. The boxes differ in reach: the first acts on all five bands, the second on the axis,
// the third on the third band's gradient and the last on the first band.
class TColorBandToolForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorBandToolForm(TComponent* AOwner);

  TBarSeries* Series1;
  TColorBandTool* ChartTool1;
  TColorBandTool* ChartTool2;
  TColorBandTool* ChartTool3;
  TColorBandTool* ChartTool4;
  TColorBandTool* ChartTool5;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();

 private:
  TColorBandTool* AddBand(const QString& Name, double Start, double End, TColor Color);
};

TColorBandToolForm::TColorBandToolForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The colour band tool fills the region between two values of an axis across the"),
      QStringLiteral("chart. Each band has its own pen, brush pattern and gradient, and is drawn behind or"),
      QStringLiteral("in front of the series."),
      QStringLiteral("Example:  ChartTool1->SetStartValue(0); ChartTool1->SetEndValue(100);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);

  // The bands follow one another from 0 to 400 and continue from 500 to 700, so the range from 400
  // to 500 stays uncovered. Of the values in FormCreate, 30 and 75 end in the first band, 150 in
  // the second, 280 in the third and 600 in the fifth.
  ChartTool1 = AddBand(QStringLiteral("ChartTool1"), 0, 100, TColor(33023));
  ChartTool1->Brush()->SetStyle(bsBDiagonal);
  ChartTool2 = AddBand(QStringLiteral("ChartTool2"), 100, 200, TColor(4227327));
  ChartTool2->Brush()->SetColor(clBlue);
  ChartTool3 = AddBand(QStringLiteral("ChartTool3"), 200, 300, clYellow);
  ChartTool3->Brush()->SetColor(clYellow);
  ChartTool3->Gradient()->SetDirection(gdLeftRight);
  ChartTool3->Gradient()->SetStartColor(clYellow);
  ChartTool3->Gradient()->SetMidColor(clWhite);
  ChartTool3->Gradient()->SetEndColor(clGray);
  // The gradient is fully prepared but hidden, which agrees with the unticked "Gradient" box;
  // CheckBox3Click then has just this flag to change.
  ChartTool3->Gradient()->SetVisible(false);
  ChartTool4 = AddBand(QStringLiteral("ChartTool4"), 300, 400, TColor(8453888));
  ChartTool4->Brush()->SetColor(clLime);
  ChartTool5 = AddBand(QStringLiteral("ChartTool5"), 500, 700, TColor(16777088));
  ChartTool5->Brush()->SetColor(clWhite);
  // AddBand hides the pen, so the border has to be switched on after that call.
  ChartTool5->Pen()->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show Bands"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Invert Axis"));
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Gradient"));
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("&Draw Behind"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox4Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Start and End are values on the left axis, not pixels. No parent chart is set here: the axis is
// the band's link to Chart1. The pen is hidden as the common default, and a caller that wants a
// border shows it afterwards.
TColorBandTool* TColorBandToolForm::AddBand(const QString& Name, double Start, double End, TColor Color) {
  auto* band = new TColorBandTool(Self());
  band->SetName(Name);
  band->SetAxis(Chart1->LeftAxis());
  band->SetStartValue(Start);
  band->SetEndValue(End);
  band->SetColor(Color);
  band->Pen()->SetVisible(false);
  return band;
}

void TColorBandToolForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->AddArray({30, 150, 75, 280, 600});
}

// The list holds pointers, so the loop acts on the bands themselves. A new band has to be added to
// it by hand to follow the box.
void TColorBandToolForm::CheckBox1Click() {
  for (TColorBandTool* band : {ChartTool1, ChartTool2, ChartTool3, ChartTool4, ChartTool5})
    band->SetActive(CheckBox1->isChecked());
}

// The bands are defined by axis values, so they keep matching the bars when the axis is turned
// over.
void TColorBandToolForm::CheckBox2Click() { Chart1->LeftAxis()->SetInverted(CheckBox2->isChecked()); }

void TColorBandToolForm::CheckBox3Click() { ChartTool3->Gradient()->SetVisible(CheckBox3->isChecked()); }

// The other four bands keep their own drawing order.
void TColorBandToolForm::CheckBox4Click() { ChartTool1->SetDrawBehind(CheckBox4->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tools_ColorBand, Pages::TColorBandToolForm)

#include "Tools_ColorBand.moc"
