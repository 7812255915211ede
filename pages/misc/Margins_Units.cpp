// The margins page: the chart's four margins in percent of the panel or in pixels.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "Base.h"

namespace Pages {

// Gives all four chart margins one shared number and lets the user read it as percent or pixels.
// The combo box changes the unit and the suffix label, while the spin box changes the number, each
// through its own handler. FormCreate selects pixels and runs the combo handler by hand, so the
// unit, the list and the suffix agree from the start.
class TChartMarginUnits : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartMarginUnits(TComponent* AOwner);

  QComboBox* ComboBox1;
  QSpinBox* UpDown1;
  QLabel* Label3;

  void FormCreate(TObject* Sender);
  void ComboBox1Change();
  void Edit1Change();
};

TChartMarginUnits::TChartMarginUnits(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart's margins can be given in pixels as well as in percent of the chart's size."),
      QStringLiteral("Pixel margins stay the same whatever the size of the chart."),
      QStringLiteral("Example:  Chart1->SetMarginUnits(muPixels);  Chart1->SetMarginLeft(10);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Margins Units"));
  // Indexes 0 to 3 cover the four sides; the 10 matches the spin box's starting value below.
  for (int i = 0; i < 4; ++i) Chart1->SetMargin(i, 10);
  Chart1->SetMarginUnits(muPixels);

  QLabel* label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Margin units:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"), {QStringLiteral("Percent"), QStringLiteral("Pixels")});
  // The label is created before the combo box, so its buddy is set afterwards; without one the Alt
  // shortcut in the caption would have no control to focus.
  label1->setBuddy(ComboBox1);
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, 100);
  UpDown1->setValue(10);
  UpDown1->setMinimumWidth(60);
  AddLabel(QStringLiteral("Label2"), QStringLiteral("&Value:"), UpDown1);
  AddControl(UpDown1);
  Label3 = AddLabel(QStringLiteral("Label3"), QStringLiteral("pixels"));
  Label3->setMinimumWidth(40);
  // The activated signal comes only from a user's choice, not from setCurrentIndex.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartMarginUnits::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(1);
  // Needed because selecting index 1 in code does not emit activated.
  ComboBox1Change();
}

void TChartMarginUnits::ComboBox1Change() {
  // Item 0 is Percent and item 1 is Pixels, so the order of the list matters here. The number in
  // the spin box is not converted: 10 pixels becomes 10 %.
  const bool percent = ComboBox1->currentIndex() == 0;
  Chart1->SetMarginUnits(percent ? muPercent : muPixels);
  Label3->setText(percent ? QStringLiteral("%") : QStringLiteral("pixels"));
}

void TChartMarginUnits::Edit1Change() {
  const int value = UpDown1->value();
  Chart1->SetMarginLeft(value);
  Chart1->SetMarginTop(value);
  Chart1->SetMarginRight(value);
  Chart1->SetMarginBottom(value);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Margins_Units, Pages::TChartMarginUnits)

#include "Margins_Units.moc"
