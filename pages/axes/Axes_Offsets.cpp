// The offsets page: pixels kept free (or taken, when negative) at the ends of the left or
// the bottom axis.
#include <QComboBox>
#include <QLineEdit>

#include "Base.h"
#include "JovPenDlg.h"
#include "Series.h"

namespace Pages {

// Edits the minimum and maximum offset, in pixels, of the left or the bottom axis. Data goes both
// ways: a change in a spin box is written to the axis SelectedAxis() returns, and choosing another
// axis loads its two offsets into the spin boxes. Loading fires the same change handlers, so the
// combo box must already name the new axis when the values are set. The constructor sets its
// starting values before connecting the handlers.
class TAxesOffsets : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxesOffsets(TComponent* AOwner);

  TFastLineSeries* Series1;
  QComboBox* ComboBox1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  TJovUpDown* UpDown2;
  QLineEdit* Edit2;

  void FormCreate(TObject* Sender);
  void ComboBox1Change();
  void Edit1Change();
  void Edit2Change();
  // The bottom axis for item 1, else the left axis.
  TChartAxis* SelectedAxis() const;
};

TAxesOffsets::TAxesOffsets(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("MinimumOffset and MaximumOffset keep a number of pixels free at the start and at"),
      QStringLiteral("the end of an axis, so that the first and last points do not touch the chart's"),
      QStringLiteral("walls. Negative offsets pull the series beyond the axis ends."),
      QStringLiteral("Example:  Chart1->BottomAxis()->SetMinimumOffset(4);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  TChartAxis* bottom = Chart1->BottomAxis();
  bottom->SetMinimumOffset(4);
  bottom->SetMaximumOffset(4);
  bottom->Grid()->SetSmallDots(true);

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Series1->LinePen()->SetWidth(3);

  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->addItems({QStringLiteral("Left"), QStringLiteral("Bottom")});
  AddLabel(QStringLiteral("Label3"), QStringLiteral("&Axis:"), ComboBox1);
  AddControl(ComboBox1);
  // The range reaches below zero because negative offsets are allowed; setValue clamps to it, so
  // 500 would become 400.
  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), -400, 400);
  UpDown1->setValue(4);
  UpDown1->setMinimumWidth(60);
  // The inner text field is kept under its own name, but the handlers take the number from
  // UpDown1, already parsed and in range.
  Edit1 = UpDown1->Edit();
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Min Offset:"), UpDown1);
  AddControl(UpDown1);
  UpDown2 = new TJovUpDown(Panel1, QStringLiteral("UpDown2"), QStringLiteral("Edit2"), -400, 400);
  UpDown2->setValue(4);
  UpDown2->setMinimumWidth(60);
  Edit2 = UpDown2->Edit();
  AddLabel(QStringLiteral("Label2"), QStringLiteral("&Max Offset:"), UpDown2);
  AddControl(UpDown2);
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UpDown2, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxesOffsets::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  ComboBox1->setCurrentIndex(0);
}

// Row 0 and an empty selection (-1) both give the left axis.
TChartAxis* TAxesOffsets::SelectedAxis() const {
  return ComboBox1->currentIndex() == 1 ? Chart1->BottomAxis() : Chart1->LeftAxis();
}

void TAxesOffsets::ComboBox1Change() {
  TChartAxis* axis = SelectedAxis();
  // Both offsets are read before either spin box is touched, since each setValue can run a handler
  // that writes to this axis. With 4 and 4 shown and an axis holding -10 and 20, UpDown1 goes to
  // -10 and writes -10 back, then UpDown2 does the same with 20.
  const int minimum = axis->MinimumOffset();
  const int maximum = axis->MaximumOffset();
  UpDown1->setValue(minimum);
  UpDown2->setValue(maximum);
}

// Runs for typed or stepped values and also when ComboBox1Change loads a new minimum; a setValue
// that changes nothing emits no signal and does not get here.
void TAxesOffsets::Edit1Change() { SelectedAxis()->SetMinimumOffset(UpDown1->value()); }

void TAxesOffsets::Edit2Change() { SelectedAxis()->SetMaximumOffset(UpDown2->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Axes_Offsets, Pages::TAxesOffsets)

#include "Axes_Offsets.moc"
