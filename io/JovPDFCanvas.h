// The PDF canvas and export format: the chart turned into the operators of a one-page,
// plain-text PDF 1.4 document, one panel pixel per PDF unit.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

#include "JoCanvas.h"
#include "JovExport.h"

// A distinct face and style of the page, with the codes its non-Latin texts were given.
struct TPDFFontEntry {
  QByteArray BaseName;
  QByteArray ResourceName;
  int ObjectNumber = 0;
  QFont Font;  // at 1000 pixels: widths come straight in thousandths of an em
  // Characters outside the Windows code page, each on one of the spare codes.
  QHash<char16_t, int> Extra;
};

// Base of the canvases that write documents: everything the chart draws comes down to
// paths, rectangles, ellipses, arcs, texts and clips, which each document writes its way.
class TDocumentCanvas : public TJovCanvas3D {
 public:
  TDocumentCanvas() { SetBufferedDisplay(false); }

  TColor GetBackgroundColor() override { return FBackColor; }
  TCanvasBackMode GetBackgroundMode() override { return FBackMode; }
  bool GetMonochrome() override { return false; }
  void SetBackgroundColor(TColor Color) override { FBackColor = Color; }
  void SetBackgroundMode(TCanvasBackMode Mode) override { FBackMode = Mode; }
  void SetMonochrome(bool) override {}
  void SetPixelColor(int X, int Y, TColor Color) override;
  // Shapes inside a blending are written opaque.
  TJovBlend* BeginBlending(const TRect&, TJovTransparency) override { return nullptr; }
  void EndBlending(TJovBlend*) override {}

  void DrawDonutSlice(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle, double EndAngle,
                      double DonutPercent) override;
  void DrawGraphic(int, int, TGraphic*) override {}
  void DrawEllipse(int X0, int Y0, int X1, int Y1) override { DrawEllipseAtZ(X0, Y0, X1, Y1, 0); }
  void DrawBevelFrame(const TRect& R, TColor TopLeftColor, TColor BottomRightColor, int Width) override;
  void MovePenTo(int X, int Y) override;
  void DrawRoundRect(int X0, int Y0, int X1, int Y1, int, int) override { DrawRectangle(X0, Y0, X1, Y1); }
  void StretchGraphic(const TRect&, TGraphic*) override {}
  void OutputText(int X, int Y, const QString& Text) override { OutputRotatedText3D(X, Y, 0, Text, 0); }
  void DrawHorizLine(int X0, int X1, int Y) override;
  void DrawVertLine(int X, int Y0, int Y1) override;
  void FillGradient(const TRect& R, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                    int Balance = 50) override;
  void DrawLine(int X0, int Y0, int X1, int Y1) override;
  void DrawPolyline(const TPoint* Points, int HighIndex) override;
  void DrawPolygon(const TPoint* Points, int HighIndex) override;
  void OutputRotatedText(int X, int Y, const QString& Text, int Angle) override {
    OutputRotatedText3D(X, Y, 0, Text, Angle);
  }

  void SetPixelColor3D(int X, int Y, int Z, TColor Color) override;
  void ClipToCube(const TRect&, int, int) override {}
  void HorizLine3D(int X0, int X1, int Y, int Z) override;
  void VertLine3D(int X, int Y0, int Y1, int Z) override;
  void DepthLine3D(int X, int Y, int Z0, int Z1) override;
  void DrawLineAtZ(int X0, int Y0, int X1, int Y1, int Z) override;
  void MovePenTo3D(int X, int Y, int Z) override;
  void DrawLineTo3D(int X, int Y, int Z) override;
  void DrawPolygonAtZ(const TPoint* Points, int HighIndex, int Z) override;
  void DrawPolylineAtZ(const TPoint* Points, int HighIndex, int Z) override;
  void DrawTriangleAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, int Z) override;
  void DrawTriangle3D(const TPoint3D (&P)[3], const TColor (&Colors)[3]) override;
  void OutputText3D(int X, int Y, int Z, const QString& Text) override { OutputRotatedText3D(X, Y, Z, Text, 0); }
  void DrawStoredQuad() override { DrawPolygon(FQuad, 3); }

  int PageWidth() const { return FPageWidth; }
  int PageHeight() const { return FPageHeight; }

  // A polyline with every run of points in one pixel column cut to its first, lowest,
  // highest and last point: it strokes the same pixels (a fast line has many per column).
  static std::vector<TPoint> ThinPolyline(const TPoint* Points, int Count);

 protected:
  // A path through the points, filled (closed ones only) and stroked as brush and pen say.
  virtual void WritePath(const TPoint* Points, int Count, bool Closed) = 0;
  // Gradient bands: a rectangle, or an ellipse, of one colour.
  virtual void FillBand(double Left, double Top, double Right, double Bottom, TColor Color) = 0;
  virtual void FillOval(double Left, double Top, double Right, double Bottom, TColor Color) = 0;
  // The text's size in pixels, and its offsets from the given top point: the width the
  // alignment moves it back and the ascent down to the baseline.
  struct TTextPlace {
    double Size = 0, Width = 0, Ascent = 0;
  };
  TTextPlace PlaceText(const QString& Text, const QFont& Font1000);
  // The shadow pass (when the chart font has one) and the text pass, each at its point.
  void TextPasses(const TPoint& P, const std::function<void(double X, double Y)>& Pass);

  TColor FBackColor = clWhite;
  TCanvasBackMode FBackMode = cbmTransparent;
  int FPageWidth = 0, FPageHeight = 0;
  double FPenX = 0, FPenY = 0;
};

class TPDFCanvas : public TDocumentCanvas {
 public:
  // The document goes to Output, filled from SetupWindow to ShowBuffer.
  explicit TPDFCanvas(QByteArray* Output) : FOutput(Output) {}

  void DrawArc(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override;
  void FillRectangle(const TRect& R) override { WriteRect(R, false); }
  void DrawLineTo(int X, int Y) override;
  void DrawPie(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override;
  void DrawRectangle(int X0, int Y0, int X1, int Y1) override { WriteRect(TRect(X0, Y0, X1, Y1), true); }
  void ClipToRect(const TRect& R) override;
  void RemoveClipping() override;
  TRect SetupWindow(TCanvas* Canvas, TView3DOptions* View3DOptions, TColor BackColor, bool Is3D,
                    const TRect& Bounds) override;
  void ShowBuffer(TCanvas* Destination, TCanvas* Next, const TRect& DestRect) override;
  void DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) override;
  void OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) override;

  const QList<TPDFFontEntry>& Fonts() const { return FFonts; }
  // Whether ShowBuffer deflates the content stream (plain text when not).
  bool Compressed() const { return FCompressed; }
  void SetCompressed(bool Value) { FCompressed = Value; }
  // The page's content operators so far.
  const QByteArray& Content() const { return FContent; }

 protected:
  void WritePath(const TPoint* Points, int Count, bool Closed) override;
  void FillBand(double Left, double Top, double Right, double Bottom, TColor Color) override;
  void FillOval(double Left, double Top, double Right, double Bottom, TColor Color) override;

 private:
  void WriteRect(const TRect& R, bool Outline);
  void EllipsePath(double CX, double CY, double RX, double RY);
  void PenOperators();
  void BrushOperator();
  void FillColor(TColor Color);
  void CloseStroke();
  void Num(double V);
  void Point(double X, double Y);
  void Line(const char* Text);
  void ArcPath(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4, bool Pie);
  void TextPass(double X, double Y, const QByteArray& Codes, int FontIndex, double Size, int Angle,
                int Spacing, double Ascent, double Width);
  int FontIndex();
  QByteArray Encode(const QString& Text, int FontIndex);
  void BeginObject(QByteArray& To);
  void EndObject(QByteArray& Object);
  void WriteFontObjects();

  QByteArray* FOutput;
  QByteArray FContent;
  QList<int> FOffsets;
  QList<TPDFFontEntry> FFonts;
  int FObjectCount = 0;
  bool FClipped = false;
  bool FCompressed = false;
  // An open stroked path that the next segment from its end continues.
  bool FStrokeOpen = false;
  double FStrokeX = 0, FStrokeY = 0;
  // What the graphics state holds, so that repeated settings are written once.
  QByteArray FLastPen, FLastFill;
};

class TPDFExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TPDFExportFormat() = default;

  void DoCopyToClipboard() override;
  QString Description() override;
  QString FileExtension() override { return QStringLiteral("pdf"); }
  QString FileFilter() override;
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override {
    Q_UNUSED(Check)
    return nullptr;
  }
  // The document of the panel at the export size; files deflate their page content, the
  // clipboard's text stays plain.
  QByteArray RenderPDF(bool Compressed = false);
};

// Lends Panel Canvas for one redraw of Width x Height, then gives the panel its own
// canvas back, whatever happens; AutoRepaint is off meanwhile. Shared by the document formats.
void DrawPanelOnCanvas(TCustomJovPanel* Panel, TCanvas3D* Canvas, int Width, int Height);
// The Windows code page byte of a character, or 0 when it has none.
unsigned char WindowsCodeOf(char16_t C);
// Fixed point with Decimals digits, always with a point whatever the user's locale.
void AppendFixed(QByteArray& To, double V, int Decimals);
// Text bytes as a PDF or PostScript string's content: backslash and parentheses escaped,
// bytes outside printable ASCII as octal, so that the document stays plain text.
void AppendEscapedString(QByteArray& To, const QByteArray& Text);
// A colour's red, green and blue in 0..1, two decimals, blank-separated.
QByteArray ColorComponents(TColor C);

void InitializeJovPDFCanvas();
void FinalizeJovPDFCanvas();
