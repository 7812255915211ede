/*
 * Fills a list with language names, keeps a number behind each row and ends with OK or Cancel. The
 * constructor only builds the widgets and hands the filling to OnCreate, so the list is empty
 * until that handler has run. OK and a double click share one path that closes the form with mrOk,
 * and ChosenLanguage then gives the number of the current row. Cancel closes with mrCancel.
 */
#include "JovAskLanguage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Classes.h"
#include "JovPenDlg.h"
#include "JovProcs.h"

namespace {
// Name, comma, the language's number.
const char* const LanguageItems[] = {
    "English,0",   "Arabic,21",     "Brazilian,1", "Catalan,2",    "Chinese Simp.,3", "Chinese Trad.,4",
    "Danish,5",    "Dutch,6",       "Finnish,26",  "French,7",     "Galician,20",     "German,8",
    "Hebrew,22",   "Hungarian,19",  "Indonesian,25", "Italian,9",  "Japanese,15",     "Korean,24",
    "Norwegian,14", "Polish,16",    "Portuguese,10", "Russian,11", "Slovene,17",      "Spanish,12",
    "Swedish,13",  "Turkish,18",    "Ukrainian,23"};
constexpr int HelpContext = 1767;
}  // namespace

TAskLanguage::TAskLanguage(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("AskLanguage"));
  SetCaption(QStringLiteral("Available Languages"));
  LBLangs = new QListWidget(this);
  LBLangs->setObjectName(QStringLiteral("LBLangs"));
  Label1 = NewBuddyLabel(QStringLiteral("Label1"), QStringLiteral("&Choose a Language:"), LBLangs, this);
  OKBtn = NewButton(QStringLiteral("OKBtn"), QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = NewButton(QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), this);
  // The casts give the braced list one element type, without which the loop could not deduce it.
  for (QWidget* w : {static_cast<QWidget*>(LBLangs), static_cast<QWidget*>(OKBtn), static_cast<QWidget*>(CancelBtn)})
    w->setProperty("HelpContext", HelpContext);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* main = new QVBoxLayout(this);
  main->addWidget(Label1);
  main->addWidget(LBLangs, 1);
  main->addLayout(buttons);
  resize(216, 311);

  connect(OKBtn, &QPushButton::clicked, this, GuardedSlot(this, [this] { OKBtnClick(); }));
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrCancel); });
  connect(LBLangs, &QListWidget::itemDoubleClicked, this, GuardedSlot(this, [this] { LBLangsDblClick(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The items show the names; each keeps its number.
void TAskLanguage::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  for (const char* item : LanguageItems) {
    const QString text = QString::fromLatin1(item);
    // Splitting at the last comma turns "Chinese Simp.,3" into the name "Chinese Simp." and the
    // number 3.
    const qsizetype comma = text.lastIndexOf(',');
    // Passing the list as parent appends the row and makes the list its owner.
    auto* row = new QListWidgetItem(text.left(comma), LBLangs);
    row->setData(Qt::UserRole, text.mid(comma + 1).toInt());
  }
  LBLangs->setCurrentRow(0);
  CenterOnScreen();
  // Runs after the rows exist so that their names can be translated too; the numbers sit under
  // Qt::UserRole and stay the same.
  ApplyTranslationHook(this);
}

int TAskLanguage::ChosenLanguage() const {
  const QListWidgetItem* item = LBLangs->currentItem();
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TAskLanguage::OKBtnClick() { CloseModalForm(this, mrOk); }

void TAskLanguage::LBLangsDblClick() { OKBtnClick(); }

void InitializeJovAskLanguage() { RegisterClass(&TAskLanguage::staticMetaObject); }

void FinalizeJovAskLanguage() {}
