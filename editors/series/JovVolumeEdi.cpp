// The volume series' editor.
#include "JovVolumeEdi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "JovSeriesEditHelp.h"
#include "SysUtils.h"

// Extends the pen dialog into a page that edits a volume series directly, each change being
// written at once. The constructor fits extra controls into the dialog's layout and connects them;
// FormShow then finds the series through the form's tag and fills the controls. FShowingVolume
// links the two: it is false until filling ends, so signals raised by filling are not written back
// to the series.
TVolumeSeriesEditor::TVolumeSeriesEditor(TComponent* AOwner) : TPenDialog(AOwner) {
  setObjectName(QStringLiteral("VolumeSeriesEditor"));
  SetCaption(QStringLiteral("Volume"));
  ShowControls(false, {BOk, BCancel});
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("Color &Each"), this);
  CBUseOrigin = NewCheckBox(QStringLiteral("CBUseOrigin"), QStringLiteral("&Use Origin"), this);
  EOrigin = new QLineEdit(QStringLiteral("0"), this);
  EOrigin->setObjectName(QStringLiteral("EOrigin"));
  EOrigin->setEnabled(false);
  EOrigin->setMaximumWidth(90);
  LOrigin = NewBuddyLabel(QStringLiteral("LOrigin"), QStringLiteral("&Origin:"), EOrigin, this);
  // Below the pen's own rows.
  auto* main = qobject_cast<QHBoxLayout*>(layout());
  // Relies on the pen dialog keeping its grid as the first item of a horizontal layout; with
  // another arrangement the cast gives null and the controls are left unplaced.
  auto* grid = main ? qobject_cast<QGridLayout*>(main->itemAt(0)->layout()) : nullptr;
  if (grid) {
    grid->addWidget(CBColorEach, 4, 0, 1, 3);
    grid->addWidget(CBUseOrigin, 5, 0, 1, 3);
    grid->addWidget(LOrigin, 6, 0);
    grid->addWidget(EOrigin, 6, 1);
    grid->setRowStretch(7, 1);
  }
  if (main) main->addStretch();

  connect(CBColorEach, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (!FShowingVolume || !FSeries) return;
            FSeries->SetColorEachPoint(CBColorEach->isChecked());
            // Read back from the series, so the button follows the value it really holds.
            BColor->setEnabled(!FSeries->ColorEachPoint());
          }));
  // After the pen dialog's own colour choice.
  connect(BColor, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            // Slots run in the order they were connected, so the pen already has the new colour
            // when it is copied to the series.
            if (FShowingVolume && FSeries) FSeries->SetSeriesColor(FSeries->LinePen()->Color());
          }));
  connect(CBUseOrigin, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (!FShowingVolume || !FSeries) return;
            FSeries->SetUseYOrigin(CBUseOrigin->isChecked());
            EOrigin->setEnabled(FSeries->UseYOrigin());
          }));
  // The getter and setter use FSeries without a test, so the first function must hold before
  // either runs.
  ConnectFloatEdit(
      EOrigin, this, [this] { return FShowingVolume && FSeries; }, [this] { return FSeries->YOrigin(); },
      [this](double V) { FSeries->SetYOrigin(V); });
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TVolumeSeriesEditor::FormShow(TObject* Sender) {
  FShowingVolume = false;
  FSeries = qobject_cast<TVolumeSeries*>(FormTag(this));
  if (!FSeries) return;
  // Set before the base FormShow, which fills the pen controls from ThePen.
  ThePen = FSeries->LinePen();
  TPenDialog::FormShow(Sender);
  SetAlign(alClient);
  BColor->setEnabled(!FSeries->ColorEachPoint());
  CBColorEach->setChecked(FSeries->ColorEachPoint());
  CBUseOrigin->setChecked(FSeries->UseYOrigin());
  EOrigin->setText(FloatToStr(FSeries->YOrigin()));
  EOrigin->setEnabled(FSeries->UseYOrigin());
  FShowingVolume = true;
}

void InitializeJovVolumeEdi() { RegisterClass(&TVolumeSeriesEditor::staticMetaObject); }

void FinalizeJovVolumeEdi() { UnRegisterClass(&TVolumeSeriesEditor::staticMetaObject); }
