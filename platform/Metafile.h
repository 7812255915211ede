// Metafiles: TMetafile keeps a picture as enhanced (EMF) or placeable Windows (WMF)
// metafile bytes, and TMetafileCanvas is a canvas whose drawing becomes metafile records.
//
// While a metafile canvas draws, a paint device of our own turns every QPainter call into
// EMF and WMF records (written through libuemf) and also records a QPicture of the same
// drawing, so that a metafile made here can be drawn back onto any canvas. A metafile read
// from a file keeps its bytes; it is saved unchanged and, as nothing here plays foreign
// records, draws as nothing.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QPicture>
#include <QPointer>
#include <memory>

#include "Graphics.h"

class QPaintEngine;
class QPainter;
class TMetafileEngine;

// A paint device that keeps what any number of painters draw on it, one after the other,
// as a QPicture and, unless asked not to, as EMF and WMF records. Metafile canvases draw
// on one; printer pages are gathered on one before they go to the printer.
class TMetafileRecorder : public QPaintDevice {
 public:
  // Size empty: unbounded, the final size is that of the drawing.
  explicit TMetafileRecorder(const QSize& Size, int Dpi = 96, bool WriteRecords = true);
  ~TMetafileRecorder() override;
  QPaintEngine* paintEngine() const override;
  // Ends the recording (no painter may be active); the results below are then valid.
  void Finish();
  QSize FinalSize() const;
  const QByteArray& Emf() const;
  const QByteArray& Wmf() const;
  std::shared_ptr<QPicture> Picture() const;
  // Plays a recorded picture one recorded pixel to one pixel of the painter's device
  // (QPicture on its own rescales to the device's resolution).
  static void Play(QPainter* Painter, const QPicture& Picture);

 protected:
  int metric(PaintDeviceMetric M) const override;

 private:
  friend class TMetafileEngine;
  struct Impl;
  std::unique_ptr<Impl> D;
};

class TMetafile : public TGraphic {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMetafile(QObject* parent = nullptr);
  ~TMetafile() override;
  void Assign(TPersistent* Source) override;

  // Size in pixels (96 per inch) and in 0.01 mm; setting one sets the other.
  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  void SetWidth(int Value) override;
  void SetHeight(int Value) override;
  int MMWidth() const { return FMMWidth; }
  int MMHeight() const { return FMMHeight; }
  void SetMMWidth(int Value);
  void SetMMHeight(int Value);
  // True: saved as EMF; False: saved as placeable WMF.
  bool Enhanced() const { return FEnhanced; }
  void SetEnhanced(bool Value);
  bool Empty() const override;
  void Clear();

  void Draw(TCanvas* Canvas, const TRect& R) override;
  // EMF or WMF by its content; raises EInvalidGraphic "Metafile is not valid" otherwise.
  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;
  QImage ToImage() const override;

  // The bytes SaveToStream writes (empty when there is nothing), and each form alone
  // (empty when the metafile does not have it).
  QByteArray Bytes() const;
  const QByteArray& EmfBytes() const { return FEmf; }
  const QByteArray& WmfBytes() const { return FWmf; }
  // The recorded drawing, or nullptr for a metafile read from a file.
  const QPicture* Picture() const { return FPicture.get(); }

 private:
  friend class TMetafileCanvas;
  void SetFromRecording(TMetafileRecorder& Recorder);
  void SetSizeFromHeader(const QByteArray& Data, bool Enhanced);

  int FWidth = 0;
  int FHeight = 0;
  int FMMWidth = 0;
  int FMMHeight = 0;
  bool FEnhanced = true;
  // Made here: both forms. Read from a stream: the bytes read, in FEmf or FWmf by format.
  QByteArray FEmf;
  QByteArray FWmf;
  std::shared_ptr<QPicture> FPicture;
};

// A canvas on a metafile; destroying it completes the metafile. A metafile with no size
// set takes the size of what was drawn.
class TMetafileCanvas : public TCanvas {
  Q_OBJECT
 public:
  explicit TMetafileCanvas(TMetafile* AMetafile, QObject* parent = nullptr);
  ~TMetafileCanvas() override;

 private:
  QPointer<TMetafile> FMetafile;
  std::unique_ptr<TMetafileRecorder> FRecorder;
};

// Registers "emf" and "wmf" with TPicture.
void InitializeMetafiles();
void FinalizeMetafiles();
