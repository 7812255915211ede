// The candle series' editor.
#include "JovCandleEdi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "JovProcs.h"
#include "JovSeriesEditHelp.h"

namespace {
// The style entries in their order in the group.
const TCandleStyle StyleOfEntry[] = {csCandleStick, csCandleBar, csOpenClose, csLine};

// Reverse of StyleOfEntry, used to check the right radio button when the form is shown. The two
// must agree: csLine gives 3 here and StyleOfEntry[3] is csLine again. A style that is not named
// in the switch, like csOpenClose itself, lands on entry 2.
int EntryOfStyle(TCandleStyle Style) {
  switch (Style) {
    case csCandleStick: return 0;
    case csCandleBar: return 1;
    case csLine: return 3;
    default: return 2;
  }
}
}  // namespace

TCandleEditor::TCandleEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("CandleEditor"));
  SetCaption(QStringLiteral("Candle"));
  RGStyle = NewRadioGroup(QStringLiteral("RGStyle"), QStringLiteral("Style:"),
                          {QStringLiteral("&Stick"), QStringLiteral("&Bar"), QStringLiteral("Open Close"),
                           QStringLiteral("&Line")},
                          this, RGStyleButtons);
  ArrangeRadioGroup(RGStyle, RGStyleButtons, 1);
  // The up-down makes its own edit, and SEWidth is only a second pointer to it. Widths are kept
  // from 1 to 1000 here, so the handler below does no range check.
  UDWidth = new TJovUpDown(this, QStringLiteral("UDWidth"), QStringLiteral("SEWidth"), 1, 1000);
  SEWidth = UDWidth->Edit();
  LWidth = NewBuddyLabel(QStringLiteral("LWidth"), QStringLiteral("Candle &Width:"), UDWidth, this);
  CBShowOpen = NewCheckBox(QStringLiteral("CBShowOpen"), QStringLiteral("Show &Open"), this);
  CBShowClose = NewCheckBox(QStringLiteral("CBShowClose"), QStringLiteral("Show &Close"), this);
  CBDraw3D = NewCheckBox(QStringLiteral("CBDraw3D"), QStringLiteral("Draw &3D"), this);
  CBDark3D = NewCheckBox(QStringLiteral("CBDark3D"), QStringLiteral("Dar&k 3D"), this);
  Button1 = NewPenButton(QStringLiteral("Button1"), QStringLiteral("Bo&rder..."), this);
  BUpColor = NewColorButton(QStringLiteral("BUpColor"), QStringLiteral("&Up Close..."), this);
  BDownColor = NewColorButton(QStringLiteral("BDownColor"), QStringLiteral("&Down Close..."), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(RGStyle, 0, 0, 5, 1);
  grid->addWidget(LWidth, 0, 1);
  grid->addWidget(UDWidth, 0, 2);
  grid->addWidget(CBShowOpen, 1, 1);
  grid->addWidget(CBShowClose, 2, 1);
  grid->addWidget(CBDraw3D, 1, 2);
  grid->addWidget(CBDark3D, 2, 2);
  grid->addWidget(Button1, 0, 3);
  grid->addWidget(BUpColor, 1, 3);
  grid->addWidget(BDownColor, 2, 3);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(5, 1);

  // idClicked comes from clicks and not from setChecked, so filling the form does not run this.
  // The entry is an index into StyleOfEntry, so the test for 0 to 3 also rejects the -1 that
  // checkedId gives when no button is checked. EnablingRules runs after the write because it reads
  // the style back from the series.
  connect(RGStyleButtons, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            const int entry = RGStyleButtons->checkedId();
            if (!FShowing || !FSeries || entry < 0 || entry > 3) return;
            FSeries->SetCandleStyle(StyleOfEntry[entry]);
            EnablingRules();
          }));
  connect(UDWidth, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetCandleWidth(UDWidth->value());
          }));
  // Ties a check box to a bool setter of the series. The inner lambda takes Box and Set by value,
  // since both are gone from the stack when the box is toggled later.
  auto bindCheck = [this](QCheckBox* Box, void (TCandleSeries::*Set)(bool)) {
    connect(Box, &QCheckBox::toggled, this, GuardedSlot(this, [this, Box, Set] {
              if (FShowing && FSeries) (FSeries.data()->*Set)(Box->isChecked());
            }));
  };
  bindCheck(CBShowOpen, &TCandleSeries::SetShowOpenTick);
  bindCheck(CBShowClose, &TCandleSeries::SetShowCloseTick);
  bindCheck(CBDraw3D, &TCandleSeries::SetDraw3D);
  bindCheck(CBDark3D, &TCandleSeries::SetDark3D);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Fills the area of the host, as the form is shown as a page inside another window.
void TCandleEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SetAlign(alClient);
}

// Reads the series from the form's tag and fills the controls. FShowing stays false until the end,
// so the valueChanged and toggled signals raised by the filling do not write back to the series.
// Without a candle series in the tag it stays false and the handlers do nothing.
void TCandleEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  FSeries = qobject_cast<TCandleSeries*>(FormTag(this));
  TCandleSeries* S = FSeries.data();
  if (!S) return;
  // Relies on the button ids being the entry numbers 0 to 3, as the click handler does.
  RGStyleButtons->button(EntryOfStyle(S->CandleStyle()))->setChecked(true);
  UDWidth->setValue(S->CandleWidth());
  CBShowOpen->setChecked(S->ShowOpenTick());
  CBShowClose->setChecked(S->ShowCloseTick());
  CBDraw3D->setChecked(S->Draw3D());
  CBDark3D->setChecked(S->Dark3D());
  Button1->LinkPen(S->Pen());
  EnablingRules();
  BUpColor->LinkProperty(S, QStringLiteral("UpCloseColor"));
  BDownColor->LinkProperty(S, QStringLiteral("DownCloseColor"));
  ApplyTranslationHook(this);
  FShowing = true;
}

// Sets which controls can be used from the style that the series has now. For csCandleBar the two
// tick boxes and the width are enabled, the 3D boxes are disabled and the border button hides its
// colour. For csLine all of these controls are disabled. It must run after each change of style.
void TCandleEditor::EnablingRules() {
  // The series may have been destroyed while the form is open; the rules then fall back to those
  // of the candle stick.
  const TCandleStyle style = FSeries ? FSeries->CandleStyle() : csCandleStick;
  SetControlsEnabled(style == csCandleBar, QList<QWidget*>{CBShowOpen, CBShowClose});
  SetControlsEnabled(style == csCandleStick || style == csOpenClose, QList<QWidget*>{CBDraw3D, CBDark3D});
  SetControlsEnabled(style != csLine, QList<QWidget*>{LWidth, UDWidth});
  // These styles colour the border with the candle's colour.
  Button1->HideColor = style == csLine || style == csCandleBar;
}

void InitializeJovCandleEdi() { RegisterClass(&TCandleEditor::staticMetaObject); }

void FinalizeJovCandleEdi() { UnRegisterClass(&TCandleEditor::staticMetaObject); }
