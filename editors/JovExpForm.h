// The chart wizard's unit; so far its folder choice, which the demo's source viewer
// uses too.
#pragma once

#include <QString>

// Asks for a folder with the caption, starting at Root (the current folder when empty),
// nothing preselected. On OK Folder becomes the chosen folder and the answer is true;
// otherwise Folder is left as it was.
bool SelectFolderDialog(const QString& Caption, const QString& Root, QString& Folder);
