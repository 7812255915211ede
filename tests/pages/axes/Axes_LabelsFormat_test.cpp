// The labels format page: bars on all four side axes; the combo box picks an axis and
// the box shows and sets whether its labels' shape is transparent; "Edit..." opens the
// shape editor on it.
#include <QCheckBox>
#include <QComboBox>

#include "AxesPageTest.h"
#include "Series.h"

TEST_F(AxesPageTest, AxesLabelsFormatPageOpensAsCreated) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Labels Format")));
  TChart* c = Page->Chart1;
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(c->View3D());
  EXPECT_EQ(s->SeriesColor(), TColor(4210816));
  EXPECT_FALSE(s->Dark3D());
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->HorizAxis(), aBothHorizAxis);
  EXPECT_EQ(s->VertAxis(), aBothVertAxis);
  EXPECT_EQ(s->Count(), 5);
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  for (TChartAxis* a : {c->LeftAxis(), c->TopAxis(), c->RightAxis(), c->BottomAxis()})
    EXPECT_TRUE(a->LabelsFormat()->Transparent());
}

TEST_F(AxesPageTest, AxesLabelsFormatPageSetsTheChosenAxis) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Labels Format")));
  TChart* c = Page->Chart1;
  auto* combo = Control<QComboBox>("ComboBox1");
  auto* box = Control<QCheckBox>("CheckBox1");
  TChartAxis* const Axes[] = {c->LeftAxis(), c->TopAxis(), c->RightAxis(), c->BottomAxis()};
  // Each axis in turn made opaque; the others keep their setting.
  for (int i = 0; i < 4; ++i) {
    Choose(combo, i);
    EXPECT_TRUE(box->isChecked()) << i;
    Click(box);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Axes[j]->LabelsFormat()->Transparent(), j > i) << i << " " << j;
  }
  // Choosing an axis shows its own setting.
  Choose(combo, 1);
  EXPECT_FALSE(box->isChecked());
  Click(box);
  EXPECT_TRUE(c->TopAxis()->LabelsFormat()->Transparent());
  Choose(combo, 0);
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(c->LeftAxis()->LabelsFormat()->Transparent());

  // An opaque label's shape is painted in its colour behind the text.
  TJovShape* format = c->LeftAxis()->LabelsFormat();
  format->SetColor(clLime);
  const QImage img = Picture();
  const QRect labels(0, c->ChartRect().Top, c->ChartRect().Left, c->ChartRect().Bottom - c->ChartRect().Top);
  EXPECT_GT(CountNear(img, labels, clLime, 10), 30);
}

TEST_F(AxesPageTest, AxesLabelsFormatPageEditsTheChosenFormat) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Labels Format")));
  TChart* c = Page->Chart1;
  auto* combo = Control<QComboBox>("ComboBox1");
  auto* button = Control<QPushButton>("Button1");
  const struct {
    int Item;
    TChartAxis* Axis;
  } Cases[] = {{0, c->LeftAxis()}, {1, c->TopAxis()}, {2, c->RightAxis()}, {3, c->BottomAxis()}};
  for (const auto& k : Cases) {
    Choose(combo, k.Item);
    int dialogs = 0;
    EXPECT_EQ(ShapeEditedBy([&] { Click(button); }, &dialogs), k.Axis->LabelsFormat()) << k.Item;
    EXPECT_EQ(dialogs, 1);
  }
}
