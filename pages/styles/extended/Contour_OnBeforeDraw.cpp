// A contour whose levels are drawn with their own pens: the event before each level
// widens the pen of the level chosen with the up-down.
#include "ContourStoredLevels.h"
#include "Page3DControls.h"

namespace Pages {

// Draws a contour with ten fixed levels and widens the line of the one picked in the up-down. No
// width is stored with a level: a change of the number merely asks for a redraw, and during that
// redraw Series1BeforeDrawLevel compares each level's index with the number and sets the canvas
// pen.
class TContourOnBefore : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TContourOnBefore(TComponent* AOwner);

  TContourSeries* Series1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QSpinBox* UpDown1;

  void FormCreate(TObject* Sender);
  void Series1BeforeDrawLevel(TContourSeries* Sender, int LevelIndex);
};

TContourOnBefore::TContourOnBefore(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The OnBeforeDrawLevel event runs before each contour level is drawn, so the canvas'"),
      QStringLiteral("pen can be changed for that level alone: here the chosen level is three pixels wide."),
      QStringLiteral("Example:  Series1->OnBeforeDrawLevel = [](TContourSeries*, int Level) { ... };"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Contour levels with different pens"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TContourSeries>(QStringLiteral("Series1"));
  SetStoredContourLevels(Series1);
  // The handler reads UpDown1, which is assigned further down, so the chart must not be drawn
  // before the constructor has got that far.
  Series1->OnBeforeDrawLevel = [this](TContourSeries* Sender, int LevelIndex) {
    Series1BeforeDrawLevel(Sender, LevelIndex);
  };
  const TUpDownEdit e = AddUpDownEdit(this, QStringLiteral("Edit1"), QStringLiteral("UpDown1"),
                                      QStringLiteral("&Change pen for level:"), 1, 9, 6);
  Label1 = e.Label;
  Edit1 = e.Edit;
  UpDown1 = e.UpDown;
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Series1->InvalidateChart(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TContourOnBefore::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
}

// The number is compared with the index as it stands: 6 picks the level at index 6, whose boundary
// is -0.818 + 0.2015 * 6 = 0.391. The width is set in both cases, so that the three pixels do not
// carry over to the next level through the shared canvas pen.
void TContourOnBefore::Series1BeforeDrawLevel(TContourSeries* Sender, int LevelIndex) {
  Q_UNUSED(Sender)
  Chart1->Canvas()->Pen()->SetWidth(LevelIndex == UpDown1->value() ? 3 : 1);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Contour_OnBeforeDraw, Pages::TContourOnBefore)

#include "Contour_OnBeforeDraw.moc"
