// The image tool's page: a preview of the picture, the button that browses for one or
// clears it, and the button that saves it.
#pragma once

#include "JovToolSeriesEdit.h"

class QGroupBox;
class TChartImageTool;

class TChartImageToolEditor : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartImageToolEditor(TComponent* AOwner);

  QGroupBox* GBImage;
  QLabel* Image1;
  QPushButton* BBrowse;
  QPushButton* BSave;

  TChartImageTool* ImageTool() const;
  void FormShow(TObject* Sender) override;
  void BBrowseClick();
  void BSaveClick();

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void RefreshImage();
};

void InitializeJovImageToolEdit();
