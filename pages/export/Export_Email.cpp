// The e-mail page: the chart mailed as a JPEG attachment through the user's mail client,
// or in any format from the export dialog's Send button.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ExportPage.h"
#include "ImageBar.h"
#include "JovConst.h"
#include "JovJPEG.h"

namespace Pages {

class TExportEmailForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExportEmailForm(TComponent* AOwner);

  TDeltaPointSeries* Series1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Button2Click();
};

TExportEmailForm::TExportEmailForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Every export format can be sent by e-mail: the export dialog's Send button"),
      QStringLiteral("attaches the chart, its data or its native file to a new message of the user's"),
      QStringLiteral("mail client, when the desktop's standard mail interface is installed."),
      QString(),
      QStringLiteral("The e-Mail button does it in code, with a JPEG picture of the chart."),
      QString(),
      QStringLiteral("Example:  SendFileByMail(\"chart.jpg\", \"Plotvane attached!\");"),
  });
  Series1 = AddSeries<TDeltaPointSeries>(QStringLiteral("Series1"));
  Series1->SetImageStyle(disHands);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->SetDrawEvery(3);

  Button1 = AddExportDialogButton(this, QStringLiteral("Button1"), QStringLiteral("&Export..."));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("e-&Mail..."));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TExportEmailForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

// As the export dialog's Send: a folder of our own under the system's temporary folder,
// so that no other user can read, replace or pre-create the file. A failed hand-over
// keeps the file for the user; a done one removes it.
void TExportEmailForm::Button2Click() {
  const QString temp = QDir::tempPath();
  if (temp.isEmpty() || !QFileInfo(temp).isDir()) throw Exception(MsgTempFolderNotFound);
  QTemporaryDir folder(QDir(temp).filePath(QStringLiteral("plotvane-mail-XXXXXX")));
  if (!folder.isValid()) throw Exception(MsgTempFolderNotFound);
  const QString fileName = folder.filePath(QStringLiteral("Plotvane.jpg"));
  TJPEGExportFormat format;
  format.SetPanel(Chart1);
  format.SaveToFile(fileName);
  folder.setAutoRemove(false);
  SendFileByMail(fileName, QStringLiteral("Plotvane attached!"));
  QFile::remove(fileName);
  QDir().rmdir(folder.path());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Export_Email, Pages::TExportEmailForm)

#include "Export_Email.moc"
