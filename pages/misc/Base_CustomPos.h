// The base form of the custom-position pages (legend, title): a check box that switches
// the custom position on, two track bars for its left and top, and dragging the shape
// with the mouse, which moves it by the distance dragged. No tree node shows this form.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include "Base.h"
#include "Chart.h"

namespace Pages {

class TBaseCustomPos : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBaseCustomPos(TComponent* AOwner);

  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLabel* Label2;
  QSlider* TrackBar1;
  QSlider* TrackBar2;

  // The shape the page places; nullptr lets nothing be dragged.
  virtual TJovCustomShapePosition* PositionedShape() const { return nullptr; }
  // Whether a drag is going on.
  bool Dragging() const { return FDragging; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // Puts the track bars at the shape's left and top without running their handlers.
  void ShowShapePosition();

 private:
  bool FDragging = false;
  QPoint FDragStart;
  TPoint FShapeStart;
};

}  // namespace Pages
