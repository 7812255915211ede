// What the area page and the horizontal area page share: three areas with marks, the
// layout combo box that stacks them and hides the marks, stairs and 3D.
#pragma once

#include <QCheckBox>
#include <QComboBox>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"
#include "SysUtils.h"

template <class TSeries>
void CheckAreaLayoutPage(TBaseForm* Page) {
  TChart* chart = Page->Chart1;
  ASSERT_EQ(chart->SeriesCount(), 3);
  // Created back to front: yellow Series3 first, red Series1 last.
  const char* names[] = {"Series3", "Series2", "Series1"};
  const TColor colors[] = {clYellow, clGreen, clRed};
  TSeries* s[3];
  for (int i = 0; i < 3; ++i) {
    s[i] = qobject_cast<TSeries*>(chart->Series(i));
    ASSERT_NE(s[i], nullptr);
    EXPECT_EQ(s[i]->Name(), names[i]);
    EXPECT_EQ(s[i]->SeriesColor(), colors[i]);
    EXPECT_EQ(s[i]->Count(), 6);
    EXPECT_TRUE(s[i]->Marks()->Visible());
    EXPECT_FALSE(s[i]->Pointer()->Visible());
  }
  EXPECT_TRUE(chart->View3D());
  EXPECT_TRUE(chart->ShowHint());

  auto* combo = Page->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentIndex(), 0);
  // Choosing the first item right away keeps the areas as they are.
  emit combo->activated(0);
  for (TSeries* a : s) {
    EXPECT_EQ(a->MultiArea(), maNone);
    EXPECT_TRUE(a->Marks()->Visible());
  }
  const TMultiArea layouts[] = {maStacked, maStacked100, maNone};
  const int order[] = {1, 2, 0};
  for (int k = 0; k < 3; ++k) {
    PageTest::Choose(combo, order[k]);
    for (TSeries* a : s) {
      EXPECT_EQ(a->MultiArea(), layouts[k]) << order[k];
      EXPECT_EQ(a->Marks()->Visible(), layouts[k] == maNone) << order[k];
    }
  }

  auto* stairs = Page->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
  auto* view = Page->findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
  ASSERT_TRUE(stairs && view);
  PageTest::Click(stairs);
  for (TSeries* a : s) EXPECT_TRUE(a->Stairs());
  PageTest::Click(stairs);
  for (TSeries* a : s) EXPECT_FALSE(a->Stairs());
  EXPECT_TRUE(view->isChecked());
  PageTest::Click(view);
  EXPECT_FALSE(chart->View3D());

  // The marks-tip tool shows the value of the point under the mouse as the hint.
  auto* tips = qobject_cast<TMarksTipTool*>(Page->FindComponent(QStringLiteral("ChartTool1")));
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->Style(), smsValue);
  EXPECT_EQ(chart->Tools()->IndexOf(tips), 0);
  chart->Widget()->grab();
  TSeries* first = s[0];  // asked first: the series list's order
  const QPoint p(first->XScreenPos(2), first->YScreenPos(2));
  QTest::mouseMove(chart->Widget(), p);
  EXPECT_EQ(chart->Hint(), FormatFloat(first->ValueFormat(), first->MandatoryValueList()->Value[2]));
}
