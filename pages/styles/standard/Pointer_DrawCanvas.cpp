// The pointer-on-any-canvas page: the pointer of the point under the mouse drawn again
// on a paint box of the control strip, through a chart canvas attached to the box's
// own painter.
#include <QCheckBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "Series.h"

namespace Pages {

// A plain area that the page paints in its handler.
class TPointerPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPointerPaintBox(QWidget* Parent) : QWidget(Parent) {}
  std::function<void(TCanvas* Canvas)> OnPaint;

 protected:
  // The canvas lives for one paint event only. EndPaint has to come before the method returns,
  // since Qt requires painting on a widget to end within its paint event; running the handler
  // inside ShowingExceptions lets that call be reached when the handler fails.
  void paintEvent(QPaintEvent* Event) override {
    Q_UNUSED(Event)
    if (!OnPaint) return;
    TCanvas canvas;
    canvas.SetDevice(this);
    ShowingExceptions(this, [&] { OnPaint(&canvas); });
    canvas.EndPaint();
  }
};

// The chart's mouse events do no drawing themselves: they make the box repaint, and the paint
// handler finds the point and draws its pointer. A repaint for some other reason, such as the box
// being uncovered, therefore gives the right picture too.
class TPointerDrawCanvas : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPointerDrawCanvas(TComponent* AOwner);

  TPointSeries* Series1;
  QLabel* Label1;
  TPointerPaintBox* PaintBox1;
  QPushButton* Button1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PaintBox1Paint(TCanvas* Canvas);
  void Button1Click();
  void CheckBox1Click();
};

TPointerDrawCanvas::TPointerDrawCanvas(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Series pointers can draw on any canvas, not only on the chart's: the editor's"),
      QStringLiteral("combo boxes draw them this way. Move the mouse over a point to see its pointer"),
      QStringLiteral("drawn in the box above the chart."),
      QStringLiteral("Example:  Series1->Pointer()->DrawPointer(&canvas, true, x, y, 6, 6, clRed, psRectangle);"),
  });
  Chart1->SetView3D(true);
  Chart1->SetChart3DPercent(10);
  Chart1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    Chart1MouseMove(Sender, Shift, X, Y);
  };

  Series1 = AddSeries<TPointSeries>(QStringLiteral("Series1"));
  Series1->SetColorEachPoint(true);
  Series1->SetCursor(crHandPoint);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psRectangle);
  Series1->Pointer()->SetHorizSize(6);
  Series1->Pointer()->SetVertSize(6);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Pointer displayed here:"));
  PaintBox1 = new TPointerPaintBox(Panel1);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  // Room for the pointer with its 3D sides at this depth.
  PaintBox1->setFixedSize(64, 35);
  PaintBox1->OnPaint = [this](TCanvas* Canvas) { PaintBox1Paint(Canvas); };
  AddControl(PaintBox1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"), true);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPointerDrawCanvas::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
}

// The position is ignored because PaintBox1Paint asks the chart for it. repaint paints at once,
// where update would wait for the event loop.
void TPointerDrawCanvas::Chart1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  Q_UNUSED(Sender)
  Q_UNUSED(Shift)
  Q_UNUSED(X)
  Q_UNUSED(Y)
  PaintBox1->repaint();
}

// Off every point the box stays blank. In 3D the box's canvas projects as the chart's
// does, moved so that the pointer stands in the middle of the box: the same picture as
// on the chart, pixel for pixel.
void TPointerDrawCanvas::PaintBox1Paint(TCanvas* Canvas) {
  const TPoint mouse = Chart1->GetMouseClientPos();
  // Clicked needs chart coordinates, which is why the mouse position is taken from the chart and
  // not from the box.
  const int index = Series1->Clicked(mouse.X, mouse.Y);
  if (index == -1) return;
  const TColor color = Series1->ValueColor(index);
  const TRect box(0, 0, PaintBox1->width(), PaintBox1->height());
  // The box of 64 by 35 has its middle at 32, 17, rounded down.
  const int cx = (box.Left + box.Right) / 2, cy = (box.Top + box.Bottom) / 2;
  TSeriesPointer* pointer = Series1->Pointer();

  // This canvas draws through the box's canvas, so it must be gone before paintEvent ends the
  // painting; it is deleted on both ways out.
  auto* canvas = new TJovCanvas3D;
  try {
    canvas->SetBufferedDisplay(false);
    canvas->AttachCanvas(Canvas);
    const bool is3D = Chart1->View3D();
    int x = cx, y = cy;
    TCanvas3D* chartCanvas = Chart1->Canvas();
    if (is3D && chartCanvas) {
      // The chart's settings and rotation centre come first, because the projection set up below
      // builds on them.
      canvas->AssignSettings(chartCanvas);
      canvas->RotationCenter = chartCanvas->RotationCenter;
      canvas->SetupWindow(Canvas, Chart1->View3DOptions(), Chart1->Color(), true, box);
      const int px = Series1->XScreenPos(index), py = Series1->YScreenPos(index);
      // The offset is measured from where the point appears on screen after projection, not from
      // its flat position. If it appears at 200, 120, then dx is 32 - 200 = -168 and dy is 17 -
      // 120 = -103.
      const TPoint seen = chartCanvas->ProjectPoint(px, py, Series1->MiddleZ());
      const int dx = cx - seen.X, dy = cy - seen.Y;
      const TRect& r = Chart1->ChartRect();
      // The chart rectangle moves by the same offset as the point. Moving only one of them would
      // change the point's place within the projection, and the pointer would be seen from another
      // angle or off the middle.
      const TRect rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
      canvas->CalcProjection(Chart1->ProjectionDepth(), box, rect);
      x = px + dx;
      y = py + dy;
    }
    // Pen and brush must be ready before DrawPointer. Size and style are read from the series at
    // each painting, so changes made in the editor show at the next one.
    pointer->PrepareCanvas(canvas, color);
    pointer->DrawPointer(canvas, is3D, x, y, pointer->HorizSize(), pointer->VertSize(), color, pointer->Style());
  } catch (...) {
    delete canvas;
    // Passed on to paintEvent, where ShowingExceptions deals with it.
    throw;
  }
  delete canvas;
}

void TPointerDrawCanvas::Button1Click() { ShowSeriesEditor(Self(), Series1); }

// PaintBox1Paint reads the chart's 3D setting itself, so the box follows this choice the next time
// it is painted.
void TPointerDrawCanvas::CheckBox1Click() { Chart1->SetView3D(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Pointer_DrawCanvas, Pages::TPointerDrawCanvas)

#include "Pointer_DrawCanvas.moc"
