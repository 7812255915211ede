// A triangulated surface over random points, rendered with OpenGL: points are added and
// removed, and the chosen point moves with three scroll bars while its marker follows.
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <cmath>

#include "GLPageCommon.h"
#include "JovPoin3.h"
#include "JovSurfa.h"
#include "JovTriSurface.h"
#include "System.h"

namespace Pages {

// Joins random points into triangles and lets the user add, remove and move them. Series1 owns the
// points, Series2 draws the markers from it as its data source, and Series3 is a separate surface
// with axes of its own. UpDown1 holds the index of the chosen point: Edit1Change copies that point
// into the three bars, and ScrollBarChange writes the bars back into it. The spin box's maximum
// must follow the point count, so the code that adds or removes points sets it again.
class TOpenGLTriSurface : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TOpenGLTriSurface(TComponent* AOwner);

  TJovCommander* JovCommander1;
  TSurfaceSeries* Series3;
  TPoint3DSeries* Series2;
  TTriSurfaceSeries* Series1;
  TJovOpenGL* JovOpenGL1;
  QFrame* Panel2;
  QFrame* Panel3;
  QPushButton* Button1;
  QPushButton* Button2;
  QLabel* Label1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox6;
  QCheckBox* CheckBox8;
  QCheckBox* CheckBox9;
  QSpinBox* UpDown1;
  QScrollBar* ScrollBar1;
  QScrollBar* ScrollBar2;
  QScrollBar* ScrollBar3;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void AddRandomPoint();
  void Button1Click();
  void Button2Click();
  void CheckBox1Click();
  void CheckBox9Click();
  void Edit1Change();
  void ScrollBarChange();

 private:
  void ShowCount();
  QScrollBar* AddBar(const QString& Name, int Min, int Max);
  // True while Edit1Change loads the bars. Without it the first setValue would run
  // ScrollBarChange, which writes all three bars, and the newly chosen point would get the Y and Z
  // still left from the former one.
  bool FLoading = false;
};

TOpenGLTriSurface::TOpenGLTriSurface(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The tri-surface series joins scattered X, Y, Z points into triangles: no grid is"),
      QStringLiteral("needed. Add or remove points, or choose one and move it with the scroll bars; the"),
      QStringLiteral("triangles follow at once. Each mark shows its point's index."),
      QStringLiteral("Example:  Series1->AddXYZ(X, Y, Z);"),
  });
  JovCommander1 = AddCommander(this, Chart1);
  Chart1->BackWall()->SetColor(TColor(16777143));
  for (TCustomChartWall* wall : {static_cast<TCustomChartWall*>(Chart1->BackWall()),
                                 static_cast<TCustomChartWall*>(Chart1->BottomWall()),
                                 static_cast<TCustomChartWall*>(Chart1->LeftWall())})
    wall->SetSize(20);
  Chart1->Legend()->SetVisible(false);
  Chart1->SetChart3DPercent(100);
  Chart1->DepthAxis()->SetVisible(true);
  // Series3 hangs on the right and top axes, which begin halfway; CheckBox9Click ends the left and
  // bottom axes at 50 so that the two surfaces share the space.
  Chart1->RightAxis()->SetStartPosition(50);
  Chart1->TopAxis()->SetStartPosition(50);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetPerspective(55);
  view->SetVertOffset(-69);
  view->SetZoom(75);
  Chart1->SetColor(TColor(7176338));

  Series3 = AddSeries<TSurfaceSeries>(QStringLiteral("Series3"), clYellow);
  Series3->SetHorizAxis(aTopAxis);
  Series3->SetVertAxis(aRightAxis);
  Series3->SetNumXValues(15);
  Series3->SetNumZValues(15);
  Series2 = AddSeries<TPoint3DSeries>(QStringLiteral("Series2"), clGreen);
  Series2->SetActive(false);
  Series2->SetDepthSize(4);
  Series1 = AddSeries<TTriSurfaceSeries>(QStringLiteral("Series1"), clRed);
  Series1->Border()->SetColor(clRed);
  Series1->Border()->SetWidth(2);
  // The mark shows the zero-based index, the same number that UpDown1 takes to choose the point.
  Series1->OnGetMarkText = [](TChartSeries*, int ValueIndex, QString& MarkText) {
    MarkText = QString::number(ValueIndex);
  };

  JovOpenGL1 = new TJovOpenGL(Self());
  JovOpenGL1->SetName(QStringLiteral("JovOpenGL1"));
  JovOpenGL1->SetAmbientLight(20);
  JovOpenGL1->SetShininess(0.8);
  JovOpenGL1->SetJovPanel(Chart1);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Add point"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Remove point"));
  Label1 = AddLabel(QStringLiteral("Label1"), QString());
  Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("Num.Points: 0000")));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&OpenGL"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Bor&ders"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Palette"), true);
  Panel2 = AddStrip(this, QStringLiteral("Panel2"));
  auto check = [this](const char* Name, const char* Caption, bool Checked) {
    auto* box = new QCheckBox(QString::fromLatin1(Caption));
    box->setObjectName(QString::fromLatin1(Name));
    box->setChecked(Checked);
    AddToStrip(Panel2, box);
    return box;
  };
  CheckBox6 = check("CheckBox6", "O&utline", false);
  CheckBox8 = check("CheckBox8", "Poi&nts", true);
  CheckBox9 = check("CheckBox9", "&Surface Series", false);
  Panel3 = AddStrip(this, QStringLiteral("Panel3"), Panel2);
  UpDown1 = new QSpinBox;
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // The series is still empty; AddRandomPoint raises the maximum to Count - 1, which gives 0 to 29
  // after FormCreate.
  UpDown1->setRange(0, 0);
  auto* label = new QLabel(QStringLiteral("Po&int:"));
  label->setObjectName(QStringLiteral("LEdit1"));
  label->setBuddy(UpDown1);
  AddToStrip(Panel3, label);
  AddToStrip(Panel3, UpDown1);
  // X and Z are held in hundredths, -0.5 to 0.5, and Y in fiftieths, -3 to 0. These scales must
  // match the factors in Edit1Change and ScrollBarChange.
  ScrollBar1 = AddBar(QStringLiteral("ScrollBar1"), -50, 50);
  ScrollBar2 = AddBar(QStringLiteral("ScrollBar2"), -150, 0);
  ScrollBar3 = AddBar(QStringLiteral("ScrollBar3"), -50, 50);

  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Series1->Pen()->SetVisible(CheckBox2->isChecked()); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            Series1->SetUsePalette(CheckBox3->isChecked());
            Series1->SetUseColorRange(!Series1->UsePalette());
          }));
  connect(CheckBox6, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Series1->Border()->SetVisible(CheckBox6->isChecked()); }));
  connect(CheckBox8, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            for (int i = 0; i < Chart1->SeriesCount(); ++i)
              if (auto* s = qobject_cast<TPoint3DSeries*>(Chart1->Series(i))) s->SetActive(CheckBox8->isChecked());
          }));
  connect(CheckBox9, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox9Click(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

QScrollBar* TOpenGLTriSurface::AddBar(const QString& Name, int Min, int Max) {
  auto* bar = new QScrollBar(Qt::Horizontal);
  bar->setObjectName(Name);
  bar->setRange(Min, Max);
  bar->setFixedWidth(90);
  AddToStrip(Panel3, bar);
  connect(bar, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBarChange(); }));
  return bar;
}

// Random numbers from 0 to 99 give x and z from -0.5 to 0.49. The height then lies between about
// -1.27 and -0.54, inside the range of the Y bar; x = z = 0 gives y = 0 - 1 = -1, bar position
// -50.
void TOpenGLTriSurface::AddRandomPoint() {
  const double x = Random(100) / 100.0 - 0.5;
  const double z = Random(100) / 100.0 - 0.5;
  const double y = std::sin(z * z) - std::sqrt(std::exp(x * std::cos(x * x)));
  Series1->AddXYZ(x, y, z);
  UpDown1->setMaximum(Series1->Count() - 1);
}

void TOpenGLTriSurface::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  for (int i = 0; i < 30; ++i) AddRandomPoint();
  Series1->SetUsePalette(true);
  Series1->SetUseColorRange(false);
  Series1->SetTitle(QStringLiteral("Tri-Surface"));
  Series2->SetColorEachPoint(true);
  Series2->SetDataSource(Series1);
  Series2->Pointer()->SetStyle(psCircle);
  Series2->Pointer()->SetHorizSize(8);
  Series2->Pointer()->SetVertSize(8);
  Series2->SetDepthSize(0);
  Series2->SetActive(true);
  Series3->SetActive(false);
  Series3->SetIrregularGrid(true);
  Series3->SetUsePalette(true);
  Series3->SetUseColorRange(false);
  Series3->Clear();
  Series3->SetNumXValues(0);
  Series3->SetNumZValues(0);
  // X runs from -0.4 to 0.5 in tenths, hence the irregular grid above, and Z from 1 to 10. Heights
  // differ enormously: i = 6, j = 10 gives about exp(10.84), some 50,800. On a shared vertical
  // axis Series1, with its heights near -1, would look flat.
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j)
      Series3->AddXYZ((j - 5) / 10.0, std::exp(j * std::cos(i) + 1 + std::sin(i) * std::cos(j)), i);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetPerspective(30);
  view->SetZoom(150);
  ShowCount();
  SetOpenGLActive(this, JovOpenGL1, true);
  // OpenGL may not have come on. The box then shows the true state, and its signal is blocked so
  // that CheckBox1Click does not try again.
  if (!JovOpenGL1->Active()) {
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(false);
  }
  // UpDown1 has stood at 0 throughout, so no valueChanged has loaded the bars; this call brings in
  // point 0.
  Edit1Change();
}

void TOpenGLTriSurface::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (JovCommander1->ButtonRotate()) JovCommander1->ButtonRotate()->SetDown(true);
}

void TOpenGLTriSurface::ShowCount() { Label1->setText(QStringLiteral("Num.Points: %1").arg(Series1->Count())); }

void TOpenGLTriSurface::Button1Click() {
  AddRandomPoint();
  ShowCount();
}

// The triangles need a few points: removing stops at 8.
void TOpenGLTriSurface::Button2Click() {
  if (Series1->Count() >= 9) Series1->Delete(Random(Series1->Count()));
  // Lowering the maximum also pulls down a value above it, and that signal runs Edit1Change: with
  // 30 points and 29 chosen, a removal leaves 28 chosen and loads its coordinates.
  UpDown1->setMaximum(Series1->Count() - 1);
  ShowCount();
}

// A false result unticks the box with its signal blocked, so this handler is not entered a second
// time. When the user has just unticked it, setting it to false changes nothing.
void TOpenGLTriSurface::CheckBox1Click() {
  if (!SetOpenGLActive(this, JovOpenGL1, CheckBox1->isChecked())) {
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(false);
  }
}

// Goes through the chart's list rather than naming Series3, so other series of that class are
// switched along with it.
void TOpenGLTriSurface::CheckBox9Click() {
  for (int i = 0; i < Chart1->SeriesCount(); ++i)
    if (auto* s = qobject_cast<TSurfaceSeries*>(Chart1->Series(i))) s->SetActive(CheckBox9->isChecked());
  const double end = CheckBox9->isChecked() ? 50 : 100;
  Chart1->LeftAxis()->SetEndPosition(end);
  Chart1->BottomAxis()->SetEndPosition(end);
}

// Loading leaves the point itself untouched: the bars get rounded positions, while the series
// keeps the exact values until a bar is moved. Y = -1.234 goes to position -62.
void TOpenGLTriSurface::Edit1Change() {
  const int i = UpDown1->value();
  // The spin box can hold 0 while the series is empty, so the index is checked against the count.
  if (i < 0 || i >= Series1->Count()) return;
  FLoading = true;
  ScrollBar1->setValue(int(std::lround(Series1->XValues()->GetValue(i) * 100)));
  ScrollBar2->setValue(int(std::lround(Series1->YValues()->GetValue(i) * 50)));
  ScrollBar3->setValue(int(std::lround(Series1->ZValues()->GetValue(i) * 100)));
  FLoading = false;
}

// Writes all three coordinates whichever bar moved, so the two others are rounded to their bars'
// steps as well: 0.01 for X and Z, 0.02 for Y. Position -62 gives Y = -1.24.
void TOpenGLTriSurface::ScrollBarChange() {
  if (FLoading) return;
  const int i = UpDown1->value();
  if (i < 0 || i >= Series1->Count()) return;
  Series1->XValues()->SetValue(i, ScrollBar1->value() / 100.0);
  Series1->YValues()->SetValue(i, ScrollBar2->value() / 50.0);
  Series1->ZValues()->SetValue(i, ScrollBar3->value() / 100.0);
  Series1->Repaint();
  Chart1->Invalidate();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(OpenGL_TriSurface, Pages::TOpenGLTriSurface)
#include "OpenGL_TriSurface.moc"
