// Contour lines smoothed by a spline, their segments found under the mouse, and the
// points of every segment marked on request.
#include <QCheckBox>
#include <QCursor>

#include "ContourStoredLevels.h"
#include "Page3DControls.h"

namespace Pages {

// Shows the segments that make up contour lines in three ways: smoothed as splines, named in a tip
// under the mouse, and marked point by point. The check boxes and the factor write to the series'
// Smoothing object, the tip asks the levels what lies under the cursor, and the marks are painted
// over the finished chart in Chart1AfterDraw. The page stays in 2D, which the painting of the
// marks relies on.
class TContourSmooth : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TContourSmooth(TComponent* AOwner);

  TContourSeries* Series1;
  TMarksTipTool* ChartTool1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QLabel* Label1;
  QLineEdit* Edit1;
  QSpinBox* UpDown1;
  QCheckBox* CheckBox3;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Edit1Change();
  void ChartTool1GetText(TObject* Sender, QString& Text);
  void Chart1AfterDraw(TObject* Sender);
};

TContourSmooth::TContourSmooth(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Each contour level is a list of segments, each a list of points. The mouse finds the"),
      QStringLiteral("level, segment and point under it, and the Smoothing property draws each segment as a"),
      QStringLiteral("spline through (or, interpolated, exactly on) its points."),
      QStringLiteral("Example:  Series1->Smoothing()->SetActive(true);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("Smooth Contour lines"));
  Chart1->Legend()->SetVisible(false);
  Chart1->SetView3D(false);
  // The handler reads CheckBox3 and Series1, both assigned further down, so no drawing may take
  // place before the constructor is done.
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  Series1 = AddSeries<TContourSeries>(QStringLiteral("Series1"));
  SetStoredContourLevels(Series1);
  ChartTool1 = new TMarksTipTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetSeries(Series1);
  ChartTool1->SetStyle(smsValue);
  ChartTool1->OnGetText = [this](TObject* Sender, QString& Text) { ChartTool1GetText(Sender, Text); };
  Chart1->Tools()->AddTool(ChartTool1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Smooth lines"));
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Interpolate"));
  const TUpDownEdit e = AddUpDownEdit(this, QStringLiteral("Edit1"), QStringLiteral("UpDown1"),
                                      QStringLiteral("&Factor:"), 1, 100, 4);
  Label1 = e.Label;
  Edit1 = e.Edit;
  UpDown1 = e.UpDown;
  CheckBox3 = AddCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Draw segment points"));
  // Smoothing starts switched off, so its details start disabled as well; CheckBox1Click keeps the
  // two in step afterwards.
  CheckBox2->setEnabled(false);
  Edit1->setEnabled(false);
  UpDown1->setEnabled(false);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this,
          GuardedSlot(this, [this] { Series1->Smoothing()->SetInterpolate(CheckBox2->isChecked()); }));
  connect(UpDown1, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { Edit1Change(); }));
  // A repaint is enough, because Chart1AfterDraw looks at the box itself.
  connect(CheckBox3, &QCheckBox::toggled, this, GuardedSlot(this, [this] { Chart1->Invalidate(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TContourSmooth::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
}

void TContourSmooth::CheckBox1Click() {
  const bool on = CheckBox1->isChecked();
  Series1->Smoothing()->SetActive(on);
  CheckBox2->setEnabled(on);
  Edit1->setEnabled(on);
  UpDown1->setEnabled(on);
}

void TContourSmooth::Edit1Change() {
  // The value is taken from the spin box rather than from the text of Edit1, so it is already a
  // number within the permitted range.
  Series1->Smoothing()->SetFactor(UpDown1->value());
  Series1->InvalidateChart();
}

void TContourSmooth::ChartTool1GetText(TObject* Sender, QString& Text) {
  Q_UNUSED(Sender)
  const QPoint p = Chart1->Widget()->mapFromGlobal(QCursor::pos());
  int segment = -1, point = -1;
  // Clicked returns the level and fills in the segment and point through its last two arguments; a
  // result of -1 means that no level was hit. The three numbers are shown as returned, without
  // adding 1.
  const int level = Series1->Levels()->Clicked(p.x(), p.y(), segment, point);
  if (level == -1)
    Text = QStringLiteral("?");
  else
    Text = QStringLiteral("Level: %1\rSegment: %2\rPoint: %3").arg(level).arg(segment).arg(point);
}

void TContourSmooth::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!CheckBox3->isChecked()) return;
  TCanvas3D* c = Chart1->Canvas();
  // Brush and pen still have whatever settings the chart's drawing left in them, so colour and
  // style are both set before the first mark.
  c->Brush()->SetColor(clBlack);
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetColor(clGreen);
  c->Pen()->SetStyle(psSolid);
  TChartAxis* h = Series1->GetHorizAxis();
  TChartAxis* v = Series1->GetVertAxis();
  for (int l = 0; l < Series1->Levels()->Count(); ++l)
    for (const TLevelSegment& segment : Series1->Levels()->Items(l)->Segments)
      for (const TContourPoint& p : segment) {
        // In the flat view the vertical axis carries Z, so p.Z gives the height on screen, not a Y
        // value.
        const int x = h->ValueToPixel(p.X), y = v->ValueToPixel(p.Z);
        // The mark reaches two pixels to either side of the point: one at pixel 100 is drawn from
        // 98 to 102.
        c->DrawRectangle(x - 2, y - 2, x + 2, y + 2);
      }
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Contour_SmoothSegments, Pages::TContourSmooth)

#include "Contour_SmoothSegments.moc"
