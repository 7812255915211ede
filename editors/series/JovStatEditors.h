// The editors of the statistical series: histogram, error and error bar, high-low,
// box plot and Smith. Each takes its series from its Tag when shown and writes every
// change into it at once.
#pragma once

#include <QPointer>

#include "BoxPlot.h"
#include "ErrorBar.h"
#include "Histogram.h"
#include "JovPenDlg.h"
#include "JovSmith.h"

// Declares five forms, one for each kind of statistical series. The controls are public members,
// while the series being edited sits in a private QPointer, which turns null by itself when the
// series is destroyed, so it has to be tested before use. Each form also carries one bool about
// its showing state: the histogram form starts with FCreating true, the others start with FShowing
// false. Three forms keep further pages next to their own controls, also through QPointer.
class QButtonGroup;
class QGroupBox;

class THistogramSeriesEditor : public TForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE on the constructor lets Qt create the form from its meta object alone, without the
  // class being named at the call.
  Q_INVOKABLE explicit THistogramSeriesEditor(TComponent* AOwner);

  QGroupBox* GroupBox1;
  QCheckBox* CBColorEach;
  TButtonColor* BAreaColor;
  TButtonPen* BAreaLinesPen;
  TButtonPen* BAreaLinePen;
  QPushButton* Button1;
  QLabel* Label1;
  TJovUpDown* UDTransp;
  QLineEdit* Edit1;

  void FormShow(TObject* Sender);

 private:
  QPointer<THistogramSeries> FSeries;
  // Set until the show handler has filled the controls.
  bool FCreating = true;
};

class TErrorSeriesEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TErrorSeriesEditor(TComponent* AOwner);

  QLabel* LBarWidth;
  TJovUpDown* UDBarWidth;
  QLineEdit* SEBarwidth;
  QGroupBox* RGWidthUnit;
  // The group box is what the user sees; the QButtonGroup is no widget and keeps the choice among
  // the buttons and their ids.
  QButtonGroup* RGWidthUnitButtons;
  QGroupBox* RGStyle;
  QButtonGroup* RGStyleButtons;
  QCheckBox* CBColorEach;
  TButtonPen* BPen;

  // Null until the page exists and again after it is destroyed, so callers must test the result.
  TForm* BarEditor() const { return FBar.data(); }
  void FormShow(TObject* Sender);

 private:
  QPointer<TCustomErrorSeries> FSeries;
  QPointer<TForm> FBar;
  bool FShowing = false;
};

class THighLowEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THighLowEditor(TComponent* AOwner);

  QCheckBox* CBColorEach;
  TButtonPen* BLowPen;
  TButtonPen* BHighPen;
  TButtonPen* BPen;
  QPushButton* BBrush;
  QPushButton* BLowBrush;
  TButtonColor* BColor;
  QLabel* Label1;
  TJovUpDown* UDTransp;
  QLineEdit* Edit1;

  void FormShow(TObject* Sender);

 private:
  QPointer<THighLowSeries> FSeries;
  bool FShowing = false;
};

class TBoxSeriesEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBoxSeriesEditor(TComponent* AOwner);

  TButtonPen* BMedian;
  TButtonPen* BWhisker;
  QLabel* LPos;
  QLineEdit* EPos;
  QLabel* LLength;
  QLineEdit* ELength;

  // The pointer pages added to the series page: Box, ExtrOut and MildOut.
  QList<TForm*> PointerEditors() const;
  void FormShow(TObject* Sender);

 private:
  QPointer<TCustomBoxSeries> FSeries;
  // Each entry turns null on its own when its page is destroyed; the list does not get shorter by
  // that.
  QList<QPointer<TForm>> FPointers;
  bool FShowing = false;
};

class TSmithSeriesEdit : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSmithSeriesEdit(TComponent* AOwner);

  QCheckBox* CBC;
  QCheckBox* CBR;
  TButtonPen* BCPen;
  TButtonPen* BRPen;
  TButtonPen* BCircle;
  TButtonPen* BBorder;
  QCheckBox* CBColorEach;
  QPushButton* BCFont;
  QPushButton* BRFont;
  QLabel* LImag;
  QLineEdit* EImag;

  TForm* CircledEditor() const { return FCircled.data(); }
  TForm* PointerEditor() const { return FPointer.data(); }
  void FormShow(TObject* Sender);

 private:
  QPointer<TSmithSeries> FSeries;
  QPointer<TForm> FCircled;
  QPointer<TForm> FPointer;
  bool FShowing = false;
};

void InitializeJovStatEditors();
void FinalizeJovStatEditors();
