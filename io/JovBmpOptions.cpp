// The bitmap export format and its options form.
#include "JovBmpOptions.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <memory>

#include "Clipbrd.h"
#include "JovConst.h"

namespace {

// Initialize calls not yet matched by a finalize; the format is registered on the step from 0 to 1
// and removed on the step back to 0.
int InitCount = 0;

// The pixel formats of the CBColors items, in item order.
const TPixelFormat ColorFormats[] = {pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit};

}  // namespace

// ---- TBMPOptions ----

TBMPOptions::TBMPOptions(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("BMPOptions"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* Grid = new QGridLayout(this);
  Label1 = new QLabel(QStringLiteral("&Colors:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  CBColors = new QComboBox(this);
  CBColors->setObjectName(QStringLiteral("CBColors"));
  // The item index is used directly as an index into ColorFormats, so a new item needs its format
  // at the same place there and a higher upper bound in CreateBitmap's clamp.
  CBColors->addItems({QStringLiteral("Default"), QStringLiteral("2 (1 bit)"), QStringLiteral("16 (4 bit)"),
                      QStringLiteral("256 (8 bit)"), QStringLiteral("32768 (15 bit)"),
                      QStringLiteral("65536 (16 bit)"), QStringLiteral("16M (24 bit)"),
                      QStringLiteral("16M (32 bit)")});
  Label1->setBuddy(CBColors);
  CBMono = new QCheckBox(QStringLiteral("&Monochrome"), this);
  CBMono->setObjectName(QStringLiteral("CBMono"));
  Grid->addWidget(Label1, 0, 0);
  Grid->addWidget(CBColors, 0, 1);
  Grid->addWidget(CBMono, 1, 1);
  Grid->setColumnStretch(2, 1);
  Grid->setRowStretch(2, 1);
  connect(CBMono, &QCheckBox::toggled, this, [this] { CBMonoClick(); });
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Monochrome overrides the colour choice: CreateBitmap does not read the combo box while the check
// is set.
void TBMPOptions::CBMonoClick() { CBColors->setEnabled(!CBMono->isChecked()); }

void TBMPOptions::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  CBColors->setCurrentIndex(0);
}

void TBMPOptions::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CBColors->setCurrentIndex(0);
}

// ---- TBMPExportFormat ----

QString TBMPExportFormat::Description() { return MsgExportAsBitmap; }

QString TBMPExportFormat::FileFilter() { return MsgBitmapFilter; }

// Settles the pixel format first, then paints the background and the panel onto the bitmap. The
// unique_ptr holds the bitmap until the end, so an exception on the way frees it.
TBitmap* TBMPExportFormat::CreateBitmap() {
  // Made even when no dialog shows it, so that its defaults apply.
  TBMPOptions* O = EnsureOptions<TBMPOptions>(true);
  auto B = std::make_unique<TBitmap>();
  CheckSize();
  B->SetSize(FWidth, FHeight);
  TPixelFormat Format = pf1bit;
  // With no item selected the index is -1, which the clamp turns into 0, pfDevice; index 3, "256
  // (8 bit)", gives pf8bit.
  if (!O->CBMono->isChecked()) Format = ColorFormats[std::clamp(O->CBColors->currentIndex(), 0, 7)];
  // A canvas that renders in 3D itself draws into a 24-bit bitmap only.
  if (FPanel->Canvas()->IsTrue3D()) Format = pf24bit;
  B->SetPixelFormat(Format);
  TCanvas* C = B->Canvas();
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FPanel->Color());
  C->FillRect(Rect(0, 0, FWidth, FHeight));
  // Buffered display is off only while the panel draws onto this canvas. The guard puts the
  // earlier setting back even when drawing throws.
  const bool Buffered = FPanel->BufferedDisplay();
  FPanel->SetBufferedDisplay(false);
  auto Restore = qScopeGuard([&] { FPanel->SetBufferedDisplay(Buffered); });
  FPanel->DrawToCanvas(C, Rect(0, 0, FWidth, FHeight));
  return B.release();
}

void TBMPExportFormat::DoCopyToClipboard() {
  std::unique_ptr<TBitmap> B(CreateBitmap());
  Clipboard()->Assign(B.get());
}

void TBMPExportFormat::SaveToStream(TStream* Stream) {
  std::unique_ptr<TBitmap> B(CreateBitmap());
  B->SaveToStream(Stream);
}

void InitializeJovBmpOptions() {
  if (InitCount++ == 0) AddExportFormat(&TBMPExportFormat::staticMetaObject);
}

void FinalizeJovBmpOptions() {
  // The zero test keeps an unmatched finalize from driving the count negative. After two
  // initializes, the first finalize goes from 2 to 1 and returns; the second reaches 0 and removes
  // the format.
  if (InitCount == 0 || --InitCount > 0) return;
  RemoveExportFormat(&TBMPExportFormat::staticMetaObject);
}
