// The minor grid page: dotted white lines between the bottom axis' grid lines.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Adds a finer set of lines between the main grid lines of the bottom axis and lets a check box
// hide it. The constructor chooses colours and pen styles, FormCreate fills the area series and
// turns the minor grid on, and CheckBox1Click changes the visibility alone, so colour, style and
// count survive hiding.
class TAxisMinorGrid : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisMinorGrid(TComponent* AOwner);

  TAreaSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TAxisMinorGrid::TAxisMinorGrid(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("An axis can draw a minor grid between its grid lines. MinorTickCount sets how many"),
      QStringLiteral("minor grid lines stand between two labels."),
      QStringLiteral("Example:  Chart1->BottomAxis()->SetMinorTickCount(3);"),
  });
  Chart1->SetView3D(false);
  TChartAxis* bottom = Chart1->BottomAxis();
  bottom->Grid()->SetStyle(psSolid);
  bottom->MinorGrid()->SetColor(clWhite);
  bottom->MinorGrid()->SetStyle(psDot);

  Series1 = AddSeries<TAreaSeries>(QStringLiteral("Series1"));

  // Starts checked to match FormCreate, which shows the minor grid itself without going through
  // the box.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Minor Grid visible"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisMinorGrid::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(4);
  Chart1->BottomAxis()->MinorGrid()->SetVisible(true);
  // Three lines between two labels divide the space into four equal parts: labels at 0 and 1 would
  // have minor lines at 0.25, 0.5 and 0.75.
  Chart1->BottomAxis()->SetMinorTickCount(3);
}

void TAxisMinorGrid::CheckBox1Click() { Chart1->BottomAxis()->MinorGrid()->SetVisible(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axis_MinorGrid, Pages::TAxisMinorGrid)

#include "Axis_MinorGrid.moc"
