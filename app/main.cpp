// Program start: the application object, the main window, the message loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString title = QStringLiteral("Plotvane Qen 6 - What's New !");
  QApplication::setApplicationName(title);
  QMainWindow w;  // the page browser replaces this window once it lands
  w.setWindowTitle(title);
  w.resize(1000, 700);
  w.show();
  return app.exec();
}
