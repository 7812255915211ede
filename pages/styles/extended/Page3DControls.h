// Controls the 3D series pages share: an edit with its up-down, pen and colour buttons,
// and the rotate tool.
#pragma once

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovTools.h"

namespace Pages {

// The up-down owns its edit; the edit's text is what the user types.
struct TUpDownEdit {
  QLabel* Label;
  QLineEdit* Edit;
  QSpinBox* UpDown;
};

inline TUpDownEdit AddUpDownEdit(TBaseForm* Form, const QString& EditName, const QString& UpDownName,
                                 const QString& Caption, int Min, int Max, int Position, int Step = 1) {
  TUpDownEdit e;
  e.Label = new QLabel(Caption, Form->Panel1);
  e.Label->setObjectName(QStringLiteral("L") + EditName);
  Form->AddControl(e.Label);
  e.UpDown = new QSpinBox(Form->Panel1);
  e.UpDown->setObjectName(UpDownName);
  e.UpDown->setRange(Min, Max);
  e.UpDown->setSingleStep(Step);
  e.UpDown->setValue(Position);
  e.UpDown->setMinimumWidth(e.UpDown->fontMetrics().horizontalAdvance(QString::number(Max)) + 40);
  e.Edit = e.UpDown->findChild<QLineEdit*>();
  e.Edit->setObjectName(EditName);
  e.Label->setBuddy(e.UpDown);
  Form->AddControl(e.UpDown);
  return e;
}

inline TButtonPen* AddPenButton(TBaseForm* Form, const QString& Name, const QString& Caption) {
  auto* b = new TButtonPen(Form->Panel1);
  b->setObjectName(Name);
  b->setText(Caption);
  Form->AddControl(b);
  return b;
}

inline TButtonColor* AddColorButton(TBaseForm* Form, const QString& Name, const QString& Caption) {
  auto* b = new TButtonColor(Form->Panel1);
  b->setObjectName(Name);
  b->setText(Caption);
  Form->AddControl(b);
  return b;
}

inline TRotateTool* AddRotateTool(TBaseForm* Form, const QString& Name = QStringLiteral("ChartTool1")) {
  auto* t = new TRotateTool(Form->Self());
  t->SetName(Name);
  Form->Chart1->Tools()->AddTool(t);
  return t;
}

}  // namespace Pages
