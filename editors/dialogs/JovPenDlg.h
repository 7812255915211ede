// The pen (border) dialog, the pen button every editor page uses, and the helpers the
// editor forms share: creating a form for modal use and running it, embedding a form
// into a tab sheet, the edit-with-up-down that refuses bad text, confirmations, the
// value formats, the arrow glyphs, moving list items and the cursor combos.
#pragma once

#include <QSpinBox>
#include <initializer_list>

#include "Forms.h"
#include "JoCanvas.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// ---- Forms ----

// The parent form of a control (its Self()); any other component, or a control
// without a form, is returned itself.
TComponent* OwnerFormOf(TComponent* Component);
// The component that stands for a widget's form: the Self() of the form it sits in.
TComponent* OwnerFormOf(QWidget* Widget);

// What an editor form edits: the object in its Tag.
QObject* FormTag(const TForm* Form);
void SetFormTag(TForm* Form, QObject* Item);

// Creates the form with OwnerFormOf(Owner) as owner, for modal use with a dialog border.
TForm* CreateDialogForm(const QMetaObject* FormClass, TComponent* Owner);
template <class T>
T* CreateDialogForm(TComponent* Owner) {
  return static_cast<T*>(CreateDialogForm(&T::staticMetaObject, Owner));
}
// Runs the form modally in a dialog window captioned as the form (through ExecuteModal,
// so that tests answer it with the modal-dialog hook), centred on its owner form. Escape
// or closing the window clicks CancelButton when given. Answers the modal result
// (mrOk, mrCancel, ...; mrCancel when the window was closed otherwise).
int ShowModalForm(TForm* Form, QAbstractButton* CancelButton = nullptr);
// Ends the modal run of the form with the result (a button's ModalResult).
void CloseModalForm(TForm* Form, int Result);

// Frees a form when the scope ends, also on an exception.
struct TFormFreer {
  TForm* Form;
  ~TFormFreer() {
    if (Form) Form->Free();
  }
};

// Puts the form borderless into Parent at (4, min(4, |height difference| div 2)) with
// Item in its Tag, and shows it.
void EmbedForm(TForm* Form, QWidget* Parent, QObject* Item);

// A label named Name with the caption, whose hot key focuses Buddy.
QLabel* NewBuddyLabel(const QString& Name, const QString& Caption, QWidget* Buddy, QWidget* Parent);
// Controls named Name (tests and the translation engine find them by it).
QPushButton* NewButton(const QString& Name, const QString& Caption, QWidget* Parent);
QCheckBox* NewCheckBox(const QString& Name, const QString& Caption, QWidget* Parent);
TComboFlat* NewComboFlat(const QString& Name, const QStringList& Items, QWidget* Parent);
TButtonColor* NewColorButton(const QString& Name, const QString& Caption, QWidget* Parent);
class TButtonPen;
TButtonPen* NewPenButton(const QString& Name, const QString& Caption, QWidget* Parent);
// A tab widget that shows every tab's caption, and a tab sheet added to one.
class QTabWidget;
QTabWidget* NewPageControl(const QString& Name, QWidget* Parent);
// A flat tool button showing the glyph (the move up and down buttons).
class QToolButton;
QToolButton* NewArrowButton(const QString& Name, const QImage& Glyph, QWidget* Parent);
QWidget* AddTabSheet(QTabWidget* PageControl, const QString& Name, const QString& Caption);
// A group box named Name with a row of radio buttons named Name + index, gathered in
// Buttons (owned by the box) with their indexes as ids.
class QButtonGroup;
class QGroupBox;
QGroupBox* NewRadioGroup(const QString& Name, const QString& Caption, const QStringList& Items, QWidget* Parent,
                         QButtonGroup*& Buttons);
// Sets Visible of each control.
void ShowControls(bool Visible, std::initializer_list<QWidget*> Controls);
// A confirmation box with Yes and No (placed near Control when given); True for Yes.
bool AskConfirmation(const QString& Message, QWidget* Control = nullptr);
// AskConfirmation of "Delete %s ?".
bool AskDeleteConfirmation(const QString& Name, QWidget* Control = nullptr);

// ---- Lists ----

void AddValueFormats(TStrings* Items);
void AddValueFormats(QStringList& Items);
void LoadArrowGlyphs(TBitmap* UpGlyph, TBitmap* DownGlyph);
// Appends the selected items of Source (text and data) to Dest, then deletes them.
void MoveSelectedListItems(QListWidget* Source, QListWidget* Dest);
// Appends every item (text and object) to Dest, then clears Source.
void MoveAllListItems(TStrings* Source, TStrings* Dest);

// ---- Cursors ----

// The cursor of the identifier "cr" + Name ("crJovHand" gives 2020); Default when none.
TCursor CursorFromName(TCursor Default, const QString& Name);
// "crJovHand" for 2020, else the platform's identifier; False when it has none.
bool CursorIdent(TCursor Cursor, QString& Ident);
// The cursor names without "cr", sorted, with the one of Cursor selected.
void FillCursorCombo(QComboBox* Combo, TCursor Cursor);
// The cursor of the chosen item of such a combo (kept with the item, whatever its text
// reads); Default when none is chosen.
TCursor ComboCursor(const QComboBox* Combo, TCursor Default);

// ---- Edits ----

// An edit with its up-down (the up-down, "UD...", and its line edit, the edit). Any text
// may be typed; when the edit is left or Enter is pressed a value in range reaches the
// valueChanged handlers (the arrows reach them at once), while text that is no number or
// lies out of range is refused: the system's message is shown and the edit shows the
// value again.
class TJovUpDown : public QSpinBox {
  Q_OBJECT
 public:
  // Names the spin box and its line edit.
  TJovUpDown(QWidget* Parent, const QString& UpDownName, const QString& EditName, int Min, int Max);
  QLineEdit* Edit() const { return lineEdit(); }

 protected:
  QValidator::State validate(QString& Input, int& Pos) const override;
  void fixup(QString& Input) const override;

 private:
  void ShowRefusal();
  mutable QString FRefused;
};

// ---- Pen dialog ----

class TPenDialog : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPenDialog(TComponent* AOwner);
  ~TPenDialog() override;

  QCheckBox* CBVisible;
  TComboFlat* CBStyle;
  QLabel* LStyle;
  QLabel* LWidth;
  TJovUpDown* UDWidth;
  QLineEdit* SEWidth;
  TButtonColor* BColor;
  TComboFlat* CBEndStyle;
  QPushButton* BOk;
  QPushButton* BCancel;

  TPen* ThePen = nullptr;
  bool Modified() const { return FModified; }
  // The colour a style item's sample line is drawn in over Background.
  static TColor StyleItemColor(TColor PenColor, TColor Background);
  // The item of a pen style; -1 for the styles the list has not (clear, inside frame).
  static int StyleItemOf(TPenStyle Style);

  void FormShow(TObject* Sender);
  void SEWidthChange();
  void CBStyleChange();
  void CBEndStyleChange();
  void CBVisibleClick();
  void BCancelClick();

 private:
  void EnableWidth(bool Enabled);
  void StyleEnablingRule();
  void UpdateStyleIcons();
  TChartPen* FBackup = nullptr;
  bool FModified = false;
  bool FShowing = false;
};

// Runs the pen dialog on Pen; HideColor hides its colour button. True on OK.
bool ShowPenEditor(TComponent* Owner, TPen* Pen, bool HideColor = false);
bool ShowPenEditor(QWidget* Owner, TPen* Pen, bool HideColor = false);

// A button that shows a pen and edits it with the pen dialog.
class TButtonPen : public TJovButton {
  Q_OBJECT
 public:
  explicit TButtonPen(QWidget* Parent = nullptr);
  void LinkPen(TPen* Pen);
  TPen* Pen() const { return FPen.data(); }
  bool HideColor = false;

 protected:
  void Click() override;
  void DrawSymbol(TCanvas3D* ACanvas) override;

 private:
  QPointer<TPen> FPen;
};

void InitializeJovPenDlg();
void FinalizeJovPenDlg();
