// The bar-size page: a bar series whose bars have widths of their own; the strip moves
// the chosen bar along the X axis and changes its width, and a click chooses a bar.
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

#include "Base.h"
#include "JovBarSizeSeries.h"
#include "JovTools.h"
#include "SysUtils.h"

namespace Pages {

class TBarSizeSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarSizeSeriesForm(TComponent* AOwner);

  TBarSizeSeries* Series1 = nullptr;
  TAnnotationTool* ChartTool1;
  QLabel* Label1;
  // The up-down and the edit it writes its position into.
  QSpinBox* UpDown1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QScrollBar* ScrollBar1;
  QLabel* Label4;
  QLabel* Label3;
  QScrollBar* ScrollBar2;
  QLabel* Label5;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void Chart1ClickSeries(TCustomChart* Sender, TChartSeries* Series, int ValueIndex, TMouseButton Button,
                         TShiftState Shift, int X, int Y);
  // The annotation names the chosen bar, under it.
  void PlaceAnnotation();

 private:
  QScrollBar* AddScrollBar(const QString& Name, QLabel*& Label, const QString& Caption);
  QLabel* AddValueLabel(const QString& Name, const QString& Text);
  // The annotation waits for axes with pixels: before the first drawing, and after a
  // resize (its top follows the chart's height).
  bool FAnnotationPending = true;
};

TBarSizeSeriesForm::TBarSizeSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A new bar series whose bars can have different widths: each point has a size, in"),
      QStringLiteral("units of the horizontal axis, and a size of 0 keeps the usual bar width. Click a bar"),
      QStringLiteral("to choose it, then move it and change its width."),
      QStringLiteral("Example:  Series1->SizeValues()->SetValue(2, 0.5);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Bar Size Series example."));
  Chart1->SetView3D(false);
  Chart1->OnClickSeries = [this](TCustomChart* Sender, TChartSeries* Series, int ValueIndex, TMouseButton Button,
                                 TShiftState Shift, int X, int Y) {
    Chart1ClickSeries(Sender, Series, ValueIndex, Button, Shift, X, Y);
  };
  ChartTool1 = new TAnnotationTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);
  TJovShapePosition* shape = ChartTool1->Shape();
  shape->SetLeft(6);
  shape->SetTop(8);
  shape->Gradient()->SetDirection(gdLeftRight);
  shape->Gradient()->SetEndColor(clSilver);
  shape->Gradient()->SetVisible(true);
  shape->Shadow()->SetColor(clGray);
  shape->Shadow()->SetBothSizes(1);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Bar:"));
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, 0);
  Edit1 = UpDown1->findChild<QLineEdit*>();
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label1->setBuddy(UpDown1);
  AddControl(UpDown1);
  ScrollBar1 = AddScrollBar(QStringLiteral("ScrollBar1"), Label2, QStringLiteral("&Position:"));
  Label4 = AddValueLabel(QStringLiteral("Label4"), QStringLiteral("0"));
  ScrollBar2 = AddScrollBar(QStringLiteral("ScrollBar2"), Label3, QStringLiteral("&Size:"));
  ScrollBar2->setRange(0, 300);
  ScrollBar2->setValue(100);
  Label5 = AddValueLabel(QStringLiteral("Label5"), QStringLiteral("1"));
  // The spin box tells the edit's changes itself: it writes the edit with signals blocked.
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(ScrollBar2, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar2Change(); }));
  Chart1->OnResize = [this](TObject* Sender) {
    Q_UNUSED(Sender)
    FAnnotationPending = true;
  };
  // The axes have their pixels here and the tools are drawn after the series.
  Chart1->OnBeforeDrawSeries = [this](TObject* Sender) {
    Q_UNUSED(Sender)
    if (FAnnotationPending && Series1) PlaceAnnotation();
  };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

QScrollBar* TBarSizeSeriesForm::AddScrollBar(const QString& Name, QLabel*& Label, const QString& Caption) {
  Label = AddLabel(QStringLiteral("L") + Name, Caption);
  auto* bar = new QScrollBar(Qt::Horizontal, Panel1);
  bar->setObjectName(Name);
  bar->setMinimumWidth(70);
  Label->setBuddy(bar);
  AddControl(bar);
  return bar;
}

QLabel* TBarSizeSeriesForm::AddValueLabel(const QString& Name, const QString& Text) {
  QLabel* label = AddLabel(Name, Text);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-00.00")));
  return label;
}

void TBarSizeSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1 = new TBarSizeSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  Series1->SetParentChart(Chart1);
  // Bars moved past one another keep being drawn: the X values keep no order.
  Series1->XValues()->SetOrder(loNone);
  Series1->FillSampleValues(0);
  TChartValueList* sizes = Series1->SizeValues();
  sizes->SetValue(0, 0.4);
  sizes->SetValue(2, 0.1);
  sizes->SetValue(4, 1.1);
  Series1->SetXValue(3, 2.8);
  Series1->SetValueColor(1, clBlue);
  Series1->SetValueColor(4, clYellow);
  Series1->Marks()->SetVisible(false);
  Series1->SetCursor(crHandPoint);
  const int count = Series1->Count();
  ScrollBar1->setRange(-100 * count, 100 * count);
  UpDown1->setMaximum(count - 1);
  // The strip and the annotation start on the first bar.
  Edit1Change();
}

void TBarSizeSeriesForm::Edit1Change() {
  if (!Series1) return;
  const int index = UpDown1->value();
  if (index < 0 || index >= Series1->Count()) return;
  ScrollBar1->setValue(int(Round(Series1->XValues()->GetValue(index) * 100)));
  ScrollBar2->setValue(int(Round(Series1->SizeValues()->GetValue(index) * 100)));
  PlaceAnnotation();
}

void TBarSizeSeriesForm::ScrollBar1Change() {
  if (!Series1) return;
  const int index = UpDown1->value();
  if (index < 0 || index >= Series1->Count()) return;
  Series1->SetXValue(index, ScrollBar1->value() / 100.0);
  // Drawn at once, so that the annotation is placed on the axis as it now stands.
  Chart1->Repaint();
  Label4->setText(FormatFloat(QStringLiteral("0.##"), Series1->XValues()->GetValue(index)));
  PlaceAnnotation();
}

// Sizes are changed in the list directly, so the chart is told to repaint.
void TBarSizeSeriesForm::ScrollBar2Change() {
  if (!Series1) return;
  const int index = UpDown1->value();
  if (index < 0 || index >= Series1->Count()) return;
  Series1->SizeValues()->SetValue(index, ScrollBar2->value() / 100.0);
  Series1->InvalidateChart();
  Chart1->Repaint();
  Label5->setText(FormatFloat(QStringLiteral("0.##"), Series1->SizeValues()->GetValue(index)));
}

void TBarSizeSeriesForm::Chart1ClickSeries(TCustomChart* Sender, TChartSeries* Series, int ValueIndex,
                                           TMouseButton Button, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Series)
  Q_UNUSED(Button)
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  if (ValueIndex >= 0) UpDown1->setValue(ValueIndex);
}

void TBarSizeSeriesForm::PlaceAnnotation() {
  const int index = UpDown1->value();
  ChartTool1->SetText(QString::number(index));
  // Before the chart's first drawing its axes have no pixels yet: the annotation is
  // placed then.
  TChartAxis* axis = Series1->GetHorizAxis();
  FAnnotationPending = !axis || axis->AxisLength <= 0;
  if (FAnnotationPending) return;
  TJovShapePosition* shape = ChartTool1->Shape();
  shape->SetTop(Chart1->Height() - 28);
  shape->SetLeft(Series1->XValueToScreen(Series1->XValues()->GetValue(index)) - 8);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_BarSize, Pages::TBarSizeSeriesForm)

#include "Series_BarSize.moc"
