// The small pictures of the image pages, drawn here: arrows for a value below, equal to
// or above the previous one, a tile for the image bars and a star for the image points.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "Graphics.h"

namespace Pages {

enum class TPagePicture { Lower, Equal, Greater, BarTile, PointStar };

inline QImage PagePictureImage(TPagePicture Kind) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (Kind) {
    case TPagePicture::Lower:
      p.setPen(QColor(128, 0, 0));
      p.setBrush(QColor(230, 30, 30));
      p.drawPolygon(QPolygon({QPoint(2, 4), QPoint(13, 4), QPoint(8, 13)}));
      break;
    case TPagePicture::Equal:
      p.fillRect(2, 4, 12, 3, QColor(230, 190, 0));
      p.fillRect(2, 9, 12, 3, QColor(230, 190, 0));
      break;
    case TPagePicture::Greater:
      p.setPen(QColor(0, 100, 0));
      p.setBrush(QColor(20, 180, 20));
      p.drawPolygon(QPolygon({QPoint(2, 12), QPoint(13, 12), QPoint(8, 3)}));
      break;
    case TPagePicture::BarTile:
      p.fillRect(0, 0, 16, 16, QColor(255, 220, 120));
      p.setPen(QColor(200, 120, 0));
      p.setBrush(QColor(250, 180, 40));
      p.drawEllipse(2, 2, 11, 11);
      break;
    case TPagePicture::PointStar:
      p.setPen(QColor(0, 0, 128));
      p.setBrush(QColor(80, 120, 255));
      p.drawPolygon(QPolygon({QPoint(8, 1), QPoint(10, 6), QPoint(15, 6), QPoint(11, 9), QPoint(13, 15),
                              QPoint(8, 11), QPoint(3, 15), QPoint(5, 9), QPoint(1, 6), QPoint(6, 6)}));
      break;
  }
  return image;
}

// The picture into Picture, as a bitmap.
inline void LoadPagePicture(TPicture* Picture, TPagePicture Kind) {
  TBitmap bitmap;
  bitmap.SetImage(PagePictureImage(Kind));
  Picture->SetGraphic(&bitmap);
}

}  // namespace Pages
