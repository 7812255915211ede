// The input box: a caption, a prompt and an edit holding Value, with OK and Cancel.
#pragma once

#include <QString>

class QWidget;

// True when confirmed with OK; Value then holds the text typed. Runs through ExecuteModal.
bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value, QWidget* Parent = nullptr);
