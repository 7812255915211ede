// The page on ordering and upgrading the library.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows ordering, licence and support notes in one memo that is created with its read-only option
// off. The constructor sets that option, has AddPageMemo build the memo from the strings, and
// passes the result to OpenLinksOnClick.
class TOrderInfo : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TOrderInfo(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TOrderInfo::TOrderInfo(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // The class never reads the memo back, so text typed into it changes neither the strings below
  // nor a page created later.
  options.ReadOnly = false;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Upgrading and ordering"),
      QStringLiteral(""),
      QStringLiteral("Order a new licence or upgrade an older version on the web:"),
      QStringLiteral(""),
      QStringLiteral("   www.example.com/plotvane/order"),
      QStringLiteral(""),
      QStringLiteral("Licences"),
      QStringLiteral("- Each licence is for one developer; the programs made with it are distributed free of run-time fees."),
      QStringLiteral("- The Standard edition holds the chart component, the standard series and the editors."),
      QStringLiteral("- The Pro edition adds the extended series, functions, tools, exports and the full source code."),
      QStringLiteral("- Site licences for a whole team are available."),
      QStringLiteral(""),
      QStringLiteral("Support"),
      QStringLiteral("- Support by the web forum and by mail is included for one year."),
      QStringLiteral("- Priority support and updates for further years can be added to any licence."),
      QStringLiteral("- Answers to common questions: www.example.com/plotvane/support"),
      QStringLiteral(""),
      QStringLiteral("Thank you for using this library!"),
  }, options);
  // The text holds two web addresses, one for orders and one for support; one call on the memo
  // serves both.
  OpenLinksOnClick(Memo1);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Order_Info, Pages::TOrderInfo)

#include "Order_Info.moc"
