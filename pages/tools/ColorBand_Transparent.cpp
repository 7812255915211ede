// The transparent colour band page: one patterned band over an area series, its
// transparency set with a track bar, drawn behind or in front of the area.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include "Base.h"
#include "JovBrushDlg.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Shows one band whose limits come from the series' own data. The constructor sets all colours and
// controls, while FormCreate fills the series first and then derives the band from its lowest and
// highest value. After that the handlers each copy one control's state to the tool or the chart,
// and nothing flows back from the tool to the controls. The start values in FormCreate therefore
// have to agree with what the controls show.
class TColorBandTransp : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorBandTransp(TComponent* AOwner);

  TAreaSeries* Series1;
  TColorBandTool* ChartTool1;
  QLabel* Label1;
  QSlider* TrackBar1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;

  void FormCreate(TObject* Sender);
  void TrackBar1Change();
  void CheckBox1Click();
  void CheckBox2Click();
};

TColorBandTransp::TColorBandTransp(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Colour bands can be transparent: the series and the chart's background show through"),
      QStringLiteral("the band by the percentage of its transparency."),
      QStringLiteral("Example:  ChartTool1->SetTransparency(50);"),
  });
  Chart1->Gradient()->SetMidColor(TColor(8454143));
  Chart1->Gradient()->SetEndColor(clGray);
  Chart1->Gradient()->SetVisible(true);
  Chart1->Title()->Text()->SetText(QStringLiteral("Color Band transparency"));
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Series1 = AddSeries<TAreaSeries>(QStringLiteral("Series1"), clRed);
  Series1->LinePen()->SetColor(clBlue);
  Series1->LinePen()->SetWidth(2);

  ChartTool1 = new TColorBandTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetAxis(Chart1->LeftAxis());
  ChartTool1->SetColor(TColor(8454143));
  ChartTool1->Brush()->SetColor(clNavy);
  LoadBrushPattern(3, ChartTool1->Brush()->Image()->Bitmap());

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Transparency:"));
  TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  // The slider's range is the transparency in percent, so TrackBar1Change can pass the value on
  // without converting it.
  TrackBar1->setRange(0, 100);
  // Arrow keys and page steps both move by 5, for example from 50 to 55, while dragging can still
  // stop at values in between.
  TrackBar1->setSingleStep(5);
  TrackBar1->setPageStep(5);
  TrackBar1->setTickInterval(5);
  TrackBar1->setMinimumWidth(140);
  // With the buddy set, the label's Alt+T shortcut moves the focus to the slider.
  Label1->setBuddy(TrackBar1);
  AddControl(TrackBar1);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Draw Behind"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&3D"));
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TColorBandTransp::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  ChartTool1->SetAxis(Chart1->LeftAxis());
  // The limits lie 30 units inside the data: values from 10 to 200 would give a band from 40 to
  // 170. The series must be filled before this, as the limits are taken once and do not follow
  // later changes of the data.
  ChartTool1->SetStartValue(Series1->YValues()->MinValue() + 30);
  ChartTool1->SetEndValue(Series1->YValues()->MaxValue() - 30);
  ChartTool1->SetTransparency(50);
  // Keeps the slider in step with the 50 set on the tool. The slider moves from 0 to 50 here, so
  // valueChanged is emitted, but its handler would only set the same 50 again.
  TrackBar1->setValue(50);
  // Matches the unticked "Draw Behind" box, whose handler runs only when the box changes.
  ChartTool1->SetDrawBehind(false);
  Chart1->LeftAxis()->Grid()->SetVisible(false);
  Chart1->BottomAxis()->Grid()->SetVisible(false);
}

void TColorBandTransp::TrackBar1Change() { ChartTool1->SetTransparency(TrackBar1->value()); }

void TColorBandTransp::CheckBox1Click() { ChartTool1->SetDrawBehind(CheckBox1->isChecked()); }

void TColorBandTransp::CheckBox2Click() { Chart1->SetView3D(CheckBox2->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ColorBand_Transparent, Pages::TColorBandTransp)

#include "ColorBand_Transparent.moc"
