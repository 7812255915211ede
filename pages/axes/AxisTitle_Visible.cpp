// The axis title page: the left axis' title shown or hidden and its caption typed in.
#include <QCheckBox>
#include <QLineEdit>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Builds a chart page whose left axis title can be hidden and reworded while the page runs. The
// constructor styles the title, makes the controls and connects their signals; FormCreate, run
// through OnCreate, fills the points and copies the caption into the edit. After that the widgets
// are the source, and each handler pushes its widget's state into the title, which is looked up
// again from Chart1 each time.
class TAxisTitleVisible : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisTitleVisible(TComponent* AOwner);

  TPointSeries* Series1;
  QCheckBox* CheckBox1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
};

TAxisTitleVisible::TAxisTitleVisible(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("An axis title can be shown or hidden with its Visible property, and its font has the"),
      QStringLiteral("extended settings: space between characters, shadow, gradient and more."),
      QStringLiteral("Example:  Chart1->LeftAxis()->Title()->SetVisible(false);"),
  });
  Chart1->SetView3D(false);
  TChartAxisTitle* title = Chart1->LeftAxis()->Title();
  title->SetCaption(QStringLiteral("Temperature"));
  TJovFont* font = title->Font();
  font->SetStyle(fsBold);
  font->SetHeight(-15);
  font->SetInterCharSize(6);
  font->Shadow()->SetColor(clWhite);
  font->Shadow()->SetHorizSize(1);
  font->Shadow()->SetVertSize(1);

  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"));

  // Starts checked to agree with the title, which the constructor leaves visible; no handler runs
  // at the start to bring the two together.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Visible Axis Title"), true);
  Edit1 = new QLineEdit(Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(140);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Text:"), Edit1);
  AddControl(Edit1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Edit1, &QLineEdit::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TAxisTitleVisible::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(15);
  // Taking the text from the title keeps the caption in one place, the constructor. The signal is
  // already connected, so setText emits textChanged and Edit1Change merely hands the title the
  // caption it has.
  Edit1->setText(Chart1->LeftAxis()->Title()->Caption());
}

void TAxisTitleVisible::CheckBox1Click() { Chart1->LeftAxis()->Title()->SetVisible(CheckBox1->isChecked()); }

void TAxisTitleVisible::Edit1Change() { Chart1->LeftAxis()->Title()->SetCaption(Edit1->text()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(AxisTitle_Visible, Pages::TAxisTitleVisible)

#include "AxisTitle_Visible.moc"
