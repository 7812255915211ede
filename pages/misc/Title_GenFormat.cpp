// The title generic-format page: a richly formatted title whose shape settings the
// embedded shape editor tabs edit directly.
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QTabWidget>

#include "Base.h"
#include "ShapeTabsStrip.h"

namespace Pages {

// Gives the chart title a pattern, outline, shadow and dotted frame, and puts a shape editor for
// it in the control strip. The constructor formats the title and adds an empty tab control;
// FormCreate makes the title opaque, and FormShow fills the tabs. The editor is handed the chart's
// own title and not a copy, so both work on one object.
class TTitleGenFormat : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TTitleGenFormat(TComponent* AOwner);

  QTabWidget* PageControl1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
};

namespace {
// The title's brush pattern: small aqua and white diagonal stripes, drawn here.
QImage TitlePattern() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QColor(0, 255, 255));
  // Lines run down to the right at 45 degrees, 4 pixels apart. The one from -4 enters at the left
  // edge in row 4, and the one from 4 leaves at the right edge in row 3, so they join when the 8
  // by 8 image is repeated. The line from -8 only touches the corner outside the image.
  for (int i = -8; i < 8; i += 4) painter.drawLine(i, 0, i + 8, 8);
  return image;
}
}  // namespace

TTitleGenFormat::TTitleGenFormat(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Titles and footers have all the formatting of a framed shape: frame, background"),
      QStringLiteral("picture or pattern, gradient, font with outline and shadow, shadow, shape style,"),
      QStringLiteral("bevel and transparency. The tabs below edit the chart title directly."),
      QStringLiteral("Example:  Chart1->Title()->Shadow()->SetHorizSize(5);"),
  });
  TChartTitle* title = Chart1->Title();
  title->Brush()->SetColor(clAqua);
  TBitmap bitmap;
  bitmap.SetImage(TitlePattern());
  title->Brush()->Image()->SetGraphic(&bitmap);
  title->SetColor(TColor(4227327));
  TJovFont* font = title->Font();
  font->SetColor(TColor(16744576));
  font->SetHeight(-35);
  font->SetStyle(fsBold);
  font->OutLine()->SetColor(clRed);
  font->OutLine()->SetVisible(true);
  font->Shadow()->SetColor(clBlack);
  font->Shadow()->SetHorizSize(2);
  font->Shadow()->SetVertSize(2);
  title->Pen()->SetColor(clGreen);
  title->Pen()->SetStyle(psDot);
  title->Pen()->SetWidth(2);
  title->Pen()->SetVisible(true);
  title->Shadow()->SetColor(clGray);
  title->Shadow()->SetHorizSize(5);
  title->Shadow()->SetVertSize(5);
  title->SetShapeStyle(fosRoundRectangle);

  // The tab control has to exist before FormShow, which fills it. It stays empty until then.
  PageControl1 = AddShapeTabsStrip(this);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TTitleGenFormat::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->Title()->SetTransparent(false);
}

// A later show finds tabs already there and adds none, so the editor is not inserted twice.
void TTitleGenFormat::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  InsertShapeTabsOnce(PageControl1, Chart1->Title());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Title_GenFormat, Pages::TTitleGenFormat)

#include "Title_GenFormat.moc"
