// The high-low page: a line of high values and one of low values, the space between
// them filled, each with pens and fills to edit.
#include <QBoxLayout>
#include <QPushButton>

#include "Base.h"
#include "PanelRows.h"
#include "ErrorBar.h"
#include "JovBrushDlg.h"
#include "JovPenDlg.h"

namespace Pages {

// Draws a filled band between a high and a low line and lets the user edit its three pens and two
// brushes. The constructor builds the series and the buttons, and the sample values come later,
// when OnCreate runs FormCreate. The pen buttons are linked to their pens once and need no click
// handler here, while the two fill buttons open the brush editor through their own slots.
class THighLowForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THighLowForm(TComponent* AOwner);

  THighLowSeries* Series1;
  // ButtonPen1 to ButtonPen3 edit the high line, the low line and the lines between them, in that
  // order. Button1 and Button2 open the high and the low fill.
  TButtonPen* ButtonPen1;
  TButtonPen* ButtonPen2;
  TButtonPen* ButtonPen3;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void Button2Click();
};

THighLowForm::THighLowForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The high-low series draws two lines, one through the high values and one through the"),
      QStringLiteral("low values, and optionally fills the space between them. The high and low lines, the"),
      QStringLiteral("lines between them and both fills can be changed."),
      QStringLiteral("Example:  Series1->HighBrush()->SetColor(clLime);"),
  });
  Chart1->SetView3D(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);

  // A solid fill is painted in the point's colour: lime, as the high brush.
  Series1 = AddSeries<THighLowSeries>(QStringLiteral("Series1"), clLime);
  Series1->HighBrush()->SetColor(clLime);
  Series1->HighPen()->SetColor(clBlue);
  Series1->HighPen()->SetWidth(2);
  Series1->LowBrush()->SetColor(clWhite);
  // A clear brush paints nothing whatever its colour, so at first the low fill does not show and
  // the lime high fill does.
  Series1->LowBrush()->SetStyle(bsClear);
  Series1->Pen()->SetColor(clBlue);
  Series1->SetCursor(crCross);

  // Builds one pen button: Panel1 is its Qt parent and so deletes it, and AddControl puts it on
  // the page. The button has no pen yet; FormCreate links that.
  auto penButton = [this](const QString& Name, const QString& Caption) {
    auto* button = new TButtonPen(Panel1);
    button->setObjectName(Name);
    button->setText(Caption);
    AddControl(button);
    return button;
  };
  ButtonPen1 = penButton(QStringLiteral("ButtonPen1"), QStringLiteral("&High..."));
  ButtonPen2 = penButton(QStringLiteral("ButtonPen2"), QStringLiteral("&Low..."));
  ButtonPen3 = penButton(QStringLiteral("ButtonPen3"), QStringLiteral("L&ines..."));
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("High &Fill..."));
  Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("L&ow Fill..."));
  // Two rows, so that all fit the strip at the browser's size.
  ArrangePanelRows(this, {{ButtonPen1, ButtonPen2, ButtonPen3}, {Button1, Button2}});
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void THighLowForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  // Each button is given a pen object that belongs to the series. Series and buttons must both
  // exist by now, which holds because the constructor makes them before it sets OnCreate.
  ButtonPen1->LinkPen(Series1->HighPen());
  ButtonPen2->LinkPen(Series1->LowPen());
  ButtonPen3->LinkPen(Series1->Pen());
}

// Passes the brush of the series by pointer, so the editor works on the object the series holds.
// The low fill handler does the same with the other brush.
void THighLowForm::Button1Click() { ShowBrushEditor(Self(), Series1->HighBrush()); }

void THighLowForm::Button2Click() { ShowBrushEditor(Self(), Series1->LowBrush()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(HighLow_Series, Pages::THighLowForm)

#include "HighLow_Series.moc"
