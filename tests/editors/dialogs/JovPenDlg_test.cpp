// The pen dialog and button and the editor helpers: live edits with real events, Cancel,
// refused values, the platform rules of the styles, embedding and the cursor names.
#include "JovPenDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "EditorTest.h"
#include "JovConst.h"
#include "Series.h"

namespace {

// Exercises the pen dialog on the line pen of a chart series, then the pen button, form embedding,
// cursor names, list moves and confirmation that the editors share. A dialog test installs a
// ModalAnswer, calls ShowPenEditor and does its clicking inside the answer, where each edit must
// show in the pen immediately. Snapshots of the published properties taken before the call prove
// what Cancel, Escape and refused input leave behind. The helper tests further down need no chart
// and build their own objects.
class PenDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TLineSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    Series->FillSampleValues(10);
    Pen = Series->LinePen();
    Painted.Paint();
  }
  // The chart in Painted outlives this call, so the series is removed from a chart that still
  // exists.
  void TearDown() override { delete Series; }
  PaintedChart Painted;
  TLineSeries* Series = nullptr;
  TChartPen* Pen = nullptr;
};

// Gives null when the dialog holds no pen form.
TPenDialog* PenDialogIn(QDialog* D) { return D->findChild<TPenDialog*>(); }

TEST_F(PenDialogTest, EachControlChangesThePenAndTheChartRepaints) {
  ModalAnswer answer([&](QDialog* D) {
    TPenDialog* p = PenDialogIn(D);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(D->windowTitle(), "Border Editor");
    EXPECT_TRUE(p->CBVisible->isChecked());
    EXPECT_EQ(p->CBStyle->count(), 6);  // with "Small Dots"
    EXPECT_EQ(p->CBStyle->itemText(5), MsgSmallDots);
    EXPECT_EQ(p->SEWidth->text(), "1");

    TypeInto(p->SEWidth, QStringLiteral("3"));
    EXPECT_EQ(Pen->Width(), 3);
    EXPECT_TRUE(Painted.Repaints());
    // Each Paint clears the way for the next check; without it the repaint asked for by the width
    // could pass for one asked for by the style.
    Painted.Paint();
    ChooseItem(p->CBStyle, 2);
    EXPECT_EQ(Pen->Style(), psDot);
    EXPECT_TRUE(Painted.Repaints());
    Painted.Paint();
    ChooseItem(p->CBEndStyle, 1);
    EXPECT_EQ(Pen->EndStyle(), esSquare);
    EXPECT_TRUE(Painted.Repaints());
    ClickOn(p->CBVisible);
    EXPECT_FALSE(Pen->Visible());
    p->UDWidth->setFocus();
    QTest::keyClick(p->UDWidth, Qt::Key_Up);  // the up-down
    // The up key starts from the typed 3, and it works although the pen has just been made
    // invisible.
    EXPECT_EQ(Pen->Width(), 4);
    ClickOn(p->BOk);
  });
  EXPECT_TRUE(ShowPenEditor(static_cast<TComponent*>(nullptr), Pen));
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(Pen->Width(), 4);
  EXPECT_EQ(Pen->Style(), psDot);
  EXPECT_FALSE(Pen->Visible());
}

TEST_F(PenDialogTest, SmallDotsDisableTheWidthAndAnotherStyleEnablesIt) {
  ModalAnswer answer([&](QDialog* D) {
    TPenDialog* p = PenDialogIn(D);
    // Item 5 sets the small-dots flag, which goes with a disabled width. Choosing item 1 must both
    // clear the flag and set psDash, or the pen would stay dotted.
    ChooseItem(p->CBStyle, 5);
    EXPECT_TRUE(Pen->SmallDots());
    EXPECT_FALSE(p->UDWidth->isEnabled());
    ChooseItem(p->CBStyle, 1);
    EXPECT_FALSE(Pen->SmallDots());
    EXPECT_EQ(Pen->Style(), psDash);
    EXPECT_TRUE(p->UDWidth->isEnabled());
    ClickOn(p->BOk);
  });
  EXPECT_TRUE(ShowPenEditor(static_cast<TComponent*>(nullptr), Pen));
}

TEST_F(PenDialogTest, CancelAndEscapeLeaveEveryPublishedPropertyAsItWas) {
  Pen->SetColor(clNavy);
  Pen->SetSmallDots(true);
  // Taken once for both passes, so the second pass also starts from what Escape restored.
  const QStringList before = PublishedSnapshot(Pen);
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    int changes = 0;
    // The counter belongs to one pass, so the handler is set anew each time round and removed
    // after the loop.
    Pen->OnChange = [&](TObject*) { ++changes; };
    ModalAnswer answer([&](QDialog* D) {
      TPenDialog* p = PenDialogIn(D);
      EXPECT_EQ(p->CBStyle->currentIndex(), 5);
      EXPECT_FALSE(p->UDWidth->isEnabled());
      ChooseItem(p->CBStyle, 3);
      // Small dots had disabled the width; enabling it by hand lets the typed 7 arrive whatever
      // the new style did to the control.
      p->UDWidth->setEnabled(true);
      TypeInto(p->SEWidth, QStringLiteral("7"));
      ChooseItem(p->CBEndStyle, 2);
      ClickOn(p->CBVisible);
      EXPECT_NE(PublishedSnapshot(Pen), before);
      // Forgets the notifications of the live edits, leaving those of the restoring to be counted.
      changes = 0;
      if (escape)
        QTest::keyClick(D, Qt::Key_Escape);
      else
        ClickOn(p->BCancel);
    });
    EXPECT_FALSE(ShowPenEditor(static_cast<TComponent*>(nullptr), Pen));
    EXPECT_EQ(PublishedSnapshot(Pen), before);
    EXPECT_GE(changes, 1);  // the owner hears of the restored pen
  }
  Pen->OnChange = nullptr;
}

TEST_F(PenDialogTest, CancelWithoutChangesTouchesNothing) {
  int changes = 0;
  // With nothing edited there is nothing to restore, so a notification on Cancel would make the
  // owner repaint for no reason.
  Pen->OnChange = [&](TObject*) { ++changes; };
  ModalAnswer answer([&](QDialog* D) { ClickOn(PenDialogIn(D)->BCancel); });
  EXPECT_FALSE(ShowPenEditor(static_cast<TComponent*>(nullptr), Pen));
  EXPECT_EQ(changes, 0);
  Pen->OnChange = nullptr;
}

TEST_F(PenDialogTest, AWidthThatIsNoNumberOrOutOfRangeIsRefusedWithTheSystemsMessage) {
  // The starting width is the text the edit has to return to after each refusal.
  Pen->SetWidth(2);
  struct Case {
    const char* Typed;
    // There are two kinds of refusal: text that is not an integer, where 1.5 counts as such and is
    // not rounded, and integers outside 1 to 32767, tried on both sides with 0 and 99999.
    const char* Message;
  } cases[] = {{"abc", "'abc' is not a valid integer value."},
               {"0", "Value must be between 1 and 32767."},
               {"99999", "Value must be between 1 and 32767."},
               {"1.5", "'1.5' is not a valid integer value."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    const QStringList before = PublishedSnapshot(Pen);
    MessageAnswer messages;
    ModalAnswer answer([&](QDialog* D) {
      TPenDialog* p = PenDialogIn(D);
      TypeInto(p->SEWidth, QString::fromLatin1(c.Typed));
      EXPECT_EQ(p->SEWidth->text(), "2");
      ClickOn(p->BOk);
    });
    ShowPenEditor(static_cast<TComponent*>(nullptr), Pen);
    // Exactly one message means that the OK click after the refusal does not complain a second
    // time. The assertion also guards the call of first below.
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts.first(), QString::fromLatin1(c.Message));
    EXPECT_EQ(PublishedSnapshot(Pen), before);
  }
}

TEST_F(PenDialogTest, APlainPenHasNeitherVisibilityNorEndStyleAndHideColorHidesTheColour) {
  // A bare TPen, unlike a TChartPen, brings no visibility or end style, so the dialog hides those
  // controls and leaves out the small-dots item: 5 styles instead of 6.
  TPen plain;
  plain.SetStyle(psDash);
  ModalAnswer answer([&](QDialog* D) {
    TPenDialog* p = PenDialogIn(D);
    EXPECT_FALSE(p->CBVisible->isVisible());
    EXPECT_FALSE(p->CBEndStyle->isVisible());
    EXPECT_FALSE(p->BColor->isVisible());
    EXPECT_EQ(p->CBStyle->count(), 5);
    EXPECT_EQ(p->CBStyle->currentIndex(), 1);
    ChooseItem(p->CBStyle, 0);
    ClickOn(p->BOk);
  });
  // The last argument is what hides the colour button.
  EXPECT_TRUE(ShowPenEditor(static_cast<TComponent*>(nullptr), &plain, true));
  EXPECT_EQ(plain.Style(), psSolid);
}

// Without the extended pens dashes need width 1, and there are no small dots or ends.
TEST_F(PenDialogTest, WithoutTheExtendedPensAWidePenCannotBeDashed) {
  // This flag is global, so it has to be set back at the end or later tests would run without the
  // extended pens. The checks in between are of the kind that carry on after a failure, so that
  // line is reached.
  IsWindowsNT = false;
  Pen->SetWidth(2);
  ModalAnswer answer([&](QDialog* D) {
    TPenDialog* p = PenDialogIn(D);
    EXPECT_EQ(p->CBStyle->count(), 5);
    EXPECT_FALSE(p->CBEndStyle->isVisible());
    // Width 2 locks the style list; typing 1 has to unlock it at once, while the dialog is still
    // open.
    EXPECT_FALSE(p->CBStyle->isEnabled());
    TypeInto(p->SEWidth, QStringLiteral("1"));
    EXPECT_TRUE(p->CBStyle->isEnabled());
    ClickOn(p->BOk);
  });
  ShowPenEditor(static_cast<TComponent*>(nullptr), Pen);
  IsWindowsNT = true;
}

TEST(PenDialogStyleItems, ColourOverTheItemBackground) {
  // The pen colour is used as it is unless it equals the background: navy on navy turns white, and
  // white on white turns black because white would vanish too.
  struct {
    TColor Pen, Back, Drawn;
  } cases[] = {{clRed, clWhite, clRed}, {clNavy, clNavy, clWhite}, {clWhite, clWhite, clBlack}};
  for (const auto& c : cases) EXPECT_EQ(TPenDialog::StyleItemColor(c.Pen, c.Back), c.Drawn);
  EXPECT_EQ(TPenDialog::StyleItemOf(psDashDot), 3);
  EXPECT_EQ(TPenDialog::StyleItemOf(psClear), -1);  // no item of its own
  EXPECT_EQ(TPenDialog::StyleItemOf(psInsideFrame), -1);
}

TEST(ButtonPen, AClickEditsTheLinkedPen) {
  TChartPen pen;
  TButtonPen button;
  button.setText(QStringLiteral("&Border..."));
  // Linking is all the button needs; a click then opens the dialog on this pen without further
  // code in the test.
  button.LinkPen(&pen);
  button.show();
  ModalAnswer answer([&](QDialog* D) {
    TPenDialog* p = D->findChild<TPenDialog*>();
    TypeInto(p->SEWidth, QStringLiteral("5"));
    ClickOn(p->BOk);
  });
  ClickOn(&button);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(pen.Width(), 5);
}

// A wide pen is drawn 6 pixels wide, and neither its width nor its owner hears of it.
TEST(ButtonPen, AWidePenIsDrawnSixWideAndKeepsItsWidth) {
  TChartPen pen;
  pen.SetWidth(10);
  pen.SetColor(clRed);
  int changes = 0;
  pen.OnChange = [&](TObject*) { ++changes; };
  TButtonPen button;
  button.resize(75, 25);
  button.LinkPen(&pen);
  const QImage img = button.grab().toImage();
  int red = 0;
  // At a width of 75 the column examined is x = 63, which the sample line crosses. Each red pixel
  // adds 1, so the sum is the thickness of the line.
  for (int y = 0; y < img.height(); ++y) red += img.pixelColor(button.width() - 12, y) == QColor(255, 0, 0);
  EXPECT_EQ(red, 6);
  EXPECT_EQ(pen.Width(), 10);
  EXPECT_EQ(changes, 0);
}

TEST(EmbedForm, PlacesTheFormAtFourOrHalfTheDifference) {
  struct {
    // The form is 200 high. A sheet of 205 leaves 5, halved to 2; one of 200 leaves 0; one of 300
    // would give 50 but is held at 4; and one of 190, too small for the form, falls back to 4.
    int Parent, Top;
  } cases[] = {{190, 4}, {205, 2}, {200, 0}, {300, 4}};
  for (const auto& c : cases) {
    QWidget sheet;
    sheet.resize(300, c.Parent);
    auto* form = CreateForm<TForm>(nullptr);
    form->setFixedSize(150, 200);
    QObject item;
    EmbedForm(form, &sheet, &item);
    EXPECT_EQ(form->pos(), QPoint(4, c.Top)) << c.Parent;
    EXPECT_EQ(FormTag(form), &item);
    EXPECT_EQ(form->parentWidget(), &sheet);
    // Freed while the sheet still exists, since the form is by now its child.
    form->Free();
  }
}

TEST(CursorNames, ComboAndIdentifiers) {
  QComboBox combo;
  FillCursorCombo(&combo, crDefault);
  EXPECT_EQ(combo.currentText(), "Default");
  FillCursorCombo(&combo, crJovHand);
  EXPECT_EQ(combo.currentText(), "JovHand");
  FillCursorCombo(&combo, 4711);
  // A number without a name leaves the combo with nothing selected instead of keeping the previous
  // entry.
  EXPECT_EQ(combo.currentIndex(), -1);
  // Strictly ascending order proves more than sorting: the combo was filled three times, and any
  // entry added twice would compare equal here.
  for (int i = 1; i < combo.count(); ++i) EXPECT_LT(combo.itemText(i - 1).compare(combo.itemText(i), Qt::CaseInsensitive), 0);
  EXPECT_EQ(CursorFromName(crArrow, QStringLiteral("JovHand")), crJovHand);
  EXPECT_EQ(CursorFromName(crArrow, QStringLiteral("HandPoint")), crHandPoint);
  // An unknown name gives back the first argument, so a caller keeps the cursor it had.
  EXPECT_EQ(CursorFromName(crArrow, QStringLiteral("Nothing")), crArrow);
  QString ident;
  EXPECT_TRUE(CursorIdent(crNo, ident));
  EXPECT_EQ(ident, "crNo");
  EXPECT_FALSE(CursorIdent(4711, ident));
}

TEST(EditorLists, ValueFormatsAndMoves) {
  QStringList formats;
  AddValueFormats(formats);
  EXPECT_EQ(formats, (QStringList{"#,##0.###", "0", "0.0", "0.#", "#.#", "#,##0.00;(#,##0.00)", "00e-0",
                                  "#.0 \"x10\" E+0", "#.# x10E-#"}));
  QListWidget a, b;
  // Single selection would drop the first item when the third is selected.
  a.setSelectionMode(QAbstractItemView::MultiSelection);
  a.addItems({"one", "two", "three"});
  a.item(0)->setData(Qt::UserRole, 1);
  a.item(0)->setSelected(true);
  a.item(2)->setSelected(true);
  MoveSelectedListItems(&a, &b);
  // Moved items keep their order and their user data, and the unselected one stays behind.
  ASSERT_EQ(b.count(), 2);
  EXPECT_EQ(b.item(0)->text(), "one");
  EXPECT_EQ(b.item(0)->data(Qt::UserRole).toInt(), 1);
  EXPECT_EQ(b.item(1)->text(), "three");
  ASSERT_EQ(a.count(), 1);
  EXPECT_EQ(a.item(0)->text(), "two");
  TStringList s, d;
  s.AddObject(QStringLiteral("x"), &a);
  MoveAllListItems(&s, &d);
  EXPECT_EQ(s.Count(), 0);
  ASSERT_EQ(d.Count(), 1);
  // The object attached to a string must travel with it.
  EXPECT_EQ(d.Objects(0), &a);
}

TEST(EditorHelpers, ArrowGlyphsAndTheOwnerFormOfAControl) {
  TBitmap up, down;
  LoadArrowGlyphs(&up, &down);
  ASSERT_FALSE(up.Empty());
  EXPECT_EQ(up.Width(), down.Width());
  EXPECT_EQ(up.Image().mirrored(false, true), down.Image());  // the same arrow, turned over

  auto* form = CreateForm<TForm>(nullptr);
  auto* control = new TCustomControl(form->Self());
  control->SetParentWidget(form);
  // The form is reached in two ways, from a component through its owner and from a plain widget
  // through its parents; a component without an owner answers with itself.
  EXPECT_EQ(OwnerFormOf(control), form->Self());
  TComponent loose(nullptr);
  EXPECT_EQ(OwnerFormOf(&loose), &loose);
  auto* inner = new QWidget(form);
  EXPECT_EQ(OwnerFormOf(inner), form->Self());
  // A dialog form is owned by the form of its owner and has a dialog border.
  TForm* dialog = CreateDialogForm<TPenDialog>(control);
  EXPECT_EQ(dialog->Owner(), form->Self());
  EXPECT_EQ(dialog->BorderStyle(), bsDialog);
  // The dialog is owned by the form, so it is freed first.
  dialog->Free();
  form->Free();
}

TEST(EditorConfirmation, AsksDeleteAndAnswersYes) {
  // Both answers are tried, so that a helper returning a constant would fail one of the passes.
  for (int reply : {mrYes, mrNo}) {
    MessageAnswer messages(reply);
    EXPECT_EQ(AskDeleteConfirmation(QStringLiteral("Series1")), reply == mrYes);
    EXPECT_EQ(messages.Texts, QStringList{"Delete Series1 ?"});
  }
}

TEST(PenDialogLayout, NothingClippedOrOverlapping) {
  TChartPen pen;
  ModalAnswer answer([&](QDialog* D) {
    CheckFormLayout(D, QStringLiteral("PenDialog"));
    ClickOn(D->findChild<TPenDialog*>()->BOk);
  });
  ShowPenEditor(static_cast<TComponent*>(nullptr), &pen);
}

}  // namespace
