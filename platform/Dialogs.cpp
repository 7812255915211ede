// The colour dialog (custom colours handed to QColorDialog and read back after OK) and
// the save-file dialog.
#include "Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

#include "Forms.h"

namespace {
constexpr int CustomColorCount = 16;

QString CustomColorName(int Index) { return QStringLiteral("Color") + QChar(QLatin1Char('A' + Index)); }
}  // namespace

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner), FCustomColors(new TStringList(this)) {}

bool TColorDialog::Execute(QWidget* Parent) {
  const int n = std::min(CustomColorCount, QColorDialog::customCount());
  for (int i = 0; i < n; ++i) {
    bool ok = false;
    const uint v = FCustomColors->Values(CustomColorName(i)).toUInt(&ok, 16);
    const TColor c = ok && v <= 0xFFFFFF ? TColor(v) : clWhite;
    QColorDialog::setCustomColor(i, ColorToQColor(c));
  }
  QColorDialog dlg(ColorToQColor(ColorToRGB(FColor)), Parent ? Parent : QApplication::activeWindow());
  dlg.setOption(QColorDialog::DontUseNativeDialog);
  if (ExecuteModal(&dlg) != QDialog::Accepted) return false;
  FColor = QColorToColor(dlg.currentColor());
  FCustomColors->BeginUpdate();
  for (int i = 0; i < n; ++i)
    FCustomColors->SetValues(CustomColorName(i),
                             IntToHex(int(QColorToColor(QColorDialog::customColor(i))) & 0xFFFFFF, 6));
  FCustomColors->EndUpdate();
  return true;
}

// ---- TSaveDialog ----

TSaveDialog::TSaveDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TSaveDialog::Execute(QWidget* Parent) {
  QFileDialog dlg(Parent ? Parent : QApplication::activeWindow(), FTitle.isEmpty() ? QStringLiteral("Save As") : FTitle);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !(FOptions & ofOverwritePrompt));
  const QStringList Parts = FFilter.split(QLatin1Char('|'));
  QStringList Filters;
  for (int i = 0; i + 1 < Parts.size(); i += 2) {
    QString Caption = Parts.at(i);
    QString Masks = Parts.at(i + 1);
    Masks.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the masks from the last parentheses of the caption.
    if (!Caption.endsWith(QLatin1Char(')'))) Caption += QStringLiteral(" (%1)").arg(Masks);
    Filters << Caption;
  }
  if (!Filters.isEmpty()) {
    dlg.setNameFilters(Filters);
    dlg.selectNameFilter(Filters.value(std::clamp(FFilterIndex, 1, int(Filters.size())) - 1));
  }
  if (!FDefaultExt.isEmpty()) dlg.setDefaultSuffix(FDefaultExt);
  if (!FFileName.isEmpty()) dlg.selectFile(FFileName);
  if (ExecuteModal(&dlg) != QDialog::Accepted) return false;
  QString Name = dlg.selectedFiles().value(0);
  if (Name.isEmpty()) return false;
  if (!FDefaultExt.isEmpty() && QFileInfo(Name).suffix().isEmpty()) Name += QLatin1Char('.') + FDefaultExt;
  FFileName = Name;
  const int Chosen = int(Filters.indexOf(dlg.selectedNameFilter()));
  if (Chosen >= 0) FFilterIndex = Chosen + 1;
  return true;
}
