// The image bar page: bars filled with a picture, tiled or stretched; clicking the
// picture loads another one.
#include <QCheckBox>
#include <QLabel>

#include "Base.h"
#include "ImageBar.h"
#include "JovBrushDlg.h"
#include "PageImage.h"
#include "PagePictures.h"

namespace Pages {

class TImageBarForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TImageBarForm(TComponent* AOwner);

  TImageBarSeries* Series1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  TButtonColor* ButtonColor1;
  QLabel* Label1;
  TPageImage* Image1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void CheckBox2Click();
  void Image1Click(TObject* Sender);
};

TImageBarForm::TImageBarForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The image bar series fills its bars with a picture, stretched to each bar or tiled"),
      QStringLiteral("from the bar's base. Click the picture to load another one."),
      QStringLiteral("Example:  Series1->SetImageTiled(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Image Bar series"));
  Series1 = AddSeries<TImageBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->Callout()->SetLength(20);
  Series1->SetBarStyle(bsRectGradient);
  Series1->Gradient()->SetDirection(gdTopBottom);
  LoadPagePicture(Series1->Image(), TPagePicture::BarTile);
  Series1->SetImageTiled(true);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Tiled"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Color each"));
  ButtonColor1 = new TButtonColor(Panel1);
  ButtonColor1->setObjectName(QStringLiteral("ButtonColor1"));
  ButtonColor1->setText(QStringLiteral("C&olor..."));
  AddControl(ButtonColor1);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Image:"));
  Image1 = new TPageImage(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->SetStretch(true);
  Image1->OnClick = [this](TObject* Sender) { Image1Click(Sender); };
  AddControl(Image1);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TImageBarForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  Image1->Picture()->Assign(Series1->Image());
  Image1->PictureChanged();
  ButtonColor1->LinkProperty(Series1, QStringLiteral("SeriesColor"));
}

void TImageBarForm::CheckBox1Click() { Series1->SetImageTiled(CheckBox1->isChecked()); }

void TImageBarForm::CheckBox2Click() { Series1->SetColorEachPoint(CheckBox2->isChecked()); }

void TImageBarForm::Image1Click(TObject* Sender) {
  Q_UNUSED(Sender)
  QString fileName;
  AskPictureFileName(Self(), fileName);
  if (fileName.isEmpty()) return;
  // Read apart first: a file that cannot be read leaves the series' picture as it was.
  TPicture loaded;
  loaded.LoadFromFile(fileName);
  Series1->SetImage(&loaded);
  Image1->Picture()->Assign(Series1->Image());
  Image1->PictureChanged();
  Series1->Repaint();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_ImageBar, Pages::TImageBarForm)

#include "Series_ImageBar.moc"
