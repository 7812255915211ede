// The page on the organisations that use this library.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a fixed list of kinds of users in one read-only memo. The constructor fills the options
// first, then passes them with the lines to AddPageMemo and keeps the memo that comes back. The
// class has no other method and no state beyond that pointer. The text holds no web address, so
// there is no call to make links clickable.
class TJovCustomers : public TForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets the form be created through Qt's meta-object, which matches arguments by
  // type: a caller has to pass the owner as a TComponent*.
  Q_INVOKABLE explicit TJovCustomers(TComponent* AOwner);

  // Has no initial value of its own; it is valid once the constructor has assigned it.
  QPlainTextEdit* Memo1;
};

TJovCustomers::TJovCustomers(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // Has to be set before the call below, which receives the options as its last argument.
  options.ReadOnly = true;
  // Each entry carries its own indent and dash as part of the text, so a new customer needs the
  // same two spaces and dash to line up with the rest. The entry on independent developers closes
  // the list, and new ones belong above it.
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Customers"),
      QStringLiteral(""),
      QStringLiteral("This library is used in thousands of programs. Among its customers:"),
      QStringLiteral(""),
      QStringLiteral("  - a national weather service"),
      QStringLiteral("  - a regional electricity grid operator"),
      QStringLiteral("  - two stock exchanges"),
      QStringLiteral("  - a central bank's statistics office"),
      QStringLiteral("  - university hospitals on three continents"),
      QStringLiteral("  - a space research agency"),
      QStringLiteral("  - several car makers' test departments"),
      QStringLiteral("  - an air traffic control centre"),
      QStringLiteral("  - oil and gas exploration companies"),
      QStringLiteral("  - water utilities"),
      QStringLiteral("  - a national railway"),
      QStringLiteral("  - shipping lines"),
      QStringLiteral("  - insurance companies"),
      QStringLiteral("  - pension funds"),
      QStringLiteral("  - telecommunication carriers"),
      QStringLiteral("  - chip foundries"),
      QStringLiteral("  - pharmaceutical laboratories"),
      QStringLiteral("  - a blood transfusion service"),
      QStringLiteral("  - seismology institutes"),
      QStringLiteral("  - ocean research vessels"),
      QStringLiteral("  - agricultural cooperatives"),
      QStringLiteral("  - steel mills"),
      QStringLiteral("  - paper mills"),
      QStringLiteral("  - breweries"),
      QStringLiteral("  - chemical plants"),
      QStringLiteral("  - nuclear research centres"),
      QStringLiteral("  - wind farm operators"),
      QStringLiteral("  - solar power plants"),
      QStringLiteral("  - traffic management centres"),
      QStringLiteral("  - police statistics offices"),
      QStringLiteral("  - city councils"),
      QStringLiteral("  - a national census office"),
      QStringLiteral("  - schools and universities"),
      QStringLiteral("  - market research firms"),
      QStringLiteral("  - banks' trading desks"),
      QStringLiteral("  - hedge funds"),
      QStringLiteral("  - retail chains"),
      QStringLiteral("  - logistics companies"),
      QStringLiteral("  - airports"),
      QStringLiteral("  - hospital laboratories"),
      QStringLiteral("  - veterinary institutes"),
      QStringLiteral("  - sports science centres"),
      QStringLiteral("  - broadcasting companies"),
      QStringLiteral("  - game studios"),
      QStringLiteral("  - engineering consultancies"),
      QStringLiteral("  - building automation firms"),
      QStringLiteral("  - elevator makers"),
      QStringLiteral("  - medical device makers"),
      QStringLiteral("  - defence research establishments"),
      QStringLiteral("  - environmental agencies"),
      QStringLiteral("  - and thousands of independent developers"),
      QStringLiteral(""),
      QStringLiteral("Thank you all for choosing this library."),
      QStringLiteral(""),
      QStringLiteral("Plotvane is a trademark of its maker. Other names are trademarks of their owners."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
// Q_OBJECT is used in a class declared in this source file, so the moc output has to be included
// below, after the full class declaration.
PAGE_UNIT(Customers, Pages::TJovCustomers)

#include "Customers.moc"
