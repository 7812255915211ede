// The page on charts for the web: what the library offers to web pages and servers.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a fixed text on web use of charts in one memo. The constructor makes the memo through
// AddPageMemo and then passes it to OpenLinksOnClick; after that the class does nothing more.
class TInternetCharts : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TInternetCharts(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TInternetCharts::TInternetCharts(TComponent* AOwner) : TForm(AOwner) {
  // No options are passed here, so read-only state, font and wrapping are whatever AddPageMemo
  // uses by default. Each bullet is one long string without line breaks of its own, so how it is
  // broken on screen depends on the memo's wrapping.
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Charts on the Internet"),
      QStringLiteral(""),
      QStringLiteral("The chart component is at home on the web as well as on the desktop. This library helps in four ways:"),
      QStringLiteral(""),
      QStringLiteral("- Server modules: a program on a web server builds a chart for each request and returns it as a picture (PNG, JPEG or GIF) that the browser shows like any other image. No chart code runs on the visitor's machine."),
      QStringLiteral(""),
      QStringLiteral("- Charts in web pages: a chart is exported as a picture together with the HTML that places it, or as a vector drawing that scales with the page."),
      QStringLiteral(""),
      QStringLiteral("- The web data source: a chart stored in the library's native file format is read from a web address instead of a local file, so that one file on a server keeps many clients up to date."),
      QStringLiteral(""),
      QStringLiteral("- Series data from web addresses: the text and XML sources fill a series from a document on a web or FTP server, read again whenever the data is needed."),
      QStringLiteral(""),
      QStringLiteral("Examples and notes on charts for the web: www.example.com/plotvane/web"),
  });
  // Comes last because it needs the finished memo, whose closing line holds a web address.
  OpenLinksOnClick(Memo1);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Internet_Charts, Pages::TInternetCharts)

#include "Internet_Charts.moc"
