// The panel page.
#include "JovEdiPane.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "JovBrushDlg.h"
#include "JovConst.h"
#include "JovEdiGrad.h"
#include "JovShadowEditor.h"

// Builds a tabbed page that edits one extended panel, with its own controls for background and
// borders and embedded editors for gradient and shadow. The panel comes from CreateForPanel or,
// failing that, from the form's tag when the page is shown. FormShow copies the panel's state into
// the controls with FLoading on, and Apply drops edits while it is on. ImageRule and
// DefaultColorRule keep dependent controls in step, both during loading and after an edit. The
// panel is held by a QPointer, which turns null when the panel is destroyed, so it is tested
// before each use.
TFormJovPanel::TFormJovPanel(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovPanel"));
  SetCaption(QStringLiteral("Panel Editor"));
  SetAlign(alClient);
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabBack = AddTabSheet(PageControl1, QStringLiteral("TabBack"), QStringLiteral("Background"));
  TabBorders = AddTabSheet(PageControl1, QStringLiteral("TabBorders"), QStringLiteral("Borders"));
  TabGradient = AddTabSheet(PageControl1, QStringLiteral("TabGradient"), QStringLiteral("Gradient"));
  TabShadow = AddTabSheet(PageControl1, QStringLiteral("TabShadow"), QStringLiteral("Shadow"));

  // Background: the colour and its default box at the left, the back image group beside.
  BPanelColor = NewColorButton(QStringLiteral("BPanelColor"), QStringLiteral("&Color..."), TabBack);
  CBColorDef = NewCheckBox(QStringLiteral("CBColorDef"), QStringLiteral("&Default"), TabBack);
  GBImage = new QGroupBox(QStringLiteral("Back Image:"), TabBack);
  GBImage->setObjectName(QStringLiteral("GBImage"));
  BBrowseImage = NewButton(QStringLiteral("BBrowseImage"), MsgBrowse, GBImage);
  RGBitmap = new QGroupBox(QStringLiteral("St&yle"), GBImage);
  RGBitmap->setObjectName(QStringLiteral("RGBitmap"));
  RGBitmapItems = new QButtonGroup(this);
  auto* modes = new QVBoxLayout(RGBitmap);
  const QStringList modeNames = {QStringLiteral("Stretch"), QStringLiteral("Tile"), QStringLiteral("Center")};
  for (int i = 0; i < modeNames.size(); ++i) {
    auto* r = new QRadioButton(modeNames[i], RGBitmap);
    r->setObjectName(QStringLiteral("RGBitmap%1").arg(i));
    // The id is the position in the list and is later cast to TJovBackImageMode, so the names must
    // stay in that enum's order: Center has id 2 and sets mode 2.
    RGBitmapItems->addButton(r, i);
    modes->addWidget(r);
  }
  CBImageInside = NewCheckBox(QStringLiteral("CBImageInside"), QStringLiteral("I&nside"), GBImage);
  CBTransp = NewCheckBox(QStringLiteral("CBTransp"), QStringLiteral("&Transparent"), GBImage);
  auto* image = new QGridLayout(GBImage);
  image->addWidget(BBrowseImage, 0, 0);
  image->addWidget(CBImageInside, 1, 0);
  image->addWidget(CBTransp, 2, 0);
  image->addWidget(RGBitmap, 0, 1, 4, 1);
  image->setRowStretch(3, 1);
  auto* back = new QGridLayout(TabBack);
  back->addWidget(BPanelColor, 0, 0);
  back->addWidget(CBColorDef, 1, 0);
  back->addWidget(GBImage, 0, 1, 3, 1);
  back->setRowStretch(2, 1);
  back->setColumnStretch(2, 1);

  // Borders: the bevels and their width in one column, separation, frame and round
  // border in the other.
  const QStringList bevels = {QStringLiteral("None"), QStringLiteral("Lowered"), QStringLiteral("Raised")};
  // Both bevel lists are cast by index to TBevelCut, so their order is fixed by the enum: Lowered,
  // index 1, becomes TBevelCut(1).
  CBInner = NewComboFlat(QStringLiteral("CBInner"), bevels, TabBorders);
  LInner = NewBuddyLabel(QStringLiteral("LInner"), QStringLiteral("Bevel &inner:"), CBInner, TabBorders);
  CBOuter = NewComboFlat(QStringLiteral("CBOuter"), bevels, TabBorders);
  LOuter = NewBuddyLabel(QStringLiteral("LOuter"), QStringLiteral("Bevel &outer:"), CBOuter, TabBorders);
  UDPanelWi = new TJovUpDown(TabBorders, QStringLiteral("UDPanelWi"), QStringLiteral("SEPanelWi"), 0, 10000);
  SEPanelWi = UDPanelWi->Edit();
  LPanelWi = NewBuddyLabel(QStringLiteral("LPanelWi"), QStringLiteral("Widt&h:"), UDPanelWi, TabBorders);
  UDPanelBor = new TJovUpDown(TabBorders, QStringLiteral("UDPanelBor"), QStringLiteral("SEPanelBor"), 0, 10000);
  SEPanelBor = UDPanelBor->Edit();
  LPanelBor = NewBuddyLabel(QStringLiteral("LPanelBor"), QStringLiteral("&Separation:"), UDPanelBor, TabBorders);
  BBorder = NewPenButton(QStringLiteral("BBorder"), QStringLiteral("&Border..."), TabBorders);
  UDRound = new TJovUpDown(TabBorders, QStringLiteral("UDRound"), QStringLiteral("ERound"), 0, 10000);
  ERound = UDRound->Edit();
  LRound = NewBuddyLabel(QStringLiteral("LRound"), QStringLiteral("&Round border:"), UDRound, TabBorders);
  auto* borders = new QGridLayout(TabBorders);
  borders->addWidget(LInner, 0, 0);
  borders->addWidget(CBInner, 0, 1);
  borders->addWidget(LOuter, 1, 0);
  borders->addWidget(CBOuter, 1, 1);
  borders->addWidget(LPanelWi, 2, 0);
  borders->addWidget(UDPanelWi, 2, 1);
  borders->addWidget(LPanelBor, 0, 2);
  borders->addWidget(UDPanelBor, 0, 3);
  borders->addWidget(BBorder, 1, 3);
  borders->addWidget(LRound, 2, 2);
  borders->addWidget(UDRound, 2, 3);
  borders->setRowStretch(3, 1);
  borders->setColumnStretch(4, 1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PageControl1);

  // FormShow links the button to the panel's Color property, so this slot sets no colour itself.
  // It repaints the panel and brings the default box into line with the colour.
  connect(BPanelColor, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FPanel) FPanel->Invalidate();
            DefaultColorRule();
          }));
  connect(CBColorDef, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBColorDef->isChecked();
            // Only ticking acts, since no earlier colour is kept that unticking could bring back.
            // The loading test matters because DefaultColorRule ticks this box itself.
            if (FLoading || !FPanel || !On) return;
            FPanel->SetColor(clBtnFace);
            // The colour was set on the panel directly and not through the button, so the button
            // is told to repaint.
            BPanelColor->update();
            DefaultColorRule();
          }));
  connect(BBrowseImage, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FPanel) return;
            BrowseOrClearPicture(Self(), FPanel->BackImage());
            FPanel->Invalidate();
            // Must follow the browse or clear step, because it reads whether the panel has an
            // image now.
            ImageRule();
          }));
  // idClicked comes from clicks only, so checking a radio button in FormShow does not run this
  // slot.
  connect(RGBitmapItems, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            const int I = RGBitmapItems->checkedId();
            Apply([I](TCustomJovPanelExtended* P) { P->SetBackImageMode(TJovBackImageMode(I)); });
          }));
  connect(CBImageInside, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBImageInside->isChecked();
            Apply([On](TCustomJovPanelExtended* P) { P->SetBackImageInside(On); });
          }));
  connect(CBTransp, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBTransp->isChecked();
            // ImageRule disables and unticks this box when there is no image. That state is not
            // the user's choice and must not overwrite the panel's own setting.
            if (!CBTransp->isEnabled()) return;
            Apply([On](TCustomJovPanelExtended* P) {
              P->SetBackImageTransp(On);
              P->Invalidate();
            });
          }));
  // activated comes from the user's choice only, not from setCurrentIndex, but it also comes when
  // the same entry is picked again. The comparison inside then skips the setter.
  connect(CBInner, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBInner->currentIndex();
            Apply([I](TCustomJovPanelExtended* P) {
              if (P->BevelInner() != TBevelCut(I)) P->SetBevelInner(TBevelCut(I));
            });
          }));
  connect(CBOuter, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBOuter->currentIndex();
            Apply([I](TCustomJovPanelExtended* P) {
              if (P->BevelOuter() != TBevelCut(I)) P->SetBevelOuter(TBevelCut(I));
            });
          }));
  // Unlike activated, valueChanged also fires when FormShow sets the value, so here the FLoading
  // test in Apply is what prevents a write during loading.
  connect(UDPanelWi, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDPanelWi->value();
            Apply([V](TCustomJovPanelExtended* P) {
              if (P->BevelWidth() != V) P->SetBevelWidth(V);
            });
          }));
  connect(UDPanelBor, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDPanelBor->value();
            Apply([V](TCustomJovPanelExtended* P) {
              if (P->BorderWidth() != V) P->SetBorderWidth(V);
            });
          }));
  connect(UDRound, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDRound->value();
            Apply([V](TCustomJovPanelExtended* P) { P->SetBorderRound(V); });
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// FPanel has to be set before EmbedEditors, which takes the gradient and shadow from it. The other
// controls stay unfilled until FormShow.
TFormJovPanel* TFormJovPanel::CreateForPanel(TComponent* AOwner, TCustomJovPanelExtended* Panel) {
  auto* page = CreateForm<TFormJovPanel>(AOwner);
  page->FPanel = Panel;
  SetFormTag(page, Panel);
  page->EmbedEditors();
  page->PageControl1->setCurrentWidget(page->TabBack);
  return page;
}

// May be called repeatedly: each editor is made once, and later calls only refresh the shadow. The
// gradient editor needs the panel's gradient to be created, so without a panel it waits for a
// later call, while the shadow editor is made at once and filled when there is a panel.
void TFormJovPanel::EmbedEditors() {
  TCustomJovPanelExtended* P = FPanel.data();
  if (!GradientEditor && P) {
    GradientEditor = TJovGradientEditor::CreateEmbedded(Self(), P->Gradient());
    EmbedForm(GradientEditor, TabGradient, P->Gradient());
  }
  if (!ShadowEditor) ShadowEditor = EmbedShadowEditor(TabShadow);
  if (P) ShadowEditor->RefreshControls(P->Shadow());
}

// An edit that arrives during loading, or after the panel is gone, is dropped and not kept for
// later.
void TFormJovPanel::Apply(const std::function<void(TCustomJovPanelExtended*)>& Edit) {
  if (!FLoading && FPanel) Edit(FPanel.data());
}

// Runs at each showing, so changes made to the panel elsewhere appear when the page is shown
// again. Without a panel the controls keep their state, and Apply goes on ignoring edits.
void TFormJovPanel::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FPanel)
    if (auto* p = qobject_cast<TCustomJovPanelExtended*>(FormTag(this))) FPanel = p;
  TCustomJovPanelExtended* P = FPanel.data();
  // A page made by name and embedded with its panel in the tag gets its editors now.
  EmbedEditors();
  if (P) {
    FLoading = true;
    // The lists have three entries, so a larger bevel value is shown as the last: 3 appears as
    // Raised. The panel keeps its 3 until the user picks an entry.
    CBInner->setCurrentIndex(std::clamp(int(P->BevelInner()), 0, 2));
    CBOuter->setCurrentIndex(std::clamp(int(P->BevelOuter()), 0, 2));
    BBorder->LinkPen(P->Border());
    UDRound->setValue(P->BorderRound());
    UDPanelWi->setValue(P->BevelWidth());
    UDPanelBor->setValue(P->BorderWidth());
    // A mode with no matching button gives null here, and the radio buttons stay as they were.
    if (QAbstractButton* r = RGBitmapItems->button(int(P->BackImageMode()))) r->setChecked(true);
    CBImageInside->setChecked(P->BackImageInside());
    ImageRule();
    DefaultColorRule();
    BPanelColor->LinkProperty(P, QStringLiteral("Color"));
    if (GradientEditor) GradientEditor->RefreshControls(P->Gradient());
    if (ShadowEditor) ShadowEditor->RefreshControls(P->Shadow());
  }
  if (GradientEditor) GradientEditor->show();
  PageControl1->setCurrentWidget(TabBack);
  ApplyTranslationHook(this);
  FLoading = false;
}

// Adapts the image controls to whether there is an image. It restores the old FLoading instead of
// clearing it, because FormShow calls it halfway through loading and would otherwise have its
// remaining setters write to the panel.
void TFormJovPanel::ImageRule() {
  if (!FPanel) return;
  const bool old = FLoading;
  FLoading = true;
  const bool has = FPanel->HasBackImage();
  for (QWidget* w : std::initializer_list<QWidget*>{RGBitmap, CBImageInside}) w->setEnabled(has);
  // The caption names what the next click does, as one button both loads and clears the image.
  BBrowseImage->setText(has ? MsgClear : MsgBrowse);
  // isVisible() is also false while the tab is not on screen, so isHidden() decides then: the box
  // is skipped only if it has been hidden itself.
  if (CBTransp->isVisible() || !CBTransp->isHidden()) {
    CBTransp->setEnabled(has);
    // Without an image the box is unticked whatever the panel's setting is; with FLoading on, that
    // setting is not changed.
    CBTransp->setChecked(has && FPanel->BackImageTransp());
  }
  FLoading = old;
}

// Ticks the box exactly when the colour is clBtnFace, and disables it then, because unticking
// would do nothing. Choosing another colour unticks and enables it again.
void TFormJovPanel::DefaultColorRule() {
  if (!FPanel) return;
  const bool old = FLoading;
  FLoading = true;
  const bool isDefault = FPanel->Color() == clBtnFace;
  CBColorDef->setChecked(isDefault);
  CBColorDef->setEnabled(!isDefault);
  FLoading = old;
}

void InitializeJovEdiPane() { RegisterClass(&TFormJovPanel::staticMetaObject); }

void FinalizeJovEdiPane() { UnRegisterClass(&TFormJovPanel::staticMetaObject); }
