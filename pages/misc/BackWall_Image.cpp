// The back wall image page: an opaque back wall whose brush is a picture.
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "Base.h"
#include "JovBrushDlg.h"

namespace Pages {

// A hidden picture holder on the control strip; its picture fills the back wall.
class TBackWallPictureHolder : public QLabel {
 public:
  // The picture gets the label as its parent. It is separate from the pixmap that QLabel itself
  // displays, so each has to be set on its own.
  explicit TBackWallPictureHolder(QWidget* Parent) : QLabel(Parent), FPicture(new TPicture(this)) {
    setScaledContents(true);
  }
  TPicture* Picture() const { return FPicture; }

 private:
  TPicture* FPicture;
};

// Fills the back wall with a picture kept in a hidden label. The constructor draws and stores the
// picture, FormCreate puts it into the wall's brush, and the two controls then switch the wall or
// edit the brush.
class TBackWallImage : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBackWallImage(TComponent* AOwner);

  // The same object as FHolder, seen as a plain QLabel.
  QLabel* Image1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  TPicture* Image1Picture() const { return FHolder->Picture(); }

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();

 private:
  TBackWallPictureHolder* FHolder;
};

namespace {

// The stored picture: a blue sky over green hills and a yellow sun, drawn here.
QImage Landscape() {
  QImage image(96, 64, QImage::Format_RGB32);
  image.fill(QColor(96, 160, 232));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 224, 64));
  p.drawEllipse(64, 6, 18, 18);
  p.setBrush(QColor(48, 144, 64));
  // Both hills are ellipses that run past the 96 by 64 image, where they are cut off: this one
  // spans x from -30 to 60 and y from 36 to 96, so only its upper part shows as a slope.
  p.drawEllipse(-30, 36, 90, 60);
  p.drawEllipse(40, 42, 90, 60);
  return image;
}

}  // namespace

TBackWallImage::TBackWallImage(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The brush of a wall can be a picture. The back wall shows it when the wall is not"),
      QStringLiteral("transparent."),
      QStringLiteral("Example:  Chart1->BackWall()->Brush()->SetImage(Image1->Picture());"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Back wall with image"));
  Chart1->BackWall()->SetTransparent(false);

  FHolder = new TBackWallPictureHolder(Panel1);
  Image1 = FHolder;
  Image1->setObjectName(QStringLiteral("Image1"));
  TBitmap bitmap;
  bitmap.SetImage(Landscape());
  // The landscape is stored twice: here for the wall's brush, and as a pixmap for the label.
  FHolder->Picture()->SetGraphic(&bitmap);
  Image1->setPixmap(QPixmap::fromImage(Landscape()));
  Image1->hide();

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("BackWall &Image"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The brush receives its picture here and not in the constructor, so the wall has it only once
// OnCreate has run.
void TBackWallImage::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->BackWall()->SetTransparent(false);
  Chart1->BackWall()->Brush()->SetImage(FHolder->Picture());
  Chart1->BackWall()->Brush()->SetColor(clGreen);
}

// Ticked means opaque. The brush keeps its picture while the wall is transparent, so ticking the
// box again brings it back without reloading.
void TBackWallImage::CheckBox1Click() { Chart1->BackWall()->SetTransparent(!CheckBox1->isChecked()); }

// Passes the wall's own brush, the one FormCreate filled.
void TBackWallImage::Button1Click() { ShowBrushEditor(Self(), Chart1->BackWall()->Brush()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(BackWall_Image, Pages::TBackWallImage)

#include "BackWall_Image.moc"
