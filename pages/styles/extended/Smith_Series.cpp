// The Smith chart page: points made of a resistance and a reactance, drawn on the circles
// of constant resistance and reactance.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovSmith.h"

namespace Pages {

// Plots sample points on a Smith chart and lets the user change the circled shape, the symbol of
// the imaginary part and, through the series editor, other settings. The constructor gives the
// series and the controls matching starting states and connects the signals afterwards, so
// building the page calls no handler. From then on each handler passes the state of its control on
// to Series1, and FormCreate supplies the points.
class TSmithForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSmithForm(TComponent* AOwner);

  TSmithSeries* Series1;
  QPushButton* Button1;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  QLineEdit* Edit1;

  void FormCreate(TObject* Sender);
  void Button1Click();
  void CheckBox1Click();
  void Edit1Change();
};

TSmithForm::TSmithForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Smith series shows points made of a resistance (the real part) and a reactance (the"),
      QStringLiteral("imaginary part) on the circles of constant resistance and constant reactance."),
      QStringLiteral("Example:  Series1->AddPoint(0.5, 1.2);"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->LeftAxis()->Grid()->SetSmallDots(true);

  Series1 = AddSeries<TSmithSeries>(QStringLiteral("Series1"));
  Series1->SetShowInLegend(false);
  // Matches the ticked state in which CheckBox1 is created below.
  Series1->SetCircled(true);
  Series1->CirclePen()->SetColor(clBlue);
  Series1->CirclePen()->SetWidth(2);
  Series1->CCirclePen()->SetSmallDots(true);
  Series1->SetCLabels(true);
  Series1->SetRLabels(true);
  // The edit box starts with the same "i". Its signal is connected only after that text is set, so
  // a change to one literal needs the same change in the other.
  Series1->SetImagSymbol(QStringLiteral("i"));
  Series1->Pen()->SetColor(clRed);
  Series1->Pointer()->SetVisible(true);
  Series1->Pointer()->SetStyle(psCircle);

  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Circled"), true);
  Edit1 = new QLineEdit(QStringLiteral("i"), Panel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Makes room for five digits in the box's own font plus 10 pixels: with digits 7 pixels wide the
  // box is 45 pixels wide.
  Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 10);
  // Edit1 has to exist before this call, which takes it as an argument.
  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Imag. Symbol: "), Edit1);
  AddControl(Edit1);
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  // textChanged fires on each edit of the text, so the symbol follows the typing without waiting
  // for Enter.
  connect(Edit1, &QLineEdit::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TSmithForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
}

void TSmithForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

void TSmithForm::CheckBox1Click() { Series1->SetCircled(CheckBox1->isChecked()); }

// The text is passed on as typed, so clearing the box hands the series an empty string.
void TSmithForm::Edit1Change() { Series1->SetImagSymbol(Edit1->text()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Smith_Series, Pages::TSmithForm)

#include "Smith_Series.moc"
