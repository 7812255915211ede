// The editor of the OpenGL component: every setting applied at once while the chart
// repaints, as a dialog (ShowOpenGLEditor) or as the "OpenGL" tab the chart editor gets
// for a chart that has a component linked.
#pragma once

#include "JovPenDlg.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabBar;
class TChartEditForm;
class TGLLightSource;
class TJovOpenGL;

class TFormJovGLEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovGLEditor(TComponent* AOwner);

  QCheckBox* CBActive;
  // Why the component could not be switched on; hidden while it could.
  QLabel* LInactive;
  QGroupBox* GroupBox1;
  QLabel* Label1;
  QSlider* TBAmbient;
  QCheckBox* CBShade;
  QCheckBox* CBOutlines;
  QLabel* Label8;
  TJovUpDown* UDDepth;
  QLineEdit* Edit1;
  QLabel* Label3;
  TComboFlat* CBStyle;
  QLabel* Label2;
  QSlider* TBShine;
  QTabBar* TabControl1;
  QCheckBox* CheckBox4;
  TButtonColor* BLightColor;
  QLabel* Label7;
  QSlider* TrackBar5;
  QLabel* Label4;
  QSlider* TBX;
  QLabel* Label5;
  QSlider* TBY;
  QLabel* Label6;
  QSlider* TBZ;
  QPushButton* BOK;
  QPushButton* BCancel;

  TJovOpenGL* OpenGL() const;
  TGLLightSource* SelectedLight() const;
  void ShowLight();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CBActiveClick();
  void CBShadeClick();
  void CBOutlinesClick();
  void Edit1Change();
  void TBShineChange();
  void TBAmbientChange();
  void CBStyleChange();
  void TabControl1Change();
  void CheckBox4Click();
  void TrackBar5Change();
  void TBXChange();
  void TBYChange();
  void TBZChange();
  void BCancelClick();

  bool Loading() const { return FLoading; }

 private:
  void ShowInactiveReason();

  QPointer<TJovOpenGL> FOpenGL;
  bool FLoading = true;
  // What FormShow found, for Cancel.
  struct {
    bool ShadeQuality = true, FontOutlines = false, Active = false;
    int DrawStyle = 0, TextExtrusion = 0, AmbientLight = 8;
    double Shininess = 0.5;
  } FOld;
  // The light shown last, as it was shown.
  struct {
    bool Visible = false;
    TColor Color = clGray;
    double X = 0, Y = 0, Z = 0;
  } FOldLight;
};

// The editor as a dialog; True when closed with OK.
bool ShowOpenGLEditor(TComponent* Owner, TJovOpenGL* OpenGL);
// The chart editor's show hook: an "OpenGL" tab last, for a chart with a component.
void AddOpenGLEditorTab(TChartEditForm* EditorForm);

void InitializeJovGLEditor();
void FinalizeJovGLEditor();
