// The keys of the library's own texts: every registered form created unshown and walked
// as the translator walks it, so that the list of texts to translate is the library's.
#pragma once

#include <QStringList>

// Per form class: the keys of its texts (normal form, each once, in walk order).
struct TFormKeys {
  QString ClassName;
  QStringList Keys;
  QString Error;  // the message when the form could not be created
};

QList<TFormKeys> LibraryFormKeys();
// Every key of every form once, sorted.
QStringList AllLibraryKeys(const QList<TFormKeys>& Forms);
