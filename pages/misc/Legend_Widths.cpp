// The column-width page: a candle legend of dates and values whose two text columns take
// widths of their own when the automatic widths are off.
#include <QCheckBox>
#include <QSpinBox>

#include "Base.h"
#include "JovCandle.h"

namespace Pages {

// Shows a candle series whose legend has two text columns, sized automatically or by two spin
// boxes. The check box decides which: while it is ticked the spin boxes are disabled, and clearing
// it copies their values into the legend's ColumnWidths. Later edits write one column each. Every
// handler ends up asking the chart to repaint.
class TLegendWidths : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendWidths(TComponent* AOwner);

  TCandleSeries* Series1;
  QCheckBox* CheckBox1;
  QSpinBox* UpDown1;
  QSpinBox* UpDown2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
  void Edit2Change();
};

TLegendWidths::TLegendWidths(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The legend sizes its text columns to their widest text. With ColumnWidthAuto off,"),
      QStringLiteral("each column takes the width in pixels given in ColumnWidths."),
      QStringLiteral("Example:  Chart1->Legend()->ColumnWidthAuto = false;  Chart1->Legend()->ColumnWidths[0] = 30;"),
  });
  // This text style gives the legend its two columns, the date and the value, which
  // ColumnWidths[0] and ColumnWidths[1] address.
  Chart1->Legend()->SetTextStyle(ltsXAndValue);
  Series1 = AddSeries<TCandleSeries>(QStringLiteral("Series1"));
  Series1->XValues()->SetDateTime(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Automatic widths"), true);
  // Builds one labelled width box. It starts disabled because the check box starts ticked, and
  // CheckBox1Click is what enables it.
  auto upDown = [this](const char* Name, const char* Label, const QString& Caption, int Value) {
    auto* spin = new QSpinBox(Panel1);
    spin->setObjectName(QString::fromLatin1(Name));
    spin->setRange(0, 500);
    spin->setValue(Value);
    spin->setEnabled(false);
    AddLabel(QString::fromLatin1(Label), Caption, spin);
    AddControl(spin);
    return spin;
  };
  UpDown1 = upDown("UpDown1", "Label1", QStringLiteral("&Column 1 Width:"), 30);
  UpDown2 = upDown("UpDown2", "Label2", QStringLiteral("C&olumn 2 Width:"), 14);
  // The connections come last, so the starting values 30 and 14 are set without writing to the
  // legend.
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UpDown2, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendWidths::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

// The automatic layout writes its own widths into ColumnWidths: switching it off puts back
// the widths last set through the up-downs.
void TLegendWidths::CheckBox1Click() {
  TChartLegend* legend = Chart1->Legend();
  legend->ColumnWidthAuto = CheckBox1->isChecked();
  // With the boxes at 30 and 14, clearing the tick stores 30 in column 0 and 14 in column 1.
  // Ticking it skips this block and leaves the widths to the automatic layout.
  if (!legend->ColumnWidthAuto) {
    legend->ColumnWidths[0] = UpDown1->value();
    legend->ColumnWidths[1] = UpDown2->value();
  }
  Chart1->Invalidate();
  UpDown1->setEnabled(!CheckBox1->isChecked());
  UpDown2->setEnabled(!CheckBox1->isChecked());
}

void TLegendWidths::Edit1Change() {
  // The width is stored by index, with no setter called on the legend, so the repaint is requested
  // separately.
  Chart1->Legend()->ColumnWidths[0] = UpDown1->value();
  Chart1->Invalidate();
}

void TLegendWidths::Edit2Change() {
  Chart1->Legend()->ColumnWidths[1] = UpDown2->value();
  Chart1->Invalidate();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_Widths, Pages::TLegendWidths)

#include "Legend_Widths.moc"
