// The commander: a tool bar bound to a chart panel whose mode buttons turn mouse drags on
// the chart into rotation, offsets, zoom and 3D depth of the view (or the explosion of a
// pie slice), and whose action buttons toggle 3D, open the chart editor and the print
// preview, copy the chart to the clipboard and save it. A status label says what a drag
// does.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QToolButton>
#include <functional>

#include "JovEdit.h"

class QLabel;

class TPieSeries;

// A flat speed button: a group index (0: a push button; others: buttons of one group, of
// which one is down) and a glyph that may hold two images side by side (up, disabled).
class TJovSpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TJovSpeedButton(QWidget* Parent = nullptr);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int Value) { FGroupIndex = Value; }
  // Whether a button of a group may go up with none of its group down.
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
  // Down state of a group button (no click is run).
  bool Down() const { return isChecked(); }
  void SetDown(bool Value);
  const QImage& Glyph() const { return FGlyph; }
  int NumGlyphs() const { return FNumGlyphs; }
  void SetGlyph(const QImage& Glyph, int NumGlyphs = 1);
  // The up image of the glyph (its left half when it holds two).
  QImage GlyphImage() const;
  QString Hint() const { return toolTip(); }
  void SetHint(const QString& Value) { setToolTip(Value); }

 protected:
  // A group's down button stays down when clicked again, unless AllowAllUp.
  void nextCheckState() override;

 private:
  // The other buttons of the group go up.
  void ReleaseGroup();
  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  QImage FGlyph;
  int FNumGlyphs = 1;
};

// The base: a panel that joins a chart panel's listeners, lays its controls out in a row
// or a column and hands the chart's mouse events to the drag operations.
class TCustomJovCommander : public QFrame, public IJovEventListener {
  Q_OBJECT
  Q_PROPERTY(bool Vertical READ Vertical WRITE SetVertical)
 public:
  explicit TCustomJovCommander(QWidget* Parent = nullptr);
  ~TCustomJovCommander() override;

  TCustomJovPanel* Panel() const { return FPanel.data(); }
  bool Vertical() const { return FVertical; }
  // An aligned commander turns to alLeft (vertical) or alTop; then the controls move.
  void SetVertical(bool Value);
  // alTop and alBottom fix the height to the bar's thickness, alLeft and alRight the width.
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  // While False the buttons show no hints.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value) { FShowHint = Value; }

  // A flat 25 x 25 button at (Pos, 4), or (4, Pos) when vertical, with the glyph of the
  // bitmap resource ResourceName when given.
  TJovSpeedButton* CreateButton(int Pos, const QString& Hint, int GroupIndex, const QString& ResourceName,
                                std::function<void()> OnClick);
  // A bevel line 2 pixels wide at left Pos.
  QFrame* CreateSeparator(int Pos);
  // An empty label at (Pos, 12) in the library's default font.
  QLabel* CreateLabel(int Pos, TColor Color);
  // The owned controls in creation order (buttons, separators, labels).
  const QList<QWidget*>& Controls() const { return FControls; }
  // Puts the controls in this order (all of them, each once), as if created so.
  void SetControlsOrder(const QList<QWidget*>& Order);
  // The visible controls side by side from 0, hidden ones keep their places.
  void Repack();
  // Each label as wide as its text but ending inside the bar; what does not fit is
  // drawn shortened.
  void FitLabels();

  // ---- Virtual operations, in slot order ----
  virtual void StartModeDrag(int X, int Y) { Q_UNUSED(X) Q_UNUSED(Y) }
  virtual void DoMouseMove(int X, int Y) { Q_UNUSED(X) Q_UNUSED(Y) }
  virtual void EndModeDrag() {}
  virtual bool ChartHandlesMouse() { return true; }
  // Leaves the old panel's listeners, joins the new one's, then EnableButtons.
  virtual void SetPanel(TCustomJovPanel* Value);
  // Every owned control takes Enable.
  virtual void EnableButtons(bool Enable);
  // Before an owned control is freed.
  virtual void ControlRemoving(QWidget* Control) { Q_UNUSED(Control) }

  void ProcessEvent(TJovEvent* Event) override;

 protected:
  // Frees the owned controls, the last one first, each announced to ControlRemoving.
  void FreeControls();
  // Each owned control at its place for the orientation.
  void Relayout();
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  bool Destroying() const { return FDestroying; }
  // The button of the last press on the chart.
  TMouseButton FButton = mbLeft;
  bool FDestroying = false;

 private:
  void PanelDestroyed();
  void FitAlign();
  QPointer<TCustomJovPanel> FPanel;
  QMetaObject::Connection FPanelWatch;
  QList<QWidget*> FControls;
  bool FVertical = false;
  bool FShowHint = true;
  TAlign FAlign = alNone;
};

class TJovCommander : public TCustomJovCommander {
  Q_OBJECT
  Q_PROPERTY(bool EnablePieExploding READ EnablePieExploding WRITE SetEnablePieExploding)
  Q_PROPERTY(bool LabelValues READ LabelValues WRITE SetLabelValues)
 public:
  explicit TJovCommander(QWidget* Parent = nullptr);
  ~TJovCommander() override;

  // The kinds of the layout list of CreateControls.
  enum TCommanderKind : int {
    ckNormal = 0,
    ckSeparator = 1,
    ckRotate = 2,
    ckMove = 3,
    ckZoom = 4,
    ckDepth = 5,
    ckEdit = 6,
    ckPrint = 7,
    ckCopy = 8,
    ckSave = 9,
    ckLabel = 10,
    ck3D = 11
  };
  // Frees the owned controls and creates one per kind in order from position 4.
  void CreateControls(const QList<int>& Kinds);

  bool EnablePieExploding() const { return FEnablePieExploding; }
  void SetEnablePieExploding(bool Value) { FEnablePieExploding = Value; }
  bool LabelValues() const { return FLabelValues; }
  // Shows or hides the status label.
  void SetLabelValues(bool Value);

  // The controls of each kind; nullptr while a kind is absent.
  TJovSpeedButton* ButtonNormal() const { return FButtonNormal; }
  TJovSpeedButton* ButtonRotate() const { return FButtonRotate; }
  TJovSpeedButton* ButtonMove() const { return FButtonMove; }
  TJovSpeedButton* ButtonZoom() const { return FButtonZoom; }
  TJovSpeedButton* ButtonDepth() const { return FButtonDepth; }
  TJovSpeedButton* Button3D() const { return FButton3D; }
  TJovSpeedButton* ButtonEdit() const { return FButtonEdit; }
  TJovSpeedButton* ButtonPrint() const { return FButtonPrint; }
  TJovSpeedButton* ButtonCopy() const { return FButtonCopy; }
  TJovSpeedButton* ButtonSave() const { return FButtonSave; }
  QLabel* Label() const { return FLabel; }

  // Used by Edit and Print in place of the standard dialogs when set.
  TCustomChartEditor* ChartEditor() const { return FChartEditor.data(); }
  void SetChartEditor(TCustomChartEditor* Value) { FChartEditor = Value; }
  TCustomChartEditor* Previewer() const { return FPreviewer.data(); }
  void SetPreviewer(TCustomChartEditor* Value) { FPreviewer = Value; }

  // The first active pie of the chart when pie exploding is on; else nullptr.
  TPieSeries* ExplodingPie() const;
  bool Dragging() const { return FDragging; }
  int SliceIndex() const { return FSliceIndex; }

  // The label step: OnSetLabel may change Text; shown unless LabelValues is off or the bar
  // is vertical.
  void ShowLabel(QString Text);

  // After the Edit button's editor closed.
  std::function<void(TObject* Sender, TCustomChart* Chart)> OnEditedChart;
  // May change each status text before it is shown.
  std::function<void(TObject* Sender, QString& Text)> OnSetLabel;

  // Button clicks.
  void ButtonNormalClick();
  void ButtonRotateClick();
  void ButtonMoveClick();
  void ButtonZoomClick();
  void ButtonDepthClick();
  void ButtonEditClick();
  void ButtonPrintClick();
  void ButtonCopyClick();
  void ButtonSaveClick();
  void Button3DClick();

  void StartModeDrag(int X, int Y) override;
  void DoMouseMove(int X, int Y) override;
  void EndModeDrag() override;
  bool ChartHandlesMouse() override;
  void EnableButtons(bool Enable) override;
  void ControlRemoving(QWidget* Control) override;

 private:
  static bool IsDown(const TJovSpeedButton* Button) { return Button && Button->Down(); }
  // "Chart" for an axis panel, "Panel" otherwise.
  QString PanelText() const;
  // Switches the panel to 3D before a mode step.
  void Force3D();
  void RotateStep(int X, int Y);
  void MoveStep(int X, int Y);
  void ZoomStep(int Y);
  void DepthStep(int X, int Y);
  void ExplodeStep(int X, int Y);
  QString StatusText() const;

  TJovSpeedButton* FButtonNormal = nullptr;
  TJovSpeedButton* FButtonRotate = nullptr;
  TJovSpeedButton* FButtonMove = nullptr;
  TJovSpeedButton* FButtonZoom = nullptr;
  TJovSpeedButton* FButtonDepth = nullptr;
  TJovSpeedButton* FButton3D = nullptr;
  TJovSpeedButton* FButtonEdit = nullptr;
  TJovSpeedButton* FButtonPrint = nullptr;
  TJovSpeedButton* FButtonCopy = nullptr;
  TJovSpeedButton* FButtonSave = nullptr;
  QLabel* FLabel = nullptr;
  QPointer<TCustomChartEditor> FChartEditor;
  QPointer<TCustomChartEditor> FPreviewer;
  bool FEnablePieExploding = true;
  bool FLabelValues = true;
  bool FDragging = false;
  int FX0 = 0;
  int FY0 = 0;
  int FSliceIndex = -1;
};
