// The single-chart clipboard page: the whole chart panel copied to the clipboard as a
// bitmap, which any program that takes pictures can paste.
#include <QPushButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Puts a heavily decorated chart, with gradients, thick walls, perspective and three kinds of
// series, on the clipboard at one click. The constructor sets the look and makes the series and
// the button, FormCreate fills the series with sample values, and Button1Click hands the copying
// to the chart itself. The page keeps no picture of its own.
class TChartClipboard : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartClipboard(TComponent* AOwner);

  TPointSeries* Series1;
  TLineSeries* Series2;
  TFastLineSeries* Series3;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TChartClipboard::TChartClipboard(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A chart copies itself to the clipboard as a bitmap or as a metafile, at its own size"),
      QStringLiteral("or into a rectangle of your choice. Press the button, then paste the picture into"),
      QStringLiteral("any program that takes pictures."),
      QStringLiteral("Example:  Chart1->CopyToClipboardBitmap();  Chart1->CopyToClipboardMetafile(true);"),
  });
  TChartTitle* title = Chart1->Title();
  title->Text()->SetText(QStringLiteral("This is a Chart !"));
  // The round shape and the gradient set below belong to the title's background, which a
  // transparent title would not show.
  title->SetTransparent(false);
  title->SetShapeStyle(fosRoundRectangle);
  title->Font()->SetColor(clNavy);
  title->Font()->SetHeight(-16);
  title->Font()->SetStyle(fsBold);
  title->Gradient()->SetDirection(gdLeftRight);
  title->Gradient()->SetEndColor(clGray);
  title->Gradient()->SetVisible(true);
  Chart1->Gradient()->SetStartColor(TColor(16777088));
  Chart1->Gradient()->SetMidColor(TColor(33023));
  Chart1->Gradient()->SetVisible(true);
  Chart1->BackWall()->SetTransparent(false);
  Chart1->BackWall()->Gradient()->SetMidColor(clGray);
  Chart1->BackWall()->Gradient()->SetEndColor(TColor(8454143));
  Chart1->BackWall()->Gradient()->SetVisible(true);
  // The back, bottom, left and right walls all get the same thickness of 10, so they look like
  // parts of one box; change the four together.
  Chart1->BackWall()->SetSize(10);
  Chart1->Walls()->Bottom()->SetSize(10);
  Chart1->Walls()->Left()->SetSize(10);
  Chart1->RightWall()->SetSize(10);
  Chart1->RightWall()->SetVisible(true);
  Chart1->Legend()->Gradient()->SetStartColor(TColor(8454016));
  Chart1->Legend()->Gradient()->SetVisible(true);
  Chart1->SetMarginRight(5);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(360);
  view->SetRotation(360);
  view->SetPerspective(72);
  view->SetZoom(88);
  view->SetOrthogonal(false);
  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"), clRed);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series3 = AddSeries<TFastLineSeries>(QStringLiteral("Series3"), clYellow);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Copy to Clipboard !"));
  // The lambda drops the checked flag that clicked carries. With the page as context object, Qt
  // ends the connection when the page is destroyed.
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  // Set last, when the three series that FormCreate uses have been made.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// Each series gets ten points, so the three cover the same number of positions.
void TChartClipboard::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  Series2->FillSampleValues(10);
  Series3->FillSampleValues(10);
}

// Uses only the bitmap form; the metafile call appears in the explanation text as the other
// choice.
void TChartClipboard::Button1Click() { Chart1->CopyToClipboardBitmap(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_Clipboard, Pages::TChartClipboard)

#include "Chart_Clipboard.moc"
