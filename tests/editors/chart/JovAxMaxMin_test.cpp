// The axis minimum and maximum dialog: a plain number, a date and time, a time alone,
// and refused text that keeps the dialog open.
#include "JovAxMaxMin.h"

#include <QLabel>
#include <QLineEdit>

#include "EditorTest.h"
#include "JovConst.h"
#include "SysUtils.h"

namespace {

// Puts a value into the axis limit dialog, acts on the open form and compares what comes out.
// RunLimit loads IsDateTime and MaxMin, hands the form to the test's callback during the modal
// run, and returns the outcome with the value left in MaxMin. A plain number is edited in
// EMaximum; a date-time is a count of days, split into a date in EMaximum and a time of day in
// EMinimum. The tests pin down which of the two edits shows, and that a value survives Cancel,
// refused text and an untouched OK.
struct LimitRun {
  bool Ok = false;
  double Value = 0;
};
LimitRun RunLimit(bool DateTime, double Value, const std::function<void(TAxisMaxMin*)>& Answer) {
  auto* d = CreateDialogForm<TAxisMaxMin>(nullptr);
  TFormFreer freer{d};
  d->IsDateTime = DateTime;
  d->MaxMin = Value;
  ModalAnswer answer([&](QDialog* D) {
    EXPECT_EQ(D->windowTitle(), "Axis Maximum and Minimum");
    Answer(d);
    // A callback that returned with the dialog still undecided would leave the modal loop running
    // for good, so the dialog is cancelled here; a result of 0 means no button has ended it yet.
    if (D->isVisible() && D->result() == 0) ClickOn(d->BitBtn2);
  });
  LimitRun r;
  r.Ok = ShowModalForm(d, d->BitBtn2) == mrOk;
  EXPECT_EQ(answer.Count, 1);
  // Read after a cancelled run too, which is how the tests see that a refused or abandoned edit
  // left the value alone.
  r.Value = d->MaxMin;
  return r;
}

TEST(AxisMaxMinDialog, APlainValueOpensAsValueWithoutTheTime) {
  const LimitRun r = RunLimit(false, 12.5, [](TAxisMaxMin* d) {
    EXPECT_EQ(d->LDate->text(), "Value:");
    EXPECT_EQ(d->EMaximum->text(), "12.5");
    EXPECT_TRUE(d->EMaximum->toolTip().isEmpty());
    EXPECT_FALSE(d->EMinimum->isVisible());
    EXPECT_FALSE(d->LTime->isVisible());
    EXPECT_TRUE(d->EMaximum->hasFocus());
    TypeInto(d->EMaximum, QStringLiteral("-40.25"));
    ClickOn(d->BitBtn1);
  });
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(r.Value, -40.25);
}

TEST(AxisMaxMinDialog, ADateTimeShowsTheDateAndTheTime) {
  const double march15 = EncodeDate(2024, 3, 15);
  // A quarter of a day is six hours, so the time edit opens with 6:00:00 AM.
  const LimitRun r = RunLimit(true, march15 + 0.25, [](TAxisMaxMin* d) {
    EXPECT_EQ(d->LDate->text(), "&Date:");
    EXPECT_EQ(d->EMaximum->text(), "3/15/2024");
    EXPECT_EQ(d->EMinimum->text(), "6:00:00 AM");
    EXPECT_EQ(d->EMaximum->toolTip(), "Enter Date");
    EXPECT_EQ(d->EMinimum->toolTip(), "Enter Time");
    TypeInto(d->EMaximum, QStringLiteral("3/16/2024"));
    TypeInto(d->EMinimum, QStringLiteral("18:30:00"));
    ClickOn(d->BitBtn1);
  });
  EXPECT_TRUE(r.Ok);
  // One day later at 18:30, which is 18.5 / 24 of a day. The tolerance of 1e-9 day is about a
  // tenth of a millisecond.
  EXPECT_NEAR(r.Value, march15 + 1 + 18.5 / 24, 1e-9);
}

TEST(AxisMaxMinDialog, ATimeBelowADayShowsOnlyTheTime) {
  // 0.75 has no whole day, so there is no date to show, and 0.75 * 24 gives 18 hours, or 6:00:00
  // PM.
  const LimitRun r = RunLimit(true, 0.75, [](TAxisMaxMin* d) {
    EXPECT_FALSE(d->EMaximum->isVisible());
    EXPECT_FALSE(d->LDate->isVisible());
    EXPECT_EQ(d->EMinimum->text(), "6:00:00 PM");
    EXPECT_TRUE(d->EMinimum->hasFocus());
    TypeInto(d->EMinimum, QStringLiteral("3:00:00 AM"));
    ClickOn(d->BitBtn1);
  });
  EXPECT_TRUE(r.Ok);
  EXPECT_NEAR(r.Value, 0.125, 1e-9);
}

// A date before 1899-12-30 is a negative value: it keeps its date, and OK gives it back.
TEST(AxisMaxMinDialog, ADateBefore1900KeepsItsDate) {
  // Day 0 is 1899-12-30, so 25 December is -5. The time of a negative date counts away from zero:
  // noon on that day is -5.5, not -4.5.
  const double value = ComposeDateTime(EncodeDate(1899, 12, 25), 0.5);
  ASSERT_EQ(value, -5.5);
  const LimitRun r = RunLimit(true, value, [](TAxisMaxMin* d) {
    // -5.5 is also less than one day, so hiding the date for everything below 1 would lose it
    // here.
    EXPECT_TRUE(d->EMaximum->isVisible());
    EXPECT_EQ(d->EMaximum->text(), "12/25/1899");
    EXPECT_EQ(d->EMinimum->text(), "12:00:00 PM");
    ClickOn(d->BitBtn1);
  });
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(r.Value, -5.5);
}

// The texts leave out milliseconds and digits beyond fifteen: OK without a change keeps
// the value exactly; a changed text is read.
TEST(AxisMaxMinDialog, OkWithoutAChangeKeepsTheValueExactly) {
  // Values their texts cannot hold: a quarter of a second past noon, three quarters of a second
  // past noon on a date, and 0.1 + 0.2, which fifteen digits write as 0.3 although it is a
  // different double.
  struct Case {
    bool DateTime;
    double Value;
  } cases[] = {{true, 0.5 + 0.25 / 86400}, {true, 45000.5 + 0.75 / 86400}, {false, 0.1 + 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value);
    const LimitRun r = RunLimit(c.DateTime, c.Value, [](TAxisMaxMin* d) { ClickOn(d->BitBtn1); });
    EXPECT_TRUE(r.Ok);
    // Compared exactly on purpose: a value read back from its text would miss by the part the text
    // leaves out.
    EXPECT_EQ(r.Value, c.Value);
  }
  // Once the text differs it is what counts: the quarter of a second is gone and the result is
  // noon plus one whole second.
  const LimitRun r = RunLimit(true, 0.5 + 0.25 / 86400, [](TAxisMaxMin* d) {
    TypeInto(d->EMinimum, QStringLiteral("12:00:01 PM"));
    ClickOn(d->BitBtn1);
  });
  EXPECT_NEAR(r.Value, 0.5 + 1.0 / 86400, 1e-12);
}

TEST(AxisMaxMinDialog, WrongTextIsRefusedWithItsReasonAndChangesNothing) {
  // The reason quotes the text that was read. With a date showing, date and time are joined first,
  // so a wrong time is quoted behind 3/15/2023 (day 45000); with 0.5 the date is hidden and the
  // time stands alone.
  struct Case {
    bool DateTime;
    double Value;
    const char* Field;  // "max" or "min"
    const char* Typed;
    const char* Reason;
  } cases[] = {
      {false, 7, "max", "seven", "'seven' is not a valid floating point value"},
      {true, 45000.5, "min", "99:00", "'3/15/2023 99:00' is not a valid date and time"},
      {true, 0.5, "min", "noon", "'noon' is not a valid time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    MessageAnswer messages;
    const LimitRun r = RunLimit(c.DateTime, c.Value, [&](TAxisMaxMin* d) {
      TypeInto(QLatin1String(c.Field) == "max" ? d->EMaximum : d->EMinimum, QString::fromLatin1(c.Typed));
      ClickOn(d->BitBtn1);
      EXPECT_TRUE(d->isVisible());
      // A failed ASSERT leaves only this callback; RunLimit then cancels the dialog that is still
      // open, so the test ends instead of hanging.
      ASSERT_EQ(messages.Texts.size(), 1);
      EXPECT_EQ(messages.Texts[0], Format(MsgIncorrectValueReason, {QString::fromLatin1(c.Reason)}));
      ClickOn(d->BitBtn2);
    });
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Value, c.Value);
  }
}

// Opened as the axis page opens it, with its caption: at least the designed 274 x 79 and
// the whole caption in the title bar.
TEST(AxisMaxMinLayout, OpensAtLeastAtItsDesignedSizeWithItsWholeCaption) {
  for (bool dateTime : {true, false}) {
    // Built here and not through RunLimit, which expects the default window title, while this test
    // sets a caption of its own.
    auto* d = CreateDialogForm<TAxisMaxMin>(nullptr);
    TFormFreer freer{d};
    d->SetCaption(MsgMinimum + QStringLiteral(" Left"));
    d->IsDateTime = dateTime;
    d->MaxMin = 45000.25;
    ModalAnswer answer([&](QDialog* D) {
      EXPECT_GE(d->width(), 274);
      EXPECT_GE(d->height(), 79);
      ExpectCaptionFits(D);
      ExpectNothingClippedOrOverlapping(d);
      ClickOn(d->BitBtn2);
    });
    ShowModalForm(d, d->BitBtn2);
    EXPECT_EQ(answer.Count, 1);
  }
}

// In the dialog window it runs in, as the user sees it.
TEST(AxisMaxMinLayout, NothingClippedOrOverlapping) {
  struct Case {
    bool DateTime;
    double Value;
    const char* Name;
  } cases[] = {{true, 45000.25, "AxisMaxMinDateTime"}, {true, 0.25, "AxisMaxMinTime"}, {false, 12, "AxisMaxMin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RunLimit(c.DateTime, c.Value, [&](TAxisMaxMin* d) {
      ExpectNothingClippedOrOverlapping(d);
      // Pictures are written only when this variable names a directory; otherwise the test leaves
      // no files behind.
      const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
      if (!dir.isEmpty()) d->window()->grab().save(QDir(dir).filePath(QString::fromLatin1(c.Name) + ".png"));
      ClickOn(d->BitBtn2);
    });
  }
}

}  // namespace
