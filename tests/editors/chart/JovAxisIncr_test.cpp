// The axis increment dialog and the increment texts: standard steps and custom values of
// date-time axes, plain numbers of other axes, and refused text that keeps the dialog
// open.
#include "JovAxisIncr.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "EditorTest.h"
#include "JovConst.h"
#include "JovProcs.h"

namespace {

// Checks the functions that turn an axis increment into text and back, then the dialog that edits
// one. Increments of date-time axes are counted in days, so Second is 1/86400 and 2.25 means two
// days and six hours; other axes use the bare number. RunIncrement loads Increment, IsExact and
// IStep into the form, runs it modally with a callback from the test and returns the fields as the
// dialog left them. The expected texts in the dialog tests are in the same form as those the text
// functions give.
constexpr double Second = 1.0 / 86400;

TEST(AxisIncrementText, StepCaptionsCustomTextsAndNumbers) {
  // Exact asks for the name of a standard step and falls back to days and time when none matches:
  // 0.3 day is 7.2 hours, so it reads 7:12:00 AM. Without Exact even 1 is just the number of days.
  // Format is filled in only for the plain numbers, as the date-time rows do without one.
  struct Case {
    bool DateTime;
    bool Exact;
    const char* Format;
    double Increment;
    const char* Text;
  } cases[] = {
      {true, false, "", 1, "1"},                             // whole days only
      {true, false, "", 1.5, "1 12:00:00 PM"},               // days and the time of the fraction
      {true, false, "", 0.25, "6:00:00 AM"},                 // below a day: the time alone
      {true, false, "", 0, "12:00:01 AM"},                   // none: one second
      {true, false, "", -2, "12:00:01 AM"},
      {true, true, "", 1, "One Day"},
      {true, true, "", Second, "One Second"},
      {true, true, "", 1.0 / 86400e3, "One Millisecond"},
      {true, true, "", 365, "One Year"},
      {true, true, "", 15, "Half Month"},
      {true, true, "", 1.0 / 86400e6, "12:00:00 AM"},        // the microsecond has no item
      {true, true, "", 0.3, "7:12:00 AM"},                   // exact, but no step
      {true, true, "", 2.25, "2 6:00:00 AM"},
      {false, true, "0.00", 2.5, "2.50"},
      {false, false, "#,##0.###", 12345.5, "12,345.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(AxisIncrementText(c.DateTime, c.Exact, QString::fromLatin1(c.Format), c.Increment),
              QString::fromLatin1(c.Text));
  }
}

TEST(AxisIncrementText, EveryItemNamesTheStepAfterIt) {
  // Both ends of the index range give an empty caption. The named steps run from 1 to 26, the same
  // number as the items in the dialog's list.
  EXPECT_EQ(DateTimeStepCaption(0), QString());
  EXPECT_EQ(DateTimeStepCaption(DateTimeStepCount), QString());
  EXPECT_EQ(DateTimeStepCaption(1), "One Millisecond");
  EXPECT_EQ(DateTimeStepCaption(7), "One Minute");
  // The list item is one lower than the step: week is step 19 and item 18, which the dialog tests
  // choose by its item number.
  EXPECT_EQ(DateTimeStepCaption(19), "One Week");
  EXPECT_EQ(DateTimeStepCaption(26), "One Year");
}

TEST(AxisIncrementText, CustomTextsAreRead) {
  // A space separates days from time. Without one, a text with a colon is a time and any other is
  // a number of days, so 0.5 and 12:00 both mean half a day.
  struct Case {
    const char* Text;
    double Days;
  } cases[] = {{"2 06:00:00", 2.25}, {"0.5", 0.5}, {"12:00", 0.5}, {"3", 3}, {"1 12:00:00 PM", 1.5},
               {"0 00:00:30", 30 * Second}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_NEAR(StrToDateTimeIncrement(QString::fromLatin1(c.Text)), c.Days, 1e-9);
  }
  // One wrong half is enough to refuse the whole text: 2 xx has good days and x 06:00 a good time.
  for (const char* bad : {"abc", "2 xx", "x 06:00", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrToDateTimeIncrement(QString::fromLatin1(bad)), EConvertError);
  }
}

// Runs the dialog as the axis page does and answers it with Answer.
struct IncrementRun {
  bool Ok = false;
  double Increment = 0;
  bool Exact = false;
};
IncrementRun RunIncrement(bool DateTime, bool Exact, double Increment, const std::function<void(TAxisIncrement*)>& Answer) {
  auto* d = CreateDialogForm<TAxisIncrement>(nullptr);
  TFormFreer freer{d};
  d->IsDateTime = DateTime;
  d->IsExact = Exact;
  d->Increment = Increment;
  // IStep has to agree with Increment before the dialog is shown, because the list of standard
  // steps opens on it: 1 leads to One Day and 0.25 to Six Hours.
  d->IStep = FindDateTimeStep(Increment);
  ModalAnswer answer([&](QDialog* D) {
    // Finding the same form inside the running dialog shows that the window being answered is the
    // one that hosts d.
    auto* f = D->findChild<TAxisIncrement*>();
    EXPECT_EQ(f, d);
    EXPECT_EQ(D->windowTitle(), "Axis Increment");
    Answer(d);
    // Cancels a dialog the callback left undecided, which would otherwise keep the modal run going
    // and hang the test.
    if (D->isVisible() && D->result() == 0) ClickOn(d->BCancel);
  });
  IncrementRun r;
  r.Ok = ShowModalForm(d, d->BCancel) == mrOk;
  EXPECT_EQ(answer.Count, 1);
  // Taken whether OK or Cancel ended the run, so a test can check that a refused value never
  // reached the form's Increment.
  r.Increment = d->Increment;
  r.Exact = d->IsExact;
  return r;
}

TEST(AxisIncrementDialog, AnExactDayOpensOnTheStandardStepsAndOneSecondIsTaken) {
  const IncrementRun r = RunIncrement(true, true, 1, [](TAxisIncrement* d) {
    EXPECT_TRUE(d->RBStandard->isChecked());
    EXPECT_EQ(d->CBSteps->currentText(), "One Day");
    // One item for each named step; the nameless step 0 is not offered.
    EXPECT_EQ(d->CBSteps->count(), 26);
    EXPECT_TRUE(d->CBSteps->isEnabled());
    EXPECT_TRUE(d->CBSteps->hasFocus());
    EXPECT_TRUE(d->ECustom->text().isEmpty());
    EXPECT_FALSE(d->ECustom->isEnabled());
    EXPECT_TRUE(d->CBExact->isVisible());
    EXPECT_TRUE(d->CBExact->isChecked());
    EXPECT_TRUE(d->CBExact->isEnabled());
    EXPECT_EQ(d->ECustom->toolTip(), MsgEnterDaysTimeHint);
    ChooseItem(d->CBSteps, 1);
    EXPECT_EQ(d->CBSteps->currentText(), "One Second");
    ClickOn(d->BOk);
  });
  EXPECT_TRUE(r.Ok);
  EXPECT_NEAR(r.Increment, Second, 1e-15);
  EXPECT_TRUE(r.Exact);
}

TEST(AxisIncrementDialog, ACustomDateTimeIncrementIsTypedAsDaysAndTime) {
  struct Case {
    const char* Typed;
    double Days;
  } cases[] = {{"2 06:00:00", 2.25}, {"0.5", 0.5}, {"12:00", 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    // Opened with Exact off, so the dialog starts on the custom choice with 1.5 written as one day
    // and noon.
    const IncrementRun r = RunIncrement(true, false, 1.5, [&](TAxisIncrement* d) {
      EXPECT_TRUE(d->RBCustom->isChecked());
      EXPECT_EQ(d->ECustom->text(), "1 12:00:00 PM");
      EXPECT_TRUE(d->ECustom->isEnabled());
      EXPECT_FALSE(d->CBSteps->isEnabled());
      // No item is selected while a custom value is in use, so the disabled list does not suggest
      // a step.
      EXPECT_EQ(d->CBSteps->currentIndex(), -1);
      EXPECT_FALSE(d->CBExact->isChecked());
      EXPECT_FALSE(d->CBExact->isEnabled());
      TypeInto(d->ECustom, QString::fromLatin1(c.Typed));
      ClickOn(d->BOk);
    });
    EXPECT_TRUE(r.Ok);
    EXPECT_NEAR(r.Increment, c.Days, 1e-9);
    EXPECT_FALSE(r.Exact);
  }
}

TEST(AxisIncrementDialog, SwitchingBetweenStandardAndCustom) {
  // Not exact, so the dialog starts on custom, although 0.25 day does match a step.
  const IncrementRun r = RunIncrement(true, false, 0.25, [](TAxisIncrement* d) {
    ClickOn(d->RBStandard);
    EXPECT_TRUE(d->CBSteps->isEnabled());
    EXPECT_EQ(d->CBSteps->currentText(), "Six Hours");  // the item of the current step
    EXPECT_TRUE(d->CBExact->isChecked());
    EXPECT_TRUE(d->CBExact->isEnabled());
    EXPECT_FALSE(d->ECustom->isEnabled());
    // The form's IsExact follows the switch at once, while the dialog is still open and before OK.
    EXPECT_TRUE(d->IsExact);
    ClickOn(d->CBExact);  // unchecked: back to a custom value
    EXPECT_TRUE(d->RBCustom->isChecked());
    EXPECT_FALSE(d->IsExact);
    EXPECT_FALSE(d->CBSteps->isEnabled());
    EXPECT_FALSE(d->CBExact->isEnabled());
    EXPECT_TRUE(d->ECustom->isEnabled());
    // The custom text is made from the increment again: 0.25 day is 6:00:00 AM.
    EXPECT_EQ(d->ECustom->text(), "6:00:00 AM");
    ClickOn(d->RBStandard);
    ChooseItem(d->CBSteps, 18);
    ClickOn(d->BOk);
  });
  EXPECT_TRUE(r.Ok);
  // Item 18 is One Week, seven days; the step is given as a whole number, so an exact comparison
  // holds.
  EXPECT_EQ(r.Increment, 7);
  EXPECT_TRUE(r.Exact);
}

TEST(AxisIncrementDialog, WithoutAStepTheStandardChoiceShowsTheFirstItem) {
  const IncrementRun r = RunIncrement(true, true, 0.3, [](TAxisIncrement* d) {
    EXPECT_TRUE(d->RBCustom->isChecked());  // exact, but 0.3 day is no step
    ClickOn(d->RBStandard);
    EXPECT_EQ(d->CBSteps->currentIndex(), 0);
    ClickOn(d->BOk);
  });
  // OK takes the first item, One Millisecond, so 0.3 is replaced by 1/86400000 of a day.
  EXPECT_NEAR(r.Increment, 1.0 / 86400e3, 1e-15);
}

TEST(AxisIncrementDialog, APlainAxisHasOnlyTheNumberBesideOk) {
  // Exact is passed as true here, yet the date-time controls stay hidden: on a plain axis only
  // IsDateTime decides.
  const IncrementRun r = RunIncrement(false, true, 2.5, [](TAxisIncrement* d) {
    EXPECT_FALSE(d->RadioGroup1->isVisible());
    EXPECT_FALSE(d->CBSteps->isVisible());
    EXPECT_FALSE(d->CBExact->isVisible());
    EXPECT_TRUE(d->ECustom->isVisible());
    EXPECT_TRUE(d->LIncrement->isVisible());
    EXPECT_TRUE(d->ECustom->isEnabled());
    EXPECT_TRUE(d->ECustom->hasFocus());
    EXPECT_TRUE(d->ECustom->toolTip().isEmpty());
    EXPECT_EQ(d->ECustom->text(), "2.5");
    // Moved up to the height of OK, with its label.
    const QRect ok(d->BOk->mapTo(d, QPoint(0, 0)), d->BOk->size());
    // The widgets may sit in different parents, so their positions are mapped to the form before
    // they are compared.
    const QRect edit(d->ECustom->mapTo(d, QPoint(0, 0)), d->ECustom->size());
    const QRect label(d->LIncrement->mapTo(d, QPoint(0, 0)), d->LIncrement->size());
    // Centres closer than half a button height count as the same row, which leaves room for edits
    // and buttons of different heights.
    EXPECT_LT(std::abs(edit.center().y() - ok.center().y()), ok.height() / 2) << edit.y() << " " << ok.y();
    EXPECT_LT(std::abs(label.center().y() - edit.center().y()), edit.height() / 2);
    TypeInto(d->ECustom, QStringLiteral("40"));
    ClickOn(d->BOk);
  });
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(r.Increment, 40);
}

// The texts leave out milliseconds and digits beyond fifteen: OK without a change keeps
// the increment exactly.
TEST(AxisIncrementDialog, OkWithoutAChangeKeepsTheIncrementExactly) {
  // Increments their texts would shorten: one and a half milliseconds, two days with 0.4 second,
  // and 0.1 + 0.2, which is not the double that 0.3 reads as.
  struct Case {
    bool DateTime;
    double Increment;
  } cases[] = {{true, 1.5 / 86400e3}, {true, 2 + 0.4 / 86400}, {false, 0.1 + 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Increment);
    const IncrementRun r = RunIncrement(c.DateTime, false, c.Increment, [](TAxisIncrement* d) { ClickOn(d->BOk); });
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.Increment, c.Increment);
  }
}

TEST(AxisIncrementDialog, WrongTextIsRefusedWithItsReasonAndTheDialogStaysOpen) {
  // The reason shows which reader refused. xyz has neither a space nor a colon, so it is read as a
  // number of days; in 2 25:99 the days are good and only the time is quoted.
  struct Case {
    bool DateTime;
    const char* Typed;
    const char* Reason;
  } cases[] = {{false, "abc", "'abc' is not a valid floating point value"},
               {true, "xyz", "'xyz' is not a valid floating point value"},
               {true, "2 25:99", "'25:99' is not a valid time"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    MessageAnswer messages;
    const IncrementRun r = RunIncrement(c.DateTime, false, 3, [&](TAxisIncrement* d) {
      TypeInto(d->ECustom, QString::fromLatin1(c.Typed));
      ClickOn(d->BOk);
      EXPECT_TRUE(d->isVisible());  // still open
      // A failure here leaves the callback only, and RunIncrement then cancels the open dialog.
      ASSERT_EQ(messages.Texts.size(), 1);
      EXPECT_EQ(messages.Texts[0], Format(MsgIncorrectValueReason, {QString::fromLatin1(c.Reason)}));
      // Spells out the wording, which the line above takes from the same constant as the dialog:
      // 25 characters of fixed text and the quote that opens the reason make 26.
      EXPECT_EQ(messages.Texts[0].left(26), "Incorrect value. Reason: '");
      ClickOn(d->BCancel);
    });
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Increment, 3);
  }
}

TEST(AxisIncrementDialog, EscapeCancels) {
  const IncrementRun r = RunIncrement(false, false, 3, [](TAxisIncrement* d) {
    TypeInto(d->ECustom, QStringLiteral("9"));
    // The key goes to the window around the form, not to the edit, and the 9 already typed must be
    // dropped.
    QTest::keyClick(d->window(), Qt::Key_Escape);
  });
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Increment, 3);
}

// Opened as the axis page opens it, with its caption: at least the designed 327 x 114,
// the whole caption in the title bar and no label cut.
TEST(AxisIncrementLayout, OpensAtLeastAtItsDesignedSizeWithItsWholeCaption) {
  for (bool dateTime : {true, false}) {
    SCOPED_TRACE(dateTime ? "date-time axis" : "plain axis");
    // Built by hand because RunIncrement expects the title Axis Increment, and this test gives the
    // form the longer caption that names an axis.
    auto* d = CreateDialogForm<TAxisIncrement>(nullptr);
    TFormFreer freer{d};
    d->SetCaption(Format(MsgDesiredIncrement, {QStringLiteral("Left Axis")}));
    d->IsDateTime = dateTime;
    d->Increment = 1;
    d->IStep = FindDateTimeStep(1);
    ModalAnswer answer([&](QDialog* D) {
      EXPECT_EQ(D->windowTitle(), QStringLiteral("Desired Left Axis Increment"));
      EXPECT_GE(d->width(), 327);
      EXPECT_GE(d->height(), 114);
      ExpectCaptionFits(D);
      ExpectNothingClippedOrOverlapping(d);
      // The size hint is the room a label's text asks for, so a narrower label would show its text
      // cut. Hidden labels are passed over, as they take no part in the layout.
      for (QLabel* l : d->findChildren<QLabel*>())
        if (l->isVisible()) EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
      ClickOn(d->BCancel);
    });
    ShowModalForm(d, d->BCancel);
    EXPECT_EQ(answer.Count, 1);
  }
}

// In the dialog window it runs in, as the user sees it.
TEST(AxisIncrementLayout, NothingClippedOrOverlapping) {
  for (bool dateTime : {true, false}) {
    const QString name = dateTime ? QStringLiteral("AxisIncrementDateTime") : QStringLiteral("AxisIncrement");
    SCOPED_TRACE(name.toStdString());
    RunIncrement(dateTime, true, 1, [&](TAxisIncrement* d) {
      ExpectNothingClippedOrOverlapping(d);
      const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
      // Saved only when the variable gives a directory; each kind of axis has its own file name.
      if (!dir.isEmpty()) d->window()->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
      ClickOn(d->BCancel);
    });
  }
}

}  // namespace
