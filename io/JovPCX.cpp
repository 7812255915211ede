// The PCX export format.
#include "JovPCX.h"

#include <memory>

#include "Clipbrd.h"
#include "JovConst.h"
#include "PCX.h"

namespace {
// Renders the panel at the export size, then puts the bitmap on the clipboard or writes it out as
// PCX.
int InitCount = 0;
}

QString TPCXExportFormat::Description() { return MsgExportAsPcx; }

QString TPCXExportFormat::FileFilter() { return MsgPcxFilter; }

TBitmap* TPCXExportFormat::RenderBitmap() {
  CheckSize();
  return FPanel->RenderToBitmap(FPanel->Color(), Rect(0, 0, FWidth, FHeight), pfDevice);
}

void TPCXExportFormat::DoCopyToClipboard() {
  std::unique_ptr<TBitmap> B(RenderBitmap());
  Clipboard()->Assign(B.get());
}

void TPCXExportFormat::SaveToStream(TStream* Stream) {
  EnsureOptions<TPCXOptions>(true);
  std::unique_ptr<TBitmap> B(RenderBitmap());
  // The device format can differ, so the bitmap is brought to 24 bits before WritePCX reads it.
  B->SetPixelFormat(pf24bit);
  WritePCX(Stream, B.get(), 4);
}

void InitializeJovPCX() {
  if (InitCount++ == 0) AddExportFormat(&TPCXExportFormat::staticMetaObject);
}

void FinalizeJovPCX() {
  // A surplus call is ignored; the format goes when the count falls to zero.
  if (InitCount == 0 || --InitCount > 0) return;
  RemoveExportFormat(&TPCXExportFormat::staticMetaObject);
}
