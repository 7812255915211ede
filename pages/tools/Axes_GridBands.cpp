// The grid bands page: the spaces between the left axis' grid lines filled with two
// alternating brushes, a pattern picture and a cross hatch.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "JovBrushDlg.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Builds the chart, buttons and check box in the constructor and leaves the data and the band tool
// to FormCreate, which runs later through OnCreate. The controls then act straight on those
// objects: each brush button opens the editor on one band, and the pen button is linked to the
// grid's own pen. The tool pointer stays null until FormCreate has run, so Tool() and both brush
// handlers depend on that order.
class TAxesGridBands : public TBaseForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets Qt's meta-object system construct the page at run time, which works only with
  // this exact argument type.
  Q_INVOKABLE explicit TAxesGridBands(TComponent* AOwner);

  TLineSeries* Series1;
  QPushButton* Button1;
  QPushButton* Button2;
  TButtonPen* ButtonPen1;
  QCheckBox* CheckBox1;

  TGridBandTool* Tool() const { return FTool; }

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();
  void CheckBox1Click();

 private:
  TGridBandTool* FTool = nullptr;
};

TAxesGridBands::TAxesGridBands(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The grid band tool fills the spaces between the grid lines of an axis with two brushes"),
      QStringLiteral("in turn. Each band brush has a colour, a style or a picture, and a transparency."),
      QStringLiteral("Example:  GridBandTool->Band2()->SetStyle(bsCross);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Axes grid bands"));
  Chart1->Legend()->SetColor(clSilver);
  Chart1->Legend()->Font()->SetColor(clBlue);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clLime);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("Band &1..."));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("Band &2..."));
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Grid..."));
  AddControl(ButtonPen1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("View &3D"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxesGridBands::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(0);
  Series1->LinePen()->SetWidth(2);
  FTool = new TGridBandTool(Self());
  // The axis is the tool's only link to the chart on this page; no other call here attaches it.
  FTool->SetAxis(Chart1->LeftAxis());
  // The pattern is loaded into the band's own bitmap, so the page has no picture of its own to
  // keep or free.
  LoadBrushPattern(0, FTool->Band1()->Image()->Bitmap());
  FTool->Band1()->SetColor(clBlue);
  FTool->Band2()->SetStyle(bsCross);
  FTool->Band2()->SetColor(clWhite);
  Chart1->LeftAxis()->Grid()->SetColor(clRed);
  Chart1->LeftAxis()->Grid()->SetStyle(psSolid);
  // Agrees with the unticked check box. Its toggled signal comes only on a change, so another
  // start value would leave box and chart in disagreement until the first click.
  Chart1->SetView3D(false);
  // This is the pen made red and solid just above, so the button changes the lines that part the
  // bands.
  ButtonPen1->LinkPen(Chart1->LeftAxis()->Grid());
}

void TAxesGridBands::Button1Click() { ShowBrushEditor(Self(), FTool->Band1()); }

void TAxesGridBands::Button2Click() { ShowBrushEditor(Self(), FTool->Band2()); }

void TAxesGridBands::CheckBox1Click() { Chart1->SetView3D(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axes_GridBands, Pages::TAxesGridBands)

#include "Axes_GridBands.moc"
