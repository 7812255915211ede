// The added-text page: the legend made wider and taller through the legend events, with
// two lines of text drawn in the room gained after the chart is drawn.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Makes room in the legend and writes into it, in three chart events that have to agree on the
// same measures. Chart1GetLegendRect widens the legend by 40 pixels and deepens it by 30,
// Chart1GetLegendPos shifts the items by the same 40, and Chart1AfterDraw places its line and
// texts by the same 30. Each reads the check box itself, so a redraw is enough to switch the
// effect on or off.
class TLegendAddText : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendAddText(TComponent* AOwner);

  TBarSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Chart1GetLegendRect(TCustomChart* Sender, TRect& Rect);
  void Chart1GetLegendPos(TCustomChart* Sender, int Index, int& X, int& Y, int& XColor);
  void Chart1AfterDraw(TObject* Sender);
  void CheckBox1Click();
};

TLegendAddText::TLegendAddText(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The legend events let a page make room in the legend: OnGetLegendRect enlarges it,"),
      QStringLiteral("OnGetLegendPos moves its items. The after-draw event then draws a line and two"),
      QStringLiteral("lines of text in the room gained."),
      QStringLiteral("Example:  Chart1->OnGetLegendRect = [](TCustomChart*, TRect& R) { R.Bottom += 30; };"),
  });
  Chart1->Title()->SetVisible(false);
  Chart1->SetChart3DPercent(20);
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
  Chart1->OnGetLegendRect = [this](TCustomChart* Sender, TRect& Rect) { Chart1GetLegendRect(Sender, Rect); };
  Chart1->OnGetLegendPos = [this](TCustomChart* Sender, int Index, int& X, int& Y, int& XColor) {
    Chart1GetLegendPos(Sender, Index, X, Y, XColor);
  };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Draw text on Legend"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The six sample points come first, because the labels are set on points 0 to 5, which must exist
// by then.
void TLegendAddText::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(6);
  static const char* const labels[] = {"one", "two", "three", "four", "five", "six"};
  for (int i = 0; i < 6; ++i) Series1->SetLabel(i, QString::fromLatin1(labels[i]));
  Chart1->Legend()->SetTextStyle(ltsPlain);
}

// 40 pixels more on the left, 30 below.
void TLegendAddText::Chart1GetLegendRect(TCustomChart* Sender, TRect& Rect) {
  Q_UNUSED(Sender)
  if (!CheckBox1->isChecked()) return;
  // A legend with its left edge at 400 and its bottom at 100 becomes one from 360 down to 130.
  Rect.Left -= 40;
  Rect.Bottom += 30;
}

// The items move into the width added.
void TLegendAddText::Chart1GetLegendPos(TCustomChart* Sender, int Index, int& X, int& Y, int& XColor) {
  Q_UNUSED(Sender)
  Q_UNUSED(Index)
  Q_UNUSED(Y)
  if (!CheckBox1->isChecked()) return;
  // Text and colour symbol move by the same amount, which keeps the distance between them.
  X -= 40;
  XColor -= 40;
}

void TLegendAddText::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!CheckBox1->isChecked()) return;
  const TRect r = Chart1->Legend()->ShapeRect();
  TCanvas3D* canvas = Chart1->Canvas();
  canvas->SelectPen(Chart1->Legend()->Pen());
  // The legend's bottom already includes the 30 pixels added, so this is its former bottom edge:
  // with a bottom of 130 the line runs at 100, and the texts below start at 102 and 114.
  canvas->DrawHorizLine(r.Left, r.Right, r.Bottom - 30);
  canvas->SetTextAlignment(TA_LEFT);
  canvas->SetBackgroundMode(cbmTransparent);
  canvas->Font()->SetSize(8);
  canvas->Font()->SetColor(clNavy);
  canvas->OutputText(r.Left + 8, r.Bottom - 28, QStringLiteral("Additional text"));
  canvas->OutputText(r.Left + 8, r.Bottom - 16, QStringLiteral("displayed here."));
}

// The redraw raises the legend events again, and they pick up the new state of the box.
void TLegendAddText::CheckBox1Click() { Chart1->Invalidate(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_AddText, Pages::TLegendAddText)

#include "Legend_AddText.moc"
