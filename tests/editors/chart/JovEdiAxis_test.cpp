// The axis page: the axis list with custom axes added and removed, each tab loaded from
// the axis and writing it at once, the range and increment dialogs run from the page
// (Cancel and wrong values change nothing), date-time axes and the logarithmic scale.
#include "JovEdiAxis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "EditorTest.h"
#include "HalfTypedTest.h"
#include "JovAxMaxMin.h"
#include "JovAxisIncr.h"
#include "JovConst.h"
#include "JovEdiFont.h"
#include "Series.h"

namespace {

// Works the axis page as a user would and checks that edits reach the axis at once, while refused
// or cancelled ones leave it as it was. SetUp plots ten points with Y from 10 to 100 and opens the
// page on the left axis. A test picks an axis from the list, switches to a tab and uses its
// widgets; a dialog is answered by a ModalAnswer set up before the click that opens it. Snapshots
// of the published properties show that nothing else changed. The later tests without the fixture
// build their own charts.
class AxisPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TLineSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    for (int i = 0; i < 10; ++i) Series->AddXYPoint(i, 10 + i * 10);  // Y 10 .. 100
    Chart = Painted.Chart;
    Painted.Paint();
    Page = TFormJovAxis::CreateForAxis(nullptr, Chart->LeftAxis());
    // Never smaller than the page's own minimum, so the widgets the tests click have their full
    // room.
    Page->resize(Page->minimumSizeHint().expandedTo(QSize(560, 330)));
    Page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page));
    Painted.Paint();
  }
  void TearDown() override {
    // Page is null when a test has freed the page itself. Otherwise it goes before the series,
    // while the axis it shows is still in use.
    if (Page) Page->Free();
    delete Series;
  }
  void Tab(QWidget* Sheet) { Page->PageAxis->setCurrentWidget(Sheet); }
  // Clicks the list item as a user does.
  void Pick(int Row) {
    // Rows are 0 left, 1 right, 2 top, 3 bottom, 4 depth, and from 5 on the custom axes. The click
    // goes to the middle of the item in viewport coordinates, so it takes the same path as a real
    // selection.
    QListWidget* l = Page->LBAxes;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(Row)).center());
  }
  // Makes the bottom axis a date-time axis over Days days from 1 Mar 2024.
  void DateTimeBottomAxis(double Days) {
    Series->Clear();
    Series->XValues()->SetDateTime(true);
    const double start = EncodeDate(2024, 3, 1);
    // Eleven evenly spaced points, the last exactly Days after the first: with 7 the axis runs
    // from 1 March to 8 March, both at midnight, and the range tests build on these dates.
    for (int i = 0; i <= 10; ++i) Series->AddXYPoint(start + Days * i / 10, i);
    Painted.Paint();
  }
  // Runs the dialog of Button answered by Type (which types and presses a button; a
  // dialog still open then, having refused the value, is cancelled) and expects the axis
  // as it was and Message shown (nothing when empty).
  void ExpectAxisKept(TChartAxis* A, QAbstractButton* Button, const std::function<void(QDialog*)>& Type,
                      const QString& Message) {
    // Taken before the click, so whatever the page writes on its way into the dialog is caught as
    // well.
    const QStringList before = PublishedSnapshot(A);
    MessageAnswer messages;
    ModalAnswer answer([&](QDialog* D) {
      Type(D);
      if (D->isVisible() && D->result() == 0) {
        auto* range = D->findChild<TAxisMaxMin*>();
        // Both dialogs come through here. Without a range form inside, the window must be the
        // increment dialog, which has a cancel button of its own.
        ClickOn(range ? static_cast<QWidget*>(range->BitBtn2) : D->findChild<TAxisIncrement*>()->BCancel);
      }
    });
    ClickOn(Button);
    EXPECT_EQ(answer.Count, 1);
    EXPECT_EQ(PublishedSnapshot(A), before);
    // The whole list is compared, so a second message or an unexpected one fails too, not only a
    // missing one.
    EXPECT_EQ(messages.Texts, Message.isEmpty() ? QStringList() : QStringList{Message});
  }
  QStringList Items() const {
    QStringList s;
    for (int i = 0; i < Page->LBAxes->count(); ++i) s << Page->LBAxes->item(i)->text();
    return s;
  }
  PaintedChart Painted;
  TChart* Chart = nullptr;
  TLineSeries* Series = nullptr;
  TFormJovAxis* Page = nullptr;
};

TEST_F(AxisPageTest, TheListHoldsTheFiveAxesThenTheCustomOnes) {
  EXPECT_EQ(Items(), (QStringList{"Left Axis", "Right Axis", "Top Axis", "Bottom Axis", "Depth Axis"}));
  EXPECT_EQ(Page->LBAxes->currentRow(), 0);
  EXPECT_EQ(Page->PageAxis->currentWidget(), Page->TabScales);
  QStringList tabs;
  for (int i = 0; i < Page->PageAxis->count(); ++i) tabs << Page->PageAxis->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"Scales", "Title", "Labels", "Ticks", "Minor", "Position"}));
  // The same order as the captions above; the list row is the index into both.
  const TChartAxis* expected[] = {Chart->LeftAxis(), Chart->RightAxis(), Chart->TopAxis(), Chart->BottomAxis(),
                                  Chart->DepthAxis()};
  for (int i = 0; i < 5; ++i) {
    Pick(i);
    EXPECT_EQ(Page->Axis(), expected[i]) << i;
    // The five standard axes belong to the chart and cannot be deleted, so the button serves
    // custom axes only.
    EXPECT_FALSE(Page->BDelete->isEnabled()) << i;
  }
}

TEST_F(AxisPageTest, TwoCustomAxesAreListedAndDeletingTheFirstSelectsTheDepthAxis) {
  auto* first = static_cast<TChartAxis*>(Chart->CustomAxes()->Add());
  auto* second = static_cast<TChartAxis*>(Chart->CustomAxes()->Add());
  // The axes were added behind the page's back; showing the form again is what fills the list
  // anew.
  Page->FormShow(nullptr);
  EXPECT_EQ(Items().mid(5), (QStringList{"Custom 0", "Custom 1"}));
  Pick(6);
  EXPECT_EQ(Page->Axis(), second);
  Pick(5);
  EXPECT_EQ(Page->Axis(), first);
  EXPECT_TRUE(Page->BDelete->isEnabled());
  Tab(Page->TabPositions);
  EXPECT_TRUE(Page->CBOtherSide->isEnabled());
  EXPECT_TRUE(Page->CBHorizAxis->isEnabled());
  // A series is tied to the axis about to be deleted, because it would be left with a dangling
  // pointer if the deletion did not reset it.
  Series->SetCustomVertAxis(first);
  Painted.Paint();
  ClickOn(Page->BDelete);
  EXPECT_EQ(Series->CustomVertAxis(), nullptr);  // the series forgets the axis
  EXPECT_EQ(Chart->CustomAxes()->Count(), 1);
  EXPECT_EQ(Chart->CustomAxes()->Items(0), second);
  // The selection moves to the row above the deleted one: 5 was removed, so 4, the depth axis, is
  // next.
  EXPECT_EQ(Page->LBAxes->currentRow(), 4);
  EXPECT_EQ(Page->LBAxes->currentItem()->text(), "Depth Axis");
  EXPECT_EQ(Page->Axis(), Chart->DepthAxis());
  EXPECT_FALSE(Page->BDelete->isEnabled());
  EXPECT_FALSE(Page->CBOtherSide->isEnabled());
  EXPECT_EQ(Items().mid(5), QStringList{"Custom 0"});  // numbered again
  EXPECT_TRUE(Painted.Repaints());
  Painted.Paint();
}

TEST_F(AxisPageTest, AddMakesACustomAxisAndEditsIt) {
  ClickOn(Page->BAdd);
  // The page adds the axis to the chart, not just to its list, and then selects it, so the clicks
  // below edit the new axis.
  ASSERT_EQ(Chart->CustomAxes()->Count(), 1);
  TChartAxis* custom = Chart->CustomAxes()->Items(0);
  EXPECT_EQ(Page->Axis(), custom);
  EXPECT_EQ(Page->LBAxes->currentRow(), 5);
  EXPECT_EQ(Page->LBAxes->currentItem()->text(), "Custom 0");
  EXPECT_TRUE(Page->BDelete->isEnabled());
  Tab(Page->TabPositions);
  ClickOn(Page->CBHorizAxis);
  EXPECT_TRUE(custom->Horizontal());
  ClickOn(Page->CBOtherSide);
  EXPECT_TRUE(custom->OtherSide());
  // A second axis takes the next number and leaves the name of the first as it is.
  ClickOn(Page->BAdd);
  EXPECT_EQ(Items().mid(5), (QStringList{"Custom 0", "Custom 1"}));
}

TEST_F(AxisPageTest, StandardAxesHaveNoOtherSideAndHorizontalOnesNoDefaultAlignment) {
  Tab(Page->TabPositions);
  EXPECT_FALSE(Page->CBOtherSide->isEnabled());
  EXPECT_FALSE(Page->CBHorizAxis->isEnabled());
  EXPECT_TRUE(Page->CBLabelAlign->isEnabled());  // left: vertical
  Pick(3);                                        // bottom
  EXPECT_FALSE(Page->CBLabelAlign->isEnabled());
  EXPECT_FALSE(Page->CBOtherSide->isEnabled());
  Pick(4);  // depth
  EXPECT_FALSE(Page->CBLabelAlign->isEnabled());
  Tab(Page->TabScales);
  // The depth axis is still picked here; it has no logarithmic scale, while the right axis below
  // offers it again.
  EXPECT_FALSE(Page->CBLogarithmic->isEnabled());
  EXPECT_FALSE(Page->ELogBase->isEnabled());
  Pick(1);
  EXPECT_TRUE(Page->CBLogarithmic->isEnabled());
}

TEST_F(AxisPageTest, TheChartsSwitchesAndTheScalesBoxes) {
  TChartAxis* a = Chart->LeftAxis();
  // This switch and the next belong to the chart as a whole, so the checks read the chart and not
  // the axis being edited.
  ClickOn(Page->CBShow);
  EXPECT_FALSE(Chart->AxisVisible());
  ClickOn(Page->CBAxisBeh);
  EXPECT_FALSE(Chart->AxisBehind());
  // Clears the way for the repaint check: only the inverted scale has changed since this paint.
  Painted.Paint();
  ClickOn(Page->CBInverted);
  EXPECT_TRUE(a->Inverted());
  EXPECT_TRUE(Painted.Repaints());
  ClickOn(Page->CBVisible);
  EXPECT_FALSE(a->Visible());
  TypeInto(Page->EMinOff, QStringLiteral("-12"));
  EXPECT_EQ(a->MinimumOffset(), -12);
  // The maximum has its own inner tab, which must be in front before its edit can be typed into.
  Page->PageScales->setCurrentWidget(Page->TabMaximum);
  TypeInto(Page->EMaxOff, QStringLiteral("8"));
  EXPECT_EQ(a->MaximumOffset(), 8);
}

TEST_F(AxisPageTest, AutomaticOffClearsBothLimitsAndOnSetsThemAgain) {
  TChartAxis* a = Chart->LeftAxis();
  EXPECT_TRUE(Page->CBAutomatic->isChecked());
  // While the axis is fully automatic there is nothing to set by hand, so the limit button and the
  // box for a single limit are both disabled.
  EXPECT_FALSE(Page->BAxisMax->isEnabled());
  EXPECT_FALSE(Page->CBAutoMax->isEnabled());
  ClickOn(Page->CBAutomatic);
  EXPECT_FALSE(a->Automatic());
  EXPECT_FALSE(a->AutomaticMaximum());
  EXPECT_FALSE(a->AutomaticMinimum());
  EXPECT_FALSE(Page->CBAutoMin->isChecked());
  EXPECT_TRUE(Page->CBAutoMin->isEnabled());
  EXPECT_TRUE(Page->BAxisMin->isEnabled());
  ClickOn(Page->CBAutoMin);
  EXPECT_TRUE(a->AutomaticMinimum());
  EXPECT_FALSE(Page->BAxisMin->isEnabled());
  // One automatic limit is not enough: the axis counts as automatic only when both are, and the
  // maximum is still fixed.
  EXPECT_FALSE(a->Automatic());
  ClickOn(Page->CBAutomatic);
  EXPECT_TRUE(a->Automatic());
  EXPECT_TRUE(a->AutomaticMaximum());
  EXPECT_TRUE(a->AutomaticMinimum());
  EXPECT_EQ(a->Maximum(), 100);  // recomputed from the data
  EXPECT_EQ(a->Minimum(), 10);
}

// A fixed-range left axis from 10 to 100.
class AxisRangeTest : public AxisPageTest {
 protected:
  // The base class must build the page before its box can be clicked. Turning automatic off
  // enables the limit buttons and keeps the present limits, 10 and 100, which the wrong ranges
  // below are measured against.
  void SetUp() override {
    AxisPageTest::SetUp();
    ClickOn(Page->CBAutomatic);
    A = Chart->LeftAxis();
  }
  TChartAxis* A = nullptr;
};

TEST_F(AxisRangeTest, TheMaximumDialogWritesTheMaximum) {
  ModalAnswer answer([&](QDialog* D) {
    auto* d = D->findChild<TAxisMaxMin*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(D->windowTitle(), "Maximum Left Axis");
    EXPECT_EQ(d->LDate->text(), "Value:");
    EXPECT_EQ(d->EMaximum->text(), "100");
    EXPECT_FALSE(d->EMinimum->isVisible());
    TypeInto(d->EMaximum, QStringLiteral("250"));
    ClickOn(d->BitBtn1);
  });
  // The button for the maximum is on the inner tab, so the tab is switched first; painting then
  // lets the repaint check answer for the dialog's change alone.
  Page->PageScales->setCurrentWidget(Page->TabMaximum);
  Painted.Paint();
  ClickOn(Page->BAxisMax);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(A->Maximum(), 250);
  EXPECT_FALSE(A->AutomaticMaximum());
  // The label on the page must be refreshed too, not only the axis.
  EXPECT_EQ(Page->LAxisMax->text(), "250");
  EXPECT_TRUE(Painted.Repaints());
}

TEST_F(AxisRangeTest, TheMinimumDialogNamesTheAxisByItsTitle) {
  // A title with text replaces the standard name in the dialog's caption: Minimum Sales instead of
  // Minimum Left Axis.
  A->Title()->SetCaption(QStringLiteral("Sales"));
  ModalAnswer answer([&](QDialog* D) {
    auto* d = D->findChild<TAxisMaxMin*>();
    EXPECT_EQ(D->windowTitle(), "Minimum Sales");
    EXPECT_EQ(d->EMaximum->text(), "10");
    // EMaximum holds the value for either limit; which one is written depends on the button that
    // opened the dialog.
    TypeInto(d->EMaximum, QStringLiteral("-5.5"));
    ClickOn(d->BitBtn1);
  });
  ClickOn(Page->BAxisMin);
  EXPECT_EQ(A->Minimum(), -5.5);
  EXPECT_EQ(Page->LAxisMin->text(), "-5.5");
}

TEST_F(AxisRangeTest, CancelAndWrongRangesLeaveTheAxisAsItWas) {
  // With a range of 10 to 100, 5 is refused as a maximum and 101 as a minimum, though both read
  // well as numbers; lots already fails as text. The cancelled rows use values that would be
  // accepted, so only Cancel can be what keeps the axis unchanged.
  struct Case {
    const char* Name;
    bool Maximum;
    const char* Typed;
    bool Cancel;
    QString Message;
  } cases[] = {
      {"cancel", true, "500", true, QString()},
      {"escape", false, "1", true, QString()},
      {"no number", true, "lots", false,
       Format(MsgIncorrectValueReason, {QStringLiteral("'lots' is not a valid floating point value")})},
      {"maximum below the minimum", true, "5", false, Format(MsgIncorrectValueReason, {MsgAxisMaximumBelowMinimum})},
      {"minimum above the maximum", false, "101", false, Format(MsgIncorrectValueReason, {MsgAxisMinimumAboveMaximum})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectAxisKept(
        A, c.Maximum ? Page->BAxisMax : Page->BAxisMin,
        [&](QDialog* D) {
          auto* d = D->findChild<TAxisMaxMin*>();
          TypeInto(d->EMaximum, QString::fromLatin1(c.Typed));
          // The name also chooses the way out: escape presses the key, and the other rows click
          // Cancel or OK as the row says.
          if (QLatin1String(c.Name) == "escape")
            QTest::keyClick(D, Qt::Key_Escape);
          else
            ClickOn(c.Cancel ? d->BitBtn2 : d->BitBtn1);
        },
        c.Message);
  }
}

TEST_F(AxisPageTest, TheIncrementDialogWritesTheIncrement) {
  TChartAxis* a = Chart->LeftAxis();
  // The page writes the increment in the axis's own format, so 0 shows as 0.0 on the label, while
  // the dialog opens with the bare 0.
  a->SetAxisValuesFormat(QStringLiteral("0.0"));
  // The format was set directly on the axis after the page had loaded, so the page has to be shown
  // again to pick it up.
  Page->FormShow(nullptr);
  EXPECT_EQ(Page->LAxisIncre->text(), "0.0");
  ModalAnswer answer([&](QDialog* D) {
    auto* d = D->findChild<TAxisIncrement*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(D->windowTitle(), "Desired Left Axis Increment");
    EXPECT_FALSE(d->RadioGroup1->isVisible());
    EXPECT_EQ(d->ECustom->text(), "0");
    TypeInto(d->ECustom, QStringLiteral("12.5"));
    ClickOn(d->BOk);
  });
  Painted.Paint();
  ClickOn(Page->BIncre);
  EXPECT_EQ(a->Increment(), 12.5);
  EXPECT_EQ(Page->LAxisIncre->text(), "12.5");
  EXPECT_TRUE(Painted.Repaints());
}

TEST_F(AxisPageTest, CancelAndWrongIncrementsLeaveTheAxisAsItWas) {
  TChartAxis* a = Chart->LeftAxis();
  a->SetIncrement(5);
  // -3 reads as a number but is refused for its sign, with a reason of its own; 7 would be
  // accepted and is dropped only because of Cancel.
  struct Case {
    const char* Typed;
    bool Cancel;
    QString Message;
  } cases[] = {
      {"7", true, QString()},
      {"five", false, Format(MsgIncorrectValueReason, {QStringLiteral("'five' is not a valid floating point value")})},
      {"-3", false, Format(MsgIncorrectValueReason, {MsgAxisIncrementNegative})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    ExpectAxisKept(
        a, Page->BIncre,
        [&](QDialog* D) {
          auto* d = D->findChild<TAxisIncrement*>();
          TypeInto(d->ECustom, QString::fromLatin1(c.Typed));
          ClickOn(c.Cancel ? d->BCancel : d->BOk);
        },
        c.Message);
  }
}

TEST_F(AxisPageTest, ADateTimeAxisTakesAStandardStepAndItsRangeAsDateAndTime) {
  DateTimeBottomAxis(7);
  TChartAxis* a = Chart->BottomAxis();
  // Set before the axis is picked, since picking loads the page: the label then reads One Day.
  a->SetIncrement(1);
  Pick(3);
  EXPECT_EQ(Page->LAxisIncre->text(), "One Day");
  ModalAnswer answer([&](QDialog* D) {
    auto* d = D->findChild<TAxisIncrement*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(D->windowTitle(), "Desired Bottom Axis Increment");
    EXPECT_TRUE(d->RBStandard->isChecked());
    EXPECT_EQ(d->CBSteps->currentText(), "One Day");
    ChooseItem(d->CBSteps, 18);  // one week
    ClickOn(d->BOk);
  });
  ClickOn(Page->BIncre);
  EXPECT_EQ(a->Increment(), 7);
  // Choosing a named step also marks the increment as exact, which is why the label shows One Week
  // and not the number of days.
  EXPECT_TRUE(a->ExactDateTime());
  EXPECT_EQ(Page->LAxisIncre->text(), "One Week");

  // The limits can be edited only with automatic off; they stay at the first and last point, 1
  // March and 8 March.
  ClickOn(Page->CBAutomatic);
  EXPECT_EQ(Page->LAxisMin->text(), "3/1/2024");  // midnight: the date alone
  const QStringList before = PublishedSnapshot(a);
  ModalAnswer range([&](QDialog* D) {
    auto* d = D->findChild<TAxisMaxMin*>();
    // The last point lies seven days after 1 March, at midnight, so the time edit shows 12:00:00
    // AM.
    EXPECT_EQ(d->EMaximum->text(), "3/8/2024");
    EXPECT_EQ(d->EMinimum->text(), "12:00:00 AM");
    TypeInto(d->EMinimum, QStringLiteral("12:00:00 PM"));
    ClickOn(d->BitBtn2);  // cancelled: nothing changes
  });
  ClickOn(Page->BAxisMax);
  EXPECT_EQ(PublishedSnapshot(a), before);
  ModalAnswer range2([&](QDialog* D) {
    auto* d = D->findChild<TAxisMaxMin*>();
    TypeInto(d->EMinimum, QStringLiteral("12:00:00 PM"));
    ClickOn(d->BitBtn1);
  });
  ClickOn(Page->BAxisMax);
  // Noon adds half a day to the date that was left untouched in the other edit.
  EXPECT_DOUBLE_EQ(a->Maximum(), EncodeDate(2024, 3, 8) + 0.5);
  // Away from midnight the label adds the time, unlike the minimum above, which shows its date
  // alone.
  EXPECT_EQ(Page->LAxisMax->text(), "3/8/2024 12:00:00 PM");
}

// On a date-time axis too, a date, time or increment typed wrong is refused and the
// axis stays as it was.
TEST_F(AxisPageTest, WrongDatesTimesAndIncrementsLeaveTheDateTimeAxisAsItWas) {
  DateTimeBottomAxis(7);
  TChartAxis* a = Chart->BottomAxis();
  Pick(3);
  ClickOn(Page->CBAutomatic);
  // Type only fills in the edit; OK is pressed by the caller below. Date and time are joined
  // before they are read, so a wrong date is quoted with the 12:00:00 AM beside it. 2/1/2024 is a
  // good date and is refused only because it lies before the minimum of 1 March.
  struct Case {
    const char* Name;
    QPushButton* Button;
    std::function<void(QDialog*)> Type;
    QString Reason;
  } cases[] = {
      {"date", Page->BAxisMax,
       [](QDialog* D) { TypeInto(D->findChild<TAxisMaxMin*>()->EMaximum, QStringLiteral("13/45/2024")); },
       QStringLiteral("'13/45/2024 12:00:00 AM' is not a valid date and time")},
      {"time", Page->BAxisMin,
       [](QDialog* D) { TypeInto(D->findChild<TAxisMaxMin*>()->EMinimum, QStringLiteral("25:61")); },
       QStringLiteral("'3/1/2024 25:61' is not a valid date and time")},
      {"maximum before the minimum", Page->BAxisMax,
       [](QDialog* D) { TypeInto(D->findChild<TAxisMaxMin*>()->EMaximum, QStringLiteral("2/1/2024")); },
       MsgAxisMaximumBelowMinimum},
      {"increment", Page->BIncre,
       [](QDialog* D) {
         auto* d = D->findChild<TAxisIncrement*>();
         // The custom edit is disabled until its radio button is chosen, so this click has to come
         // before the typing.
         ClickOn(d->RBCustom);
         TypeInto(d->ECustom, QStringLiteral("1 noon"));
       },
       QStringLiteral("'noon' is not a valid time")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectAxisKept(
        a, c.Button,
        [&](QDialog* D) {
          c.Type(D);
          auto* range = D->findChild<TAxisMaxMin*>();
          ClickOn(range ? static_cast<QWidget*>(range->BitBtn1) : D->findChild<TAxisIncrement*>()->BOk);
        },
        Format(MsgIncorrectValueReason, {c.Reason}));
  }
}

TEST_F(AxisPageTest, ACustomDateTimeIncrementShowsAsDaysAndTime) {
  DateTimeBottomAxis(7);
  TChartAxis* a = Chart->BottomAxis();
  Pick(3);
  ModalAnswer answer([&](QDialog* D) {
    auto* d = D->findChild<TAxisIncrement*>();
    ClickOn(d->RBCustom);
    TypeInto(d->ECustom, QStringLiteral("2 06:00:00"));
    ClickOn(d->BOk);
  });
  ClickOn(Page->BIncre);
  // Two days and 6 / 24 of a day. A typed increment is not exact, even where the axis could have
  // used a named step.
  EXPECT_EQ(a->Increment(), 2.25);
  EXPECT_FALSE(a->ExactDateTime());
  EXPECT_EQ(Page->LAxisIncre->text(), "2 6:00:00 AM");
}

TEST_F(AxisPageTest, DateTimeFormatsFollowTheRange) {
  // The formats on offer depend on the length of the axis: half a day brings formats of the time,
  // and a week those of the date. The last column is the format shown when the axis has none of
  // its own.
  struct Case {
    double Days;
    const char* Offered;
    const char* NotOffered;
    const char* Current;
  } cases[] = {{0.5, "hh:mm:ss", "yyyy-mm-dd", "h:nn AMPM"}, {7, "yyyy-mm-dd", "hh:mm:ss", "m/d/yyyy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Days);
    DateTimeBottomAxis(c.Days);
    Pick(3);
    Tab(Page->TabLabels);
    Page->PageLabels->setCurrentWidget(Page->TabLabelsFormat);
    EXPECT_EQ(Page->LabelAxisFormat->text(), MsgDateTimeFormat);
    EXPECT_GE(Page->CBFormat->findText(QString::fromLatin1(c.Offered)), 0);
    EXPECT_EQ(Page->CBFormat->findText(QString::fromLatin1(c.NotOffered)), -1);
    EXPECT_EQ(Page->CBFormat->currentText(), DefaultDateTimeFormatFor(c.Days));
    EXPECT_EQ(Page->CBFormat->currentText(), QString::fromLatin1(c.Current));
    ChooseItem(Page->CBFormat, Page->CBFormat->findText(QString::fromLatin1(c.Offered)));
    EXPECT_EQ(Chart->BottomAxis()->DateTimeFormat(), QString::fromLatin1(c.Offered));
    // The chosen format goes into the date-time format only; the number format of the same axis
    // keeps its default.
    EXPECT_EQ(Chart->BottomAxis()->AxisValuesFormat(), "#,##0.###");
    // Cleared, and the tab left below, so that the next length starts from its default format and
    // the labels tab is loaded afresh.
    Chart->BottomAxis()->SetDateTimeFormat(QString());
    Tab(Page->TabScales);
  }
}

TEST_F(AxisPageTest, ValueFormatsAreOfferedAndTypedOnes) {
  Tab(Page->TabLabels);
  Page->PageLabels->setCurrentWidget(Page->TabLabelsFormat);
  EXPECT_EQ(Page->LabelAxisFormat->text(), MsgValuesFormat);
  EXPECT_EQ(Page->CBFormat->currentText(), "#,##0.###");
  EXPECT_GE(Page->CBFormat->findText(QStringLiteral("0.0")), 0);
  QLineEdit* edit = Page->CBFormat->lineEdit();
  edit->setFocus();
  edit->selectAll();
  // The first key replaces the selected text, and the format reaches the axis as it is typed,
  // without Enter or a change of focus.
  QTest::keyClicks(edit, QStringLiteral("0.00"));
  EXPECT_EQ(Chart->LeftAxis()->AxisValuesFormat(), "0.00");
  EXPECT_TRUE(Chart->LeftAxis()->DateTimeFormat().isEmpty());
  // A format of the axis that is not in the list is added to it.
  Chart->LeftAxis()->SetAxisValuesFormat(QStringLiteral("0.0000"));
  // Leaving the tab and coming back makes the page load it again, which brings in the format set
  // directly on the axis.
  Tab(Page->TabScales);
  Tab(Page->TabLabels);
  EXPECT_EQ(Page->CBFormat->currentText(), "0.0000");
  // Appended as the last item, so the formats on offer keep their places.
  EXPECT_EQ(Page->CBFormat->findText(QStringLiteral("0.0000")), Page->CBFormat->count() - 1);
}

// Closing the page while a value is half typed: the edit losing its focus while the
// page goes reaches neither the half-destroyed page nor the axis, and refuses nothing.
TEST_F(AxisPageTest, ClosingThePageWithAValueHalfTypedChangesNothingAndShowsNothing) {
  // The edit is looked up through a function because each case runs on a new page: a pointer
  // stored here would belong to a page already freed.
  const struct {
    const char* Text;
    QLineEdit* (*Edit)(TFormJovAxis*);
  } cases[] = {
      {"abc", [](TFormJovAxis* P) { return P->ELogBase; }},
      {"5", [](TFormJovAxis* P) { return P->EMinOff; }},
      {"abc", [](TFormJovAxis* P) { return P->EMinOff; }},
  };
  TChartAxis* a = Chart->LeftAxis();
  // The edit of the base is enabled only on a logarithmic axis, and the first case types into it.
  a->SetLogarithmic(true);
  Page->Free();  // shown before the axis was logarithmic
  Page = nullptr;
  for (const auto& c : cases) {
    // Page is null at the start and after a page has been closed, so a new one is made with the
    // size SetUp uses.
    if (!Page) {
      Page = TFormJovAxis::CreateForAxis(nullptr, a);
      Page->resize(Page->minimumSizeHint().expandedTo(QSize(560, 330)));
      Page->show();
    }
    QLineEdit* edit = c.Edit(Page);
    SCOPED_TRACE(edit->objectName().toStdString() + " " + c.Text);
    ASSERT_TRUE(edit->isEnabled());
    // Stops the test when the half-typed state could not be reached, as closing the page would
    // then prove nothing.
    ASSERT_NO_FATAL_FAILURE(TypeHalfway(edit, QString::fromLatin1(c.Text)));
    ExpectFreedQuietly(Page, a);
  }
}

TEST_F(AxisPageTest, LogarithmicScaleAndItsBase) {
  TChartAxis* a = Chart->LeftAxis();
  EXPECT_FALSE(Page->ELogBase->isEnabled());
  EXPECT_EQ(Page->ELogBase->text(), "10");
  ClickOn(Page->CBLogarithmic);
  EXPECT_TRUE(a->Logarithmic());
  EXPECT_TRUE(Page->ELogBase->isEnabled());
  EXPECT_TRUE(Page->LogE->isEnabled());
  EXPECT_FALSE(Page->LogE->isChecked());
  TypeInto(Page->ELogBase, QStringLiteral("abc"));
  EXPECT_EQ(a->LogarithmicBase(), 10);  // no number: the base stays
  EXPECT_EQ(Page->ELogBase->text(), "10");
  TypeInto(Page->ELogBase, QStringLiteral("2"));
  EXPECT_EQ(a->LogarithmicBase(), 2);
  ClickOn(Page->LogE);
  // Equal to the last bit: the base is set from the constant itself and not from the text shown,
  // which may hold fewer digits.
  EXPECT_EQ(a->LogarithmicBase(), std::exp(1.0));
  EXPECT_TRUE(Page->LogE->isChecked());
  // The button has nothing left to do while the base is e; another base, such as 16 below, enables
  // it again.
  EXPECT_FALSE(Page->LogE->isEnabled());
  EXPECT_EQ(Page->ELogBase->text(), FloatToStr(std::exp(1.0)));
  TypeInto(Page->ELogBase, QStringLiteral("16"));
  EXPECT_EQ(a->LogarithmicBase(), 16);
  EXPECT_FALSE(Page->LogE->isChecked());
  EXPECT_TRUE(Page->LogE->isEnabled());
  TypeInto(Page->ELogBase, QStringLiteral("1.5"));  // below 2: the axis keeps its base
  EXPECT_EQ(a->LogarithmicBase(), 16);
  // The edit goes back to the base in force, so it never shows a number the axis did not take.
  EXPECT_EQ(Page->ELogBase->text(), "16");
  ClickOn(Page->CBLogarithmic);
  EXPECT_FALSE(a->Logarithmic());
  // Back on a linear scale both the base and its e button are out of use.
  EXPECT_FALSE(Page->ELogBase->isEnabled());
  EXPECT_FALSE(Page->LogE->isEnabled());
}

// The axis refuses a logarithmic scale over values of 0 or below and on dates: the box
// goes back, the scale stays linear and the user reads why.
TEST_F(AxisPageTest, ALogarithmicScaleTheAxisRefusesStaysLinear) {
  struct Case {
    const char* Name;
    int Row;
    QString Message;
  } cases[] = {{"negative values", 0, MsgLogarithmicAxisNegative}, {"dates", 3, MsgDateTimeAxisLogarithmic}};
  // One value of -50 spoils the left axis, and the dates on X spoil the bottom axis, so each row
  // meets exactly one of the two reasons.
  Series->AddXYPoint(10, -50);
  Series->XValues()->SetDateTime(true);
  Painted.Paint();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Pick(c.Row);
    TChartAxis* a = Page->Axis();
    const QStringList before = PublishedSnapshot(a);
    MessageAnswer messages;
    ClickOn(Page->CBLogarithmic);
    EXPECT_FALSE(a->Logarithmic());
    EXPECT_FALSE(Page->CBLogarithmic->isChecked());
    EXPECT_FALSE(Page->ELogBase->isEnabled());
    // Not only the scale but every published property is as before, so a failed attempt leaves no
    // trace.
    EXPECT_EQ(PublishedSnapshot(a), before);
    ASSERT_EQ(messages.Texts.size(), 1);
    // Only the start is compared, since the message may go on after the reason.
    EXPECT_TRUE(messages.Texts[0].startsWith(c.Message)) << messages.Texts[0].toStdString();
  }
}

TEST_F(AxisPageTest, TitleTabWritesTheTitle) {
  TChartAxis* a = Chart->LeftAxis();
  a->Title()->SetCaption(QStringLiteral("Old"));
  Tab(Page->TabTitle);
  EXPECT_EQ(Page->ETitle->text(), "Old");
  EXPECT_EQ(Page->UDTitleAngle->value(), 90);
  EXPECT_EQ(Page->TitleFontEditor()->Font(), a->Title()->Font());
  Painted.Paint();
  TypeInto(Page->ETitle, QStringLiteral("Revenue"));
  EXPECT_EQ(a->Title()->Caption(), "Revenue");
  EXPECT_TRUE(Painted.Repaints());
  Page->UDTitleAngle->setFocus();
  QTest::keyClick(Page->UDTitleAngle, Qt::Key_Up);  // steps of 90
  // The title of the left axis stands at 90, so one step up gives 180.
  EXPECT_EQ(a->Title()->Angle(), 180);
  TypeInto(Page->SETitleSize, QStringLiteral("30"));
  EXPECT_EQ(a->TitleSize(), 30);
  ClickOn(Page->CBTitleVisible);
  EXPECT_FALSE(a->Title()->Visible());
  MessageAnswer messages;
  // Above what the edit takes: one message appears and the size stays at 30.
  TypeInto(Page->SETitleSize, QStringLiteral("1001"));
  EXPECT_EQ(a->TitleSize(), 30);
  EXPECT_EQ(messages.Texts.size(), 1);
}

TEST_F(AxisPageTest, LabelsTabWritesTheLabels) {
  TChartAxis* a = Chart->LeftAxis();
  Tab(Page->TabLabels);
  EXPECT_TRUE(Page->CBLabels->isChecked());
  // The style buttons are found by name, with the number of the style at the end: 0 is checked at
  // first, 4 is the text style and 1 none.
  EXPECT_TRUE(Page->findChild<QRadioButton*>(QStringLiteral("RGLabelStyle0"))->isChecked());
  EXPECT_EQ(Page->LabelsFontEditor()->Font(), a->LabelsFont());
  ClickOn(Page->CBMultiline);
  EXPECT_TRUE(a->LabelsMultiLine());
  ClickOn(Page->CBRoundFirst);
  EXPECT_FALSE(a->RoundFirstLabel());
  ClickOn(Page->CBOnAxis);
  EXPECT_FALSE(a->LabelsOnAxis());
  TypeInto(Page->SELabelsSize, QStringLiteral("40"));
  EXPECT_EQ(a->LabelsSize(), 40);
  TypeInto(Page->SELabelsAngle, QStringLiteral("270"));
  EXPECT_EQ(a->LabelsAngle(), 270);
  Page->UDSepar->setFocus();
  QTest::keyClick(Page->UDSepar, Qt::Key_Up);  // steps of 10
  // One key press adds a whole step of 10, not 1.
  EXPECT_EQ(a->LabelsSeparation(), 20);
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGLabelStyle4")));
  EXPECT_EQ(a->LabelStyle(), talText);
  ClickOn(Page->findChild<QRadioButton*>(QStringLiteral("RGLabelStyle1")));
  EXPECT_EQ(a->LabelStyle(), talNone);
  // The exponent and alignment boxes are on the inner format tab, which has to be shown before
  // they can be clicked.
  Page->PageLabels->setCurrentWidget(Page->TabLabelsFormat);
  ClickOn(Page->CBExpo);
  EXPECT_TRUE(a->LabelsExponent());
  ClickOn(Page->CBLabelAlign);
  // The default alignment was checked, so the click takes it away and the labels go to the
  // opposite side.
  EXPECT_EQ(a->LabelsAlign(), alOpposite);
  ClickOn(Page->CBLabels);
  EXPECT_FALSE(a->Labels());
}

TEST_F(AxisPageTest, TicksAndMinorTabsWriteTheTicks) {
  TChartAxis* a = Chart->LeftAxis();
  Tab(Page->TabTicks);
  // Each button must hold the pen of the axis itself: with a copy, its dialog would change a pen
  // that the chart never draws.
  EXPECT_EQ(Page->BAxisPen->Pen(), a->Axis());
  EXPECT_EQ(Page->BAxisGrid->Pen(), a->Grid());
  EXPECT_EQ(Page->BTickPen->Pen(), a->Ticks());
  EXPECT_EQ(Page->BTickInner->Pen(), a->TicksInner());
  EXPECT_EQ(Page->BTickMinor->Pen(), a->MinorTicks());
  EXPECT_EQ(Page->BMinorGrid->Pen(), a->MinorGrid());
  EXPECT_EQ(Page->UDAxisTickLength->value(), 4);
  TypeInto(Page->SEAxisTickLength, QStringLiteral("9"));
  EXPECT_EQ(a->TickLength(), 9);
  TypeInto(Page->SEInnerTicksLength, QStringLiteral("3"));
  EXPECT_EQ(a->TickInnerLength(), 3);
  ClickOn(Page->CBTickOnLabels);
  EXPECT_FALSE(a->TickOnLabelsOnly());
  ClickOn(Page->CBGridCentered);
  EXPECT_TRUE(a->Grid()->Centered());
  TypeInto(Page->Edit2, QStringLiteral("50"));
  EXPECT_EQ(a->Grid()->ZPosition(), 50);
  Tab(Page->TabMinorTicks);
  TypeInto(Page->SEAxisMinorTickLen, QStringLiteral("5"));
  EXPECT_EQ(a->MinorTickLength(), 5);
  TypeInto(Page->SEMinorCount, QStringLiteral("7"));
  EXPECT_EQ(a->MinorTickCount(), 7);
  // The axis pen through its dialog.
  Tab(Page->TabTicks);
  // The pen is edited in a dialog of its own; since the button shares the axis's pen, the width of
  // 3 is read from the axis straight afterwards.
  ModalAnswer answer([&](QDialog* D) {
    auto* p = D->findChild<TPenDialog*>();
    ASSERT_NE(p, nullptr);
    TypeInto(p->SEWidth, QStringLiteral("3"));
    ClickOn(p->BOk);
  });
  ClickOn(Page->BAxisPen);
  EXPECT_EQ(a->Axis()->Width(), 3);
}

TEST_F(AxisPageTest, PositionTabAndTheStartStaysBelowTheEnd) {
  TChartAxis* a = Chart->LeftAxis();
  Tab(Page->TabPositions);
  TypeInto(Page->EPos, QStringLiteral("-20"));
  EXPECT_EQ(a->PositionPercent(), -20);
  ChooseItem(Page->CBPosUnits, 1);
  EXPECT_EQ(a->PositionUnits(), muPixels);
  TypeInto(Page->Edit1, QStringLiteral("40"));
  EXPECT_EQ(a->ZPosition(), 40);
  // The end is lowered first and the start raised after it, so that the start is below the end at
  // every step.
  TypeInto(Page->EEnd, QStringLiteral("60"));
  EXPECT_EQ(a->EndPosition(), 60);
  TypeInto(Page->EStart, QStringLiteral("20"));
  EXPECT_EQ(a->StartPosition(), 20);
  // Equal is refused as well: 60 is not below 60. The value on the axis and the up-down both go
  // back to 20, and the end is held off from the start in the same way.
  TypeInto(Page->EStart, QStringLiteral("60"));  // not below the end
  EXPECT_EQ(a->StartPosition(), 20);
  EXPECT_EQ(Page->UDStart->value(), 20);
  TypeInto(Page->EEnd, QStringLiteral("20"));  // not above the start
  EXPECT_EQ(a->EndPosition(), 60);
  EXPECT_EQ(Page->UDEnd->value(), 60);
  // The highest start an end of 60 allows.
  TypeInto(Page->EStart, QStringLiteral("59"));
  EXPECT_EQ(a->StartPosition(), 59);
}

// Loading the tabs of every axis writes nothing to any of them.
TEST_F(AxisPageTest, LookingAtEveryTabOfEveryAxisWritesNothing) {
  Chart->CustomAxes()->Add();
  DateTimeBottomAxis(3);
  // Values the page cannot show as they are: its up-downs hold whole numbers, so 12.6, 33.3 and
  // 80.5 would lose their fractions if loading a tab wrote them back, and 0.0000 is not among the
  // formats on offer.
  Chart->LeftAxis()->SetStartPosition(12.6);
  Chart->LeftAxis()->Grid()->SetZPosition(33.3);
  Chart->LeftAxis()->SetAxisValuesFormat(QStringLiteral("0.0000"));
  Chart->RightAxis()->SetPositionPercent(5000);  // beyond what the up-down shows
  Chart->RightAxis()->SetEndPosition(80.5);
  QStringList before;
  for (int i = 0; i < Chart->Axes()->Count(); ++i) before << PublishedSnapshot(Chart->Axes()->Items(i));
  // Needed to bring the custom axis, added after the page was opened, into the list that the loop
  // walks through.
  Page->FormShow(nullptr);
  for (int row = 0; row < Page->LBAxes->count(); ++row) {
    Pick(row);
    for (int t = 0; t < Page->PageAxis->count(); ++t) Page->PageAxis->setCurrentIndex(t);
    // The inner tabs are turned over too, because the loop above reaches only the outer ones.
    Page->PageLabels->setCurrentWidget(Page->TabLabelsFormat);
    Page->PageLabels->setCurrentWidget(Page->TabLabelsText);
    Page->PageTitle->setCurrentWidget(Page->TabTitleText);
  }
  QStringList after;
  for (int i = 0; i < Chart->Axes()->Count(); ++i) after << PublishedSnapshot(Chart->Axes()->Items(i));
  EXPECT_EQ(after, before);
}

TEST_F(AxisPageTest, PositionsAreShownRoundedHalvesToEven) {
  TChartAxis* a = Chart->LeftAxis();
  a->SetStartPosition(12.5);
  a->SetEndPosition(87.5);
  a->SetPositionPercent(-2000);
  Tab(Page->TabPositions);
  // Halves go to the even neighbour: 12.5 shows as 12 and 87.5 as 88, where plain rounding up
  // would give 13.
  EXPECT_EQ(Page->UDStart->value(), 12);
  EXPECT_EQ(Page->UDEnd->value(), 88);
  // The up-down stops at -1000, but that is only what it shows; the axis keeps -2000.
  EXPECT_EQ(Page->UDPos->value(), -1000);
  EXPECT_EQ(a->StartPosition(), 12.5);
  EXPECT_EQ(a->PositionPercent(), -2000);
}

// A host gives the page another axis and shows it again; an embedded page takes its
// axis from its Tag.
TEST_F(AxisPageTest, HostsSwitchTheAxisAndEmbedThePage) {
  // A length other than the 4 of the left axis, so the last check can tell whether the ticks tab
  // was loaded from the new axis.
  Chart->BottomAxis()->SetTickLength(7);
  Tab(Page->TabTicks);
  Page->SetAxis(Chart->BottomAxis());
  // SetAxis is followed by showing the form, which selects row 3 and goes back to the first tab
  // even though the ticks tab was open.
  Page->FormShow(nullptr);
  EXPECT_EQ(Page->LBAxes->currentRow(), 3);
  EXPECT_EQ(Page->PageAxis->currentWidget(), Page->TabScales);
  Tab(Page->TabTicks);
  EXPECT_EQ(Page->UDAxisTickLength->value(), 7);

  QTabWidget tabs;
  QWidget* sheet = AddTabSheet(&tabs, QStringLiteral("TabAxis"), QStringLiteral("Axis"));
  tabs.resize(600, 360);
  tabs.show();
  auto* embedded = CreateForm<TFormJovAxis>(nullptr);
  EmbedForm(embedded, sheet, Chart->RightAxis());
  EXPECT_EQ(embedded->Axis(), Chart->RightAxis());
  EXPECT_EQ(embedded->LBAxes->currentRow(), 1);
  ClickOn(embedded->CBInverted);
  EXPECT_TRUE(Chart->RightAxis()->Inverted());
  // Freed while the tabs that host it are still there; those are destroyed only at the end of the
  // test.
  embedded->Free();
}

TEST(AxisPage, WithoutAnAxisThePageShowsAndDoesNothing) {
  // Without an axis there is no chart behind the page either, so the clicks below have nothing to
  // write to; the test passes when none of them fails on the null.
  auto* page = TFormJovAxis::CreateForAxis(nullptr, nullptr);
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  ClickOn(page->BAdd);
  ClickOn(page->CBAutomatic);
  ClickOn(page->BIncre);
  page->Free();
}

TEST(AxisPage, FillAxisListWithAndWithoutDepth) {
  TChart chart(nullptr);
  chart.CustomAxes()->Add();
  QStringList with, without;
  FillAxisList(&chart, with, true);
  FillAxisList(&chart, without, false);
  EXPECT_EQ(with, (QStringList{"Left Axis", "Right Axis", "Top Axis", "Bottom Axis", "Depth Axis", "Custom 0"}));
  EXPECT_EQ(without, (QStringList{"Left Axis", "Right Axis", "Top Axis", "Bottom Axis", "Custom 0"}));
  // Rows are counted with the depth axis in the list, so the first custom axis is 5, although it
  // stands at index 4 in the list without depth.
  EXPECT_EQ(AxisOfListItem(&chart, 5), chart.CustomAxes()->Items(0));
  EXPECT_EQ(ListItemOfAxis(&chart, chart.CustomAxes()->Items(0)), 5);
  EXPECT_EQ(ListItemOfAxis(&chart, chart.BottomAxis()), 3);
  // With one custom axis the last valid row is 5; a row past it, or the -1 of an empty selection,
  // gives null.
  EXPECT_EQ(AxisOfListItem(&chart, 6), nullptr);
  EXPECT_EQ(AxisOfListItem(&chart, -1), nullptr);
}

// On a fixed date-time axis, whose limits and increment are the longest texts.
TEST(AxisPageLayout, NothingClippedOrOverlapping) {
  TChart chart(nullptr);
  TLineSeries series(nullptr);
  series.SetParentChart(&chart);
  series.XValues()->SetDateTime(true);
  series.AddXYPoint(EncodeDate(2024, 12, 28) + 0.75, 1);
  series.AddXYPoint(EncodeDate(2024, 12, 31) + 0.5, 2);
  TChartAxis* axis = chart.BottomAxis();
  // Automatic is turned off before the range is set, so the limits stay as given and are not taken
  // from the data again.
  axis->SetAutomatic(false);
  axis->SetRange(EncodeDate(2024, 12, 28) + 0.75, EncodeDate(2024, 12, 31) + 0.5);
  // Not exact, so the increment is written out as days and time: 1.5 + 1/3 is one day and twenty
  // hours, longer than the name of a step.
  axis->SetExactDateTime(false);
  axis->SetIncrement(1.5 + 1.0 / 3);
  auto* page = TFormJovAxis::CreateForAxis(nullptr, axis);
  // The smallest size the page allows, where clipped or overlapping widgets are most likely to
  // show.
  page->resize(page->minimumSizeHint());
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  // Every tab, and every tab of the tabs inside it, shown in turn.
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  auto check = [&](const QString& Name) {
    // Lets pending layout work run after the tab change, so that the positions measured are the
    // final ones.
    QCoreApplication::processEvents();
    SCOPED_TRACE(Name.toStdString());
    ExpectNothingClippedOrOverlapping(page);
    if (!dir.isEmpty()) page->grab().save(QDir(dir).filePath(QStringLiteral("AxisPage-%1.png").arg(Name)));
  };
  for (int i = 0; i < page->PageAxis->count(); ++i) {
    page->PageAxis->setCurrentIndex(i);
    const QList<QTabWidget*> inner = page->PageAxis->widget(i)->findChildren<QTabWidget*>();
    // A tab without inner tabs is checked once; one that has them is checked for each inner tab,
    // under both names joined by a hyphen.
    if (inner.isEmpty()) check(page->PageAxis->tabText(i));
    for (QTabWidget* t : inner)
      for (int k = 0; k < t->count(); ++k) {
        t->setCurrentIndex(k);
        check(page->PageAxis->tabText(i) + QLatin1Char('-') + t->tabText(k));
      }
  }
  // Freed by hand before the function ends, since the series and the chart are local objects that
  // are destroyed after this line.
  page->Free();
}

}  // namespace
