// The map page: twelve polygons sharing their edges like the regions of a map, each filled
// by the palette colour of its value; the mouse over a region shows its colour, a click on
// it tells its name and value, and the strip's controls run the chart's actions.
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

#include "ActnList.h"
#include "Base.h"
#include "JovChartActions.h"
#include "JovMapSeries.h"
#include "SysUtils.h"

namespace Pages {

// A colour sample: a rectangle filled with its brush colour.
class TShape : public QWidget {
  Q_OBJECT
 public:
  explicit TShape(QWidget* Parent) : QWidget(Parent) { setFixedSize(25, 25); }
  TColor BrushColor() const { return FBrushColor; }
  // update() queues a repaint instead of painting at once, so several colour changes in quick
  // succession can end in a single paintEvent.
  void SetBrushColor(TColor Value) {
    FBrushColor = Value;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(ColorToQColor(FBrushColor));
    // Qt draws the outline of a rectangle one pixel beyond its width and height. In the 25 pixel
    // square a 24 pixel rectangle puts the lines on pixels 0 and 24; the full size would lose the
    // right and bottom lines.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  TColor FBrushColor = clWhite;
};

// Ties a map series to the controls around it. FormCreate builds the regions, Chart1MouseMove
// copies the colour of the region under the mouse to Shape1, Series1Click reports a region's name
// and value, and CheckBox3Click chooses how values become colours. The remaining controls have no
// handler here, as they are linked to action objects.
class TMapSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMapSeriesForm(TComponent* AOwner);

  TMapSeries* Series1;
  QPushButton* Button1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  TShape* Shape1;
  TChartActionEdit* ChartActionEdit1;
  TChartActionAxes* ChartActionAxes1;
  TSeriesActionMarks* SeriesActionMarks1;

  void FormCreate(TObject* Sender);
  void CheckBox3Click();
  void Series1Click(TChartSeries* Sender, int ValueIndex);
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void AddSampleShapes();
};

TMapSeriesForm::TMapSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The map series draws shapes, such as the regions of a map, each with its own look and a"),
      QStringLiteral("value whose colour is looked up in the palette. Move the mouse over the regions and"),
      QStringLiteral("click one to see its value."),
      QStringLiteral("Example:  Series1->Shapes()->Polygon(0)->SetZ(0.5);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Map Series"));
  Chart1->SetView3D(false);
  Chart1->Frame()->SetVisible(false);
  Chart1->BackWall()->Pen()->SetVisible(false);
  Chart1->LeftAxis()->SetLabelStyle(talValue);
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };

  Series1 = AddSeries<TMapSeries>(QStringLiteral("Series1"));
  Series1->SetCursor(crHandPoint);
  Series1->Marks()->SetVisible(true);
  // Palette on and colour range off is the state CheckBox3 stands for when checked, and the box is
  // created checked below.
  Series1->SetUsePalette(true);
  Series1->SetUseColorRange(false);
  Series1->OnClick = [this](TChartSeries* Sender, int ValueIndex, TMouseButton, TShiftState, int, int) {
    Series1Click(Sender, ValueIndex);
  };

  // The chart actions have no chart of their own: they act on the chart the window offers.
  ChartActionEdit1 = new TChartActionEdit(Self());
  ChartActionEdit1->SetName(QStringLiteral("ChartActionEdit1"));
  ChartActionAxes1 = new TChartActionAxes(Self());
  ChartActionAxes1->SetName(QStringLiteral("ChartActionAxes1"));
  ChartActionAxes1->SetChecked(true);
  SeriesActionMarks1 = new TSeriesActionMarks(Self());
  SeriesActionMarks1->SetName(QStringLiteral("SeriesActionMarks1"));
  // Unlike the two chart actions, this one is told what to work on: the marks of Series1.
  SeriesActionMarks1->SetSeries(Series1);
  SeriesActionMarks1->SetChecked(true);

  Button1 = AddButton(QStringLiteral("Button1"), QString());
  LinkAction(Button1, ChartActionEdit1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QString());
  LinkAction(CheckBox1, ChartActionAxes1);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QString());
  LinkAction(CheckBox2, SeriesActionMarks1);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Palette"), true);
  Shape1 = new TShape(Panel1);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  AddControl(Shape1);
  // Connected after the box has got its initial check, so building the page does not run the
  // handler.
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMapSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  AddSampleShapes();
  Series1->SetPaletteStyle(psStrong);
  Series1->Marks()->SetBevel(bvRaised);
  Series1->Marks()->SetColor(clSilver);
}

// Twelve regions on a grid from 1 to 21 across and 4 to 18 down. They get no colour of
// their own: one would win over the palette and the colour range, and the page is about
// colours looked up by value.
void TMapSeriesForm::AddSampleShapes() {
  // Takes the X and the Y coordinates as separate lists and pairs them by position: {1, 3, ...}
  // and {7, 5, ...} give the points (1, 7), (3, 5) and so on. The walk stops at the end of the
  // shorter list, so a coordinate missing from one list silently drops a point from the end of the
  // shape.
  auto AddShape = [this](std::initializer_list<int> X, std::initializer_list<int> Y, const QString& Text) {
    TJovPolygon* shape = Series1->Shapes()->Add();
    auto y = Y.begin();
    for (auto x = X.begin(); x != X.end() && y != Y.end(); ++x, ++y) shape->AddPoint(*x, *y);
    shape->SetText(Text);
    // Dividing by 1000.0 rather than 1000 keeps the fraction: a draw of 537 becomes 0.537, where
    // whole-number division would give 0.
    shape->SetZ(Random(1000) / 1000.0);
  };
  // The first point is not repeated at the end of a list. Neighbours repeat the points of their
  // common border, such as (4, 5), (4, 7) and (5, 8) in A and B, so a point moved in one region
  // has to be moved in the other too, or a gap or overlap appears.
  AddShape({1, 3, 4, 4, 5, 5, 6, 6, 4, 3, 2, 1, 2, 2}, {7, 5, 5, 7, 8, 9, 10, 11, 11, 12, 12, 11, 10, 8},
           QStringLiteral("A"));
  AddShape({5, 7, 8, 8, 7, 6, 5, 4, 4}, {4, 4, 5, 6, 7, 7, 8, 7, 5}, QStringLiteral("B"));
  AddShape({9, 10, 11, 11, 12, 9, 8, 7, 6, 6, 5, 5, 6, 7, 8, 8}, {5, 6, 6, 7, 8, 11, 11, 12, 11, 10, 9, 8, 7, 7, 6, 5},
           QStringLiteral("C"));
  AddShape({12, 14, 15, 14, 13, 12, 11, 11}, {5, 5, 6, 7, 7, 8, 7, 6}, QStringLiteral("D"));
  AddShape({4, 6, 7, 7, 6, 6, 5, 4, 3, 3, 2}, {11, 11, 12, 13, 14, 15, 16, 16, 15, 14, 13}, QStringLiteral("E"));
  AddShape({7, 8, 9, 11, 10, 8, 7, 6, 5, 5, 6, 6}, {13, 14, 14, 16, 17, 17, 18, 18, 17, 16, 15, 14},
           QStringLiteral("F"));
  AddShape({10, 12, 12, 14, 13, 11, 9, 8, 7, 7, 8, 9}, {10, 12, 13, 15, 16, 16, 14, 14, 13, 12, 11, 11},
           QStringLiteral("G"));
  AddShape({17, 19, 18, 18, 17, 15, 14, 13, 15, 16}, {11, 13, 14, 16, 17, 15, 15, 14, 12, 12}, QStringLiteral("H"));
  AddShape({15, 16, 17, 16, 15, 14, 14, 13, 12, 11, 10, 11, 12, 13, 14}, {6, 6, 7, 8, 8, 9, 10, 11, 12, 11, 10, 9, 8, 7, 7},
           QStringLiteral("I"));
  AddShape({15, 16, 16, 17, 17, 16, 15, 13, 12, 12, 14, 14}, {8, 8, 9, 10, 11, 12, 12, 14, 13, 12, 10, 9},
           QStringLiteral("J"));
  AddShape({17, 19, 20, 20, 19, 17, 16, 16, 17, 16}, {5, 5, 6, 8, 8, 10, 9, 8, 7, 6}, QStringLiteral("K"));
  AddShape({19, 20, 21, 21, 19, 17, 17}, {8, 8, 9, 11, 13, 11, 10}, QStringLiteral("L"));
}

void TMapSeriesForm::CheckBox3Click() {
  if (CheckBox3->isChecked()) {
    // An earlier uncheck has left the colour range on, so returning to the palette means switching
    // the range off as well.
    Series1->SetUsePalette(true);
    Series1->SetUseColorRange(false);
  } else {
    Series1->SetUseColorRange(true);
  }
}

// The click opens a message: the chart must not also start zooming with it.
void TMapSeriesForm::Series1Click(TChartSeries* Sender, int ValueIndex) {
  Q_UNUSED(Sender)
  TJovPolygon* shape = Series1->Shapes()->Polygon(ValueIndex);
  // The index of the clicked value serves as the index of the polygon, so the text and Z belong to
  // the same region; the message reads, for example, "Shape: A Value: 0.537".
  ShowMessage(QStringLiteral("Shape: ") + shape->Text() + QStringLiteral(" Value: ") + FloatToStr(shape->Z()));
  Chart1->SetCancelMouse(true);
}

void TMapSeriesForm::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  const int index = Series1->Clicked(X, Y);
  if (index != -1) {
    // The series is asked for the colour, so the sample follows whichever colouring CheckBox3 has
    // selected.
    Shape1->SetBrushColor(Series1->GetValueColor(index));
    Shape1->setVisible(true);
  } else {
    Shape1->setVisible(false);
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Map_Series, Pages::TMapSeriesForm)

#include "Map_Series.moc"
