// The sub-title and sub-foot page: a second title line under the title and a second foot
// above the foot, each shown or hidden on its own.
#include <QCheckBox>

#include "Base.h"
#include "Chart.h"

namespace Pages {

// Adds a second line to the chart's title and to its foot, and lets each be hidden without
// touching the other. The constructor formats the foot and the sub-title's background and connects
// the check boxes; FormCreate supplies the two texts and the sub-title's font.
class TSubTitles : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSubTitles(TComponent* AOwner);

  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
};

TSubTitles::TSubTitles(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Besides the title and the foot, a chart has a sub-title and a sub-foot, with all"),
      QStringLiteral("the formatting of the titles."),
      QStringLiteral("Example:  Chart1->SubTitle()->Text()->Add(\"Hello\");"),
  });
  TChartTitle* foot = Chart1->Foot();
  foot->Text()->SetText(QStringLiteral("This is the Chart Foot"));
  foot->Font()->SetColor(clYellow);
  foot->Font()->SetStyle(fsBold);
  foot->Font()->SetHeight(-13);
  // Made opaque so that the gradient on the next line has a background to fill.
  Chart1->SubTitle()->SetTransparent(false);
  Chart1->SubTitle()->Gradient()->SetVisible(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Show &SubTitle"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Show Sub&Foot"), true);
  // Connected after the box got its starting tick, so building the page does not run the handler.
  // toggled also reports changes made from code, unlike clicked.
  connect(CheckBox1, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Chart1->SubTitle()->SetVisible(CheckBox1->isChecked()); }));
  connect(CheckBox2, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Chart1->SubFoot()->SetVisible(CheckBox2->isChecked()); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSubTitles::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  TChartTitle* sub = Chart1->SubTitle();
  // Add appends a line instead of replacing the text, so running FormCreate twice would show the
  // word twice.
  sub->Text()->Add(QStringLiteral("Hello"));
  sub->Font()->SetColor(clGreen);
  sub->Font()->SetSize(12);
  sub->Font()->SetStyle(fsBold);
  Chart1->SubFoot()->Text()->Add(QStringLiteral("World !"));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_SubTitles, Pages::TSubTitles)

#include "Chart_SubTitles.moc"
