// The library's about box: a fixed-size dialog with the product artwork, the version,
// the legal notice and the maker's links, painted on a grey gradient; and ShellOpen,
// which hands a document, folder or web address to the desktop.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

class TJovAboutForm : public QDialog {
  Q_OBJECT
 public:
  explicit TJovAboutForm(QWidget* Parent = nullptr);

  QFrame* Bevel1;
  QLabel* Image1;
  QLabel* Image2;
  QLabel* LabelCopy;
  QLabel* Label1;
  QLabel* LabelVersion;
  QLabel* Label2;
  QLabel* Labelwww;
  QPushButton* BClose;

  void FormCreate();
  void LabelwwwClick();

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Creates the about box, sets a non-empty caption and version, translates it, shows it
// modally and frees it.
void ShowAboutForm(const QString& ACaption = QString(), const QString& AVersion = QString());

// Asks the desktop to open Target; False when nothing could open it.
bool ShellOpen(QWidget* Handle, const QString& Target);
