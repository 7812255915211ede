// The zoom pen and brush page: the rectangle dragged to zoom is drawn with a pen and
// filled with a brush of the chart's own choosing.
#include <QLabel>
#include <QPushButton>

#include "Base.h"
#include "JovBrushDlg.h"
#include "JovPenDlg.h"
#include "Series.h"

namespace Pages {

// Shows how the rectangle of a mouse zoom can be given its own outline and fill. FormCreate styles
// the chart's zoom pen and brush and then links the pen to its button, while the other button
// opens a brush editor on the zoom brush. Both controls work on the chart's own zoom objects, so
// the form holds no pen or brush itself.
class TZoomPen : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TZoomPen(TComponent* AOwner);

  TFastLineSeries* Series1;
  QLabel* Label1;
  TButtonPen* ButtonPen1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TZoomPen::TZoomPen(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The rectangle dragged with the mouse to zoom is drawn with the zoom pen and filled with"),
      QStringLiteral("the zoom brush."),
      QStringLiteral("Example:  Zoom()->Pen()->SetColor(clLime);  Zoom()->Brush()->SetColor(clBlue);"),
  });
  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Drag to zoom..."));
  // The pen button is created without a pen; FormCreate links one before the page is used.
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("Zoom &Pen..."));
  AddControl(ButtonPen1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("Zoom &Brush..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TZoomPen::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Chart1->Zoom()->Pen()->SetColor(clLime);
  Chart1->Zoom()->Pen()->SetWidth(2);
  // A solid style makes the blue set next fill the whole rectangle instead of a hatch or nothing.
  Chart1->Zoom()->Brush()->SetStyle(bsSolid);
  Chart1->Zoom()->Brush()->SetColor(clBlue);
  // The link comes after the colour and width are set, so the button starts from the finished pen.
  ButtonPen1->LinkPen(Chart1->Zoom()->Pen());
  Series1->FillSampleValues(200);
}

// The editor receives the zoom brush itself, so there is no result to copy back here.
void TZoomPen::Button1Click() { ShowBrushEditor(Self(), Chart1->Zoom()->Brush()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Zoom_Pen, Pages::TZoomPen)

#include "Zoom_Pen.moc"
