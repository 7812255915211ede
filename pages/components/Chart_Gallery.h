// The gallery page's form, which the sub-gallery page takes over.
#pragma once

#include "Base.h"
#include "JovGally.h"

namespace Pages {

class TChartGallery : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartGallery(TComponent* AOwner);

  // The series and function gallery, borderless in the page.
  TJovGallery* Gallery() const { return FGallery; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  TJovGallery* FGallery = nullptr;
};

}  // namespace Pages
