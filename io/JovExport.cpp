// The export-format base class, the registry of format classes, the save-dialog filter
// builder, saving through a dialog, the mail hand-over and storing a panel as a component.
#include "JovExport.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include "Chart.h"
#include "JovConst.h"
#include "JovStore.h"

// Turns registered format classes into saved files or clipboard contents. Formats register their
// meta-objects here; a dialog helper makes an object from each, gives it the panel and a filter
// number, and the object's own SaveToFile or CopyToClipboard then checks the panel, makes the
// options form, settles the size and calls the derived class. The mail routines share one program
// name and a cached answer about whether it can be found. The rest is support for the formats: a
// radio group and a picture base that keeps encoded bytes and pixels side by side.
TJovExportFormats* JovExportFormats = nullptr;

namespace {

int InitCount = 0;

QString GMailProgram = QStringLiteral("xdg-email");
// -1 not asked yet, 0 no mail client, 1 one can be reached.
int MailAvailable = -1;

// The exit code the hand-over reports when no mail program can be run at all.
constexpr int MailFailure = 2;

void CheckPanel(const TCustomJovPanel* Panel) {
  if (!Panel) throw Exception(MsgExportPanelNotSet);
}

}  // namespace

// ---- TJovExportFormat ----

TJovExportFormat::TJovExportFormat() = default;

TJovExportFormat::~TJovExportFormat() {
  // The form is held by a QPointer, so one that was already destroyed elsewhere reads as null here
  // and is not freed twice.
  if (FOptions) FOptions->Free();
}

void TJovExportFormat::NumberFilter(int& Index) {
  ++Index;
  FFilterIndex = Index;
}

TForm* TJovExportFormat::Options(bool Check) {
  Q_UNUSED(Check)
  return nullptr;
}

void TJovExportFormat::CheckSize() {
  if (!FPanel) return;
  // Each side is filled in separately, without keeping proportions: width 800 and height 0 on a
  // 400 by 300 panel give 800 by 300. The filled values stay, so a later resize of the panel is
  // not followed until the size is set to 0 again.
  if (FWidth == 0) FWidth = FPanel->Width();
  if (FHeight == 0) FHeight = FPanel->Height();
}

void TJovExportFormat::CopyToClipboard() {
  CheckPanel(FPanel);
  Options(true);
  CheckSize();
  DoCopyToClipboard();
}

void TJovExportFormat::SaveToFile(const QString& FileName) {
  CheckPanel(FPanel);
  // The form is made before anything is written, so the derived class can read its settings from
  // it.
  Options(true);
  CheckSize();
  SaveFileSafely(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}

// ---- Registry ----

void AddExportFormat(TJovExportFormatClass FormatClass) {
  if (!JovExportFormats) JovExportFormats = new TJovExportFormats();
  JovExportFormats->Add(FormatClass);
}

void RemoveExportFormat(TJovExportFormatClass FormatClass) {
  if (JovExportFormats) JovExportFormats->Remove(FormatClass);
}

TJovExportFormat* CreateExportFormat(TJovExportFormatClass FormatClass) {
  if (!FormatClass) return nullptr;
  // newInstance works only through an invokable constructor and gives null otherwise. An object of
  // an unrelated class is deleted, so the caller gets a format or nullptr.
  QObject* O = FormatClass->newInstance();
  auto* F = qobject_cast<TJovExportFormat*>(O);
  if (!F) delete O;
  return F;
}

void AddExportFormatFilters(TSaveDialog* Dialog, TCustomJovPanel* Panel, TStrings* Formats) {
  if (!JovExportFormats || !Dialog) return;
  // An existing filter counts as one entry.
  int Number = Dialog->Filter().isEmpty() ? 0 : 1;
  for (int i = 0; i < JovExportFormats->Count(); ++i) {
    std::unique_ptr<TJovExportFormat> F(CreateExportFormat(JovExportFormats->GetFormat(i)));
    if (!F) continue;
    F->SetPanel(Panel);
    // Number runs on through the loop, so a format must take as many numbers as its FileFilter has
    // entries; otherwise the picked index would lead to the wrong format further down the list.
    F->NumberFilter(Number);
    QString Filter = Dialog->Filter();
    if (!Filter.isEmpty()) Filter += QLatin1Char('|');
    Dialog->SetFilter(Filter + F->FileFilter());
    if (Formats) {
      const QString Caption = F->Description().remove(QLatin1Char('&'));
      // Ownership passes to the caller only here; without a list, the unique_ptr frees the format
      // at the end of the pass.
      Formats->AddObject(Caption, F.release());
    }
  }
}

void SaveWithFormatDialog(TJovExportFormatClass FormatClass, TCustomJovPanel* Panel) {
  std::unique_ptr<TJovExportFormat> F(CreateExportFormat(FormatClass));
  if (!F) return;
  F->SetPanel(Panel);
  TSaveDialog Dialog(nullptr);
  Dialog.SetFilter(F->FileFilter());
  Dialog.SetDefaultExt(F->FileExtension());
  Dialog.SetOptions(Dialog.Options() | ofOverwritePrompt);
  // The format decides the content, whichever filter entry is picked.
  if (Dialog.Execute()) F->SaveToFile(Dialog.FileName());
}

void SaveChartWithFormatDialog(TJovExportFormatClass FormatClass, TCustomChart* Chart) {
  SaveWithFormatDialog(FormatClass, Chart);
}

// ---- Mail ----

QString MailProgram() { return GMailProgram; }

void SetMailProgram(const QString& Program) {
  GMailProgram = Program;
  MailAvailable = -1;
}

bool MapiAvailable() {
  if (MailAvailable < 0) {
    // An absolute path is tested as it stands, any other name is searched for in PATH. The answer
    // is kept either way, so a program installed later is noticed only after SetMailProgram resets
    // it to -1.
    const QFileInfo Info(GMailProgram);
    const QString Found = Info.isAbsolute() ? (Info.isExecutable() ? GMailProgram : QString())
                                            : QStandardPaths::findExecutable(GMailProgram);
    MailAvailable = Found.isEmpty() ? 0 : 1;
  }
  return MailAvailable == 1;
}

int RunMailProgram(const QStringList& Arguments) {
  // An argument list and no shell: names, subjects and texts reach the program as they are.
  QProcess Process;
  Process.setProcessChannelMode(QProcess::ForwardedChannels);
  Process.start(GMailProgram, Arguments);
  // The -1 timeouts wait without limit, so the caller is blocked until the program ends. A program
  // that crashes is reported as MailFailure, like one that does not start.
  if (Process.waitForStarted(-1) && Process.waitForFinished(-1) &&
      Process.exitStatus() == QProcess::NormalExit)
    return Process.exitCode();
  return MailFailure;
}

void MapiSendFile(const QString& FileName, const QString& Subject) {
  const int Code = RunMailProgram(
      {QStringLiteral("--utf8"), QStringLiteral("--subject"), Subject, QStringLiteral("--attach"), FileName});
  if (Code != 0)
    throw Exception(QString(MsgMailMapiError).replace(QLatin1String("%d"), QString::number(Code)));
}

void SendFileByMail(const QString& FileName, const QString& Subject) { MapiSendFile(FileName, Subject); }

QString FindHelpFile(const QString& HelpName) {
  Q_UNUSED(HelpName)
  return QString();
}

// ---- Panels as components ----

void SavePanelToStream(TCustomJovPanel* Panel, TStream* Stream) { Stream->WriteComponent(Panel); }

void SavePanelToFile(TCustomJovPanel* Panel, const QString& FileName) {
  const bool WasVisible = Panel->Visible();
  Panel->SetVisible(true);
  // The guard restores the old visibility when the write throws as well as on a normal return.
  auto Restore = qScopeGuard([&] { Panel->SetVisible(WasVisible); });
  SaveFileSafely(FileName, [Panel](TStream* Stream) { SavePanelToStream(Panel, Stream); });
}

// ---- TOptionsRadioGroup ----

TOptionsRadioGroup::TOptionsRadioGroup(const QString& Caption, const QStringList& Items, int Columns,
                                       QWidget* Parent)
    : QGroupBox(Caption, Parent), FGroup(new QButtonGroup(this)) {
  auto* Grid = new QGridLayout(this);
  // Rounds up, then fills column by column: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and
  // item 5 lands in row 2, column 1.
  const int Rows = (int(Items.size()) + Columns - 1) / std::max(1, Columns);
  for (int i = 0; i < Items.size(); ++i) {
    auto* B = new QRadioButton(Items.at(i), this);
    FButtons.append(B);
    FGroup->addButton(B, i);
    Grid->addWidget(B, i % Rows, i / Rows);
  }
  // idClicked comes from clicks and not from setChecked, so SetItemIndex does not call OnClick.
  connect(FGroup, &QButtonGroup::idClicked, this, [this] {
    if (OnClick) OnClick();
  });
}

// The button ids are the item indexes; with nothing checked the answer is -1.
int TOptionsRadioGroup::ItemIndex() const { return FGroup->checkedId(); }

void TOptionsRadioGroup::SetItemIndex(int Value) {
  if (Value >= 0 && Value < FButtons.size()) FButtons.at(Value)->setChecked(true);
}

// ---- TEncodedPicture ----

void TEncodedPicture::Assign(TPersistent* Source) {
  if (Source == this) return;
  if (auto* P = qobject_cast<TPicture*>(Source)) {
    if (P->Graphic()) Assign(P->Graphic());
    return;
  }
  if (auto* G = qobject_cast<TGraphic*>(Source)) {
    // Only the very same class is copied, bytes included, which avoids a second lossy encoding and
    // makes the cast valid. A derived or different class goes through its pixels and Encode. An
    // empty TPicture, above, leaves this picture unchanged.
    if (G->metaObject() == metaObject()) {
      auto* E = static_cast<TEncodedPicture*>(G);
      CopySettings(E);
      FData = E->FData;
      FImage = E->FImage;
    } else {
      Encode(G->ToImage());
    }
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

void TEncodedPicture::Draw(TCanvas* Canvas, const TRect& R) {
  if (Canvas && !FImage.isNull()) Canvas->StretchDrawImage(R, FImage);
}

void TEncodedPicture::SaveToStream(TStream* Stream) {
  if (!FData.isEmpty()) Stream->WriteBuffer(FData.constData(), FData.size());
}

QByteArray TEncodedPicture::ReadRest(TStream* Stream) {
  // A position past the end counts as nothing left; size 100 at position 30 gives 70 bytes.
  const Int64 Left = std::max<Int64>(0, Stream->Size() - Stream->Position());
  QByteArray Bytes(qsizetype(Left), Qt::Uninitialized);
  Stream->ReadBuffer(Bytes.data(), Left);
  return Bytes;
}

// ---- Unit start and end ----

void InitializeJovExport() { ++InitCount; }

void FinalizeJovExport() {
  // The registry goes with the last end. A RemoveExportFormat that comes later finds nullptr and
  // does nothing, so the formats' own ends may run after this one.
  if (InitCount == 0 || --InitCount > 0) return;
  delete JovExportFormats;
  JovExportFormats = nullptr;
}
