// The automatic mark position page: a pie of many small slices whose marks move out of
// the way of the marks drawn before them.
#include <QCheckBox>

#include "Base.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

// Fills a pie with sixteen sample slices, enough to crowd its marks, and lets a check box switch
// the automatic placing of the marks on and off. The constructor sets the view, the marks and
// their callouts, and FormCreate adds the values afterwards. The check box acts directly on the
// series.
class TPieAutoMarkPos : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieAutoMarkPos(TComponent* AOwner);

  TPieSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TPieAutoMarkPos::TPieAutoMarkPos(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With AutoMarkPosition the pie moves each mark out of the way of the marks drawn"),
      QStringLiteral("before it, so that they do not overlap."),
      QStringLiteral("Example:  Series1->SetAutoMarkPosition(true);"),
  });
  SetPieView(Chart1);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  TSeriesMarks* marks = Series1->Marks();
  marks->SetVisible(true);
  TMarksCallout* callout = marks->Callout();
  callout->SetVisible(true);
  callout->SetHorizSize(2);
  callout->SetVertSize(2);
  callout->Pen()->SetVisible(false);
  // Keeps the marks a little away from the pie, with the small borderless callouts in between.
  callout->SetDistance(8);
  Series1->OtherSlice()->Legend()->SetVisible(false);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Auto Mark position"), true);
  // Connected after the box was created checked, so that first state does not reach
  // CheckBox1Click; until the first toggle the series keeps its own initial setting.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPieAutoMarkPos::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(16);
}

void TPieAutoMarkPos::CheckBox1Click() { Series1->SetAutoMarkPosition(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Pie_AutoMarkPosition, Pages::TPieAutoMarkPos)

#include "Pie_AutoMarkPosition.moc"
