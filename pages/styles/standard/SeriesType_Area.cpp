// The area series page: three areas drawn in 3D, stacked or stacked to 100%, as stairs,
// in 2D or 3D.
#include "SeriesType_Area.h"

#include "EditChar.h"

namespace Pages {

// Builds a page with three area series in one chart and controls that change how they are drawn.
// The public constructor hands a series class to the protected one, which makes the series, the
// tool and the controls and connects them. The OnCreate hook then fills the series with sample
// values, and the OnShow hook puts the layout list on its first item. The handlers of the list and
// the check boxes copy the present state of their control to the series or the chart.
TAreaSeriesForm::TAreaSeriesForm(TComponent* AOwner)
    : TAreaSeriesForm(AOwner, &TAreaSeries::staticMetaObject) {}

TAreaSeriesForm::TAreaSeriesForm(TComponent* AOwner, const QMetaObject* AreaClass) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Area series fill the space below their lines. Several areas can be drawn in 3D,"),
      QStringLiteral("overlapped, stacked or stacked to 100%; areas can also be drawn as stairs, with"),
      QStringLiteral("transparency, gradients and their own origin. A marks-tip tool shows the value of"),
      QStringLiteral("the point under the mouse."),
      QStringLiteral("Example:  Series1->SetMultiArea(maStacked);"),
  });
  Chart1->SetView3D(true);
  Chart1->SetShowHint(true);

  // Created back to front: the red area is the last one of the chart.
  Series3 = AddArea(AreaClass, QStringLiteral("Series3"), clYellow);
  Series2 = AddArea(AreaClass, QStringLiteral("Series2"), clGreen);
  Series1 = AddArea(AreaClass, QStringLiteral("Series1"), clRed);
  for (TAreaSeries* series : {Series3, Series2, Series1}) {
    series->Marks()->SetVisible(true);
    series->Pointer()->SetVisible(false);
  }
  // The value of the point under the mouse shows as the chart's hint.
  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetStyle(smsValue);
  Chart1->Tools()->AddTool(ChartTool1);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Layout:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("3D"), QStringLiteral("Stacked"), QStringLiteral("Stacked 100%")});
  Label1->setBuddy(ComboBox1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Stairs"));
  // Starts checked to agree with SetView3D(true) above; change both together.
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&3D"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // activated comes from a choice by the user, so the index set in FormShow does not run
  // ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TAreaSeries* TAreaSeriesForm::AddArea(const QMetaObject* AreaClass, const QString& Name, TColor Color) {
  // newInstance looks the constructor up at run time: AreaClass needs an invokable one that takes
  // a TComponent*, and must be TAreaSeries or descend from it. Otherwise the result is null, and
  // the next line already uses it.
  auto* series = qobject_cast<TAreaSeries*>(AreaClass->newInstance(Q_ARG(TComponent*, Self())));
  series->SetName(Name);
  series->SetParentChart(Chart1);
  series->SetSeriesColor(Color);
  return series;
}

void TAreaSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TAreaSeries* series : {Series1, Series2, Series3}) series->FillSampleValues(6);
}

void TAreaSeriesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

// Stacked areas hide their marks: they would cover one another.
void TAreaSeriesForm::ComboBox1Change() {
  // Same order as the items of ComboBox1: index 1, "Stacked", gives maStacked.
  static const TMultiArea Layouts[] = {maNone, maStacked, maStacked100};
  const int index = ComboBox1->currentIndex();
  if (index < 0 || index >= int(std::size(Layouts))) return;
  // The layout is set through Series1, but the loop below asks each series for its own, so the
  // marks follow what that series reports.
  Series1->SetMultiArea(Layouts[index]);
  for (TAreaSeries* series : {Series1, Series2, Series3})
    series->Marks()->SetVisible(series->MultiArea() == maNone);
}

void TAreaSeriesForm::CheckBox1Click() {
  for (TAreaSeries* series : {Series1, Series2, Series3}) series->SetStairs(CheckBox1->isChecked());
}

void TAreaSeriesForm::CheckBox2Click() { Chart1->SetView3D(CheckBox2->isChecked()); }

void TAreaSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Area, Pages::TAreaSeriesForm)
