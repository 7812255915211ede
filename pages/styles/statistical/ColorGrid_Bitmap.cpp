// The colour grid and pictures: the grid paints its cells through a bitmap of its own,
// and the other way round takes a cell per pixel from a picture set as its bitmap, in
// the picture's colours or coloured again by a range or a palette of the values.
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Base.h"
#include "JovPenDlg.h"
#include "JovSurfa.h"

namespace Pages {

class TColorGridBitmap : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorGridBitmap(TComponent* AOwner);

  TColorGridSeries* Series1;
  // The source picture, shown small over the chart.
  QLabel* Image1;
  QPushButton* Button1;
  QPushButton* Button2;
  QComboBox* ComboFlat1;
  TButtonPen* ButtonPen1;

  // The page's picture: four coloured quarters with a white disc in the middle.
  static QImage SourcePicture();

  void FormCreate(TObject* Sender);
  void LoadBitmap();
  void ComboFlat1Change();
  void PageMemo1DblClick();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

QImage TColorGridBitmap::SourcePicture() {
  QImage image(32, 32, QImage::Format_RGB32);
  QPainter p(&image);
  p.fillRect(0, 0, 16, 16, QColor(255, 0, 0));
  p.fillRect(16, 0, 16, 16, QColor(0, 160, 0));
  p.fillRect(0, 16, 16, 16, QColor(0, 0, 255));
  p.fillRect(16, 16, 16, 16, QColor(255, 200, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPoint(16, 16), 7, 7);
  return image;
}

TColorGridBitmap::TColorGridBitmap(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The colour grid keeps an internal bitmap that it fills from the cells' values and"),
      QStringLiteral("colours before painting it. The other way round, a picture set as its bitmap gives"),
      QStringLiteral("one cell per pixel, with the pixel's colour as the cell's value and colour. Drag a"),
      QStringLiteral("rectangle on the chart to zoom."),
      QStringLiteral("Example:  Series1->SetBitmap(Image1->Picture()->Bitmap());"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->SetMarginLeft(10);
  Chart1->SetMarginRight(10);
  Chart1->Zoom()->Brush()->SetStyle(bsSolid);
  Chart1->Zoom()->Brush()->SetColor(clYellow);
  Chart1->Zoom()->Pen()->SetColor(clBlack);
  Chart1->Zoom()->Pen()->SetWidth(3);
  // Picture rows run down, grid rows up the axis: inverted, the grid shows the picture
  // the right way up.
  Chart1->LeftAxis()->SetInverted(true);

  Series1 = AddSeries<TColorGridSeries>(QStringLiteral("Series1"));
  Series1->Pen()->SetVisible(false);
  Series1->SetPaletteSteps(10);
  Series1->SetPaletteStyle(psStrong);
  Series1->SetUsePalette(true);
  Series1->SetUseColorRange(false);

  Image1 = new QLabel(Chart1->Widget());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Image1->setPixmap(QPixmap::fromImage(SourcePicture()));
  Image1->setGeometry(8, 8, 40, 40);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("+ Zoom"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("- Zoom"));
  // A plain list: the flat one makes its drop-down window as soon as it is built.
  ComboFlat1 = AddComboBox(QStringLiteral("ComboFlat1"), {QStringLiteral("Original colors"), QStringLiteral("Color range"),
                                                          QStringLiteral("Color palette")});
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Grid..."));
  AddControl(ButtonPen1);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Chart1->ZoomByPercent(105); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Chart1->ZoomByPercent(95); }));
  connect(ComboFlat1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboFlat1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TColorGridBitmap::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboFlat1->setCurrentIndex(0);
  LoadBitmap();
  ButtonPen1->LinkPen(Series1->Pen());
}

// Through a bitmap of its own, freed at once: the series copies the pixels.
void TColorGridBitmap::LoadBitmap() {
  TBitmap bitmap;
  bitmap.SetImage(Image1->pixmap().toImage());
  Series1->SetBitmap(&bitmap);
  // The palette follows the picture's values, ready for the palette choice.
  Series1->CreateDefaultPalette(Series1->PaletteSteps());
  Series1->Repaint();
}

void TColorGridBitmap::ComboFlat1Change() {
  const int index = ComboFlat1->currentIndex();
  if (index < 0 || index > 2) return;
  if (index == 0) {
    LoadBitmap();
    return;
  }
  for (int t = 0; t < Series1->Count(); ++t) Series1->SetValueColor(t, clDefault);
  Series1->SetUseColorRange(index == 1);
  Series1->SetUsePalette(index != 1);
  Series1->Repaint();
}

// The pen button lets go of the pen while the chart editor runs on the chart.
void TColorGridBitmap::PageMemo1DblClick() {
  ButtonPen1->LinkPen(nullptr);
  Memo1DblClick();
  ButtonPen1->LinkPen(Series1->Pen());
}

bool TColorGridBitmap::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::MouseButtonDblClick && Watched == Memo1->viewport()) {
    ShowingExceptions(this, [this] { PageMemo1DblClick(); });
    return true;
  }
  return TBaseForm::eventFilter(Watched, Event);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorGrid_Bitmap, Pages::TColorGridBitmap)

#include "ColorGrid_Bitmap.moc"
