// The OpenGL editor form, its dialog and the chart editor's "OpenGL" tab.
#include "JovGLEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "Chart.h"
#include "JovEditCha.h"
#include "JovGLCanvas.h"
#include "JovOpenGL.h"
#include "JovProcs.h"

namespace {

// Qt clamps a slider's value to Min..Max, so a setting outside the range shows as the nearest end
// while the component keeps its own number until the user moves the slider.
QSlider* NewTrackBar(const QString& Name, int Min, int Max, QWidget* Parent) {
  auto* s = new QSlider(Qt::Horizontal, Parent);
  s->setObjectName(Name);
  s->setRange(Min, Max);
  s->setMinimumWidth(110);
  return s;
}

}  // namespace

TFormJovGLEditor::TFormJovGLEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovGLEditor"));
  SetCaption(QStringLiteral("JovOpenGL Editor"));
  CBActive = NewCheckBox(QStringLiteral("CBActive"), QStringLiteral("&Active"), this);
  LInactive = new QLabel(this);
  LInactive->setObjectName(QStringLiteral("LInactive"));
  LInactive->setWordWrap(true);
  LInactive->hide();

  GroupBox1 = new QGroupBox(QStringLiteral("Options:"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  QWidget* g = GroupBox1;
  TBAmbient = NewTrackBar(QStringLiteral("TBAmbient"), 0, 100, g);
  Label1 = NewBuddyLabel(QStringLiteral("Label1"), QStringLiteral("A&mbient Light:"), TBAmbient, g);
  CBShade = NewCheckBox(QStringLiteral("CBShade"), QStringLiteral("&Smooth Shading"), g);
  CBOutlines = NewCheckBox(QStringLiteral("CBOutlines"), QStringLiteral("Font &Outlines"), g);
  // UDDepth carries the value and the signal; Edit1 is just its inner text field, kept as a member
  // of its own. Edit1Change is therefore connected to UDDepth, not to Edit1.
  UDDepth = new TJovUpDown(g, QStringLiteral("UDDepth"), QStringLiteral("Edit1"), 0, 1000);
  Edit1 = UDDepth->Edit();
  Label8 = NewBuddyLabel(QStringLiteral("Label8"), QStringLiteral("Font &3D Depth:"), UDDepth, g);
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"), {QStringLiteral("Solid"), QStringLiteral("Wireframe"),
                                                     QStringLiteral("Points")},
                         g);
  Label3 = NewBuddyLabel(QStringLiteral("Label3"), QStringLiteral("&Draw style:"), CBStyle, g);
  TBShine = NewTrackBar(QStringLiteral("TBShine"), 0, 100, g);
  Label2 = NewBuddyLabel(QStringLiteral("Label2"), QStringLiteral("S&hininess:"), TBShine, g);

  TabControl1 = new QTabBar(this);
  TabControl1->setObjectName(QStringLiteral("TabControl1"));
  for (const char* Tab : {"Light 0", "Light 1", "Light 2"}) TabControl1->addTab(QString::fromLatin1(Tab));
  TabControl1->setDrawBase(true);
  // One page serves all three lights: TabControl1 is a bare tab bar without pages, and ShowLight
  // reloads these controls from the light whose tab is current.
  auto* LightPage = new QWidget(this);
  CheckBox4 = NewCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("&Visible"), LightPage);
  BLightColor = NewColorButton(QStringLiteral("BLightColor"), QStringLiteral("&Color..."), LightPage);
  TrackBar5 = NewTrackBar(QStringLiteral("TrackBar5"), 0, 255, LightPage);
  Label7 = NewBuddyLabel(QStringLiteral("Label7"), QStringLiteral("&Intensity:"), TrackBar5, LightPage);
  TBX = NewTrackBar(QStringLiteral("TBX"), -500, 500, LightPage);
  Label4 = NewBuddyLabel(QStringLiteral("Label4"), QStringLiteral("&X:"), TBX, LightPage);
  TBY = NewTrackBar(QStringLiteral("TBY"), -500, 500, LightPage);
  Label5 = NewBuddyLabel(QStringLiteral("Label5"), QStringLiteral("&Y:"), TBY, LightPage);
  TBZ = NewTrackBar(QStringLiteral("TBZ"), -500, 500, LightPage);
  Label6 = NewBuddyLabel(QStringLiteral("Label6"), QStringLiteral("&Z:"), TBZ, LightPage);

  BOK = NewButton(QStringLiteral("BOK"), QStringLiteral("OK"), this);
  BOK->setDefault(true);
  BCancel = NewButton(QStringLiteral("BCancel"), QStringLiteral("Cancel"), this);

  // Options at the left, the light tabs at the right, the buttons under both.
  auto* Options = new QGridLayout(GroupBox1);
  Options->addWidget(Label1, 0, 0);
  Options->addWidget(TBAmbient, 0, 1);
  Options->addWidget(CBShade, 1, 0, 1, 2);
  Options->addWidget(CBOutlines, 2, 0, 1, 2);
  Options->addWidget(Label8, 3, 0);
  Options->addWidget(UDDepth, 3, 1, Qt::AlignLeft);
  Options->addWidget(Label3, 4, 0);
  Options->addWidget(CBStyle, 4, 1, Qt::AlignLeft);
  Options->addWidget(Label2, 5, 0);
  Options->addWidget(TBShine, 5, 1);
  Options->setRowStretch(6, 1);

  auto* Light = new QGridLayout(LightPage);
  Light->setContentsMargins(6, 6, 6, 6);
  Light->addWidget(CheckBox4, 0, 0);
  Light->addWidget(BLightColor, 0, 1, Qt::AlignRight);
  Light->addWidget(Label7, 1, 0);
  Light->addWidget(TrackBar5, 1, 1);
  Light->addWidget(Label4, 2, 0);
  Light->addWidget(TBX, 2, 1);
  Light->addWidget(Label5, 3, 0);
  Light->addWidget(TBY, 3, 1);
  Light->addWidget(Label6, 4, 0);
  Light->addWidget(TBZ, 4, 1);
  Light->setRowStretch(5, 1);
  auto* Right = new QVBoxLayout;
  Right->setSpacing(0);
  Right->addWidget(TabControl1);
  Right->addWidget(LightPage, 1);

  auto* Top = new QHBoxLayout;
  Top->addWidget(CBActive);
  Top->addWidget(LInactive, 1);
  auto* Middle = new QHBoxLayout;
  Middle->addWidget(GroupBox1, 1);
  Middle->addLayout(Right, 1);
  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch(1);
  Buttons->addWidget(BOK);
  Buttons->addWidget(BCancel);
  auto* Main = new QVBoxLayout(this);
  Main->addLayout(Top);
  Main->addLayout(Middle, 1);
  Main->addLayout(Buttons);
  resize(382, 237);
  SetActiveControl(CBActive);

  // The signals are connected after the controls are filled and laid out, so adding the tabs
  // triggers no handler. toggled and valueChanged also fire when code sets a value, which is why
  // the handlers test FLoading before they write to the component.
  connect(CBActive, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBActiveClick(); }));
  connect(CBShade, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBShadeClick(); }));
  connect(CBOutlines, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBOutlinesClick(); }));
  connect(UDDepth, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(TBShine, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TBShineChange(); }));
  connect(TBAmbient, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TBAmbientChange(); }));
  // activated comes from a choice by the user, not from setCurrentIndex, unlike the signals of the
  // check boxes and sliders.
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(this, [this] { CBStyleChange(); }));
  connect(TabControl1, &QTabBar::currentChanged, this, GuardedSlot(this, [this] { TabControl1Change(); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox4Click(); }));
  connect(TrackBar5, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar5Change(); }));
  connect(TBX, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TBXChange(); }));
  connect(TBY, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TBYChange(); }));
  connect(TBZ, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TBZChange(); }));
  connect(BOK, &QPushButton::clicked, this, GuardedSlot(this, [this] { CloseModalForm(this, mrOk); }));
  connect(BCancel, &QPushButton::clicked, this, GuardedSlot(this, [this] { BCancelClick(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TJovOpenGL* TFormJovGLEditor::OpenGL() const { return FOpenGL.data(); }

// Maps the current tab to a light of the component: 0 is Light, 1 is Light1, and every other index
// is Light2. Null once the component is gone, so callers test the result before using it.
TGLLightSource* TFormJovGLEditor::SelectedLight() const {
  if (!FOpenGL) return nullptr;
  switch (TabControl1->currentIndex()) {
    case 0: return FOpenGL->Light();
    case 1: return FOpenGL->Light1();
    default: return FOpenGL->Light2();
  }
}

// FLoading stays true from here until the end of FormShow, so whatever changes a control before
// the form has a component applies nothing.
void TFormJovGLEditor::FormCreate(TObject*) {
  FLoading = true;
  SetBorderStyle(bsDialog);
  ApplyTranslationHook(this);
}

// Copies the component into the controls and into FOld. The component comes from the form's tag,
// so the tag must be set before the form is shown. Without a component the controls keep their
// defaults and the handlers find no target.
void TFormJovGLEditor::FormShow(TObject*) {
  FLoading = true;
  FOpenGL = qobject_cast<TJovOpenGL*>(FormTag(this));
  if (TJovOpenGL* G = FOpenGL.data()) {
    CBShade->setChecked(G->ShadeQuality());
    CBOutlines->setChecked(G->FontOutlines());
    CBActive->setChecked(G->Active());
    CBStyle->setCurrentIndex(int(G->DrawStyle()));
    UDDepth->setValue(GLTextExtrusion);
    // Shininess is a fraction shown as a percentage, 0.5 as 50. Rounding matters: 0.29 * 100 is
    // slightly below 29 in floating point, and truncation would show 28. TBShineChange multiplies
    // by 0.01 to go back.
    TBShine->setValue(int(std::lround(G->Shininess() * 100)));
    TBAmbient->setValue(G->AmbientLight());
    ShowLight();
    // The snapshot is taken from the component, not from the controls, so Cancel gives back exact
    // values that a slider could have rounded or clamped. GLTextExtrusion is global rather than a
    // property of the component, yet is saved with the rest.
    FOld = {G->ShadeQuality(), G->FontOutlines(), G->Active(), int(G->DrawStyle()), GLTextExtrusion,
            G->AmbientLight(), G->Shininess()};
    ShowInactiveReason();
  }
  FLoading = false;
}

void TFormJovGLEditor::ShowLight() {
  TGLLightSource* L = SelectedLight();
  if (!L) return;
  // FormShow calls this while it is loading itself, so the earlier state is put back at the end
  // instead of plain false, which would end the outer loading too soon.
  const bool Old = FLoading;
  FLoading = true;
  CheckBox4->setChecked(L->Visible());
  // The slider shows the red part alone: a grey light of 128, 128, 128 reads 128, and a light of
  // 200, 50, 0 reads 200. Showing it does not change the colour, since FLoading is set.
  TrackBar5->setValue(GetRValue(ColorToRGB(L->Color())));
  TBX->setValue(int(std::lround(L->Position()->X())));
  TBY->setValue(int(std::lround(L->Position()->Y())));
  TBZ->setValue(int(std::lround(L->Position()->Z())));
  // The button works on the Color of one light object, so it has to be linked again whenever
  // another light is shown.
  BLightColor->LinkProperty(L, QStringLiteral("Color"));
  // Positions are kept as the doubles they are: an X of 12.6 shows as 13 on the slider but comes
  // back as 12.6 on Cancel.
  FOldLight = {L->Visible(), L->Color(), L->Position()->X(), L->Position()->Y(), L->Position()->Z()};
  FLoading = Old;
}

// An active component, or none at all, gives an empty reason and so hides the label. It runs on
// show and after each click on the Active box, as both can change the answer.
void TFormJovGLEditor::ShowInactiveReason() {
  const QString Reason = FOpenGL && !FOpenGL->Active() ? FOpenGL->InactiveReason() : QString();
  LInactive->setText(Reason);
  LInactive->setVisible(!Reason.isEmpty());
}

void TFormJovGLEditor::CBActiveClick() {
  if (FLoading || !FOpenGL) return;
  FOpenGL->SetActive(CBActive->isChecked());
  if (CBActive->isChecked() != FOpenGL->Active()) {
    // Refused (no context): the box shows what the component is.
    FLoading = true;
    CBActive->setChecked(FOpenGL->Active());
    FLoading = false;
  }
  ShowInactiveReason();
}

void TFormJovGLEditor::CBShadeClick() {
  if (!FLoading && FOpenGL) FOpenGL->SetShadeQuality(CBShade->isChecked());
}

void TFormJovGLEditor::CBOutlinesClick() {
  if (!FLoading && FOpenGL) FOpenGL->SetFontOutlines(CBOutlines->isChecked());
}

// The depth is a global variable, so no setter of the component notices the change. The canvas's
// font lists are dropped and the repaint is asked for here; GetCanvas may return null, and then
// there are no lists to drop.
void TFormJovGLEditor::Edit1Change() {
  if (FLoading || !FOpenGL) return;
  GLTextExtrusion = UDDepth->value();
  if (TGLCanvas* C = FOpenGL->GetCanvas()) C->DeleteFontLists();
  FOpenGL->Repaint();
}

void TFormJovGLEditor::TBShineChange() {
  if (!FLoading && FOpenGL) FOpenGL->SetShininess(TBShine->value() * 0.01);
}

void TFormJovGLEditor::TBAmbientChange() {
  if (!FLoading && FOpenGL) FOpenGL->SetAmbientLight(TBAmbient->value());
}

void TFormJovGLEditor::CBStyleChange() {
  // The index is clamped to 0..2 before the cast, so an empty selection, which Qt reports as -1,
  // becomes the first style instead of an invalid enum value.
  if (!FLoading && FOpenGL) FOpenGL->SetDrawStyle(TJovCanvasSurfaceStyle(std::clamp(CBStyle->currentIndex(), 0, 2)));
}

void TFormJovGLEditor::TabControl1Change() {
  if (!FLoading) ShowLight();
}

void TFormJovGLEditor::CheckBox4Click() {
  if (FLoading) return;
  if (TGLLightSource* L = SelectedLight()) L->SetVisible(CheckBox4->isChecked());
}

// Writes the same value to red, green and blue, so moving the slider turns a coloured light grey:
// 200, 50, 0 moved to 180 becomes 180, 180, 180. The colour button is repainted because the colour
// changed without it.
void TFormJovGLEditor::TrackBar5Change() {
  if (FLoading) return;
  const int v = TrackBar5->value();
  if (TGLLightSource* L = SelectedLight()) L->SetColor(RGB(v, v, v));
  BLightColor->update();
}

void TFormJovGLEditor::TBXChange() {
  if (FLoading) return;
  if (TGLLightSource* L = SelectedLight()) L->Position()->SetX(TBX->value());
}

void TFormJovGLEditor::TBYChange() {
  if (FLoading) return;
  if (TGLLightSource* L = SelectedLight()) L->Position()->SetY(TBY->value());
}

void TFormJovGLEditor::TBZChange() {
  if (FLoading) return;
  if (TGLLightSource* L = SelectedLight()) L->Position()->SetZ(TBZ->value());
}

void TFormJovGLEditor::BCancelClick() {
  // From here on no control applies anything: an edit that commits its text when it
  // loses the focus to the closing dialog must not undo the undo.
  FLoading = true;
  if (TJovOpenGL* G = FOpenGL.data()) {
    G->SetShadeQuality(FOld.ShadeQuality);
    G->SetFontOutlines(FOld.FontOutlines);
    G->SetDrawStyle(TJovCanvasSurfaceStyle(FOld.DrawStyle));
    // The font lists are dropped only when the depth really differs, so a Cancel that never
    // touched it keeps them.
    if (GLTextExtrusion != FOld.TextExtrusion) {
      GLTextExtrusion = FOld.TextExtrusion;
      if (TGLCanvas* C = G->GetCanvas()) C->DeleteFontLists();
    }
    G->SetShininess(FOld.Shininess);
    G->SetAmbientLight(FOld.AmbientLight);
    // Active is set back after the other settings of the component, so these are in place when it
    // is switched on or off.
    G->SetActive(FOld.Active);
    if (TGLLightSource* L = SelectedLight()) {
      L->SetVisible(FOldLight.Visible);
      L->SetColor(FOldLight.Color);
      L->Position()->SetX(FOldLight.X);
      L->Position()->SetY(FOldLight.Y);
      L->Position()->SetZ(FOldLight.Z);
    }
    G->Repaint();
  }
  CloseModalForm(this, mrCancel);
}

// The tag is set before the modal run because FormShow reads the component from it. The result is
// worked out before Freer leaves its scope, so the form still exists while it is being asked.
bool ShowOpenGLEditor(TComponent* Owner, TJovOpenGL* OpenGL) {
  auto* e = CreateDialogForm<TFormJovGLEditor>(Owner);
  TFormFreer Freer{e};
  SetFormTag(e, OpenGL);
  return ShowModalForm(e, e->BCancel) == mrOk;
}

void AddOpenGLEditorTab(TChartEditForm* EditorForm) {
  if (!EditorForm || !EditorForm->Chart()) return;
  TJovOpenGL* G = GLComponentOf(EditorForm->Chart());
  if (!G) return;
  // Shown again, the editor keeps the tab it has.
  for (int i = 0; i < EditorForm->MainPage->count(); ++i)
    if (EditorForm->MainPage->widget(i)->objectName() == QLatin1String("TabOpenGL")) return;
  QWidget* Sheet = AddTabSheet(EditorForm->MainPage, QStringLiteral("TabOpenGL"), QStringLiteral("OpenGL"));
  auto* e = CreateForm<TFormJovGLEditor>(EditorForm->Self());
  // On the tab the buttons are hidden: settings apply as they are changed, and the tab has no
  // modal result to return.
  ShowControls(false, {e->BOK, e->BCancel});
  e->CBActive->setChecked(G->Active());  // still loading: nothing is applied
  EmbedForm(e, Sheet, G);
}

// The hook is how the chart editor reaches AddOpenGLEditorTab. FinalizeJovGLEditor undoes both
// steps in reverse, clearing the hook before the class is unregistered.
void InitializeJovGLEditor() {
  RegisterClass(&TFormJovGLEditor::staticMetaObject);
  ChartEditorShowHook = AddOpenGLEditorTab;
}

void FinalizeJovGLEditor() {
  ChartEditorShowHook = nullptr;
  UnRegisterClass(&TFormJovGLEditor::staticMetaObject);
}
