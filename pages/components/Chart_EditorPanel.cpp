// The embedded editor page: the chart editor inside the page, left of the chart; a click
// on a part of the chart opens the editor's page of that part, and the two combos place
// and style the editor's tabs.
#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QLayout>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

#include "Base.h"
#include "JovEdit.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Puts a working chart editor beside the chart it edits and keeps the two in step: a mouse press
// on the chart makes the editor turn to the part under the pointer. The constructor moves the
// chart into a splitter next to the editor panel, FormCreate adds the points and FormShow divides
// the width. The two combos act on the editor's tab widget, fetched anew through Tabs each time.
// They exclude each other: choosing a special position resets the style, and choosing a special
// style resets the position.
class TChartEditorPanelForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartEditorPanelForm(TComponent* AOwner);

  THorizLineSeries* Series1;
  TMarksTipTool* ChartTool1;
  QSplitter* Splitter1;
  TChartEditorPanel* ChartEditorPanel1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QLabel* Label2;
  QComboBox* ComboBox2;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void ComboBox2Change();

 private:
  QTabWidget* Tabs() const;
  // The editor's tabs drawn as tabs (0), buttons (1) or flat buttons (2).
  void SetTabStyle(int Style);
};

TChartEditorPanelForm::TChartEditorPanelForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart editor can sit inside any form: the editor panel holds it, working on the"),
      QStringLiteral("chart it is given. Click a part of the chart (an axis, the title, the legend, a"),
      QStringLiteral("series, the foot) and the editor shows the page of that part."),
      QStringLiteral("Example:  ChartEditorPanel1->SetChart(Chart1);"),
  });
  Chart1->Foot()->Text()->SetText(QStringLiteral("Click me"));
  Chart1->Foot()->SetColor(clSilver);
  // The foot is made opaque so that its silver background is drawn.
  Chart1->Foot()->SetTransparent(false);
  Chart1->Foot()->Shadow()->SetColor(clGray);
  Chart1->Foot()->Shadow()->SetBothSizes(2);
  Chart1->Foot()->SetShapeStyle(fosRoundRectangle);
  Chart1->Gradient()->SetVisible(true);
  Chart1->Gradient()->SetMidColor(TColor(0x808040));
  Chart1->Legend()->SetAlignment(laBottom);
  Chart1->Title()->Text()->SetText(QStringLiteral("Title"));
  Chart1->SetChart3DPercent(20);
  // FormCreate adds ten points, so they all fit on the first page.
  Chart1->SetMaxPointsPerPage(10);
  Chart1->SetShowHint(true);
  Series1 = AddSeries<THorizLineSeries>(QStringLiteral("Series1"));
  Series1->SetHorizAxis(aBothHorizAxis);
  Series1->SetVertAxis(aBothVertAxis);
  Series1->Pointer()->SetVisible(true);
  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetSeries(Series1);
  ChartTool1->SetStyle(smsValue);
  ChartTool1->SetParentChart(Chart1);

  // The chart stands right of the editor, with a splitter between them.
  QWidget* lower = Chart1->Widget()->parentWidget();
  Splitter1 = new QSplitter(Qt::Horizontal, lower);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  // The splitter takes over the chart's place in the layout. This has to happen while the chart is
  // still there, before it is moved into the splitter below.
  delete lower->layout()->replaceWidget(Chart1->Widget(), Splitter1);  // the old item is ours to free
  ChartEditorPanel1 = new TChartEditorPanel(Self());
  ChartEditorPanel1->SetName(QStringLiteral("ChartEditorPanel1"));
  ChartEditorPanel1->SetParentWidget(Splitter1);
  ChartEditorPanel1->Widget()->setObjectName(QStringLiteral("ChartEditorPanel1"));
  // Added before the chart, which makes the editor index 0 and puts it on the left. The stretch
  // factor and the sizes in FormShow rely on this order.
  Splitter1->addWidget(ChartEditorPanel1->Widget());
  Chart1->SetParentWidget(Splitter1);
  Splitter1->addWidget(Chart1->Widget());
  Splitter1->setStretchFactor(0, 1);
  ChartEditorPanel1->SetChart(Chart1);

  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Left"), QStringLiteral("Right")});
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Tabs &Position:"), ComboBox1);
  AddControl(ComboBox1);
  ComboBox2 = new QComboBox(Panel1);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->addItems({QStringLiteral("Tabs"), QStringLiteral("Buttons"), QStringLiteral("Flat Buttons")});
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("Tabs &Style:"), ComboBox2);
  AddControl(ComboBox2);
  // QComboBox emits activated only when the user picks an item. The setCurrentIndex calls in
  // FormShow and in the handlers therefore never set off the other combo's handler.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(ComboBox2, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox2Change(); }));
  // The mouse arguments are ignored, since the editor panel works out for itself which part is
  // under the pointer.
  Chart1->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
    ChartEditorPanel1->EditPartUnderMouse();
  };

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TChartEditorPanelForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
}

void TChartEditorPanelForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  // The editor takes most of the width, the chart the rest.
  const int width = std::max(Splitter1->width(), 400);
  // Three fifths go to the editor and the remainder to the chart, by subtraction so that rounding
  // loses no pixel: 401 gives 240 and 161. The minimum of 400 keeps both sizes positive even if
  // the splitter has no useful width yet.
  Splitter1->setSizes({width * 3 / 5, width - width * 3 / 5});
  ComboBox1->setCurrentIndex(0);
  ComboBox2->setCurrentIndex(0);
}

// Returns null while the panel has no editor, and callers then leave the tabs alone.
QTabWidget* TChartEditorPanelForm::Tabs() const {
  TChartEditForm* e = ChartEditorPanel1->Editor();
  return e ? e->MainPage : nullptr;
}

void TChartEditorPanelForm::SetTabStyle(int Style) {
  QTabWidget* tabs = Tabs();
  if (!tabs) return;
  // Indexed by style, in the item order of ComboBox2. Adjacent literals join, so the commas and
  // not the line ends separate the three entries.
  static const char* const sheets[] = {
      "",
      "QTabBar::tab { border: 2px outset palette(mid); border-radius: 2px; padding: 3px 8px; margin: 1px; }"
      "QTabBar::tab:selected { border-style: inset; background: palette(midlight); }",
      "QTabBar::tab { border: 1px solid transparent; padding: 3px 8px; margin: 1px; }"
      "QTabBar::tab:selected { border-color: palette(dark); background: palette(midlight); }"};
  // The clamp keeps the index inside the table: 5 would use entry 2, and -1, the index of a combo
  // without a selection, entry 0.
  tabs->tabBar()->setStyleSheet(QString::fromLatin1(sheets[std::clamp(Style, 0, 2)]));
  // Document mode drops the frame around the pages, which suits the button styles; plain tabs keep
  // it.
  tabs->setDocumentMode(Style != 0);
}

void TChartEditorPanelForm::ComboBox1Change() {
  QTabWidget* tabs = Tabs();
  if (!tabs) return;
  const int i = ComboBox1->currentIndex();
  // A position other than the top goes with plain tabs only. With Buttons chosen, picking Left
  // gives i = 2: the style returns to 0, ComboBox2 shows Tabs, and positions[2] is West.
  if (i > 0) {
    SetTabStyle(0);
    ComboBox2->setCurrentIndex(0);
  }
  static const QTabWidget::TabPosition positions[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                      QTabWidget::East};
  tabs->setTabPosition(positions[std::clamp(i, 0, 3)]);
}

void TChartEditorPanelForm::ComboBox2Change() {
  QTabWidget* tabs = Tabs();
  if (!tabs) return;
  const int i = ComboBox2->currentIndex();
  // The reverse rule: Flat Buttons gives i = 2, so the tabs return to the top and ComboBox1 to its
  // first item before style 2 is applied. Index 0 leaves the position as it is.
  if (i > 0) {
    tabs->setTabPosition(QTabWidget::North);
    ComboBox1->setCurrentIndex(0);
  }
  SetTabStyle(i);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_EditorPanel, Pages::TChartEditorPanelForm)

#include "Chart_EditorPanel.moc"
