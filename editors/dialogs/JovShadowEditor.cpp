// The shadow editor form.
#include "JovShadowEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "JovProcs.h"

// Edits a drop shadow through spin boxes and a colour button, writing each spin box change
// straight to the shadow. The shadow arrives through RefreshControls or through the form's Tag,
// which FormShow reads. Values flow from shadow to controls in RefreshControls and back in the
// change handlers. FLoading separates the two directions: while it is on, the handlers write
// nothing, and it stays on until the first FormShow ends.
TJovShadowEditor::TJovShadowEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovShadowEditor"));
  SetCaption(QStringLiteral("Shadow editor"));
  BShadowColor = NewColorButton(QStringLiteral("BShadowColor"), QStringLiteral("&Color..."), this);
  UDShadowSize = new TJovUpDown(this, QStringLiteral("UDShadowSize"), QStringLiteral("Edit1"), -100, 100);
  Edit1 = UDShadowSize->Edit();
  UDShaVert = new TJovUpDown(this, QStringLiteral("UDShaVert"), QStringLiteral("EVertSize"), -100, 100);
  EVertSize = UDShaVert->Edit();
  UDShadowTransp = new TJovUpDown(this, QStringLiteral("UDShadowTransp"), QStringLiteral("EShadowTransp"), 0, 100);
  EShadowTransp = UDShadowTransp->Edit();
  LHorizSize = NewBuddyLabel(QStringLiteral("LHorizSize"), QStringLiteral("&Horiz. Size:"), UDShadowSize, this);
  LVertSize = NewBuddyLabel(QStringLiteral("LVertSize"), QStringLiteral("&Vert. Size:"), UDShaVert, this);
  LTransparency =
      NewBuddyLabel(QStringLiteral("LTransparency"), QStringLiteral("&Transparency:"), UDShadowTransp, this);
  BOK = NewButton(QStringLiteral("BOK"), QStringLiteral("OK"), this);
  BOK->hide();

  // The colour button on top, the three sizes under it beside their labels.
  auto* grid = new QGridLayout(this);
  grid->addWidget(BShadowColor, 0, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(LHorizSize, 1, 0);
  grid->addWidget(UDShadowSize, 1, 1);
  grid->addWidget(LVertSize, 2, 0);
  grid->addWidget(UDShaVert, 2, 1);
  grid->addWidget(LTransparency, 3, 0);
  grid->addWidget(UDShadowTransp, 3, 1);
  grid->addWidget(BOK, 4, 1, Qt::AlignRight);
  grid->setRowStretch(5, 1);

  connect(UDShadowSize, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UDShaVert, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { EVertSizeChange(); }));
  connect(UDShadowTransp, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { EShadowTranspChange(); }));
  connect(BOK, &QPushButton::clicked, this, GuardedSlot(this, [this] { CloseModalForm(this, mrOk); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Null only drops the link: the spin boxes keep their last values, and the handlers then write
// nowhere.
void TJovShadowEditor::RefreshControls(TJovShadow* AShadow) {
  FShadow = AShadow;
  if (!AShadow) return;
  // Restored rather than cleared, so a call made before the first showing leaves the handlers off.
  const bool old = FLoading;
  FLoading = true;
  // setValue emits valueChanged at once. Without FLoading, a shadow size of 150 would be cut to
  // the box's maximum of 100 and written back.
  UDShadowSize->setValue(AShadow->HorizSize());
  UDShaVert->setValue(AShadow->VertSize());
  UDShadowTransp->setValue(AShadow->Transparency());
  BShadowColor->LinkProperty(AShadow, QStringLiteral("Color"));
  FLoading = old;
}

// A Tag without a shadow, as EmbedShadowEditor leaves it, keeps the shadow RefreshControls set
// earlier.
void TJovShadowEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (auto* s = qobject_cast<TJovShadow*>(FormTag(this))) FShadow = s;
  if (FShadow) RefreshControls(FShadow.data());
  ApplyTranslationHook(this);
  FLoading = false;
}

void TJovShadowEditor::Edit1Change() {
  if (!FLoading && FShadow) FShadow->SetHorizSize(UDShadowSize->value());
}

void TJovShadowEditor::EVertSizeChange() {
  if (!FLoading && FShadow) FShadow->SetVertSize(UDShaVert->value());
}

void TJovShadowEditor::EShadowTranspChange() {
  if (!FLoading && FShadow) FShadow->SetTransparency(UDShadowTransp->value());
}

// Edits reach the shadow while the dialog is open, so a False result does not mean they were
// undone.
bool ShowShadowEditor(TComponent* Owner, TJovShadow* Shadow) {
  auto* e = CreateDialogForm<TJovShadowEditor>(Owner);
  TFormFreer freer{e};
  SetFormTag(e, Shadow);
  // The constructor hides OK because an embedded editor has no modal run to end.
  e->BOK->show();
  return ShowModalForm(e) == mrOk;
}

// The caller passes the shadow to RefreshControls afterwards.
TJovShadowEditor* EmbedShadowEditor(QWidget* TabSheet) {
  auto* e = CreateForm<TJovShadowEditor>(OwnerFormOf(TabSheet));
  EmbedForm(e, TabSheet, nullptr);
  return e;
}

void InitializeJovShadowEditor() { RegisterClass(&TJovShadowEditor::staticMetaObject); }

void FinalizeJovShadowEditor() { UnRegisterClass(&TJovShadowEditor::staticMetaObject); }
