// The custom-position base form; its unit registers no class.
#include "Base_CustomPos.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace Pages {

namespace {
QSlider* NewTrackBar(QWidget* Parent, const QString& Name) {
  auto* bar = new QSlider(Qt::Horizontal, Parent);
  bar->setObjectName(Name);
  bar->setRange(0, 300);
  bar->setTickInterval(25);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setValue(0);
  bar->setFixedWidth(120);
  return bar;
}
}  // namespace

TBaseCustomPos::TBaseCustomPos(TComponent* AOwner) : TBaseForm(AOwner) {
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Custom position"), true);
  TrackBar1 = NewTrackBar(Panel1, QStringLiteral("TrackBar1"));
  TrackBar2 = NewTrackBar(Panel1, QStringLiteral("TrackBar2"));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Left:"), TrackBar1);
  AddControl(TrackBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("&Top:"), TrackBar2);
  AddControl(TrackBar2);
  Chart1->Widget()->installEventFilter(this);
}

void TBaseCustomPos::ShowShapePosition() {
  TJovCustomShapePosition* shape = PositionedShape();
  if (!shape) return;
  const QSignalBlocker b1(TrackBar1), b2(TrackBar2);
  TrackBar1->setValue(shape->Left());
  TrackBar2->setValue(shape->Top());
}

// A press on the shape starts a drag that the chart itself never sees, so it does not
// also zoom or scroll; each move puts the shape at its start plus the distance dragged.
bool TBaseCustomPos::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type type = Event->type();
  // Only mouse events are looked at: others also come while the chart is being destroyed.
  const bool mouse =
      type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
  if (mouse && Watched == Chart1->Widget()) {
    TJovCustomShapePosition* shape = PositionedShape();
    if (shape && type == QEvent::MouseButtonPress) {
      auto* e = static_cast<QMouseEvent*>(Event);
      const QPoint p = e->position().toPoint();
      if (e->button() == Qt::LeftButton && shape->Visible() && shape->ShapeRect().ToQRect().contains(p)) {
        FDragging = true;
        FDragStart = p;
        FShapeStart = TPoint(shape->Left(), shape->Top());
        return true;
      }
    } else if (FDragging && type == QEvent::MouseMove) {
      if (!shape) {
        FDragging = false;
        return false;
      }
      const QPoint d = static_cast<QMouseEvent*>(Event)->position().toPoint() - FDragStart;
      shape->SetLeft(FShapeStart.X + d.x());
      shape->SetTop(FShapeStart.Y + d.y());
      // Setting the position switches the custom position on.
      CheckBox1->setChecked(shape->CustomPosition());
      ShowShapePosition();
      return true;
    } else if (FDragging && type == QEvent::MouseButtonRelease) {
      FDragging = false;
      return true;
    }
  }
  return TBaseForm::eventFilter(Watched, Event);
}

}  // namespace Pages
