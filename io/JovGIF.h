// GIF pictures and the GIF export format: colour reduction and dithering of our own,
// giflib for the LZW code stream and for reading. The unit registers ".gif" with the
// platform's pictures.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <vector>

#include "Graphics.h"
#include "JovExport.h"

// The item positions of the options form's lists.
enum TDitherMode : int { dmNearest, dmFloydSteinberg, dmStucki, dmSierra, dmJaJuNI, dmSteveArche, dmBurkes };
enum TColorReduction : int {
  rmNone,
  rmWindows20,
  rmWindows256,
  rmWindowsGray,
  rmMonochrome,
  rmGrayScale,
  rmNetscape,
  rmQuantize,
  rmQuantizeWindows
};
enum TGIFCompression : int { gcLZW, gcRLE };

// What a new GIF image dithers with.
extern TDitherMode GIFDefaultDitherMode;

// A picture of at most 256 colours: the palette and one index per pixel.
struct TIndexedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<QRgb> Palette;
  std::vector<uchar> Pixels;  // rows top first
};

// Reduces Image to the reduction's palette (None: its own colours when it has at most
// 256, else 256 chosen by median cut), spreading the error with the dither's kernel.
TIndexedPicture ReduceColors(const QImage& Image, TColorReduction Reduction, TDitherMode Dither);

// A GIF picture: assigning a bitmap reduces and encodes it; giflib's errors raise
// EInvalidGraphic with giflib's text.
class TGIFImage : public TEncodedPicture {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGIFImage(QObject* parent = nullptr) : TEncodedPicture(parent) {}

  TDitherMode DitherMode = GIFDefaultDitherMode;
  TColorReduction ColorReduction = rmNone;
  // giflib writes LZW.
  TGIFCompression Compression = gcLZW;

  // The first image of the file, from the stream's position on.
  void LoadFromStream(TStream* Stream) override;

 protected:
  void Encode(const QImage& Image) override;
  void CopySettings(const TEncodedPicture* Source) override;
};

class TJovGIFOptions : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovGIFOptions(TComponent* AOwner);

  TOptionsRadioGroup* RGCompression;
  QLabel* Label1;
  QComboBox* CBDither;
  QLabel* Label2;
  QComboBox* CBReduction;

  void FormShow(TObject* Sender);
  void RGCompressionClick();
};

class TGIFExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TGIFExportFormat() = default;

  void DoCopyToClipboard() override;
  QString Description() override;
  QString FileExtension() override { return QStringLiteral("gif"); }
  QString FileFilter() override;
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override { return EnsureOptions<TJovGIFOptions>(Check); }
  // The image of the panel with the options form's dither and reduction (owned by the caller).
  TGIFImage* CreateImage();

 protected:
  void OptionsCreated(TForm* Form) override;
};

void InitializeJovGIF();
void FinalizeJovGIF();
