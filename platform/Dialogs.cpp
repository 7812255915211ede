// The colour dialog: custom colours handed to QColorDialog and read back after OK.
#include "Dialogs.h"

#include <QApplication>
#include <QColorDialog>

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
