// The series that draw pictures: bars filled with a picture (stretched or tiled),
// points drawn as a picture, and points whose picture tells whether the value went
// up, down or stayed.
#pragma once

#include "Series.h"

class TImageBarSeries : public TBarSeries {
  Q_OBJECT
  Q_PROPERTY(TPicture* Image READ Image WRITE SetImage)
  Q_PROPERTY(bool ImageTiled READ ImageTiled WRITE SetImageTiled)
  Q_CLASSINFO("default:ImageTiled", "false")

 public:
  Q_INVOKABLE explicit TImageBarSeries(TComponent* AOwner);

  void PaintBar(int BarIndex, int StartPos, int EndPos) override;
  void SetupForGallery(bool Colored) override;
  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TImageBarSeriesEditor"); }

  TPicture* Image() const { return FImage; }
  // Copies the given picture.
  void SetImage(TPicture* Value) { FImage->Assign(Value); }
  bool ImageTiled() const { return FImageTiled; }
  void SetImageTiled(bool Value) { ChangeBoolean(FImageTiled, Value); }

 private:
  // Copies of the picture at its own size over R, rows from the bar's base.
  void DrawTiles(const TRect& R, bool Upwards);
  TPicture* FImage;
  bool FImageTiled = false;
};

class TCustomImagePointSeries;
// May put another picture into Picture for the point; the series' own is not touched.
using TGetImageEvent = std::function<void(TCustomImagePointSeries* Sender, int ValueIndex, TPicture* Picture)>;

// A point series that draws a picture in place of the pointer's shape.
class TCustomImagePointSeries : public TPointSeries {
  Q_OBJECT
  Q_PROPERTY(TPicture* ImagePoint READ ImagePoint WRITE SetImagePoint)
  Q_PROPERTY(bool ImageTransparent READ ImageTransparent WRITE SetImageTransparent)

 public:
  Q_INVOKABLE explicit TCustomImagePointSeries(TComponent* AOwner);

  void DrawValuePointer(int X, int Y, TColor Color, int ValueIndex) override;
  void SetupForGallery(bool Colored) override;
  void Assign(TPersistent* Source) override;

  TPicture* ImagePoint() const { return FImagePoint; }
  // Copies the given picture; the pointer takes its size.
  void SetImagePoint(TPicture* Value) { FImagePoint->Assign(Value); }
  bool ImageTransparent() const { return FImageTransparent; }
  void SetImageTransparent(bool Value) { ChangeBoolean(FImageTransparent, Value); }
  Q_INVOKABLE bool IsImageTransparentStored() const { return FImageTransparent != FDefaultTransparent; }

  TGetImageEvent OnGetImage;

 protected:
  // The picture of one point (ImagePoint in the base); never changed by drawing.
  virtual TPicture* PictureFor(int ValueIndex);
  // Draws Picture over the rectangle of its own or the pointer's size centred on (X, Y).
  void DrawPicture(TPicture* Picture, int X, int Y, int Width, int Height);
  // The picture is drawn at its own size rather than the pointer's.
  virtual bool DrawsAtPictureSize() const { return false; }
  bool FDefaultTransparent = false;

 private:
  TPicture* FImagePoint;
  bool FImageTransparent = false;
  // Where OnGetImage may put a point's picture, so that ImagePoint stays as it is.
  TPicture* FPointPicture;
};

class TImagePointSeries : public TCustomImagePointSeries {
  Q_OBJECT
  Q_CLASSINFO("default:ImageTransparent", "true")

 public:
  Q_INVOKABLE explicit TImagePointSeries(TComponent* AOwner);
};

namespace ImageBarEnums {
Q_NAMESPACE
enum TDeltaImageStyle : int { disSmiles, disHands };
Q_ENUM_NS(TDeltaImageStyle)
}  // namespace ImageBarEnums
using namespace ImageBarEnums;

// An image point series whose picture compares each value with the one before it.
class TDeltaPointSeries : public TCustomImagePointSeries {
  Q_OBJECT
  Q_PROPERTY(TPicture* EqualImage READ EqualImage WRITE SetEqualImage)
  Q_PROPERTY(TPicture* GreaterImage READ GreaterImage WRITE SetGreaterImage)
  Q_PROPERTY(ImageBarEnums::TDeltaImageStyle ImageStyle READ ImageStyle WRITE SetImageStyle)
  Q_CLASSINFO("default:ImageStyle", "disSmiles")
  Q_PROPERTY(TPicture* LowerImage READ LowerImage WRITE SetLowerImage)

 public:
  Q_INVOKABLE explicit TDeltaPointSeries(TComponent* AOwner);
  void Assign(TPersistent* Source) override;

  TPicture* EqualImage() const { return FEqualImage; }
  void SetEqualImage(TPicture* Value) { FEqualImage->Assign(Value); }
  TPicture* GreaterImage() const { return FGreaterImage; }
  void SetGreaterImage(TPicture* Value) { FGreaterImage->Assign(Value); }
  TPicture* LowerImage() const { return FLowerImage; }
  void SetLowerImage(TPicture* Value) { FLowerImage->Assign(Value); }
  TDeltaImageStyle ImageStyle() const { return FImageStyle; }
  // Loads the three pictures of the style.
  void SetImageStyle(TDeltaImageStyle Value);

 protected:
  TPicture* PictureFor(int ValueIndex) override;
  bool DrawsAtPictureSize() const override { return true; }

 private:
  void LoadStyle();
  TPicture* FEqualImage;
  TPicture* FGreaterImage;
  TPicture* FLowerImage;
  TDeltaImageStyle FImageStyle = disSmiles;
};

// The picture of a resource by name into Picture; False (Picture unchanged) when missing.
bool LoadSeriesBitmap(TPicture* Picture, const QString& Name);

void InitializeImageBar();
void FinalizeImageBar();
