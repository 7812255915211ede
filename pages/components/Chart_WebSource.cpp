// The web source page: a native chart file loaded from a web address into the chart,
// with the tool bar over the chart; a failed download shows its error and the cursor
// comes back in every case.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "CommanderHost.h"
#include "JovCommander.h"
#include "JovURL.h"

namespace Pages {

// An address of a native chart file (any reachable address of one will do).
const char* const SampleChartAddress = "https://www.example.com/plotvane/charts/sample.tee";

class TChartWebSourceForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartWebSourceForm(TComponent* AOwner);

  TJovCommander* JovCommander1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* Button1;
  TChartWebSource* ChartWebSource1;

  void Button1Click();
};

TChartWebSourceForm::TChartWebSourceForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The web source loads a native chart file from a web (or FTP) address into a chart,"),
      QStringLiteral("through the system's internet library: the chart takes the series, the data and the"),
      QStringLiteral("settings the file holds. Type an address and load it."),
      QStringLiteral("Example:  ChartWebSource1->SetURL(address); ChartWebSource1->Execute();"),
  });
  QGridLayout* host = HostChart(this);
  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  PlaceCommander(host, JovCommander1);
  JovCommander1->SetPanel(Chart1);

  Edit1 = new QLineEdit(Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setText(QString::fromLatin1(SampleChartAddress));
  Edit1->setMinimumWidth(220);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Web address:"), Edit1);
  AddControl(Edit1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Load Chart !"));
  ChartWebSource1 = new TChartWebSource(Self());
  ChartWebSource1->SetName(QStringLiteral("ChartWebSource1"));
  ChartWebSource1->SetChart(Chart1);
  ChartWebSource1->SetURL(Edit1->text());
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
}

void TChartWebSourceForm::Button1Click() {
  ChartWebSource1->SetURL(Edit1->text().trimmed());
  Screen()->SetCursor(crHourGlass);
  struct TRestore {
    ~TRestore() { Screen()->SetCursor(crDefault); }
  } restore;
  ChartWebSource1->Execute();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_WebSource, Pages::TChartWebSourceForm)

#include "Chart_WebSource.moc"
