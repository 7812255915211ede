// The font editor form and the font dialog.
#include "JovEdiFont.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "JovEdiGrad.h"
#include "JovProcs.h"
#include "JovShadowEditor.h"

// Edits a font's face, colour, spacing, outline, gradient and shadow, writing changes straight to
// the font. RefreshControls loads a font, with FLoading set so that filling the controls does not
// count as editing. Hosts call it directly on an embedded editor, while the dialog passes its font
// through the form tag for FormShow to pick up. Parts that the font may lack are requested only
// from the user's clicks, so viewing a font leaves it unchanged.
TJovFontEditor::TJovFontEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovFontEditor"));
  SetCaption(QStringLiteral("JovFont Editor"));
  Button3 = NewButton(QStringLiteral("Button3"), QStringLiteral("&Font..."), this);
  SHText = new QFrame(this);
  SHText->setObjectName(QStringLiteral("SHText"));
  SHText->setFrameShape(QFrame::Box);
  SHText->setFixedSize(25, 25);
  SHText->setCursor(Qt::PointingHandCursor);
  // Needed for the colour: a plain frame paints its palette's window colour only with this on.
  SHText->setAutoFillBackground(true);
  // A QFrame has no clicked signal, so eventFilter catches the mouse release instead.
  SHText->installEventFilter(this);
  UDInter = new TJovUpDown(this, QStringLiteral("UDInter"), QStringLiteral("Edit2"), -100, 100);
  Edit2 = UDInter->Edit();
  LInter = NewBuddyLabel(QStringLiteral("LInter"), QStringLiteral("&Inter-char spacing:"), UDInter, this);
  BOutline = NewPenButton(QStringLiteral("BOutline"), QStringLiteral("&Outline..."), this);
  BGradient = NewButton(QStringLiteral("BGradient"), QStringLiteral("&Gradient..."), this);
  BShadow = NewButton(QStringLiteral("BShadow"), QStringLiteral("&Shadow..."), this);
  CBOutGrad = NewCheckBox(QStringLiteral("CBOutGrad"), QStringLiteral("O&utline gradient"), this);

  // The font button with its colour swatch, the spacing, then the outline, gradient
  // and shadow buttons.
  auto* grid = new QGridLayout(this);
  grid->addWidget(Button3, 0, 0);
  grid->addWidget(SHText, 0, 1, Qt::AlignLeft);
  grid->addWidget(LInter, 1, 0);
  grid->addWidget(UDInter, 1, 1);
  grid->addWidget(BOutline, 2, 0);
  grid->addWidget(BGradient, 2, 1);
  grid->addWidget(BShadow, 3, 0);
  grid->addWidget(CBOutGrad, 3, 1);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(2, 1);

  connect(Button3, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button3Click(); }));
  connect(UDInter, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));
  connect(BGradient, &QPushButton::clicked, this, GuardedSlot(this, [this] { BGradientClick(); }));
  connect(BOutline, &QPushButton::clicked, this, GuardedSlot(this, [this] { BOutlineClick(); }));
  connect(BShadow, &QPushButton::clicked, this, GuardedSlot(this, [this] { BShadowClick(); }));
  connect(CBOutGrad, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBOutGradClick(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Only a left-button release on the swatch opens the colour dialog, and the event still goes on to
// the base class.
bool TJovFontEditor::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == SHText && Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
    SHTextMouseUp();
  return TForm::eventFilter(Watched, Event);
}

void TJovFontEditor::PaintSwatch() {
  if (!FFont) return;
  // Changes a copy of the palette and sets it back, which keeps the other colour roles and
  // triggers the repaint.
  QPalette p = SHText->palette();
  p.setColor(QPalette::Window, ColorToQColor(FFont->Color()));
  SHText->setPalette(p);
}

// A null font only empties FFont; the controls keep their old values and the handlers then do
// nothing.
void TJovFontEditor::RefreshControls(TJovFont* AFont) {
  FFont = AFont;
  if (!AFont) return;
  FLoading = true;
  PaintSwatch();
  UDInter->setValue(AFont->InterCharSize());
  // The outline pen and the gradient are made only when the user edits them, so that a
  // font that was only looked at stores nothing new.
  BOutline->LinkPen(AFont->HasOutLine() ? AFont->OutLine() : nullptr);
  // The order of the test counts: Gradient() is not called unless HasGradient() is true.
  CBOutGrad->setChecked(AFont->HasGradient() && AFont->Gradient()->Outline());
  FLoading = false;
}

void TJovFontEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (auto* f = qobject_cast<TJovFont*>(FormTag(this))) FFont = f;
  if (FFont) RefreshControls(FFont.data());
  ApplyTranslationHook(this);
}

void TJovFontEditor::Button3Click() {
  if (FFont && ChooseFont(OwnerFormOf(this), FFont.data())) PaintSwatch();
}

void TJovFontEditor::SHTextMouseUp() {
  if (!FFont) return;
  // The dialog works on this copy, so the font is written only when a colour was accepted.
  TColor c = FFont->Color();
  if (ChangeColorByDialog(this, c)) {
    FFont->SetColor(c);
    PaintSwatch();
  }
}

void TJovFontEditor::Edit2Change() {
  // Changes made while the form is not on screen are ignored as well, besides those made while
  // loading.
  if (FLoading || !FFont || !isVisible()) return;
  FFont->SetInterCharSize(UDInter->value());
}

// A font without its outline pen yet gets one now and edits it.
void TJovFontEditor::BOutlineClick() {
  // With a pen already linked this handler does nothing, so it acts only for a font whose outline
  // was not linked yet.
  if (!FFont || BOutline->Pen()) return;
  BOutline->LinkPen(FFont->OutLine());
  if (ShowPenEditor(BOutline, BOutline->Pen())) BOutline->update();
}

void TJovFontEditor::BGradientClick() {
  if (FFont) ShowGradientEditor(Owner(), FFont->Gradient());
}

void TJovFontEditor::BShadowClick() {
  if (FFont) ShowShadowEditor(Owner(), FFont->Shadow());
}

void TJovFontEditor::CBOutGradClick() {
  // Asks for the gradient only on a real toggle; the guard keeps RefreshControls from requesting
  // one.
  if (!FLoading && FFont) FFont->Gradient()->SetOutline(CBOutGrad->isChecked());
}

// Copies the family, size and style back and leaves the font's other properties alone. On Cancel
// it returns false with the font untouched. Font must not be null.
bool ChooseFont(TComponent* Owner, TJovFont* Font) {
  QWidget* parent = nullptr;
  if (auto* self = qobject_cast<TFormComponent*>(OwnerFormOf(Owner))) parent = self->Form();
  QFontDialog dialog(Font->ToQFont(), parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (ExecuteModal(&dialog) != QDialog::Accepted) return false;
  const QFont f = dialog.selectedFont();
  // Built up from nothing, so a style the user switched off is dropped: a bold italic font with
  // italic cleared ends as fsBold alone.
  TFontStyles style;
  if (f.bold()) style |= fsBold;
  if (f.italic()) style |= fsItalic;
  if (f.underline()) style |= fsUnderline;
  if (f.strikeOut()) style |= fsStrikeOut;
  Font->SetName(f.family());
  // pointSize is -1 for a font sized in pixels; the old size is then kept.
  if (f.pointSize() > 0) Font->SetSize(f.pointSize());
  Font->SetStyle(style);
  return true;
}

// The editor comes back without a font, so the host has to call RefreshControls before it can edit
// anything.
TJovFontEditor* EmbedFontEditor(QWidget* TabSheet) {
  auto* e = CreateForm<TJovFontEditor>(OwnerFormOf(TabSheet));
  EmbedForm(e, TabSheet, nullptr);
  return e;
}

void ShowFontEditorDialog(TComponent* Owner, TJovFont* Font) {
  auto* e = CreateDialogForm<TJovFontEditor>(Owner);
  TFormFreer freer{e};
  // Must precede ShowModalForm, since FormShow takes the font from the tag.
  SetFormTag(e, Font);
  ShowModalForm(e);
}

void InitializeJovEdiFont() { RegisterClass(&TJovFontEditor::staticMetaObject); }

void FinalizeJovEdiFont() { UnRegisterClass(&TJovFontEditor::staticMetaObject); }
