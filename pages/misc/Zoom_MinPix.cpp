// The zoom minimum pixels page: a dragged rectangle zooms only when it is larger than a
// number of pixels, and only with the chosen mouse button.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Sets how large a mouse drag must be, and which button must make it, before the chart zooms. The
// spin box and the combo box each have a handler that writes its value straight to the chart's
// zoom settings, so no copy is kept in the form. FormCreate fills the series with sample points,
// and FormShow puts the combo box on its first entry.
class TZoomMinPixel : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TZoomMinPixel(TComponent* AOwner);

  THorizLineSeries* Series1;
  QSpinBox* UpDown1;
  QComboBox* ComboBox1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Edit1Change();
  void ComboBox1Change();
};

TZoomMinPixel::TZoomMinPixel(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A rectangle dragged with the mouse zooms only when it is larger than the minimum number"),
      QStringLiteral("of pixels in both directions; smaller drags do nothing. The zoom can also be given to"),
      QStringLiteral("another mouse button."),
      QStringLiteral("Example:  Zoom()->SetMinimumPixels(16);  Zoom()->SetMouseButton(mbRight);"),
  });
  // In a flat view the dragged rectangle lies directly over the plotted points, without a depth
  // offset.
  Chart1->SetView3D(false);
  Series1 = AddSeries<THorizLineSeries>(QStringLiteral("Series1"), clWhite);
  // The dotted style belongs to the line joining the points; the blue rectangles set below mark
  // the points themselves.
  Series1->LinePen()->SetStyle(psDot);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->Pointer()->Brush()->SetColor(clBlue);

  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // The spin box clamps what is typed to 0 through 1000, so Edit1Change never passes on a negative
  // size.
  UpDown1->setRange(0, 1000);
  // The value is given before the signal is connected, so this call does not reach Edit1Change.
  UpDown1->setValue(16);
  UpDown1->setMinimumWidth(60);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Min. Pixels:"), UpDown1);
  AddControl(UpDown1);
  QLabel* label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("Mouse &Button:"));
  // Left, Right and Middle must keep this order, since ComboBox1Change maps the indexes 0, 1 and 2
  // to the buttons.
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Middle")});
  label2->setBuddy(ComboBox1);
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TZoomMinPixel::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(80);
}

void TZoomMinPixel::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(0);
}

// Runs at each change of the spin box, whether by arrow or by typing, so the next drag is measured
// against the new number.
void TZoomMinPixel::Edit1Change() { Chart1->Zoom()->SetMinimumPixels(UpDown1->value()); }

void TZoomMinPixel::ComboBox1Change() {
  switch (ComboBox1->currentIndex()) {
    case 0: Chart1->Zoom()->SetMouseButton(mbLeft); break;
    case 1: Chart1->Zoom()->SetMouseButton(mbRight); break;
    case 2: Chart1->Zoom()->SetMouseButton(mbMiddle); break;
    // An empty selection has index -1 and leaves the current mouse button in force.
    default: break;
  }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Zoom_MinPix, Pages::TZoomMinPixel)

#include "Zoom_MinPix.moc"
