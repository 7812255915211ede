// The VML canvas and export format: the chart as Vector Markup Language elements inside
// an HTML page, in panel pixels with y growing downwards.
#pragma once

#include <QStringList>

#include "JovPDFCanvas.h"

class TVMLCanvas : public TDocumentCanvas {
 public:
  // Appends the two head lines to Lines, which the caller owns.
  explicit TVMLCanvas(QStringList* Lines);

  int GetTextAlignment() override { return FTextAlignment; }
  void SetTextAlignment(int Align) override { FTextAlignment = Align; }
  void DrawArc(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override;
  void FillRectangle(const TRect& R) override { WriteRect(R, false, false); }
  void DrawLineTo(int X, int Y) override;
  void DrawPie(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override;
  void DrawRectangle(int X0, int Y0, int X1, int Y1) override { WriteRect(TRect(X0, Y0, X1, Y1), true, false); }
  void DrawRoundRect(int X0, int Y0, int X1, int Y1, int, int) override {
    WriteRect(TRect(X0, Y0, X1, Y1), true, true);
  }
  // No clipping in VML.
  void ClipToRect(const TRect&) override {}
  void RemoveClipping() override {}
  void FillGradient(const TRect& R, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                    int Balance = 50) override;
  TRect SetupWindow(TCanvas* Canvas, TView3DOptions* View3DOptions, TColor BackColor, bool Is3D,
                    const TRect& Bounds) override;
  void ShowBuffer(TCanvas* Destination, TCanvas* Next, const TRect& DestRect) override;
  void DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) override;
  void OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) override;

  // "#RRGGBB" (black "#0") between quote marks.
  static QString ColorValue(TColor Color);

 protected:
  void WritePath(const TPoint* Points, int Count, bool Closed) override;
  void FillBand(double, double, double, double, TColor) override {}
  void FillOval(double, double, double, double, TColor) override {}

 private:
  void WriteRect(const TRect& R, bool Outline, bool Round);
  // The fill (a clear brush: none) and stroke (a clear pen: none) attributes.
  QString FillAndStroke(bool Filled, bool Stroked) const;
  QString ShapeHead(bool Filled) const;
  QString PageSize() const;

  QStringList* FLines;
  int FTextAlignment = 0;
};

class TVMLExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TVMLExportFormat() = default;

  void DoCopyToClipboard() override;
  QString Description() override;
  QString FileExtension() override { return QStringLiteral("HTM"); }
  QString FileFilter() override;
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override {
    Q_UNUSED(Check)
    return nullptr;
  }
  // The HTML page's lines for the panel at the export size.
  QStringList RenderVML();
};

void InitializeJovVMLCanvas();
void FinalizeJovVMLCanvas();
