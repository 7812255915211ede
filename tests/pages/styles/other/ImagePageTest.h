// What the image page tests share: the picture file dialog answered with a file or
// cancelled, a picture file written here, a file that is no picture, and a picture's image.
#pragma once

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include "PageTest.h"

class ImagePageTest : public PageTest {
 protected:
  void TearDown() override {
    ModalDialogHook = nullptr;
    MessageBoxHook = nullptr;
    PageTest::TearDown();
  }
  // The dialog answers with the file, or is cancelled when File is empty.
  void AnswerDialog(const QString& File) {
    ModalDialogHook = [this, File](QDialog* Dialog) {
      ++Dialogs;
      auto* files = qobject_cast<QFileDialog*>(Dialog);
      if (!files || File.isEmpty()) return int(QDialog::Rejected);
      files->selectFile(File);
      return int(QDialog::Accepted);
    };
  }
  // A bitmap of one colour, W x H.
  QString WriteBitmap(const QString& Name, int W, int H, TColor Color) {
    TBitmap bitmap;
    bitmap.SetSize(W, H);
    bitmap.Canvas()->Brush()->SetColor(Color);
    bitmap.Canvas()->FillRect(Rect(0, 0, W, H));
    const QString file = Folder.filePath(Name);
    bitmap.SaveToFile(file);
    return file;
  }
  QString WriteBroken() {
    const QString file = Folder.filePath(QStringLiteral("broken.bmp"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) f.write("not a bitmap");
    return file;
  }
  // Catches the message a refused file shows.
  void CatchMessage() {
    MessageBoxHook = [this](const TMessageBoxRequest& R) {
      Shown = R.Text;
      return mrOk;
    };
  }
  static QImage Of(TPicture* P) { return P && P->Graphic() ? P->Graphic()->ToImage() : QImage(); }
  int Dialogs = 0;
  QString Shown;
  QTemporaryDir Folder;
};
