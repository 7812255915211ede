// The "Other" legend page: the three smallest slices grouped into one, listed in a
// legend of their own that a dotted line joins to the chart's legend.
#include <QCheckBox>
#include <QPushButton>

#include "Base.h"
#include "JovEdiLege.h"
#include "JovPenDlg.h"
#include "PieView.h"
#include "Series.h"

namespace Pages {

// Groups the small slices of a pie into one and lists them in a second legend, which can be hidden
// or edited from the control strip. FormCreate adds the values, sets the grouping limit and places
// that legend. After every drawing of the chart a handler adds the connecting line, working from
// the places the two legends have just been given, so the line follows when either one moves.
class TPieOtherLegend : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieOtherLegend(TComponent* AOwner);

  TPieSeries* Series1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
  void Button1Click();
  void Chart1AfterDraw(TObject* Sender);
};

TPieOtherLegend::TPieOtherLegend(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The slices grouped into the \"Other\" slice get a legend of their own, which can be"),
      QStringLiteral("placed and formatted like the chart's legend."),
      QStringLiteral("Example:  Series1->OtherSlice()->Legend()->SetVisible(true);"),
  });
  SetPieView(Chart1);
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show \"Other\" legend"), true);
  Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("&Edit Legend..."));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TPieOtherLegend::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->Add(134, QStringLiteral("Google"));
  Series1->Add(65, QStringLiteral("Yahoo"));
  Series1->Add(23, QStringLiteral("MSN"));
  Series1->Add(12, QStringLiteral("AltaVista"));
  Series1->Add(9, QStringLiteral("Lycos"));
  Series1->Add(6, QStringLiteral("Excite"));
  Series1->Add(3, QStringLiteral("HotBot"));
  // Slices below 10 make up the "Other" slice.
  TPieOtherSlice* other = Series1->OtherSlice();
  other->SetStyle(poBelowValue);
  // Of the seven values, 9, 6 and 3 fall below the limit and form a slice of 18 out of a total of
  // 252; 12 is the smallest value that keeps a slice of its own.
  other->SetValue(10);
  TChartLegend* legend = other->Legend();
  legend->SetVisible(true);
  // A fixed place in the chart, which does not follow the chart's size.
  legend->SetLeft(340);
  legend->SetTop(150);
}

// Hiding the legend also removes the connecting line, because Chart1AfterDraw checks the
// visibility at each drawing.
void TPieOtherLegend::CheckBox1Click() { Series1->OtherSlice()->Legend()->SetVisible(CheckBox1->isChecked()); }

void TPieOtherLegend::Button1Click() {
  auto* page = TFormJovLegend::CreateLegend(Self(), Series1->OtherSlice()->Legend());
  // Set up before the dialog is shown, so that the page is freed on leaving this method, also when
  // an exception ends the dialog.
  TFormFreer freer{page};
  ShowModalForm(page);
}

// A dotted line from the chart's legend, down its left side, into the "Other" legend.
void TPieOtherLegend::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  TChartLegend* other = Series1->OtherSlice()->ExistingLegend();
  // The line needs both ends, so nothing is drawn when either legend is hidden or the second one
  // does not exist.
  if (!other || !other->Visible() || !Chart1->Legend()->Visible()) return;
  const TRect main = Chart1->Legend()->ShapeRect();
  const TRect sub = other->ShapeRect();
  TCanvas3D* canvas = Chart1->Canvas();
  // The canvas still has the pen and brush of whatever was drawn last, so each setting the line
  // depends on is made here.
  canvas->Pen()->SetColor(clNavy);
  canvas->Pen()->SetStyle(psDot);
  canvas->Pen()->SetWidth(2);
  canvas->Brush()->SetStyle(bsClear);
  // If the chart's legend has left 340 and bottom 120, and the other one left 340 and top 150, the
  // points are 340,116, then 330,116, then 330,154 and 340,154.
  const TPoint line[4] = {TPoint(main.Left, main.Bottom - 4), TPoint(main.Left - 10, main.Bottom - 4),
                          TPoint(main.Left - 10, sub.Top + 4), TPoint(sub.Left, sub.Top + 4)};
  canvas->DrawPolyline(line, 3);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Pie_OtherLegend, Pages::TPieOtherLegend)

#include "Pie_OtherLegend.moc"
