// The shape text alignment page: three rectangles whose text stands at their top,
// centre or bottom, as the radio group sets for all three.
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "Base.h"
#include "JovShape.h"

namespace Pages {

// The constructor builds three rectangles side by side through AddShape, each with its own text,
// then a row of radio buttons held by one button group. A click goes through the group's idClicked
// signal to RadioGroup1Click, which reads the checked id and gives all three shapes the same
// alignment and text. That id is the only link between the buttons and the lookup tables, so
// captions, ids and tables have to keep one order.
class TShapeVertAlign : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TShapeVertAlign(TComponent* AOwner);

  TChartShape* Series1;
  TChartShape* Series2;
  TChartShape* Series3;
  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Items;

  void RadioGroup1Click();

 private:
  TChartShape* AddShape(const QString& Name, TColor Color, TBrushStyle Pattern, const QString& Text, double X0,
                        double X1);
};

TShapeVertAlign::TShapeVertAlign(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The text of a shape can stand at the top, in the centre or at the bottom of the"),
      QStringLiteral("shape: VertAlign sets it, as Alignment sets the horizontal place."),
      QStringLiteral("Example:  Series1->SetVertAlign(vaTop);"),
  });
  Chart1->SetView3D(false);
  Chart1->BottomAxis()->SetAutomaticMaximum(false);
  // The last shape ends at 95, so a fixed maximum of 100 leaves 5 units of the axis free to its
  // right.
  Chart1->BottomAxis()->SetMaximum(100);

  Series1 = AddShape(QStringLiteral("Series1"), clYellow, bsDiagCross, QStringLiteral("Text at bottom"), 5, 30);
  Series1->SetVertAlign(vaBottom);
  // No SetVertAlign here: this shape keeps the alignment it is created with, which its text takes
  // to be the centre.
  Series2 = AddShape(QStringLiteral("Series2"), clLime, bsCross, QStringLiteral("Text at center"), 37.5, 62.5);
  Series3 = AddShape(QStringLiteral("Series3"), clAqua, bsBDiagonal, QStringLiteral("Text at top"), 70, 95);
  Series3->SetVertAlign(vaTop);

  RadioGroup1 = new QGroupBox(QStringLiteral("&Vertical Align:"), Panel1);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setFlat(true);
  auto* row = new QHBoxLayout(RadioGroup1);
  row->setContentsMargins(6, 0, 6, 0);
  row->setSpacing(12);
  RadioGroup1Items = new QButtonGroup(RadioGroup1);
  const QString captions[3] = {QStringLiteral("&Top"), QStringLiteral("&Center"), QStringLiteral("&Bottom")};
  for (int i = 0; i < 3; ++i) {
    auto* item = new QRadioButton(captions[i], RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    // The id is given explicitly because RadioGroup1Click uses it as a table index; a group left
    // to number its buttons itself hands out negative ids, which that method turns away.
    RadioGroup1Items->addButton(item, i);
    row->addWidget(item);
  }
  AddControl(RadioGroup1);
  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));
}

TChartShape* TShapeVertAlign::AddShape(const QString& Name, TColor Color, TBrushStyle Pattern, const QString& Text,
                                       double X0, double X1) {
  auto* shape = AddSeries<TChartShape>(Name, Color);
  shape->SetStyle(chasRectangle);
  shape->Brush()->SetStyle(Pattern);
  shape->Font()->SetStyle(fsBold);
  // A light shadow keeps the black text readable over the pattern's black lines.
  shape->Font()->Shadow()->SetColor(clWhite);
  shape->Font()->Shadow()->SetBothSizes(1);
  shape->Text()->Clear();
  shape->Text()->Add(Text);
  // X0 and X1 are positions on the bottom axis: the calls pass 5 to 30, 37.5 to 62.5 and 70 to 95,
  // so each shape is 25 wide with 7.5 between neighbours.
  shape->SetX0(X0);
  shape->SetY0(10);
  shape->SetX1(X1);
  shape->SetY1(90);
  return shape;
}

void TShapeVertAlign::RadioGroup1Click() {
  static const TJovVertAlign Aligns[3] = {vaTop, vaCenter, vaBottom};
  static const char* const Texts[3] = {"Text at Top", "Text at Center", "Text at Bottom"};
  const int index = RadioGroup1Items->checkedId();
  // checkedId gives -1 when no button is checked, as at the start. Id 2 picks vaBottom and "Text
  // at Bottom".
  if (index < 0 || index >= 3) return;
  for (TChartShape* shape : {Series1, Series2, Series3}) {
    shape->SetVertAlign(Aligns[index]);
    // The text is a list of lines: without the Clear each click would add one more line to the
    // shape.
    shape->Text()->Clear();
    shape->Text()->Add(QString::fromLatin1(Texts[index]));
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Shape_VertAlign, Pages::TShapeVertAlign)

#include "Shape_VertAlign.moc"
