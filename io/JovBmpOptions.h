// The bitmap export format: the chart as a BMP file in a chosen colour depth.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "JovExport.h"

class TBitmap;

// Colour depth of the bitmap: the items of CBColors map in order onto the pixel formats.
class TBMPOptions : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBMPOptions(TComponent* AOwner);

  QLabel* Label1;
  QCheckBox* CBMono;
  QComboBox* CBColors;

  void CBMonoClick();
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
};

class TBMPExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TBMPExportFormat() = default;

  void DoCopyToClipboard() override;
  QString Description() override;
  QString FileExtension() override { return QStringLiteral("bmp"); }
  QString FileFilter() override;
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override { return EnsureOptions<TBMPOptions>(Check); }

  // A new bitmap of the panel at the export size, in the chosen depth (owned by the caller).
  TBitmap* CreateBitmap();
};

void InitializeJovBmpOptions();
void FinalizeJovBmpOptions();
