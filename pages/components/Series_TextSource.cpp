// The text source page: bars filled from lines of text in a memo, or from a text file at
// a web address, whose points the memo then shows in the tab-delimited layout.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QVBoxLayout>

#include "Base.h"
#include "JovSeriesTextEd.h"
#include "JovStore.h"
#include "Series.h"

namespace Pages {

class TSeriesTextSourceForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesTextSourceForm(TComponent* AOwner);

  TBarSeries* Series1;
  QPlainTextEdit* Memo2;
  TSeriesTextSource* SeriesTextSource1;
  QPushButton* Button1;
  QPushButton* Button2;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();

 private:
  // Runs Fill; when it fails the series gets its points back before the error shows.
  void KeepingPointsOnError(const std::function<void()>& Fill);
};

TSeriesTextSourceForm::TSeriesTextSourceForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The text source component fills a series from delimited text held in strings (the"),
      QStringLiteral("memo on the left), in a file or at a web address; its fields name the columns of"),
      QStringLiteral("the labels, the X and the Y values."),
      QStringLiteral("Example:  SeriesTextSource1->LoadFromURL(Edit1->text());"),
  });
  // The memo on the left of the chart.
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
  Memo2->setPlainText(QStringList({QStringLiteral("This memo contains series points"), QStringLiteral("( format is X,Y,Text )"),
                                   QStringLiteral("1,123,A"), QStringLiteral("2,456,B"), QStringLiteral("3,321,C"),
                                   QStringLiteral("4,222,D"), QStringLiteral("5,90,E"), QStringLiteral("6,111,F"),
                                   QStringLiteral("7,-10,G")})
                          .join(QLatin1Char('\n')));
  splitter->addWidget(Memo2);
  splitter->addWidget(chart);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({190, 400});

  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  // The fields name the lists: positions "X", values "Bar".
  Series1->XValues()->SetName(QStringLiteral("X"));
  Series1->YValues()->SetName(QStringLiteral("Bar"));
  SeriesTextSource1 = new TSeriesTextSource(Self());
  SeriesTextSource1->SetName(QStringLiteral("SeriesTextSource1"));
  SeriesTextSource1->SetHeaderLines(2);
  SeriesTextSource1->SetFieldSeparator(QStringLiteral(","));
  SeriesTextSource1->SetSeries(Series1);
  SeriesTextSource1->AddField(QStringLiteral("X"), 1);
  SeriesTextSource1->AddField(QStringLiteral("Bar"), 2);
  SeriesTextSource1->AddField(QStringLiteral("Text"), 3);
  // Without a file name the source loads nothing: the chart starts empty.
  SeriesTextSource1->SetActive(true);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Fill Series !"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("Fill from &Internet:"));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  Edit1 = new QLineEdit(QStringLiteral("http://localhost:8080/textsource.txt"), Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(180);
  AddControl(Edit1);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSeriesTextSourceForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TSeriesTextSourceForm::KeepingPointsOnError(const std::function<void()>& Fill) {
  TBarSeries before(nullptr);
  before.FillFromSeries(Series1);
  try {
    Fill();
  } catch (...) {
    Series1->FillFromSeries(&before);
    throw;
  }
}

void TSeriesTextSourceForm::Button1Click() {
  TStringList lines;
  lines.SetText(Memo2->toPlainText());
  KeepingPointsOnError([&] {
    Series1->Clear();
    SeriesTextSource1->ParseLines(&lines);
  });
}

// A failed download raises before the series changes, so the chart keeps its points and
// the source its settings.
void TSeriesTextSourceForm::Button2Click() {
  Screen()->SetCursor(crHourGlass);
  auto restore = qScopeGuard([] { Screen()->SetCursor(crDefault); });
  KeepingPointsOnError([&] { SeriesTextSource1->LoadFromURL(Edit1->text()); });
  SeriesTextSource1->SetHeaderLines(0);
  SeriesTextSource1->SetFieldSeparator(QString(QChar(9)));
  SeriesTextSource1->Fields()->Clear();
  SeriesTextSource1->AddField(QStringLiteral("Text"), 1);
  SeriesTextSource1->AddField(QStringLiteral("X"), 2);
  SeriesTextSource1->AddField(QStringLiteral("Bar"), 3);
  TSeriesDataText data(Chart1, Series1);
  Memo2->setPlainText(data.ExportText());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_TextSource, Pages::TSeriesTextSourceForm)

#include "Series_TextSource.moc"
