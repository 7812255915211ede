// The nearest-point page: a shape follows the point nearest to the mouse, with a line
// from the mouse to it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Lets the user try the settings of a nearest-point tool on a series of six sample points. The
// constructor styles the tool, attaches it to the chart and then to the series whose points it
// searches. After that the tool tracks the mouse by itself, and the page's handlers only change
// its style, its line and whether it is active, or open its editor. FormShow sets the combo box's
// display without passing a style to the tool.
class TNearestToolDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TNearestToolDemo(TComponent* AOwner);

  TPointSeries* Series1;
  TNearestTool* ChartTool1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void CheckBox1Click();
  void CheckBox2Click();
  void Button1Click();
};

TNearestToolDemo::TNearestToolDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The nearest-point tool draws a \"hint\" shape around the point of its series that is"),
      QStringLiteral("nearest to the mouse, and a line from the mouse to that point. Move the mouse over"),
      QStringLiteral("the chart: the shape follows. It can be a circle, a rectangle, a diamond or nothing."),
      QStringLiteral("Example:  ChartTool1->SetStyle(hsRectangle);"),
  });
  Chart1->SetView3D(false);

  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  ChartTool1 = new TNearestTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Brush()->SetColor(clWhite);
  // The clear style leaves the shape unfilled, so the point inside it stays visible.
  ChartTool1->Brush()->SetStyle(bsClear);
  ChartTool1->Pen()->SetColor(clWhite);
  ChartTool1->Pen()->SetStyle(psDot);
  Chart1->Tools()->AddTool(ChartTool1);
  // The search covers this series only; a second series on the chart would be ignored unless the
  // tool were given it.
  ChartTool1->SetSeries(Series1);

  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("None"), QStringLiteral("Circle"),
                                                        QStringLiteral("Rectangle"), QStringLiteral("Diamond")});
  // AddLabel needs the combo box as an argument, so the box is created first and its place in the
  // strip is corrected afterwards.
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"), ComboBox1);
  // The label stands before the combo box it names.
  Panel1->layout()->removeWidget(ComboBox1);
  AddControl(ComboBox1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Active"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Draw line"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // Connected to activated rather than to an index change, so the handler answers the user's
  // choices and not the call in FormShow.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TNearestToolDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
}

// Index 1 is the Circle entry. The tool's own style is not written here.
void TNearestToolDemo::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(1);
}

void TNearestToolDemo::ComboBox1Change() {
  // Kept in the order of the combo box's items: choosing Rectangle gives index 2 and so
  // hsRectangle. A new style needs an entry at the same place in both lists.
  static const TNearestToolStyle Styles[] = {hsNone, hsCircle, hsRectangle, hsDiamond};
  const int i = ComboBox1->currentIndex();
  // An empty selection reports -1, which fails the first test and leaves the style unchanged.
  if (i >= 0 && i < int(std::size(Styles))) ChartTool1->SetStyle(Styles[i]);
}

void TNearestToolDemo::CheckBox1Click() { ChartTool1->SetActive(CheckBox1->isChecked()); }

// Switches only the line from the mouse to the point; the shape around the point is a separate
// setting, made by the combo box.
void TNearestToolDemo::CheckBox2Click() { ChartTool1->SetDrawLine(CheckBox2->isChecked()); }

void TNearestToolDemo::Button1Click() { ShowToolEditor(Self(), ChartTool1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tools_Nearest, Pages::TNearestToolDemo)

#include "Tools_Nearest.moc"
