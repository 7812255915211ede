// The grey-scale page: the chart's picture turned grey after each drawing, plainly
// averaged or weighted as the eye sees, and optionally inverted.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <QSplitter>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TGrayScaleForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGrayScaleForm(TComponent* AOwner);

  TPieSeries* Series1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QLabel* Label1;
  QComboBox* CBMethod;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CheckBox1Click();
  void CBMethodChange();
  void Chart1AfterDraw(TObject* Sender);
};

TGrayScaleForm::TGrayScaleForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart's picture can be turned into grey shades in the after-draw event: every"),
      QStringLiteral("pixel of the off-screen bitmap gets the plain average of its colours, or the"),
      QStringLiteral("weights of the human eye, and can be inverted too."),
      QStringLiteral("Example:  MakeImageGray(Canvas->Buffer(), false, true);"),
  });
  BaseSplitter1->setSizes({65, height() - 65});
  Chart1->SetView3D(true);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(315);
  view->SetOrthogonal(false);
  view->SetPerspective(0);
  view->SetRotation(360);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Gray Scale"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Inverted"));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Method:"));
  CBMethod = AddComboBox(QStringLiteral("CBMethod"), {QStringLiteral("Linear"), QStringLiteral("Human eye")});
  Label1->setBuddy(CBMethod);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CBMethod, &QComboBox::activated, this, GuardedSlot(this, [this] { CBMethodChange(); }));
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TGrayScaleForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

void TGrayScaleForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CBMethod->setCurrentIndex(0);
}

// The off-screen bitmap was greyed in place: the chart is drawn anew, not copied from it.
void TGrayScaleForm::CheckBox1Click() {
  CheckBox2->setEnabled(CheckBox1->isChecked());
  Chart1->Invalidate();
  Chart1->Repaint();
}

void TGrayScaleForm::CBMethodChange() {
  Chart1->Invalidate();
  Chart1->Repaint();
}

void TGrayScaleForm::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!CheckBox1->isChecked()) return;
  TCanvas3D* canvas = Chart1->Canvas();
  TCanvas* target = canvas->ReferenceCanvas();
  if (!target) return;
  // The off-screen bitmap, or the picture drawn for elsewhere (a copy, an export); a
  // device that cannot be read back stays in colour.
  QImage* image = target->Image();
  if (!image) return;
  // The pixels change in place: the canvas's cached painter ends first.
  target->EndPaint();
  MakeImageGray(image, CheckBox2->isChecked(), CBMethod->currentIndex() == 1);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_GrayScale, Pages::TGrayScaleForm)

#include "Canvas_GrayScale.moc"
