// The application object with its exception handling, the screen with its cursor
// list and the hand cursor, the message boxes over QMessageBox, and forms with their
// companion components and life-cycle events.
#include "Forms.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QBoxLayout>
#include <QSpacerItem>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <new>

// ---- Exceptions escaping event handlers --------------------------------------------

namespace {
// The platform's widget metrics where they differ from the default style's: tabs as
// narrow as the page controls the forms were laid out with.
class TFormsStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const override {
    if (Metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(Metric, Option, Widget);
  }
};
}  // namespace

// The widgets' palette from the system colours, so that a control painted by the style
// and a part painted in clBtnFace (page strips, charts) have one face colour; disabled
// texts take clGrayText, readable on that face.
QPalette SystemColorsPalette() {
  QPalette P;
  const auto set = [&P](QPalette::ColorRole Role, TColor Color) { P.setColor(Role, ColorToQColor(Color)); };
  set(QPalette::Window, clBtnFace);
  set(QPalette::Button, clBtnFace);
  set(QPalette::WindowText, clWindowText);
  set(QPalette::ButtonText, clBtnText);
  set(QPalette::Base, clWindow);
  set(QPalette::AlternateBase, clBtnFace);
  set(QPalette::Text, clWindowText);
  set(QPalette::BrightText, clHighlightText);
  set(QPalette::Light, clBtnHighlight);
  set(QPalette::Midlight, cl3DLight);
  set(QPalette::Mid, clBtnShadow);
  set(QPalette::Dark, clBtnShadow);
  set(QPalette::Shadow, cl3DDkShadow);
  set(QPalette::Highlight, clHighlight);
  set(QPalette::HighlightedText, clHighlightText);
  set(QPalette::ToolTipBase, clInfoBk);
  set(QPalette::ToolTipText, clInfoText);
  set(QPalette::Link, clHotLight);
  set(QPalette::PlaceholderText, clGrayText);
  for (QPalette::ColorRole Role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    P.setColor(QPalette::Disabled, Role, ColorToQColor(clGrayText));
  P.setColor(QPalette::Disabled, QPalette::Light, ColorToQColor(clBtnHighlight));
  return P;
}

// Every form and control takes the forms' default font (a TFont as created: the 8-point
// dialog face), whose sizes the forms' layouts were made for.
TQtApplication::TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new TFormsStyle);
  setPalette(SystemColorsPalette());
  QFont F = TFont().ToQFont();
  F.setStyleStrategy(QFont::PreferDefault);
  setFont(F);
}

bool TQtApplication::notify(QObject* Receiver, QEvent* Event) {
  return NotifyShowingExceptions(Receiver, Event, [&] { return QApplication::notify(Receiver, Event); });
}

bool NotifyShowingExceptions(QObject* Receiver, QEvent* Event, const std::function<bool()>& Deliver) {
  const QEvent::Type type = Event ? Event->type() : QEvent::None;
  try {
    return Deliver();
  } catch (...) {
    qWarning() << "An exception went through Qt's delivery of" << type << "to"
               << static_cast<const void*>(Receiver);
    HandleCaughtException(Receiver, std::current_exception(),
                          type == QEvent::Paint || type == QEvent::UpdateRequest);
  }
  return true;
}

void HandleCaughtException(TObject* Sender, std::exception_ptr E, bool Later) noexcept {
  try {
    if (Later)
      Application()->HandleExceptionLater(Sender, E);
    else
      Application()->HandleException(Sender, E);
  } catch (...) {
    // OnException or the box itself failed: nothing is left to show it with.
    std::fputs("An exception was raised while an exception was being shown\n", stderr);
  }
}

QString ExceptionMessage(const std::exception& E) {
  if (const auto* own = dynamic_cast<const Exception*>(&E)) return own->Message();
  if (dynamic_cast<const std::bad_alloc*>(&E)) return SOutOfMemory;
  return QString::fromUtf8(E.what());
}

// ---- TApplication -----------------------------------------------------------------

namespace {
TApplication* GApplication = nullptr;
TScreen* GScreen = nullptr;

// Freed while the GUI still runs: the destructor of QApplication calls post routines first.
void FreeFormsGlobals() {
  if (GScreen && GScreen->Cursor() != crDefault) GScreen->SetCursor(crDefault);
  delete GScreen;
  GScreen = nullptr;
  delete GApplication;
  GApplication = nullptr;
}

void RegisterFree() {
  static bool registered = false;
  if (!registered && QCoreApplication::instance()) {
    qAddPostRoutine(FreeFormsGlobals);
    registered = true;
  }
}
}  // namespace

TApplication* Application() {
  if (!GApplication) {
    GApplication = new TApplication(nullptr);
    RegisterFree();
  }
  return GApplication;
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

QString TApplication::Title() const {
  return FTitle.isEmpty() ? QCoreApplication::applicationName() : FTitle;
}

void TApplication::SetTitle(const QString& Value) { FTitle = Value; }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::HandleException(TObject* Sender, std::exception_ptr E) {
  if (!E) return;
  try {
    std::rethrow_exception(E);
  } catch (const EAbort&) {
    // Abort is silent.
  } catch (const std::exception& Ex) {
    if (OnException)
      OnException(Sender, Ex);
    else
      ShowException(Ex);
  } catch (...) {
    const Exception Ex(QStringLiteral("Unknown exception"));
    if (OnException)
      OnException(Sender, Ex);
    else
      ShowException(Ex);
  }
}

void TApplication::HandleExceptionLater(TObject* Sender, std::exception_ptr E) {
  QString msg;
  try {
    std::rethrow_exception(E);
  } catch (const std::exception& Ex) {
    msg = ExceptionMessage(Ex);
  } catch (...) {
  }
  // A paint that fails keeps failing while its box is up: show the fault once.
  if (!FPendingPaintMessage.isNull() && msg == FPendingPaintMessage) return;
  FPendingPaintMessage = msg;
  QPointer<QObject> sender(Sender);
  QTimer::singleShot(0, this, [this, sender, E] {
    HandleCaughtException(sender.data(), E);
    FPendingPaintMessage = QString();
  });
}

void TApplication::ShowException(const std::exception& E) {
  QString msg = ExceptionMessage(E);
  if (!msg.isEmpty() && msg.back() > QLatin1Char('.')) msg += QLatin1Char('.');
  MessageBox(msg, Title(), MB_OK | MB_ICONSTOP);
}

namespace {

int RunMessageBox(const TMessageBoxRequest& Request) {
  if (MessageBoxHook) return MessageBoxHook(Request);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(Request.Caption), qPrintable(Request.Text));
    return Request.Buttons.testFlag(mbCancel) ? mrCancel : mrOk;
  }
  static const struct {
    TMsgDlgBtn Btn;
    QMessageBox::StandardButton Std;
    int Result;
  } Map[] = {{mbYes, QMessageBox::Yes, mrYes},
             {mbNo, QMessageBox::No, mrNo},
             {mbOK, QMessageBox::Ok, mrOk},
             {mbCancel, QMessageBox::Cancel, mrCancel},
             {mbAbort, QMessageBox::Abort, mrAbort},
             {mbRetry, QMessageBox::Retry, mrRetry},
             {mbIgnore, QMessageBox::Ignore, mrIgnore},
             {mbAll, QMessageBox::YesToAll, mrAll},
             {mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
             {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
             {mbHelp, QMessageBox::Help, mrNone}};
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (Request.DlgType) {
    case mtWarning:
      icon = QMessageBox::Warning;
      break;
    case mtError:
      icon = QMessageBox::Critical;
      break;
    case mtInformation:
      icon = QMessageBox::Information;
      break;
    case mtConfirmation:
      icon = QMessageBox::Question;
      break;
    default:
      break;
  }
  QMessageBox box(icon, Request.Caption, Request.Text, QMessageBox::NoButton, QApplication::activeWindow());
  QMap<QAbstractButton*, int> results;
  for (const auto& m : Map)
    if (Request.Buttons.testFlag(m.Btn)) {
      // mbAll shares Qt's "Yes to All"; give it its own caption so both can appear.
      QAbstractButton* b =
          m.Btn == mbAll ? box.addButton(QStringLiteral("&All"), QMessageBox::YesRole) : box.addButton(m.Std);
      if (b) results.insert(b, m.Result);
    }
  if (results.isEmpty()) results.insert(box.addButton(QMessageBox::Ok), mrOk);
  ExecuteModal(&box);
  QAbstractButton* clicked = box.clickedButton();
  return clicked && results.contains(clicked) ? results.value(clicked) : mrCancel;
}

}  // namespace

int TApplication::MessageBox(const QString& Text, const QString& Caption, int Flags) {
  TMessageBoxRequest r;
  r.Text = Text;
  r.Caption = Caption;
  switch (Flags & 0x0F) {
    case MB_OKCANCEL:
      r.Buttons = mbOK | mbCancel;
      break;
    case MB_ABORTRETRYIGNORE:
      r.Buttons = mbAbortRetryIgnore;
      break;
    case MB_YESNOCANCEL:
      r.Buttons = mbYesNoCancel;
      break;
    case MB_YESNO:
      r.Buttons = mbYes | mbNo;
      break;
    case MB_RETRYCANCEL:
      r.Buttons = mbRetry | mbCancel;
      break;
    default:
      r.Buttons = mbOK;
      break;
  }
  switch (Flags & 0xF0) {
    case MB_ICONERROR:
      r.DlgType = mtError;
      break;
    case MB_ICONQUESTION:
      r.DlgType = mtConfirmation;
      break;
    case MB_ICONWARNING:
      r.DlgType = mtWarning;
      break;
    case MB_ICONINFORMATION:
      r.DlgType = mtInformation;
      break;
    default:
      r.DlgType = mtCustom;
      break;
  }
  return RunMessageBox(r);
}

std::function<int(const TMessageBoxRequest& Request)> MessageBoxHook;
std::function<int(QDialog* Dialog)> ModalDialogHook;

namespace {

// The width a window needs to show Caption whole in a title bar.
int CaptionFitWidth(const QString& Caption) {
  if (Caption.isEmpty()) return 0;
  // Window managers draw titles bold, often larger than the forms' font: at least 10
  // points. Beside the text: the icon and three buttons, each about as wide as the bar
  // is high, and the bar's padding.
  QFont Font = QApplication::font("QMdiSubWindowTitleBar");
  Font.setBold(true);
  double Points = Font.pointSizeF();
  if (Points <= 0) {  // a font given in pixels
    const QScreen* S = QGuiApplication::primaryScreen();
    Points = Font.pixelSize() * 72.0 / (S ? S->logicalDotsPerInchY() : 96.0);
  }
  Font.setPointSizeF(std::max(10.0, Points));
  const QFontMetrics Metrics(Font);
  const int Button = Metrics.height() + 10;
  return Metrics.horizontalAdvance(Caption) + 4 * Button + 16;
}

// Widens Dialog to CaptionFitWidth of its title, also where its layout fixes its size
// (as message boxes and the forms' modal windows do).
void FitDialogToCaption(QDialog* Dialog) {
  if (!Dialog) return;
  const int Need = CaptionFitWidth(Dialog->windowTitle());
  if (Need <= Dialog->property("plotvaneCaptionWidth").toInt()) return;
  Dialog->setProperty("plotvaneCaptionWidth", Need);
  Dialog->setMinimumWidth(std::max(Dialog->minimumWidth(), Need));
  // A layout that sets the dialog's size itself (fixed size, the message box's own
  // sizing) takes the width from an item it holds.
  QLayout* Layout = Dialog->layout();
  if (!Layout) return;
  auto* Spacer = new QSpacerItem(Need - Layout->contentsMargins().left() - Layout->contentsMargins().right(), 0,
                                 QSizePolicy::Fixed, QSizePolicy::Minimum);
  if (auto* Grid = qobject_cast<QGridLayout*>(Layout)) {
    Grid->addItem(Spacer, Grid->rowCount(), 0, 1, std::max(1, Grid->columnCount()));
  } else if (auto* Box = qobject_cast<QBoxLayout*>(Layout);
             Box && (Box->direction() == QBoxLayout::TopToBottom || Box->direction() == QBoxLayout::BottomToTop)) {
    Box->addItem(Spacer);
  } else {
    delete Spacer;
  }
}

}  // namespace

int ExecuteModal(QDialog* Dialog) {
  if (!Dialog) return QDialog::Rejected;
  FitDialogToCaption(Dialog);
  if (ModalDialogHook) return ModalDialogHook(Dialog);
  return Dialog->exec();
}

int MessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
  Q_UNUSED(HelpCtx)
  TMessageBoxRequest r;
  r.Text = Msg;
  r.DlgType = DlgType;
  r.Buttons = Buttons;
  switch (DlgType) {
    case mtWarning:
      r.Caption = QStringLiteral("Warning");
      break;
    case mtError:
      r.Caption = QStringLiteral("Error");
      break;
    case mtInformation:
      r.Caption = QStringLiteral("Information");
      break;
    case mtConfirmation:
      r.Caption = QStringLiteral("Confirm");
      break;
    default:
      r.Caption = Application()->Title();
      break;
  }
  return RunMessageBox(r);
}

void ShowMessage(const QString& Msg) {
  TMessageBoxRequest r;
  r.Text = Msg;
  r.Caption = Application()->Title();
  r.DlgType = mtCustom;
  r.Buttons = mbOK;
  RunMessageBox(r);
}

// ---- TScreen ----------------------------------------------------------------------

TScreen* Screen() {
  if (!GScreen) {
    GScreen = new TScreen(nullptr);
    RegisterFree();
  }
  return GScreen;
}

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

QCursor TScreen::Cursors(int Index) const {
  switch (Index) {
    case crNone:
      return QCursor(Qt::BlankCursor);
    case crCross:
      return QCursor(Qt::CrossCursor);
    case crIBeam:
      return QCursor(Qt::IBeamCursor);
    case crSizeAll:
      return QCursor(Qt::SizeAllCursor);
    case crSizeNESW:
      return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS:
      return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE:
      return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE:
      return QCursor(Qt::SizeHorCursor);
    case crUpArrow:
      return QCursor(Qt::UpArrowCursor);
    case crHourGlass:
    case crSQLWait:
      return QCursor(Qt::WaitCursor);
    case crDrag:
    case crMultiDrag:
      return QCursor(Qt::DragCopyCursor);
    case crNoDrop:
    case crNo:
      return QCursor(Qt::ForbiddenCursor);
    case crHSplit:
      return QCursor(Qt::SplitHCursor);
    case crVSplit:
      return QCursor(Qt::SplitVCursor);
    case crAppStart:
      return QCursor(Qt::BusyCursor);
    case crHelp:
      return QCursor(Qt::WhatsThisCursor);
    case crHandPoint:
      return QCursor(Qt::PointingHandCursor);
    default:
      break;
  }
  const auto it = FCursors.constFind(Index);
  return it != FCursors.constEnd() ? *it : QCursor(Qt::ArrowCursor);
}

void TScreen::SetCursors(int Index, const QCursor& Value) {
  if (Index <= 0) throw EInvalidOperation(QStringLiteral("Cursor %1 is built in").arg(Index));
  FCursors.insert(Index, Value);
}

void TScreen::RemoveCursor(int Index) { FCursors.remove(Index); }

void TScreen::SetCursor(TCursor Value) {
  if (Value == FCursor) return;
  if (FCursor != crDefault) QApplication::restoreOverrideCursor();
  FCursor = Value;
  if (FCursor != crDefault) QApplication::setOverrideCursor(Cursors(FCursor));
}

namespace {

// Eats the user's input while installed.
class TInputDropper : public QObject {
 public:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::ContextMenu:
        return true;
      default:
        return QObject::eventFilter(Watched, Event);
    }
  }
};

// Brings in what the window system has delivered so far (which also sends it what is
// queued, the cursor too) and runs it without the user's input.
void SyncDroppingInput() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  TInputDropper dropper;
  app->installEventFilter(&dropper);
  if (qobject_cast<QGuiApplication*>(app)) QGuiApplication::sync();
  QCoreApplication::processEvents();
  app->removeEventFilter(&dropper);
}

}  // namespace

// The hourglass shows now, not when the event loop next runs.
TBusyScope::TBusyScope() { SyncDroppingInput(); }

TBusyScope::~TBusyScope() { SyncDroppingInput(); }

int TScreen::Width() const {
  const QScreen* S = QGuiApplication::primaryScreen();
  return S ? S->geometry().width() : 0;
}

int TScreen::Height() const {
  const QScreen* S = QGuiApplication::primaryScreen();
  return S ? S->geometry().height() : 0;
}

int TScreen::PixelsPerInch() const {
  const QScreen* S = QGuiApplication::primaryScreen();
  return S ? qRound(S->logicalDotsPerInch()) : 96;
}

QCursor CreateHandCursor() {
  // A right hand pointing up: the index finger raised, three folded fingers, the thumb
  // at the left; white with a black outline so that it shows on any background.
  QPainterPath hand;
  hand.setFillRule(Qt::WindingFill);
  hand.addRoundedRect(QRectF(10, 1, 5, 17), 2.5, 2.5);
  hand.addRoundedRect(QRectF(14, 9, 4.5, 9), 2, 2);
  hand.addRoundedRect(QRectF(17.5, 10, 4.5, 8), 2, 2);
  hand.addRoundedRect(QRectF(21, 11, 4, 8), 2, 2);
  hand.addRoundedRect(QRectF(8, 14, 17, 13), 4, 4);
  QPolygonF thumb;
  thumb << QPointF(10, 18) << QPointF(6, 13.5) << QPointF(3.5, 15) << QPointF(8.5, 23) << QPointF(11, 23);
  hand.addPolygon(thumb);
  hand = hand.simplified();

  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  // The creases between the folded fingers.
  p.drawLine(QPointF(14.5, 14), QPointF(14.5, 17));
  p.drawLine(QPointF(18, 15), QPointF(18, 17));
  p.drawLine(QPointF(21.5, 15), QPointF(21.5, 17));
  p.end();
  return QCursor(pm, 12, 1);
}

// ---- Forms ------------------------------------------------------------------------

TFormComponent::TFormComponent(TForm* AForm, TComponent* AOwner) : TComponent(AOwner), FForm(AForm) {}

TFormComponent::~TFormComponent() {
  // The owner frees its components: the form goes with this one.
  if (TForm* form = FForm) {
    FForm = nullptr;
    form->FreeFromOwner();
  }
}

TForm::TForm(TComponent* AOwner) : QWidget(nullptr) {
  FSelf = new TFormComponent(this, AOwner);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm() {
  // The derived class' members are gone already; Qt destroys the controls only after ours.
  BeginTeardown();
  if (FWatchedParent) FWatchedParent->removeEventFilter(this);
  if (FSelf) {
    TFormComponent* self = FSelf;
    FSelf = nullptr;
    self->FForm = nullptr;
    delete self;
  }
}

void TForm::BeginTeardown() {
  if (*FTornDown) return;
  *FTornDown = true;
  // A control losing the focus, or putting back a half typed value, while the window goes
  // must reach no handler; destroyed() is sent all the same.
  blockSignals(true);
  for (QObject* o : findChildren<QObject*>()) o->blockSignals(true);
}

std::shared_ptr<const bool> FormTornDownFlag(TObject* Sender) {
  TForm* form = qobject_cast<TForm*>(Sender);
  if (!form)
    if (auto* self = qobject_cast<TFormComponent*>(Sender)) form = self->Form();
  return form ? form->FTornDown : nullptr;
}

TForm* TForm::OwnerForm() const {
  auto* owner = qobject_cast<TFormComponent*>(Owner());
  return owner ? owner->Form() : nullptr;
}

void TForm::SetName(const QString& Value) {
  FSelf->SetName(Value);
  setObjectName(Value);
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
  FBorderStyle = Value;
  setWindowFlag(Qt::FramelessWindowHint, Value == bsNone);
}

void TForm::SetAlign(TAlign Value) {
  FAlign = Value;
  FollowParent();
}

void TForm::FollowParent() {
  QWidget* parent = parentWidget();
  if (FWatchedParent != parent || FAlign != alClient) {
    if (FWatchedParent) FWatchedParent->removeEventFilter(this);
    FWatchedParent = nullptr;
  }
  if (FAlign != alClient || !parent) return;
  if (!FWatchedParent) {
    FWatchedParent = parent;
    parent->installEventFilter(this);
  }
  setGeometry(parent->rect());
}

bool TForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FWatchedParent && Event->type() == QEvent::Resize) setGeometry(FWatchedParent->rect());
  return QWidget::eventFilter(Watched, Event);
}

void TForm::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::ParentChange) FollowParent();
  QWidget::changeEvent(Event);
}

void TForm::CenterOnScreen() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect r = frameGeometry();
  r.moveCenter(screen->availableGeometry().center());
  move(r.topLeft());
}

void TForm::DoCreate() {
  if (FCreated) return;
  FCreated = true;
  if (OnCreate) OnCreate(this);
}

void TForm::setVisible(bool Visible) {
  // OnShow belongs to the form's own showing, not to a parent or tab showing again.
  if (Visible && !FVisibleSet) FShowPending = true;
  FVisibleSet = Visible;
  QWidget::setVisible(Visible);
}

void TForm::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!FShowPending || FDestroying) return;
  FShowPending = false;
  ShowingExceptions(this, [&] {
    if (OnShow) OnShow(this);
  });
  if (FActiveControl && FActiveControl->isVisible()) FActiveControl->setFocus();
}

void TForm::closeEvent(QCloseEvent* Event) {
  TCloseAction action = caHide;
  if (OnClose) {
    bool failed = true;
    ShowingExceptions(this, [&] {
      OnClose(this, action);
      failed = false;
    });
    if (failed) action = caNone;  // a handler that fails keeps the form open
  }
  switch (action) {
    case caNone:
      Event->ignore();
      return;
    case caMinimize:
      Event->ignore();
      showMinimized();
      return;
    case caFree:
      Event->accept();
      Release();
      return;
    case caHide:
      Event->accept();
      return;
  }
}

void TForm::Free() {
  if (FDestroying) return;
  FDestroying = true;
  // The form goes even when OnDestroy fails: it could not be freed again.
  std::exception_ptr failed;
  try {
    if (OnDestroy) OnDestroy(this);
  } catch (...) {
    failed = std::current_exception();
  }
  BeginTeardown();
  if (FSelf) FSelf->DestroyComponents();
  delete this;
  if (failed) std::rethrow_exception(failed);
}

void TForm::FreeFromOwner() {
  // Called from the companion's destructor: the companion is still whole but going.
  FDestroying = true;
  if (OnDestroy) OnDestroy(this);
  BeginTeardown();
  if (FSelf) {
    FSelf->DestroyComponents();
    FSelf = nullptr;
  }
  delete this;
}

void TForm::Release() {
  QPointer<TForm> self(this);
  QTimer::singleShot(0, QCoreApplication::instance(), [self] {
    if (self) ShowingExceptions(self.data(), [&] { self->Free(); });
  });
}

TForm* CreateForm(const QMetaObject* AClass, TComponent* AOwner) {
  if (!AClass || !AClass->inherits(&TForm::staticMetaObject))
    throw EClassNotFound(QStringLiteral("Class %1 not found").arg(AClass ? ClassNameOf(AClass) : QString()));
  QObject* o = AClass->newInstance(Q_ARG(TComponent*, AOwner));
  if (!o)
    throw EComponentError(
        QStringLiteral("Class %1 has no constructor taking an owner").arg(ClassNameOf(AClass)));
  auto* form = static_cast<TForm*>(o);
  try {
    form->DoCreate();
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

TForm* CreateFormByName(const QString& AClassName, TComponent* AOwner) {
  const QMetaObject* c = GetClass(AClassName);
  if (!c || !c->inherits(&TForm::staticMetaObject))
    throw EClassNotFound(QStringLiteral("Class %1 not found").arg(AClassName));
  return CreateForm(c, AOwner);
}
