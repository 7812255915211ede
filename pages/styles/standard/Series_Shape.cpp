// The shape series page: five shapes of different styles with texts; a click on one
// opens its editor.
#include <QCheckBox>

#include "Base.h"
#include "EditChar.h"
#include "JovShape.h"

namespace Pages {

// Five shape series are laid out in two rows on a flat chart, all made by AddShape, which gives
// each its figure, text, corners and click handler. The constructor does all the building, as
// there are no data points to fill in later. Afterwards a click passes the clicked shape to
// Series1Click, which opens the editor on it, and the box switches the transparency of all the
// shapes together.
class TShapeSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TShapeSeriesForm(TComponent* AOwner);

  TChartShape* Series1;
  TChartShape* Series2;
  TChartShape* Series3;
  TChartShape* Series4;
  TChartShape* Series5;
  QCheckBox* CheckBox1;

  void Series1Click(TChartSeries* Sender, int ValueIndex, TMouseButton Button, TShiftState Shift, int X, int Y);
  void CheckBox1Click();

 private:
  TChartShape* AddShape(const QString& Name, TChartShapeStyle Style, TColor Color, const QStringList& Text,
                        double X0, double Y0, double X1, double Y1);
};

TShapeSeriesForm::TShapeSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Shape series put a figure with text anywhere on a chart: rectangles, circles,"),
      QStringLiteral("triangles, diamonds, lines and more, placed in axis units or in pixels. Click a"),
      QStringLiteral("shape to edit it."),
      QStringLiteral("Example:  Series1->SetStyle(chasTriangle);"),
  });
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("Different Shape Styles"));
  title->SetShapeStyle(fosRoundRectangle);
  title->SetTransparent(false);
  title->Frame()->SetStyle(psDot);
  title->Frame()->SetVisible(true);
  title->Gradient()->SetDirection(gdLeftRight);
  title->Gradient()->SetEndColor(clSilver);
  title->Gradient()->SetVisible(true);
  Chart1->SetView3D(false);
  // The shapes carry their own texts, so a legend is not needed to tell them apart.
  Chart1->Legend()->SetVisible(false);

  // The last four numbers are two opposite corners in axis units, X0, Y0, X1, Y1. The upper row
  // lies between Y 58 and 96, the lower one between 4 and 48, which leaves 10 units between the
  // rows.
  Series1 = AddShape(QStringLiteral("Series1"), chasCircle, clYellow, {QStringLiteral("This is an ellipse.")},
                     4, 58, 44, 96);
  // Set on top of the plain yellow given to AddShape, so this shape fades from white to yellow.
  Series1->Gradient()->SetStartColor(clWhite);
  Series1->Gradient()->SetEndColor(clYellow);
  Series1->Gradient()->SetVisible(true);
  Series2 = AddShape(QStringLiteral("Series2"), chasRectangle, clAqua,
                     {QStringLiteral("This is a round "), QStringLiteral("rectangle.")}, 56, 62, 96, 92);
  // Rounding is a setting of its own beside the style, which stays chasRectangle.
  Series2->SetRoundRectangle(true);
  Series3 = AddShape(QStringLiteral("Series3"), chasTriangle, clLime, {QStringLiteral("A triangle shape.")}, 2,
                     4, 32, 48);
  // TColor has red in its lowest byte: 0x80C0FF is red 255, green 192, blue 128. The three lower
  // shapes span X 2 to 32, 36 to 64 and 68 to 98, with gaps of 4.
  Series4 = AddShape(QStringLiteral("Series4"), chasInvertTriangle, TColor(0x80C0FF),  // light orange
                     {QStringLiteral("Hello")}, 36, 4, 64, 48);
  Series5 = AddShape(QStringLiteral("Series5"), chasDiamond, TColor(0xFFC0C0),  // light blue
                     {QStringLiteral("Diamond"), QStringLiteral("shape")}, 68, 4, 98, 48);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Transparent"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
}

// Name and colour go through AddSeries and the rest is set here. The returned pointer lets the
// caller add what a single shape needs, such as the gradient of Series1 or the round corners of
// Series2.
TChartShape* TShapeSeriesForm::AddShape(const QString& Name, TChartShapeStyle Style, TColor Color,
                                        const QStringList& Text, double X0, double Y0, double X1, double Y1) {
  auto* shape = AddSeries<TChartShape>(Name, Color);
  shape->SetStyle(Style);
  // Cleared first because AddStrings appends; each string of the list becomes a line of the
  // shape's text.
  shape->Text()->Clear();
  shape->Text()->AddStrings(Text);
  shape->SetX0(X0);
  shape->SetY0(Y0);
  shape->SetX1(X1);
  shape->SetY1(Y1);
  shape->SetCursor(crHandPoint);
  // Every shape shares this handler in spite of its name: Sender says which one was clicked, so a
  // new shape made through AddShape is editable at once.
  shape->OnClick = [this](TChartSeries* Sender, int ValueIndex, TMouseButton Button, TShiftState Shift, int X,
                          int Y) { Series1Click(Sender, ValueIndex, Button, Shift, X, Y); };
  return shape;
}

// The click opens a dialog: the chart must not also start a zoom with it.
void TShapeSeriesForm::Series1Click(TChartSeries* Sender, int ValueIndex, TMouseButton Button, TShiftState Shift,
                                    int X, int Y) {
  Q_UNUSED(ValueIndex)
  Q_UNUSED(Button)
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  ShowSeriesEditor(Self(), Sender);
  Chart1->SetCancelMouse(true);
}

void TShapeSeriesForm::CheckBox1Click() {
  // Going through the chart's series reaches shapes without naming them. The cast gives null for a
  // series of another class, which is then skipped.
  for (int t = 0; t < Chart1->SeriesCount(); ++t)
    if (auto* shape = qobject_cast<TChartShape*>(Chart1->Series(t))) shape->SetTransparent(CheckBox1->isChecked());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Shape, Pages::TShapeSeriesForm)

#include "Series_Shape.moc"
