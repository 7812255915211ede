// The colour dialog over QColorDialog, with the sixteen custom colours kept as lines
// "ColorA=BBGGRR" ... "ColorP=BBGGRR" (each the TColor value as six hex digits).
#pragma once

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
