// The pointer editor: visibility, style, size, 3D, margins, fill, border and gradient
// of a series' point marker (or of any pointer: callouts, gauge hands). It is the
// "Pointer" tab series editors add to the series page, a dialog, and the base of the
// editors of series whose settings include a pointer.
#pragma once

#include <QPointer>

#include "JoEngine.h"
#include "JovPenDlg.h"

class QGroupBox;

class TSeriesPointerEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesPointerEditor(TComponent* AOwner);

  QGroupBox* GPPoint;
  QCheckBox* CBDrawPoint;
  QCheckBox* CB3dPoint;
  QCheckBox* CBPoDark;
  QCheckBox* CBInflate;
  QLabel* Label1;
  TJovUpDown* UDPointHorizSize;
  QLineEdit* SEPointHorizSize;
  QLabel* Label2;
  TJovUpDown* UDPointVertSize;
  QLineEdit* SEPointVertSize;
  QLabel* Label3;
  TComboFlat* CBStyle;
  QGroupBox* GroupBox1;
  QPushButton* BPointFillColor;
  QCheckBox* CBDefBrushColor;
  TButtonPen* BPoinPenCol;
  QCheckBox* CBColorEach;
  QPushButton* BGradient;
  // Shown when the editor runs as a dialog.
  QPushButton* BOk;

  TSeriesPointer* EditedPointer() const { return FPointer.data(); }
  // Hides the width and height controls.
  void HideSizeControls();
  // Draws the marker of a style item into the canvas, as the style list shows it.
  void DrawStyleItem(TCanvas* Canvas, const TRect& Rect, int Style, TColor Background, TColor TextColor);

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  // The closed list shows the chosen style's marker too: each item's icon is it.
  void UpdateStyleIcons();
  void ThreeDRule();
  void VisibilityRule(bool Visible);
  void DefaultColorRule();
  void Apply(const std::function<void(TSeriesPointer*)>& Edit);
  QPointer<TSeriesPointer> FPointer;
  QPointer<TChartSeries> FSeries;
  bool FShowing = false;
};

// Runs the pointer editor as a dialog on Pointer.
void ShowPointerEditor(TComponent* Owner, TSeriesPointer* Pointer);
// When Editor is embedded in a series page, adds a pointer editor for Item (a series, whose
// Pointer it edits, or a pointer) as a tab at index 1 of the page, and answers it;
// nullptr otherwise.
TForm* AddPointerEditorTab(TForm* Editor, QObject* Item, const QString& Caption);

void InitializeJovEdiPoin();
void FinalizeJovEdiPoin();
