// The colour dialog over QColorDialog, with the sixteen custom colours kept as lines
// "ColorA=BBGGRR" ... "ColorP=BBGGRR" (each the TColor value as six hex digits); the
// find dialog; the save-file dialog.
#pragma once

#include <QDialog>
#include <QPointer>

#include "Classes.h"
#include "Graphics.h"

class QWidget;

class TColorDialog : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clBlack")
 public:
  Q_INVOKABLE explicit TColorDialog(TComponent* AOwner);

  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }
  TStrings* CustomColors() const { return FCustomColors; }
  void SetCustomColors(TStrings* Value) { FCustomColors->Assign(Value); }

  // Runs the dialog (through ExecuteModal) starting at Color with the custom colours;
  // on OK, Color and every custom-colour line take the dialog's values. Lines missing or
  // unreadable start as white.
  bool Execute(QWidget* Parent = nullptr);

 private:
  TColor FColor = clBlack;
  TStringList* FCustomColors;
};

// The find dialog: a modeless window of its own, built on the first Execute and kept
// for the next; "Find Next" takes the text and the choices into FindText and Options
// and fires OnFind. Options are TFindOption bits.
enum TFindOption {
  frDown = 0x1,
  frFindNext = 0x8,
  frHideMatchCase = 0x100,
  frHideWholeWord = 0x200,
  frHideUpDown = 0x400,
  frMatchCase = 0x4,
  frWholeWord = 0x2
};

class TFindDialog : public TComponent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFindDialog(TComponent* AOwner);
  ~TFindDialog() override;

  QString FindText() const { return FFindText; }
  void SetFindText(const QString& Value);
  int Options() const { return FOptions; }
  void SetOptions(int Value);
  // The window's top-left corner on the screen; (-1, -1) centres it on its parent.
  TPoint Position() const { return FPosition; }
  void SetPosition(TPoint Value);
  // Shows the window (raised when shown already) beside Parent and answers at once.
  bool Execute(QWidget* Parent = nullptr);
  void CloseDialog();
  // The window, nullptr before the first Execute.
  QDialog* Dialog() const { return FDialog.data(); }

  TNotifyEvent OnFind;

 private:
  void BuildDialog(QWidget* Parent);
  void UpdateControls();
  // Parented to a window, which may take it along when it goes first.
  QPointer<QDialog> FDialog;
  QString FFindText;
  int FOptions = frDown;
  TPoint FPosition{-1, -1};
};

// The save-file dialog over Qt's own file dialog. Filter is "Caption|mask|Caption|mask"
// (masks may hold several patterns separated by ";"); FilterIndex is 1-based and gives
// the entry chosen after Execute; DefaultExt (without a dot) is added to a name typed
// without an extension.
enum TOpenOption { ofOverwritePrompt = 1, ofHideReadOnly = 2, ofEnableSizing = 4 };

class TSaveDialog : public TComponent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSaveDialog(TComponent* AOwner);

  QString Filter() const { return FFilter; }
  void SetFilter(const QString& Value) { FFilter = Value; }
  int FilterIndex() const { return FFilterIndex; }
  void SetFilterIndex(int Value) { FFilterIndex = Value; }
  QString DefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(const QString& Value) { FDefaultExt = Value; }
  QString FileName() const { return FFileName; }
  void SetFileName(const QString& Value) { FFileName = Value; }
  QString Title() const { return FTitle; }
  void SetTitle(const QString& Value) { FTitle = Value; }
  // TOpenOption bits.
  int Options() const { return FOptions; }
  void SetOptions(int Value) { FOptions = Value; }

  // Runs the dialog (through ExecuteModal); on OK FileName and FilterIndex take the choice.
  bool Execute(QWidget* Parent = nullptr);

 private:
  QString FFilter;
  int FFilterIndex = 1;
  QString FDefaultExt;
  QString FFileName;
  QString FTitle;
  int FOptions = ofHideReadOnly | ofEnableSizing;
};
