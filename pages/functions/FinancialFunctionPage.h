// What the financial function pages share: a labelled edit with its up-down, the
// custom vertical axis an indicator with a scale of its own stands on, the level lines
// on it, and the indicator line that owns its function.
#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

#include "Base.h"
#include "JovCandle.h"
#include "JovFunci.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages::FinancialFunctionPage {

// "Caption" and the up-down UpDownName with its edit EditName, placed on the strip; the
// edit's change handler is connected by the page once the up-down holds Value.
inline TJovUpDown* AddUpDown(TBaseForm* Form, const QString& LabelName, const QString& Caption,
                             const QString& UpDownName, const QString& EditName, int Min, int Max, int Value,
                             int Step = 1) {
  auto* upDown = new TJovUpDown(Form->Panel1, UpDownName, EditName, Min, Max);
  upDown->setSingleStep(Step);
  upDown->setValue(Value);
  upDown->setMinimumWidth(upDown->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 28);
  if (!Caption.isEmpty()) AddStripLabel(Form->Panel1, LabelName, Caption, upDown);
  Form->AddControl(upDown);
  return upDown;
}

// "Caption" and the combo box Name with its items, placed on the strip.
inline QComboBox* AddLabelledCombo(TBaseForm* Form, const QString& LabelName, const QString& Caption,
                                   const QString& Name, const QStringList& Items) {
  QLabel* label = AddStripLabel(Form->Panel1, LabelName, Caption, nullptr);
  QComboBox* combo = AddStripComboBox(Form->Panel1, Name, Items);
  label->setBuddy(combo);
  return combo;
}

// An edit that holds a number: each text that is one is applied as it is typed (or
// set); text left in it that is no number is refused with the system's message when
// the edit is left or Enter is pressed, and the edit shows the last number applied
// again. Apply runs inside the page's guarded slots, so what it raises is shown too.
inline void ConnectNumberEdit(TBaseForm* Form, QLineEdit* Edit, const std::function<void(double)>& Apply,
                              const std::function<QString()>& Applied) {
  QObject::connect(Edit, &QLineEdit::textChanged, Form, GuardedSlot(Form, [Edit, Apply] {
                     double value = 0;
                     if (TryStrToFloat(Edit->text(), value)) Apply(value);
                   }));
  QObject::connect(Edit, &QLineEdit::editingFinished, Form, GuardedSlot(Form, [Edit, Applied] {
                     double value = 0;
                     if (TryStrToFloat(Edit->text(), value)) return;
                     const QString refused = Edit->text();
                     Edit->setText(Applied());
                     StrToFloat(refused);  // raises the system's message
                   }));
}

// Puts each row's controls (already on Panel1) on a row of their own, left aligned;
// unlike a grid, the rows share no column widths.
inline void ArrangeRows(TBaseForm* Form, const QList<QList<QWidget*>>& Rows) {
  auto* holder = new QWidget(Form->Panel1);
  holder->setObjectName(QStringLiteral("PanelRows"));
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  for (const QList<QWidget*>& controls : Rows) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (QWidget* w : controls) {
      Form->Panel1->layout()->removeWidget(w);
      row->addWidget(w);
    }
    row->addStretch(1);
    column->addLayout(row);
  }
  Form->AddControl(holder);
  // A row is as high as the strip's controls, with the strip's margins.
  Form->Panel1->setFixedHeight(int(Rows.size()) * 29 + 8);
}

// A vertical axis of the chart from Start to End percent of its height.
inline TChartAxis* AddCustomAxis(TChart* Chart, double Start, double End = 100) {
  auto* axis = static_cast<TChartAxis*>(Chart->CustomAxes()->Add());
  axis->SetStartPosition(Start);
  axis->SetEndPosition(End);
  return axis;
}

// A colour line at Value of Axis.
inline TColorLineTool* AddColorLine(TBaseForm* Form, TChart* Chart, const QString& Name, TChartAxis* Axis,
                                    double Value, TColor Color = clDefault) {
  auto* line = new TColorLineTool(Form->Self());
  line->SetName(Name);
  line->SetAxis(Axis);
  line->SetValue(Value);
  if (Color != clDefault) line->Pen()->SetColor(Color);
  Chart->Tools()->AddTool(line);
  return line;
}

// The indicator: a series of the page that owns Function (named FunctionName) and takes
// its points from Source.
template <class TSeries>
TSeries* AddIndicator(TBaseForm* Form, TChart* Chart, const QString& Name, TColor Color, TJovFunction* Function,
                      const QString& FunctionName, TChartSeries* Source) {
  auto* s = new TSeries(Form->Self());
  s->SetName(Name);
  s->SetParentChart(Chart);
  s->SetSeriesColor(Color);
  Function->SetName(FunctionName);
  s->SetFunctionType(Function);
  s->SetDataSource(Source);
  return s;
}

}  // namespace Pages::FinancialFunctionPage
