// The page on the reporting tools that print charts of this library in reports.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a plain-text table of reporting tools in one read-only memo. The constructor asks for a
// fixed-pitch font without word wrap, because the columns are made with spaces alone, and then
// passes the finished memo to OpenLinksOnClick.
class TChartReports : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartReports(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TChartReports::TChartReports(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  options.ReadOnly = true;
  // With a proportional font the second column would no longer line up. Each tool line is padded
  // to 27 characters before its description: 2 spaces, "Banded report designers" with 23 and 2
  // more spaces make 27.
  options.FixedPitch = true;
  // The lines are already broken by hand; wrapping in a narrow window would push descriptions
  // under the tool names.
  options.WordWrap = false;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Reporting tools that support this library"),
      QStringLiteral(""),
      QStringLiteral("Charts of this library can be placed in reports: the"),
      QStringLiteral("report designer holds a chart like any other element,"),
      QStringLiteral("fills it from the report's data and prints it at the"),
      QStringLiteral("printer's resolution."),
      QStringLiteral(""),
      QStringLiteral("With the Standard edition"),
      QStringLiteral("-------------------------"),
      QStringLiteral("  Banded report designers  charts fed by data bands"),
      QStringLiteral("  Form-letter generators   one chart per record"),
      QStringLiteral("  Print preview parts      charts in preview and print"),
      QStringLiteral(""),
      QStringLiteral("  List: www.example.com/plotvane/reporting/standard"),
      QStringLiteral(""),
      QStringLiteral("With the Pro edition"),
      QStringLiteral("--------------------"),
      QStringLiteral("  Report servers           charts in PDF and HTML"),
      QStringLiteral("  Dashboard designers      live charts beside tables"),
      QStringLiteral("  Scripted report engines  charts built by scripts"),
      QStringLiteral(""),
      QStringLiteral("  List: www.example.com/plotvane/reporting/pro"),
      QStringLiteral(""),
      QStringLiteral("Each list names the tools and their web addresses."),
  }, options);
  OpenLinksOnClick(Memo1);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Reporting_Tools, Pages::TChartReports)

#include "Reporting_Tools.moc"
