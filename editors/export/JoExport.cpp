// The export dialog.
#include "JoExport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "Clipbrd.h"
#include "Dialogs.h"
#include "JoEngine.h"
#include "JovConst.h"
#include "JovExport.h"
#include "JovStore.h"

namespace {

// Lets the user copy, save or mail a panel as a picture, in its native format, or as series data.
// FormShow loads the panel's size, series and export formats into the controls, and the button
// handlers then act on whichever tab is current. The base form handles a plain panel, while
// TJovExportForm overrides the virtual steps to add series data and chart files. Copying, saving
// and mailing share the same builders, so a mailed file is written just as a saved one is.
// FUpdating keeps control changes made by the code from being taken for the user's.
enum { DelimSpace, DelimTab, DelimComma, DelimColon, DelimCustom };
// The values are the positions of the RGText buttons, and those after TextText also follow the
// order of the last three DataFilter entries. Reordering one list means reordering all of them.
enum { TextText, TextXML, TextHTML, TextExcel };

// Entries are pairs of description and mask, counted from 1: space, tab, comma and custom are 1 to
// 4, XML is 5, HTML 6 and Excel 7. DataFilterIndex, BSaveClick and BSendClick calculate with these
// positions.
const QString DataFilter = QStringLiteral(
    "Space delimited text files|*.txt|Tab delimited text files|*.txt|Comma delimited text files|*.csv|"
    "Custom delimited text files|*.txt|XML files|*.xml|HTML files|*.htm|Microsoft Excel files|*.xls");

// FileName with its extension (if any) replaced by Ext (with the dot).
QString ChangeExtension(const QString& FileName, const QString& Ext) {
  const QFileInfo Info(FileName);
  const QString Suffix = Info.suffix();
  QString Base = FileName;
  // The extra one removes the dot: "plot.old" with ".jov" loses four characters and becomes
  // "plot.jov". Only the last suffix goes, so "a.b.old" becomes "a.b.jov".
  if (!Suffix.isEmpty()) Base.chop(Suffix.size() + 1);
  return Base + Ext;
}

QCheckBox* CheckBox(const char* Name, const char* Caption, bool Checked, QWidget* Parent) {
  QCheckBox* C = NewCheckBox(QString::fromLatin1(Name), QString::fromLatin1(Caption), Parent);
  C->setChecked(Checked);
  return C;
}

}  // namespace

// ---- TJovExportFormBase ----

TJovExportFormBase::TJovExportFormBase(TComponent* AOwner) : TForm(AOwner), FFormats(new TStringList()) {
  setObjectName(QStringLiteral("JovExportForm"));
  SetCaption(QStringLiteral("Export Dialog"));
  resize(367, 225);

  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabPicture = AddTabSheet(PageControl1, QStringLiteral("TabPicture"), QStringLiteral("Picture"));
  TabNative = AddTabSheet(PageControl1, QStringLiteral("TabNative"), QStringLiteral("Native"));
  TabData = AddTabSheet(PageControl1, QStringLiteral("TabData"), QStringLiteral("Data"));

  // Picture: the format list at the left, its options and the size beside it.
  Splitter1 = new QSplitter(Qt::Horizontal, TabPicture);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);
  RGFormat = new QGroupBox(QStringLiteral("&Format"), Splitter1);
  RGFormat->setObjectName(QStringLiteral("RGFormat"));
  LBFormat = new QListWidget(RGFormat);
  LBFormat->setObjectName(QStringLiteral("LBFormat"));
  (new QVBoxLayout(RGFormat))->addWidget(LBFormat);
  PageOptions = NewPageControl(QStringLiteral("PageOptions"), Splitter1);
  TabOptions = AddTabSheet(PageOptions, QStringLiteral("TabOptions"), QStringLiteral("Options"));
  TabSize = AddTabSheet(PageOptions, QStringLiteral("TabSize"), QStringLiteral("Size"));
  Splitter1->addWidget(RGFormat);
  Splitter1->addWidget(PageOptions);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({145, 222});
  (new QVBoxLayout(TabPicture))->addWidget(Splitter1);

  UDWidth = new TJovUpDown(TabSize, QStringLiteral("UDWidth"), QStringLiteral("EWidth"), 0, 3000);
  UDHeight = new TJovUpDown(TabSize, QStringLiteral("UDHeight"), QStringLiteral("EHeight"), 0, 3000);
  EWidth = UDWidth->Edit();
  EHeight = UDHeight->Edit();
  LWidth = NewBuddyLabel(QStringLiteral("LWidth"), QStringLiteral("&Width:"), UDWidth, TabSize);
  LHeight = NewBuddyLabel(QStringLiteral("LHeight"), QStringLiteral("&Height:"), UDHeight, TabSize);
  CBAspect = CheckBox("CBAspect", "&Keep aspect ratio", true, TabSize);
  {
    auto* G = new QGridLayout(TabSize);
    G->addWidget(LWidth, 0, 0);
    G->addWidget(UDWidth, 0, 1);
    G->addWidget(LHeight, 1, 0);
    G->addWidget(UDHeight, 1, 1);
    G->addWidget(CBAspect, 2, 0, 1, 3);
    G->setColumnStretch(2, 1);
    G->setRowStretch(3, 1);
  }
  // The options form of the selected format is embedded here.
  TabOptions->setMinimumSize(150, 100);

  // Native.
  CBNativeData = CheckBox("CBNativeData", "&Include Series data", true, TabNative);
  CBFileSize = CheckBox("CBFileSize", "&File size:", false, TabNative);
  LabelSize = new QLabel(QStringLiteral("?"), TabNative);
  LabelSize->setObjectName(QStringLiteral("LabelSize"));
  CBNativeFormat = NewComboFlat(QStringLiteral("CBNativeFormat"), {QStringLiteral("Binary"), QStringLiteral("Text")},
                                TabNative);
  LNativeFormat = NewBuddyLabel(QStringLiteral("LNativeFormat"), QStringLiteral("&Format:"), CBNativeFormat, TabNative);
  {
    auto* G = new QGridLayout(TabNative);
    G->addWidget(CBNativeData, 0, 0, 1, 2);
    G->addWidget(CBFileSize, 1, 0);
    G->addWidget(LabelSize, 1, 1);
    G->addWidget(LNativeFormat, 2, 0);
    G->addWidget(CBNativeFormat, 2, 1, Qt::AlignLeft);
    G->setColumnStretch(2, 1);
    G->setRowStretch(3, 1);
  }

  // Data.
  CBSeries = NewComboFlat(QStringLiteral("CBSeries"), {}, TabData);
  CBSeries->setMinimumContentsLength(14);
  LSeries = NewBuddyLabel(QStringLiteral("LSeries"), QStringLiteral("Se&ries:"), CBSeries, TabData);
  RGText = new TOptionsRadioGroup(
      QStringLiteral("&Format:"),
      {QStringLiteral("Text"), QStringLiteral("XML"), QStringLiteral("HTML Table"), QStringLiteral("Excel")}, 1,
      TabData);
  RGText->setObjectName(QStringLiteral("RGText"));
  // Set before OnClick is assigned further down, so RGTextClick cannot run while the form is half
  // built.
  RGText->SetItemIndex(TextText);
  CBDelim = NewComboFlat(QStringLiteral("CBDelim"),
                         {QStringLiteral("Space"), QStringLiteral("Tab"), QStringLiteral("Comma"),
                          QStringLiteral("Colon"), QStringLiteral("Custom")},
                         TabData);
  LDelim = NewBuddyLabel(QStringLiteral("LDelim"), QStringLiteral("&Delimiter:"), CBDelim, TabData);
  ECustom = new QLineEdit(TabData);
  ECustom->setObjectName(QStringLiteral("ECustom"));
  // A custom delimiter is a single character; SelectedDelimiter reads just the first one.
  ECustom->setMaxLength(1);
  ECustom->setFixedWidth(ECustom->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
  ECustom->setEnabled(false);
  GroupBox1 = new QGroupBox(QStringLiteral("&Include:"), TabData);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  CBIndex = CheckBox("CBIndex", "Point &Index", false, GroupBox1);
  CBLabels = CheckBox("CBLabels", "Point &Labels", true, GroupBox1);
  CBHeader = CheckBox("CBHeader", "&Header", true, GroupBox1);
  CBColors = CheckBox("CBColors", "Point &Colors", false, GroupBox1);
  {
    auto* V = new QVBoxLayout(GroupBox1);
    for (QCheckBox* C : {CBIndex, CBLabels, CBHeader, CBColors}) V->addWidget(C);
    V->addStretch(1);
    auto* G = new QGridLayout(TabData);
    auto* SeriesRow = new QHBoxLayout();
    SeriesRow->addWidget(LSeries);
    SeriesRow->addWidget(CBSeries, 1);
    G->addLayout(SeriesRow, 0, 0, 1, 2);
    G->addWidget(RGText, 1, 0);
    G->addWidget(GroupBox1, 1, 1, 2, 1);
    auto* DelimRow = new QHBoxLayout();
    DelimRow->addWidget(LDelim);
    DelimRow->addWidget(CBDelim);
    DelimRow->addWidget(ECustom);
    DelimRow->addStretch(1);
    G->addLayout(DelimRow, 2, 0);
    G->setRowStretch(3, 1);
  }

  // The buttons at the bottom.
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  BCopy = NewButton(QStringLiteral("BCopy"), QStringLiteral("&Copy"), Panel1);
  BSave = NewButton(QStringLiteral("BSave"), QStringLiteral("&Save..."), Panel1);
  BSend = NewButton(QStringLiteral("BSend"), QStringLiteral("S&end..."), Panel1);
  BClose = NewButton(QStringLiteral("BClose"), QStringLiteral("Close"), Panel1);
  BClose->setDefault(true);
  {
    auto* H = new QHBoxLayout(Panel1);
    H->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* B : {BCopy, BSave, BSend}) H->addWidget(B);
    H->addStretch(1);
    H->addWidget(BClose);
    auto* V = new QVBoxLayout(this);
    V->addWidget(PageControl1, 1);
    V->addWidget(Panel1);
  }

  SaveDialogPicture = new TSaveDialog(Self());
  SaveDialogData = new TSaveDialog(Self());
  SaveDialogData->SetDefaultExt(QStringLiteral("txt"));
  SaveDialogData->SetFilter(DataFilter);
  SaveDialogNative = new TSaveDialog(Self());

  TObject* S = Self();
  // The signals are connected last because EnableButtons reads controls from several tabs and the
  // bottom panel. Adding the first tab already changes the current page, which would call it
  // before those controls exist.
  connect(PageControl1, &QTabWidget::currentChanged, this, GuardedSlot(S, [this] { EnableButtons(); }));
  // FormShow fills the list with FUpdating on and then calls RGFormatClick itself, so the signals
  // sent during filling are ignored.
  connect(LBFormat, &QListWidget::currentRowChanged, this, GuardedSlot(S, [this] {
            if (!FUpdating) RGFormatClick();
          }));
  connect(UDWidth, &QSpinBox::valueChanged, this, GuardedSlot(S, [this] { EWidthChange(UDWidth); }));
  connect(UDHeight, &QSpinBox::valueChanged, this, GuardedSlot(S, [this] { EWidthChange(UDHeight); }));
  connect(CBNativeData, &QCheckBox::toggled, this, GuardedSlot(S, [this] { CBFileSizeClick(); }));
  connect(CBFileSize, &QCheckBox::toggled, this, GuardedSlot(S, [this] { CBFileSizeClick(); }));
  // The format affects both the size of the native stream and whether it can be copied as text, so
  // the size label and the buttons are both refreshed.
  connect(CBNativeFormat, &QComboBox::currentIndexChanged, this, GuardedSlot(S, [this] {
            CBFileSizeClick();
            EnableButtons();
          }));
  RGText->OnClick = [this] { ShowingExceptions(Self(), [this] { RGTextClick(); }); };
  connect(CBDelim, &QComboBox::currentIndexChanged, this, GuardedSlot(S, [this] { CBDelimChange(); }));
  connect(BCopy, &QPushButton::clicked, this, GuardedSlot(S, [this] { BCopyClick(); }));
  connect(BSave, &QPushButton::clicked, this, GuardedSlot(S, [this] { BSaveClick(); }));
  connect(BSend, &QPushButton::clicked, this, GuardedSlot(S, [this] { BSendClick(); }));
  connect(BClose, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrOk); });

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

// FormDestroy may have freed the formats already. FreeFormats empties the list each time, so a
// second run deletes nothing twice, but FFormats itself must outlive that call.
TJovExportFormBase::~TJovExportFormBase() {
  FreeFormats();
  delete FFormats;
}

void TJovExportFormBase::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SetBorderStyle(bsDialog);
  FUpdating = false;
  NativeExtension = QStringLiteral("jov");
  NativeFilter = MsgChartFilesFilter;
  // Has no extension; BSendClick adds the one that fits the current tab.
  MailName = QStringLiteral("Plotvane");
  PageControl1->setCurrentWidget(TabPicture);
  CBNativeFormat->setCurrentIndex(0);
  for (TSaveDialog* D : {SaveDialogPicture, SaveDialogData, SaveDialogNative})
    D->SetOptions(ofOverwritePrompt | ofHideReadOnly);
}

void TJovExportFormBase::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  for (TSaveDialog* D : {SaveDialogPicture, SaveDialogData, SaveDialogNative})
    D->SetOptions(D->Options() | ofEnableSizing);
  // When the Tag holds no panel, the one already in FPanel stays in use.
  if (auto* P = qobject_cast<TCustomJovPanel*>(FormTag(this))) FPanel = P;
  if (TCustomJovPanel* P = FPanel.data()) {
    // Stays on for the whole filling, so setting the width does not recalculate the height from an
    // old ratio. The guard below switches it off again even when a step throws.
    FUpdating = true;
    auto Done = qScopeGuard([this] { FUpdating = false; });
    UDWidth->setValue(P->Width());
    UDHeight->setValue(P->Height());
    // Width over height: a 400 by 250 panel gives 1.6. Zero marks a panel without height, and
    // KeepAspect then leaves the two sizes independent, which also avoids a division by zero in
    // EWidthChange.
    FAspect = P->Height() == 0 ? 0 : double(P->Width()) / double(P->Height());
    PrepareDataTab();
    // A form shown a second time still holds the formats of the first showing; they are deleted
    // before new ones are added.
    FreeFormats();
    // The filter is built afresh on every showing.
    SaveDialogPicture->SetFilter(QString());
    AddExportFormatFilters(SaveDialogPicture, P, FFormats);
    LBFormat->clear();
    for (int i = 0; i < FFormats->Count(); ++i) LBFormat->addItem(FFormats->Strings(i));
    CBDelim->setCurrentIndex(DelimTab);
    LBFormat->setCurrentRow(0);
    // Called directly because FUpdating has just silenced the list's own signal. Without it the
    // options page would not match the first format.
    RGFormatClick();
    EnableButtons();
  }
  ApplyTranslationHook(this);
}

void TJovExportFormBase::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  FreeFormats();
}

// Deletes the formats and leaves both lists empty, so it can be called repeatedly: before each
// refill, on destroy and from the destructor.
void TJovExportFormBase::FreeFormats() {
  // The options forms go with their formats; the list must not show freed formats.
  if (LBFormat) {
    // Clearing the list changes its current row, which would otherwise run RGFormatClick in the
    // middle of the clean-up.
    const QSignalBlocker Block(LBFormat);
    LBFormat->clear();
  }
  for (int i = 0; i < FFormats->Count(); ++i) delete static_cast<TJovExportFormat*>(FFormats->Objects(i));
  FFormats->Clear();
}

// The list row doubles as the index into FFormats, since FormShow adds the names in the same
// order. Sorting the list box alone would return the wrong format. The result still belongs to
// FFormats and is null when no row is selected.
TJovExportFormat* TJovExportFormBase::SelectedFormat() const {
  const int Row = LBFormat->currentRow();
  if (Row < 0 || Row >= FFormats->Count()) return nullptr;
  return static_cast<TJovExportFormat*>(FFormats->Objects(Row));
}

void TJovExportFormBase::RGFormatClick() {
  // Options forms embedded for earlier formats remain children of the tab, so they are hidden
  // before the next one is shown, or they would lie on top of each other.
  for (TForm* F : TabOptions->findChildren<TForm*>(Qt::FindDirectChildrenOnly)) F->hide();
  TJovExportFormat* Format = SelectedFormat();
  TForm* Options = Format ? Format->Options(true) : nullptr;
  // A form without any child widget counts as having no options. Its tab is then hidden and the
  // size page comes forward instead.
  const bool Visible = Options && !Options->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
  PageOptions->setTabVisible(PageOptions->indexOf(TabOptions), Visible);
  if (Visible) {
    PageOptions->setCurrentWidget(TabOptions);
    EmbedForm(Options, TabOptions, nullptr);
  } else {
    PageOptions->setCurrentWidget(TabSize);
  }
}

// True only for a change made while the dialog is visible and not being filled by code. A ratio of
// zero means there is none to keep.
bool TJovExportFormBase::KeepAspect() const {
  return isVisible() && !FUpdating && CBAspect->isChecked() && FAspect != 0;
}

void TJovExportFormBase::EWidthChange(QObject* Sender) {
  if (!KeepAspect()) return;
  // Setting the other box triggers this handler again, and the echo would overwrite what the user
  // typed. With a ratio of 3, a width of 100 gives a height of 33, which would turn the width into
  // 99.
  FUpdating = true;
  auto Done = qScopeGuard([this] { FUpdating = false; });
  // Rounded to the nearest, ties to even.
  if (Sender == UDWidth)
    UDHeight->setValue(int(std::nearbyint(UDWidth->value() / FAspect)));
  else
    UDWidth->setValue(int(std::nearbyint(UDHeight->value() * FAspect)));
}

QChar TJovExportFormBase::SelectedDelimiter() const {
  switch (CBDelim->currentIndex()) {
    case DelimSpace:
      return QLatin1Char(' ');
    case DelimTab:
      return QChar(9);
    case DelimComma:
      return QLatin1Char(',');
    case DelimColon:
      return QLatin1Char(';');
    // Covers the custom choice and a combo with no selection. An empty edit falls back to a space,
    // so at(0) is never called on empty text.
    default:
      return ECustom->text().isEmpty() ? QLatin1Char(' ') : ECustom->text().at(0);
  }
}

// The position is counted from 1, as the save dialog's filter index is. With Text chosen, space,
// tab and comma give 1, 2 and 3; the clamp turns a combo without a selection, -1, into entry 1.
int TJovExportFormBase::DataFilterIndex() const {
  const int Text = RGText->ItemIndex();
  // The four delimited entries come first, so XML (1) becomes 5, HTML (2) becomes 6 and Excel (3)
  // becomes 7.
  if (Text > TextText) return Text + 4;
  // Four delimited entries for five delimiters: "Colon" and "Custom" both stand for
  // the custom delimited one, never for the XML entry behind it.
  return std::clamp(CBDelim->currentIndex(), 0, int(DelimColon)) + 1;
}

bool TJovExportFormBase::IsNativeText() const { return CBNativeFormat->currentIndex() == 1; }

// Must run after anything it depends on changes: the tab, the data kind, the native format or the
// panel. The Data tab offers nothing unless CanExportData agrees.
void TJovExportFormBase::EnableButtons() {
  QWidget* Tab = PageControl1->currentWidget();
  bool Copy = Tab == TabPicture || (Tab == TabData && CanExportData()) || (Tab == TabNative && IsNativeText());
  // Taken from Copy before the Excel case below turns it off, so Excel data can still be saved and
  // sent though it cannot be copied. The binary native format is likewise for files only.
  const bool Save = Copy || Tab == TabNative;
  if (Tab == TabData && RGText->ItemIndex() == TextExcel) Copy = false;
  BCopy->setEnabled(Copy);
  BSave->setEnabled(Save);
  BSend->setEnabled(Save && MapiAvailable());
}

void TJovExportFormBase::BCopyClick() {
  QWidget* Tab = PageControl1->currentWidget();
  if (Tab == TabPicture) {
    if (TJovExportFormat* F = SelectedFormat()) {
      // The format receives the chosen size only here and in SavePictureFile, so edits in the size
      // boxes need no handler to pass them on.
      F->SetWidth(UDWidth->value());
      F->SetHeight(UDHeight->value());
      F->CopyToClipboard();
    }
  } else if (Tab == TabData) {
    THourGlass Busy;
    std::unique_ptr<TSeriesData> D(BuildExportData());
    if (D) D->CopyToClipboard();
  } else if (Tab == TabNative && IsNativeText()) {
    std::unique_ptr<TMemoryStream> S(CreateNativeStream());
    // The length is given explicitly because the stream's memory is not a zero-terminated string.
    // The bytes are copied, then decoded as UTF-8.
    const QByteArray Bytes(static_cast<const char*>(S->Memory()), qsizetype(S->Size()));
    Clipboard()->SetAsText(QString::fromUtf8(Bytes));
  }
}

void TJovExportFormBase::SavePictureFile(const QString& FileName) {
  TJovExportFormat* F = SelectedFormat();
  if (!F) return;
  THourGlass Busy;
  F->SetWidth(UDWidth->value());
  F->SetHeight(UDHeight->value());
  F->SaveToFile(FileName);
}

void TJovExportFormBase::SaveNativeAs(const QString& FileName) {
  THourGlass Busy;
  // Replaces whatever extension the name has, so "plot.txt" is written as "plot.jov". The name
  // BSendClick passes already ends that way and comes through unchanged. SaveNativeFile is
  // virtual, so a chart takes the override.
  SaveNativeFile(ChangeExtension(FileName, QLatin1Char('.') + NativeExtension), CBNativeData->isChecked());
}

void TJovExportFormBase::SaveDataFile(const QString& FileName) {
  THourGlass Busy;
  std::unique_ptr<TSeriesData> D(BuildExportData());
  // Without a chart there is no data object, and no file is written.
  if (D) D->SaveToFile(FileName);
}

void TJovExportFormBase::BSaveClick() {
  QWidget* Tab = PageControl1->currentWidget();
  if (Tab == TabPicture) {
    TJovExportFormat* F = SelectedFormat();
    if (!F) return;
    SaveDialogPicture->SetDefaultExt(F->FileExtension());
    SaveDialogPicture->SetFilterIndex(F->FilterIndex());
    SaveDialogPicture->SetFileName(QString());
    if (SaveDialogPicture->Execute(window())) SavePictureFile(SaveDialogPicture->FileName());
  } else if (Tab == TabNative) {
    SaveDialogNative->SetFileName(QString());
    SaveDialogNative->SetDefaultExt(NativeExtension);
    SaveDialogNative->SetFilter(NativeFilter);
    if (SaveDialogNative->Execute(window())) SaveNativeAs(SaveDialogNative->FileName());
  } else if (Tab == TabData) {
    SaveDialogData->SetFileName(QString());
    SaveDialogData->SetFilterIndex(DataFilterIndex());
    if (!SaveDialogData->Execute(window())) return;
    // The entry chosen gives the kind; a delimited entry keeps the chosen delimiter.
    const int Chosen = SaveDialogData->FilterIndex();
    // The kind must be set before SaveDataFile, because BuildExportData reads it from RGText.
    // Entries 5, 6 and 7 become 1, 2 and 3 (XML, HTML, Excel), and 1 to 4 all mean text.
    RGText->SetItemIndex(Chosen > 4 ? Chosen - 4 : TextText);
    RGTextClick();
    SaveDataFile(SaveDialogData->FileName());
  }
}

// Writes the current tab's export into a temporary folder, hands the file to the mail program and
// then deletes both.
void TJovExportFormBase::BSendClick() {
  // A folder of our own (mode 0700) under the system's temporary folder: the file is
  // never put where another user could read, replace or pre-create it.
  // A missing TMPDIR gives an empty path, which would mean the current folder.
  const QString Temp = QDir::tempPath();
  if (Temp.isEmpty() || !QFileInfo(Temp).isDir()) throw Exception(MsgTempFolderNotFound);
  // Qt replaces the X's with random characters to get a unique name. Until setAutoRemove is
  // switched off below, leaving this method early, by return or exception, deletes the folder and
  // its contents.
  QTemporaryDir Folder(QDir(Temp).filePath(QStringLiteral("plotvane-mail-XXXXXX")));
  if (!Folder.isValid()) throw Exception(MsgTempFolderNotFound);
  QString FileName = Folder.filePath(MailName);
  QWidget* Tab = PageControl1->currentWidget();
  if (Tab == TabPicture) {
    TJovExportFormat* F = SelectedFormat();
    if (!F) return;
    FileName = ChangeExtension(FileName, QLatin1Char('.') + F->FileExtension());
    SavePictureFile(FileName);
  } else if (Tab == TabNative) {
    FileName = ChangeExtension(FileName, QLatin1Char('.') + NativeExtension);
    SaveNativeAs(FileName);
  } else {
    const QStringList Parts = DataFilter.split(QLatin1Char('|'));
    // Descriptions and masks alternate from 0, so entry n has its mask at (n - 1) * 2 + 1. For
    // XML, entry 5, that is part 9, "*.xml", and the next line keeps ".xml" from it.
    const QString Mask = Parts.value((DataFilterIndex() - 1) * 2 + 1);
    FileName = ChangeExtension(FileName, Mask.mid(Mask.indexOf(QLatin1Char('.'))));
    SaveDataFile(FileName);
  }
  // A failed hand-over keeps the file (and its folder) for the user.
  Folder.setAutoRemove(false);
  MapiSendFile(FileName, MailName);
  // Not reached when MapiSendFile throws. The file goes first because rmdir removes only an empty
  // folder.
  QFile::remove(FileName);
  QDir().rmdir(Folder.path());
}

// The caller owns the stream, which is empty when there is no panel.
TMemoryStream* TJovExportFormBase::CreateNativeStream() {
  auto* S = new TMemoryStream();
  if (FPanel) SavePanelToStream(FPanel.data(), S);
  return S;
}

// A plain panel has no series data to leave out, so the flag matters only in the override for
// charts.
void TJovExportFormBase::SaveNativeFile(const QString& FileName, bool IncludeData) {
  Q_UNUSED(IncludeData)
  if (FPanel) SavePanelToFile(FPanel.data(), FileName);
}

// Hides what only makes sense with series. TJovExportForm overrides this without calling it, so
// its Data tab and check box stay visible.
void TJovExportFormBase::PrepareDataTab() {
  PageControl1->setTabVisible(PageControl1->indexOf(TabData), false);
  CBNativeData->hide();
}

void TJovExportFormBase::CBFileSizeClick() {
  if (CBFileSize->isChecked()) {
    // The size is found by writing the whole export to memory and measuring it, which is why it
    // happens only while the box is checked.
    std::unique_ptr<TMemoryStream> S(CreateNativeStream());
    LabelSize->setText(QString(MsgBytes).replace(QLatin1String("%d"), QString::number(S->Size())));
  } else {
    LabelSize->setText(QStringLiteral("?"));
  }
}

void TJovExportFormBase::RGTextClick() {
  const bool Text = RGText->ItemIndex() == TextText;
  CBDelim->setEnabled(Text);
  ECustom->setEnabled(Text);
  // Choosing Excel disables Copy, and leaving it enables Copy again.
  EnableButtons();
}

void TJovExportFormBase::CBDelimChange() {
  const bool Custom = CBDelim->currentIndex() == DelimCustom;
  ECustom->setEnabled(Custom);
  // Comes after enabling, since a disabled edit cannot take the focus.
  if (Custom) ECustom->setFocus();
}

// ---- TJovExportForm ----

TJovExportForm::TJovExportForm(TComponent* AOwner) : TJovExportFormBase(AOwner) {}

// Creates the exporter for the chosen kind and passes it the four check boxes. The caller owns the
// result, which is null when the panel is not a chart.
TSeriesData* TJovExportForm::BuildExportData() {
  auto* Chart = qobject_cast<TCustomChart*>(ExportPanel());
  if (!Chart) return nullptr;
  // The first combo entry carries a null object, so Series is null when all series are chosen.
  auto* Series = qobject_cast<TChartSeries*>(CBSeries->currentData().value<QObject*>());
  TSeriesData* D = nullptr;
  switch (RGText->ItemIndex()) {
    case TextXML:
      D = new TSeriesDataXML(Chart, Series);
      break;
    case TextHTML:
      D = new TSeriesDataHTML(Chart, Series);
      break;
    case TextExcel:
      D = new TSeriesDataXLS(Chart, Series);
      break;
    default: {
      // Kept under its own type because the delimiter is set only on the text exporter.
      auto* T = new TSeriesDataText(Chart, Series);
      T->SetDelimiter(SelectedDelimiter());
      D = T;
    }
  }
  D->SetWithLabels(CBLabels->isChecked());
  D->SetWithIndex(CBIndex->isChecked());
  D->SetWithHeader(CBHeader->isChecked());
  D->SetWithColors(CBColors->isChecked());
  return D;
}

void TJovExportForm::SaveNativeFile(const QString& FileName, bool IncludeData) {
  // Other panels go to the base version, which knows neither the data flag nor the text format.
  if (auto* Chart = qobject_cast<TCustomChart*>(ExportPanel()))
    WriteChartToFile(Chart, FileName, IncludeData, IsNativeText());
  else
    TJovExportFormBase::SaveNativeFile(FileName, IncludeData);
}

bool TJovExportForm::CanExportData() {
  auto* P = qobject_cast<TCustomAxisPanel*>(ExportPanel());
  return P && P->SeriesCount() > 0;
}

TMemoryStream* TJovExportForm::CreateNativeStream() {
  auto* Chart = qobject_cast<TCustomChart*>(ExportPanel());
  if (!Chart) return TJovExportFormBase::CreateNativeStream();
  // Held by a unique_ptr so that an exception while writing frees the stream; release then hands
  // it to the caller.
  auto S = std::make_unique<TMemoryStream>();
  WriteChartToStream(Chart, S.get(), CBNativeData->isChecked(), IsNativeText());
  return S.release();
}

void TJovExportForm::PrepareDataTab() {
  // Runs on every showing, so the old entries go first or the series would be listed twice.
  CBSeries->clear();
  CBSeries->addItem(MsgAll, QVariant::fromValue<QObject*>(nullptr));
  if (auto* P = qobject_cast<TCustomAxisPanel*>(ExportPanel())) {
    TStringList List;
    TChartSeries::FillSeriesList(&List, P);
    for (int i = 0; i < List.Count(); ++i)
      CBSeries->addItem(List.Strings(i), QVariant::fromValue<QObject*>(List.Objects(i)));
  }
  CBSeries->setCurrentIndex(0);
}

// BClose doubles as the cancel button, so Escape clicks it. The modal result is ignored, because
// exports are done while the dialog is open and there is nothing to confirm.
void ShowExportDialog(TComponent* Owner, TCustomJovPanel* Chart) {
  auto* Form = CreateDialogForm<TJovExportForm>(Owner);
  TFormFreer Freer{Form};
  // Must come before the form is shown, since FormShow fills the controls from the panel.
  Form->SetExportPanel(Chart);
  ShowModalForm(Form, Form->BClose);
}

void InitializeJoExport() {
  RegisterClasses({&TJovExportFormBase::staticMetaObject, &TJovExportForm::staticMetaObject});
}

void FinalizeJoExport() {
  UnRegisterClasses({&TJovExportFormBase::staticMetaObject, &TJovExportForm::staticMetaObject});
}
