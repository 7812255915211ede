// The stand-in for the desktop's handler of web addresses.
#include "TextPageTest.h"

TUrlRecorder::TUrlRecorder() {
  for (const char* scheme : {"http", "https", "ftp", "mailto"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

TUrlRecorder::~TUrlRecorder() {
  for (const char* scheme : {"http", "https", "ftp", "mailto"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
