// The image pattern page: three lines filled with small pictures; clicking a picture
// loads another one from a file into it and into its line.
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "Base.h"
#include "JovBrushDlg.h"
#include "Series.h"

namespace Pages {

// A picture on the control strip that tells when it is clicked.
class TImage : public QLabel {
  Q_OBJECT
 public:
  explicit TImage(QWidget* Parent) : QLabel(Parent), FPicture(new TPicture(this)) {
    setCursor(Screen()->Cursors(crHandPoint));
  }
  TPicture* Picture() const { return FPicture; }
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }
  // Shows the picture at its own size.
  void PictureChanged() {
    // Without a graphic the label gets an empty pixmap, which clears what it showed before. The
    // pixmap is a converted copy, so this method must be called again after each change to the
    // picture.
    setPixmap(FPicture->Graphic() ? QPixmap::fromImage(FPicture->Graphic()->ToImage()) : QPixmap());
    adjustSize();
  }
  TNotifyEvent OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* Event) override {
    QLabel::mouseReleaseEvent(Event);
    // A click counts only when the left button is released inside the label, so dragging off the
    // picture before letting go cancels it. Qt does not support exceptions leaving an event
    // handler, so OnClick runs inside ShowingExceptions.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
      ShowingExceptions(this, [&] { OnClick(this); });
  }

 private:
  TPicture* FPicture;
  int FTag = 0;
};

// Each picture, its Tag and its series belong together by position: the constructor makes the
// series in the order 0, 1, 2 and gives the pictures the same numbers, which Image1Click relies
// on.
class TLinePatternForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLinePatternForm(TComponent* AOwner);

  TLineSeries* Series1;
  TLineSeries* Series2;
  TLineSeries* Series3;
  TImage* Image1;
  TImage* Image2;
  TImage* Image3;

  void FormCreate(TObject* Sender);
  void Image1Click(TObject* Sender);

 private:
  TImage* AddImage(const QString& Name, int Tag, const QImage& Pattern);
};

namespace {

// The three first patterns: a checker, diagonal stripes and dots, 16 pixels square.
QImage Pattern(int Index) {
  QImage image(16, 16, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the background must be filled before anything is drawn
  // on it.
  image.fill(Qt::white);
  QPainter p(&image);
  switch (Index) {
    case 0:
      // Every second row of squares starts 4 pixels further right: the row at y = 0 has squares at
      // x = 0 and 8, the row at y = 4 has them at 4 and 12.
      for (int y = 0; y < 16; y += 4)
        for (int x = (y / 4) % 2 * 4; x < 16; x += 8) p.fillRect(x, y, 4, 4, QColor(192, 0, 0));
      break;
    case 1:
      p.setPen(QPen(QColor(0, 128, 0), 2));
      // Each stripe rises from the bottom edge to the top, 16 pixels to the right. Starting at -16
      // covers the upper left corner too; the parts outside the image are clipped.
      for (int d = -16; d < 16; d += 6) p.drawLine(d, 16, d + 16, 0);
      break;
    default:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(160, 160, 0));
      // Dots start at 2, 8 and 14 both ways, nine in all; those at 14 are cut off by the image's
      // edge.
      for (int y = 2; y < 16; y += 6)
        for (int x = 2; x < 16; x += 6) p.drawEllipse(x, y, 3, 3);
      break;
  }
  return image;
}

}  // namespace

TLinePatternForm::TLinePatternForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Line series can fill their 3D lines with a small picture used as a pattern."),
      QStringLiteral("Click one of the pictures to load another picture file for its line."),
      QStringLiteral("Example:  Series1->Brush()->Image()->LoadFromFile(\"pattern.bmp\");"),
  });
  Chart1->Legend()->Symbol()->SetWidthUnits(lcsPixels);
  Chart1->Legend()->Symbol()->SetWidth(35);

  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TLineSeries>(QStringLiteral("Series3"), clYellow);
  for (TLineSeries* series : {Series1, Series2, Series3}) series->Pointer()->SetVisible(false);

  Image1 = AddImage(QStringLiteral("Image1"), 0, Pattern(0));
  Image2 = AddImage(QStringLiteral("Image2"), 1, Pattern(1));
  Image3 = AddImage(QStringLiteral("Image3"), 2, Pattern(2));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Inside this method Pattern is the image passed in, which hides the function of that name.
// PictureChanged has to follow SetGraphic, as the label does not notice a new graphic by itself.
TImage* TLinePatternForm::AddImage(const QString& Name, int Tag, const QImage& Pattern) {
  auto* image = new TImage(Panel1);
  image->setObjectName(Name);
  image->SetTag(Tag);
  TBitmap bitmap;
  bitmap.SetImage(Pattern);
  image->Picture()->SetGraphic(&bitmap);
  image->PictureChanged();
  image->OnClick = [this](TObject* Sender) { Image1Click(Sender); };
  AddControl(image);
  return image;
}

void TLinePatternForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  // The pictures already hold their patterns here, because the constructor made them before
  // OnCreate could run.
  Series1->Brush()->SetImage(Image1->Picture());
  Series2->FillSampleValues(10);
  Series2->Brush()->SetImage(Image2->Picture());
  Series3->FillSampleValues(10);
  Series3->Brush()->SetImage(Image3->Picture());
}

// Shared by the three pictures: each one's Tag is the index of its series.
void TLinePatternForm::Image1Click(TObject* Sender) {
  // The cast holds because OnClick is called with the TImage itself as sender.
  auto* image = static_cast<TImage*>(Sender);
  QString fileName;
  AskPictureFileName(Self(), fileName);
  // An empty name means that no file was chosen; the picture and the line then stay as they are.
  if (fileName.isEmpty()) return;
  image->Picture()->LoadFromFile(fileName);
  image->PictureChanged();
  // The label and the line's brush are updated separately, so both steps are needed after loading.
  // Tag 1, for example, leads to Series2.
  Chart1->Series(image->Tag())->Brush()->SetImage(image->Picture());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Line_Pattern, Pages::TLinePatternForm)

#include "Line_Pattern.moc"
