// The axis page of the chart editor: the chart's axes (the five standard ones and the
// custom axes, which it adds and removes) at the left, and tabs editing the selected
// axis' scales, title, labels, ticks, minor ticks and position. Each change is written
// to the axis at once.
#pragma once

#include "JovPenDlg.h"

class QButtonGroup;
class QGroupBox;
class QListWidget;
class QSplitter;
class QTabWidget;
class QToolButton;
class TChartAxis;
class TCustomAxisPanel;
class TJovFontEditor;

class TFormJovAxis : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovAxis(TComponent* AOwner);
  // The page for the axis (the axis may be nil and set later).
  static TFormJovAxis* CreateForAxis(TComponent* AOwner, TChartAxis* Axis);

  // Left panel
  QWidget* PanelLeft;
  QCheckBox* CBShow;
  QCheckBox* CBAxisBeh;
  QLabel* LAxes;
  QListWidget* LBAxes;
  QToolButton* BAdd;
  QToolButton* BDelete;
  QSplitter* Splitter1;
  QTabWidget* PageAxis;
  QWidget* TabScales;
  QWidget* TabTitle;
  QWidget* TabLabels;
  QWidget* TabTicks;
  QWidget* TabMinorTicks;
  QWidget* TabPositions;
  // Scales
  QCheckBox* CBAutomatic;
  QCheckBox* CBVisible;
  QCheckBox* CBInverted;
  QLabel* LDesiredIncre;
  QLabel* LAxisIncre;
  QPushButton* BIncre;
  QCheckBox* CBLogarithmic;
  QLabel* LLogBase;
  QLineEdit* ELogBase;
  QCheckBox* LogE;
  QTabWidget* PageScales;
  QWidget* TabMinimum;
  QWidget* TabMaximum;
  QCheckBox* CBAutoMin;
  QPushButton* BAxisMin;
  QLabel* LAxisMin;
  QLabel* LMinOff;
  TJovUpDown* UDMinOff;
  QLineEdit* EMinOff;
  QCheckBox* CBAutoMax;
  QPushButton* BAxisMax;
  QLabel* LAxisMax;
  QLabel* LMaxOff;
  TJovUpDown* UDMaxOff;
  QLineEdit* EMaxOff;
  // Title
  QTabWidget* PageTitle;
  QWidget* TabTitleStyle;
  QWidget* TabTitleText;
  QLabel* LTitle;
  QLineEdit* ETitle;
  QLabel* LTitleAngle;
  TJovUpDown* UDTitleAngle;
  QLineEdit* SETitleAngle;
  QLabel* LTitleSize;
  TJovUpDown* UDTitleSize;
  QLineEdit* SETitleSize;
  QCheckBox* CBTitleVisible;
  // Labels
  QTabWidget* PageLabels;
  QWidget* TabLabelsStyle;
  QWidget* TabLabelsFormat;
  QWidget* TabLabelsText;
  QCheckBox* CBLabels;
  QCheckBox* CBMultiline;
  QCheckBox* CBRoundFirst;
  QCheckBox* CBOnAxis;
  QLabel* LLabelsSize;
  TJovUpDown* UDLabelsSize;
  QLineEdit* SELabelsSize;
  QLabel* LLabelsAngle;
  TJovUpDown* UDLabelsAngle;
  QLineEdit* SELabelsAngle;
  QLabel* LSepar;
  TJovUpDown* UDSepar;
  QLineEdit* SESepar;
  QGroupBox* RGLabelStyle;
  QButtonGroup* RGLabelStyleItems;
  QCheckBox* CBExpo;
  QLabel* LabelAxisFormat;
  QComboBox* CBFormat;
  QCheckBox* CBLabelAlign;
  // Ticks
  TButtonPen* BAxisPen;
  TButtonPen* BAxisGrid;
  TButtonPen* BTickPen;
  TButtonPen* BTickInner;
  QCheckBox* CBGridCentered;
  QLabel* LGridZ;
  TJovUpDown* UDGridZ;
  QLineEdit* Edit2;
  QLabel* LAxisTickLength;
  TJovUpDown* UDAxisTickLength;
  QLineEdit* SEAxisTickLength;
  QLabel* LInnerTicksLength;
  TJovUpDown* UDInnerTicksLength;
  QLineEdit* SEInnerTicksLength;
  QCheckBox* CBTickOnLabels;
  // Minor
  TButtonPen* BTickMinor;
  TButtonPen* BMinorGrid;
  QLabel* LAxisMinorTickLen;
  TJovUpDown* UDAxisMinorTickLen;
  QLineEdit* SEAxisMinorTickLen;
  QLabel* LMinorCount;
  TJovUpDown* UDMinorCount;
  QLineEdit* SEMinorCount;
  // Position
  QLabel* LPos;
  TJovUpDown* UDPos;
  QLineEdit* EPos;
  QLabel* LPosUnits;
  TComboFlat* CBPosUnits;
  QLabel* LStart;
  TJovUpDown* UDStart;
  QLineEdit* EStart;
  QLabel* LEnd;
  TJovUpDown* UDEnd;
  QLineEdit* EEnd;
  QLabel* LZ;
  TJovUpDown* UDZ;
  QLineEdit* Edit1;
  QCheckBox* CBOtherSide;
  QCheckBox* CBHorizAxis;

  // The edited axis; setting it also sets the Tag. Hosts that switch the axis set it
  // and call FormShow again.
  TChartAxis* Axis() const { return FAxis.data(); }
  void SetAxis(TChartAxis* Value);
  TJovFontEditor* LabelsFontEditor() const { return FLabelsFont; }
  TJovFontEditor* TitleFontEditor() const { return FTitleFont; }

  void FormShow(TObject* Sender);
  void PageAxisChanging();
  void PageAxisChange();
  void LBAxesClick();
  void BAddClick();
  void BDeleteClick();
  void CBAutomaticClick();
  void BAxisMaxClick();
  void BAxisMinClick();
  void BIncreClick();
  void CBLogarithmicClick();
  void ELogBaseChange();
  void LogEClick();

 private:
  TCustomAxisPanel* Chart() const;
  void SelectAxisInList();
  // Runs the range dialog on the maximum or the minimum.
  void EditLimit(bool Maximum);
  void RefreshScales();
  void RefreshLabels();
  void RefreshTitle();
  void RefreshTicks();
  void RefreshMinor();
  void RefreshPosition();
  void FillFormats();
  void LogBaseRule();
  // Runs Edit on the axis unless the page is loading.
  void Apply(const std::function<void(TChartAxis*)>& Edit);
  QPointer<TChartAxis> FAxis;
  TJovFontEditor* FLabelsFont = nullptr;
  TJovFontEditor* FTitleFont = nullptr;
  // Up-down edits do nothing while it is on: from creation, while tabs change and
  // while the axis list is clicked, until the end of each tab refresh. Check boxes,
  // combos and edits answer the user's clicks and typing only, so filling them writes
  // nothing either.
  bool FLoading = true;
};

// The axis names of the chart: left, right, top, bottom, with WithDepth the depth axis,
// then "Custom 0", "Custom 1", ... for its custom axes.
void FillAxisList(TCustomAxisPanel* Chart, QStringList& Items, bool WithDepth);
void FillAxisList(TCustomAxisPanel* Chart, TStrings* Items, bool WithDepth);
// The axis of an item of that list (nil when none) and the item of an axis (-1).
TChartAxis* AxisOfListItem(TCustomAxisPanel* Chart, int Item);
int ListItemOfAxis(TCustomAxisPanel* Chart, TChartAxis* Axis);

void InitializeJovEdiAxis();
void FinalizeJovEdiAxis();
