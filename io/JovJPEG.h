// The JPEG picture class over libjpeg-turbo (quality, gray scale, speed and progressive
// encoding; decoding with scale and smoothing) and the JPEG export format. The unit
// registers ".jpg" and ".jpeg" with the platform's pictures.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "Graphics.h"
#include "JovExport.h"

enum TJPEGPerformance : int { jpBestQuality, jpBestSpeed };
enum TJPEGPixelFormat : int { jf24Bit, jf8Bit };
enum TJPEGScale : int { jsFullSize, jsHalf, jsQuarter, jsEighth };

// The settings of a JPEG image, in the order of the original record.
struct TJPEGDefaults {
  int CompressionQuality = 90;  // 1 to 100
  bool Grayscale = false;
  TJPEGPerformance Performance = jpBestQuality;
  TJPEGPixelFormat PixelFormat = jf24Bit;
  bool ProgressiveDisplay = false;
  bool ProgressiveEncoding = false;
  TJPEGScale Scale = jsFullSize;
  bool Smoothing = true;
};

// What new JPEG images start with.
extern TJPEGDefaults JPEGDefaults;

// A JPEG picture: assigning a bitmap compresses it with the current settings; loading
// decodes the file. Decoder and encoder errors raise EInvalidGraphic with libjpeg's text.
class TJPEGImage : public TEncodedPicture {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJPEGImage(QObject* parent = nullptr);

  TJPEGDefaults Settings;

  // The JPEG data from the stream's position to its end.
  void LoadFromStream(TStream* Stream) override;

 protected:
  // Compresses Image (any format) with the settings.
  void Encode(const QImage& Image) override;
  void CopySettings(const TEncodedPicture* Source) override {
    Settings = static_cast<const TJPEGImage*>(Source)->Settings;
  }
};

// The options form: quality, gray scale and speed.
class TJovJPEGOptions : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovJPEGOptions(TComponent* AOwner);

  QCheckBox* CBGray;
  TOptionsRadioGroup* RGPerf;
  QLabel* Label1;
  QSpinBox* UpDown1;
  QLineEdit* EQuality;
};

// A new JPEG image of the panel's rectangle rendered at 24 bits over its colour (owned by
// the caller).
TJPEGImage* CreateJPEGImage(TCustomJovPanel* Panel, const TJPEGDefaults& Settings, int Left, int Top,
                            int Width, int Height);

class TJPEGExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TJPEGExportFormat() = default;

  void DoCopyToClipboard() override;
  QString Description() override;
  QString FileExtension() override { return QStringLiteral("jpg"); }
  QString FileFilter() override;
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override { return EnsureOptions<TJovJPEGOptions>(Check); }
  // The image of the panel with the options form's settings (owned by the caller).
  TJPEGImage* CreateImage();
};

void InitializeJovJPEG();
void FinalizeJovJPEG();
