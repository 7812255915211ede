// The shape editor form and the moving of its tabs into a host editor.
#include "JovCustomShapeEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "JoShapes.h"
#include "JovBrushDlg.h"
#include "JovEdiFont.h"
#include "JovEdiGrad.h"
#include "JovProcs.h"
#include "JovShadowEditor.h"

// Edits a framed shape on four tabs, writing each change to the shape at once, so there is nothing
// to apply or undo at this level. The constructor builds the controls, FormCreate embeds the
// gradient, font and shadow editors, and RefreshControls loads a shape into all of them. While
// FCreating is on, the change handlers ignore signals caused by filling the controls. A shape
// arrives either directly through RefreshControls or through the form tag, which FormShow reads.
// When the tabs are moved into a host, the form stays alive but hidden, since its handlers still
// serve them.
TFormJovShape::TFormJovShape(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovShape"));
  PC1 = NewPageControl(QStringLiteral("PC1"), this);
  TabFormat = AddTabSheet(PC1, QStringLiteral("TabFormat"), QStringLiteral("Format"));
  TabText = AddTabSheet(PC1, QStringLiteral("TabText"), QStringLiteral("Text"));
  TabGradient = AddTabSheet(PC1, QStringLiteral("TabGradient"), QStringLiteral("Gradient"));
  TabShadow = AddTabSheet(PC1, QStringLiteral("TabShadow"), QStringLiteral("Shadow"));

  BBackColor = NewColorButton(QStringLiteral("BBackColor"), QStringLiteral("&Color..."), TabFormat);
  Button4 = NewPenButton(QStringLiteral("Button4"), QStringLiteral("&Frame..."), TabFormat);
  Button6 = NewButton(QStringLiteral("Button6"), QStringLiteral("&Pattern..."), TabFormat);
  CBBevel = NewComboFlat(QStringLiteral("CBBevel"),
                         {QStringLiteral("None"), QStringLiteral("Lowered"), QStringLiteral("Raised")}, TabFormat);
  LBevel = NewBuddyLabel(QStringLiteral("LBevel"), QStringLiteral("&Bevel:"), CBBevel, TabFormat);
  UDBevW = new TJovUpDown(TabFormat, QStringLiteral("UDBevW"), QStringLiteral("EBevWidth"), 1, 100);
  EBevWidth = UDBevW->Edit();
  LBevWidth = NewBuddyLabel(QStringLiteral("LBevWidth"), QStringLiteral("Siz&e:"), UDBevW, TabFormat);
  CBRound = NewCheckBox(QStringLiteral("CBRound"), QStringLiteral("&Round Frame"), TabFormat);
  CBTransparent = NewCheckBox(QStringLiteral("CBTransparent"), QStringLiteral("&Transparent"), TabFormat);
  UDShadowTransp = new TJovUpDown(TabFormat, QStringLiteral("UDShadowTransp"), QStringLiteral("EShadowTransp"), 0, 100);
  EShadowTransp = UDShadowTransp->Edit();
  LTransparency =
      NewBuddyLabel(QStringLiteral("LTransparency"), QStringLiteral("&Transparency:"), UDShadowTransp, TabFormat);

  // The three buttons in a column; bevel, its size and the transparency beside them
  // with their labels; the two switches under them.
  auto* format = new QGridLayout(TabFormat);
  format->addWidget(BBackColor, 0, 0);
  format->addWidget(LBevel, 0, 1);
  format->addWidget(CBBevel, 0, 2);
  format->addWidget(Button4, 1, 0);
  format->addWidget(LBevWidth, 1, 1);
  format->addWidget(UDBevW, 1, 2);
  format->addWidget(Button6, 2, 0);
  format->addWidget(LTransparency, 2, 1);
  format->addWidget(UDShadowTransp, 2, 2);
  format->addWidget(CBRound, 3, 0);
  format->addWidget(CBTransparent, 3, 1, 1, 2);
  format->setRowStretch(4, 1);
  format->setColumnStretch(3, 1);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PC1);

  connect(CBRound, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBRoundClick(); }));
  connect(CBTransparent, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBTransparentClick(); }));
  connect(CBBevel, &QComboBox::activated, this, GuardedSlot(this, [this] { CBBevelChange(); }));
  connect(UDBevW, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { EBevWidthChange(); }));
  connect(UDShadowTransp, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { EShadowTranspChange(); }));
  connect(Button6, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button6Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The embedded editors start without a subject; RefreshControls hands them the shape's parts
// later. FCreating ends here, after which changes of the controls reach the shape.
void TFormJovShape::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FCreating = true;
  GradientEditor = TJovGradientEditor::CreateEmbedded(Self(), nullptr);
  EmbedForm(GradientEditor, TabGradient, nullptr);
  // The page has no signal for becoming visible, so its show event is watched to load the gradient
  // late.
  TabGradient->installEventFilter(this);
  FontEditor = EmbedFontEditor(TabText);
  ShadowEditor = EmbedShadowEditor(TabShadow);
  FCreating = false;
}

// With a null shape the controls keep their last values, but the handlers do nothing because
// FShape is empty. FShape is a QPointer, so it also empties itself when the shape is destroyed.
void TFormJovShape::RefreshControls(TJovCustomShape* AShape) {
  FShape = AShape;
  if (!AShape) return;
  // setChecked and setValue emit the same signals as the user's edits. Without this guard, loading
  // a shape would write values back into it, including any that a control had limited to its
  // range.
  FCreating = true;
  CBRound->setChecked(AShape->ShapeStyle() == fosRoundRectangle);
  CBTransparent->setChecked(AShape->Transparent());
  // Keeps the index within the three entries of the combo, whose order CBBevelChange relies on
  // when it casts back.
  CBBevel->setCurrentIndex(std::clamp(int(AShape->Bevel()), 0, 2));
  UDBevW->setValue(AShape->BevelWidth());
  UDShadowTransp->setValue(AShape->Transparency());
  LoadGradient();
  if (FontEditor) FontEditor->RefreshControls(AShape->Font());
  if (ShadowEditor) ShadowEditor->RefreshControls(AShape->Shadow());
  Button4->LinkPen(AShape->Pen());
  BBackColor->LinkProperty(AShape, QStringLiteral("Color"));
  // Called here too, as setting the combo's index in code does not emit activated.
  EnableBevelSize();
  FCreating = false;
}

// A shape without a gradient gets one only when the Gradient tab shows, so that a
// shape that was only looked at stores nothing new.
void TFormJovShape::LoadGradient() {
  if (!GradientEditor) return;
  // HasGradient is asked before Gradient(), so a hidden tab and a shape without a gradient lead to
  // the empty editor.
  if (FShape && (FShape->HasGradient() || TabGradient->isVisible()))
    GradientEditor->RefreshControls(FShape->Gradient());
  else
    GradientEditor->RefreshControls(nullptr);
}

bool TFormJovShape::eventFilter(QObject* Watched, QEvent* Event) {
  // The null checks come before the comparison that uses both pointers. If the editor already
  // holds this shape's gradient, nothing is reloaded.
  if (Watched == TabGradient && Event->type() == QEvent::Show && FShape && GradientEditor &&
      GradientEditor->Gradient() != FShape->Gradient())
    LoadGradient();
  // The event is only observed; passing it on lets the page be shown as usual.
  return TForm::eventFilter(Watched, Event);
}

void TFormJovShape::EnableBevelSize() {
  // A width means nothing without a bevel, so both the box and its label are disabled for bvNone.
  const bool on = FShape && FShape->Bevel() != bvNone;
  UDBevW->setEnabled(on);
  LBevWidth->setEnabled(on);
}

void TFormJovShape::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  PC1->setCurrentWidget(TabFormat);
  // The tag is used only when no shape was loaded before; a shape given through RefreshControls
  // wins. The Format tab is already in front, so loading does not create a gradient through a
  // visible Gradient tab.
  if (!FShape) FShape = qobject_cast<TJovCustomShape*>(FormTag(this));
  if (FShape) RefreshControls(FShape.data());
  ApplyTranslationHook(this);
}

void TFormJovShape::CBRoundClick() {
  if (!FCreating && FShape) FShape->SetShapeStyle(CBRound->isChecked() ? fosRoundRectangle : fosRectangle);
}

void TFormJovShape::CBTransparentClick() {
  if (!FCreating && FShape) FShape->SetTransparent(CBTransparent->isChecked());
}

void TFormJovShape::CBBevelChange() {
  // Index -1 means no entry is chosen and must not be cast to a bevel.
  if (FCreating || !FShape || CBBevel->currentIndex() < 0) return;
  FShape->SetBevel(TBevelCut(CBBevel->currentIndex()));
  EnableBevelSize();
}

void TFormJovShape::EBevWidthChange() {
  if (!FCreating && FShape) FShape->SetBevelWidth(UDBevW->value());
}

void TFormJovShape::EShadowTranspChange() {
  if (!FCreating && FShape) FShape->SetTransparency(UDShadowTransp->value());
}

void TFormJovShape::Button6Click() {
  // The brush dialog works on the shape's own brush and restores it itself on Cancel.
  if (FShape) ShowBrushEditor(Self(), FShape->Brush());
}

// The tag is set as well as the controls, so the form can find its shape again if it is shown
// without one loaded.
TFormJovShape* CreateShapeEditor(TComponent* Owner, TJovCustomShape* Shape) {
  auto* e = CreateForm<TFormJovShape>(Owner);
  SetFormTag(e, Shape);
  e->RefreshControls(Shape);
  return e;
}

TFormJovShape* InsertShapeEditorTabs(QTabWidget* PageControl, TJovCustomShape* Shape) {
  auto* e = CreateShapeEditor(OwnerFormOf(PageControl), Shape);
  e->SetBorderStyle(bsNone);
  e->setParent(PageControl);
  e->SetAlign(alClient);
  // Translated while its tabs are its own: a host that inserts them after it was translated
  // itself would show them in English.
  ApplyTranslationHook(e);
  // Always takes page 0, because removing it moves the next one into its place; this keeps the
  // order Format, Text, Gradient, Shadow.
  while (e->PC1->count() > 0) {
    QWidget* page = e->PC1->widget(0);
    // Read before removeTab, after which index 0 names another tab.
    const QString caption = e->PC1->tabText(0);
    e->PC1->removeTab(0);
    // removeTab does not delete the page, and addTab gives it to the host's widget. The editor's
    // pointers to its controls stay valid only as long as the host keeps these pages.
    PageControl->addTab(page, caption);
  }
  // Nothing of its own is left to show over the host's tabs.
  e->hide();
  PageControl->setCurrentIndex(0);
  return e;
}

void ShowShapeEditorDialog(TComponent* Owner, TJovCustomShape* Shape) {
  auto* e = CreateDialogForm<TFormJovShape>(Owner);
  TFormFreer freer{e};
  // Only the tag is set; FormShow loads the shape from it when the dialog opens.
  SetFormTag(e, Shape);
  auto* ok = NewButton(QStringLiteral("BOk"), QStringLiteral("OK"), e);
  ok->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(4, 4, 4, 4);
  bottom->addStretch();
  bottom->addWidget(ok);
  // The cast holds because the constructor gives the form a QVBoxLayout; another layout there
  // would break it.
  static_cast<QVBoxLayout*>(e->layout())->addLayout(bottom);
  QObject::connect(ok, &QPushButton::clicked, e, [e] { CloseModalForm(e, mrOk); });
  ShowModalForm(e);
}

void InitializeJovCustomShapeEditor() { RegisterClass(&TFormJovShape::staticMetaObject); }

void FinalizeJovCustomShapeEditor() { UnRegisterClass(&TFormJovShape::staticMetaObject); }
