// A see-through surface in front of half-transparent walls.
#include <QScrollBar>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Shows a sample surface whose transparency follows a scroll bar, in front of walls with a fixed
// transparency of 50. The constructor sets the bar and its percentage label to 50 before
// connecting the signal, and FormCreate gives the series the same value after filling it. Later
// changes run through ScrollBar1Change, which updates the series and the label together.
class TSurfaceTransp : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceTransp(TComponent* AOwner);

  TSurfaceSeries* Series1;
  TRotateTool* ChartTool1;
  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
};

TSurfaceTransp::TSurfaceTransp(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Surfaces can be transparent: the Transparency property, from 0 (opaque) to 100 (fully"),
      QStringLiteral("transparent), lets the walls and the grid behind the surface show through it."),
      QStringLiteral("Example:  Series1->SetTransparency(50);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("Surface and Transparency"));
  Chart1->Legend()->SetVisible(false);
  Chart1->Gradient()->SetVisible(true);
  Chart1->Gradient()->SetEndColor(clSilver);
  TChartWalls* w = Chart1->Walls();
  w->Back()->SetColor(TColor(33023));
  w->Back()->SetTransparent(false);
  // The casts give the braced list one element type, which the loop needs whatever wall class each
  // accessor returns. The bottom wall is left out and keeps its own setting.
  for (TCustomChartWall* wall : {static_cast<TCustomChartWall*>(w->Back()), static_cast<TCustomChartWall*>(w->Left()),
                                 static_cast<TCustomChartWall*>(w->Right())})
    wall->SetTransparency(50);
  w->Right()->SetVisible(true);
  Chart1->View3DOptions()->SetElevation(338);
  Chart1->View3DOptions()->SetPerspective(83);
  Chart1->View3DOptions()->SetZoom(72);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  ChartTool1 = AddRotateTool(this);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Transparency:"));
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 100);
  // This 50 is repeated in the text of Label2 and in FormCreate. No handler runs at the start to
  // bring them into line, so the three must be changed together.
  ScrollBar1->setValue(50);
  ScrollBar1->setMinimumWidth(150);
  Label1->setBuddy(ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("50 %"));
  // Reserves the width of the longest text, "100 %", plus 4 pixels, so the label does not need
  // more room as the number gains digits.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSurfaceTransp::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  Series1->SetTransparency(50);
}

// The bar's range of 0 to 100 is the range of the property, so the value needs no scaling: at 75
// the series gets 75 and the label reads "75 %". A QScrollBar tracks by default, so this also runs
// while the slider is being dragged.
void TSurfaceTransp::ScrollBar1Change() {
  Series1->SetTransparency(ScrollBar1->value());
  Label2->setText(QString::number(ScrollBar1->value()) + QStringLiteral(" %"));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Surface_Transparency, Pages::TSurfaceTransp)

#include "Surface_Transparency.moc"
