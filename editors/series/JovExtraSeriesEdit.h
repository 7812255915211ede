// The format pages of the donut, image bar, bar join, line point, pyramid and funnel
// series. The donut and image bar pages bring the pie and bar pages along as tabs of
// the series page; the bar join and line point pages extend the bar and pointer pages.
#pragma once

#include "JovEdiPoin.h"
#include "JovStdSeriesEdit.h"

class TDonutSeries;
class TImageBarSeries;
class TBarJoinSeries;
class TMyPointSeries;
class TPyramidSeries;
class TFunnelSeries;

class TDonutSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDonutSeriesEditor(TComponent* AOwner);
  QLabel* LHole;
  TJovUpDown* UDHole;
  TPieSeriesEditor* PieEditor() const { return qobject_cast<TPieSeriesEditor*>(FPieTab.data()); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  QPointer<TDonutSeries> FSeries;
  QPointer<TForm> FPieTab;
};

class TImageBarSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TImageBarSeriesEditor(TComponent* AOwner);
  QGroupBox* GBImage;
  QLabel* Image1;
  QPushButton* BBrowse;
  QCheckBox* CBTiled;
  TBarSeriesEditor* BarEditor() const { return qobject_cast<TBarSeriesEditor*>(FBarTab.data()); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  void ShowPicture();
  QPointer<TImageBarSeries> FSeries;
  QPointer<TForm> FBarTab;
};

class TBarJoinEditor : public TBarSeriesEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarJoinEditor(TComponent* AOwner);
  TButtonPen* BJoinPen;

 protected:
  void FormShow(TObject* Sender) override;
};

class TLinePointEditor : public TSeriesPointerEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLinePointEditor(TComponent* AOwner);
  TButtonPen* BLinesPen;
};

class TPyramidSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPyramidSeriesEditor(TComponent* AOwner);
  TButtonPen* BPen;
  QLabel* LSize;
  TJovUpDown* UDSize;
  QCheckBox* CBColorEach;
  TButtonColor* BColor;
  QPushButton* BBrush;

 protected:
  void FormShow(TObject* Sender) override;

 private:
  QPointer<TPyramidSeries> FSeries;
};

class TFunnelSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFunnelSeriesEditor(TComponent* AOwner);
  TButtonPen* BLinesPen;
  TButtonPen* BPen;
  QPushButton* BBrush;
  TButtonColor* BAboveColor;
  TButtonColor* BWithinColor;
  TButtonColor* BBelowColor;
  QLabel* LDifLimit;
  TJovUpDown* UDDifLimit;

 protected:
  void FormShow(TObject* Sender) override;

 private:
  QPointer<TFunnelSeries> FSeries;
};

void InitializeJovExtraSeriesEdit();
void FinalizeJovExtraSeriesEdit();
