// The transparent metafile page: a pie copied to the clipboard as a metafile without a
// background, so that it shows over whatever it is pasted on.
#include <QPushButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TChartTransparent : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartTransparent(TComponent* AOwner);

  TPieSeries* Series1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TChartTransparent::TChartTransparent(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A chart copied as a metafile can leave out its background. Copy the chart with"),
      QStringLiteral("the button, then paste it twice, overlapping, into an office program: the second"),
      QStringLiteral("copy lets the first show through."),
      QString(),
      QStringLiteral("Example:  Chart1->SetColor(clNone);  Chart1->CopyToClipboardMetafile(true);"),
  });
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);
  view->SetOrthogonal(false);
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series1->Shadow()->SetColor(TColor(10526880));

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Copy"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartTransparent::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(9);
}

void TChartTransparent::Button1Click() {
  Chart1->SetBevelOuter(bvNone);
  Chart1->SetColor(clNone);
  // The chart's own look comes back even when the copy fails.
  struct TRestore {
    TChart* Chart;
    ~TRestore() {
      Chart->SetColor(clBtnFace);
      Chart->SetBevelOuter(bvRaised);
    }
  } restore{Chart1};
  Chart1->CopyToClipboardMetafile(true);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_Transparent, Pages::TChartTransparent)

#include "Chart_Transparent.moc"
