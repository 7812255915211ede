// The contour series' format page.
#include "JovContourEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "JovSeriesEditHelp.h"
#include "SysUtils.h"

// ---- TColorShape ----

TColorShape::TColorShape(QWidget* Parent) : QFrame(Parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setCursor(Screen()->Cursors(crJovHand));
}

// Changes only what is shown and does not call OnMouseUp. The owner has to write the colour to the
// level itself.
void TColorShape::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  update();
}

void TColorShape::paintEvent(QPaintEvent* Event) {
  {
    // The painter has a block of its own so that it ends before QFrame::paintEvent opens another
    // one on the same widget; Qt allows one at a time. With clNone nothing is filled and only the
    // frame shows.
    QPainter p(this);
    if (FColor != clNone) p.fillRect(contentsRect(), ColorToQColor(ColorToRGB(FColor)));
  }
  QFrame::paintEvent(Event);
}

void TColorShape::mouseReleaseEvent(QMouseEvent* Event) {
  QFrame::mouseReleaseEvent(Event);
  // A press that is dragged off the shape and released outside counts as cancelled.
  if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnMouseUp) OnMouseUp();
}

// ---- TContourSeriesEditor ----

TContourSeriesEditor::TContourSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("ContourSeriesEditor"));
  Button2 = NewPenButton(QStringLiteral("Button2"), QStringLiteral("&Pen..."), this);
  UDYPos = new TJovUpDown(this, QStringLiteral("UDYPos"), QStringLiteral("SEYPos"), -30000, 30000);
  UDYPos->setGroupSeparatorShown(false);
  SEYPos = UDYPos->Edit();
  LYPos = NewBuddyLabel(QStringLiteral("LYPos"), QStringLiteral("&Vertical Position:"), UDYPos, this);
  CBYPosLevel = NewCheckBox(QStringLiteral("CBYPosLevel"), QStringLiteral("Levels p&osition"), this);

  GBLevels = new QGroupBox(QStringLiteral("Levels:"), this);
  GBLevels->setObjectName(QStringLiteral("GBLevels"));
  CBAutoLevels = NewCheckBox(QStringLiteral("CBAutoLevels"), QStringLiteral("&Automatic"), GBLevels);
  UDNum = new TJovUpDown(GBLevels, QStringLiteral("UDNum"), QStringLiteral("SENum"), 1, 150);
  SENum = UDNum->Edit();
  LNum = NewBuddyLabel(QStringLiteral("LNum"), QStringLiteral("&Number:"), UDNum, GBLevels);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("&Color Each"), GBLevels);
  // The range stays 0 to 0 until LevelMaximumRule knows how many levels the series has.
  UDLevel = new TJovUpDown(GBLevels, QStringLiteral("UDLevel"), QStringLiteral("ELevel"), 0, 0);
  ELevel = UDLevel->Edit();
  LLevel = NewBuddyLabel(QStringLiteral("LLevel"), QStringLiteral("&Level:"), UDLevel, GBLevels);
  SHColor = new TColorShape(GBLevels);
  SHColor->setObjectName(QStringLiteral("SHColor"));
  EValue = new QLineEdit(GBLevels);
  EValue->setObjectName(QStringLiteral("EValue"));
  EValue->setMaximumWidth(EValue->fontMetrics().horizontalAdvance('0') * 12);
  LValue = NewBuddyLabel(QStringLiteral("LValue"), QStringLiteral("Value:"), EValue, GBLevels);
  bLevelPen = NewPenButton(QStringLiteral("bLevelPen"), QStringLiteral("P&en..."), GBLevels);
  cbDefaultPen = NewCheckBox(QStringLiteral("cbDefaultPen"), QStringLiteral("&Default"), GBLevels);
  auto* levels = new QGridLayout(GBLevels);
  levels->addWidget(CBAutoLevels, 0, 0, 1, 2);
  levels->addWidget(LNum, 0, 2);
  levels->addWidget(UDNum, 0, 3);
  levels->addWidget(CBColorEach, 0, 4, 1, 2);
  levels->addWidget(LLevel, 1, 0);
  levels->addWidget(UDLevel, 1, 1);
  levels->addWidget(SHColor, 1, 2);
  levels->addWidget(LValue, 1, 3, Qt::AlignRight);
  levels->addWidget(EValue, 1, 4);
  levels->addWidget(bLevelPen, 2, 1, 1, 2);
  levels->addWidget(cbDefaultPen, 2, 3, 1, 2);
  levels->setColumnStretch(6, 1);

  CBSmooth = NewCheckBox(QStringLiteral("CBSmooth"), QStringLiteral("&Smooth"), this);
  CBInterpolate = NewCheckBox(QStringLiteral("CBInterpolate"), QStringLiteral("&Interpolate"), this);
  CBInterpolate->setEnabled(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Button2, 0, 0, Qt::AlignLeft);
  grid->addWidget(LYPos, 1, 0);
  grid->addWidget(UDYPos, 1, 1);
  grid->addWidget(CBYPosLevel, 1, 2);
  grid->addWidget(GBLevels, 2, 0, 1, 4);
  grid->addWidget(CBSmooth, 3, 0);
  grid->addWidget(CBInterpolate, 3, 1, 1, 2);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(4, 1);

  auto guarded = [this](auto F) { return GuardedSlot(this, std::move(F)); };
  // The order matters: the series gets its new levels first, then the limit of the level up-down
  // is lowered or raised, then the level is shown. If level 8 is shown and NumLevels becomes 5,
  // the limit drops to 4 and the up-down moves to 4 without a signal, so ShowLevel has to be
  // called here.
  connect(UDNum, &QSpinBox::valueChanged, this, guarded([this] {
            if (Quiet()) return;
            FSeries->SetNumLevels(UDNum->value());
            FSeries->CreateAutoLevels();
            LevelMaximumRule();
            ShowLevel();
          }));
  connect(CBYPosLevel, &QCheckBox::toggled, this, guarded([this] {
            // Stands before the test of FShowing because it changes only the form and should
            // follow the box during filling too.
            UDYPos->setEnabled(!CBYPosLevel->isChecked());
            if (FShowing && FSeries) FSeries->SetYPositionLevel(CBYPosLevel->isChecked());
          }));
  connect(UDYPos, &QSpinBox::valueChanged, this, guarded([this] {
            if (!Quiet()) FSeries->SetYPosition(UDYPos->value());
          }));
  connect(CBColorEach, &QCheckBox::toggled, this, guarded([this] {
            if (Quiet()) return;
            FSeries->SetColorEachPoint(CBColorEach->isChecked());
            // The levels are built again with the new colouring, so the colour on display is out
            // of date until ShowLevel runs.
            FSeries->CreateAutoLevels();
            ShowLevel();
          }));
  connect(CBAutoLevels, &QCheckBox::toggled, this, guarded([this] {
            if (Quiet()) return;
            FSeries->SetAutomaticLevels(CBAutoLevels->isChecked());
            NumLevelsRule();
          }));
  SHColor->OnMouseUp = guarded([this] { ColorClick(); });
  connect(UDLevel, &QSpinBox::valueChanged, this, guarded([this] {
            if (!Quiet() && FSeries->Levels()->Count() > 0) ShowLevel();
          }));
  // The value counts when the edit is left: a text that is no number is refused with
  // the system's message and leaves the level (and the automatic levels) as they were.
  connect(EValue, &QLineEdit::editingFinished, this, guarded([this] {
            // setText clears the modified flag, so a text put there by ShowLevel is not taken as
            // input. Leaving the edit untouched therefore does not round the level's value to the
            // three decimals shown.
            TContourLevel* level = Quiet() ? nullptr : CurrentLevel();
            if (!level || !EValue->isModified()) return;
            // Cleared before anything else, so that a further editingFinished for the same text,
            // such as the loss of focus after Return, ends at the test above.
            EValue->setModified(false);
            const QString text = EValue->text().trimmed();
            double v = 0;
            if (!TryStrToFiniteFloat(text, v)) {
              // The old value goes back into the edit before the throw, as nothing after it runs.
              EValue->setText(FormatFloat(QStringLiteral("0.###"), level->UpToValue()));
              throw NotAFloatError(text);
            }
            level->SetUpToValue(v);
            ShowAutoLevels();
          }));
  // The pen button has run its dialog on the level's own pen.
  connect(bLevelPen, &QPushButton::clicked, this, guarded([this] {
            TContourLevel* level = CurrentLevel();
            if (!level || level->UsesDefaultPen()) return;
            {
              // Without the blocker, unchecking the box would run DefaultPenClick in the middle of
              // this handler.
              const QSignalBlocker block(cbDefaultPen);
              cbDefaultPen->setChecked(false);
            }
            // The level takes the colour chosen for its pen, and the shape is updated to match.
            level->SetColor(level->OwnPen()->Color());
            SHColor->SetColor(level->Color());
            ShowAutoLevels();
          }));
  connect(cbDefaultPen, &QCheckBox::toggled, this, guarded([this] {
            if (!Quiet()) DefaultPenClick();
          }));
  connect(CBSmooth, &QCheckBox::toggled, this, guarded([this] {
            // Interpolation is offered only while smoothing is on; this follows the box even when
            // nothing is written.
            CBInterpolate->setEnabled(CBSmooth->isChecked());
            if (FShowing && FSeries) FSeries->Smoothing()->SetActive(CBSmooth->isChecked());
          }));
  connect(CBInterpolate, &QCheckBox::toggled, this, guarded([this] {
            if (FShowing && FSeries) FSeries->Smoothing()->SetInterpolate(CBInterpolate->isChecked());
          }));
}

// Looks the level up anew at each call, so callers hold no pointer from before the levels were
// rebuilt. With 5 levels, 4 gives the last one and 5 gives nullptr, as does a missing series.
TContourLevel* TContourSeriesEditor::CurrentLevel() const {
  if (!FSeries) return nullptr;
  const int i = UDLevel->value();
  return i >= 0 && i < FSeries->Levels()->Count() ? FSeries->Levels()->Items(i) : nullptr;
}

// Shows the series' automatic flag again after a level was edited by hand. The blocker keeps the
// box from writing the flag back, which would also skip its handler's call of NumLevelsRule, so
// that call is made here.
void TContourSeriesEditor::ShowAutoLevels() {
  if (!FSeries) return;
  const QSignalBlocker block(CBAutoLevels);
  CBAutoLevels->setChecked(FSeries->AutomaticLevels());
  NumLevelsRule();
}

// Reads the box and not the series, so the box must be up to date before the call.
void TContourSeriesEditor::NumLevelsRule() {
  SetControlsEnabled(CBAutoLevels->isChecked(), QList<QWidget*>{LNum, UDNum, CBColorEach});
}

// Levels count from 0: 10 levels give a limit of 9, and no levels give 0 instead of -1. The signal
// is blocked because a lower limit can move the value; the caller shows the level afterwards. The
// series must be set.
void TContourSeriesEditor::LevelMaximumRule() {
  const QSignalBlocker block(UDLevel);
  UDLevel->setMaximum(std::max(0, FSeries->NumLevels() - 1));
}

void TContourSeriesEditor::ShowLevel() {
  TContourLevel* level = CurrentLevel();
  if (!level) return;
  // While this is true Quiet() holds, so setting the default pen box below does not run
  // DefaultPenClick. The former value is put back at the end, not false, so that a nested call
  // does not end the quiet of an outer one.
  const bool old = std::exchange(FFillingLevel, true);
  SHColor->SetColor(level->Color());
  EValue->setText(FormatFloat(QStringLiteral("0.###"), level->UpToValue()));
  cbDefaultPen->setChecked(level->UsesDefaultPen());
  bLevelPen->setEnabled(!level->UsesDefaultPen());
  bLevelPen->LinkPen(level->OwnPen());
  FFillingLevel = old;
}

// Works on a copy of the colour, so a cancelled dialog leaves both the level and the shape as they
// were.
void TContourSeriesEditor::ColorClick() {
  TContourLevel* level = CurrentLevel();
  if (!level) return;
  TColor color = level->Color();
  if (!ChangeColorByDialog(this, color)) return;
  // The dialog may have outlived the series or its level.
  level = CurrentLevel();
  if (!level) return;
  SHColor->SetColor(color);
  level->SetColor(color);
  if (!level->UsesDefaultPen()) bLevelPen->update();
  ShowAutoLevels();
}

// Switches the level between the default pen and its own, with the box as the source.
void TContourSeriesEditor::DefaultPenClick() {
  TContourLevel* level = CurrentLevel();
  bLevelPen->setEnabled(!cbDefaultPen->isChecked());
  if (!level) return;
  if (cbDefaultPen->isChecked()) {
    // Unlinked before the level gives up its pen, so the button does not keep pointing to it.
    bLevelPen->LinkPen(nullptr);
    level->SetPen(nullptr);
  } else {
    bLevelPen->LinkPen(level->Pen());
  }
  ShowAutoLevels();
}

void TContourSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TContourSeries*>(FormTag(this));
  TContourSeries* s = FSeries.data();
  if (!s) return;
  CBColorEach->setChecked(s->ColorEachPoint());
  CBYPosLevel->setChecked(s->YPositionLevel());
  // Set directly as well as in the handler: toggled is sent only on a change, so a box that
  // already has the right state would leave the up-down as it was. The same holds for
  // CBInterpolate and NumLevelsRule below.
  UDYPos->setEnabled(!s->YPositionLevel());
  // Clamped before rounding, so a huge position cannot overflow the int: 12.6 shows as 13 and
  // 45000 as 30000.
  UDYPos->setValue(int(std::lround(std::clamp(s->YPosition(), -30000.0, 30000.0))));
  CBAutoLevels->setChecked(s->AutomaticLevels());
  UDNum->setValue(std::clamp(s->NumLevels(), 1, 150));
  LevelMaximumRule();
  CBSmooth->setChecked(s->Smoothing()->Active());
  CBInterpolate->setChecked(s->Smoothing()->Interpolate());
  CBInterpolate->setEnabled(s->Smoothing()->Active());
  Button2->LinkPen(s->Pen());
  NumLevelsRule();
  // FormShow can run more than once, but the tab is added once. FGrid3D is a QPointer, so it turns
  // null if the page is destroyed and the tab is then made again.
  if (!FGrid3D) FGrid3D = AddGrid3DEditorTab(this, s);
  // Last, because it depends on the limit set by LevelMaximumRule.
  ShowLevel();
}

void InitializeJovContourEdit() { RegisterClass(&TContourSeriesEditor::staticMetaObject); }

void FinalizeJovContourEdit() { UnRegisterClass(&TContourSeriesEditor::staticMetaObject); }
