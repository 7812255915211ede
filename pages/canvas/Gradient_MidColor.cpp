// The middle colour page: the panel's gradient with an optional middle colour, chosen
// by clicking a colour box or switched off with a check box.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "Base.h"

namespace Pages {

// The colour box: a framed rectangle filled with one colour that reports mouse releases.
class TColorShape : public QFrame {
  Q_OBJECT
 public:
  explicit TColorShape(QWidget* Parent) : QFrame(Parent) {
    setFrameShape(QFrame::Box);
    // Without this the widget would not paint its Window palette colour, which is what
    // SetBrushColor changes.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(41, 25);
  }
  // Stores the colour and shows it through the palette. clNone has no colour to show, so the box
  // turns white, while BrushColor still returns clNone.
  void SetBrushColor(TColor Color) {
    FColor = Color;
    QPalette p = palette();
    p.setColor(QPalette::Window, Color == clNone ? QColor(Qt::white) : ColorToQColor(Color));
    setPalette(p);
  }
  TColor BrushColor() const { return FColor; }
  // May stay empty: mouseReleaseEvent tests it first, since calling an empty std::function throws.
  std::function<void()> OnMouseUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* Event) override {
    QFrame::mouseReleaseEvent(Event);
    // Only the left button counts; other buttons get just the frame's normal handling.
    if (Event->button() == Qt::LeftButton && OnMouseUp) OnMouseUp();
  }

 private:
  TColor FColor = clWhite;
};

// The page edits the middle colour of the panel's gradient. The gradient holds the value; the
// colour box is filled from it at creation and after the colour dialog, and clNone there stands
// for no middle colour.
class TGradientMiddle : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGradientMiddle(TComponent* AOwner);

  QLabel* Label1;
  TColorShape* Shape1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Shape1MouseUp();
  void CheckBox1Click();
};

TGradientMiddle::TGradientMiddle(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Gradients take an optional middle colour between the start and the end colours."),
      QStringLiteral("The chart's panel, its walls, titles, legend, shapes and several series have"),
      QStringLiteral("gradients. Click the colour box to choose the panel's middle colour."),
      QStringLiteral("Example:  Chart1->Gradient()->SetMidColor(clYellow);"),
  });
  TJovGradient* g = Chart1->Gradient();
  g->SetVisible(true);
  g->SetStartColor(TColor(16744703));
  g->SetMidColor(TColor(8454016));
  g->SetEndColor(clGray);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Panel Gradient Middle Color:"));
  Shape1 = new TColorShape(Panel1);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  AddControl(Shape1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&No Middle color"));
  Shape1->OnMouseUp = GuardedSlot(this, [this] { Shape1MouseUp(); });
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // The colour box is filled later, in FormCreate, from the gradient set up above.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TGradientMiddle::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Shape1->SetBrushColor(Chart1->Gradient()->MidColor());
}

void TGradientMiddle::Shape1MouseUp() {
  TJovGradient* g = Chart1->Gradient();
  // The dialog receives the present colour and its result is stored at once. The lines below read
  // the gradient again instead of keeping the result, so the box shows what the gradient holds.
  g->SetMidColor(ShowColorDialog(this, g->MidColor()));
  Shape1->SetBrushColor(g->MidColor());
  // Changing the check mark emits toggled, so CheckBox1Click runs as well. With the mark already
  // right, as when one colour replaces another, nothing is emitted.
  CheckBox1->setChecked(g->MidColor() == clNone);
}

// Checked removes the middle colour by storing clNone; unchecked asks the gradient itself to take
// one again, as the page remembers no earlier colour.
void TGradientMiddle::CheckBox1Click() {
  if (CheckBox1->isChecked())
    Chart1->Gradient()->SetMidColor(clNone);
  else
    Chart1->Gradient()->UseMiddleColor();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Gradient_MidColor, Pages::TGradientMiddle)

#include "Gradient_MidColor.moc"
