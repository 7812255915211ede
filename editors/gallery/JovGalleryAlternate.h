// The alternate gallery: a non-modal way to browse the series types, a list of the types
// of one gallery page beside a gallery panel of the chosen type's sub-styles.
#pragma once

#include "JovChartListBox.h"
#include "JovGalleryPanel.h"

class TJovGalleryForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovGalleryForm(TComponent* AOwner);

  QLabel* Label1;
  TComboFlat* ComboBox1;
  QCheckBox* CheckBox1;
  TChartListBox* ChartListBox1;
  TChartGalleryPanel* ChartGalleryPanel1;
  // Its series stand for the types of the current page; never shown.
  TChart* HiddenChart() const { return FChart; }

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void ComboBox1Change();
  void CheckBox1Click();
  void ChartListBox1Click();

 protected:
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  TChart* FChart = nullptr;
};

void InitializeJovGalleryAlternate();
void FinalizeJovGalleryAlternate();
