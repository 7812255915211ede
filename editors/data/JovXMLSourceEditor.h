// The editor page of the XML source: the document file, the series element to read,
// the value source and the source's Active switch.
#pragma once

#include <QPointer>
#include <functional>

#include "JovSourceEdit.h"
#include "JovXML.h"

class QCheckBox;

// A combo that says when its list is about to drop down.
class TDropDownCombo : public TComboFlat {
  Q_OBJECT
 public:
  explicit TDropDownCombo(QWidget* Parent = nullptr) : TComboFlat(Parent) {}
  std::function<void()> OnDropDown;
  void showPopup() override;
};

class TXMLSourceEditor : public TBaseSourceEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TXMLSourceEditor(TComponent* AOwner);
  ~TXMLSourceEditor() override;

  QLabel* Label1;
  QLineEdit* EFile;
  QPushButton* SpeedButton1;
  QLabel* Label2;
  TDropDownCombo* CBSeries;
  QLabel* Label3;
  QLineEdit* ESource;
  QCheckBox* CBActive;

  TJovXMLSource* Source() const { return FSource.data(); }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void CBSeriesDropDown();
  void EFileChange();
  void BApplyClick();
  void CBActiveClick();
  void SpeedButton1Click();

 private:
  void FillTitles();
  QPointer<TJovXMLSource> FSource;
  bool FLoading = false;
};

void InitializeJovXMLSourceEditor();
void FinalizeJovXMLSourceEditor();
