// The print dialog: the range it offers, kept within the pages there are, and what comes
// back after OK and after Cancel.
#include "Dialogs_Print.h"

#include <gtest/gtest.h>

#include <QPrintDialog>

#include "Forms.h"

namespace {

struct PrintDialogHook {
  ~PrintDialogHook() { ModalDialogHook = nullptr; }
};

struct TOffer {
  int From, To, Min, Max;
  bool Range;
};

// The dialog answered without a user: what it offered is kept; with Accept, the range
// From..To (0: all pages) is chosen.
TOffer RunPrintDialog(TPrintDialog& D, bool Accept, int From = 0, int To = 0, bool* Result = nullptr) {
  TOffer seen{};
  ModalDialogHook = [&](QDialog* Dialog) {
    auto* p = qobject_cast<QPrintDialog*>(Dialog);
    EXPECT_NE(p, nullptr);
    if (!p) return int(QDialog::Rejected);
    seen = {p->fromPage(), p->toPage(), p->minPage(), p->maxPage(),
            p->testOption(QAbstractPrintDialog::PrintPageRange)};
    if (!Accept) return int(QDialog::Rejected);
    if (From > 0) {
      p->setPrintRange(QAbstractPrintDialog::PageRange);
      p->setFromTo(From, To);
    } else {
      p->setPrintRange(QAbstractPrintDialog::AllPages);
    }
    return int(QDialog::Accepted);
  };
  const bool r = D.Execute();
  if (Result) *Result = r;
  ModalDialogHook = nullptr;
  return seen;
}

TEST(PrintDialogTest, OffersThePagesAndHandsBackTheChosenRange) {
  PrintDialogHook guard;
  TPrintDialog d(nullptr);
  d.SetOptions(poPageNums);
  d.SetMinPage(1);
  d.SetMaxPage(4);
  d.SetFromPage(1);
  d.SetToPage(4);
  bool ok = false;
  const TOffer seen = RunPrintDialog(d, true, 2, 3, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(seen.From, 1);
  EXPECT_EQ(seen.To, 4);
  EXPECT_EQ(seen.Min, 1);
  EXPECT_EQ(seen.Max, 4);
  EXPECT_TRUE(seen.Range);
  EXPECT_EQ(d.PrintRange(), prPageNums);
  EXPECT_EQ(d.FromPage(), 2);
  EXPECT_EQ(d.ToPage(), 3);
}

TEST(PrintDialogTest, AllPagesKeepsTheRangeAndCancelChangesNothing) {
  PrintDialogHook guard;
  TPrintDialog d(nullptr);
  d.SetOptions(poPageNums);
  d.SetMinPage(1);
  d.SetMaxPage(5);
  d.SetFromPage(1);
  d.SetToPage(5);
  bool ok = true;
  RunPrintDialog(d, false, 2, 3, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(d.PrintRange(), prAllPages);
  EXPECT_EQ(d.FromPage(), 1);
  EXPECT_EQ(d.ToPage(), 5);
  RunPrintDialog(d, true, 0, 0, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(d.PrintRange(), prAllPages);
  EXPECT_EQ(d.FromPage(), 1);
  EXPECT_EQ(d.ToPage(), 5);
}

// A range outside the pages there are, or backwards, starts the dialog inside them; without
// poPageNums no range is offered.
TEST(PrintDialogTest, ARangeOutsideThePagesIsBroughtInside) {
  PrintDialogHook guard;
  const struct {
    int From, To, Min, Max;
    TOffer Expected;
  } cases[] = {{0, 9, 1, 4, {1, 4, 1, 4, true}},
               {3, 2, 1, 4, {3, 3, 1, 4, true}},
               {5, 6, 1, 4, {4, 4, 1, 4, true}},
               {1, 1, 4, 1, {1, 1, 1, 4, true}},
               {0, 0, 0, 0, {1, 1, 1, 1, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.From << ".." << c.To << " in " << c.Min << ".." << c.Max);
    TPrintDialog d(nullptr);
    d.SetOptions(poPageNums);
    d.SetFromPage(c.From);
    d.SetToPage(c.To);
    d.SetMinPage(c.Min);
    d.SetMaxPage(c.Max);
    const TOffer seen = RunPrintDialog(d, false);
    EXPECT_EQ(seen.From, c.Expected.From);
    EXPECT_EQ(seen.To, c.Expected.To);
    EXPECT_EQ(seen.Min, c.Expected.Min);
    EXPECT_EQ(seen.Max, c.Expected.Max);
  }
  TPrintDialog plain(nullptr);
  EXPECT_FALSE(RunPrintDialog(plain, false).Range);
}

}  // namespace
