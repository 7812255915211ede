// The metafile export format: the chart as an enhanced (EMF) or Windows (WMF) metafile.
#pragma once

#include <QCheckBox>

#include "JovExport.h"

class TMetafile;

class TEMFOptions : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TEMFOptions(TComponent* AOwner);
  QCheckBox* CBEnhanced;
};

// Takes two filter entries (EMF, then WMF); the Enhanced option, not the entry picked,
// decides what is written.
class TEMFExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TEMFExportFormat() = default;

  void DoCopyToClipboard() override;
  int FilterIndex() const override;
  void NumberFilter(int& Index) override;
  QString Description() override;
  QString FileExtension() override;
  QString FileFilter() override;
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override { return EnsureOptions<TEMFOptions>(Check); }

  // True while there is no options form.
  bool IsEnhanced() const;
  // A new metafile of the panel at the export size (owned by the caller).
  TMetafile* CreateMetafile();
};

void InitializeJovEmfOptions();
void FinalizeJovEmfOptions();
