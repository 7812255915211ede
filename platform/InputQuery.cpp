/*
 * Shows a modal text dialog and copies the edited text into Value when it is accepted; otherwise
 * Value keeps what the caller passed.
 */
#include "InputQuery.h"

#include <QInputDialog>

#include "Forms.h"

bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value, QWidget* Parent) {
  QInputDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("InputQuery"));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(Caption);
  dialog.setLabelText(Prompt);
  dialog.setTextValue(Value);
  if (ExecuteModal(&dialog) != QDialog::Accepted) return false;
  Value = dialog.textValue();
  return true;
}
