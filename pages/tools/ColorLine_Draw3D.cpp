// The 3D colour line page: a line at the middle of the points' range, drawn as a flat
// line or as a 3D rectangle through the chart's depth, behind or in front of the points.
#include <QCheckBox>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Puts one horizontal line halfway up the data and lets two check boxes change how it is drawn.
// The constructor creates the line on the left axis without a value, because the points do not
// exist yet; FormCreate fills the series and only then works out the height. Both handlers pass
// the box's state on to the tool and leave the line's value alone.
class TColorLine3D : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorLine3D(TComponent* AOwner);

  TPointSeries* Series1;
  TColorLineTool* ChartTool1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
};

TColorLine3D::TColorLine3D(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("In 3D a colour line is drawn as a rectangle through the depth of the chart, or as a"),
      QStringLiteral("plain line when Draw3D is off. DrawBehind puts it behind the series."),
      QStringLiteral("Example:  ChartTool1->SetDraw3D(false);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(25);
  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  ChartTool1 = new TColorLineTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetAxis(Chart1->LeftAxis());

  // Starts ticked, as the tool is left at its own Draw3D setting and no handler runs before the
  // first toggle.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Draw 3D"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Draw behind"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TColorLine3D::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  // The middle of the range, not the mean of the points: values 10, 20 and 90 give (10 + 90) / 2 =
  // 50, while their mean is 40. It is computed once, so data changed later would need a new call.
  ChartTool1->SetValue((Series1->YValues()->MinValue() + Series1->YValues()->MaxValue()) / 2);
}

void TColorLine3D::CheckBox1Click() { ChartTool1->SetDraw3D(CheckBox1->isChecked()); }

void TColorLine3D::CheckBox2Click() { ChartTool1->SetDrawBehind(CheckBox2->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorLine_Draw3D, Pages::TColorLine3D)

#include "ColorLine_Draw3D.moc"
