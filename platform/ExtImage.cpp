// The picture control's painting.
#include "ExtImage.h"

#include <QPainter>

// Shows a picture by painting its image on the widget, and asks for a repaint when the picture or
// the stretch setting changes.
TImage::TImage(QWidget* Parent) : QWidget(Parent), FPicture(new TPicture(this)) {
  FPicture->OnChange = [this](TObject*) { update(); };
}

// The picture is a child and outlives this destructor, so its callback into the control is cut
// first.
TImage::~TImage() { FPicture->OnChange = nullptr; }

void TImage::SetStretch(bool Value) {
  if (FStretch == Value) return;
  FStretch = Value;
  update();
}

void TImage::paintEvent(QPaintEvent* Event) {
  Q_UNUSED(Event)
  if (FPicture->Empty()) return;
  const QImage Image = FPicture->Graphic()->ToImage();
  if (Image.isNull()) return;
  QPainter P(this);
  if (FStretch) P.drawImage(rect(), Image);
  else P.drawImage(QPoint(0, 0), Image);
}
