// The picture chooser of the brush, image and grid editors: the open-picture dialog
// listing the picture formats the program reads.
#pragma once

#include <QString>

class TComponent;

// Runs the open-picture dialog (through ExecuteModal, so tests answer it with the
// modal-dialog hook). FileName becomes the chosen file, or empty when cancelled.
void AskPictureFileName(TComponent* Owner, QString& FileName);

// The dialog filter of the registered picture formats ("Bitmaps (*.bmp);;...") made
// from the platform's "Description|mask|..." form; masks joined by ";" become spaces.
QString PictureDialogFilter();
