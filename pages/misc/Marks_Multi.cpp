// The multi-line marks page: one bar whose label holds a line separator, shown on two
// lines while the marks are multi-line.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Shows a single bar whose mark reads as two lines or one, depending on a check box. FormCreate
// adds the point and sets the mark style, and CheckBox1Click later changes both the multi-line
// flag and the label text of that same point.
class TMarksMulti : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksMulti(TComponent* AOwner);

  TBarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TMarksMulti::TMarksMulti(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Mark texts may span several lines: a label that holds the line separator is"),
      QStringLiteral("drawn on one line per part while the marks are multi-line."),
      QStringLiteral("Example:  Series1->Add(123, \"Hello\" + JovLineSeparator + \"World\");"),
  });
  Chart1->Title()->SetAlignment(taLeftJustify);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);

  // Starts ticked to agree with the SetMultiLine(true) in FormCreate.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Marks Multiline"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMarksMulti::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Add(123, QStringLiteral("Hello") + JovLineSeparator + QStringLiteral("World"), clDefault);
  // The mark shows the label with the value, so the separator inside the label reaches the mark's
  // text.
  Series1->Marks()->SetStyle(smsLabelValue);
  Series1->Marks()->SetMultiLine(true);
  Chart1->SetMarginBottom(10);
}

void TMarksMulti::CheckBox1Click() {
  Series1->Marks()->SetMultiLine(CheckBox1->isChecked());
  // Index 0 is the only point, added in FormCreate. The flag is set first because it is read back
  // here to choose the text: when off, the separator is replaced by a blank, giving Hello World.
  Series1->SetLabel(0, Series1->Marks()->MultiLine()
                           ? QStringLiteral("Hello") + JovLineSeparator + QStringLiteral("World")
                           : QStringLiteral("Hello World"));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_Multi, Pages::TMarksMulti)

#include "Marks_Multi.moc"
