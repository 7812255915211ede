/*
 * Builds the list of texts the library's forms need translated, by creating the forms and reading
 * their captions. LibraryFormKeys walks the registered form classes, hands each form to
 * VisitFormTexts and reduces every text to its table key with TranslationKey, so its keys have the
 * same form as the left-hand side of a language table line. AllLibraryKeys then merges the
 * per-form lists into one. The walk only reads, and a form that throws costs its own entry, not
 * the whole list.
 */
#include "JovTranslateKeys.h"

#include <QSet>
#include <exception>

#include "Classes.h"
#include "Classes_Registry.h"
#include "Forms.h"
#include "JovTranslate.h"

// Gives one entry per registered form class, in the order of RegisteredClasses. The seen set is
// local to each form, so a key used by two forms stands in both entries; merging them is left to
// AllLibraryKeys.
QList<TFormKeys> LibraryFormKeys() {
  QList<TFormKeys> result;
  for (const QMetaObject* c : RegisteredClasses()) {
    // The registry may also hold classes that are not forms, and these could not be held as a
    // TForm below. inherits is also true for the class itself, so TForm passes this test if it is
    // registered.
    if (!c->inherits(&TForm::staticMetaObject)) continue;
    TFormKeys entry{ClassNameOf(c), {}, {}};
    // The try stands inside the loop so that an exception ends the work on this class alone and
    // the next class still gets its turn.
    try {
      TForm* form = CreateForm(c, nullptr);
      // The set answers whether a key was met before, while entry.Keys keeps the walk order, which
      // a QSet would lose.
      QSet<QString> seen;
      VisitFormTexts(form, [&](QString& S) {
        const QString key = TranslationKey(S);
        // Texts that are never translated give an empty key and are left out. Captions that differ
        // only in case, hot key or ending share one key: "&Font..." and "Font:" both become FONT,
        // and the second is dropped.
        if (!key.isEmpty() && !seen.contains(key)) {
          seen.insert(key);
          entry.Keys.append(key);
        }
        // False tells the walk that the text was not changed; S is a writable reference, so it
        // must be left as it is here for the form to keep its own text.
        return false;
      });
      // The keys are held by value in entry and do not depend on the form, so it can go as soon as
      // the walk is over.
      form->Free();
    } catch (const std::exception& E) {
      // Keys collected before the exception stay in the entry beside the message, so an entry with
      // an Error may have a partial list.
      entry.Error = QString::fromUtf8(E.what());
    }
    // The entry is added after a failure too, which lets the caller tell a form that failed from
    // one that has no texts to translate: the latter has empty Keys and an empty Error.
    result.append(entry);
  }
  return result;
}

// Uses only the Keys of the entries and does not look at Error, so a form that failed adds
// whatever keys it had collected, possibly none.
QStringList AllLibraryKeys(const QList<TFormKeys>& Forms) {
  QSet<QString> all;
  for (const TFormKeys& f : Forms)
    for (const QString& k : f.Keys) all.insert(k);
  QStringList keys(all.begin(), all.end());
  // A QSet has no defined iteration order; without the sort the same forms could give a
  // differently ordered list from one run to the next. The order is by character code, so digits
  // come before letters: "3D" stands before "ABOVE".
  keys.sort();
  return keys;
}
