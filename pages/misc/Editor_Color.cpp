// The colour editor page: the colour dialog keeps its custom colours from one call to
// the next, and code can add custom colours of its own before showing it.
#include <QPushButton>

#include "Base.h"
#include "JoCanvas.h"
#include "JoCanvas_Colors.h"

namespace Pages {

class TEditorColor : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TEditorColor(TComponent* AOwner);

  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TEditorColor::TEditorColor(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The colour dialog remembers its custom colours between calls, for the whole program."),
      QStringLiteral("Custom colours can also be made in code: this page adds two before the dialog opens."),
      QStringLiteral("Example:  ColorDialogCustomColors()->Add(\"ColorA=D5C4AC\");"),
  });
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit color..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TEditorColor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  TStrings* colors = ColorDialogCustomColors();
  colors->Add(QStringLiteral("ColorA=D5C4AC"));
  colors->Add(QStringLiteral("ColorB=A7DAC8"));
}

void TEditorColor::Button1Click() { Chart1->SetColor(ShowColorDialog(this, Chart1->Color())); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Editor_Color, Pages::TEditorColor)

#include "Editor_Color.moc"
