// The zoom and scroll page: zooming in and scrolling the bottom axis by code.
#include <QPushButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TZoomScrollForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TZoomScrollForm(TComponent* AOwner);

  TLineSeries* Series1;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();
};

TZoomScrollForm::TZoomScrollForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Charts zoom and scroll by code as well as with the mouse. Zooming by a percent above"),
      QStringLiteral("100 zooms in around the centre; shifting an axis' scale scrolls it by a number of units."),
      QStringLiteral("Example:  Chart1->ZoomByPercent(110);  Chart1->BottomAxis()->ShiftScale(2.0, false);"),
  });
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TLineSeries>(QStringLiteral("Series1"), clRed);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Zoom !"));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("&Scroll !"));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TZoomScrollForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(50);
}

// Each click zooms in by ten percent.
void TZoomScrollForm::Button1Click() { Chart1->ZoomByPercent(110); }

// Each click moves the visible range two units, past the data too.
void TZoomScrollForm::Button2Click() { Chart1->BottomAxis()->ShiftScale(2.0, false); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Zoom_Scroll, Pages::TZoomScrollForm)

#include "Zoom_Scroll.moc"
