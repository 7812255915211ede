// The fast line nulls page: a fast line with four null points, drawn as stairs or
// straight, leaving gaps at the nulls or joining over them.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Draws fifty sample points as a fast line with gaps, and lets three check boxes change how it is
// drawn. The constructor makes the series and the boxes; the OnCreate handler then fills in the
// points, marks the nulls and gives the series the state the boxes already show. After that each
// box writes its own setting to the series.
class TFastLineNulls : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFastLineNulls(TComponent* AOwner);

  TFastLineSeries* Series1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
};

TFastLineNulls::TFastLineNulls(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The fast line series supports null points, which leave a gap in the line unless"),
      QStringLiteral("IgnoreNulls is set, and it can draw its line as stairs, also inverted."),
      QStringLiteral("Example:  Series1->SetIgnoreNulls(false);  Series1->SetStairs(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Fast-Line series with null points and stairs display."));
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Stairs mode"), true);
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Inverted stairs"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Ignore Nulls"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TFastLineNulls::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(50);
  // Zero-based positions, marked after the fill because the points must exist first. The highest,
  // 39, needs at least 40 points.
  for (int index : {14, 20, 31, 39}) Series1->SetNull(index);
  Series1->SetIgnoreNulls(false);
  // CheckBox1 was created ticked before its signal was connected, so no click handler has passed
  // that state on: the series gets it here.
  Series1->SetStairs(true);
}

// Inverted stairs mean something only while the line is drawn as stairs.
void TFastLineNulls::CheckBox1Click() {
  Series1->SetStairs(CheckBox1->isChecked());
  // Disabling the box leaves its tick and the series' inverted setting alone, so both are still
  // there when stairs come back.
  CheckBox3->setEnabled(Series1->Stairs());
}

void TFastLineNulls::CheckBox2Click() { Series1->SetIgnoreNulls(CheckBox2->isChecked()); }

void TFastLineNulls::CheckBox3Click() { Series1->SetInvertedStairs(CheckBox3->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(FastLine_Nulls, Pages::TFastLineNulls)

#include "FastLine_Nulls.moc"
