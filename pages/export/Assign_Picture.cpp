// The assign page: the chart given to a picture control's picture, which takes it as a
// bitmap.
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "Base.h"
#include "ExtImage.h"
#include "JovPolar.h"

namespace Pages {

// Shows a radar chart beside a picture control and copies the one into the other on request. The
// constructor rebuilds the base form's layout, putting a splitter where the chart stood and then
// moving the chart into it. FormCreate fills the series, and from then on the button is the only
// link between the chart and the picture.
class TAssignPicture : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAssignPicture(TComponent* AOwner);

  TImage* Image1;
  QSplitter* Splitter1;
  TRadarSeries* Series1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TAssignPicture::TAssignPicture(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A chart can be assigned to any picture: the picture receives a bitmap of the"),
      QStringLiteral("chart as it looks now. The button copies the radar chart into the picture"),
      QStringLiteral("control on the left."),
      QString(),
      QStringLiteral("Example:  Image1->Picture()->Assign(Chart1);"),
  });
  // The picture on the left of the chart, with a splitter between them.
  QWidget* chart = Chart1->Widget();
  // Taken while the chart still has its original parent, because the splitter has to go into that
  // parent's layout.
  QWidget* lower = chart->parentWidget();
  Splitter1 = new QSplitter(Qt::Horizontal, lower);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);
  // The item that held the chart is ours to free.
  delete static_cast<QVBoxLayout*>(lower->layout())->replaceWidget(chart, Splitter1);
  // The splitter is a new item in the layout, so it is given the stretch that lets it take the
  // spare height.
  static_cast<QVBoxLayout*>(lower->layout())->setStretchFactor(Splitter1, 1);
  Image1 = new TImage(Splitter1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Splitter1->addWidget(Image1);
  // Moves the chart out of its old parent. This has to follow replaceWidget, which finds the
  // chart's place by looking for it in the old layout. The order of the two addWidget calls puts
  // the picture at index 0, on the left, and the chart at index 1.
  Splitter1->addWidget(chart);
  // Index 1 is the chart, so it takes the extra width when the window grows.
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({180, 400});

  Chart1->SetView3D(false);
  Chart1->BottomAxis()->SetIncrement(72);
  Series1 = AddSeries<TRadarSeries>(QStringLiteral("Series1"));
  Series1->Pen()->SetColor(clRed);
  Series1->Brush()->SetStyle(bsClear);
  Series1->Pointer()->SetStyle(psRectangle);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Assign to Image"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Eight sample points give the chart something to copy before the first click.
void TAssignPicture::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

// The picture gets a bitmap, so later changes to the chart appear in it only after another click.
void TAssignPicture::Button1Click() { Image1->Picture()->Assign(Chart1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Assign_Picture, Pages::TAssignPicture)

#include "Assign_Picture.moc"
