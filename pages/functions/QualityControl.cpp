// The quality-control page: a p-chart of the share of bad pieces in a production run,
// with its upper and lower control limits computed here and drawn as two lines; the
// limits can be typed in too.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cmath>

#include "Chart.h"
#include "Forms.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

// Makes up 20 samples of good pieces and bad percentages, works out control limits from them and
// shows the results on a chart with two vertical axes. The limits reach the chart by way of the
// edits: FormCreate calls CalcLimits, writes both results as text, and the text change makes
// DrawLimit draw the line. A number typed by the user takes the same path. When editing ends,
// RefuseText deals with text that does not parse.
class TFormQuality : public TForm {
  Q_OBJECT
  Q_PROPERTY(double UpperLimit MEMBER UpperLimit)
  Q_PROPERTY(double LowerLimit MEMBER LowerLimit)

 public:
  Q_INVOKABLE explicit TFormQuality(TComponent* AOwner);

  TChart* Chart1;
  TLineSeries* Good;
  TLineSeries* Bad;
  TFastLineSeries* Upper;
  TFastLineSeries* Lower;
  QWidget* Panel1;
  QPlainTextEdit* Memo2;
  QWidget* Panel2;
  // Typing here moves the drawn line but leaves UpperLimit and LowerLimit as CalcLimits set them.
  QLineEdit* UpperEdit;
  QLineEdit* LowerEdit;
  // The limits of the last calculation, in percent.
  double UpperLimit = 0;
  double LowerLimit = 0;

  void FormCreate(TObject* Sender);
  // Returns nothing: the results are left in UpperLimit and LowerLimit, which are also properties,
  // so code that works through the meta-object can call it and read them.
  Q_INVOKABLE void CalcLimits(TLineSeries* GoodSeries, TLineSeries* BadSeries);
  void UpperEditChange();
  void LowerEditChange();

 private:
  // The edit's number as a horizontal line across the 20 samples; text that is no
  // number leaves the line as it is.
  static void DrawLimit(QLineEdit* Edit, TChartSeries* Line);
  // Text left in the edit that is no number is refused with the system's message and
  // the edit shows the line's value again.
  static void RefuseText(QLineEdit* Edit, TChartSeries* Line);
  QLineEdit* AddLimitEdit(QGridLayout* Grid, int Row, const QString& Name, const QString& Caption);
};

TFormQuality::TFormQuality(TComponent* AOwner) : TForm(AOwner) {
  resize(560, 400);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* top = new QHBoxLayout(Panel1);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(0);
  Memo2 = new QPlainTextEdit(Panel1);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setReadOnly(true);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPalette memo = Memo2->palette();
  memo.setColor(QPalette::Base, ColorToQColor(TColor(0xD2FFFF)));
  Memo2->setPalette(memo);
  Memo2->setPlainText(QStringLiteral(
      "This example computes the upper and lower limits\n"
      "of an SPC (statistical process control) chart\n"
      "from a series of good pieces and a series of\n"
      "the percentage of bad pieces, and draws them as\n"
      "two more series. Whether the calculation is right\n"
      "for you depends on the rules of your country."));
  top->addWidget(Memo2, 1);

  Panel2 = new QWidget(Panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* grid = new QGridLayout(Panel2);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setVerticalSpacing(4);
  UpperEdit = AddLimitEdit(grid, 0, QStringLiteral("UpperEdit"), QStringLiteral("&Upper limit:"));
  LowerEdit = AddLimitEdit(grid, 1, QStringLiteral("LowerEdit"), QStringLiteral("&Lower limit:"));
  top->addWidget(Panel2);
  // Five whole lines of the explanation: the frame and the document margin take 12 pixels.
  Panel1->setFixedHeight(Memo2->fontMetrics().lineSpacing() * 5 + 12);
  layout->addWidget(Panel1);

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  layout->addWidget(Chart1->Widget(), 1);
  Chart1->Title()->Text()->SetText(QStringLiteral("Quality Control Chart"));
  Chart1->Title()->Font()->SetStyle(TFontStyles(fsBold));
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->Legend()->SetColor(clAqua);
  Chart1->Legend()->Symbol()->SetWidthUnits(lcsPixels);
  Chart1->Legend()->Symbol()->SetWidth(37);
  Chart1->SetChart3DPercent(10);
  Chart1->Zoom()->SetAnimated(true);
  TChartAxis* bottom = Chart1->BottomAxis();
  bottom->Title()->SetCaption(QStringLiteral("Samples"));
  bottom->Grid()->SetVisible(false);
  TChartAxis* left = Chart1->LeftAxis();
  left->Title()->SetCaption(QStringLiteral("Production (number of pieces)"));
  left->LabelsFont()->SetColor(clRed);
  left->Grid()->SetStyle(psSolid);
  TChartAxis* right = Chart1->RightAxis();
  right->Title()->SetCaption(QStringLiteral("SPC %"));
  right->SetAxisValuesFormat(QStringLiteral("#,##0.###%"));
  right->LabelsFont()->SetColor(clGreen);
  right->LabelsFont()->SetStyle(TFontStyles(fsBold));
  right->Grid()->SetVisible(false);

  auto line = [this](TChartSeries* S, const QString& Name, TColor Color) {
    S->SetName(Name);
    S->SetParentChart(Chart1);
    S->SetSeriesColor(Color);
  };
  Good = new TLineSeries(Self());
  line(Good, QStringLiteral("Good"), clRed);
  Good->Pointer()->SetVisible(true);
  Good->Pointer()->SetStyle(psRectangle);
  Bad = new TLineSeries(Self());
  line(Bad, QStringLiteral("Bad"), clGreen);
  Bad->SetTitle(QStringLiteral("Bad % on Good"));
  Bad->Pointer()->SetVisible(true);
  Bad->Pointer()->SetStyle(psRectangle);
  // Bad holds percentages of a few units while Good holds hundreds of pieces, so it needs the
  // right axis. The two limit lines are percentages as well and share that axis.
  Bad->SetVertAxis(aRightAxis);
  Upper = new TFastLineSeries(Self());
  line(Upper, QStringLiteral("Upper"), clYellow);
  Upper->SetTitle(QStringLiteral("Upper %"));
  Upper->Pen()->SetWidth(3);
  Upper->SetVertAxis(aRightAxis);
  Lower = new TFastLineSeries(Self());
  line(Lower, QStringLiteral("Lower"), clBlue);
  Lower->SetTitle(QStringLiteral("Lower %"));
  Lower->Pen()->SetWidth(3);
  Lower->SetVertAxis(aRightAxis);

  // The handlers must be connected before FormCreate runs, because its setText calls are what
  // draws the two limit lines at the start.
  connect(UpperEdit, &QLineEdit::textChanged, this, GuardedSlot(this, [this] { UpperEditChange(); }));
  connect(LowerEdit, &QLineEdit::textChanged, this, GuardedSlot(this, [this] { LowerEditChange(); }));
  connect(UpperEdit, &QLineEdit::editingFinished, this, GuardedSlot(this, [this] { RefuseText(UpperEdit, Upper); }));
  connect(LowerEdit, &QLineEdit::editingFinished, this, GuardedSlot(this, [this] { RefuseText(LowerEdit, Lower); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject*) { Chart1->FreeAllSeries(); };
}

QLineEdit* TFormQuality::AddLimitEdit(QGridLayout* Grid, int Row, const QString& Name, const QString& Caption) {
  // The edit starts with its own name as text. That is no number, so the first formatted limit
  // always differs from it and textChanged is sure to fire.
  auto* edit = new QLineEdit(Name, Panel2);
  edit->setObjectName(Name);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000.00000")) + 12);
  auto* label = new QLabel(Caption, Panel2);
  // Any name other than UpperEdit gets Label2, so a third limit edit would need a name of its own
  // here.
  label->setObjectName(Name == QLatin1String("UpperEdit") ? QStringLiteral("Label1") : QStringLiteral("Label2"));
  // The buddy lets the letter marked with & in the caption move the focus to the edit.
  label->setBuddy(edit);
  Grid->addWidget(label, Row, 0);
  Grid->addWidget(edit, Row, 1);
  return edit;
}

void TFormQuality::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Good->Clear();
  // DrawLimit spans its lines from 0 to 19 to cover these 20 samples; a different count has to be
  // changed there too.
  for (int t = 0; t < 20; ++t) Good->Add(Random(200) + 800);
  Bad->Clear();
  for (int t = 0; t < 20; ++t) Bad->Add(Random(4) + 4);
  CalcLimits(Good, Bad);
  // The line is drawn from this text, so it sits at the limit rounded to four decimals: 6.84017
  // becomes 6.8402. UpperLimit keeps the full value.
  UpperEdit->setText(FormatFloat(QStringLiteral("#.0000"), UpperLimit));
  LowerEdit->setText(FormatFloat(QStringLiteral("#.0000"), LowerLimit));
  Chart1->LeftAxis()->SetRange(0, 1100);
  // Both ranges are fixed, so a limit typed above 10 is drawn outside the visible part of the
  // right axis.
  Chart1->RightAxis()->SetRange(0, 10);
}

// The p-chart of the share of bad pieces: the mean share p over the samples, n the mean
// sample size, and the limits 3 standard deviations of p away from it.
void TFormQuality::CalcLimits(TLineSeries* GoodSeries, TLineSeries* BadSeries) {
  // Cleared first, so that a run which finds no usable samples or no spread leaves 0 in both
  // limits and not the results of an earlier call.
  UpperLimit = 0;
  LowerLimit = 0;
  double proportions = 0, totals = 0;
  int count = 0;
  // If one series is longer, its extra points are ignored.
  const int n = std::min(GoodSeries->Count(), BadSeries->Count());
  for (int t = 0; t < n; ++t) {
    const double good = GoodSeries->YValues()->Value[size_t(t)];
    // The bad percentage is counted on the good pieces, not on the total. With 900 good and 5
    // percent, bad is 45, the total 945, and the share added below 45 / 945 = 0.0476, a little
    // under the 5 percent on the chart.
    const double bad = good * BadSeries->YValues()->Value[size_t(t)] / 100;
    const double total = good + bad;
    // Leaves out samples without pieces, which would otherwise divide by zero and pull down the
    // mean sample size.
    if (total > 0) {
      proportions += bad / total;
      totals += total;
      ++count;
    }
  }
  // No sample with pieces: no limits.
  if (count == 0) return;
  // Each sample's share counts equally, whatever its size; the sizes enter only through their mean
  // in the next step.
  const double p = proportions / count;
  // The variance of a share p in samples of the mean size. If every sample had 900 good and 5
  // percent bad, p = 0.0476 and the size 945 give v = 0.000048, so s is 0.0208 and the limits are
  // 6.84 and 2.68 percent.
  const double v = p * (1 - p) / (totals / count);
  // With no bad pieces p is 0 and so is v; both limits then stay 0.
  if (v > 0) {
    const double s = 3 * std::sqrt(v);
    UpperLimit = (p + s) * 100;
    LowerLimit = (p - s) * 100;
  }
}

void TFormQuality::UpperEditChange() { DrawLimit(UpperEdit, Upper); }

void TFormQuality::LowerEditChange() { DrawLimit(LowerEdit, Lower); }

void TFormQuality::DrawLimit(QLineEdit* Edit, TChartSeries* Line) {
  double value = 0;
  // The text is checked before the line is cleared, so a half-typed entry such as a lone minus
  // sign keeps the old line on the chart.
  if (!TryStrToFloat(Edit->text(), value)) return;
  Line->Clear();
  Line->AddXYPoint(0, value);
  Line->AddXYPoint(19, value);
}

// Runs when editing ends, that is on Return or when the edit loses the focus; a valid number needs
// nothing more, as DrawLimit has already drawn it.
void TFormQuality::RefuseText(QLineEdit* Edit, TChartSeries* Line) {
  double value = 0;
  if (TryStrToFloat(Edit->text(), value)) return;
  // Kept before setText replaces it, since the message has to be about the text the user typed.
  const QString refused = Edit->text();
  // The first point is enough, as both points of a limit line have the same value. setText also
  // fires textChanged, so the line is redrawn from the restored number. A line without points has
  // nothing to restore, and the text stays.
  if (Line->Count() > 0) Edit->setText(FormatFloat(QStringLiteral("#.0000"), Line->YValues()->Value[0]));
  // Comes last because the exception ends the method; raised earlier, it would leave the refused
  // text in the edit.
  StrToFloat(refused);  // raises the system's message
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(QualityControl, Pages::TFormQuality)

#include "QualityControl.moc"
