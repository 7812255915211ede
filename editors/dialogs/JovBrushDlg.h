// The brush dialog (its style list of the eight brush styles and twelve pattern
// bitmaps, its colour and its image), the picture chooser of the brush, image and grid
// editors (the open-picture dialog listing the picture formats the program reads), and
// the guarded loading of a picture file the user chose.
#pragma once

#include <QString>

#include "JovPenDlg.h"

class QGroupBox;
class QListWidget;
class TComponent;

// Runs the open-picture dialog (through ExecuteModal, so tests answer it with the
// modal-dialog hook). FileName becomes the chosen file, or empty when cancelled.
void AskPictureFileName(TComponent* Owner, QString& FileName);

// The dialog filter of the registered picture formats ("Bitmaps (*.bmp);;...") made
// from the platform's "Description|mask|..." form; masks joined by ";" become spaces.
QString PictureDialogFilter();
// The same from a filter of the platform's form.
QString PictureDialogFilter(const QString& PlatformFilter);

// The largest picture file the editors load from a user's file; the largest picture is
// the platform's (MaxPictureSide, MaxPicturePixels), which every picture reader keeps.
constexpr qint64 MaxPictureFileSize = 64 * 1024 * 1024;

// Loads the file into Picture, refusing (EInvalidGraphic with a clear message, Picture
// unchanged) a file too large, a picture whose header announces too many pixels, and
// one the platform cannot decode. MaxSide and MaxPixels bound the picture.
void LoadPictureFile(TPicture* Picture, const QString& FileName, int MaxSide = MaxPictureSide,
                     qint64 MaxPixels = MaxPicturePixels);
// Clears a picture that holds a graphic; otherwise asks for a file and loads it, a
// refused file being reported to the user (the picture then stays as it was).
void BrowseOrClearPicture(TComponent* Owner, TPicture* Picture);
// The framed preview ("Image1") of a picture editor, and the picture stretched over it
// (nothing without a graphic).
QLabel* NewPicturePreview(QWidget* Parent);
void ShowPicturePreview(QLabel* Preview, TPicture* Picture);
// The pattern bitmap "JovBrush" + (Index + 1), transparent white.
void LoadBrushPattern(int Index, TBitmap* Bitmap);

class TBrushDialog : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBrushDialog(TComponent* AOwner);
  ~TBrushDialog() override;

  QListWidget* LStyle;
  TButtonColor* BColor;
  QGroupBox* GroupBox1;
  QLabel* Image1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

  TChartBrush* TheBrush = nullptr;
  // The item names, in the order of the list.
  static QStringList StyleNames();

  void FormShow(TObject* Sender);
  void LStyleClick();
  void Button1Click();
  void Button3Click();

 private:
  void RefreshImage();
  void SelectBrushStyle();
  TChartBrush* FBackup = nullptr;
};

// The brush dialog on Brush; True on OK.
bool ShowBrushEditor(TComponent* Owner, TChartBrush* Brush);
bool ShowBrushEditor(QWidget* Owner, TChartBrush* Brush);

void InitializeJovBrushDlg();
void FinalizeJovBrushDlg();
