// The wall transparency page: semi-transparent walls around a surface, over a panel
// gradient; the scroll bar sets how much of the background shows through them.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "Base.h"
#include "JovEdit.h"
#include "JovOpenGL.h"
#include "JovSurfa.h"
#include "JovTools.h"

namespace Pages {

// A function of two peaks and a hollow, for the surface.
double PeaksValue(double X, double Z) {
  // Dividing by 3 maps the grid's -10 to 10 onto about -3.33 to 3.33, the region where the
  // function has its shape; beyond it the exponentials flatten everything towards 0.
  const double x = X / 3, z = Z / 3;
  // At X = 0, Z = 0 the first term is 3 * exp(-1), about 1.104, the second is 0 and the third is
  // exp(-1) / 3, about 0.123, which gives about 0.981.
  return 3 * (1 - x) * (1 - x) * std::exp(-x * x - (z + 1) * (z + 1)) -
         10 * (x / 5 - x * x * x - std::pow(z, 5)) * std::exp(-x * x - z * z) -
         std::exp(-(x + 1) * (x + 1) - z * z) / 3;
}

// The constructor sets up the look of the chart, the OpenGL drawing and the controls; FormCreate
// supplies the surface points. After that the scroll bar is the one control that changes the walls
// directly, while the button opens the chart's editor.
class TWallTransparency : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TWallTransparency(TComponent* AOwner);

  TSurfaceSeries* Series1;
  TRotateTool* ChartTool1;
  TChartEditor* ChartEditor1;
  TJovOpenGL* JovOpenGL1;
  QScrollBar* ScrollBar1;
  QLabel* Label2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void ScrollBar1Change();
  void Button1Click();
};

TWallTransparency::TWallTransparency(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Walls can be partly transparent, from 0 (opaque) to 100 percent (invisible), letting the"),
      QStringLiteral("panel's background show through them."),
      QStringLiteral("Example:  Chart1->LeftWall()->SetTransparency(70);"),
  });
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("Walls transparency"));
  // The title needs a filled background for the silver colour set next to be seen behind its white
  // text.
  title->SetTransparent(false);
  title->SetColor(clSilver);
  title->Font()->SetColor(clWhite);
  // By the VCL convention a negative height gives the character height in pixels, without the
  // extra line spacing.
  title->Font()->SetHeight(-16);
  title->Font()->SetStyle(fsBold);
  title->Shadow()->SetColor(clBlack);
  title->Shadow()->SetHorizSize(2);
  title->Shadow()->SetVertSize(2);
  Chart1->Gradient()->SetStartColor(clGreen);
  Chart1->Gradient()->SetEndColor(clRed);
  Chart1->Gradient()->SetVisible(true);
  Chart1->SetBackImageInside(true);
  TChartBackWall* back = Chart1->BackWall();
  // The back wall must be drawn at all before a percentage of transparency, or its own radial
  // gradient, can have a visible effect.
  back->SetTransparent(false);
  back->Gradient()->SetDirection(gdRadial);
  back->Gradient()->SetStartColor(clYellow);
  back->Gradient()->SetEndColor(clWhite);
  back->Gradient()->SetVisible(true);
  Chart1->RightWall()->SetVisible(true);
  // The element type is written out because the list mixes a TChartBackWall pointer with other
  // wall pointers, and they are handled through their common base. The 40 is also the scroll bar's
  // starting value and the label's first text, so all three must agree.
  for (TCustomChartWall* wall : std::initializer_list<TCustomChartWall*>{
           back, Chart1->Walls()->Bottom(), Chart1->Walls()->Left(), Chart1->RightWall()})
    wall->SetTransparency(40);
  TChartLegend* legend = Chart1->Legend();
  legend->SetShapeStyle(fosRoundRectangle);
  legend->SetTransparency(30);
  legend->Shadow()->SetHorizSize(6);
  legend->Shadow()->SetVertSize(6);
  legend->Shadow()->SetTransparency(70);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(342);
  view->SetRotation(311);
  view->SetPerspective(73);
  view->SetZoom(97);

  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  // The cells take their colours from a palette by value; the two-colour range is switched off
  // below so that it does not compete with it.
  Series1->SetUsePalette(true);
  Series1->SetPaletteStyle(psStrong);
  Series1->SetUseColorRange(false);
  Series1->SideBrush()->SetStyle(bsClear);
  ChartTool1 = new TRotateTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->Pen()->SetColor(clWhite);
  // With an exclusive-or pen, drawing the same outline a second time restores the pixels beneath
  // it.
  ChartTool1->Pen()->SetMode(pmXor);
  Chart1->Tools()->AddTool(ChartTool1);

  ChartEditor1 = new TChartEditor(Self());
  ChartEditor1->SetName(QStringLiteral("ChartEditor1"));
  // The editor is tied to the chart here, so Button1Click only has to execute it.
  ChartEditor1->SetChart(Chart1);
  JovOpenGL1 = new TJovOpenGL(Self());
  JovOpenGL1->SetName(QStringLiteral("JovOpenGL1"));
  JovOpenGL1->SetAmbientLight(8);
  // All three lights get the same colour and position, but the comparison at the end of the loop
  // is true just for the first, so the other two stay off.
  for (TGLLightSource* light : {JovOpenGL1->Light(), JovOpenGL1->Light1(), JovOpenGL1->Light2()}) {
    light->SetColor(clGray);
    light->Position()->SetX(-100);
    light->Position()->SetY(-100);
    light->Position()->SetZ(-100);
    light->SetVisible(light == JovOpenGL1->Light());
  }
  JovOpenGL1->SetShininess(0.5);
  // The chart is attached after the lights and shininess are set, so its first OpenGL drawing
  // already uses them.
  JovOpenGL1->SetJovPanel(Chart1);

  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  // The bar's range is the percentage itself, so ScrollBar1Change passes the position on without
  // converting it.
  ScrollBar1->setRange(0, 100);
  // The value is set before the signal is connected, so building the page does not run
  // ScrollBar1Change.
  ScrollBar1->setValue(40);
  ScrollBar1->setFixedWidth(120);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Transparency:"), ScrollBar1);
  AddControl(ScrollBar1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("40%"));
  // The minimum width keeps room for the text as the number grows from one digit to three.
  Label2->setMinimumWidth(30);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TWallTransparency::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  // Both loops include their ends, giving 21 by 21, or 441, points on a complete grid with one
  // height for each X and Z pair. The series is cleared first, so a second run would not add the
  // grid twice.
  for (int x = -10; x <= 10; ++x)
    for (int z = -10; z <= 10; ++z) Series1->AddXYZ(x, PeaksValue(x, z), z);
}

void TWallTransparency::ScrollBar1Change() {
  // The position is read once, so the four walls receive the same percentage and stay even.
  const int position = ScrollBar1->value();
  for (TCustomChartWall* wall : std::initializer_list<TCustomChartWall*>{
           Chart1->Walls()->Left(), Chart1->RightWall(), Chart1->Walls()->Bottom(), Chart1->BackWall()})
    wall->SetTransparency(position);
  Label2->setText(QString::number(position));
}

void TWallTransparency::Button1Click() { ChartEditor1->Execute(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Wall_Transparency, Pages::TWallTransparency)

#include "Wall_Transparency.moc"
