// The truncated pyramid page: the canvas draws a pyramid whose top is cut off, with the
// top's half width and half depth chosen by two scroll bars.
#include <QLabel>
#include <QLayout>
#include <QScrollBar>

#include <QSplitter>

#include "Base.h"
#include "JovCommander.h"

namespace Pages {

// Draws one truncated pyramid straight onto the chart's canvas, with no series behind it. Two
// scroll bars hold the size of the top face; moving either only invalidates the chart, and the
// after-draw handler reads both values when the chart is next drawn. A commander tied to the chart
// is inserted just before it in the layout.
class TTruncPyramidForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTruncPyramidForm(TComponent* AOwner);

  QLabel* Label1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;
  QScrollBar* ScrollBar2;
  TJovCommander* JovCommander1;

  void ScrollBar1Change();
  void Chart1AfterDraw(TObject* Sender);

 private:
  // Label is a reference to the member pointer, so the call fills in both the label and, through
  // its result, the bar.
  QScrollBar* AddBar(const QString& Name, QLabel*& Label, const QString& Caption);
};

TTruncPyramidForm::TTruncPyramidForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The 3D canvas draws truncated pyramids: a base rectangle, two depths, and the half"),
      QStringLiteral("width and half depth of the top face."),
      QStringLiteral("Example:  Chart1->Canvas()->DrawTruncatedPyramid(R, 0, 50, 10, 10);"),
  });
  BaseSplitter1->setSizes({57, height() - 57});
  Panel1->setFixedHeight(34);
  ScrollBar1 = AddBar(QStringLiteral("ScrollBar1"), Label1, QStringLiteral("&X:"));
  ScrollBar2 = AddBar(QStringLiteral("ScrollBar2"), Label2, QStringLiteral("&Z:"));
  // The commander stands between the control strip and the chart.
  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetPanel(Chart1);
  // Inserting at the chart's own index pushes the chart one place on: with the chart at 1, the
  // commander takes 1 and the chart moves to 2. Without a box layout, or with the chart not
  // directly in it, nothing is inserted.
  if (auto* box = qobject_cast<QBoxLayout*>(Chart1->Widget()->parentWidget()->layout())) {
    const int at = box->indexOf(Chart1->Widget());
    if (at >= 0) box->insertWidget(at, JovCommander1);
  }
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
}

QScrollBar* TTruncPyramidForm::AddBar(const QString& Name, QLabel*& Label, const QString& Caption) {
  Label = AddLabel(QStringLiteral("L") + Name, Caption);
  auto* bar = new QScrollBar(Qt::Horizontal, Panel1);
  bar->setObjectName(Name);
  bar->setRange(0, 50);
  // Set before connecting, so no change is reported while the form is still being built.
  bar->setValue(10);
  bar->setMinimumWidth(140);
  Label->setBuddy(bar);
  AddControl(bar);
  connect(bar, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  return bar;
}

void TTruncPyramidForm::ScrollBar1Change() { Chart1->Invalidate(); }

void TTruncPyramidForm::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  TCanvas3D* canvas = Chart1->Canvas();
  // Set on each drawing, before the pyramid that is filled with it.
  canvas->Brush()->SetColor(clMoneyGreen);
  const int x = Chart1->ChartXCenter(), y = Chart1->ChartYCenter();
  // The chart's centre is the base rectangle's top left corner: a centre of (200, 150) gives (200,
  // 150) to (260, 220). As the bars give half sizes, 30 on X matches the width of 60 and 25 on Z
  // the depth of 50.
  canvas->DrawTruncatedPyramid(TRect(x, y, x + 60, y + 70), 0, 50, ScrollBar1->value(), ScrollBar2->value());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Canvas_PyramidTrunc, Pages::TTruncPyramidForm)

#include "Canvas_PyramidTrunc.moc"
