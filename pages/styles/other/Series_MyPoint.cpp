// The line point page: points joined by two extra lines, across to the vertical axis and
// down to the horizontal one, with a tip that shows each point's X and Y.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "MyPoint.h"

namespace Pages {

class TMyPointSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMyPointSeriesForm(TComponent* AOwner);

  TMyPointSeries* Series1;
  TMarksTipTool* ChartTool1;
  QCheckBox* CheckBox1;
  TButtonPen* ButtonPen1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
};

TMyPointSeriesForm::TMyPointSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The line point series draws each point with two extra lines: one across to the vertical"),
      QStringLiteral("axis and one down to the horizontal axis, both drawn with LinesPen."),
      QStringLiteral("Example:  Series1->LinesPen()->SetStyle(psDot);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Line Point Series"));
  Chart1->Legend()->SetVisible(false);
  Chart1->LeftAxis()->Grid()->SetVisible(false);
  Chart1->BottomAxis()->Grid()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->SetShowHint(true);
  Series1 = AddSeries<TMyPointSeries>(QStringLiteral("Series1"));
  Series1->SetClickableLine(false);
  Series1->Pointer()->SetDraw3D(false);
  Series1->Pointer()->SetStyle(psDiamond);
  Series1->Pointer()->SetHorizSize(6);
  Series1->Pointer()->SetVertSize(6);
  Series1->LinesPen()->SetColor(clBlue);
  Series1->LinesPen()->SetStyle(psDot);
  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetSeries(Series1);
  ChartTool1->SetStyle(smsXY);
  Chart1->Tools()->AddTool(ChartTool1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&3D"));
  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Lines..."));
  AddControl(ButtonPen1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMyPointSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(10);
  ButtonPen1->LinkPen(Series1->LinesPen());
}

void TMyPointSeriesForm::CheckBox1Click() { Chart1->SetView3D(CheckBox1->isChecked()); }

void TMyPointSeriesForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Series_MyPoint, Pages::TMyPointSeriesForm)

#include "Series_MyPoint.moc"
