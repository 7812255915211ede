// The panel drawn somewhere other than its window: unbuffered and metafile drawing,
// metafiles and bitmaps of the panel, the clipboard, printing scaled into a
// rectangle of any device canvas, the proportional print margins and the printer
// page rectangle; and the anti-aliased bitmap of a chart.
#include <QPainter>
#include <QPicture>
#include <cmath>
#include <memory>

#include "Clipbrd.h"
#include "Forms.h"
#include "JovProcs.h"
#include "Metafile.h"
#include "Printers.h"

void TCustomJovPanel::DrawUnbuffered(TCanvas* ACanvas, const TRect& Rect) {
  // A window picture in the off-screen buffer is kept (only set aside): this drawing may
  // run while the window's own is under way, from its after-draw event.
  if (auto* c3 = dynamic_cast<TJovCanvas3D*>(FCanvas); c3 && c3->Buffer() && c3->GetBufferedDisplay()) {
    c3->SetBufferSuspended(true);
    TScopeExit Resume([&] { c3->SetBufferSuspended(false); });
    DrawToCanvas(ACanvas, Rect);
    return;
  }
  const bool Old = FCanvas->GetBufferedDisplay();
  FCanvas->SetBufferedDisplay(false);
  TScopeExit Restore([&] { FCanvas->SetBufferedDisplay(Old); });
  DrawToCanvas(ACanvas, Rect);
}

void TCustomJovPanel::DrawForMetafile(TCanvas* ACanvas, const TRect& Rect) {
  FCanvas->SetMetafiling(true);
  TScopeExit Restore([&] { FCanvas->SetMetafiling(false); });
  DrawUnbuffered(ACanvas, Rect);
}

TMetafile* TCustomJovPanel::CreateMetafile(bool Enhanced, const TRect& Rect) {
  auto Result = std::make_unique<TMetafile>();
  Result->SetWidth(std::max(1, Rect.Width()));
  Result->SetHeight(std::max(1, Rect.Height()));
  Result->SetEnhanced(Enhanced);
  {
    // Freeing the metafile canvas completes the metafile.
    TMetafileCanvas MetaCanvas(Result.get());
    DrawForMetafile(&MetaCanvas, Rect);
  }
  return Result.release();
}

void TCustomJovPanel::SaveToMetafile(const QString& FileName) {
  SaveToMetafileRect(false, FileName, GetPanelRect());
}

void TCustomJovPanel::SaveToMetafileRect(bool Enhanced, const QString& FileName, const TRect& Rect) {
  std::unique_ptr<TMetafile> Meta(CreateMetafile(Enhanced, Rect));
  SaveFileSafely(FileName, [&Meta](TStream* Stream) { Meta->SaveToStream(Stream); });
}

TBitmap* TCustomJovPanel::RenderToBitmap(TColor BackColor, const TRect& Rect, TPixelFormat PixelFormat) {
  auto Result = std::make_unique<TBitmap>();
  Result->SetPixelFormat(FCanvas->IsTrue3D() ? pf24bit : PixelFormat);
  Result->SetSize(Rect.Width(), Rect.Height());
  // A new bitmap is white already.
  if (BackColor != clWhite && BackColor != clNone) {
    TCanvas* C = Result->Canvas();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(BackColor);
    C->FillRect(Bounds(0, 0, Rect.Width(), Rect.Height()));
  }
  DrawUnbuffered(Result->Canvas(), Rect);
  return Result.release();
}

void TCustomJovPanel::CopyToClipboardBitmap(const TRect& Rect) {
  std::unique_ptr<TBitmap> B(RenderToBitmap(clWhite, Rect, pfDevice));
  Clipboard()->Assign(B.get());
}

void TCustomJovPanel::CopyToClipboardBitmap() { CopyToClipboardBitmap(GetPanelRect()); }

void TCustomJovPanel::CopyToClipboardMetafile(bool Enhanced, const TRect& Rect) {
  std::unique_ptr<TMetafile> Meta(CreateMetafile(Enhanced, Rect));
  Clipboard()->Assign(Meta.get());
}

void TCustomJovPanel::CopyToClipboardMetafile(bool Enhanced) {
  CopyToClipboardMetafile(Enhanced, GetPanelRect());
}

void TCustomJovPanel::PrintOntoCanvas(TCanvas* ACanvas, const TRect& Rect) {
  const TRect R = NormalizedRect(Rect);
  const TRect P = GetPanelRect();
  const int PW = P.Width(), PH = P.Height(), RW = R.Width(), RH = R.Height();
  const int WinW = PW - MulDiv(PW, FPrintResolution, 100);
  const int WinH = PH - MulDiv(PH, FPrintResolution, 100);
  if (RW <= 0 || RH <= 0 || WinW <= 0 || WinH <= 0) return;  // nothing can be laid out
  // The rectangle in the logical pixels the chart is laid out in.
  const TRect LR(MulDiv(R.Left, WinW, RW), MulDiv(R.Top, WinH, RH), MulDiv(R.Right, WinW, RW),
                 MulDiv(R.Bottom, WinH, RH));

  // The anisotropic mapping: the chart is recorded in logical pixels and played onto
  // the device scaled by RW / WinW and RH / WinH.
  TMetafileRecorder Recorder(QSize(), 96, false);
  {
    FPrinting = true;
    TScopeExit Restore([&] { FPrinting = false; });
    TCanvas Logical;
    Logical.SetDevice(&Recorder);
    DrawForMetafile(&Logical, LR);
    Logical.SetDevice(nullptr);
    Recorder.Finish();

    QPainter* Painter = ACanvas->BeginPaint();
    if (!Painter) return;
    Painter->save();
    if (CanClip()) Painter->setClipRect(QRect(R.Left, R.Top, RW, RH), Qt::IntersectClip);
    Painter->scale(double(RW) / WinW, double(RH) / WinH);
    if (const auto Picture = Recorder.Picture()) TMetafileRecorder::Play(Painter, *Picture);
    Painter->restore();
  }
}

void TCustomJovPanel::PrintInRect(const TRect& Rect) { PrintOntoCanvas(Printer()->Canvas(), Rect); }

void TCustomJovPanel::GetProportionalPrintMargins(TRect& Margins) {
  const TRect P = GetPanelRect();
  const int PW = P.Width(), PH = P.Height();
  if (PW <= 0 || PH <= 0) {
    // An empty panel has no proportions to keep.
    Margins = TRect(15, 15, 15, 15);
    return;
  }
  double PageW, PageH, C = 1;
  try {
    PageW = Printer()->PageWidth();
    PageH = Printer()->PageHeight();
    C = double(Printer()->PixelsPerInchX()) / Printer()->PixelsPerInchY();
  } catch (const EPrinter&) {
    PageW = Screen()->Width();
    PageH = Screen()->Height();
    C = 1;
  }
  auto M = [C](double A, double B, double Ratio) {
    return int(Round((B - 0.6 * A * Ratio * C) * 100 / B) / 2);
  };
  int Left = 15, Top = 15;
  if (PH < PW)
    Top = M(PageW, PageH, double(PH) / PW);
  else
    Left = M(PageH, PageW, double(PW) / PH);
  Margins = TRect(Left, Top, Left, Top);
}

void TCustomJovPanel::GetPrintPageRect(TRect& Rect) {
  if (FPrintProportional) GetProportionalPrintMargins(FPrintMargins);
  const int PageW = Printer()->PageWidth(), PageH = Printer()->PageHeight();
  Rect.Left = int(Round(FPrintMargins.Left * double(PageW) / 100));
  Rect.Right = PageW - int(Round(FPrintMargins.Right * double(PageW) / 100));
  Rect.Top = int(Round(FPrintMargins.Top * double(PageH) / 100));
  Rect.Bottom = PageH - int(Round(FPrintMargins.Bottom * double(PageH) / 100));
}

// ---- Anti-aliased picture ----

TBitmap* AntiAliasedBitmap(TCustomJovPanel* Chart) {
  TCanvas3D* Canvas = Chart->Canvas();
  const bool OldAuto = Chart->AutoRepaint();
  const double OldZoom = Canvas->FontZoom();
  const bool OldBuffered = Canvas->GetBufferedDisplay();
  Chart->SetAutoRepaint(false);
  TScopeExit Restore([&] {
    Canvas->SetFontZoom(OldZoom);
    Canvas->SetBufferedDisplay(OldBuffered);
    Chart->SetAutoRepaint(OldAuto);
  });
  Canvas->SetFontZoom(OldZoom * 2);

  const int W = Chart->Width(), H = Chart->Height();
  // Called while the chart draws (its after-draw event), the double-size drawing would
  // leave the chart laid out at double size and the canvas on another target: one more
  // drawing at the chart's own size puts the layout back, and the target comes back.
  TCanvas* Attached = Canvas->ReferenceCanvas();
  const bool HadLayout = !Chart->ChartRect().IsEmpty();
  std::unique_ptr<TBitmap> Big(Chart->RenderToBitmap(Chart->Color(), Rect(0, 0, 2 * W, 2 * H), pf24bit));
  if (HadLayout) {
    Canvas->SetFontZoom(OldZoom);
    std::unique_ptr<TBitmap> Same(Chart->RenderToBitmap(Chart->Color(), Rect(0, 0, W, H), pf24bit));
  }
  if (Attached) Canvas->AttachCanvas(Attached);
  const QImage Large = Big->ToImage().convertToFormat(QImage::Format_RGB32);
  QImage Small(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
  Small.fill(Qt::white);
  for (int y = 0; y < H && 2 * y + 1 < Large.height(); ++y) {
    const auto* Row0 = reinterpret_cast<const QRgb*>(Large.constScanLine(2 * y));
    const auto* Row1 = reinterpret_cast<const QRgb*>(Large.constScanLine(2 * y + 1));
    auto* Out = reinterpret_cast<QRgb*>(Small.scanLine(y));
    for (int x = 0; x < W && 2 * x + 1 < Large.width(); ++x) {
      const QRgb a = Row0[2 * x], b = Row0[2 * x + 1], c = Row1[2 * x], d = Row1[2 * x + 1];
      Out[x] = qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d)) / 4,
                    (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d)) / 4,
                    (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d)) / 4);
    }
  }
  auto Result = std::make_unique<TBitmap>();
  Result->SetImage(Small);
  Result->SetPixelFormat(pf24bit);
  return Result.release();
}
