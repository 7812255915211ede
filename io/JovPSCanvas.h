// The PostScript canvas and EPS export format: the chart as Encapsulated PostScript text
// lines, one panel pixel per PostScript unit.
#pragma once

#include <QStringList>

#include "JovPDFCanvas.h"

class TEPSCanvas : public TDocumentCanvas {
 public:
  // The lines are appended to Lines, which the caller owns.
  explicit TEPSCanvas(QStringList* Lines) : FLines(Lines) {}

  int GetTextAlignment() override { return FTextAlignment; }
  void SetTextAlignment(int Align) override { FTextAlignment = Align; }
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

  // The PostScript name of the canvas font: blanks and delimiters left out, the style
  // as a suffix (Times New Roman in bold is TimesNewRoman-Bold).
  QString FontName() const;

 protected:
  void WritePath(const TPoint* Points, int Count, bool Closed) override;
  void FillBand(double Left, double Top, double Right, double Bottom, TColor Color) override;
  void FillOval(double Left, double Top, double Right, double Bottom, TColor Color) override;

 private:
  QByteArray Pt(double X, double Y) const;
  QByteArray PenOperators() const;
  void Add(const QByteArray& Line) { FLines->append(QString::fromLatin1(Line)); }
  void WriteRect(const TRect& R, bool Outline);
  void Shape(const QByteArray& Line, bool Fill, bool Stroke);
  void ArcOrPie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4, bool Pie);
  void TextOutlines(double X, double Y, const QString& Text, int Angle, const TTextPlace& T);

  QStringList* FLines;
  int FTextAlignment = 0;
  bool FClipped = false;
  QStringList FFonts;  // the faces re-encoded so far
};

class TEPSExportFormat : public TJovExportFormat {
  Q_OBJECT
 public:
  Q_INVOKABLE TEPSExportFormat() = default;

  void DoCopyToClipboard() override;
  QString Description() override;
  QString FileExtension() override { return QStringLiteral("eps"); }
  QString FileFilter() override;
  void SaveToStream(TStream* Stream) override;
  TForm* Options(bool Check = true) override {
    Q_UNUSED(Check)
    return nullptr;
  }
  // The document's lines for the panel at the export size.
  QStringList RenderEPS();
  // The lines as one text, each followed by CR LF.
  static QByteArray JoinLines(const QStringList& Lines);
};

void InitializeJovPSCanvas();
void FinalizeJovPSCanvas();
