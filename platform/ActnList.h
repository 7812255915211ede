// Actions that menus and tool buttons share: a component with a caption, a hint and a
// checked and enabled state over one QAction, which menus and tool bars show. An action
// with no OnExecute finds the object it works on (its target) when it runs: the focused
// control of the window it was triggered from, then that window's other visible controls
// in order. The same search runs when the application goes idle, so that the action's
// checked state follows its target and an action without one is disabled.
#pragma once

#include <QPointer>
#include <QString>

#include "Classes.h"

class QAbstractButton;
class QAction;
class QWidget;

class TCustomAction : public TComponent {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
  Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
  Q_CLASSINFO("default:Checked", "false")
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default:Enabled", "true")

 public:
  Q_INVOKABLE explicit TCustomAction(TComponent* AOwner);
  ~TCustomAction() override;

  // What menus and tool bars add (QWidget::addAction, QToolButton::setDefaultAction).
  QAction* Action() const { return FAction; }

  QString Caption() const;
  void SetCaption(const QString& Value);
  // "Short|Long": tool tips show the short part.
  const QString& Hint() const { return FHint; }
  void SetHint(const QString& Value);
  bool Checked() const;
  void SetChecked(bool Value);
  bool Enabled() const;
  void SetEnabled(bool Value);

  // Whether the action works on Target (a control, or any object a caller offers).
  virtual bool HandlesTarget(TObject* Target);
  virtual void ExecuteTarget(TObject* Target);
  virtual void UpdateTarget(TObject* Target);

  // OnExecute when assigned, else ExecuteTarget on the target found in the window of
  // the triggering menu or button (the active window when it has none). False when
  // nothing ran.
  virtual bool Execute();
  // OnUpdate when assigned, else UpdateTarget on the target found, or disabled when
  // none is found. False when the action has no way to update.
  virtual bool Update();

  // The target the action would run on now; nullptr when none.
  TObject* FindTarget() const;

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 private:
  QWidget* TargetWindow() const;
  QAction* FAction;
  QString FHint;
  QPointer<QWidget> FTriggeredFrom;
};

// Binds a button or check box to an action, as its Action property does: the control
// shows the action's caption, hint, enabled and (a check box) checked state as they
// change, and a click runs the action in the control's window.
void LinkAction(QAbstractButton* Control, TCustomAction* Action);
