// The alternate gallery page: the gallery that lists the types of a page beside the
// sub-styles of the one chosen, embedded in the page.
#include "Forms.h"
#include "JovGalleryAlternate.h"
#include "JovPenDlg.h"

namespace Pages {

class TGalleryAlternate : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGalleryAlternate(TComponent* AOwner);

  TJovGalleryForm* Gallery() const { return FGallery; }

  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);

 private:
  TJovGalleryForm* FGallery = nullptr;
};

TGalleryAlternate::TGalleryAlternate(TComponent* AOwner) : TForm(AOwner) {
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

void TGalleryAlternate::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (FGallery) return;
  FGallery = CreateForm<TJovGalleryForm>(Self());
  FGallery->setObjectName(QStringLiteral("GalleryForm"));
  FGallery->SetAlign(alClient);
  EmbedForm(FGallery, this, nullptr);
}

void TGalleryAlternate::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  if (FGallery) FGallery->Free();
  FGallery = nullptr;
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Gallery_Alternate, Pages::TGalleryAlternate)

#include "Gallery_Alternate.moc"
