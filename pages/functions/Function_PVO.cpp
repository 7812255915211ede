// The percentage volume oscillator page: the difference of a fast and a slow
// exponential average of the volumes, in percent of the fast one.
#include <QPushButton>

#include "EditChar.h"
#include "FinancialFunctionPage.h"
#include "JovPVO.h"

namespace Pages {

// Plots a volume series and, as a line, the percentage gap between a fast and a slow exponential
// average of it. The constructor links the function to the volumes and the result line, and
// FormCreate supplies 100 sample volumes when OnCreate runs. The button opens a source editor for
// the result line, which is where the periods can be changed while the page is open.
class TPVOFuncdemo : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPVOFuncdemo(TComponent* AOwner);

  TVolumeSeries* Series1;
  TFastLineSeries* Series2;
  TPVOFunction* JovFunction1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TPVOFuncdemo::TPVOFuncdemo(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The PVO (percentage volume oscillator) shows the rises and falls of the volume: the"),
      QStringLiteral("difference of a fast and a slow exponential average, in percent of the fast one. It"),
      QStringLiteral("needs one source series of any type and two periods (the editor's data source page)."),
      QStringLiteral("Example:  JovFunction1->SetPeriod(12);  JovFunction1->SetPeriod2(26);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Percentage Volume Oscillator function"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);

  Series1 = AddSeries<TVolumeSeries>(QStringLiteral("Series1"), clRed);
  Series1->SetTitle(QStringLiteral("Volume"));
  JovFunction1 = new TPVOFunction(Self());
  // The fast period alone is set here; the slow one keeps the value that the function starts with.
  JovFunction1->SetPeriod(12);
  Series2 = FinancialFunctionPage::AddIndicator<TFastLineSeries>(this, Chart1, QStringLiteral("Series2"), clYellow,
                                                                 JovFunction1, QStringLiteral("JovFunction1"),
                                                                 Series1);
  Series2->SetTitle(QStringLiteral("PVO"));
  Series2->Pen()->SetWidth(2);
  // The oscillator is calculated from the source's list named Y, found by its text.
  Series2->YValues()->SetValueSource(QStringLiteral("Y"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// With the volumes in place, a fast average of 120 and a slow one of 90 give (120 - 90) / 120, or
// 25 percent.
void TPVOFuncdemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
}

// The editor gets Series2, the calculated line, because the function and its periods hang on that
// series and not on the volumes.
void TPVOFuncdemo::Button1Click() { ShowSeriesSourceEditor(Self(), Series2); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_PVO, Pages::TPVOFuncdemo)

#include "Function_PVO.moc"
