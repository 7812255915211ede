// The picture control: a picture shown at its own size in the control's top left, or
// stretched over the whole control.
#pragma once

#include <QWidget>

#include "Graphics.h"

class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* Parent = nullptr);
  ~TImage() override;

  // Owned by the control; it repaints whenever the picture changes.
  TPicture* Picture() const { return FPicture; }
  void SetPicture(TPicture* Value) { FPicture->Assign(Value); }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool Value);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TPicture* FPicture;
  bool FStretch = false;
};
