// The page on other tools and applications built with this library.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows one read-only memo of fixed text. The constructor does all the work: it sets the options,
// lets AddPageMemo make the memo with its lines, then passes the memo to OpenLinksOnClick. No
// other method changes the page, so new wording goes into the list of strings.
class TChartOther : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartOther(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TChartOther::TChartOther(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  options.ReadOnly = true;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Other tools and applications"),
      QStringLiteral(""),
      QStringLiteral("Many tools and applications use this library to draw their charts: data loggers and process monitors, statistics and quality-control packages, trading terminals, laboratory software, teaching programs, and components that add new series types or editors to the chart component."),
      QStringLiteral(""),
      QStringLiteral("The list of them, with their web addresses, is kept at:"),
      QStringLiteral(""),
      QStringLiteral("   www.example.com/plotvane/users"),
      QStringLiteral(""),
      QStringLiteral("Have you written a tool or an application with this library? We would be glad to add it to the list: tell us about it at www.example.com/plotvane/contact"),
  }, options);
  // The call takes the memo itself, so it has to come after Memo1 is assigned.
  OpenLinksOnClick(Memo1);
}

}  // namespace Pages

#include "PageUnit.h"
// Outside the namespace, hence the Pages:: prefix.
PAGE_UNIT(Chart_Other, Pages::TChartOther)

#include "Chart_Other.moc"
