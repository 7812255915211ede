// The notice shown in place of a feature that needs a newer development environment.
#include <QPlainTextEdit>

#include "Forms.h"

namespace Pages {

class TVersion6Only : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TVersion6Only(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TVersion6Only::TVersion6Only(TComponent* AOwner) : TForm(AOwner) {
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(16, 16, 281, 41);
  Memo1->setPlainText(QStringLiteral("This feature needs version 6 or later of the development environment."));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Version6_Only, Pages::TVersion6Only)

#include "Version6_Only.moc"
