// A box plot whose median, quartiles and fences come from the program instead of from
// its samples; the labels show the values the last drawing used.
#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Base.h"
#include "BoxPlot.h"

namespace Pages {

class TBoxCustomForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBoxCustomForm(TComponent* AOwner);

  TBoxSeries* Series1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Chart1AfterDraw();
  void ShowBoxValues();

 private:
  // The series' settings for the box, without a repaint: also run from the drawing.
  void ApplyCustomValues();
};

TBoxCustomForm::TBoxCustomForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With UseCustomValues the program passes the median, the quartiles and the inner and"),
      QStringLiteral("outer fences of the box, instead of letting the series compute them from its samples."),
      QStringLiteral("Example:  Series1->SetUseCustomValues(true);  Series1->Median = 15;"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->OnAfterDraw = [this](TObject*) { Chart1AfterDraw(); };

  Series1 = AddSeries<TBoxSeries>(QStringLiteral("Series1"));
  Series1->Pointer()->Brush()->SetColor(clWhite);
  Series1->Pointer()->SetHorizSize(15);
  Series1->ExtrOut()->SetStyle(psStar);
  Series1->MildOut()->SetStyle(psCircle);
  Series1->MedianPen()->SetStyle(psDot);
  Series1->SetWhiskerLength(1.5);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Custom values"));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Median : "));
  // The two fences one above the other: side by side they do not fit the strip.
  auto* fences = new QWidget(Panel1);
  auto* rows = new QVBoxLayout(fences);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  Label2 = new QLabel(QStringLiteral("Inner Fences = []"), fences);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = new QLabel(QStringLiteral("Outer Fences = []"), fences);
  Label3->setObjectName(QStringLiteral("Label3"));
  rows->addWidget(Label2);
  rows->addWidget(Label3);
  // Wide enough for any fences of this page, so that new values never clip.
  Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("Median = 000.00")));
  for (QLabel* label : {Label2, Label3})
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Outer Fences = [000.00 ; 000.00]")));
  AddControl(fences);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBoxCustomForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  Series1->AddArray({12, 14, 18, 18.5, 18.6, 18.6, 19, 24});
  Series1->SetUseCustomValues(false);
  ShowBoxValues();
}

void TBoxCustomForm::ApplyCustomValues() {
  Series1->SetUseCustomValues(CheckBox1->isChecked());
  if (!Series1->UseCustomValues()) return;
  Series1->Median = 15;
  Series1->Quartile1 = 13;
  Series1->Quartile3 = 17;
  Series1->InnerFence1 = 12;
  Series1->InnerFence3 = 18;
  Series1->OuterFence1 = 10;
  Series1->OuterFence3 = 20;
}

void TBoxCustomForm::CheckBox1Click() {
  ApplyCustomValues();
  Chart1->Invalidate();
  ShowBoxValues();
}

// After each drawing the labels show what the series used; asking the chart for a
// repaint from inside its drawing would only start another.
void TBoxCustomForm::Chart1AfterDraw() {
  ApplyCustomValues();
  ShowBoxValues();
}

void TBoxCustomForm::ShowBoxValues() {
  auto f = [](double Value) { return FormatFloat(QStringLiteral("0.00"), Value); };
  Label1->setText(QStringLiteral("Median = ") + f(Series1->Median));
  Label2->setText(QStringLiteral("Inner Fences = [") + f(Series1->InnerFence1) + QStringLiteral(" ; ") +
                  f(Series1->InnerFence3) + QStringLiteral("]"));
  Label3->setText(QStringLiteral("Outer Fences = [") + f(Series1->OuterFence1) + QStringLiteral(" ; ") +
                  f(Series1->OuterFence3) + QStringLiteral("]"));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(BoxSeries_CustomValues, Pages::TBoxCustomForm)

#include "BoxSeries_CustomValues.moc"
