// The vertical-spacing page: the legend items of a 3D bar series drawn closer or further
// apart.
#include <QSpinBox>

#include "Bar3D.h"
#include "Base.h"

namespace Pages {

// Fills a bar series with five sample values and lets a spin box set the spacing between legend
// rows. The constructor builds the series and the control and stores FormCreate in OnCreate, which
// adds the data when it runs. From then on each spin box change goes through Edit1Change straight
// to the legend.
class TLegendVertSpa : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendVertSpa(TComponent* AOwner);

  TBar3DSeries* Series1;
  QSpinBox* UpDown1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
};

TLegendVertSpa::TLegendVertSpa(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("VertSpacing adds pixels between the legend's rows; negative values draw the rows"),
      QStringLiteral("closer together."),
      QStringLiteral("Example:  Chart1->Legend()->SetVertSpacing(6);"),
  });
  Series1 = AddSeries<TBar3DSeries>(QStringLiteral("Series1"), TColor(4227327));
  Series1->Marks()->SetVisible(true);

  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // Negative spacing is allowed, so the range is symmetric; a typed value outside it cannot reach
  // the legend.
  UpDown1->setRange(-30, 30);
  UpDown1->setValue(0);
  UpDown1->setMinimumWidth(60);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Vertical spacing:"), UpDown1);
  AddControl(UpDown1);
  // Connected after setValue, so setting up the control does not call Edit1Change.
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendVertSpa::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
}

void TLegendVertSpa::Edit1Change() { Chart1->Legend()->SetVertSpacing(UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_VertSpa, Pages::TLegendVertSpa)

#include "Legend_VertSpa.moc"
