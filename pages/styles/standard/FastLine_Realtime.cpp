// The real-time page: two fast lines fed one point at a time; once they hold the total,
// the oldest points go in one deletion and the axes scroll to the newest ones.
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "Base.h"
#include "JovConst.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

class TFastDeleteRealtime : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFastDeleteRealtime(TComponent* AOwner);

  TFastLineSeries* Series1;
  TFastLineSeries* Series2;
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLineEdit* Edit2;
  // A button of its text's width: seven controls share the strip.
  QToolButton* BitBtn1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void FormCloseQuery();
  void FormDestroy(TObject* Sender);
  void BitBtn1Click();
  void CheckBox1Click();
  void CheckBox2Click();

  bool Running() const { return !FStopped; }
  // Deletes the oldest points of both series and scrolls the axes to the newest ones;
  // False once the page is gone (it may be freed while pending messages run).
  bool ScrollPoints();

 private:
  QLineEdit* AddEdit(const QString& Name, const QString& Text, QLabel*& Label, const QString& Caption);
  // Runs pending messages; False once the page is gone, the feed was stopped or the
  // page's window closed.
  bool ProcessMessages();
  // Appends points until stopped; returns at once when the page is gone.
  void Feed();
  void StopFeed();
  bool FStopped = true;
  int FTotal = 10000;
  int FScroll = 5000;
};

namespace {

// One step of a random walk after the series' last point.
void AddRealtimePoint(TChartSeries* Series) {
  if (Series->Count() > 0)
    Series->AddXYPoint(Series->XValues()->LastValue() + 1, Series->YValues()->LastValue() + Random(10) - 4.5);
  else
    Series->AddXYPoint(1, Random(10000));
}

// Points appended between two looks at the pending messages while the series fill up.
constexpr int PointsPerYield = 1000;

}  // namespace

TFastDeleteRealtime::TFastDeleteRealtime(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Deleting many points in one call is much faster than deleting them one by one in a"),
      QStringLiteral("loop, and the fast pen speeds up real-time drawing. The axes' fast calculation is"),
      QStringLiteral("recommended too."),
      QStringLiteral("Example:  Series1->DeleteRange(0, 5000);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetClipPoints(false);
  // Room right of the axis for its last label.
  Chart1->SetMarginRight(6);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TFastLineSeries>(QStringLiteral("Series2"), clGreen);

  Edit1 = AddEdit(QStringLiteral("Edit1"), QStringLiteral("10000"), Label1, QStringLiteral("&Total points:"));
  Edit2 = AddEdit(QStringLiteral("Edit2"), QStringLiteral("5000"), Label2, QStringLiteral("Scr&oll:"));
  BitBtn1 = new QToolButton(Panel1);
  BitBtn1->setText(QStringLiteral("&Start !"));
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setMinimumSize(BitBtn1->fontMetrics().horizontalAdvance(QStringLiteral("Start !")) + 24, 25);
  AddControl(BitBtn1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Draw &All points"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Fast Pen"), true);
  // Seven controls share the strip.
  Panel1->layout()->setSpacing(6);
  connect(BitBtn1, &QToolButton::clicked, this, GuardedSlot(this, [this] { BitBtn1Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) {
    Q_UNUSED(Sender)
    Q_UNUSED(Action)
    FormCloseQuery();
  };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

QLineEdit* TFastDeleteRealtime::AddEdit(const QString& Name, const QString& Text, QLabel*& Label,
                                        const QString& Caption) {
  Label = AddLabel(QStringLiteral("L") + Name, Caption);
  auto* edit = new QLineEdit(Text, Panel1);
  edit->setObjectName(Name);
  // Room for the five digits of the first total and a sixth.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8);
  Label->setBuddy(edit);
  AddControl(edit);
  return edit;
}

void TFastDeleteRealtime::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->SetClipPoints(false);
  Chart1->Title()->SetVisible(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->LeftAxis()->Axis()->SetWidth(1);
  Chart1->BottomAxis()->Axis()->SetWidth(1);
  Chart1->BottomAxis()->SetRoundFirstLabel(false);
  Chart1->SetView3D(false);
  FStopped = true;
  FTotal = 10000;
  FScroll = 5000;
  // The chart is drawn only when the axes scroll.
  for (TFastLineSeries* series : {Series1, Series2}) {
    series->SetAutoRepaint(false);
    series->XValues()->SetOrder(loNone);
  }
  Chart1->LeftAxis()->SetRange(0, 10000);
  Chart1->BottomAxis()->SetRange(1, FTotal);
  // Pens take no lock here: there is nothing to turn off.
  Series1->SetFastPen(true);
  Series2->SetFastPen(true);
  Chart1->Axes()->SetFastCalculation(true);
}

void TFastDeleteRealtime::FormCloseQuery() { FStopped = true; }

void TFastDeleteRealtime::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  FStopped = true;
}

bool TFastDeleteRealtime::ProcessMessages() {
  const QPointer<TFastDeleteRealtime> alive(this);
  Application()->ProcessMessages();
  // Nothing of the page is touched once it is gone.
  return alive && !FStopped && isVisible();
}

bool TFastDeleteRealtime::ScrollPoints() {
  const int scroll = std::min(FScroll, Series1->Count());
  Series1->DeleteRange(0, scroll);
  Series2->DeleteRange(0, std::min(FScroll, Series2->Count()));
  if (Series1->Count() > 0) {
    const double last = Series1->XValues()->LastValue();
    Chart1->BottomAxis()->SetRange(last + FScroll - FTotal, last + FScroll);
  }
  if (Series1->Count() > 0 && Series2->Count() > 0) {
    const double min = std::min(Series1->YValues()->MinValue(), Series2->YValues()->MinValue());
    const double max = std::max(Series1->YValues()->MaxValue(), Series2->YValues()->MaxValue());
    Chart1->LeftAxis()->SetRange(min - min / 5, max + max / 5);
  }
  return ProcessMessages();
}

void TFastDeleteRealtime::StopFeed() {
  FStopped = true;
  BitBtn1->setText(QStringLiteral("&Start"));
  Edit1->setEnabled(true);
  Edit2->setEnabled(true);
}

void TFastDeleteRealtime::BitBtn1Click() {
  if (!FStopped) {
    StopFeed();  // the loop ends at its next look at the messages
    return;
  }
  // Read before anything changes, so that a refused number leaves the page as it was.
  const int total = StrToInt(Edit1->text().trimmed());
  const int scroll = StrToInt(Edit2->text().trimmed());
  if (total < 1 || scroll < 1 || scroll > total)
    throw ChartException(Format(MsgIncorrectValueReason,
                                {QStringLiteral("the total must be 1 or more and the scroll from 1 to the total")}));
  BitBtn1->setText(QStringLiteral("&Stop"));
  Edit1->setEnabled(false);
  Edit2->setEnabled(false);
  FTotal = total;
  FScroll = scroll;
  Chart1->BottomAxis()->SetRange(1, FTotal);
  Series1->Clear();
  Series2->Clear();
  FStopped = false;
  const QPointer<TFastDeleteRealtime> alive(this);
  try {
    Feed();
  } catch (...) {
    // A feed that failed is stopped, so that the page can start again.
    if (alive) StopFeed();
    throw;
  }
  // A page whose window closed stops as its button would.
  if (alive && !FStopped) StopFeed();
}

void TFastDeleteRealtime::Feed() {
  if (!ProcessMessages()) return;
  int sinceYield = 0;
  while (!FStopped) {
    AddRealtimePoint(Series1);
    AddRealtimePoint(Series2);
    if (Series1->Count() >= FTotal) {
      if (!ScrollPoints()) return;
      sinceYield = 0;
    } else if (++sinceYield == PointsPerYield) {
      // A large total would fill for a long time without a look at the window.
      if (!ProcessMessages()) return;
      sinceYield = 0;
    }
  }
}

void TFastDeleteRealtime::CheckBox1Click() {
  Series1->SetDrawAllPoints(CheckBox1->isChecked());
  Series2->SetDrawAllPoints(CheckBox1->isChecked());
}

void TFastDeleteRealtime::CheckBox2Click() {
  Series1->SetFastPen(CheckBox2->isChecked());
  Series2->SetFastPen(CheckBox2->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(FastLine_Realtime, Pages::TFastDeleteRealtime)

#include "FastLine_Realtime.moc"
