// The font gradient page: the title's big letters filled with a gradient, or their
// outline drawn with it.
#include <QCheckBox>
#include <QPushButton>

#include <QSplitter>

#include "Base.h"
#include "JovEdiGrad.h"

namespace Pages {

// Shows a chart title in large letters whose font carries a gradient, with controls that act on
// that gradient. The constructor prepares the font, outline and shadow, and FormCreate then turns
// the gradient on and gives it its colours. The button and both check boxes reach the same
// gradient object through the title's font, so the page keeps no copy of its settings.
class TFontGradient : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFontGradient(TComponent* AOwner);

  QPushButton* Button1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void CheckBox1Click();
  void CheckBox2Click();
};

TFontGradient::TFontGradient(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Every font of a chart can be filled with a gradient; it is best seen with big fonts."),
      QStringLiteral("Example:  Chart1->Title()->Font()->Gradient()->SetVisible(true);"),
  });
  BaseSplitter1->setSizes({41, height() - 41});
  TJovFont* font = Chart1->Title()->Font();
  font->SetName(QStringLiteral("Arial Black"));
  font->SetStyle(fsBold);
  // A large size gives the gradient enough letter area to be seen; in the usual font convention a
  // negative height measures the characters without the extra line space.
  font->SetHeight(-37);
  font->OutLine()->SetColor(clNavy);
  font->OutLine()->SetVisible(true);
  font->Shadow()->SetColor(clGray);
  font->Shadow()->SetHorizSize(2);
  font->Shadow()->SetVertSize(2);
  // The line break splits the title into two lines.
  Chart1->Title()->Text()->SetText(QStringLiteral("This Font is filled\nusing a Gradient !"));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Gradient..."));
  // Starts checked to match FormCreate, which makes the gradient visible; the box itself sends
  // nothing at start because it is connected later.
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Gradient &Visible"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Outline gradient"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Sets a three-colour run from left to right: navy, then red, then yellow. Setting the middle
// colour makes red appear between the two ends.
void TFontGradient::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  TJovFontGradient* g = Chart1->Title()->Font()->Gradient();
  g->SetVisible(true);
  g->SetStartColor(clNavy);
  g->SetMidColor(clRed);
  g->SetEndColor(clYellow);
  g->SetDirection(gdLeftRight);
}

// Passes the font's own gradient, not a set of values, so the editor works on the object that the
// title draws with.
void TFontGradient::Button1Click() { ShowGradientEditor(Self(), Chart1->Title()->Font()->Gradient()); }

void TFontGradient::CheckBox1Click() {
  Chart1->Title()->Font()->Gradient()->SetVisible(CheckBox1->isChecked());
  // The outline choice has no meaning while the gradient is hidden, so its box is greyed out. Its
  // check mark is left alone and is there again when the gradient returns.
  CheckBox2->setEnabled(CheckBox1->isChecked());
}

// Checked moves the gradient to the outline of the letters; unchecked returns it to their inside.
void TFontGradient::CheckBox2Click() { Chart1->Title()->Font()->Gradient()->SetOutline(CheckBox2->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Font_Gradient, Pages::TFontGradient)

#include "Font_Gradient.moc"
