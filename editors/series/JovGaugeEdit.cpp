// The gauge series' editor.
#include "JovGaugeEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "JovConst.h"
#include "JovEdiFont.h"
#include "JovEdiPoin.h"
#include "JovEdiSeri.h"

namespace {
// Whole numbers of the up-downs, clamped to their range.
int RoundedIn(double V, const QSpinBox* UpDown) {
  // NaN passes through std::clamp unchanged and has no defined rounding, so it must be caught
  // first. Infinities of either sign also end at the minimum.
  if (!std::isfinite(V)) return UpDown->minimum();
  // Clamping comes before rounding, so a huge value can't overflow the conversion to int. With a
  // range of 0 to 360, 400 gives 360, and 222.5 gives 223 because lround rounds halves away from
  // zero.
  return int(std::lround(std::clamp(V, double(UpDown->minimum()), double(UpDown->maximum()))));
}
}  // namespace

// Builds the three tabs first and connects the signals last, when every control exists. No series
// is known yet; FormShow supplies it, and the handlers look it up at the time of the change.
TGaugeSeriesEditor::TGaugeSeriesEditor(TComponent* AOwner) : TSeriesFormatEditor(AOwner) {
  setObjectName(QStringLiteral("GaugeSeriesEditor"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabOptions = AddTabSheet(PageControl1, QStringLiteral("TabOptions"), QStringLiteral("Options"));
  TabLabels = AddTabSheet(PageControl1, QStringLiteral("TabLabels"), QStringLiteral("Labels"));
  TabTicks = AddTabSheet(PageControl1, QStringLiteral("TabTicks"), QStringLiteral("Ticks"));

  // Options
  ComboBox1 = NewComboFlat(QStringLiteral("ComboBox1"), {QStringLiteral("Line"), QStringLiteral("Triangle")}, TabOptions);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("&Style:"), ComboBox1, TabOptions);
  BLine = NewPenButton(QStringLiteral("BLine"), QStringLiteral("&Line..."), TabOptions);
  BAxis = NewPenButton(QStringLiteral("BAxis"), QStringLiteral("&Axis..."), TabOptions);
  CheckBox4 = NewCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("Full Repaint"), TabOptions);
  Button1 = NewButton(QStringLiteral("Button1"), QStringLiteral("&Center..."), TabOptions);
  Button3 = NewButton(QStringLiteral("Button3"), QStringLiteral("End Point..."), TabOptions);
  UDAngle = new TJovUpDown(TabOptions, QStringLiteral("UDAngle"), QStringLiteral("Edit6"), 0, 360);
  // The numbered edit is taken from its up-down, so only the up-down goes into the layout. The
  // other up-downs of this form follow the same pattern.
  Edit6 = UDAngle->Edit();
  LAngle = NewBuddyLabel(QStringLiteral("LAngle"), QStringLiteral("Total angle:"), UDAngle, TabOptions);
  UDDist = new TJovUpDown(TabOptions, QStringLiteral("UDDist"), QStringLiteral("Edit7"), -500, 500);
  Edit7 = UDDist->Edit();
  LDist = NewBuddyLabel(QStringLiteral("LDist"), QStringLiteral("Distance:"), UDDist, TabOptions);
  UDValue = new TJovUpDown(TabOptions, QStringLiteral("UDValue"), QStringLiteral("Edit8"), -32767, 32767);
  Edit8 = UDValue->Edit();
  LValue = NewBuddyLabel(QStringLiteral("LValue"), QStringLiteral("&Value:"), UDValue, TabOptions);
  auto* options = new QGridLayout(TabOptions);
  options->addWidget(LStyle, 0, 0);
  options->addWidget(ComboBox1, 0, 1);
  options->addWidget(LAngle, 1, 0);
  options->addWidget(UDAngle, 1, 1);
  options->addWidget(LDist, 2, 0);
  options->addWidget(UDDist, 2, 1);
  options->addWidget(LValue, 3, 0);
  options->addWidget(UDValue, 3, 1);
  options->addWidget(CheckBox4, 4, 0, 1, 2);
  options->addWidget(BLine, 0, 2);
  options->addWidget(BAxis, 1, 2);
  options->addWidget(Button1, 2, 2);
  options->addWidget(Button3, 3, 2);
  // The empty stretching column and row take up the spare space, which keeps the controls packed
  // at the top left.
  options->setColumnStretch(3, 1);
  options->setRowStretch(5, 1);

  // Labels
  CheckBox1 = NewCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Show labels"), TabLabels);
  Edit1 = new QLineEdit(TabLabels);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  LFormat = NewBuddyLabel(QStringLiteral("LFormat"), QStringLiteral("Format:"), Edit1, TabLabels);
  Button2 = NewButton(QStringLiteral("Button2"), QStringLiteral("&Font..."), TabLabels);
  CBInside = NewCheckBox(QStringLiteral("CBInside"), QStringLiteral("&Inside"), TabLabels);
  auto* labels = new QGridLayout(TabLabels);
  labels->addWidget(CheckBox1, 0, 0, 1, 2);
  labels->addWidget(Button2, 0, 2);
  labels->addWidget(LFormat, 1, 0);
  labels->addWidget(Edit1, 1, 1);
  labels->addWidget(CBInside, 2, 0, 1, 2);
  labels->setColumnStretch(3, 1);
  labels->setRowStretch(3, 1);

  // Ticks
  BTicks = NewPenButton(QStringLiteral("BTicks"), QStringLiteral("&Ticks"), TabTicks);
  BMinor = NewPenButton(QStringLiteral("BMinor"), QStringLiteral("&Minor"), TabTicks);
  UpDown3 = new TJovUpDown(TabTicks, QStringLiteral("UpDown3"), QStringLiteral("Edit4"), -1000, 1000);
  Edit4 = UpDown3->Edit();
  LTickLength = NewBuddyLabel(QStringLiteral("LTickLength"), QStringLiteral("Length:"), UpDown3, TabTicks);
  UpDown4 = new TJovUpDown(TabTicks, QStringLiteral("UpDown4"), QStringLiteral("Edit5"), -1000, 1000);
  Edit5 = UpDown4->Edit();
  LMinorLength = NewBuddyLabel(QStringLiteral("LMinorLength"), QStringLiteral("Length:"), UpDown4, TabTicks);
  UpDown1 = new TJovUpDown(TabTicks, QStringLiteral("UpDown1"), QStringLiteral("Edit2"), 0, 100);
  Edit2 = UpDown1->Edit();
  LMinorCount = NewBuddyLabel(QStringLiteral("LMinorCount"), QStringLiteral("Count:"), UpDown1, TabTicks);
  UpDown2 = new TJovUpDown(TabTicks, QStringLiteral("UpDown2"), QStringLiteral("Edit3"), -1000, 1000);
  Edit3 = UpDown2->Edit();
  LMinorDistance = NewBuddyLabel(QStringLiteral("LMinorDistance"), QStringLiteral("Distance:"), UpDown2, TabTicks);
  UDMin = new TJovUpDown(TabTicks, QStringLiteral("UDMin"), QStringLiteral("Edit9"), -32767, 32767);
  Edit9 = UDMin->Edit();
  LMin = NewBuddyLabel(QStringLiteral("LMin"), QStringLiteral("&Minimum:"), UDMin, TabTicks);
  UDMax = new TJovUpDown(TabTicks, QStringLiteral("UDMax"), QStringLiteral("Edit10"), -32767, 32767);
  Edit10 = UDMax->Edit();
  LMax = NewBuddyLabel(QStringLiteral("LMax"), QStringLiteral("Ma&ximum:"), UDMax, TabTicks);
  auto* ticks = new QGridLayout(TabTicks);
  ticks->addWidget(BTicks, 0, 0);
  ticks->addWidget(LTickLength, 0, 1);
  ticks->addWidget(UpDown3, 0, 2);
  ticks->addWidget(BMinor, 1, 0);
  ticks->addWidget(LMinorLength, 1, 1);
  ticks->addWidget(UpDown4, 1, 2);
  ticks->addWidget(LMinorCount, 2, 1);
  ticks->addWidget(UpDown1, 2, 2);
  ticks->addWidget(LMinorDistance, 3, 1);
  ticks->addWidget(UpDown2, 3, 2);
  ticks->addWidget(LMin, 0, 3);
  ticks->addWidget(UDMin, 0, 4);
  ticks->addWidget(LMax, 1, 3);
  ticks->addWidget(UDMax, 1, 4);
  ticks->setColumnStretch(5, 1);
  ticks->setRowStretch(4, 1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PageControl1);
  PageControl1->setCurrentWidget(TabOptions);

  // The activated signal comes only from a choice by the user, not from setCurrentIndex. Item 0 is
  // the line and the other is the triangle, so the order of the combo's items must stay as it is.
  connect(ComboBox1, &QComboBox::activated, this, [this](int I) {
    if (FShowing && FSeries) FSeries->SetHandStyle(I == 0 ? hsLine : hsTriangle);
  });
  BindCheck(CheckBox4, FSeries, &TGaugeSeries::SetFullRepaint);
  // A click doesn't arise from filling the controls, so this handler tests the series but not
  // FShowing.
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowPointerEditor(Self(), FSeries->Center());
          }));
  connect(Button3, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowPointerEditor(Self(), FSeries->EndPoint());
          }));
  BindUpDown(UDAngle, FSeries, &TGaugeSeries::SetTotalAngle);
  BindUpDown(UDDist, FSeries, &TGaugeSeries::SetHandDistance);
  BindUpDown(UDValue, FSeries, &TGaugeSeries::SetValue);
  // The labels' visibility belongs to the axis, while the number format below belongs to the
  // series. That is why the two handlers test different objects.
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool On) {
    if (FShowing && Axis()) Axis()->SetLabels(On);
  });
  connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& Text) {
    if (FShowing && FSeries) FSeries->SetValueFormat(Text);
  });
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (Axis()) ShowFontEditorDialog(Self(), Axis()->LabelsFont());
          }));
  BindCheck(CBInside, FSeries, &TGaugeSeries::SetLabelsInside);
  BindAxisUpDown(UpDown1, &TChartAxis::SetMinorTickCount);
  BindAxisUpDown(UpDown3, &TChartAxis::SetTickLength);
  BindAxisUpDown(UpDown4, &TChartAxis::SetMinorTickLength);
  BindUpDown(UpDown2, FSeries, &TGaugeSeries::SetMinorTickDistance);
  // Each limit bounds the other's up-down.
  connect(UDMin, &QSpinBox::valueChanged, this, [this](int V) {
    if (!FShowing || !FSeries) return;
    // The limit is read back after it is set, so the other up-down is bounded by what the series
    // really holds. With a minimum of 20, UDMax can't go below 20.
    FSeries->SetMinimum(V);
    UDMax->setMinimum(int(std::lround(FSeries->Minimum())));
  });
  connect(UDMax, &QSpinBox::valueChanged, this, [this](int V) {
    if (!FShowing || !FSeries) return;
    FSeries->SetMaximum(V);
    UDMin->setMaximum(int(std::lround(FSeries->Maximum())));
  });
}

// Captures the setter but not the axis. The axis is looked up at each change, so the binding made
// in the constructor still works after the form is shown for another series, and does nothing when
// there is no axis.
void TGaugeSeriesEditor::BindAxisUpDown(QSpinBox* UpDown, void (TChartAxis::*Set)(int)) {
  connect(UpDown, &QSpinBox::valueChanged, this, [this, Set](int V) {
    if (FShowing && Axis()) (Axis()->*Set)(V);
  });
}

// Copies the series into the controls each time the form is shown. If the tag holds no gauge,
// FSeries becomes null and the method stops, leaving the controls with their former contents and
// the handlers without a target.
void TGaugeSeriesEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FSeries = qobject_cast<TGaugeSeries*>(FormTag(this));
  TGaugeSeries* S = FSeries.data();
  if (!S) return;
  ComboBox1->setCurrentIndex(S->HandStyle() == hsLine ? 0 : 1);
  BLine->LinkPen(S->Pen());
  CheckBox4->setChecked(S->FullRepaint());
  UDAngle->setValue(RoundedIn(S->TotalAngle(), UDAngle));
  UDDist->setValue(RoundedIn(S->HandDistance(), UDDist));
  // The limits first: each bounds the other's up-down and the value lies between them.
  UDMin->setRange(-32767, 32767);
  // An earlier show has left narrowed ranges behind, so both are opened fully before new values go
  // in. If UDMin still ended at 100, a new minimum of 200 would be shown as 100.
  UDMax->setRange(-32767, 32767);
  UDMin->setValue(RoundedIn(S->Minimum(), UDMin));
  UDMax->setValue(RoundedIn(S->Maximum(), UDMax));
  // Narrowed only after both values are in. For limits of 0 and 100, UDMin then runs from -32767
  // to 100 and UDMax from 0 to 32767.
  UDMin->setMaximum(UDMax->value());
  UDMax->setMinimum(UDMin->value());
  UDValue->setValue(RoundedIn(S->Value(), UDValue));
  UpDown2->setValue(RoundedIn(S->MinorTickDistance(), UpDown2));
  {
    // setText raises textChanged, which would send the format back to the series just as it is
    // being read.
    const QSignalBlocker block(Edit1);
    Edit1->setText(S->ValueFormat());
  }
  CBInside->setChecked(S->LabelsInside());
  if (TChartAxis* A = Axis()) {
    BAxis->LinkPen(A->Axis());
    BTicks->LinkPen(A->Ticks());
    BMinor->LinkPen(A->MinorTicks());
    CheckBox1->setChecked(A->Labels());
    UpDown1->setValue(RoundedIn(A->MinorTickCount(), UpDown1));
    UpDown3->setValue(RoundedIn(A->TickLength(), UpDown3));
    UpDown4->setValue(RoundedIn(A->MinorTickLength(), UpDown4));
  }
  // Without an axis these controls have nothing to edit. The minor distance and the two limits are
  // left out of the list because they belong to the series and work without one.
  SetControlsEnabled(Axis() != nullptr, QList<QWidget*>{BAxis, BTicks, BMinor, CheckBox1, Button2, UpDown1, UpDown3,
                                                        UpDown4, LMinorCount, LTickLength, LMinorLength});
  TFormJovSeries* page = SeriesPage();
  // FCircledTab lets the tab be added only once for the life of that tab, however often the form
  // is shown. Outside a series page there is nowhere to put it.
  if (page && !FCircledTab) {
    FCircledTab = page->InsertSeriesEditorTab(this, &TCircledSeriesEditor::staticMetaObject, 1, MsgCircled, S);
    if (auto* circled = qobject_cast<TCircledSeriesEditor*>(FCircledTab.data())) {
      // The dial has no back colour of its own to edit, but its gradient.
      auto hide = [circled] {
        ShowControls(false, {circled->BCircleColor, circled->CBTransparent});
        circled->BCircleGradient->setVisible(true);
      };
      // Hides the controls now, and again after each later show, because the tab's own show
      // handler may change their visibility. The old handler is copied first, since the assignment
      // replaces it, and it may be empty. This must stay inside the one-time branch, or each show
      // would wrap the handler once more.
      hide();
      const TNotifyEvent shown = circled->OnShow;
      circled->OnShow = [shown, hide](TObject* Sender) {
        if (shown) shown(Sender);
        hide();
      };
    }
  }
}

// The meta object lets the form be created by class through its Q_INVOKABLE constructor.
// FinalizeJovGaugeEdit undoes this registration.
void InitializeJovGaugeEdit() { RegisterClass(&TGaugeSeriesEditor::staticMetaObject); }

void FinalizeJovGaugeEdit() { UnRegisterClass(&TGaugeSeriesEditor::staticMetaObject); }
