// The bitmap page: four charts of different kinds saved together into one bitmap, each
// drawn into a quadrant of the first chart's size.
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "Chart.h"
#include "Dialogs.h"
#include "Forms.h"
#include "JovProcs.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

// Builds a form with four charts, two by two under a button strip, and saves them as a single
// bitmap. The constructor creates charts, series and dialog through AddChart and AddTo, then
// stores FormCreate in OnCreate; that handler supplies the points. A click on the button runs
// Button1Click, which asks for a file name, has CreateFourChartsBitmap draw the charts side by
// side, and writes the result. The chart pointers are shared by all these steps, so they must be
// set before a click or OnCreate can arrive.
class TFourChartsForm : public TForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE registers the constructor with Qt's meta-object system, so the page can be created
  // from its QMetaObject; the parameter list is part of that contract.
  Q_INVOKABLE explicit TFourChartsForm(TComponent* AOwner);

  QWidget* Panel1;
  QPushButton* Button1;
  TChart* Chart1;
  TChart* Chart2;
  TChart* Chart3;
  TChart* Chart4;
  TLineSeries* Winter;
  TLineSeries* Summer;
  TBarSeries* BarSeries1;
  TAreaSeries* South;
  TAreaSeries* North;
  TPointSeries* Speaking;
  TPointSeries* Writing;
  TPointSeries* Reading;
  TSaveDialog* SaveDialog1;

  void FormCreate(TObject* Sender);
  void Button1Click();
  // The four charts in one bitmap of twice Chart1's width and height (owned by the caller).
  TBitmap* CreateFourChartsBitmap();

 private:
  // Grid positions count from zero, and Name goes both to the chart component and to its widget.
  TChart* AddChart(QGridLayout* Grid, const QString& Name, const QString& Title, int Row, int Column);
  template <class T>
  T* AddTo(TChart* Chart, const QString& Name, TColor Color) {
    // T must be a series class whose constructor takes an owner. The colour is set after the
    // series has joined the chart, so the caller's choice has the last word.
    T* Series = new T(Self());
    Series->SetName(Name);
    Series->SetParentChart(Chart);
    Series->SetSeriesColor(Color);
    return Series;
  }
};

TFourChartsForm::TFourChartsForm(TComponent* AOwner) : TForm(AOwner) {
  resize(560, 420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(6, 6, 6, 6);
  Button1 = new QPushButton(QStringLiteral("&Save the four charts to a bitmap...."), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  strip->addWidget(Button1);
  strip->addStretch(1);
  layout->addWidget(Panel1);
  // The grid gets stretch 1 and the strip none, so extra height goes to the charts.
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  layout->addLayout(grid, 1);

  Chart1 = AddChart(grid, QStringLiteral("Chart1"), QStringLiteral("Line"), 0, 0);
  Chart1->Walls()->Left()->SetSize(5);
  Chart1->Walls()->Bottom()->SetSize(6);
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->View3DOptions()->SetOrthogonal(false);
  // Perspective goes together with the orthogonal view being switched off on the line above.
  Chart1->View3DOptions()->SetPerspective(35);
  Chart1->View3DOptions()->SetZoom(88);
  Chart1->SetColor(TColor(8454016));
  Winter = AddTo<TLineSeries>(Chart1, QStringLiteral("Winter"), clRed);
  Summer = AddTo<TLineSeries>(Chart1, QStringLiteral("Summer"), clBlue);
  Winter->Pointer()->SetVisible(false);
  Summer->Pointer()->SetVisible(false);

  Chart2 = AddChart(grid, QStringLiteral("Chart2"), QStringLiteral("Bar"), 0, 1);
  Chart2->BottomAxis()->SetDateTimeFormat(QStringLiteral("MM/yy"));
  Chart2->LeftAxis()->Title()->SetCaption(QStringLiteral("Sales"));
  Chart2->Gradient()->SetStartColor(clYellow);
  Chart2->Gradient()->SetEndColor(clWhite);
  Chart2->Gradient()->SetVisible(true);
  BarSeries1 = AddTo<TBarSeries>(Chart2, QStringLiteral("BarSeries1"), clRed);
  BarSeries1->Marks()->SetStyle(smsPercent);
  BarSeries1->BarPen()->SetVisible(false);

  Chart3 = AddChart(grid, QStringLiteral("Chart3"), QStringLiteral("Area"), 1, 0);
  Chart3->LeftAxis()->Title()->SetCaption(QStringLiteral("Green Area"));
  Chart3->RightAxis()->Title()->SetCaption(QStringLiteral("Red Area"));
  South = AddTo<TAreaSeries>(Chart3, QStringLiteral("South"), clGreen);
  North = AddTo<TAreaSeries>(Chart3, QStringLiteral("North"), clRed);
  // North is scaled on the right axis and South keeps the left one, which is why the two axis
  // titles name the colours of their series.
  North->SetVertAxis(aRightAxis);

  Chart4 = AddChart(grid, QStringLiteral("Chart4"), QStringLiteral("Point"), 1, 1);
  Chart4->Legend()->SetLegendStyle(lsLastValues);
  Chart4->Foot()->Text()->SetText(QStringLiteral("Last values"));
  Speaking = AddTo<TPointSeries>(Chart4, QStringLiteral("Speaking"), clRed);
  // Speaking alone uses the right axis here; Writing and Reading share the left.
  Speaking->SetVertAxis(aRightAxis);
  Writing = AddTo<TPointSeries>(Chart4, QStringLiteral("Writing"), clGreen);
  Writing->Pointer()->SetStyle(psCircle);
  Reading = AddTo<TPointSeries>(Chart4, QStringLiteral("Reading"), clYellow);
  Reading->Pointer()->SetStyle(psTriangle);

  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  SaveDialog1->SetTitle(QStringLiteral("Plotvane DEMO Save to Bitmap"));
  SaveDialog1->SetFileName(QStringLiteral("JOVDEMO.BMP"));
  SaveDialog1->SetDefaultExt(QStringLiteral("BMP"));
  SaveDialog1->SetFilter(QStringLiteral("Bitmap Files (*.bmp)|*.bmp"));
  // The flag is added to the options already set, so the others stay on and the dialog asks before
  // replacing a file.
  SaveDialog1->SetOptions(SaveDialog1->Options() | ofOverwritePrompt);

  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The chart's widget is placed in the grid here, so a caller has only the chart's own settings and
// series left to do.
TChart* TFourChartsForm::AddChart(QGridLayout* Grid, const QString& Name, const QString& Title, int Row,
                                  int Column) {
  auto* Chart = new TChart(Self());
  Chart->SetName(Name);
  Chart->SetParentWidget(this);
  Chart->Widget()->setObjectName(Name);
  Chart->Title()->Text()->SetText(Title);
  Grid->addWidget(Chart->Widget(), Row, Column);
  return Chart;
}

void TFourChartsForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TChartSeries* s : std::initializer_list<TChartSeries*>{Winter, Summer, South, North, Speaking, Writing, Reading})
    s->FillSampleValues(20);
  // The bars are left out of the sample loop above because they get one labelled value a month.
  // Clearing first keeps a second run from adding twelve more.
  BarSeries1->Clear();
  // i runs from 1 to 12 while the month names are indexed from 0, so i = 1 takes
  // ShortMonthNames[0] and i = 12 takes ShortMonthNames[11].
  for (int i = 1; i <= 12; ++i)
    BarSeries1->Add(Random(1000), FormatSettings.ShortMonthNames[i - 1], DefaultPaletteColor(i));
}

TBitmap* TFourChartsForm::CreateFourChartsBitmap() {
  // Chart1's size sets the cell for all four; the other charts are drawn to it whatever their own
  // size on screen.
  const int W = Chart1->Width(), H = Chart1->Height();
  auto* Bitmap = new TBitmap;
  Bitmap->SetSize(2 * W, 2 * H);
  TCanvas* Canvas = Bitmap->Canvas();
  Chart1->DrawUnbuffered(Canvas, Rect(0, 0, W, H));
  // The bitmap fills its left column first: Chart2 goes below Chart1, and Chart3 to the right of
  // it. With W = 280 and H = 190 the bitmap is 560 by 380, Chart2 gets Rect(0, 191, 280, 380) and
  // Chart4 gets Rect(281, 191, 560, 380).
  Chart2->DrawUnbuffered(Canvas, Rect(0, H + 1, W, 2 * H));
  Chart3->DrawUnbuffered(Canvas, Rect(W + 1, 0, 2 * W, H));
  Chart4->DrawUnbuffered(Canvas, Rect(W + 1, H + 1, 2 * W, 2 * H));
  return Bitmap;
}

void TFourChartsForm::Button1Click() {
  // A cancelled dialog ends here, before any bitmap is made.
  if (!SaveDialog1->Execute(this)) return;
  // The caller owns the bitmap, and the unique_ptr frees it even when saving throws.
  std::unique_ptr<TBitmap> Bitmap(CreateFourChartsBitmap());
  Bitmap->SaveToFile(SaveDialog1->FileName());
}

}  // namespace Pages

#include "PageUnit.h"
// The macro stands outside the namespace, so the class needs its Pages:: prefix.
PAGE_UNIT(FourCharts, Pages::TFourChartsForm)

#include "FourCharts.moc"
