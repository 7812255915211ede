// The aggregate-fields page: a text only, on charting the aggregate fields of a client
// dataset.
#include <QPlainTextEdit>

#include "Forms.h"
#include "TextPage.h"

namespace Pages {

// Shows a page that is one memo of fixed explanatory text, all of it set up in the constructor; it
// opens no dataset, draws no chart and handles no events.
class TDBChartAgg : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartAgg(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

// Derives from TForm directly, not from a chart page base, so there is no chart or button panel to
// set up here.
TDBChartAgg::TDBChartAgg(TComponent* AOwner) : TForm(AOwner) {
  // Each string in the list is one entry of the text and is long on purpose: a paragraph is a
  // single string, with no breaks placed inside it.
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Aggregate fields"),
      QStringLiteral(""),
      QStringLiteral("A client dataset can hold aggregate fields: values such as a sum, a count, an average, a highest or a lowest value, that the dataset keeps up to date over all its records or over each group of records of an index."),
      QStringLiteral(""),
      QStringLiteral("A dataset chart reads aggregate fields like any other field: name an aggregate field in a series' value source and the series shows the aggregated values, refreshed whenever the dataset changes."),
      QStringLiteral(""),
      QStringLiteral("Client datasets are not part of every edition of the platform, so this example is a separate one, shipped with the editions that have such datasets. The summary pages of this branch show how the chart itself groups and sums the records of any dataset."),
  });
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(DBChart_Agg, Pages::TDBChartAgg)

#include "DBChart_Agg.moc"
