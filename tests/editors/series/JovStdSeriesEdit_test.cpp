// The format pages of the standard series, driven in the series page with real events:
// each control writes its property, the enabling rules follow, the tabs the pages add
// stand where they belong, and typed values that are no number are refused unchanged.
#include "JovStdSeriesEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "JovConst.h"
#include "JovEdiGrad.h"
#include "JovEdiPoin.h"
#include "JovShadowEditor.h"
#include "SeriesFormatTest.h"

namespace {

// Works through the format pages of the bar, pie, line, point, area and fast line series and
// checks the written properties. A series is made and shown in the series page, or a form is
// embedded in a plain host widget where the page would get in the way. Tabs added by a page are
// fetched by caption and tested on the same series. Refusals are checked by message, by property
// and by the text the edit returns to. The last test goes over the look of the pages and their
// extra tabs.
class StdSeriesEditTest : public SeriesFormatFixture {};

// The radio groups here use the enum values as button ids, so an enum constant can be passed as
// Id.
void ClickRadio(QButtonGroup* Buttons, int Id) { ClickOn(Buttons->button(Id)); }

TEST_F(StdSeriesEditTest, BarStyleDecidesBetweenBevelAndGradient) {
  auto* bar = NewSeries<TBarSeries>();
  auto* e = Open<TBarSeriesEditor>(bar);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->CBBarStyle->count(), 9);
  // The style's value is its place in the list, which the ChooseItem calls below rely on.
  EXPECT_EQ(e->CBBarStyle->itemText(int(bsBevel)), "Bevel");
  ChooseItem(e->CBBarStyle, int(bsBevel));
  EXPECT_EQ(bar->BarStyle(), bsBevel);
  EXPECT_TRUE(e->UDBevel->isEnabled());
  EXPECT_TRUE(e->LBevel->isEnabled());
  EXPECT_FALSE(e->BGradient->isEnabled());
  ChooseItem(e->CBBarStyle, int(bsRectGradient));
  EXPECT_EQ(bar->BarStyle(), bsRectGradient);
  // The two settings exclude each other: the bevel style enables the bevel size and its label, the
  // gradient style enables the gradient button.
  EXPECT_FALSE(e->UDBevel->isEnabled());
  EXPECT_TRUE(e->BGradient->isEnabled());
  // The gradient dialog hides the end colour, swap and visible box; OK writes the bar's.
  ModalAnswer answer([](QDialog* D) {
    auto* g = D->findChild<TJovGradientEditor*>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->BEnd->isVisible());
    EXPECT_FALSE(g->BSwap->isVisible());
    EXPECT_FALSE(g->CBVisible->isVisible());
    // Changed on the dialog's gradient; the bar is checked after the click, once accept has closed
    // the dialog.
    g->Gradient()->SetStartColor(TColor(0x00FF00));
    D->accept();
  });
  ClickOn(e->BGradient);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(bar->Gradient()->StartColor(), TColor(0x00FF00));
}

TEST_F(StdSeriesEditTest, BarControlsWriteTheirPropertiesAndColorEachDisablesTheColour) {
  auto* bar = NewSeries<TBarSeries>();
  // Set before the page opens, so the form has to show it when it is filled.
  bar->SetColorEachPoint(true);
  auto* e = Open<TBarSeriesEditor>(bar);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->CBColorEach->isChecked());
  EXPECT_FALSE(e->BBarColor->isEnabled());
  ClickOn(e->CBColorEach);
  EXPECT_FALSE(bar->ColorEachPoint());
  EXPECT_TRUE(e->BBarColor->isEnabled());
  // Edit() gives the line edit inside the spin control, which lets the test type text that is no
  // number at all.
  TypeInto(e->UDBarWidth->Edit(), QStringLiteral("40"));
  EXPECT_EQ(bar->BarWidthPercent(), 40);
  TypeInto(e->UDBarOffset->Edit(), QStringLiteral("-25"));
  // Offsets may be negative, within -100 to 100.
  EXPECT_EQ(bar->OffsetPercent(), -25);
  const bool dark = bar->Dark3D();
  ClickOn(e->CBDarkBar);
  EXPECT_EQ(bar->Dark3D(), !dark);
  const bool margins = bar->SideMargins();
  ClickOn(e->CBBarSideMargins);
  EXPECT_EQ(bar->SideMargins(), !margins);
  const bool automark = bar->AutoMarkPosition();
  ClickOn(e->CBMarksAutoPosition);
  EXPECT_EQ(bar->AutoMarkPosition(), !automark);
  // Wrong text: the system's message, nothing changes.
  const QStringList before = PublishedSnapshot(bar);
  {
    // The block ends the message answer before the colour dialog further down gets an answer of
    // its own.
    MessageAnswer messages;
    TypeInto(e->UDBarWidth->Edit(), QStringLiteral("wide"));
    // 300 is a number but out of range, so it gets the range message, where "wide" gets the one
    // for a wrong integer.
    TypeInto(e->UDBarOffset->Edit(), QStringLiteral("300"));
    EXPECT_EQ(messages.Texts, (QStringList{"'wide' is not a valid integer value.", "Value must be between -100 and 100."}));
  }
  EXPECT_EQ(PublishedSnapshot(bar), before);
  EXPECT_EQ(e->UDBarWidth->Edit()->text(), "40");
  // The colour button edits the series colour.
  ModalAnswer colour([](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(QColor(255, 0, 0));
    c->accept();
  });
  // The answer picks red, which as a TColor is 0x0000FF since red is the lowest byte.
  ClickOn(e->BBarColor);
  EXPECT_EQ(bar->SeriesColor(), TColor(0x0000FF));
}

TEST_F(StdSeriesEditTest, BarAddsTheStackTabWhoseControlsStackTheSeries) {
  auto* bar = NewSeries<TBarSeries>();
  // Both are set before opening so that the stack group and the origin edit start out disabled.
  bar->SetUseYOrigin(false);
  bar->SetMultiBar(mbSide);
  ASSERT_NE(Open<TBarSeriesEditor>(bar), nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "Stack", "General", "Marks", "Data Source"}));
  auto* s = TabEditor<TStackBarSeriesEditor>(QStringLiteral("Stack"));
  ASSERT_NE(s, nullptr);
  // The stack form carries the bar itself as its tag, so its controls write straight to that
  // series.
  EXPECT_EQ(FormTag(s), bar);
  EXPECT_FALSE(s->UDStackGroup->isEnabled());
  ClickRadio(s->MultiBarButtons, mbStacked);
  EXPECT_EQ(bar->MultiBar(), mbStacked);
  // The group number is enabled for stacked bars and disabled for side by side ones, tried here in
  // the order side, stacked, side all.
  EXPECT_TRUE(s->UDStackGroup->isEnabled());
  TypeInto(s->UDStackGroup->Edit(), QStringLiteral("3"));
  EXPECT_EQ(bar->StackGroup(), 3);
  ClickRadio(s->MultiBarButtons, mbSideAll);
  EXPECT_EQ(bar->MultiBar(), mbSideAll);
  EXPECT_FALSE(s->UDStackGroup->isEnabled());
  // The origin edit follows its box and takes the focus when the box is clicked on.
  EXPECT_FALSE(s->EYOrigin->isEnabled());
  ClickOn(s->CBYOrigin);
  EXPECT_TRUE(bar->UseYOrigin());
  EXPECT_TRUE(s->EYOrigin->isEnabled());
  // With the focus already there, the user can type the origin right after ticking the box.
  EXPECT_TRUE(s->EYOrigin->hasFocus());
  TypeInto(s->EYOrigin, QStringLiteral("12.5"));
  EXPECT_EQ(bar->YOrigin(), 12.5);
  // The comma and the x keep this from being read as a number, and the 12.5 accepted before must
  // remain in the series and the edit.
  ExpectRefused(s->EYOrigin, {"1,2x"}, {"'1,2x' is not a valid floating point value."});
  EXPECT_EQ(bar->YOrigin(), 12.5);
  EXPECT_EQ(s->EYOrigin->text(), "12.5");
}

TEST_F(StdSeriesEditTest, PieShowsFormatThenCircledWithoutBackColourControls) {
  auto* pie = NewSeries<TPieSeries>();
  auto* e = Open<TPieSeriesEditor>(pie);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "Circled", "General", "Marks", "Data Source"}));
  auto* c = TabEditor<TCircledSeriesEditor>(QStringLiteral("Circled"));
  ASSERT_NE(c, nullptr);
  // The tab holds the very editor the pie page reports, not a second one.
  EXPECT_EQ(c, e->CircledEditor());
  // These three are hidden when the form is part of the pie page; the circled options that remain
  // are still shown.
  EXPECT_FALSE(c->BCircleColor->isVisible());
  EXPECT_FALSE(c->CBTransparent->isVisible());
  EXPECT_FALSE(c->BCircleGradient->isVisible());
  EXPECT_TRUE(c->CBCircled->isVisible());
  // Radius: 0 is Auto; a radius unchecks Auto, checking Auto gives 0 again.
  EXPECT_TRUE(c->CBAutoXR->isChecked());
  TypeInto(c->UDXRadius->Edit(), QStringLiteral("80"));
  EXPECT_EQ(pie->CustomXRadius(), 80);
  EXPECT_FALSE(c->CBAutoXR->isChecked());
  // Checking Auto writes 0 to the series and brings the spin box back to 0, so the 80 is not kept.
  ClickOn(c->CBAutoXR);
  EXPECT_EQ(pie->CustomXRadius(), 0);
  EXPECT_EQ(c->UDXRadius->value(), 0);
  TypeInto(c->UDRotation->Edit(), QStringLiteral("90"));
  EXPECT_EQ(pie->RotationAngle(), 90);
  ClickOn(c->CBCircled);
  EXPECT_TRUE(pie->Circled());
  // The 3D box belongs to the whole chart, so the change is looked for on the chart and not on the
  // pie.
  const bool view3D = Painted.Chart->View3D();
  ClickOn(c->CB3D);
  EXPECT_EQ(Painted.Chart->View3D(), !view3D);
}

TEST_F(StdSeriesEditTest, PieControlsAndTheGroupedSlice) {
  auto* pie = NewSeries<TPieSeries>();
  // Dark 3D only in a 3D chart.
  Painted.Chart->SetView3D(false);
  auto* e = Open<TPieSeriesEditor>(pie);
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->CBDark3D->isEnabled());
  TypeInto(e->UDExplodeBiggest->Edit(), QStringLiteral("20"));
  EXPECT_EQ(pie->ExplodeBiggest(), 20);
  TypeInto(e->UDAngleSize->Edit(), QStringLiteral("180"));
  EXPECT_EQ(pie->AngleSize(), 180);
  const bool patterns = pie->UsePatterns();
  ClickOn(e->CBPatterns);
  EXPECT_EQ(pie->UsePatterns(), !patterns);
  const bool darkPen = pie->DarkPen();
  ClickOn(e->CBDarkPen);
  EXPECT_EQ(pie->DarkPen(), !darkPen);
  // Grouping: value and label follow the style.
  EXPECT_EQ(e->CBOther->currentIndex(), 0);
  EXPECT_FALSE(e->EOtherValue->isEnabled());
  EXPECT_FALSE(e->EOtherLabel->isEnabled());
  // Choosing a style enables the value, after which the limit and the label can be typed.
  ChooseItem(e->CBOther, int(poBelowValue));
  EXPECT_EQ(pie->OtherSlice()->Style(), poBelowValue);
  EXPECT_TRUE(e->EOtherValue->isEnabled());
  TypeInto(e->EOtherValue, QStringLiteral("7.5"));
  EXPECT_EQ(pie->OtherSlice()->Value(), 7.5);
  TypeInto(e->EOtherLabel, QStringLiteral("Rest"));
  EXPECT_EQ(pie->OtherSlice()->Text(), "Rest");
  // The refused word leaves the limit of 7.5 both in the slice and in the edit.
  ExpectRefused(e->EOtherValue, {"lots"}, {"'lots' is not a valid floating point value."});
  EXPECT_EQ(pie->OtherSlice()->Value(), 7.5);
  EXPECT_EQ(e->EOtherValue->text(), "7.5");
  // The legend of the other slice and the shadow open their dialogs.
  ModalAnswer dialogs([](QDialog* D) { D->reject(); });
  ClickOn(e->BOtherLegend);
  ClickOn(e->BShadow);
  EXPECT_EQ(dialogs.Count, 2);
}

TEST_F(StdSeriesEditTest, CircledTransparencyFollowsTheBackColour) {
  auto* pie = NewSeries<TPieSeries>();
  // Locals are destroyed in reverse order, so the freer declared below frees the form while its
  // host still exists.
  QWidget host;  // outlives the form it holds
  host.resize(520, 240);
  host.show();
  auto* c = CreateForm<TCircledSeriesEditor>(nullptr);
  TFormFreer freer{c};
  EmbedForm(c, &host, pie);
  EXPECT_TRUE(c->CBTransparent->isChecked());
  // Without a back colour the circle is transparent already, so the box is checked and there is
  // nothing to switch off.
  EXPECT_FALSE(c->CBTransparent->isEnabled());
  ModalAnswer colour([](QDialog* D) {
    auto* d = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(d, nullptr);
    d->setCurrentColor(QColor(0, 0, 255));
    d->accept();
  });
  ClickOn(c->BCircleColor);
  // Blue sits in the highest byte of a TColor, so QColor(0, 0, 255) becomes 0xFF0000.
  EXPECT_EQ(pie->CircleBackColor(), TColor(0xFF0000));
  EXPECT_FALSE(c->CBTransparent->isChecked());
  EXPECT_TRUE(c->CBTransparent->isEnabled());
  // Turned on beforehand, so that the click on the transparent box can be seen to turn it off
  // along with the colour.
  pie->CircleGradient()->SetVisible(true);
  ClickOn(c->CBTransparent);
  // Back to clDefault, which makes the box disable itself again as at the start.
  EXPECT_EQ(pie->CircleBackColor(), clDefault);
  EXPECT_FALSE(pie->CircleGradient()->Visible());
  EXPECT_FALSE(c->CBTransparent->isEnabled());
}

TEST_F(StdSeriesEditTest, LineEditsItsStairsStackAndHeightAndAddsThePointTab) {
  auto* line = NewSeries<TLineSeries>();
  auto* e = Open<TCustomSeriesEditor>(line);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "Point", "General", "Marks", "Data Source"}));
  EXPECT_TRUE(e->GBLineMode->isVisible());
  // Inverting makes sense only for stairs, so this box waits until stairs are turned on.
  EXPECT_FALSE(e->CBInvStairs->isEnabled());
  ClickOn(e->CBStairs);
  EXPECT_TRUE(line->Stairs());
  EXPECT_TRUE(e->CBInvStairs->isEnabled());
  ClickOn(e->CBInvStairs);
  EXPECT_TRUE(line->InvertedStairs());
  ChooseItem(e->CBStack, int(cssStack100));
  EXPECT_EQ(line->Stacked(), cssStack100);
  TypeInto(e->UDLineHeight->Edit(), QStringLiteral("12"));
  EXPECT_EQ(line->LineHeight(), 12);
  ClickOn(e->CBClickable);
  // Series and box are compared with each other, which tests the link without assuming a default.
  EXPECT_EQ(line->ClickableLine(), e->CBClickable->isChecked());
  ClickOn(e->CBColorEach);
  EXPECT_EQ(line->ColorEachPoint(), e->CBColorEach->isChecked());
  // 101 is one above the limit; the height of 12 must stay.
  ExpectRefused(e->UDLineHeight->Edit(), {"101"}, {"Value must be between 0 and 100."});
  EXPECT_EQ(line->LineHeight(), 12);
  // In 2D the border's colour becomes the series'.
  Painted.Chart->SetView3D(false);
  // Changes the dialog's pen directly and confirms with its OK button instead of going through a
  // colour dialog.
  ModalAnswer pen([](QDialog* D) {
    auto* p = D->findChild<TPenDialog*>();
    ASSERT_NE(p, nullptr);
    p->ThePen->SetColor(TColor(0x00FF00));
    ClickOn(p->BOk);
  });
  ClickOn(e->BLineBorder);
  EXPECT_EQ(pen.Count, 1);
  EXPECT_EQ(line->SeriesColor(), TColor(0x00FF00));
}

TEST_F(StdSeriesEditTest, APointSeriesShowsNeitherLineModeNorHeight) {
  auto* point = NewSeries<TPointSeries>();
  QWidget host;  // outlives the form it holds
  host.resize(520, 240);
  host.show();
  // The line form is reused for a point series and embedded directly in the host, without the
  // series page around it.
  auto* e = CreateForm<TCustomSeriesEditor>(nullptr);
  TFormFreer freer{e};
  EmbedForm(e, &host, point);
  // What concerns a drawn line is hidden for points, while stacking stays and must still write to
  // the series.
  EXPECT_FALSE(e->GBLineMode->isVisible());
  EXPECT_FALSE(e->UDLineHeight->isVisible());
  EXPECT_FALSE(e->BOutLine->isVisible());
  EXPECT_FALSE(e->BLinePattern->isVisible());
  EXPECT_FALSE(e->CBDark3D->isVisible());
  EXPECT_TRUE(e->CBStack->isVisible());
  ChooseItem(e->CBStack, int(cssOverlap));
  EXPECT_EQ(point->Stacked(), cssOverlap);
}

TEST_F(StdSeriesEditTest, AreaAddsPointAndGradientTabsAndFollowsItsRules) {
  auto* area = NewSeries<TAreaSeries>();
  auto* e = Open<TAreaSeriesEditor>(area);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(TabCaptions(), (QStringList{"Format", "Point", "Gradient", "General", "Marks", "Data Source"}));
  ClickOn(e->MultiAreaButtons->button(maStacked100));
  EXPECT_EQ(area->MultiArea(), maStacked100);
  EXPECT_FALSE(e->UDOrigin->isEnabled());
  ClickOn(e->CBUseOrigin);
  EXPECT_TRUE(area->UseYOrigin());
  // The origin can be typed only after its use is switched on.
  EXPECT_TRUE(e->UDOrigin->isEnabled());
  TypeInto(e->UDOrigin->Edit(), QStringLiteral("-40"));
  EXPECT_EQ(area->YOrigin(), -40);
  // One above the upper limit of 30000, and the origin of -40 remains.
  ExpectRefused(e->UDOrigin->Edit(), {"30001"}, {"Value must be between -30000 and 30000."});
  EXPECT_EQ(area->YOrigin(), -40);
  EXPECT_FALSE(e->CBInvStairs->isEnabled());
  ClickOn(e->CBStairs);
  EXPECT_TRUE(area->Stairs());
  ClickOn(e->CBInvStairs);
  EXPECT_TRUE(area->InvertedStairs());
  ClickOn(e->CBColorEach);
  EXPECT_TRUE(area->ColorEachPoint());
  // With a colour for each point, the button for one area colour is disabled.
  EXPECT_FALSE(e->BAreaColor->isEnabled());
  // The colour button shows the area's own colour while it has one.
  area->SetAreaColor(TColor(0x123456));
  EXPECT_EQ(e->BAreaColor->GetLinkedColor(), TColor(0x123456));
  // The gradient tab edits the area's gradient, without OK and Cancel.
  auto* g = TabEditor<TJovGradientEditor>(MsgSubGalleryGradient);
  ASSERT_NE(g, nullptr);
  // The same object and not a copy, so changes take effect at once and the tab needs no OK or
  // Cancel.
  EXPECT_EQ(g->Gradient(), area->Gradient());
  EXPECT_FALSE(g->BOk->isVisible());
  EXPECT_FALSE(g->BCancel->isVisible());
  const bool visible = area->Gradient()->Visible();
  ClickOn(g->CBVisible);
  EXPECT_EQ(area->Gradient()->Visible(), !visible);
  auto* p = TabEditor<TSeriesPointerEditor>(MsgGalleryPoint);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->EditedPointer(), area->Pointer());
}

TEST_F(StdSeriesEditTest, FastLineEditsItsPenAndLineMode) {
  auto* fast = NewSeries<TFastLineSeries>();
  auto* e = Open<TFastLineSeriesEditor>(fast);
  ASSERT_NE(e, nullptr);
  // The form has OK and Cancel buttons for use as a dialog; on the series page they are hidden and
  // edits apply directly.
  EXPECT_FALSE(e->BOk->isVisible());
  EXPECT_FALSE(e->BCancel->isVisible());
  EXPECT_EQ(e->ThePen, fast->LinePen());
  TypeInto(e->UDWidth->Edit(), QStringLiteral("3"));
  EXPECT_EQ(fast->LinePen()->Width(), 3);
  EXPECT_FALSE(e->CBInvStairs->isEnabled());
  ClickOn(e->CBStairs);
  EXPECT_TRUE(fast->Stairs());
  EXPECT_TRUE(e->CBInvStairs->isEnabled());
  ClickOn(e->CBInvStairs);
  EXPECT_TRUE(fast->InvertedStairs());
  // Read first and expected reversed, so the default does not matter; the same goes for the nulls
  // below.
  const bool all = fast->DrawAllPoints();
  ClickOn(e->CBDrawAll);
  EXPECT_EQ(fast->DrawAllPoints(), !all);
  const bool nulls = fast->IgnoreNulls();
  ClickOn(e->CBIgnoreNulls);
  EXPECT_EQ(fast->IgnoreNulls(), !nulls);
  ModalAnswer colour([](QDialog* D) {
    auto* c = qobject_cast<QColorDialog*>(D);
    ASSERT_NE(c, nullptr);
    c->setCurrentColor(QColor(0, 255, 0));
    c->accept();
  });
  ClickOn(e->BColor);
  EXPECT_EQ(fast->LinePen()->Color(), TColor(0x00FF00));
  // The colour button has to change the pen and the series together, or the line and its series
  // would differ in colour.
  EXPECT_EQ(fast->SeriesColor(), TColor(0x00FF00));
}

TEST_F(StdSeriesEditTest, LayoutOfThePagesInTheSeriesPage) {
  struct Case {
    const char* Name;
    // A function instead of a finished series, so that each series is made when its turn in the
    // loop comes and not beforehand.
    std::function<TChartSeries*()> Make;
  };
  const std::vector<Case> cases = {
      {"line", [this] { return NewSeries<TLineSeries>(); }},
      {"area", [this] { return NewSeries<TAreaSeries>(); }},
      {"bar", [this] { return NewSeries<TBarSeries>(); }},
      {"pie", [this] { return NewSeries<TPieSeries>(); }},
      {"fastline", [this] { return NewSeries<TFastLineSeries>(); }},
  };
  for (const Case& c : cases) {
    // Names the series in a failure message, since the same checks run for five of them.
    SCOPED_TRACE(c.Name);
    TChartSeries* s = c.Make();
    ASSERT_NE(Open(s), nullptr);
    CheckLook(QStringLiteral("std-%1").arg(QLatin1String(c.Name)));
    // Not every series has these tabs: Sheet gives null for a missing one and the tab is skipped.
    for (const QString& extra : {QStringLiteral("Stack"), QStringLiteral("Circled"), QStringLiteral("Gradient")})
      if (QWidget* sheet = Sheet(extra)) {
        // Brought to the front before it is checked. The bar's stack tab, for example, goes under
        // the name "std-bar-Stack", apart from "std-bar" for its format page.
        Tab(sheet);
        CheckLook(QStringLiteral("std-%1-%2").arg(QLatin1String(c.Name), extra));
      }
  }
}

}  // namespace
