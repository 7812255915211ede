// The shape editor: the frame, fill, bevel, transparency, text, gradient and shadow of
// a framed shape (legend, titles, marks, annotations). Its four tabs are usually moved
// into another editor's tab widget; it can also run alone as a dialog.
#pragma once

#include "JoShapes.h"
#include "JovPenDlg.h"

class QTabWidget;
class TJovFontEditor;
class TJovGradientEditor;
class TJovShadowEditor;


class TFormJovShape : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovShape(TComponent* AOwner);

  QTabWidget* PC1;
  QWidget* TabFormat;
  QWidget* TabText;
  QWidget* TabGradient;
  QWidget* TabShadow;
  TButtonColor* BBackColor;
  TButtonPen* Button4;
  QPushButton* Button6;
  QLabel* LBevel;
  TComboFlat* CBBevel;
  QLabel* LBevWidth;
  TJovUpDown* UDBevW;
  QLineEdit* EBevWidth;
  QCheckBox* CBRound;
  QCheckBox* CBTransparent;
  QLabel* LTransparency;
  TJovUpDown* UDShadowTransp;
  QLineEdit* EShadowTransp;

  TJovGradientEditor* GradientEditor = nullptr;
  TJovFontEditor* FontEditor = nullptr;
  TJovShadowEditor* ShadowEditor = nullptr;

  TJovCustomShape* Shape() const { return FShape.data(); }
  // Loads a shape; hosts call it when the edited object changes.
  void RefreshControls(TJovCustomShape* AShape);

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CBRoundClick();
  void CBTransparentClick();
  void CBBevelChange();
  void EBevWidthChange();
  void EShadowTranspChange();
  void Button6Click();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void EnableBevelSize();
  void LoadGradient();
  QPointer<TJovCustomShape> FShape;
  // On while the form is built and while the controls are filled.
  bool FCreating = true;
};

TFormJovShape* CreateShapeEditor(TComponent* Owner, TJovCustomShape* Shape);
// Moves the editor's four tabs to the end of PageControl, shows its first page and
// answers the editor, which the host keeps to refresh it.
TFormJovShape* InsertShapeEditorTabs(QTabWidget* PageControl, TJovCustomShape* Shape);
// The editor as a dialog with an OK button.
void ShowShapeEditorDialog(TComponent* Owner, TJovCustomShape* Shape);

void InitializeJovCustomShapeEditor();
void FinalizeJovCustomShapeEditor();
