// The XML source page: a point series filled from an XML document held in a memo; an
// edited document is read again on demand.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "Base.h"
#include "JovXML.h"
#include "Series.h"

namespace Pages {

// Fills a point series from XML text that the user can edit beside the chart. The constructor
// builds the widgets and writes a sample document into the memo; the create handler then makes the
// series and the source, hands the source the memo's text and opens it. From then on the reload
// button carries the state: an edit enables it, and a successful reload disables it, so an enabled
// button means the memo may differ from what the source last read.
class TXMLSourceDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TXMLSourceDemo(TComponent* AOwner);

  QPlainTextEdit* Memo2;
  QPushButton* Button1;
  // Series and Source are assigned in FormCreate, not in the constructor, so code that uses them
  // has to run after the create event.
  TPointSeries* Series;
  TJovXMLSource* Source;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Memo2Change();
};

TXMLSourceDemo::TXMLSourceDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The XML source component fills series from an XML document: a file, a web"),
      QStringLiteral("address or its XML text. It reads the document late-bound, through the platform's"),
      QStringLiteral("XML reader, with no type library to install. Edit the memo, then reload."),
      QStringLiteral("Example:  Source->SetSeriesNode(\"Series1\");  Source->OpenSource();"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("XML Import"));
  QWidget* chart = Chart1->Widget();
  QWidget* lower = chart->parentWidget();
  auto* splitter = new QSplitter(Qt::Horizontal, lower);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setChildrenCollapsible(false);
  // The item that held the chart is ours to free.
  delete static_cast<QVBoxLayout*>(lower->layout())->replaceWidget(chart, splitter);
  static_cast<QVBoxLayout*>(lower->layout())->setStretchFactor(splitter, 1);
  Memo2 = new QPlainTextEdit(splitter);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QStringList xml = {QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<chart>"),
                     QStringLiteral("<series title=\"Series1\" type=\"Point\">"), QStringLiteral("<points count=\"6\">")};
  // The three arrays run in parallel, one entry per point. Their length, the loop bound of 6 and
  // the count attribute written above have to change together.
  const char* texts[] = {"a", "b", "c", "d", "e", "f"};
  const char* colors[] = {"#FF8040", "#008080", "#FF00FF", "#FFFF00", "#000080", "#FF0000"};
  const int values[] = {1086, 1197, 1126, 1135, 1182, 1089};
  // The two-argument arg() fills %1 and %2 in one pass, and the second arg() takes the lowest
  // marker left, %3. For i = 0 this gives text "a", colour "#FF8040" and Y "1086".
  for (int i = 0; i < 6; ++i)
    xml << QStringLiteral("<point text=\"%1\" color=\"%2\" Y=\"%3\"/>")
               .arg(QLatin1String(texts[i]), QLatin1String(colors[i]))
               .arg(values[i]);
  xml << QStringLiteral("</points>") << QStringLiteral("</series>") << QStringLiteral("</chart>");
  Memo2->setPlainText(xml.join(QLatin1Char('\n')));
  splitter->addWidget(Memo2);
  splitter->addWidget(chart);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({210, 380});

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Reload !"));
  Button1->setEnabled(false);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  // Connected after the sample text is in the memo, so that first fill does not enable the button.
  connect(Memo2, &QPlainTextEdit::textChanged, this, GuardedSlot(this, [this] { Memo2Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TXMLSourceDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series = new TPointSeries(Self());
  Series->SetParentChart(Chart1);
  Source = new TJovXMLSource(Self());
  TStringList lines;
  lines.SetText(Memo2->toPlainText());
  Source->SetXML(&lines);
  Source->SetSeries(Series);
  // Matches the title attribute of the sample's series element; if a user renames that title in
  // the memo, this name no longer agrees with it.
  Source->SetSeriesNode(QStringLiteral("Series1"));
  // Names the point attribute that holds the values, "Y" in the sample.
  Source->SetValueSource(QStringLiteral("Y"));
  Source->OpenSource();
}

// A document the source refuses leaves the series as it was; the button stays enabled.
void TXMLSourceDemo::Button1Click() {
  TStringList lines;
  lines.SetText(Memo2->toPlainText());
  Source->SetXML(&lines);
  Source->Reload();
  // Reached when Reload returns normally; an exception leaves the function earlier and skips it.
  Button1->setEnabled(false);
}

void TXMLSourceDemo::Memo2Change() { Button1->setEnabled(true); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_XMLSource, Pages::TXMLSourceDemo)

#include "Series_XMLSource.moc"
