// The wizard page: the chart wizard embedded in a page. Where the system associates
// native chart files with a program, the wizard's last step saves the preview chart to
// a temporary native file and opens it with that program.
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "Forms.h"
#include "JovAbout.h"
#include "JovExpForm.h"
#include "JovStore.h"
#include "SysUtils.h"

namespace Pages {

class TChartWizardDemo : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartWizardDemo(TComponent* AOwner);

  QPlainTextEdit* Memo1;
  // The client area under the memo, which the wizard fills.
  QWidget* Panel1;
  TJovDlgWizard* Wizard = nullptr;

  void FormShow(TObject* Sender);
  void NextClick(QObject* Sender);

 private:
  // The wizard's own "Next" handler, run for every step but the last.
  std::function<void()> FOldNextClick;
};

// True when the system knows native chart files (".jov") as a file type of their own.
bool IsNativeFileTypeRegistered() {
  return !QMimeDatabase().mimeTypeForFile(QStringLiteral("chart.jov"), QMimeDatabase::MatchExtension).isDefault();
}

// What the page asks; a test answers in its place.
std::function<bool()> NativeFileTypeRegistered = IsNativeFileTypeRegistered;

TChartWizardDemo::TChartWizardDemo(TComponent* AOwner) : TForm(AOwner) {
  resize(487, 364);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, ColorToQColor(TColor(0xD2FFFF)));
  Memo1->setPalette(memo);
  Memo1->setPlainText(
      QStringLiteral("The chart wizard builds a chart step by step: a database table or sample values, the "
                     "fields to show, the series type from the gallery and the options, with a preview at the "
                     "end. It reads the tables of database folders too.\n"
                     "Example:  TJovDlgWizard* Wizard = CreateForm<TJovDlgWizard>(this);"));
  Memo1->setFixedHeight(73);
  layout->addWidget(Memo1);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  layout->addWidget(Panel1, 1);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TChartWizardDemo::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (Wizard) return;
  Wizard = CreateForm<TJovDlgWizard>(Self());
  Wizard->setObjectName(QStringLiteral("Wizard"));
  Wizard->SetBorderStyle(bsNone);
  Wizard->CancelBtn->setVisible(false);
  Wizard->HelpButton->setVisible(false);
  if (NativeFileTypeRegistered && NativeFileTypeRegistered()) {
    QPushButton* next = Wizard->NextButton;
    QObject::disconnect(next, &QPushButton::clicked, nullptr, nullptr);
    FOldNextClick = [wizard = Wizard] { wizard->NextButtonClick(); };
    connect(next, &QPushButton::clicked, this, GuardedSlot(this, [this, next] { NextClick(next); }));
  }
  // The page, not the wizard's own size, decides how large it is.
  Wizard->setMinimumSize(0, 0);
  Wizard->setParent(Panel1);
  Wizard->SetAlign(alClient);
  Wizard->show();
}

void TChartWizardDemo::NextClick(QObject* Sender) {
  Q_UNUSED(Sender)
  if (Wizard->PageControl->currentWidget() != Wizard->TabSheet2) {
    if (FOldNextClick) FOldNextClick();
    return;
  }
  const QString folder = QDir::tempPath();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) throw Exception(QStringLiteral("Can not find Temp folder"));
  const QString file = QDir(folder).filePath(QStringLiteral("temp.jov"));
  WriteChartToFile(Wizard->PreviewChart(), file, true, false);
  ShellOpen(this, file);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(JovChartWizardDemo, Pages::TChartWizardDemo)

#include "JovChartWizardDemo.moc"
