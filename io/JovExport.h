// The export formats' base class and their registry: every picture and document format
// registers its class when its unit starts; dialogs build their format lists and save
// filters from the registry. Also the save-with-a-dialog routine, the hand-over of a
// file to the user's mail client, and storing a whole panel as one component.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <functional>

#include "Classes.h"
#include "Dialogs.h"
#include "Forms.h"
#include "JovProcs.h"

class TCustomChart;

// Base of the picture and document formats a panel is exported in.
class TJovExportFormat : public QObject {
  Q_OBJECT
 public:
  TJovExportFormat();
  // Frees the options form.
  ~TJovExportFormat() override;

  // Puts the exported picture or document on the clipboard.
  virtual void DoCopyToClipboard() = 0;
  // 1-based position of the format's entry in a save dialog's filter list (0 until numbered).
  virtual int FilterIndex() const { return FFilterIndex; }
  // Takes the next number(s) of a dialog's filter list; Index is the last number taken.
  virtual void NumberFilter(int& Index);
  // The caption in format lists, with an "&" accelerator.
  virtual QString Description() = 0;
  // Without the dot.
  virtual QString FileExtension() = 0;
  // Pairs of caption and mask, all separated by "|".
  virtual QString FileFilter() = 0;
  virtual void SaveToStream(TStream* Stream) = 0;
  // The options form: made on demand when Check, else the existing one or nullptr. The
  // base has none.
  virtual TForm* Options(bool Check = true);

  // Both raise Exception (MsgExportPanelNotSet) without a Panel. The file is written
  // beside FileName and takes its place only when complete.
  void CopyToClipboard();
  void SaveToFile(const QString& FileName);
  // Width and Height 0 become the panel's.
  void CheckSize();

  int Height() const { return FHeight; }
  void SetHeight(int Value) { FHeight = Value; }
  int Width() const { return FWidth; }
  void SetWidth(int Value) { FWidth = Value; }
  TCustomJovPanel* Panel() const { return FPanel; }
  void SetPanel(TCustomJovPanel* Value) { FPanel = Value; }

 protected:
  // The options form of type F, made once when Check; kept by the base and freed with it.
  template <class F>
  F* EnsureOptions(bool Check) {
    if (!FOptions && Check) {
      FOptions = new F(nullptr);
      FOptions->DoCreate();
      OptionsCreated(static_cast<F*>(FOptions.data()));
    }
    return static_cast<F*>(FOptions.data());
  }
  // Links a new options form to the format (the PNG form writes its level back).
  virtual void OptionsCreated(TForm* Form) { Q_UNUSED(Form) }
  TForm* OptionsForm() const { return FOptions.data(); }

  int FFilterIndex = 0;
  int FHeight = 0;
  TCustomJovPanel* FPanel = nullptr;
  int FWidth = 0;

 private:
  QPointer<TForm> FOptions;
};

// A registered format class: its meta-object (formats are made through it).
using TJovExportFormatClass = const QMetaObject*;

// The registered format classes in registration order.
class TJovExportFormats {
 public:
  int Count() const { return int(FItems.size()); }
  TJovExportFormatClass GetFormat(int Index) const { return FItems.at(Index); }
  int IndexOf(TJovExportFormatClass C) const { return int(FItems.indexOf(C)); }
  void Add(TJovExportFormatClass C) { FItems.append(C); }
  void Remove(TJovExportFormatClass C) { FItems.removeAll(C); }

 private:
  QList<TJovExportFormatClass> FItems;
};

// nullptr until the first registration; freed by the unit's end.
extern TJovExportFormats* JovExportFormats;

void AddExportFormat(TJovExportFormatClass FormatClass);
void RemoveExportFormat(TJovExportFormatClass FormatClass);
// A new format of the class (owned by the caller).
TJovExportFormat* CreateExportFormat(TJovExportFormatClass FormatClass);

// Appends every registered format's filter to the dialog's, numbering each format. With
// Formats, each format's Description without "&" is added with the format as its object
// (the caller then frees the formats); without, the formats are freed.
void AddExportFormatFilters(TSaveDialog* Dialog, TCustomJovPanel* Panel, TStrings* Formats);
// Asks for a file name with the format's filter and saves the panel in that format.
void SaveWithFormatDialog(TJovExportFormatClass FormatClass, TCustomJovPanel* Panel);
void SaveChartWithFormatDialog(TJovExportFormatClass FormatClass, TCustomChart* Chart);

// The mail hand-over: the file goes to the user's mail client (xdg-email --attach, run
// with an argument list, no shell) as the attachment of a new message.
// Whether a mail client can be reached; asked once per run (per mail program).
bool MapiAvailable();
// Raises Exception (MsgMailMapiError) with the hand-over's exit code when it fails, or
// with code 2 (failure) when no mail program can be run.
void MapiSendFile(const QString& FileName, const QString& Subject);
void SendFileByMail(const QString& FileName, const QString& Subject);
// Runs the mail program with Arguments (no shell) and waits for it: its exit code, or 2
// (failure) when it cannot be run.
int RunMailProgram(const QStringList& Arguments);
// The mail program ("xdg-email" after start); setting it forgets MapiAvailable's answer.
QString MailProgram();
void SetMailProgram(const QString& Program);

// Help files of the Windows help system do not exist here: always empty.
QString FindHelpFile(const QString& HelpName);

// The panel as one component stream (signature, then the component), no chart header.
void SavePanelToStream(TCustomJovPanel* Panel, TStream* Stream);
// Visible for the duration of the write; the file is written beside FileName first.
void SavePanelToFile(TCustomJovPanel* Panel, const QString& FileName);

void InitializeJovExport();
void FinalizeJovExport();

// A captioned group of radio buttons laid out in columns, for the formats' options forms;
// Clicked fires when the user picks an item.
class TOptionsRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TOptionsRadioGroup(const QString& Caption, const QStringList& Items, int Columns, QWidget* Parent);
  int ItemIndex() const;
  void SetItemIndex(int Value);
  int Count() const { return int(FButtons.size()); }
  QRadioButton* Button(int Index) const { return FButtons.at(Index); }
  std::function<void()> OnClick;

 private:
  QList<QRadioButton*> FButtons;
  QButtonGroup* FGroup;
};

// Base of the compressed pictures (JPEG, PNG, GIF): the file's bytes and the pixels they
// show. Assigning another picture of the class copies it; any other graphic is encoded.
class TEncodedPicture : public TGraphic {
  Q_OBJECT
 public:
  using TGraphic::TGraphic;
  void Assign(TPersistent* Source) override;
  bool Empty() const override { return FImage.isNull(); }
  int Width() const override { return FImage.width(); }
  int Height() const override { return FImage.height(); }
  // The size comes from the picture.
  void SetWidth(int Value) override { Q_UNUSED(Value) }
  void SetHeight(int Value) override { Q_UNUSED(Value) }
  void Draw(TCanvas* Canvas, const TRect& R) override;
  // The file's bytes as read or made.
  void SaveToStream(TStream* Stream) override;
  QImage ToImage() const override { return FImage; }
  const QByteArray& Data() const { return FData; }

 protected:
  // Makes FData and FImage from another picture's pixels.
  virtual void Encode(const QImage& Image) = 0;
  // Takes the settings of another picture of the same class.
  virtual void CopySettings(const TEncodedPicture* Source) { Q_UNUSED(Source) }
  // The bytes from the stream's position to its end.
  static QByteArray ReadRest(TStream* Stream);

  QByteArray FData;
  QImage FImage;
};
