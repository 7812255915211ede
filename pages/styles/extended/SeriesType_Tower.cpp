// The tower series: a 10 x 10 grid of towers standing on an origin of 500, those below
// it hanging down, in one of six shapes.
#include <QCheckBox>

#include "EditChar.h"
#include "JovSurfa.h"
#include "Page3DControls.h"
#include "System.h"

namespace Pages {

// Fills a tower series with random heights and lets the user change its shape, switch the origin
// on or off and open the series editor. The constructor sets up the chart and the controls,
// connects them, and leaves the data to FormCreate through the OnCreate callback. The handlers
// write straight to Series1, so the controls and the series agree only as long as their starting
// values are kept equal by hand.
class TTowerSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTowerSeriesForm(TComponent* AOwner);

  TTowerSeries* Series1;
  TRotateTool* ChartTool1;
  QLabel* Label1;
  TComboFlat* ComboFlat1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void ComboFlat1Change();
};

TTowerSeriesForm::TTowerSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The tower series draws a bar for each node of a 3D grid: cubes, rectangles, covers,"),
      QStringLiteral("cylinders, arrows or cones. With an origin, towers below it hang down from it."),
      QStringLiteral("Example:  Series1->SetTowerStyle(tsCylinder);  Series1->SetOrigin(500);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("Tower 3D Series"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetChart3DPercent(55);
  Chart1->DepthAxis()->SetVisible(true);
  Chart1->View3DOptions()->SetPerspective(100);
  Series1 = AddSeries<TTowerSeries>(QStringLiteral("Series1"));
  Series1->SetUsePalette(true);
  Series1->SetUseColorRange(false);
  Series1->SetPaletteStyle(psStrong);
  ChartTool1 = AddRotateTool(this);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"));
  ComboFlat1 = new TComboFlat(Panel1);
  ComboFlat1->setObjectName(QStringLiteral("ComboFlat1"));
  // The position of a text here is used as a TTowerStyle value in ComboFlat1Change, so reordering
  // the list changes which shape a text selects.
  ComboFlat1->addItems({QStringLiteral("Cube"), QStringLiteral("Rectangle"), QStringLiteral("Cover"),
                        QStringLiteral("Cylinder"), QStringLiteral("Arrow"), QStringLiteral("Cone")});
  Label1->setBuddy(ComboFlat1);
  AddControl(ComboFlat1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Use Origin"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // QComboBox::activated is emitted for a choice by the user, not for setCurrentIndex, so the call
  // in FormCreate does not reach ComboFlat1Change.
  connect(ComboFlat1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboFlat1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Series1->SetUseOrigin(CheckBox1->isChecked()); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { ShowSeriesEditor(Self(), Series1); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TTowerSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  // The subtraction moves some heights below zero and leaves them on both sides of the origin: a
  // draw of 300 gives 200, which hangs 300 below 500, while a draw of 900 gives 800 and stands 300
  // above it.
  for (int x = 1; x <= 10; ++x)
    for (int z = 1; z <= 10; ++z) Series1->SetCellValue(x, z, Random(1000) - 100);
  Series1->SetOrigin(500);
  Series1->SetUseOrigin(true);
  ComboFlat1->setCurrentIndex(0);
}

void TTowerSeriesForm::ComboFlat1Change() {
  const int i = ComboFlat1->currentIndex();
  // The index is -1 when nothing is selected. Both bounds are tested before the cast so that it
  // yields a value within the enum.
  if (i < 0 || i > int(tsCone)) return;
  Series1->SetTowerStyle(TTowerStyle(i));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Tower, Pages::TTowerSeriesForm)

#include "SeriesType_Tower.moc"
