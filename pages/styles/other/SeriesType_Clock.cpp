// The clock page: six analogue watches, each a clock series in a chart of its own laid
// out on panels inside the page's chart, in Roman or decimal numbers, all showing the
// local time moved by a number of hours and repainted at the refresh interval chosen.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Base.h"
#include "ExtCtrls.h"
#include "JovRose.h"

namespace Pages {

// Shows six differently styled clocks that share one time offset and one refresh interval. The
// constructor lays out three panels inside the page's chart, puts two watches in each through
// AddWatch, styles them, and then builds the control strip. Each clock asks Series2GetTime for its
// time, which adds the hours held in UpDown1, while the other controls push their value into all
// six series at once. The timers stay stopped until the page is shown and stop again when it is
// hidden.
class TClockSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TClockSeriesForm(TComponent* AOwner);

  QWidget* Panel2;
  QWidget* Panel3;
  QWidget* Panel4;
  TChart* Chart2;
  TChart* Chart3;
  TChart* Chart4;
  TChart* Chart5;
  TChart* Chart6;
  TChart* Chart7;
  TClockSeries* Series1;
  TClockSeries* Series2;
  TClockSeries* Series3;
  TClockSeries* Series4;
  TClockSeries* Series5;
  TClockSeries* Series6;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QSpinBox* UpDown1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLabel* Label3;
  QSpinBox* UpDown2;
  QLineEdit* Edit2;
  QLabel* Label4;

  void CheckBox1Click();
  void Edit2Change();
  void Series2GetTime(TClockSeries* Sender, TDateTime& ATime);

 protected:
  // The watches tick only while the page is on screen.
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  // Series is an output: the new clock is stored in the member passed in. Top selects the smaller
  // share of the panel's height and does not place the watch, whose position comes from the order
  // of the calls.
  TChart* AddWatch(QWidget* Panel, const QString& Name, bool Top, TClockSeries*& Series, const QString& SeriesName);
  void RunClocks(bool Run);
  // Edit is an output too: it receives the line edit that sits inside the new spin box.
  QSpinBox* AddUpDown(const QString& Name, int Min, int Max, int Step, int Value, QLineEdit*& Edit,
                      const QString& EditName);
};

namespace {

// The tiled background of one watch: small light squares on a darker blue.
QImage TilePicture() {
  QImage image(12, 12, QImage::Format_RGB32);
  image.fill(QColor(70, 100, 160));
  QPainter p(&image);
  // The squares cover pixels 1 to 5 and 7 to 10 in both directions. The outer rows and columns
  // keep the dark fill, so squares of neighbouring tiles never touch.
  p.fillRect(1, 1, 5, 5, QColor(120, 150, 210));
  p.fillRect(7, 7, 4, 4, QColor(100, 130, 190));
  return image;
}

QWidget* AddPanel(QWidget* Parent, const QString& Name) {
  auto* panel = new QWidget(Parent);
  panel->setObjectName(Name);
  // Must stay a QVBoxLayout, because AddWatch casts the panel's layout to that type without a
  // check.
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  return panel;
}

}  // namespace

TClockSeriesForm::TClockSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Clock series are live watches in Roman or decimal numbers, with or without a circle,"),
      QStringLiteral("each with its own colours and fonts. OnGetTime is fired every second and may change"),
      QStringLiteral("the time shown, here by a number of hours."),
      QStringLiteral("Example:  Series1->OnGetTime = [](TClockSeries*, TDateTime& T) { T += 1.0 / 24; };"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->Frame()->SetVisible(false);
  Chart1->Axes()->SetVisible(false);
  Chart1->SetView3DWalls(false);
  Chart1->Gradient()->SetStartColor(clSilver);
  Chart1->Gradient()->SetEndColor(clGray);
  Chart1->Gradient()->SetVisible(true);

  // The three panels inside the page's chart: left, client and right.
  auto* inside = new QHBoxLayout(Chart1->Widget());
  inside->setContentsMargins(6, 6, 6, 6);
  inside->setSpacing(6);
  Panel3 = AddPanel(Chart1->Widget(), QStringLiteral("Panel3"));
  Panel4 = AddPanel(Chart1->Widget(), QStringLiteral("Panel4"));
  Panel2 = AddPanel(Chart1->Widget(), QStringLiteral("Panel2"));
  // The factors 1, 2 and 1 give the middle panel about half of the width and each side panel a
  // quarter. The order of these calls, not of the panels' creation, sets left to right.
  inside->addWidget(Panel3, 1);
  inside->addWidget(Panel4, 2);
  inside->addWidget(Panel2, 1);

  // In each panel the upper watch has to be added first, as the layout stacks downwards. The
  // numbers do not follow the position: each chart holds the series numbered one lower, so Chart3
  // holds Series2.
  Chart3 = AddWatch(Panel4, QStringLiteral("Chart3"), true, Series2, QStringLiteral("Series2"));
  Chart2 = AddWatch(Panel4, QStringLiteral("Chart2"), false, Series1, QStringLiteral("Series1"));
  Chart7 = AddWatch(Panel3, QStringLiteral("Chart7"), true, Series6, QStringLiteral("Series6"));
  Chart4 = AddWatch(Panel3, QStringLiteral("Chart4"), false, Series3, QStringLiteral("Series3"));
  Chart6 = AddWatch(Panel2, QStringLiteral("Chart6"), true, Series5, QStringLiteral("Series5"));
  Chart5 = AddWatch(Panel2, QStringLiteral("Chart5"), false, Series4, QStringLiteral("Series4"));

  // The large watch: white face on a radial gradient, navy hands.
  Chart2->Gradient()->SetDirection(gdRadial);
  Chart2->Gradient()->SetStartColor(clWhite);
  Chart2->Gradient()->SetEndColor(TColor(0xC08040));
  Series1->SetSeriesColor(clNavy);
  Series1->SetCircleBackColor(clWhite);
  Series1->CircleLabelsFont()->SetColor(clNavy);
  Series1->CircleLabelsFont()->SetStyle(TFontStyles(fsBold));
  Series1->PenSeconds()->SetColor(clRed);
  // Above it, a small one with "00" over and under.
  Chart3->Title()->Text()->SetText(QStringLiteral("00"));
  // AddWatch hides the title of each watch, so this one has to be turned on again.
  Chart3->Title()->SetVisible(true);
  Chart3->Foot()->Text()->SetText(QStringLiteral("00"));
  Chart3->Foot()->SetVisible(true);
  Chart3->Gradient()->SetDirection(gdFromTopLeft);
  Chart3->Gradient()->SetStartColor(clYellow);
  Chart3->Gradient()->SetEndColor(clOlive);
  Series2->SetSeriesColor(clMaroon);
  Series2->SetCircleBackColor(TColor(0xE0FFFF));
  Series2->CircleLabelsFont()->SetColor(clMaroon);
  // Left: decimal numbers on green.
  Chart4->Gradient()->SetDirection(gdRadial);
  Chart4->Gradient()->SetStartColor(TColor(0xC0FFC0));
  Chart4->Gradient()->SetEndColor(clGreen);
  Series3->SetStyle(cssDecimal);
  Series3->SetSeriesColor(clGreen);
  Series3->SetCircleBackColor(TColor(0xF0FFF0));
  Series3->CircleLabelsFont()->SetColor(clGreen);
  Series3->CircleLabelsFont()->SetStyle(TFontStyles(fsItalic));
  Chart7->Gradient()->SetDirection(gdFromTopLeft);
  Chart7->Gradient()->SetStartColor(clWhite);
  Chart7->Gradient()->SetEndColor(clPurple);
  Series6->SetSeriesColor(clPurple);
  Series6->SetCircleBackColor(TColor(0xFFE0FF));
  Series6->CircleLabelsFont()->SetColor(clPurple);
  // Right: a watch without its circle, and one on a tiled picture.
  Chart5->Gradient()->SetDirection(gdRadial);
  Chart5->Gradient()->SetStartColor(clSilver);
  Chart5->Gradient()->SetEndColor(clBlack);
  Series4->SetStyle(cssDecimal);
  Series4->SetCircled(false);
  Series4->CirclePen()->SetVisible(false);
  Series4->SetSeriesColor(clAqua);
  Series4->PenHours()->SetColor(clBlue);
  Series4->PenHours()->SetWidth(3);
  Series4->PenMinutes()->SetColor(clWhite);
  Series4->CircleLabelsFont()->SetColor(clWhite);
  TBitmap tile;
  tile.SetImage(TilePicture());
  Chart6->BackImage()->SetGraphic(&tile);
  Chart6->SetBackImageMode(pbmTile);
  Series5->SetStyle(cssDecimal);
  Series5->SetCircleLabels(false);
  Series5->SetCircleBackColor(clGray);
  Series5->SetSeriesColor(clWhite);
  Series5->PenSeconds()->SetColor(clNavy);
  Series5->PenSeconds()->SetStyle(psDot);
  Series5->PenSeconds()->SetWidth(2);

  // All six share one handler. It reads UpDown1, which is created further down, so no clock may
  // ask for its time before the constructor has got past that point.
  for (TClockSeries* s : {Series1, Series2, Series3, Series4, Series5, Series6})
    s->OnGetTime = [this](TClockSeries* Sender, TDateTime& ATime) { Series2GetTime(Sender, ATime); };
  // Nothing ticks before the page is on screen: the search creates pages unshown.
  RunClocks(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Roman numbers"), true);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Local time +/-"));
  // Allows a whole day either way and starts at 0, which leaves the local time unchanged.
  UpDown1 = AddUpDown(QStringLiteral("UpDown1"), -24, 24, 1, 0, Edit1, QStringLiteral("Edit1"));
  // Makes the label's shortcut, Alt+L, move the focus to the spin box.
  Label1->setBuddy(UpDown1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("hours."));
  Label3 = AddLabel(QStringLiteral("Label3"), QStringLiteral("&Refresh:"));
  // One step is 100 milliseconds, so the arrows go from 1000 to 900. From 100 a step down would
  // give 0, which the range turns into 1, so the interval never reaches zero.
  UpDown2 = AddUpDown(QStringLiteral("UpDown2"), 1, 30000, 100, 1000, Edit2, QStringLiteral("Edit2"));
  UpDown2->setGroupSeparatorShown(false);
  Label3->setBuddy(UpDown2);
  Label4 = AddLabel(QStringLiteral("Label4"), QStringLiteral("msecs."));
  // Seven controls share the strip.
  Panel1->layout()->setSpacing(6);
  // Connected after the box got its starting state, so building the page does not run the handler
  // and the mix of Roman and decimal watches set above stays until the first toggle.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // Also connected after the starting value is set, so Edit2Change first runs when the text of the
  // box changes.
  connect(UpDown2, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
}

TChart* TClockSeriesForm::AddWatch(QWidget* Panel, const QString& Name, bool Top, TClockSeries*& Series,
                                   const QString& SeriesName) {
  // The page is passed as the owner of the chart, while the chart's widget is placed in the panel.
  auto* chart = new TChart(Self());
  chart->SetName(Name);
  chart->SetParentWidget(Panel);
  chart->Widget()->setObjectName(Name);
  // With factors 4 and 5, a panel with 450 pixels to share gives about 200 to the upper watch and
  // 250 to the lower one.
  static_cast<QVBoxLayout*>(Panel->layout())->addWidget(chart->Widget(), Top ? 4 : 5);
  chart->SetView3D(false);
  chart->Axes()->SetVisible(false);
  chart->Frame()->SetVisible(false);
  chart->Legend()->SetVisible(false);
  chart->Title()->SetVisible(false);
  chart->SetView3DWalls(false);
  // Zooming and panning are turned off so that dragging the mouse does not shift or scale a watch.
  chart->Zoom()->SetAllow(false);
  chart->SetAllowPanning(pmNone);
  // Switched on here for all watches, so the constructor only has to choose colours and
  // directions.
  chart->Gradient()->SetVisible(true);
  Series = new TClockSeries(Self());
  Series->SetName(SeriesName);
  Series->SetParentChart(chart);
  Series->SetShowInLegend(false);
  return chart;
}

QSpinBox* TClockSeriesForm::AddUpDown(const QString& Name, int Min, int Max, int Step, int Value, QLineEdit*& Edit,
                                      const QString& EditName) {
  auto* upDown = new QSpinBox(Panel1);
  upDown->setObjectName(Name);
  // The range is set before the value, because QSpinBox forces a value into the current range, by
  // default 0 to 99: a starting value of 1000 would end up as 99.
  upDown->setRange(Min, Max);
  upDown->setSingleStep(Step);
  upDown->setValue(Value);
  // Wide enough for six digits, which covers both -24 and 30000, plus room for the frame and
  // arrows.
  upDown->setMinimumWidth(upDown->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 24);
  // QSpinBox keeps its line edit as a child widget, so the search finds it. The spin box still
  // owns it, and the pointer must not be used after the box is gone.
  Edit = upDown->findChild<QLineEdit*>();
  Edit->setObjectName(EditName);
  AddControl(upDown);
  return upDown;
}

void TClockSeriesForm::RunClocks(bool Run) {
  // Uses all six series unchecked, so it may be called only after every AddWatch call has been
  // made.
  for (TClockSeries* s : {Series1, Series2, Series3, Series4, Series5, Series6}) s->Timer()->SetEnabled(Run);
}

void TClockSeriesForm::showEvent(QShowEvent* Event) {
  TBaseForm::showEvent(Event);
  RunClocks(true);
}

void TClockSeriesForm::hideEvent(QHideEvent* Event) {
  // Stops the clocks before the base class handles the event, mirroring showEvent, which starts
  // them after it.
  RunClocks(false);
  TBaseForm::hideEvent(Event);
}

void TClockSeriesForm::CheckBox1Click() {
  // Both states overwrite the style of every watch, so the first toggle makes all six alike,
  // including those the constructor had set to decimal.
  const TClockSeriesStyle style = CheckBox1->isChecked() ? cssRoman : cssDecimal;
  for (TClockSeries* s : {Series1, Series2, Series3, Series4, Series5, Series6}) s->SetStyle(style);
}

// Gives all six timers the same interval, whether or not they are running at the time.
void TClockSeriesForm::Edit2Change() {
  for (TClockSeries* s : {Series1, Series2, Series3, Series4, Series5, Series6})
    s->Timer()->SetInterval(UpDown2->value());
}

// Hours as a fraction of a day.
void TClockSeriesForm::Series2GetTime(TClockSeries* Sender, TDateTime& ATime) {
  // The offset is read at each call, so a new value shows the next time a clock asks. With 6
  // hours, 6 / 24.0 adds 0.25 day, and -3 takes off 0.125. The divisor has to be a floating-point
  // number: 6 / 24 in integers would be 0. Passing midnight just carries into the neighbouring
  // day.
  Q_UNUSED(Sender)
  ATime = ATime + UpDown1->value() / 24.0;
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Clock, Pages::TClockSeriesForm)

#include "SeriesType_Clock.moc"
