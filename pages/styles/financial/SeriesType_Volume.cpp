// The volume page: traded volumes as vertical lines, their pen edited with a button
// that also gives the series the pen's colour.
#include <QPushButton>

#include "Base.h"
#include "EditChar.h"
#include "JovCandle.h"
#include "JovPenDlg.h"

namespace Pages {

// Shows a volume series filled with sample data and lets the user restyle its lines. The
// constructor builds the chart, series and buttons, and FormCreate, run through OnCreate, adds the
// data and ties the pen button to the series' pen. From then on the button and the click handler
// work on that one pen. The second button opens the series editor.
class TVolumeForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TVolumeForm(TComponent* AOwner);

  TVolumeSeries* Series1;
  TButtonPen* ButtonPen1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void ButtonPen1Click();
  void Button1Click();
};

TVolumeForm::TVolumeForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Volume series show the traded volume of each period as a vertical line, usually"),
      QStringLiteral("under a candle chart of the same periods. The lines start at the minimum of the"),
      QStringLiteral("axis, or at YOrigin when UseYOrigin is set."),
      QStringLiteral("Example:  Series1->LinePen()->SetWidth(2);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Volume"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);

  Series1 = AddSeries<TVolumeSeries>(QStringLiteral("Series1"), clGreen);

  ButtonPen1 = new TButtonPen(Panel1);
  ButtonPen1->setObjectName(QStringLiteral("ButtonPen1"));
  ButtonPen1->setText(QStringLiteral("&Border..."));
  AddControl(ButtonPen1);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit..."));
  // Connected after the button's own pen dialog.
  connect(ButtonPen1, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonPen1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  // Only stores the handler. Series1 and ButtonPen1 must both exist by the time it is called, as
  // FormCreate uses them unchecked.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TVolumeForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(100);
  ButtonPen1->LinkPen(Series1->Pen());
}

// Reads the pen as it stands once the button's own click handling is over, so after an unchanged
// pen this just sets the same colour again.
void TVolumeForm::ButtonPen1Click() { Series1->SetSeriesColor(Series1->Pen()->Color()); }

void TVolumeForm::Button1Click() { ShowSeriesEditor(Self(), Series1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Volume, Pages::TVolumeForm)

#include "SeriesType_Volume.moc"
