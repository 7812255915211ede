// The sides of a surface: the walls from its border down to the lowest value, filled
// with their own brush.
#include <QCheckBox>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Paints the sides of a sample surface with a brush of their own, which the user can switch off or
// edit in the brush dialog. The sides have no separate visibility flag here: CheckBox1Click shows
// and hides them through the style of the same brush that Button1Click passes to the dialog.
class TSurfaceSides : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSurfaceSides(TComponent* AOwner);

  TSurfaceSeries* Series1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
};

TSurfaceSides::TSurfaceSides(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Surface series can show their sides: the walls from the grid's border down to the"),
      QStringLiteral("lowest value, painted with their own brush."),
      QStringLiteral("Example:  Series1->SideBrush()->SetStyle(bsDiagCross);"),
  });
  Chart1->SetView3D(true);
  Series1 = AddSeries<TSurfaceSeries>(QStringLiteral("Series1"));
  // CheckBox1Click sets the same colour and style again when the box is ticked, so a new default
  // has to be entered in both places.
  Series1->SideBrush()->SetColor(clBlue);
  Series1->SideBrush()->SetStyle(bsDiagCross);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Sides visible"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Pattern..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSurfaceSides::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(12);
}

void TSurfaceSides::CheckBox1Click() {
  if (CheckBox1->isChecked()) {
    // Ticking the box sets this fixed pattern, so one picked in the dialog does not come back
    // after unticking and ticking.
    Series1->SideBrush()->SetStyle(bsDiagCross);
    Series1->SideBrush()->SetColor(clBlue);
  } else {
    // A clear brush fills nothing, which hides the sides while the brush keeps its colour.
    Series1->SideBrush()->SetStyle(bsClear);
  }
}

void TSurfaceSides::Button1Click() { ShowBrushEditor(Self(), Series1->SideBrush()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Surface_Sides, Pages::TSurfaceSides)

#include "Surface_Sides.moc"
