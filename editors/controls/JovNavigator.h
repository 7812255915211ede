// The navigator: a row of flat buttons (First, Prior, Next, Last, Insert, Delete, Edit,
// Post, Cancel) sized evenly, with the keyboard and auto-repeat of a held button; and
// the chart grid's navigator, which moves through the grid's rows and edits them.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "JovChartGrid.h"

class TCustomJovNavigator;

enum TJovNavigateBtn : int { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel };

class TJovNavButton : public QToolButton {
  Q_OBJECT
 public:
  TJovNavButton(TCustomJovNavigator* Navigator, int Index);
  int Index() const { return FIndex; }
  // The repeat timer, created on the first press.
  QTimer* RepeatTimer() const { return FTimer; }

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  void TimerExpired();
  TCustomJovNavigator* FNavigator;
  int FIndex;
  QTimer* FTimer = nullptr;
};

class TCustomJovNavigator : public QWidget, public IJovEventListener {
  Q_OBJECT
 public:
  explicit TCustomJovNavigator(QWidget* Parent = nullptr);
  ~TCustomJovNavigator() override;

  static constexpr int MinButtonWidth = 20, MinButtonHeight = 18;
  TJovNavButton* Buttons[9] = {};
  int CurrentButtonWidth() const { return FButtonWidth; }
  int FocusIndex() const { return FFocusIndex; }
  // Entry i, when not empty, replaces the hint of button i.
  QStringList Hints() const { return FHints; }
  void SetHints(const QStringList& Value);
  // An aligned navigator fills its width; otherwise it is cut to whole buttons.
  bool Aligned = false;

  TCustomJovPanel* Panel() const { return FPanel.data(); }
  void SetPanel(TCustomJovPanel* Value);

  std::function<void(TObject* Sender, int Index)> OnButtonClicked;

  virtual void DoPanelEvent(TJovEvent* Event) { Q_UNUSED(Event) }
  virtual void EnableButtons() {}
  virtual int PageCount() { return 1; }
  // Prints what the navigator pages through; nothing here.
  virtual void PrintPages() {}
  virtual void BtnClick(int Index);
  void ProcessEvent(TJovEvent* Event) override { DoPanelEvent(Event); }
  // Places the visible buttons side by side over the width.
  void LayoutButtons();
  void ButtonPressed(int Index);

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  bool event(QEvent* Event) override;

 private:
  void ApplyHints();
  QStringList FHints;
  int FButtonWidth = MinButtonWidth;
  int FFocusIndex = 0;
  QPointer<TCustomJovPanel> FPanel;
};

class TChartGridNavigator : public TCustomJovNavigator {
  Q_OBJECT
 public:
  explicit TChartGridNavigator(QWidget* Parent = nullptr);
  ~TChartGridNavigator() override;
  TChartGrid* Grid() const { return FGrid.data(); }
  void SetGrid(TChartGrid* Value);
  void EnableButtons() override;
  void BtnClick(int Index) override;

 private:
  QPointer<TChartGrid> FGrid;
};
