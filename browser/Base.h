// The base form of the example pages: the explanation memo at the top, a splitter
// that resizes it, the strip for the page's own controls and the chart below.
#pragma once

#include "Chart.h"
#include "Forms.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QPlainTextEdit;
class QSplitter;
class QVBoxLayout;

// What the page bases share. The form's splitter with the explanation memo (of the given
// colour) above and, below it, the control strip; the base adds its chart to Lower.
struct TPageFrame {
  QSplitter* Splitter;
  QPlainTextEdit* Memo;
  QFrame* Strip;
  QVBoxLayout* Lower;
};
TPageFrame BuildPageFrame(TForm* Form, TColor MemoColor);
// Gives the memo its first height once the chart is in place.
void FinishPageFrame(TForm* Form, const TPageFrame& Frame);
// The lines are the pieces of paragraphs that the memo wraps at its own width: a line
// break is kept only where a paragraph starts (after an empty line, or at "Example:").
QString JoinExplanation(const QStringList& Lines);
// Controls placed on a strip from left to right, named as the page's components.
void AddToStrip(QFrame* Strip, QWidget* Control);
QCheckBox* AddStripCheckBox(QFrame* Strip, const QString& Name, const QString& Caption, bool Checked);
QLabel* AddStripLabel(QFrame* Strip, const QString& Name, const QString& Caption, QWidget* Buddy);
QPushButton* AddStripButton(QFrame* Strip, const QString& Name, const QString& Caption);
QComboBox* AddStripComboBox(QFrame* Strip, const QString& Name, const QStringList& Items);

class TBaseForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBaseForm(TComponent* AOwner);

  // The explanation: read only, light yellow, scrolls vertically.
  QPlainTextEdit* Memo1;
  // The memo above it, the control strip and the chart below it.
  QSplitter* BaseSplitter1;
  // The page's controls go here, from left to right.
  QFrame* Panel1;
  TChart* Chart1;

  // The lines of the explanation.
  void SetExplanation(const QStringList& Lines);
  // Places a control on Panel1, right of those placed before.
  void AddControl(QWidget* Control);
  // Opens the chart editor on Chart1.
  void Memo1DblClick();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // Controls for Panel1, named as the page's components.
  QCheckBox* AddCheckBox(const QString& Name, const QString& Caption, bool Checked = false);
  QLabel* AddLabel(const QString& Name, const QString& Caption, QWidget* Buddy = nullptr);
  QPushButton* AddButton(const QString& Name, const QString& Caption);
  QComboBox* AddComboBox(const QString& Name, const QStringList& Items);
  // A series owned by the page and shown on Chart1.
  template <class T>
  T* AddSeries(const QString& Name, TColor Color = clDefault) {
    T* Series = new T(Self());
    Series->SetName(Name);
    Series->SetParentChart(Chart1);
    if (Color != clDefault) Series->SetSeriesColor(Color);
    return Series;
  }
};
