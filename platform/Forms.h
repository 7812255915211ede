// The application and the screen: TApplication with the one place that shows the
// exceptions escaping event handlers (TQtApplication::notify), TScreen with the cursor
// list (built-in cursors, custom ones such as the hand cursor 2020), message boxes with
// their modal results, the hook through which tests answer modal dialogs, and TForm,
// the window that owns the components placed on it.
#pragma once

#include <QApplication>
#include <QPalette>
#include <QCursor>
#include <QFlags>
#include <QMap>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

#include "Classes.h"
#include "Controls.h"

class QDialog;

// The program's application object: main() creates it instead of QApplication. Any
// exception that escapes the delivery of an event is handed to Application() and the
// program goes on.
class TQtApplication : public QApplication {
 public:
  TQtApplication(int& argc, char** argv);
  bool notify(QObject* Receiver, QEvent* Event) override;
};

// Runs Deliver and hands an exception escaping it to Application()->HandleException
// (a paint event's one is shown once the paint is over). TQtApplication::notify is this
// around QApplication::notify: the last net, for a handler that did not catch its own
// (such an exception has already unwound through Qt's frames, so it is also warned of).
bool NotifyShowingExceptions(QObject* Receiver, QEvent* Event, const std::function<bool()>& Deliver);

// Hands the exception E, caught in a handler that Qt called, to Application()->
// HandleException, or to HandleExceptionLater when Later (a paint: a box shown inside it
// would paint again from inside it). Never throws.
void HandleCaughtException(TObject* Sender, std::exception_ptr E, bool Later = false) noexcept;

// Runs a handler of ours that Qt called (an event handler, a timer, a slot): what it
// raises is shown here and goes no further, since it must never unwind through Qt's
// event or signal delivery.
template <class F>
void ShowingExceptions(TObject* Sender, F&& Handler, bool Later = false) {
  try {
    std::forward<F>(Handler)();
  } catch (...) {
    HandleCaughtException(Sender, std::current_exception(), Later);
  }
}

// The flag that turns true when the teardown of the form Sender is (or whose Self() it
// is) begins; none for any other sender.
std::shared_ptr<const bool> FormTornDownFlag(TObject* Sender);

// A slot for QObject::connect that runs Handler through ShowingExceptions. Connect it
// with Sender as the context, so that it never runs once Sender is gone. When Sender is
// a form (or its Self()), the slot no longer runs once the form's teardown has begun:
// Qt destroys the controls after the members of the form and of its class are gone.
template <class F>
auto GuardedSlot(TObject* Sender, F Handler) {
  return [Sender, TornDown = FormTornDownFlag(Sender), Handler = std::move(Handler)] {
    if (TornDown && *TornDown) return;
    ShowingExceptions(Sender, Handler);
  };
}

// The palette that TQtApplication gives every widget: the classic system colours.
QPalette SystemColorsPalette();

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
  Q_OBJECT
 public:
  explicit TApplication(TComponent* AOwner);

  // The caption of message boxes; the application name until set.
  QString Title() const;
  void SetTitle(const QString& Value);
  // Milliseconds before a hint shows (kept for the pages that set it).
  int HintPause() const { return FHintPause; }
  void SetHintPause(int Value) { FHintPause = Value; }
  void ProcessMessages();
  // OnException when assigned, else ShowException. E must hold an exception.
  void HandleException(TObject* Sender, std::exception_ptr E);
  // HandleException once the current event is over; a repeat of the fault waiting to
  // be shown is not queued again.
  void HandleExceptionLater(TObject* Sender, std::exception_ptr E);
  // An error box with the message (a final "." added unless the message ends in a
  // character sorting at or before "."), captioned with Title.
  void ShowException(const std::exception& E);
  // The message box of the Windows API: Flags are MB_* buttons and icons; answers ID*.
  int MessageBox(const QString& Text, const QString& Caption, int Flags = 0);

  TExceptionEvent OnException;

 private:
  QString FTitle;
  int FHintPause = 500;
  QString FPendingPaintMessage;
};
TApplication* Application();

// The message text of any exception (ours, the standard library's, or unknown).
QString ExceptionMessage(const std::exception& E);

class TScreen : public TComponent {
  Q_OBJECT
 public:
  explicit TScreen(TComponent* AOwner);

  // A built-in cursor (crArrow ... crHandPoint) or a custom one; unknown numbers give
  // the default arrow.
  QCursor Cursors(int Index) const;
  // Registers a custom cursor under a positive number (2020 is the hand cursor).
  void SetCursors(int Index, const QCursor& Value);
  void RemoveCursor(int Index);
  // The cursor shown over the whole application; crDefault lets each control show its own.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  int Width() const;
  int Height() const;
  int PixelsPerInch() const;

 private:
  QMap<int, QCursor> FCursors;
  TCursor FCursor = crDefault;
};
TScreen* Screen();

// The hourglass over the application for the scope; the cursor shown before comes back
// also on failure.
class THourGlass {
 public:
  THourGlass() : FPrevious(Screen()->Cursor()) { Screen()->SetCursor(crHourGlass); }
  ~THourGlass() { Screen()->SetCursor(FPrevious); }
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;

 private:
  TCursor FPrevious;
};

// Long work in the event thread: the hourglass shows for the scope, and the user input
// that arrived while it ran (clicks and keys made while waiting) is dropped at its end
// instead of running afterwards.
class TBusyScope {
 public:
  TBusyScope();
  ~TBusyScope();
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  THourGlass FHourGlass;
};

// A pointing hand of our own drawing, its hot spot at the tip of the finger (the cursor
// the engine registers as 2020).
QCursor CreateHandCursor();

// ---- Modal dialogs and message boxes ----------------------------------------------

// Modal results (the ID* answers of MessageBox have the same values).
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
              mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
constexpr int MB_OK = 0x00, MB_OKCANCEL = 0x01, MB_ABORTRETRYIGNORE = 0x02, MB_YESNOCANCEL = 0x03,
              MB_YESNO = 0x04, MB_RETRYCANCEL = 0x05, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10,
              MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30,
              MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40, MB_TASKMODAL = 0x2000;

namespace FormsEnums {
Q_NAMESPACE
enum TMsgDlgType : int { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
Q_ENUM_NS(TMsgDlgType)
enum TMsgDlgBtn : int {
  mbYes = 0x001,
  mbNo = 0x002,
  mbOK = 0x004,
  mbCancel = 0x008,
  mbAbort = 0x010,
  mbRetry = 0x020,
  mbIgnore = 0x040,
  mbAll = 0x080,
  mbNoToAll = 0x100,
  mbYesToAll = 0x200,
  mbHelp = 0x400
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_FLAG_NS(TMsgDlgButtons)
enum TCloseAction : int { caNone, caHide, caFree, caMinimize };
Q_ENUM_NS(TCloseAction)
enum TFormBorderStyle : int { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TFormBorderStyle)
}  // namespace FormsEnums
using namespace FormsEnums;
Q_DECLARE_OPERATORS_FOR_FLAGS(FormsEnums::TMsgDlgButtons)

constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// What a message box was asked to show.
struct TMessageBoxRequest {
  QString Text;
  QString Caption;
  TMsgDlgType DlgType = mtCustom;
  TMsgDlgButtons Buttons;
};
// When set, message boxes are not shown: the hook answers with a modal result.
extern std::function<int(const TMessageBoxRequest& Request)> MessageBoxHook;
// When set, ExecuteModal hands the prepared dialog to the hook instead of running it;
// the hook may change the dialog and answers its result (QDialog::Accepted ...).
extern std::function<int(QDialog* Dialog)> ModalDialogHook;
// QDialog::exec, or the hook.
int ExecuteModal(QDialog* Dialog);

// Captioned "Warning", "Error", "Information", "Confirm" or (mtCustom) the title;
// answers the modal result of the button pressed, mrCancel when closed otherwise.
int MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
// An information box with an OK button, captioned with the application's title.
void ShowMessage(const QString& Msg);

// ---- Forms ------------------------------------------------------------------------

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm;

// The component that stands for a form among components: it owns what the form's code
// creates with Self() as owner, and it is what the form's owner holds.
class TFormComponent : public TComponent {
  Q_OBJECT
 public:
  TFormComponent(TForm* AForm, TComponent* AOwner);
  ~TFormComponent() override;
  TForm* Form() const { return FForm; }

 private:
  friend class TForm;
  TForm* FForm;
};

// A window (or, given a parent widget, a page embedded in one) that owns the components
// its code creates. A QWidget cannot also be a TComponent, so the form has a companion
// component, Self(): pass Self() as the owner of charts, series and timers so that they
// die with the form, and pass another form's Self() as the owner of a form. The owner
// frees the form when it goes; the visual parent is a separate matter (a page owned by
// the main window lives in one of its tabs).
//
// Life cycle: create forms with CreateForm (by class or by registry name), which fires
// OnCreate once the whole form is built; OnShow fires when the form is shown (not when a
// hidden tab or parent around it shows again); OnClose when the window is asked to
// close; OnDestroy when the form is freed with Free() or by its owner, while the form
// and its components are still whole. The constructor of a form builds its controls and
// assigns its handlers and starts nothing, so that a form created and freed unshown
// leaves nothing behind.
class TForm : public QWidget {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TForm(TComponent* AOwner);
  // Deleting the form directly (or through its parent widget) frees its components but
  // fires no OnDestroy: free a form with Free().
  ~TForm() override;

  TComponent* Self() const { return FSelf; }
  TComponent* Owner() const { return FSelf ? FSelf->Owner() : nullptr; }
  // The owner of the form as a form; nullptr when it is no form's Self().
  TForm* OwnerForm() const;

  QString Name() const { return objectName(); }
  // Also the name of Self(), unique among the owner's components (EComponentError).
  void SetName(const QString& Value);
  // Case-insensitive, among the components the form owns.
  TComponent* FindComponent(const QString& AName) const { return FSelf->FindComponent(AName); }
  int ComponentCount() const { return FSelf->ComponentCount(); }
  TComponent* Components(int Index) const { return FSelf->Components(Index); }

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& Value) { setWindowTitle(Value); }
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  // bsNone gives a frameless window (or page).
  void SetBorderStyle(TFormBorderStyle Value);
  TAlign Align() const { return FAlign; }
  // alClient makes the form follow the size of its parent widget.
  void SetAlign(TAlign Value);
  // The widget that takes the focus when the form is shown.
  QWidget* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(QWidget* Value) { FActiveControl = Value; }
  // Centres the window on the screen it is on.
  void CenterOnScreen();
  void Show() { show(); }
  void Hide() { hide(); }
  bool Visible() const { return isVisible(); }

  // Fires OnCreate, once; CreateForm calls it when the form is built.
  void DoCreate();
  // OnDestroy, then the owned components go, then the form.
  void Free();
  // Free() once the current event is over (for a form freeing itself from its own handler).
  void Release();
  // Whether Free() has begun.
  bool Destroying() const { return FDestroying; }
  // Whether the teardown has begun (Free() or the owner once OnDestroy is over, or the
  // destructor): from then on the signals of the form and its controls are blocked and
  // its guarded slots do not run, so no handler reaches a form whose parts are going.
  bool TornDown() const { return *FTornDown; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TCloseEvent OnClose;
  TNotifyEvent OnDestroy;

  void setVisible(bool Visible) override;

 protected:
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  friend class TFormComponent;
  friend std::shared_ptr<const bool> FormTornDownFlag(TObject* Sender);
  void FreeFromOwner();
  void BeginTeardown();
  void FollowParent();
  TFormComponent* FSelf = nullptr;
  QPointer<QWidget> FActiveControl;
  QPointer<QWidget> FWatchedParent;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TAlign FAlign = alNone;
  bool FCreated = false;
  bool FShowPending = false;
  bool FVisibleSet = false;
  bool FDestroying = false;
  // Shared with the guarded slots, which may outlive the form's own members.
  std::shared_ptr<bool> FTornDown = std::make_shared<bool>(false);
};

// Constructs a form class through its Q_INVOKABLE (TComponent* AOwner) constructor and
// fires its OnCreate. A class that is no form raises EClassNotFound "Class %s not found".
TForm* CreateForm(const QMetaObject* AClass, TComponent* AOwner);
// The same from the class registry (EClassNotFound "Class %s not found" when unknown).
TForm* CreateFormByName(const QString& AClassName, TComponent* AOwner);
template <class T>
T* CreateForm(TComponent* AOwner) {
  T* Form = new T(AOwner);
  Form->DoCreate();
  return Form;
}
