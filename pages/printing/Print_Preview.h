// The print preview page: a chart beside the preview panel that shows it on the paper,
// a splitter between them and a button into the preview panel's editor. The page of
// paged charts in the preview takes it over.
#pragma once

#include <QPushButton>
#include <QSplitter>

#include "Base.h"
#include "JovPreviewPanel.h"

namespace Pages {

class TPrintPreviewForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPrintPreviewForm(TComponent* AOwner);

  QSplitter* Splitter1;
  TJovPreviewPanel* JovPreviewPanel1;
  QPushButton* Button1;

  void Button1Click();
};

}  // namespace Pages
