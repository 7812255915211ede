// The open-picture dialog over QFileDialog. Qt's own (non-native) dialog is used so
// that it runs the same on every desktop and under the offscreen platform.
#include "JovBrushDlg.h"

#include <QFileDialog>

#include "Forms.h"
#include "Graphics.h"

QString PictureDialogFilter() {
  const QStringList parts = TPicture::GraphicFilter().split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts.at(i);
    const int open = description.lastIndexOf(QStringLiteral(" ("));
    if (open >= 0) description.truncate(open);
    QString masks = parts.at(i + 1);
    masks.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(description, masks);
  }
  return filters.join(QStringLiteral(";;"));
}

void AskPictureFileName(TComponent* Owner, QString& FileName) {
  FileName.clear();
  QWidget* parent = nullptr;
  if (auto* self = qobject_cast<TFormComponent*>(Owner)) parent = self->Form();
  QFileDialog dialog(parent, QStringLiteral("Open"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const QString filter = PictureDialogFilter();
  if (!filter.isEmpty()) dialog.setNameFilter(filter);
  if (ExecuteModal(&dialog) != QDialog::Accepted) return;
  FileName = dialog.selectedFiles().value(0);
}
