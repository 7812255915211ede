// The commander editor page: a button on the bar itself opens the dialog that chooses
// the bar's buttons and their order.
#include <QPushButton>

#include "CommanderHost.h"
#include "JovCommanderEditor.h"

namespace Pages {

class TCommanderEditorExample : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCommanderEditorExample(TComponent* AOwner);

  TJovCommander* JovCommander1;
  QPushButton* Button1;

  void Button1Click();
};

TCommanderEditorExample::TCommanderEditorExample(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The commander's buttons can be chosen and put in order with its configuration"),
      QStringLiteral("dialog. Click \"Configure...\" to try it."),
      QStringLiteral("Example:  ShowCommanderEditor(Self(), JovCommander1);"),
  });
  Panel1->setFrameShape(QFrame::NoFrame);
  JovCommander1 = new TJovCommander(Panel1);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  JovCommander1->SetAlign(alTop);
  JovCommander1->SetLabelValues(false);
  AddControl(JovCommander1);
  FillPanel1(this, JovCommander1);
  JovCommander1->SetPanel(Chart1);

  // On the bar, right of its standard buttons.
  Button1 = new QPushButton(QStringLiteral("&Configure..."), JovCommander1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(312, 4, 96, 25);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
}

void TCommanderEditorExample::Button1Click() { ShowCommanderEditor(Self(), JovCommander1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Commander_Editor, Pages::TCommanderEditorExample)

#include "Commander_Editor.moc"
