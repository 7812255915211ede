// The box-plot page: three boxes of the same six samples, each drawn its own way, and
// a box that lays them all down horizontally.
#include <QCheckBox>

#include "Base.h"
#include "BoxPlot.h"

namespace Pages {

// The constructor adds three vertical boxes through AddBox and leaves their samples to FormCreate,
// which runs through OnCreate. Toggling the check box converts the chart's series to the other box
// class, which replaces the objects, so CheckBox1Click then fetches the three fields again. The
// names given in the constructor are what ties the fields to the series, and they have to match
// the names looked up there.
class TBoxPlotForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBoxPlotForm(TComponent* AOwner);

  // Vertical or horizontal boxes: the box changes their class.
  TCustomBoxSeries* Series1;
  TCustomBoxSeries* Series2;
  TCustomBoxSeries* Series3;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();

 private:
  TCustomBoxSeries* AddBox(const QString& Name, double Position, TColor Color, TColor BoxColor,
                           TSeriesPointerStyle MildStyle);
};

TBoxPlotForm::TBoxPlotForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Box-plot series compute the box (the quartiles), the median and the whiskers from their"),
      QStringLiteral("samples, and show the mild and extreme outliers. Every part is configurable: the box,"),
      QStringLiteral("the median and whisker pens, the whisker length and the outliers' pointers."),
      QStringLiteral("Example:  Series1->SetWhiskerLength(1.5);"),
  });
  Chart1->SetView3D(false);
  Chart1->Title()->SetVisible(false);
  // Room for the half boxes at the ends of the axes, standing or lying.
  for (TChartAxis* axis : {Chart1->BottomAxis(), Chart1->LeftAxis()}) {
    axis->SetMinimumOffset(24);
    axis->SetMaximumOffset(24);
  }

  Series1 = AddBox(QStringLiteral("Series1"), 0, TColor(0x0080FF), clYellow, psRectangle);
  // These settings come on top of the shared ones from AddBox, so the 6 by 6 outlier pointers and
  // the blue whiskers belong to the first box alone.
  Series1->MildOut()->SetHorizSize(6);
  Series1->MildOut()->SetVertSize(6);
  Series1->WhiskerPen()->SetColor(clBlue);
  Series2 = AddBox(QStringLiteral("Series2"), 1, clRed, clRed, psCircle);
  Series3 = AddBox(QStringLiteral("Series3"), 2, clYellow, clWhite, psCircle);

  // Starts checked to match the vertical TBoxSeries that AddBox creates, and is connected only
  // afterwards, so the initial state runs no conversion.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Vertical"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TCustomBoxSeries* TBoxPlotForm::AddBox(const QString& Name, double Position, TColor Color, TColor BoxColor,
                                       TSeriesPointerStyle MildStyle) {
  // Held through the base class, so that the same fields can take a THorizBoxSeries after a
  // conversion.
  TCustomBoxSeries* box = AddSeries<TBoxSeries>(Name, Color);
  box->SetPosition(Position);
  box->Pointer()->Brush()->SetColor(BoxColor);
  box->Pointer()->SetHorizSize(15);
  box->Pointer()->SetDraw3D(false);
  box->ExtrOut()->SetStyle(psStar);
  box->MildOut()->SetStyle(MildStyle);
  box->MedianPen()->SetStyle(psDot);
  box->SetWhiskerLength(1.5);
  return box;
}

// The samples are the same for the three boxes, so what differs on screen comes from position and
// styling alone. By the usual midpoint rule their median is (8 + 15) / 2 = 11.5.
void TBoxPlotForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TCustomBoxSeries* box : {Series1, Series2, Series3}) box->AddArray({3, 6, 8, 15, 19, 21});
}

// The conversion makes new series under the same names.
void TBoxPlotForm::CheckBox1Click() {
  ConvertAllSeriesClass(Chart1, CheckBox1->isChecked() ? &TBoxSeries::staticMetaObject
                                                       : &THorizBoxSeries::staticMetaObject);
  // The old pointers no longer stand for the chart's series, so they are replaced before anything
  // else uses them. The cast to the common base accepts both box classes and gives null for
  // anything else.
  Series1 = qobject_cast<TCustomBoxSeries*>(FindComponent(QStringLiteral("Series1")));
  Series2 = qobject_cast<TCustomBoxSeries*>(FindComponent(QStringLiteral("Series2")));
  Series3 = qobject_cast<TCustomBoxSeries*>(FindComponent(QStringLiteral("Series3")));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(BoxPlot_Series, Pages::TBoxPlotForm)

#include "BoxPlot_Series.moc"
