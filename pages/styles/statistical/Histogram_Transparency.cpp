// Two histograms, the front one see-through by the percent of the edit.
#include <QLabel>
#include <QLineEdit>

#include "Base.h"
#include "Histogram.h"
#include "JovPenDlg.h"

namespace Pages {

// Lays a histogram with a colour for each point over a red one and lets a spin box set how far the
// front one is see-through. The series holds the starting percentage: FormCreate fills both series
// and then copies that figure into the spin box. From then on each change of the box goes through
// Edit1Change back to Series2.
class THistogramTransp : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THistogramTransp(TComponent* AOwner);

  THistogramSeries* Series1;
  THistogramSeries* Series2;
  QLabel* Label1;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void Edit1Change();
};

THistogramTransp::THistogramTransp(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Histogram series can be drawn transparent, from 0 percent (opaque) to 100 percent"),
      QStringLiteral("(invisible), so that the series behind shows through."),
      QStringLiteral("Example:  Series2->SetTransparency(60);"),
  });
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("Histogram Series with Transparency"));
  title->Font()->SetColor(clWhite);
  title->Font()->SetHeight(-21);
  Chart1->Gradient()->SetEndColor(clNavy);
  Chart1->Gradient()->SetVisible(true);
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);

  Series1 = AddSeries<THistogramSeries>(QStringLiteral("Series1"), clRed);
  // Added after Series1, so it is drawn in front; that is why the transparency is set on this one.
  Series2 = AddSeries<THistogramSeries>(QStringLiteral("Series2"));
  Series2->SetColorEachPoint(true);
  Series2->SetTransparency(60);

  UpDown1 = new TJovUpDown(Panel1, QStringLiteral("UpDown1"), QStringLiteral("Edit1"), 0, 100);
  UpDown1->setSingleStep(5);
  // Set before the signal is connected, so this 0 does not reach Series2 and its 60 percent stays.
  UpDown1->setValue(0);
  UpDown1->setMinimumWidth(60);
  Edit1 = UpDown1->Edit();
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Transparency % :"), UpDown1);
  AddControl(UpDown1);
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void THistogramTransp::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(25);
  Series2->FillSampleValues(25);
  // The box goes from 0 to 60, which fires valueChanged, and Edit1Change writes the same 60 back,
  // so nothing changes.
  UpDown1->setValue(Series2->Transparency());
}

// Reads the number from the spin box and not the text of Edit1, so it is already within 0 to 100.
void THistogramTransp::Edit1Change() { Series2->SetTransparency(UpDown1->value()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Histogram_Transparency, Pages::THistogramTransp)

#include "Histogram_Transparency.moc"
