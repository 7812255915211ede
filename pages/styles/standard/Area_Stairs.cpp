// The area stairs page: two stacked areas drawn as stairs.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Draws two stacked area series as stairs and lets one check box switch both between stairs and
// ordinary areas. The constructor sets the stacking and the stairs, FormCreate fills in the
// values, and the box changes only the stairs, so the series stay stacked either way.
class TAreaStairsForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAreaStairsForm(TComponent* AOwner);

  TAreaSeries* Series1;
  TAreaSeries* Series2;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TAreaStairsForm::TAreaStairsForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Area series can be drawn in stairs mode, also when they are stacked: each value"),
      QStringLiteral("stays level until the next one."),
      QStringLiteral("Example:  Series1->SetStairs(true);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);

  Series1 = AddSeries<TAreaSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TAreaSeries>(QStringLiteral("Series2"), clGreen);
  for (TAreaSeries* series : {Series1, Series2}) {
    series->SetMultiArea(maStacked);
    series->SetStairs(true);
  }

  // Starts checked because the loop above has already turned the stairs on; no handler runs to
  // bring the two into step.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Stairs"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAreaStairsForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  // Both series get 10 values, so every point of one has a partner to stack with.
  Series2->FillSampleValues(10);
}

void TAreaStairsForm::CheckBox1Click() {
  Series1->SetStairs(CheckBox1->isChecked());
  Series2->SetStairs(CheckBox1->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Area_Stairs, Pages::TAreaStairsForm)

#include "Area_Stairs.moc"
