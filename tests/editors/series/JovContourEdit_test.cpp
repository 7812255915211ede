// The contour series' format page in the series page, driven with real events.
#include "JovContourEdit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>

#include "JovQenCo.h"
#include "SeriesFormatTest.h"

namespace {

// Opens the contour page on a freshly drawn series and edits its levels one at a time through the
// level number. Levels are automatic at first and are made again by drawing, so an edit of one
// level has to switch the automatic mode off, or the next drawing would lose it. The tests
// therefore check the level, the controls and the mode together after an edit.
class ContourEditTest : public SeriesFormatFixture {
 protected:
  void SetUp() override {
    SeriesFormatFixture::SetUp();
    Contour = NewSeries<TContourSeries>(10);
    Painted.Paint();  // drawing makes the automatic levels
    // A failed assertion in SetUp keeps the test body from running, so the tests can index ten
    // levels and use Editor without checking again.
    ASSERT_EQ(Contour->Levels()->Count(), 10);
    Editor = Open<TContourSeriesEditor>(Contour);
    ASSERT_NE(Editor, nullptr);
  }
  TContourSeries* Contour = nullptr;
  TContourSeriesEditor* Editor = nullptr;
};

TEST_F(ContourEditTest, ShowsTheSeriesAndItsFirstLevel) {
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "Grid 3D", "General", "Marks", "Data Source"}));
  EXPECT_TRUE(Editor->CBAutoLevels->isChecked());
  EXPECT_EQ(Editor->SENum->text(), "10");
  // SENum shows a count and UDLevel an index from 0, so ten levels give a maximum of 9.
  EXPECT_EQ(Editor->UDLevel->maximum(), 9);
  EXPECT_EQ(Editor->ELevel->text(), "0");
  TContourLevel* first = Contour->Levels()->Items(0);
  EXPECT_EQ(Editor->SHColor->Color(), first->Color());
  EXPECT_EQ(Editor->EValue->text(), FormatFloat(QStringLiteral("0.###"), first->UpToValue()));
  EXPECT_TRUE(Editor->cbDefaultPen->isChecked());
  // A level on the default pen has no pen of its own to edit, so the button is disabled.
  EXPECT_FALSE(Editor->bLevelPen->isEnabled());
  EXPECT_EQ(Editor->Button2->Pen(), Contour->Pen());
  EXPECT_FALSE(Editor->CBInterpolate->isEnabled());
  // Another level shows its own value.
  TypeInto(Editor->ELevel, QStringLiteral("4"));
  EXPECT_EQ(Editor->EValue->text(), FormatFloat(QStringLiteral("0.###"), Contour->Levels()->Items(4)->UpToValue()));
  EXPECT_EQ(Editor->SHColor->Color(), Contour->Levels()->Items(4)->Color());
  // Looking at another level is no edit and must leave the automatic mode on.
  EXPECT_TRUE(Contour->AutomaticLevels());
  CheckLook(QStringLiteral("contour"));
}

TEST_F(ContourEditTest, FewerLevelsKeepTheLevelUpDownWithinThem) {
  // The last level is selected first, so that cutting ten levels to five leaves the index 9 out of
  // range. It has to come down to 4 or less, and the text has to follow it.
  TypeInto(Editor->ELevel, QStringLiteral("9"));
  ASSERT_EQ(Editor->UDLevel->value(), 9);
  TypeInto(Editor->SENum, QStringLiteral("5"));
  EXPECT_EQ(Contour->NumLevels(), 5);
  EXPECT_EQ(Contour->Levels()->Count(), 5);
  EXPECT_EQ(Editor->UDLevel->maximum(), 4);
  EXPECT_LE(Editor->UDLevel->value(), 4);
  EXPECT_EQ(Editor->ELevel->text(), QString::number(Editor->UDLevel->value()));
  ExpectRefused(Editor->SENum, {"151"}, {"Value must be between 1 and 150."});
  EXPECT_EQ(Contour->NumLevels(), 5);
}

TEST_F(ContourEditTest, PickingALevelColourSwitchesAutomaticOff) {
  TypeInto(Editor->ELevel, QStringLiteral("2"));
  {
    // ColorAnswer hands over an object the caller owns; the block ends its life before the checks
    // that follow.
    std::unique_ptr<ModalAnswer> colour(ColorAnswer(QColor(0, 0, 255)));
    QTest::mouseClick(Editor->SHColor, Qt::LeftButton);
    EXPECT_EQ(colour->Count, 1);
  }
  EXPECT_EQ(Contour->Levels()->Items(2)->Color(), TColor(0xFF0000));
  EXPECT_EQ(Editor->SHColor->Color(), TColor(0xFF0000));
  EXPECT_FALSE(Contour->AutomaticLevels());
  EXPECT_FALSE(Editor->CBAutoLevels->isChecked());
  // With levels set by hand, a new number of levels or colour-each has nothing to generate, so
  // both controls are disabled.
  EXPECT_FALSE(Editor->UDNum->isEnabled());
  EXPECT_FALSE(Editor->CBColorEach->isEnabled());
  // Switched on again from the form, the number and colour-each come back.
  ClickOn(Editor->CBAutoLevels);
  EXPECT_TRUE(Contour->AutomaticLevels());
  EXPECT_TRUE(Editor->UDNum->isEnabled());
}

TEST_F(ContourEditTest, TheChartRedrawnWhileTheColourDialogIsOpenLeavesTheNewLevelsToTakeTheColour) {
  // The QPointer becomes null when the level is destroyed, which lets the test prove below that
  // the redraw really replaced it.
  QPointer<TContourLevel> old(Contour->Levels()->Items(1));
  TypeInto(Editor->ELevel, QStringLiteral("1"));
  ModalAnswer colour([&](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    // Drawing the automatic levels makes them anew.
    Painted.Chart->Invalidate();
    Painted.Paint();
    c->setCurrentColor(QColor(0, 255, 0));
    c->accept();
  });
  QTest::mouseClick(Editor->SHColor, Qt::LeftButton);
  EXPECT_EQ(colour.Count, 1);
  EXPECT_TRUE(old.isNull());
  ASSERT_EQ(Contour->Levels()->Count(), 10);
  // The level the dialog was opened for is gone by now, so the colour has to reach whatever level
  // stands at index 1 after the dialog closes. A pointer kept across the dialog would dangle.
  EXPECT_EQ(Contour->Levels()->Items(1)->Color(), TColor(0x00FF00));
  EXPECT_FALSE(Contour->AutomaticLevels());
}

TEST_F(ContourEditTest, TheDefaultPenBoxGivesAndTakesTheLevelsOwnPen) {
  TContourLevel* level = Contour->Levels()->Items(0);
  ASSERT_TRUE(level->UsesDefaultPen());
  ClickOn(Editor->cbDefaultPen);
  ASSERT_FALSE(level->UsesDefaultPen());
  // The new pen starts in the level's colour, so giving a level its own pen does not change its
  // look.
  EXPECT_EQ(level->OwnPen()->Color(), level->Color());
  EXPECT_TRUE(Editor->bLevelPen->isEnabled());
  EXPECT_EQ(Editor->bLevelPen->Pen(), level->OwnPen());
  // The pen's colour becomes the level's.
  {
    std::unique_ptr<ModalAnswer> pen(PenAnswer(TColor(0x00FF00)));
    ClickOn(Editor->bLevelPen);
    EXPECT_EQ(pen->Count, 1);
  }
  EXPECT_EQ(level->Color(), TColor(0x00FF00));
  EXPECT_EQ(Editor->SHColor->Color(), TColor(0x00FF00));
  EXPECT_FALSE(Editor->cbDefaultPen->isChecked());
  ClickOn(Editor->cbDefaultPen);
  EXPECT_TRUE(level->UsesDefaultPen());
  EXPECT_FALSE(Editor->bLevelPen->isEnabled());
  // Back on the default pen, the button must let go of the level's former pen, which it would
  // otherwise still refer to.
  EXPECT_EQ(Editor->bLevelPen->Pen(), nullptr);
}

TEST_F(ContourEditTest, TheLevelValueIsTypedAndABadNumberChangesNothing) {
  TContourLevel* level = Contour->Levels()->Items(0);
  // The value is read first because the automatic levels computed it from sample data.
  const double before = level->UpToValue();
  ExpectRefused(Editor->EValue, {"abc"}, {"'abc' is not a valid floating point value."});
  EXPECT_DOUBLE_EQ(level->UpToValue(), before);
  // Refused text must not count as an edit, so the automatic mode stays on until -3.5 is accepted.
  EXPECT_TRUE(Contour->AutomaticLevels());
  EXPECT_TRUE(Editor->CBAutoLevels->isChecked());
  TypeInto(Editor->EValue, QStringLiteral("-3.5"));
  EXPECT_DOUBLE_EQ(level->UpToValue(), -3.5);
  EXPECT_FALSE(Contour->AutomaticLevels());
  EXPECT_FALSE(Editor->CBAutoLevels->isChecked());
}

TEST_F(ContourEditTest, PositionColourEachAndSmoothing) {
  TypeInto(Editor->SEYPos, QStringLiteral("-1200"));
  EXPECT_DOUBLE_EQ(Contour->YPosition(), -1200);
  ExpectRefused(Editor->SEYPos, {"30001"}, {"Value must be between -30000 and 30000."});
  EXPECT_DOUBLE_EQ(Contour->YPosition(), -1200);
  ClickOn(Editor->CBYPosLevel);
  EXPECT_TRUE(Contour->YPositionLevel());
  // When the position follows the level, the typed position has no effect and its control is
  // disabled.
  EXPECT_FALSE(Editor->UDYPos->isEnabled());
  ClickOn(Editor->CBYPosLevel);
  EXPECT_TRUE(Editor->UDYPos->isEnabled());
  // The state is read before the click, so the test does not depend on the default.
  const bool each = Contour->ColorEachPoint();
  ClickOn(Editor->CBColorEach);
  EXPECT_EQ(Contour->ColorEachPoint(), !each);
  EXPECT_EQ(Contour->Levels()->Count(), 10);
  EXPECT_TRUE(Contour->AutomaticLevels());
  ClickOn(Editor->CBSmooth);
  EXPECT_TRUE(Contour->Smoothing()->Active());
  // Interpolation is a part of smoothing, so its box is enabled just while smoothing is active.
  EXPECT_TRUE(Editor->CBInterpolate->isEnabled());
  ClickOn(Editor->CBInterpolate);
  EXPECT_TRUE(Contour->Smoothing()->Interpolate());
  ClickOn(Editor->CBSmooth);
  EXPECT_FALSE(Contour->Smoothing()->Active());
  EXPECT_FALSE(Editor->CBInterpolate->isEnabled());
  auto* g = TabEditor<TGrid3DSeriesEditor>(MsgGalleryGrid3D);
  ASSERT_NE(g, nullptr);
  // The inherited grid page must edit the same series as the contour page.
  EXPECT_EQ(FormTag(g), Contour);
  CheckLook(QStringLiteral("contour-grid3d"));
}

}  // namespace
