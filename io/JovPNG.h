// The PNG export format and PNG pictures, through libpng 1.6 loaded at run time (the
// system's libpng16 shared library, with its real version string and an error handler of
// ours). The unit registers the format, and ".png" with the platform's pictures, only when
// the library can be loaded.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "Graphics.h"
#include "JovExport.h"

// The file name the library is loaded from.
extern const char* const PngLibraryName;
// Whether libpng is loaded with every entry point this unit uses (it is loaded once).
bool PngLibraryLoaded();

// A PNG picture; a damaged file raises EInvalidGraphic with libpng's text.
class TPNGImage : public TEncodedPicture {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPNGImage(QObject* parent = nullptr) : TEncodedPicture(parent) {}
  // The PNG data from the stream's position on.
  void LoadFromStream(TStream* Stream) override;

 protected:
  // At compression level 9.
  void Encode(const QImage& Image) override;
};

// Writes Image as an 8-bit RGB (or, with alpha, RGBA) PNG at the compression Level
// (0 to 9). A failure (a stream that cannot take the bytes, an image libpng refuses)
// raises the failure's message; nothing is left half-written by libpng itself.
void WritePNGImage(const QImage& Image, TStream* Stream, int Level);

class TPNGExportFormat;

class TJovPNGOptions : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovPNGOptions(TComponent* AOwner);
  QLabel* Label1;
  QSpinBox* UpDown1;
  QLineEdit* Edit1;
  // The format whose level the edit sets.
  TPNGExportFormat* Format = nullptr;
  void Edit1Change();
};

class TPNGExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TPNGExportFormat() = default;

  void DoCopyToClipboard() override;
  QString Description() override;
  QString FileExtension() override { return QStringLiteral("PNG"); }
  QString FileFilter() override;
  // With the options form's level.
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override { return EnsureOptions<TJovPNGOptions>(Check); }

  // 0 to 9, 9 after construction.
  int CompressionLevel() const { return FCompressionLevel; }
  void SetCompressionLevel(int Value) { FCompressionLevel = std::clamp(Value, 0, 9); }
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat Value) { FPixelFormat = Value; }
  // The panel at the export size (owned by the caller).
  TBitmap* RenderBitmap();
  // Level -1: the options form's.
  void WritePNG(TStream* Stream, int Level);

 protected:
  void OptionsCreated(TForm* Form) override;

 private:
  int FCompressionLevel = 9;
  TPixelFormat FPixelFormat = pfDevice;
};

void InitializeJovPNG();
void FinalizeJovPNG();
