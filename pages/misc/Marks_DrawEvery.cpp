// The draw-every page: a line of 50 points that shows one mark every N points.
#include <QSpinBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Draws a line of 50 points and thins out its marks by an interval taken from a spin box. The
// series and the control both start at 10, and each later change is handed to the marks by
// Edit1Change. The points are added by FormCreate, through OnCreate.
class TMarksEvery : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksEvery(TComponent* AOwner);

  TLineSeries* Series1;
  QSpinBox* UpDown1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
};

TMarksEvery::TMarksEvery(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Series marks can skip points: DrawEvery shows one mark every that many points,"),
      QStringLiteral("which keeps the marks readable on series with many values."),
      QStringLiteral("Example:  Series1->Marks()->SetDrawEvery(5);"),
  });
  Chart1->Legend()->SetVisible(false);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetDrawEvery(10);

  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // The minimum of 1 keeps zero and negative intervals away from the marks; 1 asks for a mark on
  // every point.
  UpDown1->setRange(1, 1000);
  // Must equal the interval given to the series above, since no signal is connected yet. At 10,
  // the 50 points show five marks.
  UpDown1->setValue(10);
  UpDown1->setMinimumWidth(70);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("Draw &Every:"), UpDown1);
  AddControl(UpDown1);
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMarksEvery::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(50);
}

void TMarksEvery::Edit1Change() { Series1->Marks()->SetDrawEvery(UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_DrawEvery, Pages::TMarksEvery)

#include "Marks_DrawEvery.moc"
