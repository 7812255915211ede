// The image point page: points drawn as a picture sized by the pointer; the width and
// height edits size it and clicking the picture loads another one.
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "Base.h"
#include "ImageBar.h"
#include "JovBrushDlg.h"
#include "PageImage.h"
#include "PagePictures.h"

namespace Pages {

class TImagePointForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TImagePointForm(TComponent* AOwner);

  TImagePointSeries* Series1;
  TPageImage* Image1;
  QLabel* Label1;
  QSpinBox* UpDown1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QSpinBox* UpDown2;
  QLineEdit* Edit2;

  void FormCreate(TObject* Sender);
  void Edit1Change();
  void Edit2Change();
  void Image1Click(TObject* Sender);

 private:
  QSpinBox* AddUpDown(const QString& Name, QLineEdit*& Edit, const QString& EditName);
};

TImagePointForm::TImagePointForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The image point series draws each point with a picture, sized by the pointer's width and"),
      QStringLiteral("height. Click the picture to load another one."),
      QStringLiteral("Example:  Series1->Pointer()->SetHorizSize(16);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Image Point series"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Series1 = AddSeries<TImagePointSeries>(QStringLiteral("Series1"));
  Series1->SetClickableLine(false);
  LoadPagePicture(Series1->ImagePoint(), TPagePicture::PointStar);
  Series1->Pointer()->SetHorizSize(8);
  Series1->Pointer()->SetVertSize(8);

  Image1 = new TPageImage(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->SetStretch(true);
  Image1->OnClick = [this](TObject* Sender) { Image1Click(Sender); };
  AddControl(Image1);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Width:"));
  UpDown1 = AddUpDown(QStringLiteral("UpDown1"), Edit1, QStringLiteral("Edit1"));
  Label1->setBuddy(UpDown1);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("&Height:"));
  UpDown2 = AddUpDown(QStringLiteral("UpDown2"), Edit2, QStringLiteral("Edit2"));
  Label2->setBuddy(UpDown2);
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(UpDown2, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit2Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

QSpinBox* TImagePointForm::AddUpDown(const QString& Name, QLineEdit*& Edit, const QString& EditName) {
  auto* upDown = new QSpinBox(Panel1);
  upDown->setObjectName(Name);
  upDown->setRange(1, 1000);
  upDown->setMinimumWidth(upDown->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 24);
  Edit = upDown->findChild<QLineEdit*>();
  Edit->setObjectName(EditName);
  AddControl(upDown);
  return upDown;
}

void TImagePointForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  Image1->Picture()->Assign(Series1->ImagePoint());
  Image1->PictureChanged();
  UpDown1->setValue(Series1->Pointer()->HorizSize());
  UpDown2->setValue(Series1->Pointer()->VertSize());
}

// The up-downs write their edits while the page is built; only a page on screen follows them.
void TImagePointForm::Edit1Change() {
  if (!isVisible()) return;
  Series1->Pointer()->SetHorizSize(UpDown1->value());
}

void TImagePointForm::Edit2Change() {
  if (!isVisible()) return;
  Series1->Pointer()->SetVertSize(UpDown2->value());
}

void TImagePointForm::Image1Click(TObject* Sender) {
  Q_UNUSED(Sender)
  QString fileName;
  AskPictureFileName(Self(), fileName);
  if (fileName.isEmpty()) return;
  // Read apart first: a file that cannot be read leaves both pictures as they were.
  TPicture loaded;
  loaded.LoadFromFile(fileName);
  Series1->SetImagePoint(&loaded);
  Image1->Picture()->Assign(&loaded);
  Image1->PictureChanged();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_ImagePoint, Pages::TImagePointForm)

#include "Series_ImagePoint.moc"
