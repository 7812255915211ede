// Tests of the application and the screen: exceptions escaping event handlers reach
// the one handler and the program goes on, failing paints are reported once, message
// boxes map their buttons and results, the cursor list holds built-in and custom
// cursors, and forms live and die with their owners and components.
#include "Forms.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "TestUtil.h"

namespace {

// A control that fails on demand. The x of a press picks the fault: below 10 an Exception, 10 to
// 19 a std::runtime_error, from 20 on none. Keys and paints fail while their flag is set. Presses
// and keys are counted before the throw, so the failed ones count too.
class TThrower : public TCustomControl {
 public:
  explicit TThrower(TComponent* AOwner) : TCustomControl(AOwner) {}
  void MouseDown(TMouseButton, TShiftState, int X, int) override {
    ++Downs;
    if (X < 10) throw Exception(QStringLiteral("Point index out of range"));
    if (X < 20) throw std::runtime_error("plain failure");
  }
  void MouseUp(TMouseButton, TShiftState, int, int) override { ++Ups; }
  void KeyDown(Word&, TShiftState) override {
    ++Keys;
    if (FailKeys) throw Exception(QStringLiteral("Key refused"));
  }
  void Paint() override {
    if (FailPaint) throw Exception(QStringLiteral("Cannot draw"));
  }
  int Downs = 0;
  int Ups = 0;
  int Keys = 0;
  bool FailPaint = false;
  bool FailKeys = false;
};

// Records the boxes shown (through the message-box hook) and the warnings of an
// exception that went through Qt's own frames before it was caught.
struct ShownBoxes {
  QStringList Texts;
  QStringList Escaped;
  // qInstallMessageHandler takes a plain function, so its lambda can capture nothing and finds the
  // object through this pointer. Only one ShownBoxes may therefore live at a time.
  static inline ShownBoxes* Current = nullptr;
  static inline QtMessageHandler Previous = nullptr;
  ShownBoxes() {
    // Answering mrOk at once keeps a box from waiting for a user.
    MessageBoxHook = [this](const TMessageBoxRequest& R) {
      Texts << R.Text;
      return mrOk;
    };
    // Must be set before the handler is installed, because the handler dereferences it.
    Current = this;
    Previous = qInstallMessageHandler([](QtMsgType T, const QMessageLogContext& C, const QString& M) {
      if (M.contains(QStringLiteral("went through Qt"))) Current->Escaped << M;
      // Every message is passed on, kept or not, so the normal test output stays complete.
      if (Previous) Previous(T, C, M);
    });
  }
  ~ShownBoxes() {
    MessageBoxHook = nullptr;
    // The old handler goes back before Current is cleared; the other way round, a message in
    // between could hit a null pointer.
    qInstallMessageHandler(Previous);
    Current = nullptr;
  }
};

// Captures what Application() is handed instead of showing boxes.
struct ExceptionCapture {
  QStringList Messages;
  QList<TObject*> Senders;
  ExceptionCapture() {
    // Messages arrive here as they were thrown. The full stop seen in the box tests is added only
    // when a box is shown, so the expected texts differ between the two kinds of test.
    Application()->OnException = [this](TObject* Sender, const std::exception& E) {
      Messages << ExceptionMessage(E);
      Senders << Sender;
    };
  }
  ~ExceptionCapture() { Application()->OnException = nullptr; }
};

// Delivers an event the way the program's application object does.
bool Deliver(QObject* Receiver, QEvent* Event) {
  // With the program's own application object, sendEvent already goes through its notify. Under a
  // plain QApplication the same handling is wrapped around the call by hand.
  if (dynamic_cast<TQtApplication*>(QCoreApplication::instance()))
    return QCoreApplication::sendEvent(Receiver, Event);
  // The qualified call runs QApplication's own notify and skips any override, so the event is not
  // handled twice.
  return NotifyShowingExceptions(Receiver, Event,
                                 [&] { return qApp->QApplication::notify(Receiver, Event); });
}

// Sends a press alone, with no release, at y = 5 in the widget's coordinates; X picks the fault in
// TThrower.
void Press(QWidget* W, int X) {
  QMouseEvent ev(QEvent::MouseButtonPress, QPointF(X, 5), W->mapToGlobal(QPointF(X, 5)), Qt::LeftButton,
                 Qt::LeftButton, Qt::NoModifier);
  Deliver(W, &ev);
}

struct Hosted {
  QWidget Host;
  // Declared after Host and so destroyed before it: the control is gone by the time its parent
  // widget is.
  TThrower Control{nullptr};
  Hosted() {
    Host.resize(100, 60);
    Control.SetBounds(0, 0, 80, 40);
    Control.SetParentWidget(&Host);
    Host.show();
    // An ASSERT returns from the function and cannot be used in a constructor, so this can only be
    // an EXPECT.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Host));
  }
};

}  // namespace

TEST(FormsTest, ExceptionFromAMouseHandlerReachesTheHandlerAndTheProgramGoesOn) {
  Hosted h;
  ExceptionCapture capture;
  QWidget* peer = h.Control.Widget();
  Press(peer, 5);
  Press(peer, 15);
  Press(peer, 50);  // no fault: handled as usual
  EXPECT_EQ(h.Control.Downs, 3);
  EXPECT_EQ(capture.Messages,
            QStringList({QStringLiteral("Point index out of range"), QStringLiteral("plain failure")}));
  // The sender is the widget the event was sent to. value(0) gives null on an empty list, so a
  // missing report fails the check instead of crashing.
  EXPECT_EQ(capture.Senders.value(0), peer);
}

TEST(FormsTest, ThrowingHandlersShowTheirMessageInsideOurFramesAndTheProgramGoesOn) {
  Hosted h;
  ShownBoxes boxes;
  QWidget* peer = h.Control.Widget();
  QTest::mouseClick(peer, Qt::LeftButton, {}, QPoint(5, 5));
  // Unlike Press, mouseClick sends a press and a release. The first click throws in its press, the
  // second, at x = 50, does not, and both releases must arrive.
  QTest::mouseClick(peer, Qt::LeftButton, {}, QPoint(50, 5));
  EXPECT_EQ(h.Control.Downs, 2);
  EXPECT_EQ(h.Control.Ups, 2) << "the failed press left no mouse grab behind";
  h.Control.FailKeys = true;
  QTest::keyClick(peer, Qt::Key_A);
  // The flag is cleared so that the next key shows the control still takes keys; Keys counts both.
  h.Control.FailKeys = false;
  QTest::keyClick(peer, Qt::Key_B);
  EXPECT_EQ(h.Control.Keys, 2);
  h.Control.FailPaint = true;
  // repaint() paints before it returns, so the failure has happened by the next line, and the flag
  // is cleared before the event loop can paint again.
  peer->repaint();
  h.Control.FailPaint = false;
  EXPECT_EQ(boxes.Texts.size(), 2) << "not from inside the paint";
  // The report of the failed paint waits for the event loop; a box opened inside a paint could
  // cause another paint.
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes.Texts, (QStringList{QStringLiteral("Point index out of range."),
                                      QStringLiteral("Key refused."), QStringLiteral("Cannot draw.")}));
  peer->repaint();  // paints again
  EXPECT_EQ(boxes.Texts.size(), 3);
  // An empty list means each exception was caught before it could unwind through Qt's own code.
  EXPECT_TRUE(boxes.Escaped.isEmpty()) << boxes.Escaped.join(QLatin1Char('\n'));
}

TEST(FormsTest, AFailingSlotOfAFormIsShownAndTheButtonWorksOn) {
  ShownBoxes boxes;
  QPointer<TForm> form = CreateForm<TForm>(nullptr);
  auto* button = new QPushButton(QStringLiteral("Go"), form);
  int clicks = 0;
  auto failOnce = [&] {
    if (++clicks == 1) throw EConvertError(QStringLiteral("'x' is not a valid integer value"));
  };
  // GuardedSlot keeps the exception inside the slot, so the button's click code runs to its end.
  // The check that the button is no longer down depends on that.
  QObject::connect(button, &QPushButton::clicked, form, GuardedSlot(form, failOnce));
  form->show();
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(button->isDown());
  EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("'x' is not a valid integer value.")});
  EXPECT_TRUE(boxes.Escaped.isEmpty());
  form->Free();
}

TEST(FormsTest, ShowExceptionShowsAnErrorBoxWithTheTitle) {
  QList<TMessageBoxRequest> shown;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    shown << R;
    return mrOk;
  };
  Application()->SetTitle(QStringLiteral("Plotvane"));
  Application()->ShowException(Exception(QStringLiteral("Bad value")));
  // A full stop is added only where the text has no closing mark: "Bad value" becomes "Bad
  // value.", while texts ending in "!" or "." stay as they are.
  Application()->ShowException(Exception(QStringLiteral("Visit our Web site !")));
  Application()->ShowException(Exception(QStringLiteral("Done.")));
  Application()->ShowException(std::runtime_error("raw"));
  MessageBoxHook = nullptr;
  // The application object is shared by the tests, so the title is not left set.
  Application()->SetTitle(QString());
  ASSERT_EQ(shown.size(), 4);
  EXPECT_EQ(shown[0].Text, QStringLiteral("Bad value."));
  EXPECT_EQ(shown[0].Caption, QStringLiteral("Plotvane"));
  EXPECT_EQ(shown[0].DlgType, mtError);
  EXPECT_EQ(shown[0].Buttons, TMsgDlgButtons(mbOK));
  EXPECT_EQ(shown[1].Text, QStringLiteral("Visit our Web site !"));
  EXPECT_EQ(shown[2].Text, QStringLiteral("Done."));
  EXPECT_EQ(shown[3].Text, QStringLiteral("raw."));
}

TEST(FormsTest, WithoutOnExceptionTheFaultIsShownInABox) {
  Hosted h;
  QStringList texts;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    texts << R.Text;
    return mrOk;
  };
  // No OnException is set here, so the fault falls through to the message box, with the full stop
  // added.
  Press(h.Control.Widget(), 5);
  MessageBoxHook = nullptr;
  EXPECT_EQ(texts, QStringList({QStringLiteral("Point index out of range.")}));
}

TEST(FormsTest, AFailingPaintIsReportedOnceAfterThePaint) {
  Hosted h;
  ExceptionCapture capture;
  h.Control.FailPaint = true;
  QPaintEvent paint(QRect(0, 0, 80, 40));
  Deliver(h.Control.Widget(), &paint);
  // The second failure comes before the first is reported, and the two together give one message.
  Deliver(h.Control.Widget(), &paint);
  EXPECT_TRUE(capture.Messages.isEmpty()) << "not from inside the paint";
  // The canvas must let go of its paint handle even though Paint was left by an exception.
  EXPECT_FALSE(h.Control.Canvas()->HandleAllocated());
  QCoreApplication::processEvents();
  EXPECT_EQ(capture.Messages, QStringList({QStringLiteral("Cannot draw")}));
  // Once reported, a new failure is reported again.
  Deliver(h.Control.Widget(), &paint);
  QCoreApplication::processEvents();
  EXPECT_EQ(capture.Messages.size(), 2);
  h.Control.FailPaint = false;
}

TEST(FormsTest, MessageDlgCaptionsButtonsAndResults) {
  TMessageBoxRequest seen;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    seen = R;
    // The answer is mrNo whatever buttons were asked for. This checks only how it is passed on:
    // unchanged by MessageDlg, and as IDNO by Application()->MessageBox.
    return mrNo;
  };
  const struct {
    TMsgDlgType Type;
    const char* Caption;
  } captions[] = {{mtWarning, "Warning"},
                  {mtError, "Error"},
                  {mtInformation, "Information"},
                  {mtConfirmation, "Confirm"}};
  for (const auto& c : captions) {
    EXPECT_EQ(MessageDlg(QStringLiteral("Sure?"), c.Type, mbYesNoCancel), mrNo);
    EXPECT_EQ(seen.Caption, QString::fromLatin1(c.Caption));
    EXPECT_EQ(seen.Buttons, mbYesNoCancel);
  }
  // The button flags decide Buttons and the icon flag decides Type. Without an icon the type is
  // mtCustom, and MB_TASKMODAL changes neither.
  const struct {
    int Flags;
    TMsgDlgButtons Buttons;
    TMsgDlgType Type;
  } flags[] = {{MB_OK, mbOK, mtCustom},
               {MB_OKCANCEL | MB_ICONWARNING, mbOKCancel, mtWarning},
               {MB_YESNO | MB_ICONQUESTION, mbYes | mbNo, mtConfirmation},
               {MB_YESNOCANCEL | MB_ICONERROR | MB_TASKMODAL, mbYesNoCancel, mtError},
               {MB_RETRYCANCEL | MB_ICONINFORMATION, mbRetry | mbCancel, mtInformation},
               {MB_ABORTRETRYIGNORE, mbAbortRetryIgnore, mtCustom}};
  for (const auto& f : flags) {
    EXPECT_EQ(Application()->MessageBox(QStringLiteral("T"), QStringLiteral("C"), f.Flags), IDNO);
    EXPECT_EQ(seen.Buttons, f.Buttons) << f.Flags;
    EXPECT_EQ(seen.DlgType, f.Type) << f.Flags;
    EXPECT_EQ(seen.Caption, QStringLiteral("C"));
  }
  ShowMessage(QStringLiteral("Hello"));
  EXPECT_EQ(seen.Text, QStringLiteral("Hello"));
  EXPECT_EQ(seen.Buttons, TMsgDlgButtons(mbOK));
  MessageBoxHook = nullptr;
}

TEST(FormsTest, RealMessageBoxAnswersTheButtonPressed) {
  QStringList texts;
  ModalDialogHook = [&](QDialog* D) {
    auto* box = qobject_cast<QMessageBox*>(D);
    if (!box) return int(QDialog::Rejected);
    texts << box->windowTitle() << box->text() << QString::number(box->buttons().size());
    // The click decides the result, not the 0 returned below: the same 0 without a click gives
    // mrCancel in the second part.
    if (QAbstractButton* b = box->button(QMessageBox::No)) b->click();
    return 0;
  };
  EXPECT_EQ(MessageDlg(QStringLiteral("Delete?"), mtConfirmation, mbYesNoCancel), mrNo);
  EXPECT_EQ(texts, QStringList({QStringLiteral("Confirm"), QStringLiteral("Delete?"), QStringLiteral("3")}));
  // Closed without a button: cancelled.
  ModalDialogHook = [](QDialog*) { return 0; };
  EXPECT_EQ(MessageDlg(QStringLiteral("Delete?"), mtConfirmation, mbYesNoCancel), mrCancel);
  ModalDialogHook = nullptr;
}

// Whether a window of Width shows Caption whole in a title bar: the text in a bold
// 10-point font and at least 100 pixels for the icon and the three buttons beside it.
bool CaptionFits(const QString& Caption, int Width) {
  QFont Font = QApplication::font();
  Font.setBold(true);
  // pointSize() is -1 for a font set in pixels; the lower limit of 10 covers that case as well.
  Font.setPointSize(std::max(10, Font.pointSize()));
  return Width >= QFontMetrics(Font).horizontalAdvance(Caption) + 100;
}

TEST(FormsTest, MessageBoxesAreWideEnoughForTheirWholeCaption) {
  // Kept to be put back at the end, because the title is shared and serves as the caption in the
  // ShowMessage case.
  const QString OldTitle = Application()->Title();
  Application()->SetTitle(QStringLiteral("Plotvane Qen 6 - What's New !"));
  struct Case {
    const char* Name;
    std::function<void()> Show;
    QString Caption;
  };
  const std::vector<Case> Cases = {
      {"ShowMessage", [] { ShowMessage(QStringLiteral("Done.")); }, QStringLiteral("Plotvane Qen 6 - What's New !")},
      {"Confirm", [] { MessageDlg(QStringLiteral("Delete?"), mtConfirmation, TMsgDlgButtons(mbYes) | mbNo); }, QStringLiteral("Confirm")},
      {"Error", [] { Application()->MessageBox(QStringLiteral("Incorrect value."), QStringLiteral("A long caption of an error message box"), MB_OK); },
       QStringLiteral("A long caption of an error message box")},
  };
  for (const Case& K : Cases) {
    int Width = 0;
    QString Title;
    ModalDialogHook = [&](QDialog* D) {
      // The width is read only once the window is exposed, since showing a dialog can still change
      // its size.
      D->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
      Width = D->width();
      Title = D->windowTitle();
      D->hide();
      return int(QDialog::Accepted);
    };
    K.Show();
    // The hook refers to Width and Title of this pass and must not outlive them.
    ModalDialogHook = nullptr;
    EXPECT_EQ(Title, K.Caption) << K.Name;
    EXPECT_TRUE(CaptionFits(K.Caption, Width)) << K.Name << ": " << Width << " pixels";
  }
  Application()->SetTitle(OldTitle);
}

TEST(FormsTest, AnyModalDialogIsWidenedForItsCaptionOnce) {
  QDialog D;
  auto* L = new QVBoxLayout(&D);
  // SetFixedSize holds the dialog at the size its layout asks for, so a plain resize would not
  // last. The one-letter label keeps that size far below what the caption needs.
  L->setSizeConstraint(QLayout::SetFixedSize);
  auto* Label = new QLabel(QStringLiteral("x"), &D);
  L->addWidget(Label);
  D.setWindowTitle(QStringLiteral("Desired Left Axis Increment"));
  int Width = 0;
  ModalDialogHook = [&](QDialog* Dlg) {
    Dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Dlg));
    Width = Dlg->width();
    Dlg->hide();
    return int(QDialog::Rejected);
  };
  ExecuteModal(&D);
  EXPECT_TRUE(CaptionFits(D.windowTitle(), Width)) << Width;
  // Taken after the first run, so it includes whatever the widening added to the layout; the
  // second run must leave the number as it is.
  const int Items = L->count();
  ExecuteModal(&D);  // the same caption: nothing added again
  EXPECT_EQ(L->count(), Items);
  ModalDialogHook = nullptr;
}

TEST(FormsTest, ScreenCursorsBuiltInAndCustom) {
  const struct {
    TCursor C;
    Qt::CursorShape Shape;
  } builtIn[] = {{crDefault, Qt::ArrowCursor},      {crArrow, Qt::ArrowCursor},
                 {crNone, Qt::BlankCursor},         {crCross, Qt::CrossCursor},
                 {crIBeam, Qt::IBeamCursor},        {crSizeAll, Qt::SizeAllCursor},
                 {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor},
                 {crSizeNWSE, Qt::SizeFDiagCursor}, {crSizeWE, Qt::SizeHorCursor},
                 {crUpArrow, Qt::UpArrowCursor},    {crHourGlass, Qt::WaitCursor},
                 {crNoDrop, Qt::ForbiddenCursor},   {crHSplit, Qt::SplitHCursor},
                 {crVSplit, Qt::SplitVCursor},      {crAppStart, Qt::BusyCursor},
                 {crHelp, Qt::WhatsThisCursor},     {crHandPoint, Qt::PointingHandCursor},
                 {12345, Qt::ArrowCursor}};
  // The last row, 12345, is no known cursor: such a number gives the arrow and no error.
  for (const auto& b : builtIn) EXPECT_EQ(Screen()->Cursors(b.C).shape(), b.Shape) << b.C;
  EXPECT_EQ(crSize, crSizeAll);

  // A custom cursor is found under its number until it is removed; then 2020 is unknown again and
  // gives the arrow.
  Screen()->SetCursors(2020, CreateHandCursor());
  const QCursor hand = Screen()->Cursors(2020);
  EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
  EXPECT_EQ(hand.hotSpot(), QPoint(12, 1));
  const QImage img = hand.pixmap().toImage();
  ASSERT_EQ(img.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
  EXPECT_EQ(img.pixel(12, 8), qRgb(255, 255, 255)) << "inside the finger";
  EXPECT_EQ(img.pixel(10, 8), qRgb(0, 0, 0)) << "its outline";
  Screen()->RemoveCursor(2020);
  EXPECT_EQ(Screen()->Cursors(2020).shape(), Qt::ArrowCursor);
  // The numbers of built-in cursors cannot be given to another cursor.
  EXPECT_THROW(Screen()->SetCursors(crHandPoint, hand), EInvalidOperation);

  Screen()->SetCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // crDefault takes the override cursor away instead of setting an arrow, so the widgets' own
  // cursors show again.
  Screen()->SetCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_GT(Screen()->Width(), 0);
  EXPECT_GT(Screen()->PixelsPerInch(), 0);
}

// ---- Forms ------------------------------------------------------------------------

// A form with a component of its own and a log of its events.
class TLogForm : public TForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets the form be built through its meta-object, as is needed when only the class
  // name is known.
  Q_INVOKABLE explicit TLogForm(TComponent* AOwner) : TForm(AOwner) {
    // Owned by the form's component, so it goes with the form. OnDestroy reads its name, which
    // works only while the parts are still there.
    Part = new TComponent(Self());
    Part->SetName(QStringLiteral("Part"));
    OnCreate = [this](TObject*) { Log << QStringLiteral("create:") + Part->Name(); };
    OnShow = [this](TObject*) { Log << QStringLiteral("show"); };
    OnClose = [this](TObject*, TCloseAction& Action) {
      Log << QStringLiteral("close");
      Action = CloseAction;
    };
    OnDestroy = [this](TObject*) {
      Log << QStringLiteral("destroy:") + Part->Name();
      // Log is a member and goes with the form, so it is copied out at the last moment, with the
      // destroy entry already in it.
      if (Events) *Events = Log;
    };
  }
  TComponent* Part;
  QStringList Log;
  QStringList* Events = nullptr;  // receives the log when the form goes
  TCloseAction CloseAction = caHide;
};

// A component that is registered but is no form, to show that a registered name is not enough for
// CreateFormByName.
class TNotAForm : public TComponent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TNotAForm(TComponent* AOwner) : TComponent(AOwner) {}
};

class Forms : public ::testing::Test {
 protected:
  // Classes are found by name only while registered; TearDown takes the same two out again so that
  // no other test sees them.
  void SetUp() override { RegisterClasses({&TLogForm::staticMetaObject, &TNotAForm::staticMetaObject}); }
  void TearDown() override { UnRegisterClasses({&TLogForm::staticMetaObject, &TNotAForm::staticMetaObject}); }
};

TEST_F(Forms, CreatedByNameTheyHearOnCreateOnceAndDieWithTheirOwner) {
  auto* owner = new TComponent(nullptr);
  QStringList events;
  // The class is asked for in lower case: the name is matched without regard to case.
  QPointer<TLogForm> form = static_cast<TLogForm*>(CreateFormByName(QStringLiteral("tlogform"), owner));
  form->Events = &events;
  EXPECT_EQ(form->Log, QStringList{"create:Part"});
  // OnCreate has already run during creation, so a second DoCreate must add nothing to the log.
  form->DoCreate();
  EXPECT_EQ(form->Log.size(), 1);
  EXPECT_EQ(form->Owner(), owner);
  // Only the form counts here; Part belongs to the form, not to the form's owner.
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(form->FindComponent(QStringLiteral("PART")), form->Part);
  QPointer<TComponent> part = form->Part;
  delete owner;
  EXPECT_TRUE(form.isNull());
  EXPECT_TRUE(part.isNull());
  EXPECT_EQ(events, (QStringList{"create:Part", "destroy:Part"}));  // its parts still whole then
}

TEST_F(Forms, FreeRunsOnDestroyThenFreesTheComponents) {
  QStringList events;
  QPointer<TLogForm> owner = CreateForm<TLogForm>(nullptr);
  // Self() is the form's component side, which is what owns other components; OwnerForm() leads
  // from there back to the form.
  QPointer<TLogForm> page = CreateForm<TLogForm>(owner->Self());
  EXPECT_EQ(page->OwnerForm(), owner.data());
  page->Events = &events;
  QPointer<TComponent> part = page->Part;
  owner->Free();  // frees the page it owns
  EXPECT_TRUE(owner.isNull());
  EXPECT_TRUE(page.isNull());
  EXPECT_TRUE(part.isNull());
  EXPECT_EQ(events.last(), "destroy:Part");

  // Deleted directly, a form still frees what it owns.
  auto* form = new TLogForm(nullptr);
  part = form->Part;
  delete form;
  EXPECT_TRUE(part.isNull());
}

TEST_F(Forms, CreatingUnknownClassesAndOtherComponentsFails) {
  for (const QString& name : {QStringLiteral("TNoSuchForm"), QStringLiteral("TNotAForm")}) {
    // EXPECT_THROW would not show the message, so the exception is caught by hand, and ADD_FAILURE
    // covers the case where none comes.
    try {
      CreateFormByName(name, nullptr);
      ADD_FAILURE() << name;
    } catch (const EClassNotFound& E) {
      EXPECT_EQ(E.Message(), QStringLiteral("Class %1 not found").arg(name));
    }
  }
}

TEST_F(Forms, OnShowFiresForTheFormsOwnShowingOnly) {
  QWidget host;
  QPointer<TLogForm> form = CreateForm<TLogForm>(nullptr);
  form->setParent(&host);
  // alClient makes the form fill its parent: it takes 300 x 200 when the host is shown and follows
  // the later resize to 320 x 150.
  form->SetAlign(alClient);
  form->show();  // the parent is hidden: not shown yet
  EXPECT_EQ(form->Log.count("show"), 0);
  host.resize(300, 200);
  host.show();
  EXPECT_EQ(form->Log.count("show"), 1);
  EXPECT_EQ(form->geometry(), QRect(0, 0, 300, 200));
  host.resize(320, 150);
  EXPECT_EQ(form->size(), QSize(320, 150));
  host.hide();
  host.show();  // the parent showing again is no show of the form
  EXPECT_EQ(form->Log.count("show"), 1);
  form->hide();
  form->show();
  EXPECT_EQ(form->Log.count("show"), 2);
  form->Free();
}

TEST_F(Forms, OnCloseDecidesWhatClosingDoes) {
  QPointer<TLogForm> form = CreateForm<TLogForm>(nullptr);
  form->show();
  form->CloseAction = caNone;
  // close() returns false when the close was refused, which is what caNone does.
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  form->CloseAction = caHide;
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(form->isVisible());
  form->show();
  form->CloseAction = caFree;
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(form.isNull());  // freed once the event is over
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 1000));
}

TEST_F(Forms, NameAndBorderStyle) {
  auto* owner = new TComponent(nullptr);
  TLogForm* a = CreateForm<TLogForm>(owner);
  TLogForm* b = CreateForm<TLogForm>(owner);
  a->SetName(QStringLiteral("PageA"));
  EXPECT_EQ(a->objectName(), "PageA");
  EXPECT_EQ(a->Self()->Name(), "PageA");
  EXPECT_EQ(owner->FindComponent(QStringLiteral("pagea")), a->Self());
  // Names are unique among the components of one owner. Both forms belong to the same owner, so
  // the second cannot be PageA too.
  EXPECT_THROW(b->SetName(QStringLiteral("PageA")), EComponentError);
  a->SetBorderStyle(bsNone);
  EXPECT_TRUE(a->windowFlags() & Qt::FramelessWindowHint);
  a->SetCaption(QStringLiteral("Title"));
  EXPECT_EQ(a->windowTitle(), "Title");
  delete owner;
}

TEST_F(Forms, FailingLifeCycleHandlersAreShownAndTheFormStaysSound) {
  ShownBoxes boxes;
  QPointer<TLogForm> form = CreateForm<TLogForm>(nullptr);
  form->OnShow = [](TObject*) { throw Exception(QStringLiteral("Cannot show")); };
  form->show();
  EXPECT_TRUE(form->isVisible());
  form->OnClose = [](TObject*, TCloseAction& Action) {
    // Set before the throw on purpose: the action of a handler that fails must not be carried out,
    // or the form would be freed here.
    Action = caFree;
    throw Exception(QStringLiteral("Cannot close"));
  };
  form->close();
  QCoreApplication::processEvents();
  ASSERT_FALSE(form.isNull()) << "a failed close frees nothing";
  EXPECT_TRUE(form->isVisible()) << "and keeps the form open";
  form->OnClose = nullptr;
  form->OnDestroy = [](TObject*) { throw Exception(QStringLiteral("Cannot destroy")); };
  // A failure in OnDestroy is not shown in a box but comes out of Free to the caller, after the
  // form has been freed. That is why the list of texts below ends with "Cannot close.".
  EXPECT_THROW(form->Free(), Exception);
  EXPECT_TRUE(form.isNull()) << "freed all the same";
  EXPECT_EQ(boxes.Texts, (QStringList{QStringLiteral("Cannot show."), QStringLiteral("Cannot close.")}));
  EXPECT_TRUE(boxes.Escaped.isEmpty());
}

// ---- Teardown ---------------------------------------------------------------------

// A form whose handlers write into a member of its own class, as the editors' handlers
// do (a use after free once the class is gone), and note each call in Heard, which
// outlives the form. The spin box takes a typed value when it is left.
class TTypingForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTypingForm(TComponent* AOwner) : TForm(AOwner) {
    Edit = new QLineEdit(this);
    Spin = new QSpinBox(this);
    Spin->setRange(0, 1000);
    // Without keyboard tracking, valueChanged waits until the field is left or Enter is pressed. A
    // typed value is thus still pending when the form is torn down, which is the case under test.
    Spin->setKeyboardTracking(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Edit);
    layout->addWidget(Spin);
    connect(Edit, &QLineEdit::editingFinished, this, GuardedSlot(this, [this] { Note("edit"); }));
    // Guarded through Self() here and through the form itself above, so both ways of naming the
    // guard are tested.
    connect(Spin, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] { Note("spin"); }));
    // Handlers connected without GuardedSlot stop as well.
    connect(Edit, &QLineEdit::editingFinished, this, [this] { Note("edit, unguarded"); });
    connect(Spin, &QSpinBox::valueChanged, this, [this] { Note("spin, unguarded"); });
    // A part of the form going with it, heard by a guarded slot.
    auto* part = new TComponent(Self());
    // No expected list contains "part gone": the part is destroyed after the handlers have been
    // cut off, so hearing it would be an error.
    connect(part, &QObject::destroyed, this, GuardedSlot(this, [this] { Note("part gone"); }));
  }
  void Note(const char* What) {
    Log.push_back(What);
    if (Heard) *Heard << QString::fromLatin1(What);
  }
  QLineEdit* Edit;
  QSpinBox* Spin;
  std::vector<std::string> Log{"created"};
  QStringList* Heard = nullptr;
};

// TeardownName uses these values as indexes into its table of names, so the two must keep the same
// order.
enum class TTeardown { Free, Delete, FreeHost, DeleteHost };

// Shows a form (alone, or embedded in a host form), gives Focused the focus, types Text
// into it, and tears the form down while it is focused.
class FormTeardown : public ::testing::TestWithParam<TTeardown> {
 protected:
  // An ASSERT in here leaves only this function, so the tests wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void Open() {
    const TTeardown how = GetParam();
    if (how == TTeardown::FreeHost || how == TTeardown::DeleteHost) {
      Host = CreateForm<TForm>(nullptr);
      // The host both owns the form as a component and, through setParent, holds it as a child
      // widget, so its end reaches the form by two paths.
      Form = CreateForm<TTypingForm>(Host->Self());
      Form->setParent(Host);
      Form->SetAlign(alClient);
      Host->resize(200, 120);
    } else {
      Form = CreateForm<TTypingForm>(nullptr);
      Form->resize(200, 120);
    }
    Form->Heard = &Heard;
    QWidget* window = Form->window();
    window->show();
    window->activateWindow();
    // Keyboard focus needs an active window; without it neither leaving a control nor the focus
    // check below would work.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  static void Type(QWidget* Focused, const QString& Text) {
    Focused->setFocus();
    // Ctrl+A selects what is there, so the typing replaces it: "12" over the spin box's 0 gives 12
    // and not a longer number.
    QTest::keyClick(Focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focused, Text);
  }
  // While the form lives, a value typed into Control reaches Handlers when the control
  // is left; typed again and the form torn down with Control focused, it reaches none.
  void LeaveThenTearDown(QWidget* Control, const QStringList& Handlers) {
    Type(Control, QStringLiteral("12"));
    // Tab moves the focus on, which commits the typed text and fires the handlers, proving that
    // they work while the form lives.
    QTest::keyClick(Control, Qt::Key_Tab);
    EXPECT_EQ(Heard, Handlers);
    EXPECT_EQ(Form->Spin->value(), Control == Form->Spin ? 12 : 0);
    Heard.clear();
    Type(Control, QStringLiteral("34"));
    // Without the focus nothing would be pending, and the check for silence after the teardown
    // would pass without testing anything.
    ASSERT_TRUE(Control->hasFocus());
    TearDownTheForm();
    EXPECT_TRUE(Heard.isEmpty()) << Heard.join(", ").toStdString();
  }
  void TearDownTheForm() {
    // Form is a plain pointer and cannot tell that its object is gone; this copy turns null when
    // the form is destroyed.
    QPointer<TTypingForm> form = Form;
    const TTeardown how = GetParam();
    // An embedded form is not torn down itself: its host goes and must take it along.
    TForm* going = Host ? Host : Form;
    if (how == TTeardown::Free || how == TTeardown::FreeHost)
      going->Free();
    else
      delete going;
    EXPECT_TRUE(form.isNull());
    Form = nullptr;
    Host = nullptr;
  }
  TForm* Host = nullptr;
  TTypingForm* Form = nullptr;
  QStringList Heard;
};

TEST_P(FormTeardown, AFocusedEditWithATypedTextReachesNoHandlerOfTheGoingForm) {
  ASSERT_NO_FATAL_FAILURE(Open());
  LeaveThenTearDown(Form->Edit, {"edit", "edit, unguarded"});
}

TEST_P(FormTeardown, AFocusedSpinBoxWithATypedValueReachesNoHandlerOfTheGoingForm) {
  ASSERT_NO_FATAL_FAILURE(Open());
  LeaveThenTearDown(Form->Spin, {"spin", "spin, unguarded"});
}

std::string TeardownName(const ::testing::TestParamInfo<TTeardown>& Info) {
  static const char* const names[] = {"Free", "Delete", "FreeHost", "DeleteHost"};
  return names[int(Info.param)];
}

INSTANTIATE_TEST_SUITE_P(Forms, FormTeardown,
                         ::testing::Values(TTeardown::Free, TTeardown::Delete, TTeardown::FreeHost,
                                           TTeardown::DeleteHost),
                         TeardownName);

// The form's OnDestroy still hears its controls: the form and its parts are whole then.
TEST_F(Forms, OnDestroyStillHearsTheFormsControls) {
  QStringList heard;
  auto* form = CreateForm<TTypingForm>(nullptr);
  form->Heard = &heard;
  form->OnDestroy = [form](TObject*) {
    EXPECT_FALSE(form->TornDown());
    // 5 differs from the starting 0, so valueChanged fires at once; a value set from code does not
    // wait as a typed one does.
    form->Spin->setValue(5);
  };
  form->Free();
  // Both handlers ran during OnDestroy, but "part gone" is absent although Free destroys the part:
  // the handlers stop between the two.
  EXPECT_EQ(heard, (QStringList{"spin", "spin, unguarded"}));
}

#include "Forms_test.moc"
