// Gridding: 40,401 scattered points of a damped circular wave turned into a 15 x 15
// surface, each node taking the value of the point nearest to it.
#include <QRadioButton>
#include <cmath>

#include "JovGridding.h"
#include "JovPoin3.h"
#include "Page3DControls.h"

namespace Pages {

// Computes a dense cloud of points, reduces it to a small regular surface and lets the user look
// at either one. FormCreate runs the two steps in order: FillOriginalXYZ writes the points into
// Series1, then GridFromXYZ builds Series2 from them. Both series stay filled afterwards, so
// RadioButtonClick only switches which is active and computes nothing again.
class TXYZGridding : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TXYZGridding(TComponent* AOwner);

  TPoint3DSeries* Series1;
  TSurfaceSeries* Series2;
  TRotateTool* ChartTool1;
  QLabel* Label1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;

  void FormCreate(TObject* Sender);
  void FillOriginalXYZ();
  void RadioButtonClick(QRadioButton* Button);
};

TXYZGridding::TXYZGridding(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A small routine that builds a regular grid of approximate values from arbitrary XYZ"),
      QStringLiteral("data: each node of a 15 x 15 surface takes the value of the nearest of 40,401 points."),
      QStringLiteral("Example:  GridFromXYZ(Series1, Series2, 15);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(true);
  Chart1->Walls()->Back()->SetTransparent(false);
  Chart1->SetChart3DPercent(90);
  TChartAxis* depth = Chart1->DepthAxis();
  depth->SetVisible(true);
  depth->SetLabelsSeparation(60);
  for (TChartAxis* a : {Chart1->LeftAxis(), Chart1->BottomAxis(), depth}) {
    a->Grid()->SetStyle(psDot);
    a->Grid()->SetSmallDots(true);
  }
  Chart1->View3DOptions()->SetPerspective(56);
  Chart1->View3DOptions()->SetZoom(68);
  Series1 = AddSeries<TPoint3DSeries>(QStringLiteral("Series1"));
  // The points start hidden to agree with RadioButton2, which is created checked; no click handler
  // runs at the start to bring the two into line.
  Series1->SetActive(false);
  Series1->LinePen()->SetVisible(false);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->Pointer()->SetHorizSize(1);
  Series1->Pointer()->SetVertSize(1);
  Series1->Pointer()->Pen()->SetVisible(false);
  Series2 = AddSeries<TSurfaceSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetUseColorRange(false);
  ChartTool1 = AddRotateTool(this);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("View:"));
  RadioButton1 = new QRadioButton(QStringLiteral("&Original XYZ"), Panel1);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  // Turns off Qt's own rule that sibling radio buttons exclude each other. RadioButtonClick keeps
  // exactly one of the two checked instead.
  RadioButton1->setAutoExclusive(false);
  AddControl(RadioButton1);
  RadioButton2 = new QRadioButton(QStringLiteral("Surface"), Panel1);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->setAutoExclusive(false);
  RadioButton2->setChecked(true);
  AddControl(RadioButton2);
  // clicked comes from user action and not from setChecked, so the handler can set both buttons
  // without calling itself.
  connect(RadioButton1, &QRadioButton::clicked, this, GuardedSlot(this, [this] { RadioButtonClick(RadioButton1); }));
  connect(RadioButton2, &QRadioButton::clicked, this, GuardedSlot(this, [this] { RadioButtonClick(RadioButton2); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TXYZGridding::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FillOriginalXYZ();
  // Must follow FillOriginalXYZ, since Series1 is the source of the values. The 15 is the number
  // of nodes along each side, 225 in all.
  GridFromXYZ(Series1, Series2, 15);
}

void TXYZGridding::FillOriginalXYZ() {
  Series1->Clear();
  // Encloses the 201 x 201 additions in one batch; each BeginBatch needs the EndBatch after the
  // loops.
  Series1->BeginBatch();
  for (int x = -100; x <= 100; ++x)
    for (int z = -100; z <= 100; ++z) {
      // r is the distance from the centre divided by 30. At x = 30 and z = 0 it is 1, and the
      // height is 4 * cos(3) * exp(-0.5), about -2.40; at the centre it is 4.
      const double r = std::sqrt((x / 30.0) * (x / 30.0) + (z / 30.0) * (z / 30.0));
      Series1->AddXYZ(x, 4 * std::cos(3 * r) * std::exp(-r / 2), z);
    }
  Series1->EndBatch();
}

void TXYZGridding::RadioButtonClick(QRadioButton* Button) {
  // Without auto-exclusion a click on the checked button would uncheck it. Comparing with the
  // clicked button checks it again and clears the other, so one series is always left active after
  // a click.
  RadioButton1->setChecked(Button == RadioButton1);
  RadioButton2->setChecked(Button == RadioButton2);
  Series1->SetActive(RadioButton1->isChecked());
  Series2->SetActive(RadioButton2->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(XYZ_Gridding, Pages::TXYZGridding)

#include "XYZ_Gridding.moc"
