// The metafile export format and its options form.
#include "JovEmfOptions.h"

#include <QVBoxLayout>
#include <memory>

#include "Clipbrd.h"
#include "JovConst.h"
#include "Metafile.h"

namespace {
// Writes a panel as a metafile to a stream or the clipboard, with one check box choosing the kind.
// The box is read anew at each call, so the filter position, the extension and the written content
// follow its current state. Both outputs draw a fresh metafile and free it afterwards.
int InitCount = 0;
}

TEMFOptions::TEMFOptions(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("EMFOptions"));
  auto* Layout = new QVBoxLayout(this);
  CBEnhanced = new QCheckBox(QStringLiteral("&Enhanced"), this);
  CBEnhanced->setObjectName(QStringLiteral("CBEnhanced"));
  CBEnhanced->setChecked(true);
  Layout->addWidget(CBEnhanced);
  Layout->addStretch(1);
}

bool TEMFExportFormat::IsEnhanced() const {
  auto* O = static_cast<TEMFOptions*>(OptionsForm());
  // No form counts as enhanced, which agrees with the checked box of a new form, so making the
  // form does not change the answer.
  return !O || O->CBEnhanced->isChecked();
}

int TEMFExportFormat::FilterIndex() const { return IsEnhanced() ? FFilterIndex : FFilterIndex + 1; }

void TEMFExportFormat::NumberFilter(int& Index) {
  // The base takes the EMF number and the extra step takes WMF's: from 1, FFilterIndex becomes 2
  // and Index 3, so the next format gets 4.
  TJovExportFormat::NumberFilter(Index);
  ++Index;
}

QString TEMFExportFormat::Description() { return MsgExportAsMetafile; }

QString TEMFExportFormat::FileExtension() {
  return IsEnhanced() ? QStringLiteral("emf") : QStringLiteral("wmf");
}

QString TEMFExportFormat::FileFilter() { return MsgMetafileFilter; }

TMetafile* TEMFExportFormat::CreateMetafile() {
  // Needs a panel. Sizes still 0 take the panel's before the rectangle is built from them.
  CheckSize();
  return FPanel->CreateMetafile(IsEnhanced(), Rect(0, 0, FWidth, FHeight));
}

void TEMFExportFormat::DoCopyToClipboard() {
  std::unique_ptr<TMetafile> M(CreateMetafile());
  Clipboard()->Assign(M.get());
}

void TEMFExportFormat::SaveToStream(TStream* Stream) {
  std::unique_ptr<TMetafile> M(CreateMetafile());
  M->SaveToStream(Stream);
}

void InitializeJovEmfOptions() {
  if (InitCount++ == 0) AddExportFormat(&TEMFExportFormat::staticMetaObject);
}

void FinalizeJovEmfOptions() {
  if (InitCount == 0 || --InitCount > 0) return;
  RemoveExportFormat(&TEMFExportFormat::staticMetaObject);
}
