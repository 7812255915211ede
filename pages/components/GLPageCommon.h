// What the OpenGL pages share: a free drawing panel in the place of the base form's chart,
// the commander bound to a panel with its Rotate button down, and the activation of the
// OpenGL component that, where no context can be made, leaves the GDI canvas and says why
// in the page's explanation.
#pragma once

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QSlider>

#include "Base.h"
#include "JovCommander.h"
#include "JovDraw3D.h"
#include "JovOpenGL.h"
#include "SysUtils.h"

namespace Pages {

// A TDraw3D owned by Form that takes the place of Chart1 (hidden) under the control strip.
inline TDraw3D* ReplaceChartByDraw3D(TBaseForm* Form, const QString& Name) {
  auto* draw = new TDraw3D(Form->Self());
  draw->SetName(Name);
  QWidget* lower = Form->Chart1->Widget()->parentWidget();
  draw->SetParentWidget(lower);
  draw->Widget()->setObjectName(Name);
  Form->Chart1->Widget()->hide();
  static_cast<QVBoxLayout*>(lower->layout())->addWidget(draw->Widget(), 1);
  return draw;
}

// The commander across the top of the page, bound to Panel, Rotate pressed.
inline TJovCommander* AddCommander(TBaseForm* Form, TCustomJovPanel* Panel, bool HideNormal = false) {
  auto* commander = new TJovCommander(Form);
  commander->setObjectName(QStringLiteral("JovCommander1"));
  commander->SetAlign(alTop);
  static_cast<QVBoxLayout*>(Form->layout())->insertWidget(0, commander);
  commander->SetPanel(Panel);
  if (HideNormal && commander->ButtonNormal()) commander->ButtonNormal()->hide();
  if (commander->ButtonRotate()) {
    commander->ButtonRotate()->SetDown(true);
    commander->ButtonRotateClick();
  }
  return commander;
}

// Activates or deactivates GL; when a context cannot be made the panel keeps its GDI
// canvas and the explanation gets the reason as its last paragraph (once). True when
// the state asked for was reached.
inline bool SetOpenGLActive(TBaseForm* Form, TJovOpenGL* GL, bool Value) {
  GL->SetActive(Value);
  if (Value && !GL->Active()) {
    const QString why = GL->InactiveReason().isEmpty() ? Format(MsgOpenGLUnavailable, {QStringLiteral("no context")})
                                                       : GL->InactiveReason();
    const QString note = why + QStringLiteral(". The page draws with the GDI canvas.");
    if (!Form->Memo1->toPlainText().contains(note)) Form->Memo1->appendPlainText(QStringLiteral("\n") + note);
    return false;
  }
  return true;
}

// A second control strip under Panel1, for pages with more controls than one row holds.
inline QFrame* AddStrip(TBaseForm* Form, const QString& Name, QWidget* After = nullptr) {
  auto* strip = new QFrame(Form->Panel1->parentWidget());
  strip->setObjectName(Name);
  strip->setFixedHeight(Form->Panel1->height() > 0 ? Form->Panel1->height() : 41);
  strip->setFrameShape(QFrame::Panel);
  strip->setFrameShadow(QFrame::Raised);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(8, 2, 8, 2);
  row->setSpacing(8);
  row->addStretch(1);
  auto* lower = static_cast<QVBoxLayout*>(Form->Panel1->parentWidget()->layout());
  lower->insertWidget(lower->indexOf(After ? After : Form->Panel1) + 1, strip);
  return strip;
}

// A labelled horizontal track bar (a slider) of the given range and position.
inline QSlider* AddTrackBar(QFrame* Strip, const QString& Name, const QString& Caption, int Min, int Max,
                            int Position, int Width = 80) {
  auto* label = new QLabel(Caption, Strip);
  label->setObjectName(QStringLiteral("L") + Name);
  AddToStrip(Strip, label);
  auto* bar = new QSlider(Qt::Horizontal, Strip);
  bar->setObjectName(Name);
  bar->setRange(Min, Max);
  bar->setValue(Position);
  bar->setFixedWidth(Width);
  label->setBuddy(bar);
  AddToStrip(Strip, bar);
  return bar;
}

}  // namespace Pages
