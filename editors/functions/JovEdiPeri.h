// The base of the function editors and the period page, the editor of every function
// that names no other. The function page embeds them on its Options tab with the
// function in their Tag and has them write their settings when the user applies.
#pragma once

#include <QPointer>

#include "JovFuncEdit.h"

class QGridLayout;
class TJovUpDown;

class TBaseFunctionEditor : public TForm, public IFunctionOptionsForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBaseFunctionEditor(TComponent* AOwner);

  TJovFunction* IFunction() const { return FFunction.data(); }
  // True while FormShow fills the controls: the change handlers stay quiet.
  bool Creating() const { return FCreating; }
  // The function page that hosts the form; nullptr when it stands alone.
  TJovFuncEditor* FunctionPage() const;

  // Write the controls into the function; fill them from it. A refused value raises
  // before anything is written.
  virtual void ApplyToFunction() {}
  virtual void LoadFromFunction() {}

  void FormShow(TObject* Sender);
  // Attaches a function of the page's chosen class when the form has none, then writes
  // the controls with one recalculation; a refused value shows the system's message.
  bool FormCloseQuery() override;
  // Enables the page's Apply button (not while the controls are filled).
  void EnableApply();

 protected:
  // A row of the form's grid: the caption's label (buddy of Control) and the control,
  // with Extra beside it; no label for an empty caption.
  QLabel* AddRow(const QString& LabelName, const QString& Caption, QWidget* Control, QWidget* Extra = nullptr);
  QGridLayout* Grid() const { return FGrid; }
  // Rows whose changes enable Apply: an edit with its up-down, an edit, a check box and
  // pen buttons.
  TJovUpDown* AddUpDownRow(const QString& UpDownName, const QString& EditName, const QString& Caption, int Min,
                           int Max, int Value);
  QLineEdit* AddEditRow(const QString& Name, const QString& Caption, const QString& Text);
  QCheckBox* AddCheckRow(const QString& Name, const QString& Caption);
  TButtonPen* AddPenButton(const QString& Name, const QString& Caption);

 private:
  QPointer<TJovFunction> FFunction;
  bool FCreating = false;
  QGridLayout* FGrid = nullptr;
  int FRows = 0;
};

// The period of any function: all points, a number of points, or a range of X.
class TJovFunctionEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovFunctionEditor(TComponent* AOwner);

  QLabel* LStyle;
  TComboFlat* CBStyle;
  QLabel* LAlign;
  TComboFlat* CBAlign;
  QLabel* LNum;
  QLineEdit* ENum;
  QPushButton* BChange;

  void ApplyToFunction() override;
  void LoadFromFunction() override;
  void CBStyleChange();
  void BChangeClick();
};

void InitializeJovEdiPeri();
void FinalizeJovEdiPeri();
