// The "Format" pages of the standard series, which the series page embeds by the name
// a series' EditorClassName answers: line, point and other custom series, area, bar with
// its stacking page, circled, pie and fast line. Each edits the series in its Tag and
// writes one property per control; inside a series page some add tabs of their own.
#pragma once

#include <QAbstractButton>
#include <QPointer>

#include "JovPenDlg.h"
#include "Series.h"

class QButtonGroup;
class QGroupBox;

// What each of these pages shares: the series from the Tag, read when the form shows,
// and the flag that keeps the handlers quiet while the controls are filled.
class TSeriesFormatEditor : public TForm {
  Q_OBJECT
 public:
  explicit TSeriesFormatEditor(TComponent* AOwner);
  // The series page the form sits in, or nullptr.
  class TFormJovSeries* SeriesPage() const;
  bool Showing() const { return FShowing; }

 protected:
  // Takes the series from the Tag (nullptr when it is none of T) and fills the controls.
  virtual void FormShow(TObject* Sender) = 0;
  // Each change of the box (or up-down) writes Set of Series while the page shows it.
  template <class S, class Base>
  void BindCheck(QAbstractButton* Box, const QPointer<S>& Series, void (Base::*Set)(bool)) {
    connect(Box, &QAbstractButton::toggled, this, [this, &Series, Set](bool On) {
      if (FShowing && Series) (Series.data()->*Set)(On);
    });
  }
  template <class S, class Base, class T>
  void BindUpDown(QSpinBox* UpDown, const QPointer<S>& Series, void (Base::*Set)(T)) {
    connect(UpDown, &QSpinBox::valueChanged, this, [this, &Series, Set](int V) {
      if (FShowing && Series) (Series.data()->*Set)(T(V));
    });
  }
  bool FShowing = false;
};

class TCustomSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustomSeriesEditor(TComponent* AOwner);

  QCheckBox* CBColorEach;
  TButtonPen* BLineBorder;
  QLabel* LStack;
  TComboFlat* CBStack;
  QCheckBox* CBClickable;
  QCheckBox* CBColorEachLine;
  TButtonColor* BLineColor;
  QGroupBox* GBLineMode;
  QCheckBox* CBStairs;
  QCheckBox* CBInvStairs;
  QCheckBox* CBDark3D;
  QLabel* LHeight;
  TJovUpDown* UDLineHeight;
  TButtonPen* BOutLine;
  QPushButton* BLinePattern;

  TCustomSeries* Series() const { return FSeries.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  TLineSeries* Line() const { return qobject_cast<TLineSeries*>(FSeries.data()); }
  QPointer<TCustomSeries> FSeries;
  QPointer<TForm> FPointerTab;
};

class TAreaSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAreaSeriesEditor(TComponent* AOwner);

  QGroupBox* RGMultiArea;
  QButtonGroup* MultiAreaButtons;
  QCheckBox* CBColorEach;
  QCheckBox* CBStairs;
  QCheckBox* CBInvStairs;
  QCheckBox* CBUseOrigin;
  QLabel* LOrigin;
  TJovUpDown* UDOrigin;
  TButtonPen* BAreaLinesPen;
  TButtonPen* BAreaLinePen;
  QPushButton* BAreaBrush;
  QPushButton* BTopBrush;
  TButtonColor* BAreaColor;

  TAreaSeries* Series() const { return FSeries.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  void EnablingRules();
  QPointer<TAreaSeries> FSeries;
  QPointer<TForm> FPointerTab;
};

class TBarSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarSeriesEditor(TComponent* AOwner);

  QLabel* LStyle;
  TComboFlat* CBBarStyle;
  QLabel* LBarWidth;
  TJovUpDown* UDBarWidth;
  QLabel* LBarOffset;
  TJovUpDown* UDBarOffset;
  QCheckBox* CBColorEach;
  QCheckBox* CBMarksAutoPosition;
  QCheckBox* CBDarkBar;
  QCheckBox* CBBarSideMargins;
  TButtonPen* BBarPen;
  QPushButton* BBarBrush;
  TButtonColor* BBarColor;
  QPushButton* BGradient;
  QLabel* LBevel;
  TJovUpDown* UDBevel;
  QLineEdit* EBevel;

  TCustomBarSeries* Series() const { return FSeries.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  void StyleRules();
  QPointer<TCustomBarSeries> FSeries;
  QPointer<TForm> FStackTab;
};

class TStackBarSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TStackBarSeriesEditor(TComponent* AOwner);

  QCheckBox* CBYOrigin;
  QLineEdit* EYOrigin;
  QGroupBox* RGMultiBar;
  QButtonGroup* MultiBarButtons;
  QLabel* LStackGroup;
  TJovUpDown* UDStackGroup;

  TCustomBarSeries* Series() const { return FSeries.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  void EYOriginDone();
  void StackGroupRule();
  QPointer<TCustomBarSeries> FSeries;
};

class TCircledSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCircledSeriesEditor(TComponent* AOwner);

  QCheckBox* CBCircled;
  QCheckBox* CB3D;
  QLabel* LRotation;
  TJovUpDown* UDRotation;
  QGroupBox* GBRadius;
  QLabel* LXRadius;
  TJovUpDown* UDXRadius;
  QCheckBox* CBAutoXR;
  QLabel* LYRadius;
  TJovUpDown* UDYRadius;
  QCheckBox* CBAutoYR;
  TButtonColor* BCircleColor;
  QCheckBox* CBTransparent;
  QPushButton* BCircleGradient;

  TCircledSeries* Series() const { return FSeries.data(); }
  // Hides the back colour, transparency and gradient controls (the pie's own tab has them
  // nowhere else to go; the pie hides them on its "Circled" tab).
  void HideBackControls();

 protected:
  void FormShow(TObject* Sender) override;

 private:
  void TransparentRule();
  void RadiusChange(bool Horizontal, int Value);
  QPointer<TCircledSeries> FSeries;
};

class TPieSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieSeriesEditor(TComponent* AOwner);

  QLabel* LExplode;
  TJovUpDown* UDExplodeBiggest;
  QCheckBox* CBDark3D;
  QCheckBox* CBPatterns;
  QGroupBox* GBOther;
  QLabel* LOtherStyle;
  TComboFlat* CBOther;
  QLabel* LOtherValue;
  QLineEdit* EOtherValue;
  QLabel* LOtherLabel;
  QLineEdit* EOtherLabel;
  QPushButton* BOtherLegend;
  QLabel* LAngleSize;
  TJovUpDown* UDAngleSize;
  QCheckBox* CBAutoMarkPosition;
  TButtonPen* BPiePen;
  QCheckBox* CBDarkPen;
  QPushButton* BShadow;

  TPieSeries* Series() const { return FSeries.data(); }
  TCircledSeriesEditor* CircledEditor() const;

 protected:
  void FormShow(TObject* Sender) override;

 private:
  void OtherRule();
  void EOtherValueDone();
  QPointer<TPieSeries> FSeries;
  QPointer<TForm> FCircledTab;
};

// The pen dialog on the series' line pen, with the settings of the line under it.
class TFastLineSeriesEditor : public TPenDialog {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFastLineSeriesEditor(TComponent* AOwner);

  QCheckBox* CBDrawAll;
  QGroupBox* GBLineMode;
  QCheckBox* CBStairs;
  QCheckBox* CBInvStairs;
  QCheckBox* CBIgnoreNulls;

  TFastLineSeries* Series() const { return FSeries.data(); }

 private:
  void ShowSeries();
  QPointer<TFastLineSeries> FSeries;
  bool FFilling = false;
};

// Refuses Text that is no real number with the system's message; else stores it in Value.
bool ParseRealOrRefuse(const QString& Text, double& Value);

void InitializeJovStdSeriesEdit();
void FinalizeJovStdSeriesEdit();
