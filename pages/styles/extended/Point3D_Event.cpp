// The pointer style event of the 3D point series: each point's style and colour chosen
// by its index, a circle, a triangle or a rectangle.
#include <QCheckBox>
#include <QVBoxLayout>

#include "JovCommander.h"
#include "JovPoin3.h"
#include "Page3DControls.h"

namespace Pages {

// Builds a chart page whose point shapes and colours are worked out on request instead of being
// stored with the points. The constructor hangs two callbacks: OnCreate, which fills the series
// through FormCreate, and OnGetPointerStyle, which leads to Series1GetPointerStyle. That handler
// answers in two ways, returning the shape and writing the colour into the series' pointer brush.
// The check box holds the mode.
class TPoint3DEvent : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPoint3DEvent(TComponent* AOwner);

  TJovCommander* JovCommander1;
  TPoint3DSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  TSeriesPointerStyle Series1GetPointerStyle(TChartSeries* Sender, int ValueIndex);
};

TPoint3DEvent::TPoint3DEvent(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The OnGetPointerStyle event of the 3D point series supplies each point's pointer style"),
      QStringLiteral("and colour: here circles, triangles and rectangles in turn by the point's index."),
      QStringLiteral("Example:  Series1->OnGetPointerStyle = [](TChartSeries*, int Index) { return psCircle; };"),
  });
  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  // The cast is unchecked, so the form's layout has to be a QVBoxLayout; index 0 puts the
  // commander above what the layout already holds.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, JovCommander1);
  JovCommander1->SetPanel(Chart1);
  Chart1->SetView3D(true);
  Chart1->Legend()->SetVisible(false);
  TChartWalls* w = Chart1->Walls();
  w->Back()->SetColor(TColor(16777183));
  w->Back()->SetTransparent(false);
  for (TCustomChartWall* wall : {static_cast<TCustomChartWall*>(w->Back()), static_cast<TCustomChartWall*>(w->Left()),
                                 static_cast<TCustomChartWall*>(w->Bottom())})
    wall->SetSize(10);
  Chart1->DepthAxis()->SetVisible(true);
  TView3DOptions* v = Chart1->View3DOptions();
  v->SetElevation(329);
  v->SetRotation(339);
  v->SetPerspective(75);
  v->SetZoom(60);
  Series1 = AddSeries<TPoint3DSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  Series1->LinePen()->SetVisible(false);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->Pointer()->SetHorizSize(12);
  Series1->Pointer()->SetVertSize(12);
  // The handler reads CheckBox1, which is created just below, so it must not be called before the
  // constructor has got that far.
  Series1->OnGetPointerStyle = [this](TChartSeries* Sender, int ValueIndex) {
    return Series1GetPointerStyle(Sender, ValueIndex);
  };
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Use event"), true);
  // The slot changes no series setting: the redraw makes the series ask the handler again, and the
  // handler looks at the box itself.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Series1->InvalidateChart(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPoint3DEvent::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

TSeriesPointerStyle TPoint3DEvent::Series1GetPointerStyle(TChartSeries* Sender, int ValueIndex) {
  Q_UNUSED(Sender)
  TChartBrush* brush = Series1->Pointer()->Brush();
  // The handler stays attached when the box is clear, so this branch has to write a colour too;
  // otherwise the brush would keep the one left by an earlier call.
  if (!CheckBox1->isChecked()) {
    brush->SetColor(TColor(0x20000000));
    return psRectangle;
  }
  // Index 0 gives a red circle, 1 a blue triangle, 2 a yellow rectangle and 3 a red circle again;
  // the last of the 20 sample points, index 19, leaves 1 and is a blue triangle.
  switch (ValueIndex % 3) {
    case 0:
      brush->SetColor(clRed);
      return psCircle;
    case 1:
      brush->SetColor(clBlue);
      return psTriangle;
    default:
      brush->SetColor(clYellow);
      return psRectangle;
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Point3D_Event, Pages::TPoint3DEvent)

#include "Point3D_Event.moc"
