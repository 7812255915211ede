// The first page: a chart on a form, its editor, and the few lines of code that fill it.
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "Chart.h"
#include "Forms.h"
#include "JovEdit.h"
#include "Series.h"

namespace Pages {

// Puts an explanation, two buttons, a listing and a chart on one form. The chart starts without
// series. One button opens an editor bound to the chart, the other runs the statements shown in
// the listing and so replaces the chart's series. Both work on the same MyChart, so a change made
// through one is there for the other, until running the code removes the series again.
class TBasicFeatures : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBasicFeatures(TComponent* AOwner);

  QPlainTextEdit* Memo1;
  QFrame* Panel1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPlainTextEdit* Memo2;
  QSplitter* Splitter1;
  TChart* MyChart;
  TChartEditor* ChartEditor1;

  void Button1Click();
  void Button2Click();
};

namespace {
// Makes a read-only text box whose lines are joined by line breaks. Parent owns it, but apart from
// a splitter, which takes in its children itself, the caller still has to place it in a layout.
QPlainTextEdit* NewMemo(QWidget* Parent, const char* Name, TColor Color, const QStringList& Lines) {
  auto* memo = new QPlainTextEdit(Parent);
  memo->setObjectName(QString::fromLatin1(Name));
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette p = memo->palette();
  p.setColor(QPalette::Base, ColorToQColor(Color));
  memo->setPalette(p);
  memo->setPlainText(Lines.join(QLatin1Char('\n')));
  return memo;
}
}  // namespace

TBasicFeatures::TBasicFeatures(TComponent* AOwner) : TForm(AOwner) {
  resize(487, 364);
  QPalette face = palette();
  face.setColor(QPalette::Window, ColorToQColor(clBtnFace));
  setPalette(face);
  // Without this, a form placed inside another widget would not paint the window colour set in its
  // palette.
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Memo1 = NewMemo(this, "Memo1", TColor(0xD2FFFF),
                  {QStringLiteral("Drop a chart on a form and double-click it: the chart editor opens. Its gallery "
                                  "offers every series type; choose one and the chart shows it with sample values."),
                   QStringLiteral("Points are added at design time through the editor, or at run time in code: "
                                  "one by one with Add, from arrays with AddArray, or from a data source."),
                   QStringLiteral("Press \"Run the code\" to run the lines on the left.")});
  // This height and the 41 of the button strip are fixed, so of the 364 pixels at the start 250
  // remain for the splitter, which takes all further growth.
  Memo1->setFixedHeight(73);
  layout->addWidget(Memo1);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(41);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(8, 2, 8, 2);
  strip->setSpacing(10);
  Button1 = new QPushButton(QStringLiteral("&Show the Chart editor..."), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(QStringLiteral("&Run the code"), Panel1);
  Button2->setObjectName(QStringLiteral("Button2"));
  strip->addWidget(Button1);
  strip->addWidget(Button2);
  strip->addStretch(1);
  layout->addWidget(Panel1);

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);
  // These lines are plain text and are not executed: Button2Click holds the same steps as real
  // code, so a change in one must be repeated in the other by hand.
  Memo2 = NewMemo(Splitter1, "Memo2", clWhite,
                  {QStringLiteral("MyChart->RemoveAllSeries();"),
                   QStringLiteral("MyChart->AddSeries(new TBarSeries(this));"),
                   QStringLiteral("MyChart->Series(0)->Clear();"),
                   QStringLiteral("MyChart->Series(0)->Add(123, \"ABC\", clRed);"),
                   QStringLiteral("MyChart->Series(0)->Add(456, \"DEF\", clBlue);"),
                   QStringLiteral("MyChart->Series(0)->Add(321, \"GHI\", clGreen);"),
                   QStringLiteral("MyChart->Series(0)->Marks()->SetStyle(smsValue);")});
  // Long statements stay on one line and scroll sideways, where the explanation above wraps.
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  MyChart = new TChart(Self());
  MyChart->SetName(QStringLiteral("MyChart"));
  MyChart->SetParentWidget(Splitter1);
  MyChart->Widget()->setObjectName(QStringLiteral("MyChart"));
  MyChart->Title()->Text()->SetText(QStringLiteral("Chart example"));
  Splitter1->addWidget(MyChart->Widget());
  // Index 1 is the chart, since the memo entered the splitter first. When the form gets wider the
  // chart takes the extra width and the listing keeps its own.
  Splitter1->setStretchFactor(1, 1);
  // The two widths add up to 487, the width the form starts with.
  Splitter1->setSizes({220, 267});
  layout->addWidget(Splitter1, 1);

  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  // Ties the editor to the chart object and not to its series, so it stays valid after
  // Button2Click has swapped them.
  ChartEditor1->SetChart(MyChart);
  ChartEditor1->SetTitle(QStringLiteral("Example of Editing MyChart..."));

  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
}

void TBasicFeatures::Button1Click() { ChartEditor1->Execute(); }

// The series removed here are only detached: the page owns them and frees them with itself.
void TBasicFeatures::Button2Click() {
  // The chart must be empty first: with an older series still in it, the new one would get a
  // higher index and Series(0) would fetch the old one.
  MyChart->RemoveAllSeries();
  // A new series is made on each click, with the page as its owner, so clicking repeatedly adds
  // objects that live as long as the page.
  MyChart->AddSeries(new TBarSeries(Self()));
  TChartSeries* s = MyChart->Series(0);
  s->Clear();
  s->Add(123, QStringLiteral("ABC"), clRed);
  s->Add(456, QStringLiteral("DEF"), clBlue);
  s->Add(321, QStringLiteral("GHI"), clGreen);
  // The marks show the numbers 123, 456 and 321; the texts ABC, DEF and GHI are the labels of the
  // points.
  s->Marks()->SetStyle(smsValue);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Basic_Features, Pages::TBasicFeatures)

#include "Basic_Features.moc"
