// The 3D page.
#include "JovEdi3D.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "Chart.h"

namespace {
// Builds one horizontal slider of the page. The limits given here also clamp later values, since
// QSlider moves a value outside its range to the nearest end.
QSlider* NewTrackBar(const QString& Name, int Min, int Max, QWidget* Parent) {
  auto* s = new QSlider(Qt::Horizontal, Parent);
  s->setObjectName(Name);
  s->setRange(Min, Max);
  s->setTickPosition(QSlider::TicksBelow);
  s->setMinimumWidth(120);
  return s;
}

// Makes the right-aligned label that stands beside a track bar. It starts empty; ShowValues or the
// bar's own handler writes the text.
QLabel* NewValueLabel(const QString& Name, QWidget* Parent) {
  auto* l = new QLabel(Parent);
  l->setObjectName(Name);
  // Wide enough for the longest value ("-1500", "500%") so that the layout stays put.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-15000")));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}
}  // namespace

// Builds the controls, lays them out and connects them, but reads nothing from a chart. FormShow
// loads the values later, and until it ends FShowing is false, so signals raised by filling the
// controls change no chart. From then on the handlers write each change straight to FChart; there
// is no OK step and no stored copy of the old view.
TFormJov3D::TFormJov3D(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJov3D"));
  SetCaption(QStringLiteral("3D"));
  SetAlign(alClient);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  QWidget* g = GroupBox1;
  CBView3d = NewCheckBox(QStringLiteral("CBView3d"), QStringLiteral("&3 Dimensions"), g);
  // The arrows move by 5 while a typed value may be any whole number from 1 to 100. SE3d is the
  // up-down's own edit, so the two can't show different values.
  UD3D = new TJovUpDown(g, QStringLiteral("UD3D"), QStringLiteral("SE3d"), 1, 100);
  UD3D->setSingleStep(5);
  SE3d = UD3D->Edit();
  L3D = NewBuddyLabel(QStringLiteral("L3D"), QStringLiteral("3&D %:"), UD3D, g);
  CBOrthogonal = NewCheckBox(QStringLiteral("CBOrthogonal"), QStringLiteral("&Orthogonal"), g);
  UDOrthoAngle = new TJovUpDown(g, QStringLiteral("UDOrthoAngle"), QStringLiteral("EOrthoAngle"), 0, 180);
  UDOrthoAngle->setSingleStep(5);
  EOrthoAngle = UDOrthoAngle->Edit();
  LOrthoAngle = NewBuddyLabel(QStringLiteral("LOrthoAngle"), QStringLiteral("&Angle:"), UDOrthoAngle, g);
  CBClipPoints = NewCheckBox(QStringLiteral("CBClipPoints"), QStringLiteral("&Clip Points"), g);
  CBZoomText = NewCheckBox(QStringLiteral("CBZoomText"), QStringLiteral("Zoom &Text"), g);
  UDTextSize = new TJovUpDown(g, QStringLiteral("UDTextSize"), QStringLiteral("ETextSize"), 1, 1000);
  UDTextSize->setSingleStep(5);
  ETextSize = UDTextSize->Edit();
  LTextSize = NewBuddyLabel(QStringLiteral("LTextSize"), QStringLiteral("Te&xt size:"), UDTextSize, g);
  LTextSizePercent = new QLabel(QStringLiteral("%"), g);
  LTextSizePercent->setObjectName(QStringLiteral("LTextSizePercent"));

  // The lower end is 1, so the bar can't ask for a zoom of 0 percent.
  SBZoom = NewTrackBar(QStringLiteral("SBZoom"), 1, 500, g);
  SBZoom->setTickInterval(50);
  LZoom = NewBuddyLabel(QStringLiteral("LZoom"), QStringLiteral("&Zoom:"), SBZoom, g);
  LZoomValue = NewValueLabel(QStringLiteral("LZoomValue"), g);
  // A starting range for a canvas that isn't true 3D. FormShow sets the ranges and tick intervals
  // of rotation and elevation again once the canvas is known.
  SBRotation = NewTrackBar(QStringLiteral("SBRotation"), 180, 360, g);
  LRotation = NewBuddyLabel(QStringLiteral("LRotation"), QStringLiteral("&Rotation:"), SBRotation, g);
  LRotationValue = NewValueLabel(QStringLiteral("LRotationValue"), g);
  SBElevation = NewTrackBar(QStringLiteral("SBElevation"), 270, 360, g);
  LElevation = NewBuddyLabel(QStringLiteral("LElevation"), QStringLiteral("E&levation:"), SBElevation, g);
  LElevationValue = NewValueLabel(QStringLiteral("LElevationValue"), g);
  SBHOffset = NewTrackBar(QStringLiteral("SBHOffset"), -1500, 1500, g);
  SBHOffset->setTickInterval(300);
  LHOffset = NewBuddyLabel(QStringLiteral("LHOffset"), QStringLiteral("&Horiz. Offset:"), SBHOffset, g);
  LHOffsetValue = NewValueLabel(QStringLiteral("LHOffsetValue"), g);
  SBVOffset = NewTrackBar(QStringLiteral("SBVOffset"), -1500, 1500, g);
  SBVOffset->setTickInterval(300);
  LVOffset = NewBuddyLabel(QStringLiteral("LVOffset"), QStringLiteral("&Vert. Offset:"), SBVOffset, g);
  LVOffsetValue = NewValueLabel(QStringLiteral("LVOffsetValue"), g);
  SBPerspec = NewTrackBar(QStringLiteral("SBPerspec"), 0, 100, g);
  SBPerspec->setTickInterval(10);
  LPerspec = NewBuddyLabel(QStringLiteral("LPerspec"), QStringLiteral("&Perspective:"), SBPerspec, g);
  LPerspecValue = NewValueLabel(QStringLiteral("LPerspecValue"), g);

  // The switches and edits at the left, the track bars with their values at the right.
  auto* grid = new QGridLayout(GroupBox1);
  grid->addWidget(CBView3d, 0, 0, 1, 3);
  grid->addWidget(L3D, 1, 0);
  grid->addWidget(UD3D, 1, 1);
  grid->addWidget(CBOrthogonal, 2, 0, 1, 3);
  grid->addWidget(LOrthoAngle, 3, 0);
  grid->addWidget(UDOrthoAngle, 3, 1);
  grid->addWidget(CBClipPoints, 4, 0, 1, 3);
  grid->addWidget(CBZoomText, 5, 0, 1, 3);
  grid->addWidget(LTextSize, 6, 0);
  grid->addWidget(UDTextSize, 6, 1);
  grid->addWidget(LTextSizePercent, 6, 2);
  // Each entry is caption, bar and value label, in that order, and its place in the table gives
  // its grid row: zoom is row 0, perspective row 5. Moving an entry moves the whole row on the
  // page.
  const std::tuple<QLabel*, QSlider*, QLabel*> bars[] = {
      {LZoom, SBZoom, LZoomValue},          {LRotation, SBRotation, LRotationValue},
      {LElevation, SBElevation, LElevationValue}, {LHOffset, SBHOffset, LHOffsetValue},
      {LVOffset, SBVOffset, LVOffsetValue}, {LPerspec, SBPerspec, LPerspecValue}};
  int row = 0;
  for (const auto& [label, bar, value] : bars) {
    grid->addWidget(label, row, 4);
    grid->addWidget(bar, row, 5);
    grid->addWidget(value, row, 6);
    ++row;
  }
  // Column 3 holds no widget and keeps a gap between the switches and the bars. Column 5 takes
  // spare width, so the bars grow, and the empty row 7 takes spare height, so the rows stay
  // together at the top.
  grid->setColumnMinimumWidth(3, 8);
  grid->setColumnStretch(5, 1);
  grid->setRowStretch(7, 1);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(4, 4, 4, 4);
  main->addWidget(GroupBox1);

  // Looks the options up at each call instead of keeping the pointer. FChart is a QPointer and
  // turns null when the chart is destroyed, so the handlers test the result before they use it.
  auto view = [this]() -> TView3DOptions* { return FChart ? FChart->View3DOptions() : nullptr; };
  // The 3D switch decides which other controls make sense: without 3D, depth, view and orthogonal
  // controls are disabled. Rotation also needs AllowRotation and a view that isn't orthogonal,
  // while offsets, zoom and text zoom need just 3D.
  connect(CBView3d, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBView3d->isChecked();
            // The toggled signal also comes from setChecked, so this test is what keeps FormShow
            // from writing back the state it is loading. The enabling below is skipped then too,
            // which is why FormShow does it itself.
            if (!FShowing || !FChart) return;
            FChart->SetView3D(On);
            UD3D->setEnabled(On);
            L3D->setEnabled(On);
            CBOrthogonal->setEnabled(On && AllowRotation);
            const bool ortho = FChart->View3DOptions()->Orthogonal();
            SetViewEnabled(On && !ortho && AllowRotation, On && !ortho, On);
            SetAngleEnabled(CBOrthogonal->isEnabled());
          }));
  // Orthogonal view and free turning exclude each other: switching it on disables rotation,
  // elevation and perspective and enables the angle. Offsets and zoom stay enabled, since this box
  // can be clicked only while 3D is on.
  connect(CBOrthogonal, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBOrthogonal->isChecked();
            if (!FShowing || !FChart) return;
            FChart->View3DOptions()->SetOrthogonal(On);
            SetViewEnabled(!On && AllowRotation, !On, true);
            SetAngleEnabled(On);
          }));
  connect(UD3D, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UD3D->value();
            if (FShowing && FChart) FChart->SetChart3DPercent(V);
          }));
  connect(UDOrthoAngle, &QSpinBox::valueChanged, this, GuardedSlot(this, [this, view] {
            const int V = UDOrthoAngle->value();
            if (FShowing && view()) view()->SetOrthoAngle(V);
          }));
  // The text size is the canvas font zoom, not one of the view options. The chart is invalidated
  // here explicitly so that it is drawn again with the new size.
  connect(UDTextSize, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDTextSize->value();
            if (!FShowing || !FChart) return;
            FChart->Canvas()->SetFontZoom(V);
            FChart->Invalidate();
          }));
  connect(CBZoomText, &QCheckBox::toggled, this, GuardedSlot(this, [this, view] {
            const bool On = CBZoomText->isChecked();
            if (FShowing && view()) view()->SetZoomText(On);
          }));
  connect(CBClipPoints, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBClipPoints->isChecked();
            if (FShowing && FChart) FChart->SetClipPoints(On);
          }));
  // The label is written even while the page loads, but the chart only when FShowing is set. The
  // elevation, offset and perspective bars work the same way; ShowValues later replaces what
  // loading put in the labels.
  connect(SBZoom, &QSlider::valueChanged, this, GuardedSlot(this, [this, view] {
            const int V = SBZoom->value();
            if (FShowing && view()) view()->SetZoom(V);
            LZoomValue->setText(QStringLiteral("%1%").arg(V));
          }));
  // Unlike the other bars, this one leaves before touching its label while loading, because a
  // position must first be converted to a rotation. When the canvas isn't true 3D, position 200
  // gives rotation 290 and position 300 gives 30.
  connect(SBRotation, &QSlider::valueChanged, this, GuardedSlot(this, [this, view] {
            const int V = SBRotation->value();
            if (!FShowing || !view()) return;
            const int r = PositionToRotation(V, IsTrue3D());
            view()->SetRotation(r);
            LRotationValue->setText(QString::number(r));
          }));
  connect(SBElevation, &QSlider::valueChanged, this, GuardedSlot(this, [this, view] {
            const int V = SBElevation->value();
            if (FShowing && view()) view()->SetElevation(V);
            LElevationValue->setText(QString::number(V));
          }));
  connect(SBHOffset, &QSlider::valueChanged, this, GuardedSlot(this, [this, view] {
            const int V = SBHOffset->value();
            if (FShowing && view()) view()->SetHorizOffset(V);
            LHOffsetValue->setText(QString::number(V));
          }));
  connect(SBVOffset, &QSlider::valueChanged, this, GuardedSlot(this, [this, view] {
            const int V = SBVOffset->value();
            if (FShowing && view()) view()->SetVertOffset(V);
            LVOffsetValue->setText(QString::number(V));
          }));
  connect(SBPerspec, &QSlider::valueChanged, this, GuardedSlot(this, [this, view] {
            const int V = SBPerspec->value();
            if (FShowing && view()) view()->SetPerspective(V);
            LPerspecValue->setText(QString::number(V));
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The chart is set before the page is shown, so FormShow finds it and doesn't need to look in the
// form tag.
TFormJov3D* TFormJov3D::CreateForChart(TComponent* AOwner, TCustomChart* Chart) {
  auto* page = CreateForm<TFormJov3D>(AOwner);
  page->SetChart(Chart);
  return page;
}

// Shifts the scale by a quarter turn for a canvas that isn't true 3D, so that views on both sides
// of 0 degrees lie on one unbroken bar. Rotation 345 becomes position 255, and rotation 30 becomes
// 300. A rotation such as 180 gives 450, which the bar then limits to 360.
int TFormJov3D::RotationToPosition(int Rotation, bool True3D) {
  if (True3D) return Rotation;
  return Rotation < 270 ? Rotation + 270 : Rotation - 90;
}

// The inverse of RotationToPosition over the bar's range: 255 gives 345 and 300 gives 30. Position
// 270 gives 360 rather than 0, so a stored rotation of 0 comes back as 360 if the bar is moved
// away and returned; both are the same direction.
int TFormJov3D::PositionToRotation(int Position, bool True3D) {
  if (True3D) return Position;
  return Position <= 270 ? Position + 90 : Position - 270;
}

bool TFormJov3D::IsTrue3D() const { return FChart && FChart->Canvas() && FChart->Canvas()->IsTrue3D(); }

// Takes three separate flags because the groups follow different rules: rotation depends on
// AllowRotation, elevation and perspective don't, and the rest follow the 3D switch alone.
// Captions and value labels are enabled together with their bars.
void TFormJov3D::SetViewEnabled(bool Rotation, bool ElevationAndPerspective, bool Others) {
  for (QWidget* w : std::initializer_list<QWidget*>{SBRotation, LRotation, LRotationValue}) w->setEnabled(Rotation);
  for (QWidget* w : std::initializer_list<QWidget*>{SBElevation, LElevation, LElevationValue, SBPerspec, LPerspec,
                                                     LPerspecValue})
    w->setEnabled(ElevationAndPerspective);
  for (QWidget* w : std::initializer_list<QWidget*>{SBHOffset, LHOffset, LHOffsetValue, SBVOffset, LVOffset,
                                                     LVOffsetValue, SBZoom, LZoom, LZoomValue, CBZoomText})
    w->setEnabled(Others);
}

void TFormJov3D::SetAngleEnabled(bool Enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{UDOrthoAngle, LOrthoAngle}) w->setEnabled(Enabled);
}

// Works from the chart's present state and changes no values, so it can be called while the page
// is visible. Here elevation follows the same condition as rotation; perspective, offsets and zoom
// are left as they are.
void TFormJov3D::RefreshRotationControls() {
  if (!FChart) return;
  const bool on = FChart->View3D();
  const bool ortho = FChart->View3DOptions()->Orthogonal();
  CBOrthogonal->setEnabled(on && AllowRotation);
  const bool turn = CBOrthogonal->isEnabled() && !ortho;
  for (QWidget* w : std::initializer_list<QWidget*>{SBRotation, LRotation, LRotationValue, SBElevation, LElevation,
                                                     LElevationValue})
    w->setEnabled(turn);
  SetAngleEnabled(CBOrthogonal->isEnabled());
}

// Loads the page in a fixed order: find the chart, stop the handlers, set ranges, then values,
// then labels and enabled states. A chart set earlier wins over the one in the form tag.
void TFormJov3D::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FChart)
    if (auto* c = qobject_cast<TCustomChart*>(FormTag(this))) FChart = c;
  // Must come before the first setChecked or setValue, also when the page is shown a second time,
  // or loading would write to the chart.
  FShowing = false;
  if (TCustomChart* C = FChart.data()) {
    TView3DOptions* v = C->View3DOptions();
    CBView3d->setChecked(C->View3D());
    UD3D->setEnabled(C->View3D());
    L3D->setEnabled(C->View3D());
    UD3D->setValue(C->Chart3DPercent());
    CBClipPoints->setChecked(C->ClipPoints());
    const bool designing = C->ComponentState().testFlag(TComponent::csDesigning);
    // The text size controls get a visibility flag that is false for a chart in design state.
    ShowControls(!designing, {LTextSize, UDTextSize, LTextSizePercent});
    if (C->Canvas()) UDTextSize->setValue(qRound(C->Canvas()->FontZoom()));
    const bool true3D = IsTrue3D();
    // The ranges must be set before the values. With the lower end still at 180, a true 3D
    // rotation of 90 would be clamped to 180 on the bar.
    SBRotation->setRange(true3D ? 0 : 180, 360);
    SBElevation->setRange(true3D ? 0 : 270, 360);
    SBRotation->setTickInterval(true3D ? 20 : 10);
    SBElevation->setTickInterval(true3D ? 20 : 10);
    CBOrthogonal->setEnabled(C->View3D() && AllowRotation);
    CBOrthogonal->setChecked(v->Orthogonal());
    SBZoom->setValue(v->Zoom());
    SBRotation->setValue(RotationToPosition(v->Rotation(), true3D));
    SBElevation->setValue(v->Elevation());
    SBHOffset->setValue(v->HorizOffset());
    SBVOffset->setValue(v->VertOffset());
    CBZoomText->setChecked(v->ZoomText());
    SBPerspec->setValue(v->Perspective());
    UDOrthoAngle->setValue(v->OrthoAngle());
    // Runs after the bars are set, so the labels show the chart's own numbers even where a bar had
    // to clamp. With a zoom of 600 the bar stands at 500 and the label reads 600%.
    ShowValues();
    // The view controls as the 3D switch leaves them, then rotation as showing sets it.
    SetViewEnabled(C->View3D() && !v->Orthogonal() && AllowRotation, C->View3D() && !v->Orthogonal(), C->View3D());
    for (QWidget* w : std::initializer_list<QWidget*>{SBRotation, LRotation, LRotationValue})
      w->setEnabled(CBOrthogonal->isEnabled() && !v->Orthogonal());
    SetAngleEnabled(CBOrthogonal->isEnabled());
  }
  ApplyTranslationHook(this);
  // Comes last: from here on a change of a control reaches the chart.
  FShowing = true;
}

// Needs a chart, which FormShow has checked before the call. The rotation label gets the rotation
// itself, not the bar's position.
void TFormJov3D::ShowValues() {
  TView3DOptions* v = FChart->View3DOptions();
  LZoomValue->setText(QStringLiteral("%1%").arg(v->Zoom()));
  LRotationValue->setText(QString::number(v->Rotation()));
  LElevationValue->setText(QString::number(v->Elevation()));
  LHOffsetValue->setText(QString::number(v->HorizOffset()));
  LVOffsetValue->setText(QString::number(v->VertOffset()));
  LPerspecValue->setText(QString::number(v->Perspective()));
}

// Registers the page by its meta-object; FinalizeJovEdi3D must pass the same one to undo it.
void InitializeJovEdi3D() { RegisterClass(&TFormJov3D::staticMetaObject); }

void FinalizeJovEdi3D() { UnRegisterClass(&TFormJov3D::staticMetaObject); }
