// The min-and-max page: the smallest and largest values of a range of points, found by
// walking the value list, and the axes set to that window.
#include <QPushButton>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Min and Max of the Y values from index Start to End; with End below Start + 1 only the
// value at Start counts. Indexes outside the series are left out.
void FindMinMaxValues(TChartSeries* Series, int Start, int End, double& Min, double& Max) {
  // Both results are zeroed before the range check, so a Start outside the series, which includes
  // every Start in an empty one, returns 0 and 0 instead of leaving the caller's variables as they
  // were.
  Min = Max = 0;
  const int count = Series->Count();
  if (Start < 0 || Start >= count) return;
  TChartValueList* values = Series->YValues();
  // The search starts from a value of the range itself. Starting from the zeros above would report
  // 0 as the minimum of a range holding only positive values. For 5, 9, 3 both start at 5, then 9
  // raises Max and 3 lowers Min.
  Min = Max = values->GetValue(Start);
  // The end index is inclusive and capped at the last point: with 30 points and End 50 the walk
  // stops at 29.
  for (int t = Start + 1; t <= std::min(End, count - 1); ++t) {
    const double v = values->GetValue(t);
    // One test is enough for each value because Min never exceeds Max, so a value below Min cannot
    // also be above Max.
    if (v < Min)
      Min = v;
    else if (v > Max)
      Max = v;
  }
}

class TFindMinMaxValues : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFindMinMaxValues(TComponent* AOwner);

  TLineSeries* Series1;
  // The first two lines stand on the bottom axis at the ends of the index range; the other two
  // stand on the left axis at the values found in it.
  TColorLineTool* ChartTool1;
  TColorLineTool* ChartTool2;
  TColorLineTool* ChartTool3;
  TColorLineTool* ChartTool4;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();

 private:
  TColorLineTool* AddLine(const char* Name, TChartAxis* Axis, double Value, TColor Color);
};

TFindMinMaxValues::TFindMinMaxValues(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The values of a series can be walked to find the minimum and maximum of any range of"),
      QStringLiteral("points; the axes then show just that window. The blue lines mark the range of points,"),
      QStringLiteral("the lime lines its minimum and maximum."),
      QStringLiteral("Example:  FindMinMaxValues(Series1, 20, 50, Min, Max);  LeftAxis()->SetRange(Min, Max);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(20);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  ChartTool1 = AddLine("ChartTool1", Chart1->BottomAxis(), 20, clBlue);
  ChartTool2 = AddLine("ChartTool2", Chart1->BottomAxis(), 50, clBlue);
  // The two value lines start at 0 because the series has no points yet; FormCreate moves them
  // once it is filled.
  ChartTool3 = AddLine("ChartTool3", Chart1->LeftAxis(), 0, clLime);
  ChartTool4 = AddLine("ChartTool4", Chart1->LeftAxis(), 0, clLime);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Find min and max"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Reset"));
  // Reset has nothing to undo until Button1Click has narrowed the axes.
  Button2->setEnabled(false);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Creates a line tool at Value on the given axis and adds it to the chart's tools. The returned
// pointer lets FormCreate move the line later.
TColorLineTool* TFindMinMaxValues::AddLine(const char* Name, TChartAxis* Axis, double Value, TColor Color) {
  auto* tool = new TColorLineTool(Self());
  tool->SetName(QString::fromLatin1(Name));
  tool->SetAxis(Axis);
  tool->SetValue(Value);
  tool->Pen()->SetColor(Color);
  Chart1->Tools()->AddTool(tool);
  return tool;
}

void TFindMinMaxValues::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  double min = 0, max = 0;
  // The bounds 20 and 50 are repeated in the constructor's blue lines and in Button1Click, so the
  // three places must change together.
  FindMinMaxValues(Series1, 20, 50, min, max);
  ChartTool3->SetValue(min);
  ChartTool4->SetValue(max);
}

void TFindMinMaxValues::Button1Click() {
  Chart1->BottomAxis()->SetRange(20, 50);
  double min = 0, max = 0;
  // The values are searched again from the series, not read back from the line tools.
  FindMinMaxValues(Series1, 20, 50, min, max);
  Chart1->LeftAxis()->SetRange(min, max);
  // The two handlers swap the enabled state, so just one of the buttons can be pressed at a time.
  Button2->setEnabled(true);
  Button1->setEnabled(false);
}

void TFindMinMaxValues::Button2Click() {
  // Automatic scaling drops the fixed ranges, and both axes fit the whole series again.
  Chart1->LeftAxis()->SetAutomatic(true);
  Chart1->BottomAxis()->SetAutomatic(true);
  Button1->setEnabled(true);
  Button2->setEnabled(false);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ValueList_FindMinMax, Pages::TFindMinMaxValues)

#include "ValueList_FindMinMax.moc"
