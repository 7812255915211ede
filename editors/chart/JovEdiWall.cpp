// The walls page.
#include "JovEdiWall.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "JovBrushDlg.h"
#include "JovEdiGrad.h"

// Builds the page that edits one wall of a chart at a time, held in FWall. Data runs both ways:
// RefreshControls reads the wall into the controls, and the control signals write their new value
// back through Apply. FLoading separates the two directions; while it is true, filling a control
// writes nothing to the wall or the chart. SetWall only stores the wall, so FormShow has to run
// before the controls show it and edits take effect. The tab bar moves FWall to another wall of
// the same chart and refills the controls.
TFormJovWall::TFormJovWall(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovWall"));
  SetCaption(QStringLiteral("Walls"));
  SetAlign(alClient);
  CBView3dWalls = NewCheckBox(QStringLiteral("CBView3dWalls"), QStringLiteral("&Visible Walls"), this);
  TabSubWalls = new QTabBar(this);
  TabSubWalls->setObjectName(QStringLiteral("TabSubWalls"));
  TabSubWalls->setExpanding(false);
  TabSubWalls->setDrawBase(false);
  // The tab order is fixed: the handler of currentChanged and FormShow both turn a tab index into
  // a wall by position.
  for (const char* t : {"Left", "Right", "Bottom", "Back"}) TabSubWalls->addTab(QString::fromLatin1(t));
  WallControls = new QFrame(this);
  WallControls->setObjectName(QStringLiteral("WallControls"));
  static_cast<QFrame*>(WallControls)->setFrameShape(QFrame::StyledPanel);

  // The four buttons in a column, the switches and the two edits beside them.
  BWallColor = NewColorButton(QStringLiteral("BWallColor"), QStringLiteral("&Color..."), WallControls);
  BWallPen = NewPenButton(QStringLiteral("BWallPen"), QStringLiteral("B&order..."), WallControls);
  BWallBrush = NewButton(QStringLiteral("BWallBrush"), QStringLiteral("&Pattern..."), WallControls);
  BGradient = NewButton(QStringLiteral("BGradient"), QStringLiteral("&Gradient..."), WallControls);
  // Stays hidden until RefreshControls has run with a wall.
  BGradient->hide();
  CBVisible = NewCheckBox(QStringLiteral("CBVisible"), QStringLiteral("V&isible"), WallControls);
  CBDark3D = NewCheckBox(QStringLiteral("CBDark3D"), QStringLiteral("&Dark 3D"), WallControls);
  CBTransp = NewCheckBox(QStringLiteral("CBTransp"), QStringLiteral("&Transparent"), WallControls);
  UDWallSize = new TJovUpDown(WallControls, QStringLiteral("UDWallSize"), QStringLiteral("SEWallSize"), 0, 10000);
  SEWallSize = UDWallSize->Edit();
  LWallSize = NewBuddyLabel(QStringLiteral("LWallSize"), QStringLiteral("Siz&e:"), UDWallSize, WallControls);
  UDTransp = new TJovUpDown(WallControls, QStringLiteral("UDTransp"), QStringLiteral("Edit1"), 0, 100);
  Edit1 = UDTransp->Edit();
  LTransp = NewBuddyLabel(QStringLiteral("LTransp"), QStringLiteral("T&ransparency:"), UDTransp, WallControls);
  auto* grid = new QGridLayout(WallControls);
  grid->addWidget(BWallColor, 0, 0);
  grid->addWidget(BWallPen, 1, 0);
  grid->addWidget(BWallBrush, 2, 0);
  grid->addWidget(BGradient, 3, 0);
  grid->addWidget(CBVisible, 0, 1, 1, 2);
  grid->addWidget(CBDark3D, 1, 1, 1, 2);
  grid->addWidget(CBTransp, 2, 1, 1, 2);
  grid->addWidget(LWallSize, 0, 3);
  grid->addWidget(UDWallSize, 0, 4);
  grid->addWidget(LTransp, 1, 3);
  grid->addWidget(UDTransp, 1, 4);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(5, 1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(4, 4, 4, 4);
  main->setSpacing(2);
  main->addWidget(CBView3dWalls);
  main->addWidget(TabSubWalls);
  main->addWidget(WallControls, 1);

  connect(CBView3dWalls, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBView3dWalls->isChecked();
            // This switch belongs to the chart and not to one wall, so it can't go through Apply
            // and tests FLoading itself.
            if (!FLoading && Chart()) Chart()->SetView3DWalls(On);
          }));
  connect(TabSubWalls, &QTabBar::currentChanged, this, GuardedSlot(this, [this] {
            const int I = TabSubWalls->currentIndex();
            // FormShow selects the tab of the wall it was given; that change must not pick a wall
            // again.
            if (FLoading) return;
            TCustomChart* c = Chart();
            if (!c) return;
            TCustomChartWall* w[4] = {c->LeftWall(), c->RightWall(), c->BottomWall(), c->BackWall()};
            // A tab bar without a current tab gives -1, which the clamp turns into 0, the left
            // wall.
            FWall = w[std::clamp(I, 0, 3)];
            SetFormTag(this, FWall.data());
            RefreshControls();
          }));
  connect(BWallBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FWall) ShowBrushEditor(Self(), FWall->Brush());
          }));
  connect(BGradient, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FWall) return;
            ShowGradientEditor(Self(), FWall->Gradient());
            // A visible gradient switches the wall's transparency off. The box is then cleared
            // with FLoading set, so its toggled handler doesn't write the same value again.
            if (FWall->Gradient()->Visible()) {
              FWall->SetTransparent(false);
              const bool old = FLoading;
              FLoading = true;
              CBTransp->setChecked(false);
              FLoading = old;
            }
          }));
  connect(UDWallSize, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDWallSize->value();
            Apply([V](TCustomChartWall* W) { W->SetSize(V); });
            // Dark 3D can be chosen just for a wall with a size: 0 disables the box, 1 enables it.
            // During loading RefreshControls sets this state.
            if (!FLoading) CBDark3D->setEnabled(V > 0);
          }));
  connect(UDTransp, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDTransp->value();
            Apply([V](TCustomChartWall* W) { W->SetTransparency(V); });
          }));
  connect(CBVisible, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBVisible->isChecked();
            Apply([On](TCustomChartWall* W) { W->SetVisible(On); });
          }));
  connect(CBTransp, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBTransp->isChecked();
            Apply([On](TCustomChartWall* W) { W->SetTransparent(On); });
          }));
  connect(CBDark3D, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBDark3D->isChecked();
            Apply([On](TCustomChartWall* W) { W->SetDark3D(On); });
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TFormJovWall* TFormJovWall::CreateForWall(TComponent* AOwner, TCustomChartWall* Wall) {
  auto* page = CreateForm<TFormJovWall>(AOwner);
  page->SetWall(Wall);
  return page;
}

void TFormJovWall::SetWall(TCustomChartWall* Value) {
  FWall = Value;
  SetFormTag(this, Value);
}

TCustomChart* TFormJovWall::Chart() const {
  // Null without a wall, and also when the wall's parent panel is not a TCustomChart.
  return FWall ? qobject_cast<TCustomChart*>(FWall->ParentPanel()) : nullptr;
}

void TFormJovWall::Apply(const std::function<void(TCustomChartWall*)>& Edit) {
  // FWall is a QPointer, so it turns null when the wall is destroyed and later edits do nothing.
  if (!FLoading && FWall) Edit(FWall.data());
}

// A page without a wall takes it from the form's tag, so a host may set either one before showing
// it.
void TFormJovWall::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FWall)
    if (auto* w = qobject_cast<TCustomChartWall*>(FormTag(this))) FWall = w;
  FLoading = true;
  if (TCustomChart* c = Chart()) {
    // Index 3, the back wall, stands when none of the other three matches.
    int tab = 3;
    if (FWall == c->LeftWall())
      tab = 0;
    else if (FWall == c->RightWall())
      tab = 1;
    else if (FWall == c->BottomWall())
      tab = 2;
    TabSubWalls->setCurrentIndex(tab);
  }
  RefreshControls();
  ApplyTranslationHook(this);
  // From here on a change in a control reaches the wall.
  FLoading = false;
}

void TFormJovWall::RefreshControls() {
  TCustomChartWall* W = FWall.data();
  if (!W) return;
  // The old value is put back at the end: called from FormShow the flag stays true, called from
  // the tab handler it returns to false.
  const bool old = FLoading;
  FLoading = true;
  if (TCustomChart* c = Chart()) CBView3dWalls->setChecked(c->View3DWalls());
  UDWallSize->setValue(W->Size());
  CBTransp->setChecked(W->Transparent());
  CBDark3D->setChecked(W->Dark3D());
  // Set here as well because the size handler skips it while loading, and setValue sends no signal
  // when the number stays the same.
  CBDark3D->setEnabled(W->Size() > 0);
  CBVisible->setChecked(W->Visible());
  UDTransp->setValue(W->Transparency());
  // The pen and colour buttons hold a link to one wall, so they are linked again whenever the wall
  // changes.
  BWallPen->LinkPen(W->Pen());
  BWallColor->LinkProperty(W, QStringLiteral("Color"));
  BWallColor->update();
  BGradient->show();
  FLoading = old;
}

void InitializeJovEdiWall() { RegisterClass(&TFormJovWall::staticMetaObject); }

void FinalizeJovEdiWall() { UnRegisterClass(&TFormJovWall::staticMetaObject); }
