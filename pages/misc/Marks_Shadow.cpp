// The marks shadow page: bars whose marks cast a shadow of a chosen size and colour.
#include <QCheckBox>
#include <QMouseEvent>
#include <QSpinBox>

#include "Base.h"
#include "Dialogs.h"
#include "Series.h"

namespace Pages {

// Gives the marks of a bar series a shadow whose size comes from a spin box and whose colour comes
// from a clickable swatch. The check box turns the shadow off by setting its size to 0, and the
// spin box keeps the size for when it is ticked again. Both size handlers go through
// SetShadowSize. The colour is held in FShapeColor for the swatch and the dialog, and in the
// shadow itself.
class TMarksShadow : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksShadow(TComponent* AOwner);

  TBarSeries* Series1;
  // The swatch of the shadow colour; a click on it picks another.
  QFrame* Shape1;
  QSpinBox* UpDown1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Shape1MouseUp();
  void Edit1Change();
  void CheckBox1Click();
  void SetShapeColor(TColor Color);
  TColor ShapeColor() const { return FShapeColor; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void SetShadowSize(int Size);
  TColor FShapeColor = clBlack;
};

TMarksShadow::TMarksShadow(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Series marks cast a shadow of their own, of any colour and size; a size of 0"),
      QStringLiteral("hides it. Click the colour box to choose the shadow colour."),
      QStringLiteral("Example:  Series1->Marks()->Shadow()->SetSize(2);  ...->SetColor(clBlack);"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series1->Marks()->Shadow()->SetHorizSize(3);
  Series1->Marks()->Shadow()->SetVertSize(3);

  Shape1 = new QFrame(Panel1);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFixedSize(24, 24);
  Shape1->setFrameShape(QFrame::Box);
  // Without this the frame would not paint its palette's Window colour, and the swatch would stay
  // blank.
  Shape1->setAutoFillBackground(true);
  Shape1->setCursor(Qt::PointingHandCursor);
  // QFrame has no clicked signal, so the page watches the frame's events itself.
  Shape1->installEventFilter(this);
  AddControl(Shape1);
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, 20);
  UpDown1->setValue(3);
  UpDown1->setMinimumWidth(60);
  AddLabel(QStringLiteral("Label1"), QStringLiteral("&Size:"), UpDown1);
  AddControl(UpDown1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Marks Shadow"), true);
  connect(UpDown1, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMarksShadow::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  // Takes the colour from the shadow, so the swatch starts with what is drawn rather than the
  // clBlack default.
  SetShapeColor(Series1->Marks()->Shadow()->Color());
}

// Colours only the swatch and remembers the choice; the caller must set the shadow's colour as
// well.
void TMarksShadow::SetShapeColor(TColor Color) {
  FShapeColor = Color;
  QPalette palette = Shape1->palette();
  palette.setColor(QPalette::Window, ColorToQColor(Color));
  Shape1->setPalette(palette);
}

bool TMarksShadow::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Shape1 && Event->type() == QEvent::MouseButtonRelease) {
    // GuardedSlot returns a callable, and the second pair of parentheses runs it at once.
    // Returning true then ends the event's handling here.
    GuardedSlot(this, [this] { Shape1MouseUp(); })();
    return true;
  }
  return TBaseForm::eventFilter(Watched, Event);
}

void TMarksShadow::Shape1MouseUp() {
  TColorDialog dialog(nullptr);
  dialog.SetColor(FShapeColor);
  // Cancelling the dialog leaves both the swatch and the shadow as they were.
  if (dialog.Execute(this)) {
    SetShapeColor(dialog.Color());
    Series1->Marks()->Shadow()->SetColor(dialog.Color());
  }
}

void TMarksShadow::SetShadowSize(int Size) {
  Series1->Marks()->Shadow()->SetHorizSize(Size);
  Series1->Marks()->Shadow()->SetVertSize(Size);
}

void TMarksShadow::Edit1Change() {
  SetShadowSize(UpDown1->value());
  // When the tick changes, toggled runs CheckBox1Click, which sets the same size again. Going from
  // 3 to 0 clears the tick, and going from 0 to 4 sets it. It ends there, because that handler
  // never changes the spin box.
  CheckBox1->setChecked(Series1->Marks()->Shadow()->HorizSize() > 0);
}

void TMarksShadow::CheckBox1Click() { SetShadowSize(CheckBox1->isChecked() ? UpDown1->value() : 0); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Marks_Shadow, Pages::TMarksShadow)

#include "Marks_Shadow.moc"
