// The axis-behind page: the axes and their grid drawn over the bars or under them.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Lets a check box switch the chart between drawing the axes over red bars and drawing them under.
// The constructor fixes the starting order and connects the box, FormCreate adds the bars and
// colours the grid, and CheckBox1Click passes the box's state straight to the chart.
class TAxisBehind : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisBehind(TComponent* AOwner);

  TBarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TAxisBehind::TAxisBehind(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("AxisBehind decides whether the axes and their grid lines are drawn before the"),
      QStringLiteral("series, under them, or after the series, over them."),
      QStringLiteral("Example:  Chart1->SetAxisBehind(false);"),
  });
  Chart1->SetView3D(false);
  Chart1->SetAxisBehind(false);

  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(false);

  // The box has to open in the state that matches SetAxisBehind(false) above, since CheckBox1Click
  // runs on a toggle and not when the page opens.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Axis behind"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisBehind::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  // Neither grid colour is the red of the bars, so it shows at once which of the two lies on top
  // where they cross.
  Chart1->LeftAxis()->Grid()->SetColor(clWhite);
  Chart1->BottomAxis()->Grid()->SetColor(clBlue);
}

void TAxisBehind::CheckBox1Click() { Chart1->SetAxisBehind(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_Behind, Pages::TAxisBehind)

#include "Axis_Behind.moc"
