// The bubble series page: a hundred dated bubbles whose style the page picks (or draws
// at random for every bubble and repaint), with zoom buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "Base.h"
#include "BubbleCh.h"
#include "JovTools.h"
#include "SysUtils.h"

namespace Pages {

// Shows a hundred bubbles placed on coming dates, with controls for their style, marks and zoom.
// The constructor prepares the chart and hooks up the event that the series uses to ask for the
// style of a bubble; the OnCreate hook adds the data. That event links the controls to the
// drawing: it answers with the style kept in the series' pointer, which the list sets, or with a
// random one while Random is checked. The zoom buttons act on the chart alone and leave the data
// as it is.
class TBubbleSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBubbleSeriesForm(TComponent* AOwner);

  TBubbleSeries* Series1;
  TAxisArrowTool* ChartTool1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QToolButton* ZoomInButton;
  QToolButton* ZoomOutButton;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  TSeriesPointerStyle Series1GetPointerStyle(TChartSeries* Sender, int ValueIndex);
  void CheckBox2Click();
  void CheckBox3Click();
  void ComboBox1Change();
  void ZoomInButtonClick();
  void ZoomOutButtonClick();

 private:
  QToolButton* AddZoomButton(const QString& Name, bool ZoomIn);
};

namespace {

// A magnifying glass with a plus or a minus, drawn here.
QIcon ZoomGlyph(bool ZoomIn) {
  QPixmap glyph(16, 16);
  // A new pixmap holds undefined pixels, so it must be cleared before anything is drawn on it.
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 128), 1.6));
  p.setBrush(QColor(230, 240, 255));
  // The lens spans 1.5 to 10.5 both ways, so its centre is at 6, 6, where the strokes of the sign
  // cross.
  p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  p.setPen(QPen(QColor(0, 0, 128), 1.4));
  p.drawLine(QPointF(3.8, 6), QPointF(8.2, 6));
  // The line above is the minus; this upright stroke turns it into a plus.
  if (ZoomIn) p.drawLine(QPointF(6, 3.8), QPointF(6, 8.2));
  p.setPen(QPen(QColor(96, 64, 0), 3, Qt::SolidLine, Qt::RoundCap));
  // The handle starts at the lower right corner of the square around the lens and runs on along
  // the diagonal.
  p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
  return QIcon(glyph);
}

}  // namespace

TBubbleSeriesForm::TBubbleSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Bubble series draw one bubble per point: its centre is the X and Y value and its"),
      QStringLiteral("size a radius in axis units. The OnGetPointerStyle event gives every bubble its"),
      QStringLiteral("own style; check Random to see it change on every repaint."),
      QStringLiteral("Example:  Series1->AddBubble(Date() + 1, 500, 40);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Bubble"));
  Chart1->Title()->Font()->SetStyle(fsItalic);
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  Chart1->Zoom()->SetAnimated(true);
  Chart1->Zoom()->SetAnimatedSteps(3);
  Chart1->BottomAxis()->SetLabelsAngle(90);

  ChartTool1 = new TAxisArrowTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);

  Series1 = AddSeries<TBubbleSeries>(QStringLiteral("Series1"));
  Series1->SetHorizAxis(aTopAxis);
  // The X values are day numbers from Date(), so the axis has to show them as dates.
  Series1->XValues()->SetDateTime(true);
  Series1->Pointer()->SetStyle(psCircle);
  Series1->Pointer()->SetHorizSize(14);
  Series1->Pointer()->SetVertSize(14);
  TSeriesMarks* marks = Series1->Marks();
  marks->SetClip(true);
  marks->Font()->SetColor(clWhite);
  marks->Font()->SetStyle(fsItalic);
  marks->SetTransparent(true);
  // Agrees with CheckBox2, which starts unchecked.
  marks->SetVisible(false);
  // The handler reads CheckBox3, which is made further down, so the series must not be drawn
  // before the constructor has got that far.
  Series1->OnGetPointerStyle = [this](TChartSeries* Sender, int ValueIndex) {
    return Series1GetPointerStyle(Sender, ValueIndex);
  };

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Style:"));
  ComboBox1 = AddComboBox(QStringLiteral("ComboBox1"),
                          {QStringLiteral("Rectangle"), QStringLiteral("Circle"), QStringLiteral("Triangle"),
                           QStringLiteral("DownTriangle"), QStringLiteral("Cross"), QStringLiteral("DiagCross"),
                           QStringLiteral("Star"), QStringLiteral("Diamond")});
  Label1->setBuddy(ComboBox1);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("View &Marks"));
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("&Random"));
  ZoomInButton = AddZoomButton(QStringLiteral("ZoomInButton"), true);
  ZoomOutButton = AddZoomButton(QStringLiteral("ZoomOutButton"), false);
  connect(ComboBox1, &QComboBox::activated, this, GuardedSlot(this, [this] { ComboBox1Change(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox2Click(); }));
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox3Click(); }));
  connect(ZoomInButton, &QToolButton::clicked, this, GuardedSlot(this, [this] { ZoomInButtonClick(); }));
  connect(ZoomOutButton, &QToolButton::clicked, this, GuardedSlot(this, [this] { ZoomOutButtonClick(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

QToolButton* TBubbleSeriesForm::AddZoomButton(const QString& Name, bool ZoomIn) {
  // The button is a child of Panel1, which frees it along with itself; AddControl then takes it in
  // with the other controls.
  auto* button = new QToolButton(Panel1);
  button->setObjectName(Name);
  button->setIcon(ZoomGlyph(ZoomIn));
  button->setToolTip(ZoomIn ? QStringLiteral("Zoom in") : QStringLiteral("Zoom out"));
  button->setAutoRaise(true);
  button->setFixedSize(25, 25);
  AddControl(button);
  return button;
}

void TBubbleSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Clear();
  // Read once, so that all the bubbles count from the same day even if midnight passes during the
  // loop.
  const double today = Date();
  // Bubble t lies t days after today, at a height of 0 to 999. The divisor runs from 20 to 44, so
  // the radius goes from 50 down to about 22.7; 1000.0 keeps the division from dropping the
  // fraction.
  for (int t = 1; t <= 100; ++t)
    Series1->AddBubble(today + t, Random(1000), 1000.0 / (Random(25) + 20), QString(), DefaultPaletteColor(t));
}

// Circle, as the series is set up.
void TBubbleSeriesForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  ComboBox1->setCurrentIndex(1);
}

// The first eleven styles, rectangle to left triangle.
TSeriesPointerStyle TBubbleSeriesForm::Series1GetPointerStyle(TChartSeries* Sender, int ValueIndex) {
  // Random(11) is drawn anew at each call and nothing is stored, so a bubble can change its style
  // whenever it is painted.
  Q_UNUSED(Sender)
  Q_UNUSED(ValueIndex)
  if (CheckBox3->isChecked()) return TSeriesPointerStyle(Random(11));
  // A style picked while Random is checked is kept in the pointer and shows once the box is
  // cleared.
  return Series1->Pointer()->Style();
}

void TBubbleSeriesForm::CheckBox2Click() { Series1->Marks()->SetVisible(CheckBox2->isChecked()); }

// Nothing to set here: Series1GetPointerStyle reads the box itself, and the repaint makes the
// series ask again.
void TBubbleSeriesForm::CheckBox3Click() { Chart1->Repaint(); }

void TBubbleSeriesForm::ComboBox1Change() {
  // Same order as the items of ComboBox1: index 4, "Cross", gives psCross. A style added to one
  // must be added to the other at the same place.
  static const TSeriesPointerStyle Styles[] = {psRectangle, psCircle,    psTriangle, psDownTriangle,
                                               psCross,     psDiagCross, psStar,     psDiamond};
  const int index = ComboBox1->currentIndex();
  if (index < 0 || index >= int(std::size(Styles))) return;
  Series1->Pointer()->SetStyle(Styles[index]);
}

// Percentages above 100 zoom in and those below zoom out, as the 90 of the other button does.
void TBubbleSeriesForm::ZoomInButtonClick() { Chart1->ZoomByPercent(110); }

void TBubbleSeriesForm::ZoomOutButtonClick() { Chart1->ZoomByPercent(90); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(SeriesType_Bubble, Pages::TBubbleSeriesForm)

#include "SeriesType_Bubble.moc"
