// The colour dialog (custom colours handed to QColorDialog and read back after OK), the
// find dialog and the save-file dialog.
#include "Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Forms.h"

namespace {
constexpr int CustomColorCount = 16;

// Turns a position into the list's line name: 0 gives "ColorA" and 15 gives "ColorP".
QString CustomColorName(int Index) { return QStringLiteral("Color") + QChar(QLatin1Char('A' + Index)); }
}  // namespace

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner), FCustomColors(new TStringList(this)) {}

// Custom colours are static in QColorDialog, shared by its instances, so they are loaded before
// the dialog is built and read back through the same static calls. Cancel returns before Color or
// the lines are touched.
bool TColorDialog::Execute(QWidget* Parent) {
  const int n = std::min(CustomColorCount, QColorDialog::customCount());
  for (int i = 0; i < n; ++i) {
    bool ok = false;
    const uint v = FCustomColors->Values(CustomColorName(i)).toUInt(&ok, 16);
    // Text that is not hex, or exceeds six digits' worth, falls back to white. "0000FF" reads as
    // 255, which is red because the low byte holds red.
    const TColor c = ok && v <= 0xFFFFFF ? TColor(v) : clWhite;
    QColorDialog::setCustomColor(i, ColorToQColor(c));
  }
  QColorDialog dlg(ColorToQColor(ColorToRGB(FColor)), Parent ? Parent : QApplication::activeWindow());
  dlg.setOption(QColorDialog::DontUseNativeDialog);
  if (ExecuteModal(&dlg) != QDialog::Accepted) return false;
  FColor = QColorToColor(dlg.currentColor());
  FCustomColors->BeginUpdate();
  // The mask keeps each value within six hex digits, so red goes back as "0000FF" and can be
  // parsed by the next run.
  for (int i = 0; i < n; ++i)
    FCustomColors->SetValues(CustomColorName(i),
                             IntToHex(int(QColorToColor(QColorDialog::customColor(i))) & 0xFFFFFF, 6));
  FCustomColors->EndUpdate();
  return true;
}

// ---- TFindDialog ----

namespace {
// A captioned control with its name.
template <class T>
T* NamedControl(const QString& Caption, const QString& Name, QWidget* Parent) {
  auto* Control = new T(Caption, Parent);
  Control->setObjectName(Name);
  return Control;
}
}  // namespace

TFindDialog::TFindDialog(TComponent* AOwner) : TComponent(AOwner) {}

// The dialog belongs to a window, not to this component, and its Find Next handler captures this,
// so it must not outlive us. If the window destroyed it first, the QPointer is null and the delete
// does nothing.
TFindDialog::~TFindDialog() { delete FDialog.data(); }

// Works before the window exists too: the text is kept and Execute puts it into the edit.
void TFindDialog::SetFindText(const QString& Value) {
  FFindText = Value;
  UpdateControls();
}

void TFindDialog::SetOptions(int Value) {
  FOptions = Value;
  UpdateControls();
}

// A negative coordinate is stored but moves nothing, so an open window stays where it is.
void TFindDialog::SetPosition(TPoint Value) {
  FPosition = Value;
  if (FDialog && FPosition.X >= 0 && FPosition.Y >= 0) FDialog->move(FPosition.X, FPosition.Y);
}

// Runs only while FDialog is null, and leaves the texts and checks to UpdateControls. The object
// names are the keys UpdateControls and Execute use with findChild, whose results they dereference
// unchecked, so a name must be changed in both places.
void TFindDialog::BuildDialog(QWidget* Parent) {
  // Parent counts only at this point; a later Execute with another Parent reuses the window as it
  // is.
  FDialog = new QDialog(Parent ? Parent : QApplication::activeWindow());
  FDialog->setObjectName(QStringLiteral("FindDialog"));
  FDialog->setWindowTitle(QStringLiteral("Find"));
  FDialog->setModal(false);
  auto* Main = new QHBoxLayout(FDialog);
  auto* Left = new QVBoxLayout;
  auto* Top = new QHBoxLayout;
  auto* Label = new QLabel(QStringLiteral("Fi&nd what:"), FDialog);
  auto* Edit = new QLineEdit(FDialog);
  Edit->setObjectName(QStringLiteral("FindEdit"));
  Edit->setMinimumWidth(180);
  Label->setBuddy(Edit);
  Top->addWidget(Label);
  Top->addWidget(Edit, 1);
  Left->addLayout(Top);
  auto* Below = new QHBoxLayout;
  auto* Choices = new QVBoxLayout;
  auto* WholeWord = NamedControl<QCheckBox>(QStringLiteral("Match &whole word only"), QStringLiteral("WholeWord"), FDialog);
  auto* MatchCase = NamedControl<QCheckBox>(QStringLiteral("Match &case"), QStringLiteral("MatchCase"), FDialog);
  Choices->addWidget(WholeWord);
  Choices->addWidget(MatchCase);
  Choices->addStretch(1);
  Below->addLayout(Choices);
  Below->addStretch(1);
  auto* Direction = NamedControl<QGroupBox>(QStringLiteral("Direction"), QStringLiteral("Direction"), FDialog);
  auto* DirectionLayout = new QHBoxLayout(Direction);
  // Sharing the group box as parent makes the two radio buttons exclusive.
  auto* Up = NamedControl<QRadioButton>(QStringLiteral("&Up"), QStringLiteral("Up"), Direction);
  auto* Down = NamedControl<QRadioButton>(QStringLiteral("&Down"), QStringLiteral("Down"), Direction);
  DirectionLayout->addWidget(Up);
  DirectionLayout->addWidget(Down);
  Below->addWidget(Direction);
  Left->addLayout(Below);
  Main->addLayout(Left, 1);
  auto* Buttons = new QVBoxLayout;
  auto* FindNext = NamedControl<QPushButton>(QStringLiteral("&Find Next"), QStringLiteral("FindNext"), FDialog);
  FindNext->setDefault(true);
  auto* Cancel = NamedControl<QPushButton>(QStringLiteral("Cancel"), QStringLiteral("Cancel"), FDialog);
  Buttons->addWidget(FindNext);
  Buttons->addWidget(Cancel);
  Buttons->addStretch(1);
  Main->addLayout(Buttons);

  QObject::connect(Edit, &QLineEdit::textChanged, FDialog, [FindNext](const QString& T) { FindNext->setEnabled(!T.isEmpty()); });
  // Closing only hides the window, so its controls and place survive until the next Execute.
  QObject::connect(Cancel, &QPushButton::clicked, FDialog, &QDialog::close);
  QObject::connect(FindNext, &QPushButton::clicked, FDialog, [this, Edit, WholeWord, MatchCase, Down] {
    FFindText = Edit->text();
    // Only the three choice bits are rebuilt; the hide bits stay. With 0x401 before and Match case
    // and Down checked, this leaves 0x400, then adds 0x8, 0x4 and 0x1 to give 0x40D.
    FOptions &= ~(frWholeWord | frMatchCase | frDown);
    FOptions |= frFindNext;
    if (WholeWord->isChecked()) FOptions |= frWholeWord;
    if (MatchCase->isChecked()) FOptions |= frMatchCase;
    if (Down->isChecked()) FOptions |= frDown;
    // Text and options are stored before this call, so the handler can read them from the
    // component. An exception in it must not escape through Qt's signal delivery.
    if (OnFind) ShowingExceptions(this, [this] { OnFind(this); });
  });
}

// Copies the component's state into the controls. Does nothing before the first Execute, or after
// the parent window has taken the dialog with it.
void TFindDialog::UpdateControls() {
  if (!FDialog) return;
  auto* Edit = FDialog->findChild<QLineEdit*>(QStringLiteral("FindEdit"));
  // Setting equal text again would still move the cursor and drop the selection and undo history.
  if (Edit->text() != FFindText) Edit->setText(FFindText);
  // Needed besides the textChanged handler: a new edit that stays empty sends no signal, and the
  // button would start enabled.
  FDialog->findChild<QPushButton*>(QStringLiteral("FindNext"))->setEnabled(!FFindText.isEmpty());
  auto* WholeWord = FDialog->findChild<QCheckBox*>(QStringLiteral("WholeWord"));
  WholeWord->setChecked(FOptions & frWholeWord);
  WholeWord->setVisible(!(FOptions & frHideWholeWord));
  auto* MatchCase = FDialog->findChild<QCheckBox*>(QStringLiteral("MatchCase"));
  MatchCase->setChecked(FOptions & frMatchCase);
  MatchCase->setVisible(!(FOptions & frHideMatchCase));
  FDialog->findChild<QRadioButton*>(QStringLiteral("Down"))->setChecked(FOptions & frDown);
  // Both buttons are set because Qt refuses to uncheck the checked button of an exclusive group;
  // checking Up is what clears Down.
  FDialog->findChild<QRadioButton*>(QStringLiteral("Up"))->setChecked(!(FOptions & frDown));
  FDialog->findChild<QGroupBox*>(QStringLiteral("Direction"))->setVisible(!(FOptions & frHideUpDown));
}

// Does not wait for the user: the result is true at once, and searches arrive later through
// OnFind.
bool TFindDialog::Execute(QWidget* Parent) {
  if (!FDialog) BuildDialog(Parent);
  UpdateControls();
  // Comes after UpdateControls, since hidden choices change the size the layout needs.
  FDialog->adjustSize();
  if (FPosition.X >= 0 && FPosition.Y >= 0) FDialog->move(FPosition.X, FPosition.Y);
  FDialog->show();
  // The window may be open already behind others, where show alone would change nothing.
  FDialog->raise();
  FDialog->activateWindow();
  FDialog->findChild<QLineEdit*>(QStringLiteral("FindEdit"))->setFocus();
  return true;
}

void TFindDialog::CloseDialog() {
  if (FDialog) FDialog->close();
}

// ---- TSaveDialog ----

TSaveDialog::TSaveDialog(TComponent* AOwner) : TComponent(AOwner) {}

// Everything is set up before the dialog runs, and the fields are written only after a name was
// accepted, so Cancel keeps the old FileName and FilterIndex.
bool TSaveDialog::Execute(QWidget* Parent) {
  QFileDialog dlg(Parent ? Parent : QApplication::activeWindow(), FTitle.isEmpty() ? QStringLiteral("Save As") : FTitle);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  // Qt's option is the inverse of ours: without ofOverwritePrompt an existing file is accepted
  // with no question.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !(FOptions & ofOverwritePrompt));
  const QStringList Parts = FFilter.split(QLatin1Char('|'));
  QStringList Filters;
  // Takes the parts in pairs: "Text|*.txt;*.log" becomes "Text (*.txt *.log)". A last caption
  // without a mask is dropped, and an empty filter yields no entries.
  for (int i = 0; i + 1 < Parts.size(); i += 2) {
    QString Caption = Parts.at(i);
    QString Masks = Parts.at(i + 1);
    Masks.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the masks from the last parentheses of the caption.
    if (!Caption.endsWith(QLatin1Char(')'))) Caption += QStringLiteral(" (%1)").arg(Masks);
    Filters << Caption;
  }
  if (!Filters.isEmpty()) {
    dlg.setNameFilters(Filters);
    // Brings the 1-based index into range before making it 0-based: of three entries, 0 selects
    // the first and 9 the third. The clamp needs a non-empty list, hence the check around it.
    dlg.selectNameFilter(Filters.value(std::clamp(FFilterIndex, 1, int(Filters.size())) - 1));
  }
  if (!FDefaultExt.isEmpty()) dlg.setDefaultSuffix(FDefaultExt);
  if (!FFileName.isEmpty()) dlg.selectFile(FFileName);
  if (ExecuteModal(&dlg) != QDialog::Accepted) return false;
  QString Name = dlg.selectedFiles().value(0);
  if (Name.isEmpty()) return false;
  // Covers a name that comes back still without an extension: "report" with "txt" becomes
  // "report.txt", while "report.v2" stays.
  if (!FDefaultExt.isEmpty() && QFileInfo(Name).suffix().isEmpty()) Name += QLatin1Char('.') + FDefaultExt;
  FFileName = Name;
  // Equal entries give the number of the first; a filter not in the list leaves FilterIndex alone.
  const int Chosen = int(Filters.indexOf(dlg.selectedNameFilter()));
  if (Chosen >= 0) FFilterIndex = Chosen + 1;
  return true;
}
