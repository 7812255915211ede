// The preview panel editor.
#include "JovPreviewPanelEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "JovQenCo.h"
#include "JovEdiPane.h"
#include "JovPreviewPanel.h"
#include "JovShadowEditor.h"

// Builds a dialog whose controls act on a preview panel at once, so closing it has nothing left to
// apply. Showing the form copies the preview's settings into the controls, and each later change
// by the user calls the matching setter. FLoading separates the two directions: it starts true and
// is cleared only when the controls have been filled. The preview is held by a weak pointer and
// looked up again for each change, so edits are dropped once it is gone.
TFormPreviewPanelEditor::TFormPreviewPanelEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormPreviewPanelEditor"));
  SetCaption(QStringLiteral("JovPreview Editor"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabOptions = AddTabSheet(PageControl1, QStringLiteral("TabOptions"), QStringLiteral("Options"));
  TabShadow = AddTabSheet(PageControl1, QStringLiteral("TabShadow"), QStringLiteral("Shadow"));

  CBAllowMove = NewCheckBox(QStringLiteral("CBAllowMove"), QStringLiteral("Allow &Move"), TabOptions);
  CBAllowResize = NewCheckBox(QStringLiteral("CBAllowResize"), QStringLiteral("Allow &Resize"), TabOptions);
  CBDragImage = NewCheckBox(QStringLiteral("CBDragImage"), QStringLiteral("&Drag Image"), TabOptions);
  CBAsBitmap = NewCheckBox(QStringLiteral("CBAsBitmap"), QStringLiteral("As &Bitmap"), TabOptions);
  CBShowImage = NewCheckBox(QStringLiteral("CBShowImage"), QStringLiteral("Show &Image"), TabOptions);
  RGOrientation = new QGroupBox(QStringLiteral("Orien&tation:"), TabOptions);
  RGOrientation->setObjectName(QStringLiteral("RGOrientation"));
  RGOrientationItems = new QButtonGroup(this);
  auto* orient = new QVBoxLayout(RGOrientation);
  const QStringList names = {QStringLiteral("Default"), QStringLiteral("Portrait"), QStringLiteral("Landscape")};
  for (int i = 0; i < names.size(); ++i) {
    auto* r = new QRadioButton(names[i], RGOrientation);
    r->setObjectName(QStringLiteral("RGOrientation%1").arg(i));
    // The index serves as the button's id and must equal the orientation's enum value: Default 0,
    // Portrait 1, Landscape 2. FormShow and the click handler both convert between them directly.
    RGOrientationItems->addButton(r, i);
    orient->addWidget(r);
  }
  BPaperColor = NewColorButton(QStringLiteral("BPaperColor"), QStringLiteral("C&olor..."), TabOptions);
  Button2 = NewPenButton(QStringLiteral("Button2"), QStringLiteral("M&argins"), TabOptions);
  auto* options = new QGridLayout(TabOptions);
  options->addWidget(CBAllowMove, 0, 0);
  options->addWidget(CBAllowResize, 1, 0);
  options->addWidget(CBDragImage, 2, 0);
  options->addWidget(CBAsBitmap, 3, 0);
  options->addWidget(CBShowImage, 4, 0);
  options->addWidget(RGOrientation, 0, 1, 3, 1);
  options->addWidget(BPaperColor, 3, 1);
  options->addWidget(Button2, 4, 1);
  // The empty row 5 and column 2 take up spare space, which keeps the controls together at the top
  // left.
  options->setRowStretch(5, 1);
  options->setColumnStretch(2, 1);

  Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("Close"), this);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(Button1);
  auto* main = new QVBoxLayout(this);
  main->addWidget(PageControl1, 1);
  main->addLayout(bottom);

  // Ties a check box to one of the preview's bool setters, passed as a member pointer. The
  // FLoading test matters because toggled is also emitted when FormShow sets the box from code.
  auto check = [this](QCheckBox* Box, void (TJovPreviewPanel::*Set)(bool)) {
    connect(Box, &QCheckBox::toggled, this, GuardedSlot(this, [this, Set, Box] {
            const bool On = Box->isChecked();
              if (!FLoading && PreviewPanel()) (PreviewPanel()->*Set)(On);
            }));
  };
  check(CBAllowMove, &TJovPreviewPanel::SetAllowMove);
  check(CBAllowResize, &TJovPreviewPanel::SetAllowResize);
  check(CBDragImage, &TJovPreviewPanel::SetDragImage);
  check(CBAsBitmap, &TJovPreviewPanel::SetAsBitmap);
  check(CBShowImage, &TJovPreviewPanel::SetShowImage);
  connect(RGOrientationItems, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            // checkedId is -1 when no button is checked; the clamp below turns that into 0, the
            // default orientation.
            const int I = RGOrientationItems->checkedId();
            if (!FLoading && PreviewPanel()) PreviewPanel()->SetOrientation(TJovPreviewPanelOrientation(std::clamp(I, 0, 2)));
          }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { CloseModalForm(this, mrOk); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TFormPreviewPanelEditor* TFormPreviewPanelEditor::CreateForPanel(TComponent* AOwner, TJovPreviewPanel* PreviewPanel) {
  auto* e = CreateForm<TFormPreviewPanelEditor>(AOwner);
  // Set before the form is shown, so FormShow keeps this preview and does not look for one in the
  // form's tag.
  e->FPreviewPanel = PreviewPanel;
  e->TabPanel = AddTabSheet(e->PageControl1, QStringLiteral("TabPanel"), MsgCommanderPanel);
  ApplyTranslationHook(e);
  // The same preview is handed to the panel page, so both parts of the dialog edit one object.
  e->PanelPage = TFormJovPanel::CreateForPanel(e->Self(), PreviewPanel);
  auto* layout = new QVBoxLayout(e->TabPanel);
  layout->setContentsMargins(0, 0, 0, 0);
  EmbedForm(e->PanelPage, e->TabPanel, PreviewPanel);
  layout->addWidget(e->PanelPage);
  return e;
}

TJovPreviewPanel* TFormPreviewPanelEditor::PreviewPanel() const {
  // Gives null when the preview has been freed or the stored object is of another class, so
  // callers test the result before using it.
  return qobject_cast<TJovPreviewPanel*>(FPreviewPanel.data());
}

void TFormPreviewPanelEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FPreviewPanel) FPreviewPanel = qobject_cast<TJovPreviewPanel*>(FormTag(this));
  // Blocks the toggled handlers while the boxes are filled; otherwise loading would write values
  // back to the preview and cause needless repaints.
  FLoading = true;
  if (TJovPreviewPanel* p = PreviewPanel()) {
    CBAllowMove->setChecked(p->AllowMove());
    CBAllowResize->setChecked(p->AllowResize());
    CBDragImage->setChecked(p->DragImage());
    CBAsBitmap->setChecked(p->AsBitmap());
    CBShowImage->setChecked(p->ShowImage());
    // The lookup gives null for a value without a button, and the group then keeps its current
    // choice.
    if (QAbstractButton* r = RGOrientationItems->button(int(p->Orientation()))) r->setChecked(true);
    Button2->LinkPen(p->Margins());
    // The shadow editor is created on the first show only. Later shows reuse it and just refresh
    // it from the preview's shadow.
    if (!ShadowEditor) ShadowEditor = EmbedShadowEditor(TabShadow);
    ShadowEditor->RefreshControls(p->PaperShadow());
    BPaperColor->LinkProperty(p, QStringLiteral("PaperColor"));
  }
  // The dialog opens on the options tab each time, whichever tab was used last.
  PageControl1->setCurrentWidget(TabOptions);
  FLoading = false;
}

void ShowPreviewPanelEditor(TComponent* Owner, TJovPreviewPanel* PreviewPanel) {
  // A new editor is built for each call, so no control state carries over from one preview to
  // another.
  auto* e = TFormPreviewPanelEditor::CreateForPanel(OwnerFormOf(Owner), PreviewPanel);
  TFormFreer freer{e};
  ShowModalForm(e, e->Button1);
}

void InitializeJovPreviewPanelEditor() { RegisterClass(&TFormPreviewPanelEditor::staticMetaObject); }

void FinalizeJovPreviewPanelEditor() { UnRegisterClass(&TFormPreviewPanelEditor::staticMetaObject); }
