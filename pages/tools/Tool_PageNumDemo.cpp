// The page number page: a chart shown ten points a page, a navigator over its pages and
// an annotation with the page number in a format of the user's.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovEdiGene.h"
#include "JovPageNumTool.h"
#include "PanelRows.h"
#include "Series.h"

namespace Pages {

// Fifty points are shown ten at a time, a navigator turns the pages, and an annotation tool prints
// the page number in a format typed by the user. The controls are built and connected in the
// constructor, but the tool is created later, in FormCreate, so the handlers test FTool before
// they use it. The navigator and the tool do not know each other: both are attached to Chart1,
// which holds the current page. The format box and the position list write to the tool, and the
// edit button opens the general tool editor on it.
class TPageNumToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPageNumToolDemo(TComponent* AOwner);

  TPointSeries* Series1;
  TLineSeries* Series2;
  QLabel* Label1;
  TChartPageNavigator* ChartPageNavigator1;
  QLabel* Label2;
  QLineEdit* Edit1;
  QLabel* Label3;
  QComboBox* ComboBox1;
  QPushButton* Button1;

  // Returns null until FormCreate has run.
  TPageNumTool* Tool() const { return FTool; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Edit1Change();
  void ComboBox1Change();
  void Button1Click();

 private:
  TPageNumTool* FTool = nullptr;
};

TPageNumToolDemo::TPageNumToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The page number tool shows the chart's current page and the number of pages, with a"),
      QStringLiteral("format of two integers, at a corner of the chart. It is an annotation: its font,"),
      QStringLiteral("frame and shadow are those of an annotation."),
      QStringLiteral("Example:  PageNumTool->SetFormat(\"%d / %d\");"),
  });
  // FormCreate adds 50 points to each series, so the chart has 50 / 10 = 5 pages.
  Chart1->SetMaxPointsPerPage(10);
  Chart1->SetMarginBottom(10);
  Chart1->Legend()->SetTopPos(17);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);

  ChartPageNavigator1 = new TChartPageNavigator(Panel1);
  ChartPageNavigator1->setObjectName(QStringLiteral("ChartPageNavigator1"));
  ChartPageNavigator1->SetChart(Chart1);
  ChartPageNavigator1->setFixedSize(4 * 26, 25);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("P&age:"), ChartPageNavigator1);
  AddControl(ChartPageNavigator1);
  Edit1 = new QLineEdit(Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Wide enough for a typical format text, measured in the font of the box, with 24 pixels to
  // spare.
  Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("Page %d of %d")) + 24);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("F&ormat:"), Edit1);
  AddControl(Edit1);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // The order of these entries has to match the positions table in ComboBox1Change, which is read
  // by index.
  ComboBox1->addItems({QStringLiteral("Left top"), QStringLiteral("Left bottom"), QStringLiteral("Right top"),
                       QStringLiteral("Right bottom")});
  Label3 = AddLabel(QStringLiteral("Label3"), QStringLiteral("&Position:"), ComboBox1);
  AddControl(ComboBox1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // Seven controls: two rows.
  ArrangePanelRows(this, {{Label1, ChartPageNavigator1, Label2, Edit1}, {Label3, ComboBox1, Button1}});
  // Unlike textEdited, textChanged also fires when code sets the text, so the setText call in
  // FormCreate comes through here as well.
  connect(Edit1, &QLineEdit::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TPageNumToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series2->FillSampleValues(50);
  Series1->FillSampleValues(50);
  FTool = new TPageNumTool(Self());
  FTool->SetParentChart(Chart1);
  FTool->Shape()->Font()->SetColor(clRed);
  FTool->Shape()->Shadow()->SetBothSizes(1);
  FTool->Shape()->Shadow()->SetColor(clGray);
  // Comes after FTool is assigned. The change signal leads to Edit1Change, which writes the tool's
  // own format back to it and so alters nothing.
  Edit1->setText(FTool->Format());
}

// Selecting an entry from code does not emit activated, so the tool is not moved here.
void TPageNumToolDemo::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

// Runs at every change of the text, so the annotation follows the typing; an emptied box sets an
// empty format.
void TPageNumToolDemo::Edit1Change() {
  if (FTool) FTool->SetFormat(Edit1->text());
}

// Turns the list index into a corner: index 2, "Right top", gives ppRightTop. The range test also
// covers -1, which Qt returns when nothing is selected.
void TPageNumToolDemo::ComboBox1Change() {
  static const TAnnotationPosition positions[] = {ppLeftTop, ppLeftBottom, ppRightTop, ppRightBottom};
  const int index = ComboBox1->currentIndex();
  if (FTool && index >= 0 && index < 4) FTool->SetPosition(positions[index]);
}

void TPageNumToolDemo::Button1Click() {
  if (FTool) ShowToolEditor(Self(), FTool);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tool_PageNumDemo, Pages::TPageNumToolDemo)

#include "Tool_PageNumDemo.moc"
