// The draw-line page: lines drawn on the chart with the mouse, selected, dragged and
// deleted; the controls choose the mouse button and what the tool may do.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Connects a mouse-driven line tool to a strip of controls in both directions. The tool's events
// update the line count and enable the delete button, while the controls' handlers write single
// settings back to the tool. The constructor creates the tool before the handlers that use it,
// then rearranges the finished controls into two rows. Sample data and the pen button's link to
// the tool's pen follow in FormCreate, and FormShow sets the combo box's first entry.
class TDrawLineToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDrawLineToolDemo(TComponent* AOwner);

  TFastLineSeries* Series1;
  TDrawLineTool* ChartTool1;
  QLabel* Label1;
  QLabel* NumLines;
  QPushButton* ButtonDelete;
  QLabel* Label2;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  TButtonPen* ButtonPen1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ChartTool1NewLine(TObject* Sender);
  void ChartTool1Select(TObject* Sender);
  void ButtonDeleteClick();
  void ComboBox1Change();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void ButtonPen1Click();
};

TDrawLineToolDemo::TDrawLineToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The draw-line tool lets the user draw straight lines on the chart with the mouse:"),
      QStringLiteral("press, drag and let go. A click on a line selects it; drag it to move it, or drag"),
      QStringLiteral("one of its ends. The lines are kept in axis values in the tool's Lines property."),
      QStringLiteral("Example:  int count = ChartTool1->Lines()->Count();"),
  });
  Chart1->SetView3D(false);
  Chart1->Title()->SetVisible(false);

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  ChartTool1 = new TDrawLineTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Pen()->SetColor(clBlue);
  Chart1->Tools()->AddTool(ChartTool1);
  ChartTool1->OnNewLine = [this](TObject* Sender) { ChartTool1NewLine(Sender); };
  ChartTool1->OnSelect = [this](TObject* Sender) { ChartTool1Select(Sender); };

  // Built by hand rather than with AddLabel, so that it can be created here and take its place in
  // the strip only after its caption, through AddControl.
  NumLines = new QLabel(QStringLiteral("0"), Panel1);
  NumLines->setObjectName(QStringLiteral("NumLines"));
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Lines:"));
  AddControl(NumLines);
  NumLines->setMinimumWidth(20);
  ButtonDelete = AddButton(QStringLiteral("ButtonDelete"), QStringLiteral("&Delete"));
  // Nothing is selected yet. ChartTool1Select enables the button and ButtonDeleteClick disables it
  // again.
  ButtonDelete->setEnabled(false);
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Middle")});
  // The label is given the combo box, which therefore has to exist first and already stands in the
  // strip. Taking it out and adding it again puts it behind the label.
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("&Button:"), ComboBox1);
  // The label stands before the combo box it names.
  Panel1->layout()->removeWidget(ComboBox1);
  AddControl(ComboBox1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Enable Draw"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Enable &Selection"), true);
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Pen..."));
  AddControl(ButtonPen1);
  // Two rows: one strip is too narrow for all the controls.
  auto* strip = static_cast<QBoxLayout*>(Panel1->layout());
  // Moves controls out of the strip into a new row widget. Each one leaves the old layout before
  // it joins the new one, and the row's layout makes it a child of the row widget. The order of
  // the list is the order from left to right.
  auto row = [strip, this](std::initializer_list<QWidget*> Controls) {
    auto* line = new QWidget(Panel1);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (QWidget* c : Controls) {
      strip->removeWidget(c);
      layout->addWidget(c);
    }
    // The stretch takes up the spare width, so the controls stay together at the left instead of
    // spreading out.
    layout->addStretch(1);
    return line;
  };
  QWidget* row1 = row({Label1, NumLines, ButtonDelete, Label2, ComboBox1});
  QWidget* row2 = row({CheckBox1, CheckBox2, CheckBox3, ButtonPen1});
  // From here the strip stacks its items, which are now the two row widgets, instead of placing
  // them side by side.
  strip->setDirection(QBoxLayout::TopToBottom);
  strip->setSpacing(2);
  strip->insertWidget(0, row1);
  strip->insertWidget(1, row2);
  // The height is fixed for two rows; a third row would need a larger value here.
  Panel1->setFixedHeight(68);

  connect(ButtonDelete, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonDeleteClick(); }));
  // The activated signal comes only from a choice by the user, so setting the index from code does
  // not run ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  // After the button's own pen dialog.
  connect(ButtonPen1, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonPen1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TDrawLineToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  // The button works on the tool's own pen, so a change made there applies to the tool without
  // being copied back.
  ButtonPen1->LinkPen(ChartTool1->Pen());
}

// Only the display is set here: setCurrentIndex does not emit activated, so the tool's mouse
// button is left as it is.
void TDrawLineToolDemo::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

void TDrawLineToolDemo::ChartTool1NewLine(TObject* Sender) {
  Q_UNUSED(Sender)
  NumLines->setText(QString::number(ChartTool1->Lines()->Count()));
}

void TDrawLineToolDemo::ChartTool1Select(TObject* Sender) {
  Q_UNUSED(Sender)
  ButtonDelete->setEnabled(true);
}

void TDrawLineToolDemo::ButtonDeleteClick() {
  ChartTool1->DeleteSelected();
  // The selected line has just been deleted, so the button waits for the next OnSelect.
  ButtonDelete->setEnabled(false);
}

void TDrawLineToolDemo::ComboBox1Change() {
  // The entries must keep the order of the combo box's items, as the index links the two: the
  // third item, Middle, has index 2 and gives mbMiddle.
  static const TMouseButton Buttons[] = {mbLeft, mbRight, mbMiddle};
  const int i = ComboBox1->currentIndex();
  // With no current item the index is -1, which the range check turns away before the array is
  // read.
  if (i >= 0 && i < int(std::size(Buttons))) ChartTool1->SetButton(Buttons[i]);
}

void TDrawLineToolDemo::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

void TDrawLineToolDemo::CheckBox2Click() { ChartTool1->SetEnableDraw(CheckBox2->isChecked()); }

void TDrawLineToolDemo::CheckBox3Click() { ChartTool1->SetEnableSelect(CheckBox3->isChecked()); }

// The chart drawn afresh, not only shown again from its buffer.
void TDrawLineToolDemo::ButtonPen1Click() {
  Chart1->Invalidate();
  Chart1->Repaint();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tools_DrawLine, Pages::TDrawLineToolDemo)

#include "Tools_DrawLine.moc"
