// The error series page: five values with their errors, the style that says where the
// error lines go and their width.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "Base.h"
#include "EditChar.h"
#include "ErrorBar.h"

namespace Pages {

// Shows five labelled values with error lines and lets the user change the style and the width of
// those lines. The constructor builds the controls and connects them, FormCreate adds the data,
// and FormShow picks the entry shown in the style box. The combo box and the scroll bar each write
// one property of the series, and the button opens the full series editor.
class TErrorSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TErrorSeriesForm(TComponent* AOwner);

  TErrorSeries* Series1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QLabel* Label2;
  QScrollBar* ScrollBar1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void ComboBox1Change();
  void ScrollBar1Change();
  void Button1Click();
};

TErrorSeriesForm::TErrorSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Error series draw an error line for each value. The style says where the error lines"),
      QStringLiteral("go (left, right, top, bottom or both sides) and the width sets the size of their ends."),
      QStringLiteral("Example:  Series1->SetErrorStyle(essTopBottom);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Error Series"));
  Chart1->Title()->SetAlignment(taLeftJustify);
  Chart1->Legend()->Symbol()->SetWidth(15);

  // TColor keeps red in its lowest byte: 16512 is 64 * 256 + 128, so red 128, green 64 and blue 0.
  const TColor brown = TColor(16512);
  Series1 = AddSeries<TErrorSeries>(QStringLiteral("Series1"), brown);
  Series1->ErrorPen()->SetColor(brown);
  Series1->ErrorPen()->SetWidth(2);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"));
  // The order of these entries is the order of the Styles array in ComboBox1Change, which is read
  // by index. Add or move an entry in both places.
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Right"), QStringLiteral("Bottom"),
                           QStringLiteral("Left and Right"), QStringLiteral("Top and Bottom")});
  Label1->setBuddy(ComboBox1);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel1);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setRange(0, 200);
  // Runs before the connect below, so it calls no handler. The error width of the series is first
  // written when the bar moves.
  ScrollBar1->setValue(100);
  ScrollBar1->setMinimumWidth(100);
  Label2 = AddLabel(QStringLiteral("Label2"), QStringLiteral("S&ize:"), ScrollBar1);
  AddControl(ScrollBar1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // The activated signal comes only from a choice by the user, not from setCurrentIndex, so the
  // selection made in FormShow does not call ComboBox1Change.
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { ScrollBar1Change(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TErrorSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  // The arguments are position, value, error, label and colour. With top and bottom lines, A
  // reaches from 50 - 10 = 40 to 50 + 10 = 60.
  Series1->AddErrorBar(0, 50, 10, QStringLiteral("A"), clRed);
  Series1->AddErrorBar(1, 80, 20, QStringLiteral("B"), clYellow);
  Series1->AddErrorBar(2, 20, 8, QStringLiteral("C"), clGreen);
  Series1->AddErrorBar(3, 60, 30, QStringLiteral("D"), clBlue);
  Series1->AddErrorBar(4, 40, 5, QStringLiteral("E"), clWhite);
}

void TErrorSeriesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(5);
}

void TErrorSeriesForm::ComboBox1Change() {
  // Turns the combo index into a style, so index 4, "Left and Right", gives essLeftRight. The
  // check below is needed because currentIndex is -1 when nothing is selected.
  static const TErrorSeriesStyle Styles[] = {essLeft, essTop, essRight, essBottom, essLeftRight, essTopBottom};
  const int index = ComboBox1->currentIndex();
  if (index < 0 || index >= int(std::size(Styles))) return;
  Series1->SetErrorStyle(Styles[index]);
}

void TErrorSeriesForm::ScrollBar1Change() { Series1->SetErrorWidth(ScrollBar1->value()); }

void TErrorSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_Error, Pages::TErrorSeriesForm)

#include "Series_Error.moc"
