// The welcome page: its chart, series and timer, the animation step that spins the pie,
// scrolls the lines and zooms the camera, and the floating texts.
#include "Welcome.h"

#include <QVBoxLayout>

#include "Chart.h"
#include "ExtCtrls.h"
#include "JoCanvas.h"
#include "Series.h"

// Runs a self-playing chart on a timer. FormCreate fills the series and chooses the pie, FormShow
// places the texts and starts Timer1, and each tick then moves camera, data and background.
// FSeries is the switch they share: it tells Timer1Timer which view to move and the two drawing
// handlers which of them draws the texts. The view changes only when the zoom passes 200, and the
// zoom step turns round in the same tick.
TWelcomeForm::TWelcomeForm(TComponent* AOwner) : TForm(AOwner) {
  SetName(QStringLiteral("WelcomeForm"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  layout->addWidget(Chart1->Widget());
  TChartBackWall* back = Chart1->BackWall();
  back->SetSize(10);
  back->SetTransparent(false);
  back->Gradient()->SetEndColor(TColor(0x808040));
  back->Gradient()->SetVisible(true);
  Chart1->BottomWall()->SetSize(10);
  Chart1->LeftWall()->SetSize(10);
  Chart1->RightWall()->SetSize(10);
  Chart1->RightWall()->SetVisible(true);
  TJovGradient* panel = Chart1->Gradient();
  panel->SetDirection(gdRadial);
  panel->SetBalance(66);
  panel->SetEndColor(clGray);
  panel->SetRadialX(-64);
  panel->SetRadialY(-26);
  panel->SetVisible(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(40);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
  view->SetOrthogonal(false);
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  Chart1->OnBeforeDrawChart = [this](TObject* Sender) { Chart1BeforeDrawChart(Sender); };

  Series1 = new TPieSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(Chart1);
  Series1->SetSeriesColor(clRed);
  Series1->SetCircled(true);
  Series1->SetExplodeBiggest(30);
  TSeriesMarks* marks = Series1->Marks();
  marks->SetVisible(true);
  marks->Font()->SetStyle(TFontStyles(fsItalic));
  marks->Font()->Shadow()->SetHorizSize(1);
  marks->Font()->Shadow()->SetVertSize(1);
  marks->Gradient()->SetVisible(true);
  marks->Shadow()->SetHorizSize(2);
  marks->Shadow()->SetVertSize(2);
  marks->SetShapeStyle(fosRoundRectangle);
  marks->SetArrowLength(8);
  marks->Callout()->SetLength(8);
  Series1->OtherSlice()->Legend()->SetVisible(false);
  Series1->PieValues()->SetName(QStringLiteral("Pie"));

  Series2 = new TLineSeries(Self());
  Series2->SetName(QStringLiteral("Series2"));
  Series2->SetParentChart(Chart1);
  Series2->SetSeriesColor(clBlue);
  Series2->Pointer()->SetStyle(psRectangle);
  Series2->Pointer()->Brush()->SetColor(clYellow);
  Series2->Pointer()->SetVisible(true);
  // The three line series start inactive to agree with FSeries, which FormCreate sets to the pie.
  Series2->SetActive(false);

  Series3 = new TLineSeries(Self());
  Series3->SetName(QStringLiteral("Series3"));
  Series3->SetParentChart(Chart1);
  Series3->SetSeriesColor(clRed);
  Series3->Pointer()->SetVisible(false);
  Series3->SetActive(false);

  Series4 = new TFastLineSeries(Self());
  Series4->SetName(QStringLiteral("Series4"));
  Series4->SetParentChart(Chart1);
  Series4->SetSeriesColor(clGreen);
  Series4->SetActive(false);

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  // Stays off until FormShow: a tick needs the filled series, and the texts need their places.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(40);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };

  FTextFont = new TJovFont();
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The font is created without an owner, so the form has to delete it.
TWelcomeForm::~TWelcomeForm() { delete FTextFont; }

void TWelcomeForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FZoomStep = 1;
  FElevStep = 1;
  FRotStep = 1;
  FAngle = 30;
  Series1->SetDarkPen(true);
  Series1->FillSampleValues(8);
  Series2->FillSampleValues(30);
  Series3->FillSampleValues(30);
  Series4->FillSampleValues(50);
  FSeries = Series1;
  Chart1->View3DOptions()->SetZoom(1);
}

// The start places depend on the chart's size, so they are set here and not in FormCreate. Showing
// the form again restarts the texts, while zoom, angle and shown view go on from where they were.
void TWelcomeForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  const int w = Chart1->Width(), h = Chart1->Height();
  Texts[0] = {4, 1, 0, 0, 0, 2, 4, QStringLiteral("100% Source Code")};
  Texts[1] = {12, -1, 1, 0, h - 30, 1, -3, QStringLiteral("For C++20 and Qt 6 applications")};
  Texts[2] = {2, 1, 3, w - 50, h - 30, -2, -2, QStringLiteral("Visit our Web Site !")};
  Timer1->SetEnabled(true);
}

void TWelcomeForm::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  TView3DOptions* view = Chart1->View3DOptions();
  if (FSeries == Series1) {
    Series1->SetRotationAngle(Series1->RotationAngle() + 2);
  } else {
    for (TChartSeries* s : {static_cast<TChartSeries*>(Series2), static_cast<TChartSeries*>(Series3),
                            static_cast<TChartSeries*>(Series4)}) {
      // An empty series has no last value to continue from.
      if (s->Count() == 0) continue;
      // One point is added at the right before the oldest is deleted, so the count stays the same,
      // the line scrolls, and the series is never empty in between.
      s->AddXY(s->XValues()->LastValue() + 1, s->YValues()->LastValue() + Random(20) - 10);
      s->Delete(0);
    }
    view->SetElevation(view->Elevation() + FElevStep);
    if (view->Elevation() < 280 || view->Elevation() > 320) FElevStep = -FElevStep;
    FAngle += FRotStep;
    if (FAngle >= 180 || FAngle <= 0) FRotStep = -FRotStep;
    // Turns the angle, 0 to 180, into a swing through the full circle's seam: 0 gives 270, 89
    // gives 359, 90 gives 0 and 180 gives 90.
    view->SetRotation(FAngle >= 90 ? FAngle - 90 : FAngle + 270);
  }
  TJovGradient* panel = Chart1->Gradient();
  panel->SetRadialX(panel->RadialX() + FRotStep);
  panel->SetRadialY(panel->RadialY() + FRotStep);
  view->SetZoom(view->Zoom() + FZoomStep);
  // Turns at 1 and at 201. From 1 the first swap comes after 200 ticks, at least 8 seconds at 40
  // ms; each later view lasts 400 ticks, down and up again.
  if (view->Zoom() < 2 || view->Zoom() > 200) FZoomStep = -FZoomStep;
  if (view->Zoom() > 200) {
    for (TChartSeries* s : {static_cast<TChartSeries*>(Series1), static_cast<TChartSeries*>(Series2),
                            static_cast<TChartSeries*>(Series3), static_cast<TChartSeries*>(Series4)})
      s->SetActive(false);
    if (FSeries == Series1) {
      Series2->SetActive(true);
      Series3->SetActive(true);
      Series4->SetActive(true);
      view->SetPerspective(85);
      // Agrees with the angle of 30 set below, since 30 + 270 is 300; the next tick goes on
      // without a jump.
      view->SetRotation(300);
      FAngle = 30;
      FSeries = Series2;
    } else {
      view->SetRotation(360);
      Series1->SetActive(true);
      // The division is whole: 8 slices give steps of 31, so the lightening runs from 0 to 217.
      // With no slices the loop body, and so the division, is not reached.
      const int count = Series1->Count();
      for (int i = 0; i < count; ++i)
        Series1->SetValueColor(i, LightenColor(TColor(0x800000), i * (255 / count)));
      FSeries = Series1;
    }
  }
  Timer1->SetEnabled(true);
}

void TWelcomeForm::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (FSeries == Series1) DrawTexts();
}

void TWelcomeForm::Chart1BeforeDrawChart(TObject* Sender) {
  Q_UNUSED(Sender)
  if (FSeries != Series1) DrawTexts();
}

// Moves the texts as it draws them, so their speed follows the number of repaints, not the timer
// alone.
void TWelcomeForm::DrawTexts() {
  TCanvas3D* canvas = Chart1->Canvas();
  FTextFont->SetColor(clGray);
  FTextFont->Shadow()->SetHorizSize(1);
  FTextFont->Shadow()->SetVertSize(1);
  const int w = Chart1->Width(), h = Chart1->Height();
  for (TFloatText& t : Texts) {
    if (++t.Counter > 0) {
      t.Counter = 0;
      t.Size += t.SizeStep;
      // The size turns after it has passed a limit, so it runs between 1 and 23.
      if (t.Size < 2) t.SizeStep = 1;
      if (t.Size > 22) t.SizeStep = -1;
    }
    FTextFont->SetSize(std::max(1, t.Size));
    t.X += t.DX;
    if (t.X < -30 || t.X > w) t.DX = -t.DX;
    t.Y += t.DY;
    if (t.Y < 0 || t.Y > h) t.DY = -t.DY;
    canvas->SelectFont(FTextFont);
    canvas->OutputText(t.X, t.Y, t.Text);
  }
}

// Registers the meta-object, through which the Q_INVOKABLE constructor can be called without
// naming the type.
void InitializeWelcome() { RegisterClass(&TWelcomeForm::staticMetaObject); }

void FinalizeWelcome() { UnRegisterClass(&TWelcomeForm::staticMetaObject); }
