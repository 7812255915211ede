// The per-point marks page: a pie whose marks 3 and 5 have formats of their own; any
// mark's format can be edited, and the reset drops them all.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "Base.h"
#include "JovCustomShapeEditor.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

// Shows a pie whose marks share one callout look but can each carry their own format. FormCreate
// fills the pie and then formats marks 3 and 5 through their items. The spin box picks a point by
// index, its label is shown beside it, and the edit button opens the shape editor on that point's
// item. Reset clears the formats and repaints.
class TMarksPerPoint : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksPerPoint(TComponent* AOwner);

  TPieSeries* Series1;
  QSpinBox* UpDown1;
  QLabel* Label2;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void Button1Click();
  void Button2Click();
};

TMarksPerPoint::TMarksPerPoint(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Each series mark can have a format of its own: font, colour, shape, shadow and"),
      QStringLiteral("transparency, through the marks' items, one per point, created when first asked."),
      QStringLiteral("Example:  Series1->Marks()->Items()->GetItem(3)->Font()->SetSize(14);"),
  });
  SetPieView(Chart1);
  TJovGradient* back = Chart1->Gradient();
  back->SetDirection(gdRadial);
  back->SetEndColor(clSilver);
  back->SetVisible(true);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  TSeriesMarks* marks = Series1->Marks();
  marks->SetVisible(true);
  TMarksCallout* callout = marks->Callout();
  callout->SetVisible(true);
  callout->SetStyle(psCircle);
  // With a clear brush the circle at the callout's end is only an outline, drawn by the pen set
  // below.
  callout->Brush()->SetStyle(bsClear);
  callout->Pen()->SetWidth(2);
  callout->Pen()->SetEndStyle(esFlat);
  callout->SetDistance(12);
  callout->SetLength(19);
  Series1->Shadow()->SetHorizSize(10);
  Series1->Shadow()->SetVertSize(10);
  Series1->Shadow()->SetTransparency(80);
  // Hides the separate legend that belongs to the pie's other slice; the chart's own legend is not
  // touched.
  Series1->OtherSlice()->Legend()->SetVisible(false);

  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setMinimumWidth(60);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Mark:"), UpDown1);
  AddControl(UpDown1);
  Label2 = AddLabel(QStringLiteral("Label2"), QString());
  Label2->setMinimumWidth(80);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Reset"));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMarksPerPoint::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues();
  // Items are asked for by point index, counted from 0, so GetItem(3) is the fourth slice. Asking
  // creates the item if the point has none yet.
  TMarksItems* items = Series1->Marks()->Items();
  TMarksItem* three = items->GetItem(3);
  three->Font()->SetSize(14);
  three->SetColor(clSilver);
  TMarksItem* five = items->GetItem(5);
  five->Font()->SetSize(12);
  five->Font()->SetColor(clWhite);
  five->SetColor(clNavy);
  five->SetShapeStyle(fosRoundRectangle);
  five->Shadow()->SetHorizSize(4);
  five->Shadow()->SetVertSize(4);
  five->SetTransparency(60);
  five->Shadow()->SetColor(clGray);
  // The limit can be set only once the points exist. With 8 points the highest index is 7, and an
  // empty series gives 0 instead of -1.
  UpDown1->setMaximum(std::max(0, Series1->Count() - 1));
  // The spin box is still at 0 and no valueChanged has been emitted, so the first label is written
  // here.
  Label2->setText(Series1->GetLabel(UpDown1->value()));
}

void TMarksPerPoint::Edit1Change() { Label2->setText(Series1->GetLabel(UpDown1->value())); }

void TMarksPerPoint::Button1Click() {
  // Opening the editor asks for the item, so a mark without a format of its own gets one at this
  // point.
  ShowShapeEditorDialog(Self(), Series1->Marks()->Items()->GetItem(UpDown1->value()));
}

// Clearing the formats is no property change: the chart is asked to repaint here.
void TMarksPerPoint::Button2Click() {
  // Drops the formats made in FormCreate as well as those made in the editor; they are not put
  // back. The selected index stays.
  Series1->Marks()->Clear();
  Series1->InvalidateChart();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_PerPoint, Pages::TMarksPerPoint)

#include "Marks_PerPoint.moc"
