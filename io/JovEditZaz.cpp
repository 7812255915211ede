// The save-chart dialog and the chart picture.
#include "JovEditZaz.h"

#include <memory>

#include "Dialogs.h"
#include "JovEmfOptions.h"
#include "JovExport.h"
#include "JovStore.h"

// Saves a chart through a dialog and lets a graphic hold a whole chart. In the dialog the native
// entry is number 1 and the export formats follow from 2; the picked number leads to the native
// writer or, through FormatOfEntry, to a format object that lives as long as the dialog call. The
// graphic makes its chart when one is first needed, and loading, drawing and saving go through
// that chart.
QString MsgNativeFilesCaption;

namespace {
int InitCount = 0;
const QString ChartImageClass = QStringLiteral("TChartImage");

// The format that writes the dialog's filter entry Index, or nullptr. The metafile
// format's second entry (WMF) is claimed only while its Enhanced option is off: choosing
// that entry turns the option off, so that the file is what its entry says.
TJovExportFormat* FormatOfEntry(TStrings* Formats, int Index) {
  // An exact match comes first. If the metafile format is numbered right after the native entry,
  // it holds 2 and 3 and answers 2 while Enhanced is on, so entry 3 finds nothing here and is
  // matched in the second loop as 2 + 1.
  for (int i = 0; i < Formats->Count(); ++i) {
    auto* F = static_cast<TJovExportFormat*>(Formats->Objects(i));
    if (F && F->FilterIndex() == Index) return F;
  }
  for (int i = 0; i < Formats->Count(); ++i) {
    auto* E = qobject_cast<TEMFExportFormat*>(static_cast<QObject*>(Formats->Objects(i)));
    if (E && E->IsEnhanced() && E->FilterIndex() + 1 == Index) {
      // Options(true) makes the form if there is none yet, so the unchecked box is there when the
      // save asks IsEnhanced.
      static_cast<TEMFOptions*>(E->Options(true))->CBEnhanced->setChecked(false);
      return E;
    }
  }
  return nullptr;
}
}  // namespace

QString SaveChartDialog(TCustomChart* Chart) {
  TSaveDialog Dialog(nullptr);
  Dialog.SetFilter(MsgNativeFilesCaption + QStringLiteral(" (*.") + ChartFileExtension + QStringLiteral(")|*.") +
                   ChartFileExtension);
  Dialog.SetOptions(Dialog.Options() | ofOverwritePrompt | ofHideReadOnly);
  TStringList Formats;
  // Declared after Formats and so destroyed before it, while the list still exists; this frees the
  // formats on cancel, on success and when a save throws.
  struct TFreeFormats {
    TStringList& L;
    ~TFreeFormats() {
      for (int i = 0; i < L.Count(); ++i) delete static_cast<TJovExportFormat*>(L.Objects(i));
    }
  } Freer{Formats};
  AddExportFormatFilters(&Dialog, Chart, &Formats);
  Dialog.SetDefaultExt(ChartFileExtension);
  if (!Dialog.Execute()) return QString();
  const QString Name = Dialog.FileName();
  if (Dialog.FilterIndex() == 1) {
    WriteChartToFile(Chart, Name, true, false);
  } else if (TJovExportFormat* F = FormatOfEntry(&Formats, Dialog.FilterIndex())) {
    F->SaveToFile(Name);
  }
  return Name;
}

// ---- TChartImage ----

TChartImage::TChartImage(QObject* parent) : TGraphic(parent) {}

TChartImage::~TChartImage() {
  if (FOwnsChart) delete FChart;
}

TChart* TChartImage::GetChart() {
  if (!FChart) {
    FChart = new TChart(nullptr);
    FOwnsChart = true;
  }
  return FChart;
}

void TChartImage::SetChart(TChart* Value) {
  // Without this return, setting the owned chart again would delete it and then keep the dead
  // pointer. A chart passed in stays the caller's to free.
  if (Value == FChart) return;
  if (FOwnsChart) delete FChart;
  FChart = Value;
  FOwnsChart = false;
  Changed();
}

void TChartImage::Assign(TPersistent* Source) {
  if (!Source) return;
  if (auto* Other = qobject_cast<TChartImage*>(Source)) {
    if (Other != this && Other->FChart) {
      GetChart()->Assign(Other->FChart);
      Changed();
    }
    return;
  }
  TGraphic::Assign(Source);
}

// Asking the size of an empty picture makes its chart, hence the const_cast; Empty answers false
// from then on.
int TChartImage::Width() const { return const_cast<TChartImage*>(this)->GetChart()->Width(); }
int TChartImage::Height() const { return const_cast<TChartImage*>(this)->GetChart()->Height(); }
void TChartImage::SetWidth(int Value) { GetChart()->SetWidth(Value); }
void TChartImage::SetHeight(int Value) { GetChart()->SetHeight(Value); }

void TChartImage::Draw(TCanvas* Canvas, const TRect& R) {
  if (Canvas) GetChart()->DrawToCanvas(Canvas, R);
}

void TChartImage::LoadFromStream(TStream* Stream) {
  TCustomChart* C = GetChart();
  ReadChartFromStream(C, Stream);
  // The chart is drawn and copied at its stored size: the picture limit holds for it too.
  CheckPictureSize(C->Width(), C->Height());
  Changed();
}

void TChartImage::SaveToStream(TStream* Stream) { WriteChartToStream(GetChart(), Stream, true, false); }

void TChartImage::SaveToFile(const QString& FileName) { WriteChartToFile(GetChart(), FileName, true, false); }

QImage TChartImage::ToImage() const {
  TChart* C = const_cast<TChartImage*>(this)->GetChart();
  // A zero side is rendered as 1 pixel, so a chart of 0 by 50 gives an image of 1 by 50.
  const int W = std::max(1, C->Width()), H = std::max(1, C->Height());
  std::unique_ptr<TBitmap> B(C->RenderToBitmap(C->Color(), Rect(0, 0, W, H), pf32bit));
  return B->ToImage();
}

void InitializeJovEditZaz() {
  if (InitCount++ > 0) return;
  MsgNativeFilesCaption = QStringLiteral("Plotvane Qen files");
  TPicture::RegisterFileFormat(ChartFileExtension, QStringLiteral("Plotvane"), ChartImageClass,
                               [] { return new TChartImage(); });
}

void FinalizeJovEditZaz() {
  // Only the end that brings the count to 0 unregisters: after two starts the first end leaves 1
  // and returns.
  if (InitCount == 0 || --InitCount > 0) return;
  TPicture::UnregisterFileFormat(ChartImageClass);
}
