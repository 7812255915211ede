// The multiple-charts clipboard page: three charts drawn side by side into one bitmap,
// which then goes to the clipboard as a single picture.
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "Base.h"
#include "Clipbrd.h"
#include "Series.h"

namespace Pages {

// Merges three charts into one clipboard picture. The constructor rebuilds the area that held the
// base form's single chart so that it holds three, each with one series; FormCreate fills them.
// Button1Click then draws every chart into its own rectangle of a temporary bitmap, laid out as on
// the page, and assigns that bitmap to the clipboard. Chart1 and its place in the layout must
// exist before the rebuilding starts.
class TChartMultiClipboard : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartMultiClipboard(TComponent* AOwner);

  TChart* Chart2;
  TChart* Chart3;
  TLineSeries* Series1;
  TBarSeries* Series2;
  TAreaSeries* Series3;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TChartMultiClipboard::TChartMultiClipboard(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts copy themselves to the clipboard as a bitmap (CopyToClipboardBitmap) or as a"),
      QStringLiteral("metafile (CopyToClipboardMetafile). To merge several charts into one picture, draw"),
      QStringLiteral("each of them into its own rectangle of one bitmap and copy that bitmap."),
      QStringLiteral("Example:  Chart1->DrawToCanvas(Bitmap->Canvas(), TRect(251, 0, 499, 125));"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Bars..."));
  // The helper puts this series on Chart1; Series1 and Series3 belong to the other two charts and
  // are made by hand below.
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"));
  Series2->SetColorEachPoint(true);

  // Chart2 on the left of Chart1, Chart3 under both.
  QWidget* lower = Chart1->Widget()->parentWidget();
  auto* area = new QWidget(lower);
  auto* areaLayout = new QVBoxLayout(area);
  areaLayout->setContentsMargins(0, 0, 0, 0);
  areaLayout->setSpacing(0);
  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(0);
  // The stretch of 1 here and for Chart3 below shares the height equally between the upper row and
  // the lower chart.
  areaLayout->addLayout(top, 1);
  // The new area takes over Chart1's place in the layout. replaceWidget returns the old layout
  // item, which the caller has to delete; this frees the item and not the chart's widget.
  delete lower->layout()->replaceWidget(Chart1->Widget(), area);

  Chart2 = new TChart(Self());
  Chart2->SetName(QStringLiteral("Chart2"));
  Chart2->SetParentWidget(area);
  Chart2->Widget()->setObjectName(QStringLiteral("Chart2"));
  Chart2->Title()->Text()->SetText(QStringLiteral("Lines..."));
  // Added before Chart1, which puts it on the left; the order of the addWidget calls is the order
  // on screen.
  top->addWidget(Chart2->Widget(), 1);
  Chart1->SetParentWidget(area);
  top->addWidget(Chart1->Widget(), 1);

  Chart3 = new TChart(Self());
  Chart3->SetName(QStringLiteral("Chart3"));
  Chart3->SetParentWidget(area);
  Chart3->Widget()->setObjectName(QStringLiteral("Chart3"));
  Chart3->Title()->SetVisible(false);
  areaLayout->addWidget(Chart3->Widget(), 1);
  // Moving to another parent hid them.
  for (TChart* chart : {Chart1, Chart2, Chart3}) chart->Widget()->show();

  Series1 = new TLineSeries(Self());
  Series1->SetName(QStringLiteral("Series1"));
  // The parent chart decides where a series is drawn, so the lines go to Chart2 and the areas to
  // Chart3.
  Series1->SetParentChart(Chart2);
  Series3 = new TAreaSeries(Self());
  Series3->SetName(QStringLiteral("Series3"));
  Series3->SetParentChart(Chart3);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Copy ALL to Clipboard !"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartMultiClipboard::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  Series2->FillSampleValues(6);
  Series3->FillSampleValues(26);
}

void TChartMultiClipboard::Button1Click() {
  // Held by a unique_ptr, so the bitmap is freed on return and also when a drawing call throws.
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(500, 300);
  // Straight into the bitmap, without the chart's off-screen buffer; the buffer comes
  // back even when drawing fails.
  auto DrawChartInto = [&bitmap](TCustomChart* Chart, const TRect& Rect) {
    // The destructor runs however the lambda is left. The guard is made before buffering is
    // switched off, so no path leaves the chart unbuffered.
    struct TBufferBack {
      TCustomChart* Chart;
      ~TBufferBack() { Chart->SetBufferedDisplay(true); }
    } back{Chart};
    Chart->SetBufferedDisplay(false);
    Chart->DrawToCanvas(bitmap->Canvas(), Rect);
  };
  // The rectangles share out the 500 by 300 bitmap: Chart2 takes x from 0 to 250, Chart1 starts at
  // 251, and Chart3 starts at y 126, under the 125 where the upper two end. A new bitmap size
  // needs all three changed.
  DrawChartInto(Chart1, TRect(251, 0, 499, 125));
  DrawChartInto(Chart2, TRect(0, 0, 250, 125));
  DrawChartInto(Chart3, TRect(0, 126, 499, 299));
  Clipboard()->Assign(bitmap.get());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_MultiClipboard, Pages::TChartMultiClipboard)

#include "Chart_MultiClipboard.moc"
