// The smoothing page: a B-spline curve sampled Factor times per source point, either
// passing through the source points or only near them.
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include "Base.h"
#include "JovSpline.h"
#include "Series.h"

namespace Pages {

// Draws twelve fixed points and a spline curve calculated from them, with controls for the curve
// and for how the source is shown. The constructor does all the setup, data included, so there is
// no OnCreate handler here. Two controls change the function (interpolation and factor), two
// change the look of the source, and the button replaces its values.
class TSmoothingFunctionDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSmoothingFunctionDemo(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TSmoothingFunction* JovFunction1;
  QPushButton* Button2;
  QCheckBox* CheckBox1;
  QSpinBox* UDFactor;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;

  void Button2Click();
  void CheckBox1Click();
  void Edit2Change();
  void CheckBox2Click();
  void CheckBox3Click();
};

TSmoothingFunctionDemo::TSmoothingFunctionDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Smoothing function replaces its source by a smooth B-spline curve with Factor"),
      QStringLiteral("points for every source point. With Interpolate the curve passes exactly through"),
      QStringLiteral("the source points; without it, it only approaches them."),
      QStringLiteral("Example:  JovFunction1->SetInterpolate(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Smoothing using Splines"));
  Chart1->SetView3D(false);
  Chart1->LeftAxis()->Grid()->SetSmallDots(true);
  Chart1->BottomAxis()->Grid()->SetSmallDots(true);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->LinePen()->SetWidth(2);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psTriangle);
  Series1->Pointer()->Brush()->SetColor(clYellow);
  Series1->Pointer()->Pen()->SetColor(TColor(4227327));
  // The form's twelve points, at X 0 .. 11.
  Series1->AddArray({896, 940, 1001, 1058, 964, 1022, 992, 918, 859, 925, 853, 881});

  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetTitle(QStringLiteral("Smooth"));
  Series2->LinePen()->SetWidth(2);
  Series2->Pointer()->SetVisible(false);
  Series2->YValues()->SetValueSource(QStringLiteral("Y"));
  JovFunction1 = new TSmoothingFunction(Self());
  JovFunction1->SetName(QStringLiteral("JovFunction1"));
  JovFunction1->SetPeriod(1);
  // The Interpolate box is created unchecked further down, in line with this value.
  JovFunction1->SetInterpolate(false);
  // This factor does not last: the setValue call at the end of the constructor replaces it with 4.
  JovFunction1->SetFactor(6);
  Series2->SetFunctionType(JovFunction1);
  Series2->SetDataSource(Series1);

  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("Random !"));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Interpolate"));
  UDFactor = new QSpinBox(Panel1);
  UDFactor->setObjectName(QStringLiteral("UDFactor"));
  // The lower limit of 1 keeps zero and negative factors from reaching the function. It also lifts
  // the new spin box from Qt's default value 0 to 1.
  UDFactor->setRange(1, 100);
  // The spin box is built by hand, so its label is added first and the control after it, with the
  // label naming it as its partner.
  AddLabel(QStringLiteral("Label1"), QStringLiteral("Factor:"), UDFactor);
  AddControl(UDFactor);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("View source"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("View points"), true);
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  // These lambdas drop the value that the signal carries; each handler reads the state from its
  // control, so it can also be called directly.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // This connection has to come before the final setValue(4). The box then goes from 1 to 4,
  // valueChanged fires and Edit2Change passes 4 on; connected later, the function would stay at 6
  // while the box showed 4.
  connect(UDFactor, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  // The up-down starts at 4 and hands its position to the function, as it does when
  // the form is loaded: the curve and the control agree from the start.
  UDFactor->setValue(4);
}

void TSmoothingFunctionDemo::Button2Click() { Series1->FillSampleValues(0); }

// Checked, the curve goes through the source points; unchecked, it just passes near them.
void TSmoothingFunctionDemo::CheckBox1Click() { JovFunction1->SetInterpolate(CheckBox1->isChecked()); }

// At factor 4, twelve source points give a curve of roughly 48 points, so higher factors cost more
// points to calculate and draw.
void TSmoothingFunctionDemo::Edit2Change() { JovFunction1->SetFactor(UDFactor->value()); }

// This switches the whole source series, line and points, whereas CheckBox3 below affects its
// point marks alone.
void TSmoothingFunctionDemo::CheckBox2Click() { Series1->SetActive(CheckBox2->isChecked()); }

void TSmoothingFunctionDemo::CheckBox3Click() { Series1->Pointer()->SetVisible(CheckBox3->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Smoothing, Pages::TSmoothingFunctionDemo)

#include "Function_Smoothing.moc"
