// The tools gallery: the modal choice of a registered tool class, in the tabs "Series",
// "Axis" and "Other"; and the rows that it and the tools page draw (the class bitmap
// and the tool's description).
#pragma once

#include "JovPenDlg.h"

class QListWidget;
class QTabBar;

// Lists whose rows are tools or tool classes, drawn with the class bitmap (or its parent
// class' one) and the row's text, 18 pixels high.
void SetToolListRows(QListWidget* List);
// Appends a row showing Text with the bitmap of ToolClass; Data (the user role) is what
// the row stands for.
class QListWidgetItem;
QListWidgetItem* AddToolRow(QListWidget* List, const QString& Text, const QMetaObject* ToolClass,
                            const QVariant& Data = QVariant());
// The class of a row; nullptr for none.
const QMetaObject* ToolClassOfRow(const QListWidget* List, int Row);

class TJovToolsGallery : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovToolsGallery(TComponent* AOwner);

  QTabBar* TabControl1;
  QListWidget* LBTool;
  QPushButton* BAdd;
  QPushButton* BCancel;

  // The class of the selected row; nullptr when none.
  const QMetaObject* SelectedTool() const;

  void FormShow(TObject* Sender);
  void TabControl1Change();
  void LBToolDblClick();
};

// Runs the gallery; the chosen tool class, nullptr unless it was closed with OK on a
// selected row.
const QMetaObject* ShowToolsGallery(TComponent* Owner);

void InitializeJovToolsGallery();
