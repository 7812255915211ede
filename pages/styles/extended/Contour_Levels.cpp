// Contour levels given by hand: ten levels from -1 to 0.8 in steps of 0.2, seen from
// above, or the series' automatic levels.
#include <QCheckBox>

#include "JovSurfa.h"
#include "Page3DControls.h"

namespace Pages {

// Switches a contour between ten levels set by hand and the series' automatic ones. FormCreate
// fills in the values and applies the hand-made levels, which matches the check box being created
// checked; later changes of the box go through CheckBox1Click, which calls the same
// ApplyCustomLevels.
class TContourLevels : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TContourLevels(TComponent* AOwner);

  TContourSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void ApplyCustomLevels();
};

TContourLevels::TContourLevels(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The levels of a contour can be given by hand: each level's value says up to which Y it"),
      QStringLiteral("reaches. Setting a level's value switches the automatic levels off."),
      QStringLiteral("Example:  Series1->Levels()->Items(0)->SetUpToValue(-1);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->SetVisible(false);
  // Looking straight down, the vertical axis would point at the viewer, so it is hidden and the
  // depth axis is shown for the Z values instead.
  Chart1->LeftAxis()->SetVisible(false);
  Chart1->Walls()->Bottom()->SetTransparent(true);
  Chart1->DepthAxis()->SetVisible(true);
  Chart1->SetChart3DPercent(70);
  TView3DOptions* v = Chart1->View3DOptions();
  v->SetElevation(270);
  v->SetRotation(360);
  v->SetPerspective(0);
  Series1 = AddSeries<TContourSeries>(QStringLiteral("Series1"));
  // Holds until ApplyCustomLevels sets the number to 10, which first happens in FormCreate.
  Series1->SetNumLevels(12);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Custom Levels"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TContourLevels::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  ApplyCustomLevels();
}

void TContourLevels::ApplyCustomLevels() {
  Series1->SetNumLevels(10);
  // Creates the level objects that the loop then overwrites. The boundaries run from -1 + 0.2 * 0
  // = -1 to -1 + 0.2 * 9 = 0.8, and the check against Count keeps the loop inside the list if it
  // holds fewer than ten.
  Series1->CreateAutoLevels();
  for (int i = 0; i < 10 && i < Series1->Levels()->Count(); ++i)
    Series1->Levels()->Items(i)->SetUpToValue(-1 + 0.2 * i);
}

void TContourLevels::CheckBox1Click() {
  Series1->SetAutomaticLevels(!CheckBox1->isChecked());
  if (!Series1->AutomaticLevels()) ApplyCustomLevels();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Contour_Levels, Pages::TContourLevels)

#include "Contour_Levels.moc"
