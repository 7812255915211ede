// The side-all layout page: the points of each bar series after those of the series
// before it, or the series side to side at each point.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovSeriesEditHelp.h"
#include "Series.h"

namespace Pages {

// Shows two bar series and switches between two ways of placing their bars side by side. The radio
// buttons' ids choose the layout, and it is set through Series1 only. The constructor sets the
// first layout and checks its button separately, so the two must be kept in step by hand.
class TBarSideAll : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBarSideAll(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series2;
  QGroupBox* RadioGroup1;
  QButtonGroup* RadioGroup1Items;

  void FormCreate(TObject* Sender);
  void RadioGroup1Click();
};

TBarSideAll::TBarSideAll(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("With the Side All layout all the points of each bar series lie next to one another,"),
      QStringLiteral("followed by all the points of the next series."),
      QStringLiteral("Example:  Series1->SetMultiBar(mbSideAll);"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"), clGreen);
  for (TBarSeries* series : {Series1, Series2}) series->Marks()->SetVisible(true);
  Series1->SetMultiBar(mbSideAll);

  // RadioGroup1Items is filled in by this call, so it can be used only from here on.
  RadioGroup1 = NewRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("&Multi-Bar Style:"),
                              {QStringLiteral("Side &All"), QStringLiteral("&Side to Side")}, Panel1, RadioGroup1Items);
  ArrangeRadioGroup(RadioGroup1, RadioGroup1Items, 2);
  RadioGroup1->layout()->setContentsMargins(6, 0, 6, 0);
  // idClicked answers to the user's clicks, not to setChecked, so this does not run the handler;
  // the layout was already set above.
  RadioGroup1Items->button(0)->setChecked(true);
  AddControl(RadioGroup1);
  connect(RadioGroup1Items, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] { RadioGroup1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TBarSideAll::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  Series2->FillSampleValues(5);
}

// Setting the layout of one series sets it for both.
void TBarSideAll::RadioGroup1Click() {
  // The ids follow the order of the captions: 0 is Side All and 1 is Side to Side. Reordering the
  // captions means changing these cases too.
  switch (RadioGroup1Items->checkedId()) {
    case 0:
      Series1->SetMultiBar(mbSideAll);
      break;
    case 1:
      Series1->SetMultiBar(mbSide);
      break;
    // checkedId is -1 when no button is checked, and the layout then stays as it is.
    default:
      break;
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Bar_SideAll, Pages::TBarSideAll)

#include "Bar_SideAll.moc"
