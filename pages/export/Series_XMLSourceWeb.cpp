// The XML-from-the-web page: an XML document at a web address read into the chart, one
// new series for each series the document holds.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "Base.h"
#include "JovXML.h"

namespace Pages {

class TXMLSourceWeb : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TXMLSourceWeb(TComponent* AOwner);

  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* Button1;

  void Button1Click();
};

TXMLSourceWeb::TXMLSourceWeb(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The XML source can fetch its document from the web and create the series the"),
      QStringLiteral("document holds: each load replaces the chart's series with new ones of the"),
      QStringLiteral("document's types, titles, colours and points."),
      QStringLiteral("Example:  Source->SetFileName(Address);  Source->FillSeriesFromSource();"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("XML Data from Web"));
  Edit1 = new QLineEdit(QStringLiteral("http://localhost:8080/points.xml"), Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(240);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&URL:"), Edit1);
  AddControl(Edit1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Load !"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
}

// The whole document is read and checked before the chart changes: an address that
// cannot be read, or a document the source refuses, leaves the chart's series as they were.
void TXMLSourceWeb::Button1Click() {
  Screen()->SetCursor(crHourGlass);
  auto restore = qScopeGuard([] { Screen()->SetCursor(crDefault); });
  std::unique_ptr<TJovXMLSource> source(new TJovXMLSource(Self()));
  source->SetFileName(Edit1->text());
  source->SetChart(Chart1);
  source->FillSeriesFromSource();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_XMLSourceWeb, Pages::TXMLSourceWeb)

#include "Series_XMLSourceWeb.moc"
