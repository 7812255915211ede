// The volume editor: the pen dialog on the series' pen without OK and Cancel, colour
// per point against the colour button, the origin and its refused texts.
#include "JovVolumeEdi.h"

#include <QCheckBox>
#include <QLabel>

#include "SeriesPageTest.h"

namespace {

// The volume editor is tried in two settings: embedded in the series page, where its controls are
// worked in turn, and alone, where a bad origin is typed. Make has to run before OpenInPage or
// OpenAlone, because both show the series that it stored in the fixture.
class VolumeEditorTest : public SeriesPageFixture {};

TEST_F(VolumeEditorTest, EditsThePenColourEachAndTheOrigin) {
  auto* s = Make<TVolumeSeries>();
  auto* e = OpenInPage<TVolumeSeriesEditor>();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->BOk->isVisible());
  EXPECT_FALSE(e->BCancel->isVisible());
  // The editor holds the series' own pen object, so the width typed below reaches the series with
  // no OK to press.
  EXPECT_EQ(e->ThePen, s->LinePen());
  EXPECT_FALSE(e->EOrigin->isEnabled());
  TypeInto(e->SEWidth, QStringLiteral("3"));
  EXPECT_EQ(s->LinePen()->Width(), 3);

  ClickOn(e->CBColorEach);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_FALSE(e->BColor->isEnabled());
  // Switched off again because the colour button is disabled while each point has its own colour,
  // and the next step clicks it.
  ClickOn(e->CBColorEach);
  EXPECT_TRUE(e->BColor->isEnabled());
  {
    ModalAnswer answer(PickColor(QColor(255, 0, 0)));
    ClickOn(e->BColor);
  }
  // TColor keeps red in its lowest byte, so QColor(255, 0, 0) arrives as 0x0000FF.
  EXPECT_EQ(s->SeriesColor(), TColor(0x0000FF));

  ClickOn(e->CBUseOrigin);
  EXPECT_TRUE(s->UseYOrigin());
  EXPECT_TRUE(e->EOrigin->isEnabled());
  TypeInto(e->EOrigin, QStringLiteral("12.5"));
  EXPECT_EQ(s->YOrigin(), 12.5);
  CheckFormLayout(Page, QStringLiteral("SeriesPage-volume"));
}

TEST_F(VolumeEditorTest, AnOriginThatIsNoNumberIsRefusedAndChangesNothing) {
  auto* s = Make<TVolumeSeries>();
  s->SetUseYOrigin(true);
  s->SetYOrigin(4);
  auto* e = OpenAlone<TVolumeSeriesEditor>();
  EXPECT_EQ(e->EOrigin->text(), "4");
  // Taken after the editor has opened, so that only the refused typing can make a difference. It
  // covers the other published properties as well as the origin.
  const QStringList before = PublishedSnapshot(s);
  MessageAnswer messages;
  TypeInto(e->EOrigin, QStringLiteral("x"));
  EXPECT_EQ(messages.Texts, QStringList{"'x' is not a valid floating point value."});
  EXPECT_EQ(s->YOrigin(), 4);
  EXPECT_EQ(PublishedSnapshot(s), before);
  // The edit drops the refused text and shows the value still in force.
  EXPECT_EQ(e->EOrigin->text(), "4");
}

}  // namespace
