// The point and figure series' editor.
#include "JovPointFigureEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "JovEdiPoin.h"
#include "JovPointFigure.h"
#include "JovQenCo.h"
#include "JovSeriesEditHelp.h"
#include "SysUtils.h"

// Edits two numbers of a point and figure series and gives its two symbols pointer tabs. FormShow
// binds the series from the form's tag, fills the edits and sets FShowing last; until then
// EditDone ignores them. A finished edit is parsed and checked before it reaches the series, and a
// refused one is replaced by the series' current values.
TPointFigureEditor::TPointFigureEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("PointFigureEditor"));
  SetCaption(QStringLiteral("Point & Figure"));
  EBoxSize = new QLineEdit(QStringLiteral("1"), this);
  EBoxSize->setObjectName(QStringLiteral("EBoxSize"));
  LBoxSize = NewBuddyLabel(QStringLiteral("LBoxSize"), QStringLiteral("&Box size:"), EBoxSize, this);
  EReversal = new QLineEdit(QStringLiteral("3"), this);
  EReversal->setObjectName(QStringLiteral("EReversal"));
  LReversal = NewBuddyLabel(QStringLiteral("LReversal"), QStringLiteral("&Reversal amount:"), EReversal, this);
  for (QLineEdit* e : {EBoxSize, EReversal}) e->setMaximumWidth(90);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LBoxSize, 0, 0);
  grid->addWidget(EBoxSize, 0, 1);
  grid->addWidget(LReversal, 1, 0);
  grid->addWidget(EReversal, 1, 1);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(2, 1);
  for (QLineEdit* e : {EBoxSize, EReversal})
    connect(e, &QLineEdit::editingFinished, this, GuardedSlot(this, [this, e] { EditDone(e); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Restores FShowing to what it was: still false when called from FormShow, true again after a
// refusal in EditDone.
void TPointFigureEditor::ShowValues() {
  const bool old = std::exchange(FShowing, false);
  EReversal->setText(FloatToStr(FSeries->ReversalAmount()));
  EBoxSize->setText(FloatToStr(FSeries->BoxSize()));
  FShowing = old;
}

void TPointFigureEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  FSeries = qobject_cast<TPointFigureSeries*>(FormTag(this));
  if (!FSeries) return;
  ShowValues();
  // Embedded in a series page: the two symbols get tabs of their own, Up first.
  if (parentWidget() && !FUp) {
    // Down is added before Up because the tab inserted later lands in front.
    FDown = AddPointerEditorTab(this, FSeries->DownSymbol(), MsgDown);
    FUp = AddPointerEditorTab(this, FSeries->UpSymbol(), MsgUp);
  }
  ApplyTranslationHook(this);
  FShowing = true;
}

void TPointFigureEditor::EditDone(QLineEdit* Edit) {
  if (!FShowing || !FSeries) return;
  const QString text = Edit->text().trimmed();
  double v = 0;
  QString refusal;
  // Zero shows the difference between the edits: "0" is refused as a box size but accepted as a
  // reversal amount.
  if (!TryStrToFiniteFloat(text, v))
    refusal = NotAFloatError(text).Message();
  else if (Edit == EBoxSize && v <= 0)
    refusal = MsgPointFigureBoxSize;
  if (!refusal.isEmpty()) {
    // The values go back before the message opens, since losing focus to it can fire
    // editingFinished again, and the refused text would then be reported twice.
    ShowValues();
    Application()->ShowException(EConvertError(refusal));
    return;
  }
  if (Edit == EBoxSize)
    FSeries->SetBoxSize(v);
  else
    FSeries->SetReversalAmount(v);
}

void InitializeJovPointFigureEdit() { RegisterClass(&TPointFigureEditor::staticMetaObject); }

void FinalizeJovPointFigureEdit() { UnRegisterClass(&TPointFigureEditor::staticMetaObject); }
