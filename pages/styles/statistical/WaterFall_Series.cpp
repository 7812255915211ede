// The water fall page: a grid of values drawn like a surface, one vertical slice per
// row, with pen buttons for the lines on top and the vertical border lines.
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovPenDlg.h"
#include "JovSurfa.h"

namespace Pages {

// Draws a 20 by 20 grid of sample values as a row of vertical slices in 3D. The constructor fixes
// the grid size and the brushes, then builds the buttons; FormCreate, run through OnCreate, fills
// the grid and links the two pen buttons. The third button opens the editor for the whole series.
class TWaterFallForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TWaterFallForm(TComponent* AOwner);

  TWaterFallSeries* Series1;
  TButtonPen* ButtonPen1;
  TButtonPen* ButtonPen2;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void Button1Click();
};

TWaterFallForm::TWaterFallForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The water fall series is drawn like a surface, but as one vertical slice for each Z"),
      QStringLiteral("row of the grid, filled down to the bottom of the chart. The lines on top of the"),
      QStringLiteral("slices and their vertical border lines each have a pen of their own."),
      QStringLiteral("Example:  Series1->WaterLines()->SetColor(clBlue);"),
  });
  Chart1->SetView3D(true);
  Chart1->Title()->SetVisible(false);

  Series1 = AddSeries<TWaterFallSeries>(QStringLiteral("Series1"));
  // The grid size is set before FormCreate asks for sample values with the same figure of 20.
  // Change the three together to keep them in step.
  Series1->SetNumXValues(20);
  Series1->SetNumZValues(20);
  Series1->Brush()->SetColor(clWhite);
  Series1->SideBrush()->SetStyle(bsClear);
  Series1->SetTimesZOrder(2);

  // Panel1 is the Qt parent and deletes the button. It has no pen until FormCreate links one.
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Lines..."));
  AddControl(ButtonPen1);
  ButtonPen2 = new TButtonPen(Panel1);
  ButtonPen2->setObjectName(QStringLiteral("ButtonPen2"));
  ButtonPen2->setText(QStringLiteral("&Border..."));
  AddControl(ButtonPen2);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TWaterFallForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  // "Lines" goes with the general pen of the series and "Border" with WaterLines, a separate pen,
  // so changing one leaves the other as it is.
  ButtonPen1->LinkPen(Series1->Pen());
  ButtonPen2->LinkPen(Series1->WaterLines());
}

void TWaterFallForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(WaterFall_Series, Pages::TWaterFallForm)

#include "WaterFall_Series.moc"
