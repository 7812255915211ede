// A picture on a page's control strip that tells when it is clicked: the image pages
// show their series' pictures in it and load another one from a file on a click.
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "Classes.h"
#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"

namespace Pages {

class TPageImage : public QLabel {
  Q_OBJECT
 public:
  explicit TPageImage(QWidget* Parent) : QLabel(Parent), FPicture(new TPicture(this)) {
    setCursor(Screen()->Cursors(crHandPoint));
    setAlignment(Qt::AlignCenter);
  }
  TPicture* Picture() const { return FPicture; }
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }
  // A stretched picture fills a box of a fixed size; else the box takes the picture's size.
  void SetStretch(bool Value, int Width = 24, int Height = 24) {
    FStretch = Value;
    if (Value) setFixedSize(Width, Height);
    setScaledContents(Value);
    PictureChanged();
  }
  // Shows the picture held.
  void PictureChanged() {
    setPixmap(FPicture->Graphic() ? QPixmap::fromImage(FPicture->Graphic()->ToImage()) : QPixmap());
    if (!FStretch) adjustSize();
  }
  TNotifyEvent OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* Event) override {
    QLabel::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
      ShowingExceptions(this, [&] { OnClick(this); });
  }

 private:
  TPicture* FPicture;
  int FTag = 0;
  bool FStretch = false;
};

}  // namespace Pages
