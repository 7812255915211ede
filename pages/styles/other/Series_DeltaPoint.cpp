// The delta point page: each point drawn with one of three pictures, for a value below,
// equal to or above the one before it; clicking a picture loads another one for its role.
#include <QLabel>

#include "Base.h"
#include "ImageBar.h"
#include "JovBrushDlg.h"
#include "PageImage.h"
#include "PagePictures.h"

namespace Pages {

class TDeltaPointForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDeltaPointForm(TComponent* AOwner);

  TDeltaPointSeries* Series1;
  QLabel* Label1;
  TPageImage* Image1;
  TPageImage* Image2;
  TPageImage* Image3;

  void FormCreate(TObject* Sender);
  void Image1Click(TObject* Sender);

 private:
  TPageImage* AddImage(const QString& Name, int Tag);
  // The series' picture of an image's role: 0 lower, 1 equal, 2 greater.
  TPicture* RolePicture(int Tag) const;
};

TDeltaPointForm::TDeltaPointForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The delta point series draws each point with one of three pictures: one for a value above"),
      QStringLiteral("the previous one, one for an equal value and one for a value below it. Click a picture to"),
      QStringLiteral("load another one."),
      QStringLiteral("Example:  Series1->GreaterImage()->LoadFromFile(\"up.bmp\");"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Delta Point series"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TDeltaPointSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->Callout()->SetLength(34);
  Series1->SetClickableLine(false);
  Series1->Pointer()->SetHorizSize(16);
  Series1->Pointer()->SetVertSize(16);
  LoadPagePicture(Series1->LowerImage(), TPagePicture::Lower);
  LoadPagePicture(Series1->EqualImage(), TPagePicture::Equal);
  LoadPagePicture(Series1->GreaterImage(), TPagePicture::Greater);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Images:"));
  Image1 = AddImage(QStringLiteral("Image1"), 0);
  Image2 = AddImage(QStringLiteral("Image2"), 1);
  Image3 = AddImage(QStringLiteral("Image3"), 2);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TPageImage* TDeltaPointForm::AddImage(const QString& Name, int Tag) {
  auto* image = new TPageImage(Panel1);
  image->setObjectName(Name);
  image->SetTag(Tag);
  image->OnClick = [this](TObject* Sender) { Image1Click(Sender); };
  AddControl(image);
  return image;
}

TPicture* TDeltaPointForm::RolePicture(int Tag) const {
  switch (Tag) {
    case 0:
      return Series1->LowerImage();
    case 1:
      return Series1->EqualImage();
    default:
      return Series1->GreaterImage();
  }
}

void TDeltaPointForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  for (TPageImage* image : {Image1, Image2, Image3}) {
    image->Picture()->Assign(RolePicture(image->Tag()));
    image->PictureChanged();
  }
}

// Shared by the three pictures: each one's Tag is its role.
void TDeltaPointForm::Image1Click(TObject* Sender) {
  auto* image = static_cast<TPageImage*>(Sender);
  QString fileName;
  AskPictureFileName(Self(), fileName);
  if (fileName.isEmpty()) return;
  // Read apart first: a file that cannot be read leaves both pictures as they were.
  TPicture loaded;
  loaded.LoadFromFile(fileName);
  image->Picture()->Assign(&loaded);
  image->PictureChanged();
  RolePicture(image->Tag())->Assign(&loaded);
  Series1->Repaint();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_DeltaPoint, Pages::TDeltaPointForm)

#include "Series_DeltaPoint.moc"
