// The PCX export format: the chart as a three-plane true-colour PCX.
#pragma once

#include "JovExport.h"

// No controls: the export dialog shows no options for PCX.
class TPCXOptions : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPCXOptions(TComponent* AOwner) : TForm(AOwner) {
    setObjectName(QStringLiteral("PCXOptions"));
  }
};

class TPCXExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TPCXExportFormat() = default;

  void DoCopyToClipboard() override;
  QString Description() override;
  QString FileExtension() override { return QStringLiteral("pcx"); }
  QString FileFilter() override;
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override { return EnsureOptions<TPCXOptions>(Check); }
  // The panel at the export size in the device's format (owned by the caller).
  TBitmap* RenderBitmap();
};

void InitializeJovPCX();
void FinalizeJovPCX();
