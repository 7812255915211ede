// The chart wizard's folder choice: Qt's own directory dialog run through ExecuteModal,
// so that tests can answer it.
#include "JovExpForm.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "Forms.h"

bool SelectFolderDialog(const QString& Caption, const QString& Root, QString& Folder) {
  QFileDialog Dialog(QApplication::activeWindow(), Caption);
  Dialog.setObjectName(QStringLiteral("SelectFolderDialog"));
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setFileMode(QFileDialog::Directory);
  Dialog.setOption(QFileDialog::ShowDirsOnly);
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!Root.isEmpty()) Dialog.setDirectory(Root);
  if (ExecuteModal(&Dialog) != QDialog::Accepted) return false;
  const QString Chosen = Dialog.selectedFiles().value(0);
  if (Chosen.isEmpty()) return false;
  Folder = QDir::cleanPath(Chosen);
  return true;
}
