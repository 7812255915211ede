/*
 * Wraps a QAction so that triggering it, from a menu or a linked button, ends in Execute. An
 * assigned OnExecute or OnUpdate takes precedence; otherwise TargetWindow picks a window,
 * FindTarget asks its controls through HandlesTarget, and the virtual target methods do the work.
 * Update runs whenever the event loop is about to block, so HandlesTarget is called often and
 * should be quick and free of side effects.
 */
#include "ActnList.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

#include "Controls.h"
#include "Forms.h"

TCustomAction::TCustomAction(TComponent* AOwner) : TComponent(AOwner), FAction(new QAction(nullptr)) {
  QObject::connect(FAction, &QAction::triggered, this, GuardedSlot(this, [this] { Execute(); }));
  // The platform updates its actions whenever the application goes idle.
  if (auto* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()
                                                                ? QCoreApplication::instance()->thread()
                                                                : nullptr))
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                     GuardedSlot(this, [this] {
                       // An idle signal may still arrive during destruction, when the virtual
                       // calls in Update must no longer run.
                       if (!ComponentState().testFlag(csDestroying)) Update();
                     }));
}

// The QAction was created without a parent, so it has to be deleted here.
TCustomAction::~TCustomAction() { delete FAction; }

QString TCustomAction::Caption() const { return FAction->text(); }

void TCustomAction::SetCaption(const QString& Value) { FAction->setText(Value); }

void TCustomAction::SetHint(const QString& Value) {
  FHint = Value;
  const QString shortHint = Value.section(QLatin1Char('|'), 0, 0);
  // "Open|Open a file" gives the tool tip "Open" and the status tip "Open a file". Without a bar
  // both show the whole text.
  const QString longHint = Value.contains(QLatin1Char('|')) ? Value.section(QLatin1Char('|'), 1) : Value;
  FAction->setToolTip(shortHint);
  FAction->setStatusTip(longHint);
}

bool TCustomAction::Checked() const { return FAction->isChecked(); }

void TCustomAction::SetChecked(bool Value) {
  // Only actions that ever report a checked state show a check mark.
  if (!FAction->isCheckable()) FAction->setCheckable(true);
  FAction->setChecked(Value);
}

bool TCustomAction::Enabled() const { return FAction->isEnabled(); }

void TCustomAction::SetEnabled(bool Value) { FAction->setEnabled(Value); }

bool TCustomAction::HandlesTarget(TObject* Target) {
  Q_UNUSED(Target)
  return false;
}

void TCustomAction::ExecuteTarget(TObject* Target) { Q_UNUSED(Target) }

void TCustomAction::UpdateTarget(TObject* Target) { Q_UNUSED(Target) }

QWidget* TCustomAction::TargetWindow() const {
  QWidget* active = QApplication::activeWindow();
  QWidget* first = nullptr;
  for (QObject* o : FAction->associatedObjects()) {
    auto* w = qobject_cast<QWidget*>(o);
    // A menu is a window of its own: the window it belongs to is its parent's.
    while (w && qobject_cast<QMenu*>(w) && w->parentWidget()) w = w->parentWidget();
    if (!w || qobject_cast<QMenu*>(w)) continue;
    QWidget* window = w->window();
    // A widget in the active window wins at once; otherwise the first window found is kept, so an
    // action shown in several windows works on the one in use.
    if (window == active) return window;
    if (!first) first = window;
  }
  return first ? first : active;
}

TObject* TCustomAction::FindTarget() const {
  auto* self = const_cast<TCustomAction*>(this);
  QWidget* window = TargetWindow();
  if (!window) return nullptr;
  // The focused control first (or the control that holds the focused widget).
  for (QWidget* w = window->focusWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (TControl* c = FindControl(w)) {
      if (self->HandlesTarget(c)) return c;
      // Only the nearest control around the focus is asked. If it declines, the search goes on
      // through the window's visible widgets, not through its parents.
      break;
    }
  const QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    if (TControl* c = FindControl(w); c && self->HandlesTarget(c)) return c;
  }
  return nullptr;
}

bool TCustomAction::Execute() {
  if (!Enabled()) return false;
  if (OnExecute) {
    OnExecute(this);
    return true;
  }
  TObject* target = FindTarget();
  if (!target) {
    // With no target and no OnUpdate, this disables the action at once instead of at the next idle
    // moment.
    Update();
    return false;
  }
  // ExecuteTarget may destroy this action, for example by closing the form that owns it, so Update
  // runs only if it survived.
  QPointer<TCustomAction> guard(this);
  ExecuteTarget(target);
  if (guard) Update();
  return true;
}

bool TCustomAction::Update() {
  if (OnUpdate) {
    OnUpdate(this);
    return true;
  }
  if (TObject* target = FindTarget()) {
    SetEnabled(true);
    UpdateTarget(target);
  } else {
    SetEnabled(false);
  }
  return true;
}

void LinkAction(QAbstractButton* Control, TCustomAction* Action) {
  if (!Control || !Action) return;
  QAction* action = Action->Action();
  // The action looks for its target in the windows of the controls it is added to.
  Control->addAction(action);
  auto show = [Control, action] {
    Control->setText(action->text());
    Control->setToolTip(action->toolTip());
    Control->setStatusTip(action->statusTip());
    Control->setEnabled(action->isEnabled());
    if (Control->isCheckable()) Control->setChecked(action->isChecked());
  };
  show();
  QObject::connect(action, &QAction::changed, Control, show);
  // The control's own toggle gives way to the state the action reports.
  QObject::connect(Control, &QAbstractButton::clicked, action, [action, show] {
    // The click has already toggled a checkable button. Once the action has run, show() sets the
    // button to the action's state, even when the action did not change and sent no signal.
    action->trigger();
    show();
  });
}
