// The pie shadow page: a pie casting a gray shadow of its own size and offset.
#include <QCheckBox>

#include "Base.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

// Draws a pie with a gray shadow that a check box shows and hides. FormCreate sets the shadow's
// colour and size after filling the series, and the handler later changes the colour alone.
class TPieShadow : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieShadow(TComponent* AOwner);

  TPieSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

namespace {
// All three channels are 160, so the number is 160 * 65536 + 160 * 256 + 160, and the order of red
// and blue makes no difference.
constexpr TColor ShadowGray = TColor(10526880);  // A0A0A0
}

TPieShadow::TPieShadow(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Pie series have a shadow of their own, of adjustable colour and size."),
      QStringLiteral("Example:  Series1->Shadow()->SetVertSize(50);"),
  });
  SetPieView(Chart1);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Draw pie shadow"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPieShadow::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(9);
  Series1->Shadow()->SetColor(ShadowGray);
  Series1->Shadow()->SetHorizSize(30);
  Series1->Shadow()->SetVertSize(50);
}

// The shadow is hidden by taking away its colour; its sizes of 30 and 50 stay set, so checking the
// box again brings back the same shadow.
void TPieShadow::CheckBox1Click() { Series1->Shadow()->SetColor(CheckBox1->isChecked() ? ShadowGray : clNone); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Pie_Shadow, Pages::TPieShadow)

#include "Pie_Shadow.moc"
