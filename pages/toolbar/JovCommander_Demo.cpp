// The tool bar page: the commander's standard buttons over a chart of pyramid bars, turned
// upright, without hints, without its status text or unbound from the chart.
#include <QCheckBox>

#include "Bar3D.h"
#include "CommanderHost.h"

namespace Pages {

// Shows a commander bar over a chart of pyramid bars, with four check boxes that each change one
// thing about the bar. The constructor moves the chart into a grid, places the bar there, binds it
// to the chart and connects the boxes; FormCreate adds five sample values. Only the vertical box
// has to place the bar again, as the others leave its position alone.
class TJovCommanderDemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovCommanderDemo(TComponent* AOwner);

  TJovCommander* JovCommander1;
  TBar3DSeries* Series1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();

 private:
  // The grid HostChart returns, owned by its host widget. CheckBox1Click needs it to move the bar.
  QGridLayout* FHost;
};

TJovCommanderDemo::TJovCommanderDemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The commander is a tool bar bound to a chart. Its buttons zoom and scroll, rotate,"),
      QStringLiteral("move and zoom the 3D view, change the 3D depth, open the chart editor, print, copy"),
      QStringLiteral("the chart to the clipboard and save it to a file. The text at its end says what"),
      QStringLiteral("dragging the mouse on the chart does."),
      QStringLiteral("Example:  JovCommander1->SetPanel(Chart1);"),
  });
  // Comes before the bar is placed, since PlaceCommander needs this grid.
  FHost = HostChart(this);

  Series1 = AddSeries<TBar3DSeries>(QStringLiteral("Series1"));
  Series1->SetBarStyle(bsPyramid);
  Series1->SetColorEachPoint(true);
  Series1->Marks()->SetVisible(true);

  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  // PlaceCommander reads this alignment, so it is set first; alTop puts the bar in row 0 across
  // both columns.
  JovCommander1->SetAlign(alTop);
  PlaceCommander(FHost, JovCommander1);
  JovCommander1->SetPanel(Chart1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Vertical"));
  // This box and the next two start checked. They get that state before the signals are connected,
  // so no handler runs while the page is built.
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Hints"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Text"), true);
  CheckBox4 = AddCheckBox(QStringLiteral("CheckBox4"), QStringLiteral("&Enable"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(CheckBox4, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox4Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TJovCommanderDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
}

void TJovCommanderDemo::CheckBox1Click() {
  // An aligned bar turns to the left edge when vertical, to the top otherwise.
  JovCommander1->SetVertical(CheckBox1->isChecked());
  // Turning the bar does not move it to another grid cell. This call reads the new alignment and
  // moves it, to row 1, column 0 when it is alLeft.
  PlaceCommander(FHost, JovCommander1);
}

void TJovCommanderDemo::CheckBox2Click() { JovCommander1->SetShowHint(CheckBox2->isChecked()); }

void TJovCommanderDemo::CheckBox3Click() { JovCommander1->SetLabelValues(CheckBox3->isChecked()); }

// A null panel unbinds the bar from the chart, and checking the box again binds it to the same
// Chart1. The bar stays in its place in both cases.
void TJovCommanderDemo::CheckBox4Click() { JovCommander1->SetPanel(CheckBox4->isChecked() ? Chart1 : nullptr); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(JovCommander_Demo, Pages::TJovCommanderDemo)

#include "JovCommander_Demo.moc"
